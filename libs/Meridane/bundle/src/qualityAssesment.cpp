/*
 * Rates each camera of a graph from the matches stored on the mesh's faces and switches off those
 * with too little support or too much tilt. generateReport filters the measurements face by face
 * on several threads, folds the surviving errors into running means per edge, then sums the edges
 * with enough inliers into one record per camera, indexed like the graph's nodes.
 * disableBadCameras takes such a report and writes its verdict to both the graph and the report,
 * so the two have to describe the same nodes in the same order.
 */
#include "Meridane/bundle/include/bundle/qualityAssesment.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/utils/Log.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/bundle/src/shareOut.h"
#include "Velmora/sys/OptionCheck.h"

namespace quarn::bundle {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

// Running means of one camera's samples on one edge.
struct CameraMeans {
  double transferError = 0.0;
  double reprojectionError = 0.0;
};

// The inliers of one edge. Reprojection errors are counted apart, because
// measurements without a ground point have none.
struct EdgeQuality {
  // `count` divides the transfer means and `pointCount` the reprojection means; `pointCount` is
  // never the larger, as each inlier raises `count` first.
  std::uint64_t count = 0;
  std::uint64_t pointCount = 0;
  CameraMeans first;
  CameraMeans second;
};

// Sums over a camera's viable edges.
struct CameraSums {
  double transferError = 0.0;
  double reprojectionError = 0.0;
  std::uint64_t pointCount = 0;
};

// `count` must already include the new sample, so callers increment it first; a count of zero
// would divide by zero. A mean of 2.0 after one sample becomes 2.0 + (4.0 - 2.0) / 2 = 3.0 when
// 4.0 arrives with a count of 2.
void addSample(double sample, std::uint64_t count, double& mean) {
  mean += (sample - mean) / static_cast<double>(count);
}

// Brings the point into the camera's frame with the inverse orientation, then scales by focal
// length over depth. With a focal length of 1000, a point at (1, 0, 50) in that frame lands 20
// pixels from the principal point along x.
double reprojectionError(const graph::NodePayload& camera, const features::Feature& feature,
                         const Eigen::Vector3d& point) {
  const Eigen::Vector3d p = camera.orientation.inverse() * (point - camera.position);
  const Eigen::Vector2d projected = static_cast<double>(camera.focalLength) * p.head<2>() / p.z() +
                                    camera.principalPoint.cast<double>();
  return (Eigen::Vector2d(feature.x, feature.y) - projected).norm();
}

// The camera looks along its own +Z. Turned into the world, the negated z of that axis is the
// cosine of the angle from straight down: an axis of (0, 0, -1) gives 0 degrees, a level one 90.
double angleFromNadirDegrees(const graph::NodePayload& camera) {
  const Eigen::Vector3d axis = camera.orientation * Eigen::Vector3d::UnitZ();
  return geometry::clampedAcos(-axis.z()) * kDegreesPerRadian;
}

// Faces whose measurements one hand-out judges.
constexpr std::size_t kFacesPerShare = 64;

// A measurement that passes both thresholds: its errors in the edge's first and second camera.
struct Inlier {
  std::uint64_t edgeId = 0;
  std::array<double, 2> transferError{};
  bool hasPoint = false;  // with a ground point, and so reprojection errors
  std::array<double, 2> reprojectionError{};
};

// The inliers among the face's measurements, in list order.
std::vector<Inlier> faceInliers(const graph::CameraGraph& graph, const surface::GroundMesh& mesh,
                                std::uint64_t faceId, const surface::GroundMesh::Face& face,
                                const QualityParameters& parameters) {
  const auto& nodes = graph.nodes();
  const surface::Plane plane = facePlane(mesh, faceId);
  const Eigen::Vector3d normal = plane.normal();
  std::vector<Inlier> inliers;
  for (const surface::FaceMeasurement& measurement : face.payload.measurements) {
    const auto& edge = graph.edges().at(measurement.edgeId);
    const graph::NodePayload& camera1 = nodes.at(edge.from).payload;
    const graph::NodePayload& camera2 = nodes.at(edge.to).payload;
    const features::Feature& feature1 = camera1.features.at(measurement.match.first);
    const features::Feature& feature2 = camera2.features.at(measurement.match.second);
    const Eigen::Vector3d ray1 = featureRay(camera1, measurement.match.first);
    const Eigen::Vector3d ray2 = featureRay(camera2, measurement.match.second);
    const double* q1 = camera1.orientation.coeffs().data();
    const double* q2 = camera2.orientation.coeffs().data();

    Eigen::Vector3d gap;
    // `gap` is uninitialised until the call succeeds, so its norm may only be read after the `||`
    // has ruled out a false return. The same holds for `transfer` below.
    if (!computePlaneIntersectionError(q1, camera1.position.data(), q2, camera2.position.data(),
                                       normal.data(), plane.d, ray1.data(), ray2.data(),
                                       gap.data()) ||
        gap.norm() > parameters.maxPlaneIntersectionError) {
      continue;
    }
    // The pixel limit grows with the mean scale of the two features, as coarse features are
    // located less finely. Scales 2 and 4 with a threshold of 1.5 allow 3 * 1.5 = 4.5 pixels, and
    // an error of exactly that much is kept.
    const float size = (feature1.scale + feature2.scale) * 0.5f;
    Eigen::Vector4d transfer;
    const double focal1 = camera1.focalLength;
    const double focal2 = camera2.focalLength;
    if (!computePlaneTransferPixelError(q1, camera1.position.data(), q2, camera2.position.data(),
                                        normal.data(), plane.d, ray1.data(), ray2.data(),
                                        transfer.data(), focal1, focal2) ||
        transfer.norm() > size * parameters.inlierThresholdPixels) {
      continue;
    }
    Inlier& inlier = inliers.emplace_back();
    inlier.edgeId = edge.id;
    // The first two components belong to the edge's `from` camera, the last two to its `to`
    // camera. The limit above applies to all four together: (3, 4, 0, 2) is judged by its norm of
    // about 5.39 but stored as 5 and 2.
    inlier.transferError = {transfer.head<2>().norm(), transfer.tail<2>().norm()};
    // A ground point with a non-finite coordinate counts as absent. Such an inlier still adds to
    // the transfer means, while its zero reprojection errors are skipped when the edges are
    // summed.
    inlier.hasPoint = measurement.point.allFinite();
    if (inlier.hasPoint) {
      inlier.reprojectionError = {reprojectionError(camera1, feature1, measurement.point),
                                  reprojectionError(camera2, feature2, measurement.point)};
    }
  }
  return inliers;
}

}  // namespace

