/*
 * Refines a camera pose by minimising robust reprojection residuals with Ceres. computeCovariance
 * derives a variance from the smallest errors at the current pose, levenbergMarquardt solves with
 * that variance held fixed, and the two alternate until the variance settles or the pass limit is
 * reached. Optimiser and cost functor share one camera object, and an evaluation writes its trial
 * pose into it, so one optimiser must not be used from several threads at once.
 */
#include "Velmora/radiometry/reflectancetarget/detail/PoseOptimiser.h"

#include <ceres/ceres.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Velmora/camera/calib/Projection.h"
#include "Velmora/camera/calib/ReprojectionJacobians.h"

namespace velmora::reflectancetarget {
namespace {

constexpr double kOutlierRatio = 0.01;
// A variance in squared pixels, as sigma divides d * d directly; this floor equals a standard
// deviation of about 0.32 px.
constexpr double kMinSigma = 0.1;
constexpr int kMaxPasses = 20;
constexpr double kSigmaTolerance = 1e-5;
// Stands in for the error of a point the trial pose cannot project (behind the camera), so that
// it weighs as an outlier without turning sums infinite.
constexpr double kUnprojectableErrorPx = 1e6;

// Negative log of a Gaussian mixed with a constant outlier share. For large d the exponential
// vanishes and the value levels off at -log(0.01), about 4.6, so a bad point cannot dominate: with
// sigma 0.1, errors of 50 px and 1e6 px weigh the same.
double robustResidual(double d, double sigma, double outlierRatio) {
  return -std::log(std::exp(-0.5 * d * d / sigma) * (1.0 - outlierRatio) / (2.0 * M_PI * sigma) +
                   outlierRatio);
}

}  // namespace

PoseCostFunctor::PoseCostFunctor(const Points2D& points2D, const Points3D& points3D,
                                 std::shared_ptr<CalibCamera> camera, double sigma,
                                 double outlierRatio)
    : m_points2D(points2D),
      m_points3D(points3D),
      m_camera(std::move(camera)),
      m_sigma(sigma),
      m_outlierRatio(outlierRatio) {
  if (points2D.size() != points3D.size()) {
    throw std::logic_error("3D and 2D points must have the same size. Actual sizes: " +
                           std::to_string(points3D.size()) + " vs. " +
                           std::to_string(points2D.size()));
  }
  set_num_residuals(static_cast<int>(2 * points2D.size()));
  mutable_parameter_block_sizes()->push_back(6);
}

// Residuals come first because they put the trial pose into the camera that is then handed to the
// Jacobian. Ceres passes null jacobians when it wants residuals alone.
bool PoseCostFunctor::Evaluate(double const* const* parameters, double* residuals,
                               double** jacobians) const {
  computeResiduals(parameters[0], residuals);
  if (jacobians && jacobians[0]) computeJacobian(parameters[0], jacobians[0]);
  return true;
}

void PoseCostFunctor::computeResiduals(const double* parameters, double* residuals) const {
  m_camera->externals().setParameters(parameters, OptimExtType::POSE, true);
  for (std::size_t i = 0; i < m_points3D.size(); ++i) {
    Eigen::Vector2d projected;
    const bool ok = projection::project2(m_camera->camera(), m_camera->externals(), m_points3D[i],
                                         projected, false);
    for (int c = 0; c < 2; ++c) {
      const double d = ok ? projected[c] - m_points2D[i][c] : kUnprojectableErrorPx;
      residuals[2 * i + static_cast<std::size_t>(c)] = robustResidual(d, m_sigma, m_outlierRatio);
    }
  }
}

void PoseCostFunctor::computeJacobian(const double* parameters, double* jacobian) const {
  for (std::size_t i = 0; i < m_points3D.size(); ++i) {
    // Two rows of six per point, in residual order: point 3 has residuals 6 and 7 and rows at
    // offsets 36 and 42. Sigma and outlier ratio must be those given to robustResidual, or the
    // derivatives belong to another function.
    compJacMRobust(*m_camera, parameters, m_points3D[i].data(), m_points2D[i].x(),
                   m_points2D[i].y(), 1.0, m_sigma, m_outlierRatio, jacobian + 12 * i,
                   jacobian + 12 * i + 6);
  }
}

PoseOptimiser::PoseOptimiser(const Points2D& points2D, const Points3D& points3D,
                             const camera::CameraParameters& parameters)
    : m_points2D(points2D),
      m_points3D(points3D),
      m_camera(std::make_shared<CalibCamera>(parameters)) {}

std::array<double, 6> PoseOptimiser::optimise() {
  std::array<double, 6> parameters{};
  std::copy_n(m_camera->externals().params(), parameters.size(), parameters.begin());
  computeCovariance();
  double previous = 1e256;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    // a NaN difference also stops
    if (!(std::abs(previous - m_sigma) >= kSigmaTolerance)) break;
    levenbergMarquardt(parameters);
    // The last pose Ceres tried need not be the accepted one, so the result is written back before
    // the errors are measured again.
    m_camera->externals().setParameters(parameters.data(), OptimExtType::POSE, true);
    previous = m_sigma;
    computeCovariance();
  }
  const CameraExternals& externals = m_camera->externals();
  double omega = 0.0, phi = 0.0, kappa = 0.0;
  externals.rotation().getOmegaPhiKappa(omega, phi, kappa);
  const Eigen::Vector3d& centre = externals.center();
  return {centre.x(), centre.y(), centre.z(), omega, phi, kappa};
}

