#pragma once

#include <Eigen/Core>
#include <array>
#include <string>
#include <vector>

#include "Velmora/camera/model/AbstractCamera.h"

namespace velmora {

// Pinhole lens models with polynomial radial and tangential distortion of normalised
// coordinates (x, y) = (X / Z, Y / Z):
//   r2 = x^2 + y^2, radial = 1 + RD1 r2 + RD2 r2^2 + RD3 r2^3,
//   xd = x radial + TD2 (r2 + 2 x^2) + 2 TD1 x y,  yd = y radial + TD1 (r2 + 2 y^2) + 2 TD2 x y,
// and pixel = focal (xd, yd) + (cx, cy). Focal length and principal point are in pixels.
//
// Parameter vector, leading parameters first: focal, cx, cy (no distortion), or focal, RD1, RD2,
// cx, cy, RD3[, TD1, TD2].
//
// Undistortion starts from an inverse polynomial of the same form, whose coefficients are fitted
// on first use after the focal length or the distortion changed, and refines single points that
// it misses by 0.1 pixel or more; a point that cannot be brought within one pixel is refused.
// The fitted coefficients are mutable state of const operations: fit them with
// initInverseDistortion() before sharing a camera between threads.
class PerspectiveCamera : public AbstractCamera {
 public:
  double getFocal() const override { return m_params[0]; }
  double getCx() const override { return m_params[cxIndex()]; }
  double getCy() const override { return m_params[cxIndex() + 1]; }
  // Marks the inverse coefficients for refitting.
  void setFocal(double focal);
  // Keep the inverse coefficients: they do not depend on the principal point.
  void setCx(double cx) { m_params[cxIndex()] = cx; }
  void setCy(double cy) { m_params[cxIndex() + 1] = cy; }

  // RD1, RD2, RD3[, TD1, TD2] as the model has them.
  virtual Eigen::VectorXd distortionParameters() const;
  // Normalised undistorted to distorted coordinates.
  virtual void distortHom(const Eigen::Vector2d& undistorted, Eigen::Vector2d& distorted) const;
  // The inverse; false, with (-1, -1), when no point reproduces `distorted` within one pixel.
  virtual bool undistortHom(const Eigen::Vector2d& distorted, Eigen::Vector2d& undistorted) const;

  // Squared pixel errors (focal^2 * e^2 per axis) of the distortion with trial coefficients
  // (distortionParameters() order) applied to (x, y) against (xd, yd), and their derivatives
  // by the coefficients (2 rows, row-major). The inverse fit uses them.
  virtual void compDistErr(const double* coefficients, double x, double y, double xd, double yd,
                           double* err) const;
  virtual void compDistJac(const double* coefficients, double x, double y, double xd, double yd,
                           double* jac) const;
  // The same errors for the camera's own distortion at the trial point (x, y), and their 2x2
  // derivative by the point (row-major). The point refinement uses them.
  virtual void compPointUndistortErr(double x, double y, double xd, double yd, double* err) const;
  virtual void compPointUndistortJac(double x, double y, double xd, double yd, double* jac) const;

  std::vector<int> parameterOrdering(OptimIntType type) const override;
  // Same model and name, equal size, focal length and principal point within half a pixel,
  // distortion coefficients exactly equal.
  bool isSynchronized(const AbstractCamera& other) const override;
  // Refits the inverse coefficients.
  void initInverseDistortion() override;
  // False, leaving `normalised` untouched, for a depth not above 1e-10.
  bool distortHom3d(const Eigen::Vector3d& point, Eigen::Vector2d& normalised) const override;
  // A unit ray; (0, 0, 0) and false when undistortHom fails or the point is not finite.
  bool undistortHom3d(const Eigen::Vector2d& normalised, Eigen::Vector3d& ray) const override;
  void applyAffine(const Eigen::Vector2d& normalised, Eigen::Vector2d& pixel) const override;
  void applyInverseAffine(const Eigen::Vector2d& pixel, Eigen::Vector2d& normalised) const override;
  void compJacsErr(const double* intParams, OptimIntType type, double u, double v, double w,
                   const Eigen::Vector3d& pc, Eigen::Matrix<double, 2, 3>* jPoint, double* jIntU,
                   double* jIntV, double& eu, double& ev) const override;
  void internalPriorAcc(double* accuracies, OptimIntType type) const override;
  // Inverse coefficients (their count, then the values); the reader takes them as starting
  // values of the next fit. Throws std::runtime_error for an implausible count.
  void readBin(CameraBinReader& reader) override;
  void writeBin(CameraBinWriter& writer) const override;
  void print(std::ostream& os) const override;
  int leadingParameterCount() const override { return m_distortionCount == 0 ? 1 : 3; }

