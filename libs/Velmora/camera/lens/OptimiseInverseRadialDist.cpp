/*
 * Inverts a polynomial lens distortion numerically in two ways: one fit for a whole camera and one
 * small solve for a single point. The fit distorts a fixed grid, gives Ceres the distorted points
 * as input and the undistorted ones as target, and stores the resulting coefficients in the
 * camera. The point solve runs its own damped iteration on two unknowns and writes through the
 * caller's reference. Both take residuals and derivatives from the camera, whose residuals are
 * already squared pixel errors, so the minimised sum is one of fourth powers.
 */
#include "Velmora/camera/lens/OptimiseInverseRadialDist.h"

#include <ceres/ceres.h>

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>

#include "Velmora/camera/lens/PerspectiveCamera.h"

namespace velmora {
namespace {

constexpr double kGridStep = 0.1;
constexpr double kFitTolerance = 1e-14;

// Exposes the fit's residuals and Jacobian to Ceres as one dense block.
class CeresFunctionProxy final : public ceres::CostFunction {
 public:
  CeresFunctionProxy(const OptimiseInverseRadialDist* fit, int coefficientCount, int residualCount)
      : m_fit(fit) {
    set_num_residuals(residualCount);
    mutable_parameter_block_sizes()->push_back(coefficientCount);
  }

  bool Evaluate(double const* const* parameters, double* residuals,
                double** jacobians) const override {
    m_fit->computeResiduals(parameters[0], residuals);
    // Ceres passes a null Jacobian when it needs only the cost. It expects row-major blocks, one
    // row per residual, which is the layout computeJacobian writes.
    if (jacobians != nullptr && jacobians[0] != nullptr) {
      m_fit->computeJacobian(parameters[0], jacobians[0]);
    }
    return true;
  }

