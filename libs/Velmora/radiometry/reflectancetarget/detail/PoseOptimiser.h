#pragma once

#include <ceres/cost_function.h>

#include <array>
#include <memory>

#include "Velmora/camera/calib/CalibCamera.h"
#include "Velmora/radiometry/reflectancetarget/Pose.h"

namespace velmora::reflectancetarget {

// Robust reprojection cost of a camera pose: two residuals per correspondence, one parameter
// block of the six pose parameters of the camera externals. Evaluating writes the parameters
// into the shared camera, so a functor must not be evaluated from two threads at once.
class PoseCostFunctor : public ceres::CostFunction {
 public:
  // std::logic_error when the lists differ in length. Keeps references to both lists.
  PoseCostFunctor(const Points2D& points2D, const Points3D& points3D,
                  std::shared_ptr<CalibCamera> camera, double sigma, double outlierRatio);
  ~PoseCostFunctor() override = default;

  bool Evaluate(double const* const* parameters, double* residuals,
                double** jacobians) const override;
  void computeResiduals(const double* parameters, double* residuals) const;
  // Row-major 2n x 6; expects computeResiduals to have set the same parameters.
  void computeJacobian(const double* parameters, double* jacobian) const;

 private:
  const Points2D& m_points2D;
  const Points3D& m_points3D;
  std::shared_ptr<CalibCamera> m_camera;
  double m_sigma;
  double m_outlierRatio;
};

// Iterated robust refinement: re-estimates the error scale between Levenberg-Marquardt solves.
class PoseOptimiser {
 public:
  // Keeps references to both lists.
  PoseOptimiser(const Points2D& points2D, const Points3D& points3D,
                const camera::CameraParameters& parameters);

  // X, Y, Z, omega, phi, kappa of the refined camera.
  std::array<double, 6> optimise();
  // Robust scale of the current reprojection errors, pixels squared, at least 0.1.
  void computeCovariance();
  void levenbergMarquardt(std::array<double, 6>& parameters);

  double sigma() const { return m_sigma; }
  const CalibCamera& camera() const { return *m_camera; }

 private:
  const Points2D& m_points2D;
  const Points3D& m_points3D;
  std::shared_ptr<CalibCamera> m_camera;
  double m_sigma = 0.0;
};

}  // namespace velmora::reflectancetarget
