/*
 * Evaluates the reprojection error of a world point against an observed pixel, with optional
 * derivatives by lens, pose, rig and point. Apart from the final matrix overload, the entry points
 * fill a Request, directly or by forwarding, and hand it to evaluate. There the externals first
 * bring the point into the camera frame, then the lens model forms the error, and the chain rule
 * joins their derivatives. Nothing is kept between calls, and results go into buffers the caller
 * owns.
 */
#include "Velmora/camera/calib/ReprojectionJacobians.h"

#include <cmath>

namespace velmora {
namespace {

constexpr double kTwoPi = 2.0 * 3.141592653589793;
constexpr double kEpsilon = 2.220446049250313e-16;

// Which blocks one evaluation asks for, and where they go.
struct Request {
  const double* intParams = nullptr;
  OptimIntType intType = OptimIntType::NONE;
  const double* extParams = nullptr;
  OptimExtType extType = OptimExtType::NONE;
  bool rig = false;
  const double* rigParams = nullptr;
  OptimRigType rigType = OptimRigType::NONE;
  // U rows hold derivatives of eu, V rows those of ev. A pose, rig or point block is produced only
  // when both of its pointers are set.
  double* jIntU = nullptr;
  double* jIntV = nullptr;
  double* jExtU = nullptr;
  double* jExtV = nullptr;
  double* jRigU = nullptr;
  double* jRigV = nullptr;
  double* jXU = nullptr;
  double* jXV = nullptr;
};

// Maps an image row linearly to the readout parameter, -1 at row 0 and +1 at row height - 1. With
// a height of 1001, row 500 gives 2 * 500 / 1000 - 1 = 0. Rows outside the image are not clamped
// and fall beyond that range.
double lambdaOfRow(const CalibCamera& cc, double v) {
  return 2.0 * v / (cc.camera().height() - 1) - 1.0;
}

void writeRows(const Eigen::Matrix<double, 2, 3>& jE, const ExtJacobian3& j, double* rowU,
               double* rowV) {
  // The type caps the product at nine columns, so it needs no heap allocation and a row buffer of
  // nine doubles is enough for any block.
  const Eigen::Matrix<double, 2, Eigen::Dynamic, 0, 2, 9> chained = jE * j;
  for (int c = 0; c < chained.cols(); ++c) {
    rowU[c] = chained(0, c);
    rowV[c] = chained(1, c);
  }
}

void evaluate(const CalibCamera& cc, const double* X, double u, double v, double w,
              const Request& q, double& eu, double& ev) {
  // The readout time comes from the observed row, not the projected one, so no search is needed
  // here.
  const double lambda = lambdaOfRow(cc, v);
  const bool wantExt = q.jExtU != nullptr && q.jExtV != nullptr;
  const bool wantRig = q.rig && q.jRigU != nullptr && q.jRigV != nullptr;
  const bool wantPoint = q.jXU != nullptr && q.jXV != nullptr;
  const bool chain = wantExt || wantRig || wantPoint;

  ExtJacobian3 jExt, jRig;
  Eigen::Matrix3d jPoint;
  Eigen::Vector3d pc;
  if (q.rig) {
    // This has to run before the lens model, because the error and jE are both taken at the pc it
    // fills.
    cc.externals().compJacPh3(q.extParams, q.extType, q.rigParams, q.rigType, X, lambda,
                              wantExt ? &jExt : nullptr, wantRig ? &jRig : nullptr,
                              wantPoint ? &jPoint : nullptr, pc);
  } else {
    cc.externals().compJacPh3(q.extParams, q.extType, X, lambda, wantExt ? &jExt : nullptr,
                              wantPoint ? &jPoint : nullptr, pc);
  }
  Eigen::Matrix<double, 2, 3> jE;
  // jE is the derivative of the error by pc and is requested only if some block is chained through
  // it. The lens block needs no chaining, so the lens model writes it straight to the caller's
  // rows.
  cc.camera().compJacsErr(q.intParams, q.intType, u, v, w, pc, chain ? &jE : nullptr, q.jIntU,
                          q.jIntV, eu, ev);
  // A Jacobian without columns is skipped, leaving the caller's rows as they were.
  if (wantExt && jExt.cols() > 0) writeRows(jE, jExt, q.jExtU, q.jExtV);
  if (wantRig && jRig.cols() > 0) writeRows(jE, jRig, q.jRigU, q.jRigV);
  if (wantPoint) {
    const Eigen::Matrix<double, 2, 3> point = jE * jPoint;
    for (int c = 0; c < 3; ++c) {
      q.jXU[c] = point(0, c);
      q.jXV[c] = point(1, c);
    }
  }
}

}  // namespace

void compErr(const CalibCamera& cc, const double* X, double u, double v, double w, double& eu,
             double& ev) {
  evaluate(cc, X, u, v, w, Request{}, eu, ev);
}

void compErr(const CalibCamera& cc, const double* intParams, const double* extParams,
             const double* X, double u, double v, double w, double& eu, double& ev,
             OptimIntType intType, OptimExtType extType) {
  Request q;
  q.intParams = intParams;
  q.intType = intType;
  q.extParams = extParams;
  q.extType = extType;
  evaluate(cc, X, u, v, w, q, eu, ev);
}

void compErrRig(const CalibCamera& cc, const double* intParams, const double* extParams,
                const double* rigParams, const double* X, double u, double v, double w, double& eu,
                double& ev, OptimIntType intType, OptimExtType extType) {
  Request q;
  q.intParams = intParams;
  q.intType = intType;
  q.extParams = extParams;
  q.extType = extType;
  q.rig = true;
  q.rigParams = rigParams;
  q.rigType = OptimRigType::ALL;
  evaluate(cc, X, u, v, w, q, eu, ev);
}

void compJacInt(const CalibCamera& cc, const double* X, double u, double v, double w, double* jIntU,
                double* jIntV, double& eu, double& ev) {
  Request q;
  q.intType = OptimIntType::ALL;
  q.jIntU = jIntU;
  q.jIntV = jIntV;
  evaluate(cc, X, u, v, w, q, eu, ev);
}

void compJacPos(const CalibCamera& cc, const double* X, double u, double v, double w,
                Eigen::Matrix<double, 2, 3>& J, double& eu, double& ev) {
  // Sized for the most writeRows can fill, although just the first three entries go into J.
  double rowU[9], rowV[9];
  Request q;
  q.extType = OptimExtType::CENTER;
  q.jExtU = rowU;
  q.jExtV = rowV;
  evaluate(cc, X, u, v, w, q, eu, ev);
  for (int c = 0; c < 3; ++c) {
    J(0, c) = rowU[c];
    J(1, c) = rowV[c];
  }
}

void compJacS(const CalibCamera& cc, const double* X, double u, double v, double w, double* jXU,
              double* jXV, double& eu, double& ev) {
  Request q;
  q.jXU = jXU;
  q.jXV = jXV;
  evaluate(cc, X, u, v, w, q, eu, ev);
}

void compJacMS(const CalibCamera& cc, const double* extParams, const double* X, double u, double v,
               double w, double* jExtU, double* jExtV, double* jXU, double* jXV, double& eu,
               double& ev, OptimExtType extType) {
  compJacIMS(cc, nullptr, extParams, X, u, v, w, nullptr, nullptr, jExtU, jExtV, jXU, jXV, eu, ev,
             OptimIntType::NONE, extType);
}

void compJacIMS(const CalibCamera& cc, const double* intParams, const double* extParams,
                const double* X, double u, double v, double w, double* jIntU, double* jIntV,
                double* jExtU, double* jExtV, double* jXU, double* jXV, double& eu, double& ev,
                OptimIntType intType, OptimExtType extType) {
  Request q;
  q.intParams = intParams;
  q.intType = intType;
  q.extParams = extParams;
  q.extType = extType;
  q.jIntU = jIntU;
  q.jIntV = jIntV;
  q.jExtU = jExtU;
  q.jExtV = jExtV;
  q.jXU = jXU;
  q.jXV = jXV;
  evaluate(cc, X, u, v, w, q, eu, ev);
}

void compJacIMS(const CalibCamera& cc, const double* X, double u, double v, double w, double* jac,
                double& eu, double& ev) {
  const int nI = cc.camera().parameterCount();
  const int nE = cc.externals().numParams();
  // Each row is laid out as lens, pose, then point, and the ev row follows the eu row. With nI = 5
  // and nE = 6 a row has 14 entries: pose starts at 5, point at 11, the second row at 14, and jac
  // must hold 28 doubles.
  const int row = nI + nE + 3;
  double* rowU = jac;
  double* rowV = jac + row;
  compJacIMS(cc, nullptr, nullptr, X, u, v, w, rowU, rowV, rowU + nI, rowV + nI, rowU + nI + nE,
             rowV + nI + nE, eu, ev, OptimIntType::ALL, OptimExtType::ALL);
}

void compJacMRS(const CalibCamera& cc, const double* extParams, const double* rigParams,
                const double* X, double u, double v, double w, double* jExtU, double* jExtV,
                double* jRigU, double* jRigV, double* jXU, double* jXV, double& eu, double& ev,
                OptimExtType extType, OptimRigType rigType) {
  compJacIMRS(cc, nullptr, extParams, rigParams, X, u, v, w, nullptr, nullptr, jExtU, jExtV, jRigU,
              jRigV, jXU, jXV, eu, ev, OptimIntType::NONE, extType, rigType);
}

void compJacIMRS(const CalibCamera& cc, const double* intParams, const double* extParams,
                 const double* rigParams, const double* X, double u, double v, double w,
                 double* jIntU, double* jIntV, double* jExtU, double* jExtV, double* jRigU,
                 double* jRigV, double* jXU, double* jXV, double& eu, double& ev,
                 OptimIntType intType, OptimExtType extType, OptimRigType rigType) {
  Request q;
  q.intParams = intParams;
  q.intType = intType;
  q.extParams = extParams;
  q.extType = extType;
  q.rig = true;
  q.rigParams = rigParams;
  q.rigType = rigType;
  q.jIntU = jIntU;
  q.jIntV = jIntV;
  q.jExtU = jExtU;
  q.jExtV = jExtV;
  q.jRigU = jRigU;
  q.jRigV = jRigV;
  q.jXU = jXU;
  q.jXV = jXV;
  evaluate(cc, X, u, v, w, q, eu, ev);
}

// Turns the pose Jacobian into the gradient of a robust cost, the negative logarithm of a Gaussian
// mixed with a constant outlier term, applied to eu and ev separately and scaled by s. gradU and
// gradV first hold the plain derivatives and are then scaled in place, so each needs room for six
// doubles.
void compJacMRobust(const CalibCamera& cc, const double* extParams, const double* X, double u,
                    double v, double s, double sigma2, double p, double* gradU, double* gradV) {
  double eu = 0.0, ev = 0.0;
  Request q;
  q.extParams = extParams;
  q.extType = OptimExtType::POSE;
  q.jExtU = gradU;
  q.jExtV = gradV;
  evaluate(cc, X, u, v, 1.0, q, eu, ev);
  const double k = sigma2 * kTwoPi * p;
  const auto factor = [&](double e) {
    // Without the outlier term t cancels, leaving the plain least-squares factor. The separate
    // branch avoids 0 / 0 once t underflows, as it does for e = 40 and sigma2 = 1.
    if (std::abs(k) < kEpsilon) return s * e / sigma2;
    const double t = std::exp(-e * e / (2.0 * sigma2));
    // The last fraction is the inlier share, which fades as the error grows. For s = 1, sigma2 =
    // 1, p = 0.5 and e = 1, k is about 3.142 and t about 0.607, giving about 0.088 instead of 1.
    return s * (e / sigma2) * (1.0 - p) * t / (k + (1.0 - p) * t);
  };
  const double fu = factor(eu), fv = factor(ev);
  for (int c = 0; c < 6; ++c) {
    gradU[c] *= fu;
    gradV[c] *= fv;
  }
}

// Applies a 2x2 matrix to Jacobians that are already computed. Either output may be null, and
// Eigen evaluates each product before assigning it, so an output may also be its own input.
void compJacMS(const Eigen::Matrix2d& A, const ExtJacobian2& JM,
               const Eigen::Matrix<double, 2, 3>& JS, ExtJacobian2* outM,
               Eigen::Matrix<double, 2, 3>* outS) {
  if (outM != nullptr) *outM = A * JM;
  if (outS != nullptr) *outS = A * JS;
}

}  // namespace velmora
