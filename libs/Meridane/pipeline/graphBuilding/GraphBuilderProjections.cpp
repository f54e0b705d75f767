// Where the images land on the ground, for display while the graph is
// adjusted, and the limit on how far cameras may look away from nadir.

#include <algorithm>
#include <cmath>

#include <Eigen/Geometry>

#include "Common/utils/Log.h"
#include "Meridane/flatearth/FlatEarth.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilder.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"

namespace quarn::pipeline {

namespace {

constexpr double kPi = 3.141592653589793;
// Views further than this from the ground normal or from nadir are not drawn.
constexpr double kMaxViewAngle = 0.6981317007977318;  // 40 degrees
// Keeps rounding such as 1.0000000000000002 inside the domain of acos, which would otherwise
// answer NaN and fail every angle test below.
constexpr double kCosineBound = 0.9999999999;
constexpr double kUnitTolerance = 1e-12;
constexpr double kDegreesPerRadian = 57.29577951308232;
// limitAngles turns cameras only this far past the given limit.
constexpr double kAngleMargin = 0.01;

double angleOf(double cosine) { return std::acos(std::clamp(cosine, -kCosineBound, kCosineBound)); }

}  // namespace

// Returns false without calling the callback when the camera, the coordinate system, the thumbnail
// or the homography is missing. A view that is merely unfit to draw is still reported, as disabled
// and with the identity homography.
bool GraphBuilderImpl::updateImageProjection(std::uint64_t id, const surface::Plane& plane) {
  // Cameras are keyed by node id, with holes where a capture did not load.
  const auto found = m_results.cameras.find(id);
  if (found == m_results.cameras.end() || !m_results.projectedCoordinates) return false;
  const geocamera::GeolocatedCamera& camera = *found->second;
  const geocamera::GeoCameraThumbnail& thumbnail = camera.getThumbnail();
  if (thumbnail.cols == 0) return false;
  const graph::NodePayload& node = m_results.graph.nodes().at(id).payload;
  const coordinates::ProjectedCoordinates& system = *m_results.projectedCoordinates;
  const Eigen::Vector3d& centre = m_results.graphCentre;

  const Eigen::Vector3d normal = plane.normal();
  const Eigen::Vector3d axis = node.orientation * Eigen::Vector3d::UnitZ();
  // The third angle is not implied by the other two: a plane sloping 30 degrees and a camera
  // tilted 15 degrees the opposite way each pass, yet the view is 45 degrees off the plane's
  // normal and is refused.
  const bool valid = node.enabled && std::abs(1.0 - normal.norm()) < kUnitTolerance &&
                     angleOf(normal.z()) < kMaxViewAngle && angleOf(-axis.z()) < kMaxViewAngle &&
                     kPi - angleOf(axis.dot(normal)) < kMaxViewAngle;
  Eigen::Matrix3d homography = Eigen::Matrix3d::Identity();
  if (valid) {
    surface::Plane projected = plane;
    // Node positions and the plane are relative to graphCentre, so both move by it together. With
    // normal (0, 0, 1), d = 5 and a centre at height 100, the plane's d becomes 105.
    projected.d = plane.d + normal.dot(centre);
    Eigen::Matrix3d toGround;
    if (!flatearth::computeHomographyGraphNode(
            thumbnail.rows, thumbnail.cols, camera.focalLength() * thumbnail.scale,
            node.position + centre, node.orientation, projected, system, toGround)) {
      return false;
    }
    homography = toGround / toGround(2, 2);
  }
  const coordinates::LatLng position = system.toGPS(node.position.head<2>() + centre.head<2>());
  callUpdateProjectionCallback(camera.uuid(), homography, position, valid);
  return true;
}

void GraphBuilderImpl::updateProjections(const std::vector<bool>& skip) {
  for (const auto& [id, camera] : m_results.cameras) {
    // Ids beyond the end of skip are not skipped, so an empty vector updates every camera.
    if (id < skip.size() && skip[id]) continue;
    updateImageProjection(id, m_results.plane);
  }
}

void GraphBuilderImpl::callUpdateProjectionCallback(const std::string& uuid,
                                                    const Eigen::Matrix3d& homography,
                                                    const coordinates::LatLng& position,
                                                    bool valid) {
  GraphBuilderInterface::ProjectionCallback callback;
  {
    // The lock covers only the copy, so the callback runs without m_builderMutex and may itself
    // lead to code that takes it.
    std::lock_guard<std::mutex> lock(m_builderMutex);
    callback = m_projectionCallback;
  }
  // Held during the call so that callbacks run one at a time; a callback must not cause another
  // projection report on its own thread, as this mutex is not recursive.
  std::lock_guard<std::mutex> lock(m_projectionMutex);
  if (callback) callback(uuid, homography, position, valid);
}

// Angles are in radians and `up` must have unit length, since the dot product below is taken as a
// cosine. Only the first `count` nodes are looked at.
void limitAngles(graph::CameraGraph& graph, std::size_t count, const Eigen::Vector3d& up,
                 double maxAngle) {
  const double limit = maxAngle + kAngleMargin;
  const Eigen::Vector3d down = -up;
  auto& nodes = graph.nodes();
  for (std::size_t i = 0; i < std::min(count, nodes.size()); ++i) {
    graph::NodePayload& node = nodes[i].payload;
    if (!node.enabled) continue;
    const Eigen::Vector3d axis = node.orientation * Eigen::Vector3d::UnitZ();
    // not clamped: rounding beyond +-1 gives no angle, and the camera is left
    const double angle = std::acos(axis.dot(down));
    if (!(angle > limit)) continue;
    QUARN_LOG(log::LogLevel::NOTICE)
        << "Camera id " << i << " has large angle with nadir: " << angle * kDegreesPerRadian
        << " degrees";
    // The cross product is zero for an axis exactly opposite to down; the turn is then the
    // identity and the orientation stays.
    Eigen::Vector3d turnAxis = axis.cross(down);
    if (turnAxis.squaredNorm() > 0.0) turnAxis.normalize();
    // Quaternions take half the angle. For maxAngle 0.5 the limit is 0.51, so a camera at 0.71
    // turns by 0.2 (half is 0.1) and ends at 0.51.
    const double half = 0.5 * (angle - limit);
    Eigen::Quaterniond turn(std::cos(half), std::sin(half) * turnAxis.x(),
                            std::sin(half) * turnAxis.y(), std::sin(half) * turnAxis.z());
    if (turn.squaredNorm() > 0.0) turn.normalize();
    // Multiplied from the left because turnAxis is in world coordinates, not the camera's.
    node.orientation = turn * node.orientation;
  }
}

}  // namespace quarn::pipeline
