/*
 * Adjusts cameras over ground modelled as a single plane by restating the problem as a mesh
 * adjustment over one large triangle. Both entry points clamp the counts to the graph, reject a
 * plane without a usable vertical part, build the triangle, attach edge measurements to its face
 * and hand everything to optimizeGraphOnMesh. The full run leaves out the matches of cameras far
 * below the others, writes the solved plane back and then deals with outliers and disconnected
 * cameras. The partial run uses just the edges of the given nodes, holds their neighbours fixed
 * and leaves the caller's plane as it was.
 */
#include "Meridane/bundle/include/bundle/planeOptimization.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <iterator>

#include "Common/utils/Log.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/fitting/ransac/PlaneModel.h"
#include "Velmora/sys/OptionCheck.h"

namespace quarn::bundle {

namespace {

// Added on each side of the cameras' bounding box, so that even a single camera gets a box of 200
// by 200 metres instead of a triangle without area.
constexpr double kMeshMarginM = 100.0;
// Inlier distance of the plane through the camera centres.
constexpr double kCameraPlaneInlierM = 7.0;
// Floor for the spread used in the outlier test: at three deviations, no camera within 30 metres
// of the fitted plane is set aside, however flat the flight.
constexpr double kMinCameraPlaneSigmaM = 10.0;
// A camera this many deviations below the plane of the others is set aside.
constexpr double kOutlierDeviations = -3.0;
// A plane whose normal is closer than this (relative to its length) to
// horizontal would put the triangle's corners at infinite heights.
constexpr double kMinUpwardShare = 1e-6;

// A normal pointing down passes too, since only the size of z counts. A zero normal fails because
// the comparison is strict, and NaN or infinite coefficients fail allFinite.
bool hasUpwardPart(const Eigen::Vector4d& plane) {
  const double length = plane.head<3>().norm();
  return plane.allFinite() && std::abs(plane.z()) > kMinUpwardShare * length;
}

// Clamps the count itself, so callers may pass one larger than the graph; an empty graph gives
// false.
bool hasEnabledCamera(const graph::CameraGraph& graph, std::uint64_t nodeCount) {
  const auto& nodes = graph.nodes();
  const std::uint64_t count = std::min<std::uint64_t>(nodeCount, nodes.size());
  return std::any_of(nodes.begin(), nodes.begin() + static_cast<std::ptrdiff_t>(count),
                     [](const auto& node) { return node.payload.enabled; });
}

// The plane the engine projects camera footprints on.
surface::Plane enginePlane(const Eigen::Vector4d& plane) {
  Eigen::Vector3d normal = plane.head<3>();
  const double length = normal.norm();
  if (length > 0.0) normal /= length;
  return {normal.x(), normal.y(), normal.z(), plane.w()};
}

OptimizeOnMeshParameters meshParameters(double functionTolerance, std::int32_t maxIterations) {
  OptimizeOnMeshParameters parameters;
  parameters.type = MeshAdjustmentType::ROTATIONS_HEIGHTS_PLANE_GAP;
  parameters.robustLossMeters = 15.0;
  parameters.robustLossPixels = 15.0;
  parameters.functionTolerance = functionTolerance;
  parameters.maxIterations = maxIterations;
  parameters.minNumberOfMeasurements = 2;
  parameters.minNumberOfMeasurementsDisconnectedFace = 6;
  // No pull towards equal corner heights, so a sloping ground plane is not drawn towards level.
  parameters.horizontalPriorFactor = 0.0;
  parameters.locationPriorFactor = 0.1;
  // In effect no time limit: the tolerance and the iteration count are what bound the solve.
  parameters.maxSolverTimeSeconds = DBL_MAX;
  parameters.numThreads = 1;
  parameters.centerRayPriorFactor = 1.0;
  return parameters;
}

// The enabled cameras far below the plane through the enabled cameras.
std::set<std::uint64_t> camerasBelowTheOthers(const graph::CameraGraph& graph,
                                              std::uint64_t nodeCount) {
  // Indexes nodes directly, so nodeCount must already be clamped to the graph's size.
  const auto& nodes = graph.nodes();
  std::vector<std::uint64_t> ids;
  std::vector<Eigen::Vector3d> positions;
  for (std::uint64_t i = 0; i < nodeCount; ++i) {
    if (!nodes[i].payload.enabled) continue;
    ids.push_back(i);
    positions.push_back(nodes[i].payload.position);
  }
  std::set<std::uint64_t> outliers;
  Eigen::Vector4d plane;
  // Without a fitted plane there is nothing to measure against, and no camera is set aside.
  if (positions.empty() || !fitting::fitPlaneTo3DPoints(positions, kCameraPlaneInlierM, plane)) {
    return outliers;
  }
  const Eigen::Vector3d normal = plane.head<3>().normalized();
  std::vector<double> residuals;
  double squares = 0.0;
  for (const Eigen::Vector3d& p : positions) {
    residuals.push_back(normal.dot(p) - plane.w());
    squares += residuals.back() * residuals.back();
  }
  // The spread includes the outlier's own residual, so a ratio cannot exceed the square root of
  // the camera count. With 19 cameras on the plane and one 100 metres below, sigma is sqrt(10000 /
  // 20) = 22.4 and the ratio -4.5, an outlier; among 5 cameras it would be -2.2 and stay.
  const double sigma =
      std::max(kMinCameraPlaneSigmaM, std::sqrt(squares / static_cast<double>(positions.size())));
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (residuals[i] / sigma < kOutlierDeviations) outliers.insert(ids[i]);
  }
  return outliers;
}

// Sweeps the candidates among the first nodeCount for nodes without an
// enabled neighbour below nodeCount and runs `action` on each, again and
// again while a sweep finds one: an action may disconnect others.
void visitDisconnectedNodes(const graph::CameraGraph& graph, std::uint64_t nodeCount,
                            const std::function<bool(std::uint64_t)>& candidate,
                            const std::function<void(std::uint64_t)>& action) {
  // Ends only because `action` makes its node fail `candidate` afterwards; an action that did not
  // would be repeated forever.
  bool acted = true;
  while (acted) {
    acted = false;
    for (std::uint64_t i = 0; i < nodeCount; ++i) {
      if (!candidate(i)) continue;
      const std::vector<std::uint64_t> neighbors = graph.neighborsOf(i);
      const bool connected = std::any_of(neighbors.begin(), neighbors.end(), [&](std::uint64_t n) {
        return n < nodeCount && graph.nodes()[n].payload.enabled;
      });
      if (connected) continue;
      action(i);
      acted = true;
    }
  }
}

// A lone enabled camera has no enabled neighbour and is disabled as well.
void disableDisconnectedNodes(graph::CameraGraph& graph, std::uint64_t nodeCount) {
  visitDisconnectedNodes(
      graph, nodeCount, [&](std::uint64_t i) { return graph.nodes()[i].payload.enabled; },
      [&](std::uint64_t i) {
        graph.nodes()[i].payload.enabled = false;
        QUARN_LOG(log::LogLevel::INFO)
            << "Disabling camera " << i << " because it is not connected to other enabled cameras.";
      });
}

// Disabled nodes are candidates too: one is flagged unless it has an enabled neighbour. The graph
// stays unchanged.
std::vector<bool> getDisconnectedFlags(const graph::CameraGraph& graph, std::uint64_t nodeCount) {
  std::vector<bool> flags(nodeCount, false);
  visitDisconnectedNodes(
      graph, nodeCount, [&](std::uint64_t i) { return !flags[i]; },
      [&](std::uint64_t i) { flags[i] = true; });
  return flags;
}

}  // namespace