  // Number of inverse coefficients: 0, 3 or 5, the same as of distortion coefficients.
  int inverseDistortionCount() const { return m_distortionCount; }
  const Eigen::VectorXd& inverseDistortionParams() const { return m_inverse; }
  bool inverseDistortionValid() const { return m_inverseValid; }
  // Stores fitted inverse coefficients and marks them valid; throws std::logic_error for a
  // wrong count.
  void setInverseDistortionParams(const Eigen::VectorXd& coefficients) const;
  // Fits the inverse coefficients when the model has any.
  void recalculateInverseDistortion() const;
  // Accepts the estimate in `undistorted` when it reproduces `distorted` within 0.1 pixel,
  // else refines it and accepts it within one pixel; otherwise (-1, -1) and false.
  bool optimizeUndistortion(const Eigen::Vector2d& distorted, Eigen::Vector2d& undistorted) const;
  // Refines the estimate in `undistorted` without the acceptance checks.
  void undoDistortLevenbergMarquardtHom(const Eigen::Vector2d& distorted,
                                        Eigen::Vector2d& undistorted) const;

 protected:
  // distortionCount is 0, 3 or 5; all coefficients zero.
  PerspectiveCamera(int distortionCount, double focal, double cx, double cy, int width, int height);
  // focal = cx = width / 2 and cy = height / 2, integer halves of the stored size.
  PerspectiveCamera(int distortionCount, int width, int height);

  // Distortion coefficients RD1, RD2, RD3, TD1, TD2, zero where the model has none.
  using Coefficients = std::array<double, 5>;
  Coefficients coefficientsOf(const double* params) const;
  Coefficients ownCoefficients() const { return coefficientsOf(m_params.data()); }
  // Stores RD1..RD3[, TD1, TD2] and marks the inverse coefficients for refitting.
  void storeDistortion(const double* coefficients);

 private:
  std::size_t cxIndex() const { return m_distortionCount == 0 ? 1 : 3; }
  std::size_t coefficientCount() const { return static_cast<std::size_t>(m_distortionCount); }
  // Trial coefficients in distortionParameters() order, zero-padded to all five.
  Coefficients paddedCoefficients(const double* coefficients) const;

  int m_distortionCount;
  mutable bool m_inverseValid = false;
  mutable Eigen::VectorXd m_inverse;
};

// No distortion.
class PerspectiveCamera0 final : public PerspectiveCamera {
 public:
  // focal = cx = width / 2 and cy = height / 2, integer halves.
  PerspectiveCamera0(int width, int height);
  PerspectiveCamera0(double focal, double cx, double cy, int width, int height);
  std::shared_ptr<AbstractCamera> clone() const override;
  const std::string& typeName() const override;
};

// Three radial coefficients.
class PerspectiveCamera3 final : public PerspectiveCamera {
 public:
  PerspectiveCamera3(int width, int height);
  PerspectiveCamera3(double focal, double cx, double cy, double rd1, double rd2, double rd3,
                     int width, int height);
  std::shared_ptr<AbstractCamera> clone() const override;
  const std::string& typeName() const override;
  void setDistortionParameters(double rd1, double rd2, double rd3);
  double getRD1() const { return ownCoefficients()[0]; }
  double getRD2() const { return ownCoefficients()[1]; }
  double getRD3() const { return ownCoefficients()[2]; }
};

// Three radial and two tangential coefficients.
class PerspectiveCamera5 final : public PerspectiveCamera {
 public:
  PerspectiveCamera5(int width, int height);
  PerspectiveCamera5(double focal, double cx, double cy, double rd1, double rd2, double rd3,
                     double td1, double td2, int width, int height);
  std::shared_ptr<AbstractCamera> clone() const override;
  const std::string& typeName() const override;
  void setDistortionParameters(double rd1, double rd2, double rd3, double td1, double td2);
  double getRD1() const { return ownCoefficients()[0]; }
  double getRD2() const { return ownCoefficients()[1]; }
  double getRD3() const { return ownCoefficients()[2]; }
  double getTD1() const { return ownCoefficients()[3]; }
  double getTD2() const { return ownCoefficients()[4]; }
};

}  // namespace velmora