void PoseOptimiser::computeCovariance() {
  const std::size_t n = m_points3D.size();
  if (n == 0) {
    // Returns before n - 1 is formed, which would wrap around for an unsigned zero.
    m_sigma = kMinSigma;
    return;
  }
  std::vector<double> errors(n);
  for (std::size_t i = 0; i < n; ++i) {
    Eigen::Vector2d projected;
    errors[i] = projection::project2(m_camera->camera(), m_camera->externals(), m_points3D[i],
                                     projected, false)
                    ? (projected - m_points2D[i]).norm()
                    : kUnprojectableErrorPx;
  }
  // A tenth of the points, rounded down and then raised to at least one: 24 points give m = 2, and
  // 4 points give k = 0 and m = 1.
  std::size_t k = n / 10;
  if (k >= n) k = n - 1;
  const std::size_t m = k > 0 ? k : 1;
  // a single correspondence has no rank m = 1; its own error is the best estimate
  const std::size_t rank = std::min(m, n - 1);
  std::vector<double> ordered = errors;
  std::nth_element(ordered.begin(), ordered.begin() + static_cast<std::ptrdiff_t>(rank),
                   ordered.end());
  const double t = ordered[rank];
  double s = 0.0;
  for (double e : errors) {
    if (e <= t) s += e;
  }
  const double mean = s / static_cast<double>(m);
  // A mean of 0.2 px would give 0.04 and is lifted to 0.1, while 2 px give 4. The floor keeps
  // sigma above 0, since robustResidual divides by it.
  m_sigma = std::max(kMinSigma, mean * mean);
}

void PoseOptimiser::levenbergMarquardt(std::array<double, 6>& parameters) {
  PoseCostFunctor cost(m_points2D, m_points3D, m_camera, m_sigma, kOutlierRatio);
  ceres::Problem::Options problemOptions;
  // The cost functor lives on the stack, so Ceres must not delete it; being declared before the
  // problem, it also outlives it.
  problemOptions.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
  ceres::Problem problem(problemOptions);
  // No loss function is passed because the residuals are already robust.
  problem.AddResidualBlock(&cost, nullptr, parameters.data());
  ceres::Solver::Options options;
  options.function_tolerance = 1e-5;
  options.gradient_tolerance = 1e-9;
  options.parameter_tolerance = 1e-7;
  ceres::Solver::Summary summary;
  ceres::Solve(options, &problem, &summary);
}

}  // namespace velmora::reflectancetarget