void OptimizeOnPlaneParameters::check() const {
  using velmora::sys::requireOption;
  requireOption(functionTolerance >= 0.0, "functionTolerance", "a non-negative number",
                functionTolerance);
  requireOption(maxIterations >= 0, "maxIterations", "a non-negative number", maxIterations);
}

// Needs at least one enabled camera, or the bounds stay at their extreme start values, and a plane
// whose z coefficient is not zero.
surface::GroundMesh createPlaneMesh(const graph::CameraGraph& graph, std::uint64_t nodeCount,
                                    const Eigen::Vector4d& plane) {
  Eigen::Vector2d lower = Eigen::Vector2d::Constant(DBL_MAX);
  Eigen::Vector2d upper = Eigen::Vector2d::Constant(-DBL_MAX);
  const auto& nodes = graph.nodes();
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(nodeCount, nodes.size()); ++i) {
    if (!nodes[i].payload.enabled) continue;
    lower = lower.cwiseMin(nodes[i].payload.position.head<2>());
    upper = upper.cwiseMax(nodes[i].payload.position.head<2>());
  }
  lower.array() -= kMeshMarginM;
  upper.array() += kMeshMarginM;
  // Solves normal · p = w for z: the plane (0, 0.6, 0.8, 40) at y = 100 gives (40 - 60) / 0.8 =
  // -25.
  const auto onPlane = [&plane](double x, double y) {
    return Eigen::Vector3d(x, y, (plane.w() - plane.x() * x - plane.y() * y) / plane.z());
  };
  surface::GroundMesh mesh;
  // The legs are twice the box's sides, which puts the box's far corner on the long edge. A box
  // from (0, 0) to (300, 200) gives corners (0, 0), (600, 0) and (0, 400), and (300, 200) is the
  // midpoint of the last two.
  const std::uint64_t a = mesh.addVertex({onPlane(lower.x(), lower.y()), 0});
  const std::uint64_t b = mesh.addVertex({onPlane(2.0 * upper.x() - lower.x(), lower.y()), 0});
  const std::uint64_t c = mesh.addVertex({onPlane(lower.x(), 2.0 * upper.y() - lower.y()), 0});
  surface::FacePayload face;
  face.enabled = true;
  mesh.addFace(a, b, c, face);
  return mesh;
}

