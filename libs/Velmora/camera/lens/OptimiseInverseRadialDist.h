#pragma once

#include <Eigen/Core>
#include <vector>

namespace velmora {

class PerspectiveCamera;

// Fits the inverse distortion coefficients of a perspective camera: the polynomial of the
// camera's own form that carries distorted normalised points back to undistorted ones, fitted by
// nonlinear least squares over a fixed 21 x 21 grid on [-1, 1]^2 (independent of image size and
// focal length). The camera is not owned; the fit stores its result in the camera.
class OptimiseInverseRadialDist {
 public:
  explicit OptimiseInverseRadialDist(const PerspectiveCamera* camera);
  virtual ~OptimiseInverseRadialDist() = default;

  // Fits, starting from the camera's current inverse coefficients, and stores the result as
  // valid whatever the solver's termination.
  void compute();
  // Solves the fit in place with Levenberg-Marquardt.
  void LevenbergMarquardt(double* coefficients, int coefficientCount, int residualCount,
                          double tolerance);
  // Two residuals per grid point, and their row-major Jacobian by the coefficients.
  void computeResiduals(const double* coefficients, double* residuals) const;
  void computeJacobian(const double* coefficients, double* jacobian) const;

 private:
  const PerspectiveCamera* m_camera;
  std::vector<Eigen::Vector2d> m_undistorted;
  std::vector<Eigen::Vector2d> m_distorted;
};

// Refines one undistorted point of a perspective camera: a small dense Levenberg-Marquardt solve
// for the point whose distortion is `distorted`, starting from the estimate in `undistorted` and
// writing the result there. Works on the stack and allocates nothing.
class OptimiseRadialDistPoint {
 public:
  OptimiseRadialDistPoint(const PerspectiveCamera* camera, const Eigen::Vector2d& distorted,
                          Eigen::Vector2d& undistorted);

  void compute();
  void computeResiduals(const double* point, double* residuals) const;
  void computeJacobian(const double* point, double* jacobian) const;

 private:
  const PerspectiveCamera* m_camera;
  Eigen::Vector2d m_distorted;
  Eigen::Vector2d& m_undistorted;
};

}  // namespace velmora