 private:
  const OptimiseInverseRadialDist* m_fit;
};

}  // namespace

OptimiseInverseRadialDist::OptimiseInverseRadialDist(const PerspectiveCamera* camera)
    : m_camera(camera) {}

void OptimiseInverseRadialDist::compute() {
  const int count = m_camera->inverseDistortionCount();
  if (count < 1) return;
  m_undistorted.clear();
  m_distorted.clear();
  // Accumulated by repeated addition, so the last value is just below 1.0: 21 values per axis.
  for (double a = -1.0; a <= 1.0; a += kGridStep) {
    for (double b = -1.0; b <= 1.0; b += kGridStep) {
      Eigen::Vector2d distorted;
      // Only the forward distortion may be used here: undistortHom would start this same fit again
      // while the coefficients are not marked valid.
      m_camera->distortHom({a, b}, distorted);
      m_undistorted.emplace_back(a, b);
      m_distorted.push_back(distorted);
    }
  }
  // A copy, since the camera is written only after the solve. The 441 grid points give 882
  // residuals.
  Eigen::VectorXd coefficients = m_camera->inverseDistortionParams();
  LevenbergMarquardt(coefficients.data(), count, 2 * static_cast<int>(m_distorted.size()),
                     kFitTolerance);
  m_camera->setInverseDistortionParams(coefficients);
}

// The counts must match the object's state: residualCount is twice the number of stored points,
// and coefficientCount equals the camera's count, from which computeJacobian derives its row
// length.
void OptimiseInverseRadialDist::LevenbergMarquardt(double* coefficients, int coefficientCount,
                                                   int residualCount, double tolerance) {
  CeresFunctionProxy cost(this, coefficientCount, residualCount);
  ceres::Problem::Options problemOptions;
  // The cost function lives on this stack frame, so the problem must not delete it.
  problemOptions.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
  ceres::Problem problem(problemOptions);
  problem.AddResidualBlock(&cost, nullptr, coefficients);

  ceres::Solver::Options options;
  options.function_tolerance = tolerance;
  options.gradient_tolerance = tolerance / 10000;
  options.parameter_tolerance = tolerance / 100;
  options.logging_type = ceres::SILENT;
  ceres::Solver::Summary summary;
  ceres::Solve(options, &problem, &summary);
}

void OptimiseInverseRadialDist::computeResiduals(const double* coefficients,
                                                 double* residuals) const {
  for (std::size_t i = 0; i < m_distorted.size(); ++i) {
    m_camera->compDistErr(coefficients, m_distorted[i].x(), m_distorted[i].y(),
                          m_undistorted[i].x(), m_undistorted[i].y(), residuals + 2 * i);
  }
}

void OptimiseInverseRadialDist::computeJacobian(const double* coefficients,
                                                double* jacobian) const {
  const std::size_t rowSize = static_cast<std::size_t>(m_camera->inverseDistortionCount());
  for (std::size_t i = 0; i < m_distorted.size(); ++i) {
    // Each point owns two rows: with 3 coefficients, point 3 starts at element 2 * 3 * 3 = 18.
    m_camera->compDistJac(coefficients, m_distorted[i].x(), m_distorted[i].y(),
                          m_undistorted[i].x(), m_undistorted[i].y(), jacobian + 2 * i * rowSize);
  }
}

// Copies the distorted point but keeps a reference to the estimate, which must outlive this
// object.
OptimiseRadialDistPoint::OptimiseRadialDistPoint(const PerspectiveCamera* camera,
                                                 const Eigen::Vector2d& distorted,
                                                 Eigen::Vector2d& undistorted)
    : m_camera(camera), m_distorted(distorted), m_undistorted(undistorted) {}

void OptimiseRadialDistPoint::computeResiduals(const double* point, double* residuals) const {
  m_camera->compPointUndistortErr(point[0], point[1], m_distorted.x(), m_distorted.y(), residuals);
}

void OptimiseRadialDistPoint::computeJacobian(const double* point, double* jacobian) const {
  m_camera->compPointUndistortJac(point[0], point[1], m_distorted.x(), m_distorted.y(), jacobian);
}

// A dense trust-region Levenberg-Marquardt on 2 unknowns and 2 residuals with Jacobi column
// scaling, in the manner of Ceres' tiny solver, on fixed-size matrices.
void OptimiseRadialDistPoint::compute() {
  constexpr double kGradientTolerance = 1e-8;
  constexpr double kParameterTolerance = 1e-8;
  // With squared pixel errors as residuals, a miss along one axis meets this below about 0.012
  // pixel: 0.0119^4 / 2 is about 1e-8.
  constexpr double kCostThreshold = 1e-8;
  constexpr double kInitialTrustRegionRadius = 100.0;
  constexpr int kMaxIterations = 50;
  constexpr double kMinDiagonal = 1e-6;
  constexpr double kMaxDiagonal = 1e32;

  using Vector = Eigen::Vector2d;
  using Matrix = Eigen::Matrix<double, 2, 2, Eigen::RowMajor>;

  Vector x = m_undistorted;
  Vector error, scaling, gradient;
  Matrix jacobian, jtj;
  double cost = 0.0, gradientNorm = 0.0;
  bool firstEvaluation = true;

  const auto update = [&] {
    computeResiduals(x.data(), error.data());
    computeJacobian(x.data(), jacobian.data());
    // Negated so that the gradient below points downhill and the step needs no sign change.
    error = -error;
    if (firstEvaluation) {
      // Taken once, at the starting point, and kept for later evaluations; the added 1 keeps the
      // divisor positive for a zero column.
      scaling = (1.0 + jacobian.colwise().norm().array()).inverse().transpose();
      firstEvaluation = false;
    }
    jacobian = jacobian * scaling.asDiagonal();
    jtj = jacobian.transpose() * jacobian;
    gradient = jacobian.transpose() * error;
    gradientNorm = gradient.cwiseAbs().maxCoeff();
    cost = error.squaredNorm() / 2.0;
  };

  update();
  if (gradientNorm < kGradientTolerance || cost < kCostThreshold) {
    m_undistorted = x;
    return;
  }
  double u = 1.0 / kInitialTrustRegionRadius, v = 2.0;
  for (int iteration = 1; iteration < kMaxIterations; ++iteration) {
    Matrix regularised = jtj;
    for (int i = 0; i < 2; ++i) {
      // The lower clamp keeps some damping on an axis whose derivative vanishes.
      regularised(i, i) += u * std::min(std::max(jtj(i, i), kMinDiagonal), kMaxDiagonal);
    }
    const Vector step = regularised.ldlt().solve(gradient);
    // The step was solved in scaled coordinates; this returns it to those of x.
    const Vector dx = scaling.asDiagonal() * step;
    if (dx.norm() < kParameterTolerance * (x.norm() + kParameterTolerance)) break;
    const Vector candidate = x + dx;
    Vector candidateError;
    computeResiduals(candidate.data(), candidateError.data());
    // Actual over predicted decrease, both doubled. If the candidate's error is not a number, rho
    // > 0 is false and x keeps its last accepted value.
    const double rho =
        (2.0 * cost - candidateError.squaredNorm()) / step.dot(2.0 * gradient - jtj * step);
    if (rho > 0.0) {
      x = candidate;
      update();
      if (gradientNorm < kGradientTolerance || cost < kCostThreshold) break;
      // rho = 1 cuts the damping to a third, rho = 0.5 keeps it, and rho near 0 almost doubles it.
      u *= std::max(1.0 / 3.0, 1.0 - std::pow(2.0 * rho - 1.0, 3));
      v = 2.0;
    } else {
      // Successive rejections raise u ever faster: 0.01, 0.02, 0.08, 0.64.
      u *= v;
      v *= 2.0;
    }
  }
  m_undistorted = x;
}

}  // namespace velmora