OptimizeOnPlaneResults optimizeGraphOnPlaneFull(
    graph::CameraGraph& graph, std::uint64_t nodeCount, std::uint64_t edgeCount,
    Eigen::Vector4d& plane, bool disableDisconnected, const PlaneCallback& planeCallback,
    const std::function<bool(float)>& progressCallback) {
  nodeCount = std::min<std::uint64_t>(nodeCount, graph.nodes().size());
  edgeCount = std::min<std::uint64_t>(edgeCount, graph.edges().size());
  OptimizeOnPlaneResults result;
  if (!hasEnabledCamera(graph, nodeCount) || !hasUpwardPart(plane)) {
    QUARN_LOG(log::LogLevel::ERROR)
        << "Bundle adjustment on plane needs an enabled camera and a plane that is not vertical";
    // The flags are filled even on this early return; with disableDisconnected set, no camera is
    // disabled here.
    if (!disableDisconnected) result.disconnectedFlags = getDisconnectedFlags(graph, nodeCount);
    return result;
  }
  surface::GroundMesh mesh = createPlaneMesh(graph, nodeCount, plane);
  const std::uint64_t face = mesh.faces().begin()->first;

  const std::set<std::uint64_t> outliers = camerasBelowTheOthers(graph, nodeCount);
  // Outliers are reported with an all-zero plane before the solve starts.
  if (planeCallback) {
    for (const std::uint64_t id : outliers) planeCallback(id, surface::Plane{0.0, 0.0, 0.0, 0.0});
  }
  for (std::uint64_t id = 0; id < edgeCount; ++id) {
    const auto& edge = graph.edges()[id];
    // An outlier is still enabled during the solve, so its matches are kept out here, at either
    // end of the edge.
    if (outliers.count(edge.from) != 0 || outliers.count(edge.to) != 0) continue;
    addEdgeMeasurementInliersToFace(graph, edge.id, mesh, face);
  }

  const OptimizeOnMeshResults solved =
      optimizeGraphOnMesh(graph, nodeCount, mesh, enginePlane(plane), {}, planeCallback,
                          progressCallback, meshParameters(1e-4, 100));
  result.solutionUsable = solved.solutionUsable;
  if (solved.solutionUsable) {
    // The solve moves the triangle, not `plane`, so the result is read back from the face.
    const surface::Plane adjusted = facePlane(mesh, face);
    plane = {adjusted.nx, adjusted.ny, adjusted.nz, adjusted.d};
    QUARN_LOG(log::LogLevel::INFO) << "Ground plane after bundle adjustment has normal "
                                   << adjusted.normal() << " and distance " << adjusted.d;
  } else {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Bundle adjustment on plane was not usable; the ground plane stays";
  }

  // Must precede the connectivity check, which counts enabled neighbours: a camera linked only to
  // outliers then counts as disconnected. It happens whether or not the solve was usable.
  for (const std::uint64_t id : outliers) {
    graph.nodes()[id].payload.enabled = false;
    QUARN_LOG(log::LogLevel::INFO) << "Image with index " << id << " was considered an outlier";
  }
  if (disableDisconnected) {
    disableDisconnectedNodes(graph, nodeCount);
  } else {
    result.disconnectedFlags = getDisconnectedFlags(graph, nodeCount);
  }
  return result;
}