// The comparisons are written so that NaN fails them, while infinity passes and in effect lifts a
// limit. The angle limit may be any number, even 0, which no camera can stay below.
void QualityParameters::check() const {
  using velmora::sys::requireOption;
  requireOption(maxPlaneIntersectionError >= 0.0, "maxPlaneIntersectionError",
                "a non-negative number", maxPlaneIntersectionError);
  requireOption(inlierThresholdPixels >= 0.0, "inlierThresholdPixels", "a non-negative number",
                inlierThresholdPixels);
  requireOption(!std::isnan(maxAngleFromNadirDegrees), "maxAngleFromNadirDegrees", "a number",
                maxAngleFromNadirDegrees);
}

BundleReport generateReport(const graph::CameraGraph& graph, surface::GroundMesh& mesh,
                            const QualityParameters& parameters) {
  parameters.check();
  const auto& nodes = graph.nodes();
  // Pointers to the mesh's entries give the faces the consecutive indices that forEachItem needs.
  // They hold only as long as no face is added or removed.
  std::vector<const std::pair<const std::uint64_t, surface::GroundMesh::Face>*> faces;
  for (const auto& entry : mesh.faces()) faces.push_back(&entry);
  // Each face's inliers are judged on their own, side by side; the edges' running means then
  // take them in face order, as on one thread.
  std::vector<std::vector<Inlier>> inliers(faces.size());
  // `inliers` has its full size before the threads start, and each call assigns only its own slot,
  // so no lock is needed.
  forEachItem(faces.size(), kFacesPerShare, parameters.numThreads, [&](std::size_t k) {
    inliers[k] = faceInliers(graph, mesh, faces[k]->first, faces[k]->second, parameters);
  });
  std::unordered_map<std::uint64_t, EdgeQuality> edges;
  for (const std::vector<Inlier>& face : inliers) {
    for (const Inlier& inlier : face) {
      EdgeQuality& quality = edges[inlier.edgeId];
      ++quality.count;
      addSample(inlier.transferError[0], quality.count, quality.first.transferError);
      addSample(inlier.transferError[1], quality.count, quality.second.transferError);
      if (inlier.hasPoint) {
        ++quality.pointCount;
        addSample(inlier.reprojectionError[0], quality.pointCount, quality.first.reprojectionError);
        addSample(inlier.reprojectionError[1], quality.pointCount,
                  quality.second.reprojectionError);
      }
    }
  }

  BundleReport report;
  report.cameras.resize(nodes.size());
  std::vector<CameraSums> sums(nodes.size());
  for (const auto& [edgeId, quality] : edges) {
    // A weak edge is left out for both of its cameras, inliers and errors alike. Edges without a
    // single inlier have no entry here at all, even with a minimum of 0.
    if (quality.count < parameters.minInliersPerEdge) continue;
    const auto& edge = graph.edges()[edgeId];
    const std::pair<std::uint64_t, const CameraMeans*> ends[] = {{edge.from, &quality.first},
                                                                 {edge.to, &quality.second}};
    for (const auto& [node, means] : ends) {
      CameraReport& camera = report.cameras[node];
      // Both ends are credited in full: an edge with 30 inliers adds 30 to each of its two
      // cameras.
      camera.inliersCount += quality.count;
      ++camera.viableEdgesCount;
      // Turns the edge's mean back into a sum, so that a camera's mean weighs samples and not
      // edges. Means of 1.0 over 30 inliers and 2.0 over 10 give 50 / 40 = 1.25, not 1.5.
      sums[node].transferError += means->transferError * static_cast<double>(quality.count);
      sums[node].reprojectionError +=
          means->reprojectionError * static_cast<double>(quality.pointCount);
      sums[node].pointCount += quality.pointCount;
    }
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    CameraReport& camera = report.cameras[i];
    camera.enabled = nodes[i].payload.enabled;
    // A camera without viable edges, or without ground points below, keeps the report's initial
    // value for that mean instead of dividing by zero.
    if (camera.inliersCount > 0) {
      camera.meanError = sums[i].transferError / static_cast<double>(camera.inliersCount);
    }
    if (sums[i].pointCount > 0) {
      camera.meanReprojError = sums[i].reprojectionError / static_cast<double>(sums[i].pointCount);
    }
    camera.angleWithNadirDegrees = angleFromNadirDegrees(nodes[i].payload);
  }
  return report;
}

