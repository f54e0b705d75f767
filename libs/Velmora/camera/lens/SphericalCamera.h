#pragma once

#include <string>
#include <vector>

#include "Velmora/camera/model/AbstractCamera.h"

namespace velmora {

// Full spherical (equirectangular) panoramas: columns span 360 degrees of longitude, rows 180
// degrees of latitude. Normalised coordinates are (longitude, latitude) in radians, longitude =
// atan2(x, z) measured from the optical axis towards x, latitude = asin(y / |p|) positive
// towards y. There are no internal parameters; everything follows from the image size.
class SphericalCamera final : public AbstractCamera {
 public:
  SphericalCamera(int width, int height);

  std::shared_ptr<AbstractCamera> clone() const override;
  const std::string& typeName() const override;
  std::vector<int> parameterOrdering(OptimIntType) const override { return {}; }
  // The image width in pixels.
  double getFocal() const override;
  double getCx() const override;
  double getCy() const override;
  // Same model and name, and scales and centres within half a pixel (so sizes may differ by
  // one pixel).
  bool isSynchronized(const AbstractCamera& other) const override;
  void initInverseDistortion() override {}
  // Always true; a zero vector gives values that are not numbers.
  bool distortHom3d(const Eigen::Vector3d& point, Eigen::Vector2d& normalised) const override;
  // A unit ray; always true.
  bool undistortHom3d(const Eigen::Vector2d& normalised, Eigen::Vector3d& ray) const override;
  void applyAffine(const Eigen::Vector2d& normalised, Eigen::Vector2d& pixel) const override;
  void applyInverseAffine(const Eigen::Vector2d& pixel, Eigen::Vector2d& normalised) const override;
  // The horizontal error wraps around the panorama, so an observation near one border and a
  // projection near the other give a small error. No parameter derivatives are written.
  void compJacsErr(const double* intParams, OptimIntType type, double u, double v, double w,
                   const Eigen::Vector3d& pc, Eigen::Matrix<double, 2, 3>* jPoint, double* jIntU,
                   double* jIntV, double& eu, double& ev) const override;
  void internalPriorAcc(double*, OptimIntType) const override {}
  int leadingParameterCount() const override { return 0; }

  // compJacsErr with the analytic point derivative.
  void compJacsErrManual(const double* intParams, OptimIntType type, double u, double v, double w,
                         const Eigen::Vector3d& pc, Eigen::Matrix<double, 2, 3>* jPoint,
                         double* jIntU, double* jIntV, double& eu, double& ev) const;
  // The same residual with the point derivative by automatic differentiation.
  void compJacsErrJet(const double* intParams, OptimIntType type, double u, double v, double w,
                      const Eigen::Vector3d& pc, Eigen::Matrix<double, 2, 3>* jPoint, double* jIntU,
                      double* jIntV, double& eu, double& ev) const;

 private:
  double kx() const;
  double ky() const;
};

}  // namespace velmora