bool optimizeGraphOnPlanePartial(const std::set<std::uint64_t>& nodeIds, graph::CameraGraph& graph,
                                 std::uint64_t nodeCount, std::uint64_t edgeCount,
                                 const Eigen::Vector4d& plane, const PlaneCallback& planeCallback,
                                 const OptimizeOnPlaneParameters& parameters) {
  // Nothing to adjust counts as success, before the parameters are even checked.
  if (nodeIds.empty()) return true;
  parameters.check();
  nodeCount = std::min<std::uint64_t>(nodeCount, graph.nodes().size());
  if (!hasEnabledCamera(graph, nodeCount) || !hasUpwardPart(plane)) {
    QUARN_LOG(log::LogLevel::ERROR)
        << "Bundle adjustment on plane needs an enabled camera and a plane that is not vertical";
    return false;
  }
  surface::GroundMesh mesh = createPlaneMesh(graph, nodeCount, plane);
  const std::uint64_t face = mesh.faces().begin()->first;

  // A set, so that an edge between two of the given nodes adds its measurements once.
  std::set<std::uint64_t> edges;
  for (const std::uint64_t id : nodeIds) {
    const auto& edgeIds = graph.nodes().at(id).edges;
    edges.insert(edgeIds.begin(), edgeIds.end());
  }
  std::set<std::uint64_t> touched;
  for (const std::uint64_t id : edges) {
    // The ids ascend, so the first one past the limit ends the loop.
    if (id >= edgeCount) break;
    addEdgeMeasurementInliersToFace(graph, id, mesh, face);
    touched.insert(graph.edges()[id].from);
    touched.insert(graph.edges()[id].to);
  }
  // Nodes reached by the edges but not asked for are held. For nodes {3, 4} with edges 3-4 and
  // 4-7, touched is {3, 4, 7} and fixed is {7}. Both inputs must be sorted, which the sets
  // guarantee.
  std::set<std::uint64_t> fixed;
  std::set_difference(touched.begin(), touched.end(), nodeIds.begin(), nodeIds.end(),
                      std::inserter(fixed, fixed.end()));

  // The mesh is local, so any change to its heights is dropped on return.
  return optimizeGraphOnMesh(graph, nodeCount, mesh, enginePlane(plane), fixed, planeCallback, {},
                             meshParameters(parameters.functionTolerance, parameters.maxIterations))
      .solutionUsable;
}

}  // namespace quarn::bundle
