/*
 * Turns the disagreement that the cameras and the mesh still show into the weights of two priors.
 * computeParameters refills the mesh with measurements first, because forEachTransfer reads them
 * from the faces, then walks the transfers twice, once for the mean and once for the spread around
 * it. Two walks over the faces do the same for heightDifferences. Both scales are worked out
 * before the check that decides whether they are usable.
 */
#include "Meridane/bundle/src/meshRefinement/refinementWeights.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "Common/utils/Log.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/bundle/src/meshRefinement/measurementErrors.h"

namespace quarn::bundle {

namespace {

// Calls `use` with the transfer errors of every measurement whose transfer
// succeeds, in face-id order.
void forEachTransfer(const graph::CameraGraph& graph, const surface::GroundMesh& mesh,
                     const std::function<void(const Eigen::Vector4d&)>& use) {
  for (const auto& [id, face] : mesh.faces()) {
    const surface::Plane plane = facePlane(mesh, id);
    for (const surface::FaceMeasurement& measurement : face.payload.measurements) {
      Eigen::Vector4d errors;
      if (planeTransfer(measurementRays(graph, measurement), plane, errors)) use(errors);
    }
  }
}

// The differences run around the face, so they sum to zero: corner heights 5, 3 and 4 give 2, -1
// and -1. A level face gives three zeros at any altitude.
Eigen::Vector3d heightDifferences(const surface::GroundMesh& mesh, std::uint64_t face) {
  const auto corners = surface::getFaceVertices(mesh, face);
  return {corners[0].z() - corners[1].z(), corners[1].z() - corners[2].z(),
          corners[2].z() - corners[0].z()};
}

}  // namespace

OptimizeOnMeshParameters computeParameters(const graph::CameraGraph& graph,
                                           surface::GroundMesh& mesh, const surface::Plane& plane,
                                           const MatchesFilterParameters& filter,
                                           const OptimizeOnMeshParameters& options) {
  surface::clearMeshMeasurements(mesh);
  addGraphMatchesToMesh(graph, mesh, plane, MatchesFilterParameters(filter), "", options.numThreads);

  // (x, y) in the first camera, then in the second.
  Eigen::Vector4d sum = Eigen::Vector4d::Zero();
  std::uint64_t n = 0;
  forEachTransfer(graph, mesh, [&](const Eigen::Vector4d& e) {
    sum += e;
    ++n;
  });
  const Eigen::Vector4d mean = sum / static_cast<double>(n);
  Eigen::Vector4d squares = Eigen::Vector4d::Zero();
  forEachTransfer(graph, mesh,
                  [&](const Eigen::Vector4d& e) { squares += (mean - e).cwiseAbs2(); });
  // A single transfer gives 0 / 0 here, a NaN that the check on n below turns away.
  const Eigen::Vector4d variance = squares / (static_cast<double>(n) - 1.0);

  const double faces = static_cast<double>(mesh.faces().size());
  Eigen::Vector3d heightSum = Eigen::Vector3d::Zero();
  for (const auto& [id, face] : mesh.faces()) heightSum += heightDifferences(mesh, id);
  const Eigen::Vector3d heightMean = heightSum / faces;
  Eigen::Vector3d heightSquares = Eigen::Vector3d::Zero();
  for (const auto& [id, face] : mesh.faces()) {
    heightSquares += (heightMean - heightDifferences(mesh, id)).cwiseAbs2();
  }
  const Eigen::Vector3d heightVariance = heightSquares / faces;

  const double pixelScale = mean.norm() + std::sqrt(variance.sum());
  const double heightScale = heightMean.norm() + std::sqrt(heightVariance.sum());

  OptimizeOnMeshParameters result = options;
  // The negated comparison is also true for a NaN height scale, which an empty mesh gives. An
  // infinite one passes it and needs the isfinite test.
  if (n < 2 || mesh.faces().empty() || !std::isfinite(pixelScale) ||
      !(heightScale >= kMinHeightScaleM) || !std::isfinite(heightScale)) {
    QUARN_LOG(log::LogLevel::INFO) << "Keeping the prior weights " << options.horizontalPriorFactor
                                   << " and " << options.locationPriorFactor << ": pixel scale "
                                   << pixelScale << " over " << n << " transfers, height scale "
                                   << heightScale << " m over " << mesh.faces().size() << " faces";
    return result;
  }
  // A pixel scale of 2 and a height scale of 4 m give 0.4 here and 0.1 for the horizontal prior,
  // which grows as the relief gets flatter.
  result.locationPriorFactor = 0.2 * pixelScale;
  result.horizontalPriorFactor = 0.2 * pixelScale / heightScale;
  return result;
}

}  // namespace quarn::bundle