// Only ever switches cameras off: one that passes keeps the flag it had, so a camera disabled
// earlier stays disabled. A report with too few records throws before anything is changed; surplus
// records are ignored.
void disableBadCameras(graph::CameraGraph& graph, BundleReport& report,
                       const QualityParameters& parameters) {
  parameters.check();
  auto& nodes = graph.nodes();
  if (report.cameras.size() < nodes.size()) {
    throw std::invalid_argument("The bundle report has " + std::to_string(report.cameras.size()) +
                                " camera records for " + std::to_string(nodes.size()) +
                                " graph nodes");
  }
  for (std::size_t id = 0; id < nodes.size(); ++id) {
    CameraReport& camera = report.cameras[id];
    const bool tooFewInliers = camera.inliersCount < parameters.minInliersPerCamera;
    const bool tooFewEdges = camera.viableEdgesCount < parameters.minViableEdges;
    // Negated so that a NaN angle fails as well. The limit itself is excluded: with a maximum of
    // 30, an angle of exactly 30 fails.
    const bool angleFails = !(camera.angleWithNadirDegrees < parameters.maxAngleFromNadirDegrees);
    if (!tooFewInliers && !tooFewEdges && !angleFails) {
      camera.enabled = nodes[id].payload.enabled;
      continue;
    }
    nodes[id].payload.enabled = false;
    camera.enabled = false;
    // Only the first failing test is logged, in the order inliers, edges, angle.
    if (tooFewInliers) {
      QUARN_LOG(log::LogLevel::INFO)
          << "Disabled camera id " << id << " because there were " << camera.inliersCount
          << " inliers, which is less than the minimum of " << parameters.minInliersPerCamera
          << " inliers.";
    } else if (tooFewEdges) {
      QUARN_LOG(log::LogLevel::INFO)
          << "Disabled camera id " << id << " because there was only " << camera.viableEdgesCount
          << " viable edges, which is less than the minimum of " << parameters.minViableEdges
          << " edges.";
    } else if (std::isnan(camera.angleWithNadirDegrees)) {
      QUARN_LOG(log::LogLevel::INFO)
          << "Disabled camera id " << id << " because its angle from nadir is not a number.";
    } else {
      QUARN_LOG(log::LogLevel::INFO) << "Disabled camera id " << id << " with angle from nadir "
                                     << camera.angleWithNadirDegrees << "degrees ";
    }
  }
}

}  // namespace quarn::bundle
