/*
 * Builds a camera from a plain record and passes world points on to projection::projectWithDepth,
 * one at a time or as a list.
 */
#include "Velmora/camera/calib/CameraProjection.h"

namespace velmora::camera::advanced {

std::optional<projection::ProjectionWithDepth> projectWithDepth(const CameraParameters& c,
                                                                const Eigen::Vector3d& X) {
  return projection::projectWithDepth(CalibCamera(c), X);
}

std::vector<std::optional<projection::ProjectionWithDepth>> projectWithDepth(
    const CameraParameters& c, const std::vector<Eigen::Vector3d>& Xs) {
  // Built once, before the loop, so an invalid record throws even when Xs is empty.
  const CalibCamera camera(c);
  std::vector<std::optional<projection::ProjectionWithDepth>> results;
  results.reserve(Xs.size());
  for (const Eigen::Vector3d& X : Xs) results.push_back(projection::projectWithDepth(camera, X));
  return results;
}

}  // namespace velmora::camera::advanced
