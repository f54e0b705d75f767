/*
 * Reduces the matches stored on mesh faces to residuals against the face planes. Each measurement
 * is first resolved to two cameras and two rays, which are then met with a plane to give a gap in
 * metres or transfer errors in pixels. The ground sampling takes no rays and works from the points
 * already stored with the measurements. Graph and mesh are only read.
 */
#include "Meridane/bundle/src/meshRefinement/measurementErrors.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "Meridane/bundle/include/bundle/qualityAssesment.h"
#include "Meridane/bundle/src/cameraRays.h"

namespace quarn::bundle {

MeasurementRays measurementRays(const graph::CameraGraph& graph,
                                const surface::FaceMeasurement& measurement) {
  const graph::CameraGraph::Edge& edge = graph.edges().at(measurement.edgeId);
  const graph::NodePayload& first = graph.nodes().at(edge.from).payload;
  const graph::NodePayload& second = graph.nodes().at(edge.to).payload;
  // The cameras are returned as pointers into the graph's nodes, so the result must not outlive
  // them; the rays are copies.
  return {&first, &second, featureRay(first, measurement.match.first),
          featureRay(second, measurement.match.second)};
}

bool planeGap(const MeasurementRays& rays, const surface::Plane& plane, Eigen::Vector3d& gap) {
  const Eigen::Vector3d n(plane.nx, plane.ny, plane.nz);
  return computePlaneIntersectionError(
      rays.first->orientation.coeffs().data(), rays.first->position.data(),
      rays.second->orientation.coeffs().data(), rays.second->position.data(), n.data(), plane.d,
      rays.firstRay.data(), rays.secondRay.data(), gap.data());
}

bool planeTransfer(const MeasurementRays& rays, const surface::Plane& plane,
                   Eigen::Vector4d& errors) {
  const Eigen::Vector3d n(plane.nx, plane.ny, plane.nz);
  const double f1 = rays.first->focalLength;
  const double f2 = rays.second->focalLength;
  return computePlaneTransferPixelError(
      rays.first->orientation.coeffs().data(), rays.first->position.data(),
      rays.second->orientation.coeffs().data(), rays.second->position.data(), n.data(), plane.d,
      rays.firstRay.data(), rays.secondRay.data(), errors.data(), f1, f2);
}

double measuredGroundSampling(const graph::CameraGraph& graph, const surface::GroundMesh& mesh) {
  std::vector<double> sampling;
  for (const auto& [id, face] : mesh.faces()) {
    for (const surface::FaceMeasurement& measurement : face.payload.measurements) {
      // A NaN would also break the ordering that nth_element relies on below.
      if (!measurement.point.allFinite()) continue;
      const graph::NodePayload& first =
          graph.nodes().at(graph.edges().at(measurement.edgeId).from).payload;
      // A point 100 m from a camera with a focal length of 4000 pixels gives 0.025 m per pixel.
      sampling.push_back((measurement.point - first.position).norm() /
                         static_cast<double>(first.focalLength));
    }
  }
  if (sampling.empty()) return std::numeric_limits<double>::quiet_NaN();
  // With an even count this is the upper of the two middle values: of four, index 2, the third
  // smallest.
  const auto middle = sampling.begin() + static_cast<std::ptrdiff_t>(sampling.size() / 2);
  std::nth_element(sampling.begin(), middle, sampling.end());
  return *middle;
}

void addFaceGaps(const graph::CameraGraph& graph, const surface::GroundMesh& mesh,
                 std::uint64_t faceId, double cutoffM, std::vector<double>& gaps) {
  const surface::Plane plane = facePlane(mesh, faceId);
  for (const surface::FaceMeasurement& measurement : mesh.faces().at(faceId).payload.measurements) {
    Eigen::Vector3d gap;
    if (!planeGap(measurementRays(graph, measurement), plane, gap)) continue;
    const double length = gap.norm();
    // The comparison is strict, so a gap equal to the cutoff is left out, as is a NaN length.
    if (length < cutoffM) gaps.push_back(length);
  }
}

}  // namespace quarn::bundle
