#pragma once

#include <string>
#include <vector>

#include "Velmora/camera/model/AbstractCamera.h"

namespace velmora {

// Fisheye lens models. A ray at angle theta from the optical axis is imaged at the normalised
// radius rho(t) = p0 + t + p2 t^2 + p3 t^3 [+ p4 t^4], t = theta / (pi/2), in the ray's azimuth
// direction; an affine map then gives pixels. The models differ in the degree (3 or 4), in
// whether p0 is free or fixed at zero, and in the affine map: full, pixel = [[c, d], [e, f]] m +
// (cx, cy), or symmetric, pixel = c m + (cx, cy).
//
// Parameter vector: the free polynomial coefficients in ascending powers (the leading
// parameters), then c, f, d, e, cx, cy (full) or c, cx, cy (symmetric).
//
// Back-projection accepts radii in [rhoMin, rhoMax3d) (rhoMin only matters when p0 is free):
// rhoMax3d is the polynomial's maximum between 90 and 180 degrees when it has one there, else
// its value at 90 degrees. The limits are cached; initInverseDistortion() recomputes them.
class FisheyeCamera : public AbstractCamera {
 public:
  int polynomSize() const { return static_cast<int>(m_powers.size()); }
  // The full ascending coefficient list (p0, 1, p2, p3[, p4]); p0 is 0 when fixed.
  std::vector<double> polynomAll() const;
  bool p0zero() const { return m_p0zero; }
  bool isAffineSymmetric() const { return m_symmetric; }
  // Copies polynomSize() free coefficients (ascending) and recomputes the limits.
  void setPolynom(const double* coefficients);
  // The full affine map; symmetric models give d = e = 0 and f = c.
  void getAffineTransform(double& c, double& d, double& e, double& f, double& cx, double& cy) const;
  virtual void setAffineTransform(double c, double d, double e, double f, double cx, double cy);
  // Radius of the 90-degree circle in pixels.
  double getAffineCircle() const;

  double rhoMin() const { return m_rhoMin; }
  double rhoMaxFront() const { return m_rhoMaxFront; }
  double rhoMax3d() const { return m_rhoMax3d; }

  std::vector<int> parameterOrdering(OptimIntType type) const override;
  // 2 c / pi, the focal length of the equidistant projection with the same scale.
  double getFocal() const override;
  double getCx() const override;
  double getCy() const override;
  bool isSynchronized(const AbstractCamera& other) const override;
  void initInverseDistortion() override;
  bool distortHom3d(const Eigen::Vector3d& point, Eigen::Vector2d& normalised) const override;
  bool undistortHom3d(const Eigen::Vector2d& normalised, Eigen::Vector3d& ray) const override;
  void applyAffine(const Eigen::Vector2d& normalised, Eigen::Vector2d& pixel) const override;
  void applyInverseAffine(const Eigen::Vector2d& pixel, Eigen::Vector2d& normalised) const override;
  void compJacsErr(const double* intParams, OptimIntType type, double u, double v, double w,
                   const Eigen::Vector3d& pc, Eigen::Matrix<double, 2, 3>* jPoint, double* jIntU,
                   double* jIntV, double& eu, double& ev) const override;
  void internalPriorAcc(double* accuracies, OptimIntType type) const override;
  // Angular error scale at the squared normalised radius; throws std::out_of_range when it is
  // negative.
  double getErrorMeasureScalingFactor(double squaredRadius) const override;
  void readBin(CameraBinReader& reader) override;
  void print(std::ostream& os) const override;
  int leadingParameterCount() const override { return polynomSize(); }

 protected:
  // degree 3 or 4. Coefficients zero; affine c = cx = width / 2, f = cy = height / 2, d = e = 0
  // (symmetric: c = cx = width / 2, cy = height / 2). The limits keep 0, 1, 1 until
  // initInverseDistortion() runs.
  FisheyeCamera(int degree, bool p0zero, bool symmetric, int width, int height);

  int affineIndex() const { return polynomSize(); }

 private:
  std::vector<int> m_powers;  // power of t of each stored coefficient
  bool m_p0zero;
  bool m_symmetric;
  double m_rhoMin = 0.0;
  double m_rhoMaxFront = 1.0;
  double m_rhoMax3d = 1.0;
};

// A fisheye model with the full affine map.
template <int Degree, bool P0Zero>
class FisheyeCameraFull final : public FisheyeCamera {
 public:
  FisheyeCameraFull(int width, int height);
  // `coefficients` holds the free coefficients in ascending powers.
  FisheyeCameraFull(const double* coefficients, double c, double d, double e, double f, double cx,
                    double cy, int width, int height);
  std::shared_ptr<AbstractCamera> clone() const override;
  const std::string& typeName() const override;
};

// A fisheye model with the symmetric affine map.
template <int Degree, bool P0Zero>
class FisheyeCameraSymmetric final : public FisheyeCamera {
 public:
  FisheyeCameraSymmetric(int width, int height);
  FisheyeCameraSymmetric(const double* coefficients, double c, double cx, double cy, int width,
                         int height);
  std::shared_ptr<AbstractCamera> clone() const override;
  const std::string& typeName() const override;
  // d and e are ignored. The degree-3 models refuse |c - f| > 1e-10 with std::runtime_error;
  // the degree-4 models ignore f and recompute the limits.
  void setAffineTransform(double c, double d, double e, double f, double cx, double cy) override;
};

extern template class FisheyeCameraFull<3, false>;
extern template class FisheyeCameraFull<3, true>;
extern template class FisheyeCameraFull<4, false>;
extern template class FisheyeCameraFull<4, true>;
extern template class FisheyeCameraSymmetric<3, false>;
extern template class FisheyeCameraSymmetric<3, true>;
extern template class FisheyeCameraSymmetric<4, false>;
extern template class FisheyeCameraSymmetric<4, true>;

// p0 + t + p2 t^2 + p3 t^3
using FisheyeCamera3 = FisheyeCameraFull<3, false>;
using FisheyeCamera3Symmetric = FisheyeCameraSymmetric<3, false>;
// t + p2 t^2 + p3 t^3
using FisheyeCamera30 = FisheyeCameraFull<3, true>;
using FisheyeCamera30Symmetric = FisheyeCameraSymmetric<3, true>;
// p0 + t + p2 t^2 + p3 t^3 + p4 t^4
using FisheyeCamera4 = FisheyeCameraFull<4, false>;
using FisheyeCamera4Symmetric = FisheyeCameraSymmetric<4, false>;
// t + p2 t^2 + p3 t^3 + p4 t^4
using FisheyeCamera40 = FisheyeCameraFull<4, true>;
using FisheyeCamera40Symmetric = FisheyeCameraSymmetric<4, true>;

}  // namespace velmora
