#include "Meridane/bundle/src/cameraRays.h"

#include <cmath>

#include "Meridane/bundle/include/bundle/planeGeometry.h"
#include "Meridane/bundle/src/meshResiduals.h"

namespace quarn::bundle {

Eigen::Vector3d pixelRay(const graph::NodePayload& camera, float x, float y) {
  const float u = (x - camera.principalPoint.x()) / camera.focalLength;
  const float v = (y - camera.principalPoint.y()) / camera.focalLength;
  const float length = std::sqrt(u * u + v * v + 1.0f);
  const Eigen::Vector3d ray = Eigen::Vector3f(u / length, v / length, 1.0f / length).cast<double>();
  if (camera.uncalibratedLens == 0 || camera.lensDistortion.isZero(0.0)) return ray;
  Eigen::Vector3d corrected;
  detail::lensRay(ray, camera.lensDistortion.data(), corrected.data());
  return corrected.normalized();
}

Eigen::Vector3d describedLensRay(const graph::NodePayload& camera, const Eigen::Vector3d& ray) {
  if (camera.uncalibratedLens == 0) return ray;
  const Eigen::Vector2d x = ray.head<2>() / ray.z();
  const double r2 = x.squaredNorm();
  const Eigen::Vector2d k = camera.lensDistortion;
  return (x * (1.0 + k.x() * r2 + k.y() * r2 * r2)).homogeneous().normalized();
}

Eigen::Vector3d featureRay(const graph::NodePayload& camera, std::uint64_t feature) {
  const features::Feature& f = camera.features.at(feature);
  return pixelRay(camera, f.x, f.y);
}

surface::Plane trianglePlane(const std::array<Eigen::Vector3d, 3>& corners) {
  Eigen::Vector3d n;
  double d = 0.0;
  geometry::trianglePlane(corners[0].data(), corners[1].data(), corners[2].data(), n.data(), d);
  return {n.x(), n.y(), n.z(), d};
}

surface::Plane facePlane(const surface::GroundMesh& mesh, std::uint64_t face) {
  return trianglePlane(surface::getFaceVertices(mesh, face));
}

}  // namespace quarn::bundle
