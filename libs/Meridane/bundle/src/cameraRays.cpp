/*
 * Turns pixels into unit viewing rays and triangles into planes. pixelRay() normalises a pixel
 * and, for a lens being calibrated, passes it through correctedPoint(); describedLensRay() goes
 * the other way through distortedPoint(). The lens functions work on points at depth 1, so both
 * divide by z first and normalise again afterwards.
 */
#include "Meridane/bundle/src/cameraRays.h"

#include <cmath>

#include "Meridane/bundle/include/bundle/planeGeometry.h"
#include "Meridane/bundle/src/meshResiduals.h"

namespace quarn::bundle {

namespace {

double radialFactor(const graph::LensCorrection& lens, double r2) {
  return 1.0 + lens.radial.x() * r2 + lens.radial.y() * r2 * r2;
}

Eigen::Vector2d decentred(const graph::LensCorrection& lens, const Eigen::Vector2d& x, double r2) {
  const double p1 = lens.decentring.x();
  const double p2 = lens.decentring.y();
  return {2.0 * p1 * x.x() * x.y() + p2 * (r2 + 2.0 * x.x() * x.x()),
          p1 * (r2 + 2.0 * x.y() * x.y()) + 2.0 * p2 * x.x() * x.y()};
}

}  // namespace

Eigen::Vector2d distortedPoint(const graph::LensCorrection& lens, const Eigen::Vector2d& x) {
  const double r2 = x.squaredNorm();
  // The focal change comes last and scales the centre offset too, so correctedPoint() has to undo
  // it first.
  return (1.0 + lens.focalChange) *
         (x * radialFactor(lens, r2) + decentred(lens, x, r2) + lens.centreOffset);
}

Eigen::Vector2d correctedPoint(const graph::LensCorrection& lens, const Eigen::Vector2d& m) {
  // Fixed-point steps: the radial factor and the decentring change little over a frame, so
  // that a few steps settle the point far below a pixel.
  constexpr int kSteps = 8;
  // These two terms are undone exactly, leaving only the radial and decentring parts to iterate:
  // with focalChange 0.25 and an offset of 0.1, m = 0.5 gives 0.3.
  const Eigen::Vector2d target = m / (1.0 + lens.focalChange) - lens.centreOffset;
  Eigen::Vector2d x = target;
  for (int i = 0; i < kSteps; ++i) {
    const double r2 = x.squaredNorm();
    // With radial (0.1, 0), no decentring and a target of (0.5, 0), the first step gives 0.5 /
    // 1.025 = 0.4878 and the second 0.4884.
    x = (target - decentred(lens, x, r2)) / radialFactor(lens, r2);
  }
  return x;
}

Eigen::Vector3d pixelRay(const graph::NodePayload& camera, float x, float y) {
  const float u = (x - camera.principalPoint.x()) / camera.focalLength;
  const float v = (y - camera.principalPoint.y()) / camera.focalLength;
  const float length = std::sqrt(u * u + v * v + 1.0f);
  const Eigen::Vector3d ray = Eigen::Vector3f(u / length, v / length, 1.0f / length).cast<double>();
  // Returning here keeps the pinhole ray bit for bit, without another division and normalisation.
  if (camera.uncalibratedLens == 0 || camera.lensCorrection.isNone()) return ray;
  return correctedPoint(camera.lensCorrection, ray.head<2>() / ray.z()).homogeneous().normalized();
}

Eigen::Vector3d describedLensRay(const graph::NodePayload& camera, const Eigen::Vector3d& ray) {
  if (camera.uncalibratedLens == 0) return ray;
  return distortedPoint(camera.lensCorrection, ray.head<2>() / ray.z()).homogeneous().normalized();
}

Eigen::Vector3d featureRay(const graph::NodePayload& camera, std::uint64_t feature) {
  const features::Feature& f = camera.features.at(feature);
  return pixelRay(camera, f.x, f.y);
}

// The order of the corners sets the sign: swapping two of them negates both n and d.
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
