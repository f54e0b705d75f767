/*
 * Moves the camera centre along a line during the readout of one image and uses that motion for
 * poses, image corrections and derivatives. One array holds the angles, the centre C and the half
 * displacement h, and the methods here that write it refresh the motion flag, which getTransform
 * reads. computeLambda finds when a world point is read; the corrections and Jacobians take such a
 * lambda as input. Rotation during readout enters through the virtual readoutRotationTransposed,
 * so a derived model alters the 2-D corrections and the Jacobians by overriding it.
 */
#include "Velmora/camera/externals/RollingShutterLinear.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "Velmora/camera/calib/Projection.h"
#include "Velmora/camera/externals/detail/PoseJacobian.h"
#include "Velmora/camera/model/AbstractCamera.h"

namespace velmora {
namespace {

// Listed in the order of the parameter array, not by number: angles, centre, then h. An entry's
// position here is its index in m_params.
constexpr int kIds[] = {20, 21, 22, 17, 18, 19, 23, 24, 25};
constexpr int kMaxLambdaIterations = 10;
constexpr double kRowConvergence = 1e-5;
// In units of lambda, whose range is 2 wide: about 50 rows of a 1001-row image.
constexpr double kLambdaAgreement = 0.1;
constexpr double kNominalDepth = 80.0;
constexpr double kMinDenominator = 1e-16;

Eigen::Vector3d vec(const double* p) { return {p[0], p[1], p[2]}; }

// Row 0 maps to -1 and the last row to 1; with 1001 rows, row 750 gives 2 * 750 / 1000 - 1 = 0.5.
// At least two rows are needed, as rows - 1 is the divisor.
double rowToLambda(double row, int rows) { return 2.0 * row / (rows - 1) - 1.0; }

void normaliseIfPositive(Eigen::Vector3d& v) {
  if (v.squaredNorm() > 0.0) v.normalize();
}

}  // namespace

RollingShutterLinear::RollingShutterLinear() : RollingShutterLinear(ShutterModel::LINEAR) {}

RollingShutterLinear::RollingShutterLinear(ShutterModel model) : CameraExternals(model) {
  m_hasMotion = false;
}

std::unique_ptr<CameraExternals> RollingShutterLinear::clone() const {
  return std::make_unique<RollingShutterLinear>(*this);
}

std::vector<int> RollingShutterLinear::parameterOrdering(OptimExtType type) const {
  switch (type) {
    case OptimExtType::ROTATION:
      return {kIds, kIds + 3};
    case OptimExtType::CENTER:
      return {kIds + 3, kIds + 6};
    case OptimExtType::POSE:
      return {kIds, kIds + 6};
    case OptimExtType::ALL:
      return {kIds, kIds + 9};
    default:
      return {};
  }
}

Eigen::Vector3d RollingShutterLinear::position(double lambda) const {
  return vec(m_params.data() + 3) + lambda * halfDisplacement();
}

Eigen::Vector3d RollingShutterLinear::readoutDisplacement() const {
  return 2.0 * halfDisplacement();
}

bool RollingShutterLinear::getTransform(double lambda, Eigen::Vector3d& center,
                                        camera::transform::Rotation& rotation,
                                        bool staticPose) const {
  center = !staticPose && m_hasMotion ? position(lambda) : this->center();
  rotation = this->rotation();
  return true;
}

void RollingShutterLinear::setParameters(const double* p, OptimExtType type, bool update) {
  CameraExternals::setParameters(p, type, update);
  updateMotionStatus();
}

void RollingShutterLinear::applyTransform(const camera::transform::RigidTransform3D& t) {
  // The end of the half path must be taken before the base call moves the centre. Subtracting two
  // transformed points cancels the translation, so h only turns and scales: under a pure scale of
  // 2, (1, 0, 0) becomes (2, 0, 0).
  const Eigen::Vector3d end = t.transform(Eigen::Vector3d(center() + halfDisplacement()));
  CameraExternals::applyTransform(t);
  const Eigen::Vector3d h = end - center();
  Eigen::Map<Eigen::Vector3d>(m_params.data() + 6) = h;
  updateMotionStatus();
}

// Fixed-point search: a lambda gives the camera centre, the centre gives the row at which X is
// imaged, and that row gives the next lambda. Starting from both -1 and 1 shows whether the
// outcome depends on the start. The result is not clamped, so a point imaged above or below the
// image can give a lambda outside [-1, 1].
bool RollingShutterLinear::computeLambda(const AbstractCamera& camera, const Eigen::Vector3d& X,
                                         double& lambda) const {
  const int rows = camera.height();
  const Eigen::Matrix3d rT = rotation().matrix().transpose();
  const Eigen::Vector3d c = vec(m_params.data() + 3), h = halfDisplacement();
  double lo = -1.0, hi = 1.0;
  for (int i = 0; i < kMaxLambdaIterations; ++i) {
    Eigen::Vector2d pixelLo, pixelHi;
    if (!velmora::transform(camera, rT * (X - (c + lo * h)), pixelLo) ||
        !velmora::transform(camera, rT * (X - (c + hi * h)), pixelHi)) {
      return false;
    }
    lo = rowToLambda(pixelLo.y(), rows);
    hi = rowToLambda(pixelHi.y(), rows);
    if (std::abs(pixelLo.y() - pixelHi.y()) < kRowConvergence) break;
  }
  // Negated so that NaN, for which <= is false, is rejected as well.
  if (!(std::abs(lo - hi) <= kLambdaAgreement)) return false;
  lambda = (lo + hi) / 2.0;
  return true;
}

// Carries a normalised image point from the camera frame at lambda to the one at mid-readout: lift
// to the nominal depth, turn, shift, divide by the new depth. Without rotation and with w = (0.8,
// 0, 0), the point (0.1, 0.2) becomes (8.8, 16, 80) / 80 = (0.11, 0.2).
void RollingShutterLinear::applyRollingShutterCorrection(Eigen::Vector2d& point,
                                                         double lambda) const {
  const Eigen::Vector3d w = rotation().matrix().transpose() * (lambda * halfDisplacement());
  const Eigen::Vector3d p(kNominalDepth * point.x(), kNominalDepth * point.y(), kNominalDepth);
  const Eigen::Vector3d moved = readoutRotationTransposed(lambda).transpose() * p + w;
  if (std::abs(moved.z()) > kMinDenominator) point = moved.head<2>() / moved.z();
}

void RollingShutterLinear::applyRollingShutterCorrection(Eigen::Vector3d& ray,
                                                         double lambda) const {
  const Eigen::Vector3d w = rotation().matrix().transpose() * (lambda * halfDisplacement());
  // A unit ray is stretched to distance 80, not to depth 80 as in the 2-D form.
  ray = kNominalDepth * ray + w;
  normaliseIfPositive(ray);
}

void RollingShutterLinear::applyInverseRollingShutterCorrection(Eigen::Vector2d& point,
                                                                double lambda) const {
  const Eigen::Vector3d w = rotation().matrix().transpose() * (lambda * halfDisplacement());
  const Eigen::Vector3d p(kNominalDepth * point.x(), kNominalDepth * point.y(), kNominalDepth);
  // Reverses the forward steps, so the shift comes off before the rotation. The lift starts from
  // depth 80 again, so the round trip is exact, up to rounding, where the forward step kept that
  // depth.
  const Eigen::Vector3d moved = readoutRotationTransposed(lambda) * (p - w);
  if (std::abs(moved.z()) > kMinDenominator) point = moved.head<2>() / moved.z();
}

void RollingShutterLinear::applyInverseRollingShutterCorrection(Eigen::Vector3d& ray,
                                                                double lambda) const {
  const Eigen::Vector3d w = rotation().matrix().transpose() * (lambda * halfDisplacement());
  ray = kNominalDepth * ray - w;
  normaliseIfPositive(ray);
}

Eigen::Matrix3d RollingShutterLinear::readoutRotationTransposed(double) const {
  return Eigen::Matrix3d::Identity();
}

void RollingShutterLinear::compJacPh3(const double* extParams, OptimExtType type, const double* X,
                                      double lambda, ExtJacobian3* jExt, Eigen::Matrix3d* jPoint,
                                      Eigen::Vector3d& pc) const {
  detail::PoseJacobianInput pose =
      detail::selectPose(m_params.data(), kNumParams, extParams, type, lambda);
  pose.imuTransposed = readoutRotationTransposed(lambda);
  detail::compPoseJacobian(pose, nullptr, type, vec(X), jExt, jPoint, pc);
}

void RollingShutterLinear::compJacPh3(const double* extParams, OptimExtType type,
                                      const double* rigParams, OptimRigType rigType,
                                      const double* X, double lambda, ExtJacobian3* jExt,
                                      ExtJacobian3* jRig, Eigen::Matrix3d* jPoint,
                                      Eigen::Vector3d& pc) const {
  const detail::RigJacobianInput rig = detail::rigInput(rigParams, rigType, jRig);
  // The optimised pose is that of the rig's reference camera, while m_params describes this one,
  // so the values that extParams does not supply are converted first.
  const Eigen::VectorXd reference = detail::rigReferenceParams(m_params.data(), kNumParams, rig);
  detail::PoseJacobianInput pose =
      detail::selectPose(reference.data(), kNumParams, extParams, type, lambda);
  pose.imuTransposed = readoutRotationTransposed(lambda);
  detail::compPoseJacobian(pose, &rig, type, vec(X), jExt, jPoint, pc);
}

void RollingShutterLinear::compJacPh3(const Eigen::VectorXd&, OptimExtType, const Eigen::Vector3d&,
                                      double, ExtJacobian2*, Eigen::Matrix<double, 2, 3>*,
                                      Eigen::Vector3d&) const {
  throw std::runtime_error("Not implemented");
}

void RollingShutterLinear::print(std::ostream& os) const {
  CameraExternals::print(os);
  os << "\nrolling shutter half displacement: " << m_params[6] << " " << m_params[7] << " "
     << m_params[8];
}

void RollingShutterLinear::setReadoutDisplacement(const Eigen::Vector3d& displacement) {
  Eigen::Map<Eigen::Vector3d>(m_params.data() + 6) = 0.5 * displacement;
  updateMotionStatus();
}

void RollingShutterLinear::updateMotionStatus() {
  m_hasMotion = m_params[6] != 0.0 || m_params[7] != 0.0 || m_params[8] != 0.0;
}

double lambda2row(int rows, double lambda) {
  const int last = rows - 1;
  // Inverse of rowToLambda, not rounded or clamped: with 1001 rows, lambda 0.5 gives 1.5 * 1000 *
  // 0.5 = 750.
  return (lambda + 1.0) * last * 0.5;
}

double lambda2row(const AbstractCamera& camera, double lambda) {
  return lambda2row(camera.height(), lambda);
}

Eigen::Vector3d getCameraSpeed(const RollingShutterLinear& externals, double readoutTime) {
  // Avoids dividing by a vanishing time; getCameraDisplacement cannot recover a non-zero
  // displacement from the zero speed returned here.
  if (std::abs(readoutTime) < 1e-15) return Eigen::Vector3d::Zero();
  return externals.readoutDisplacement() / readoutTime;
}

Eigen::Vector3d getCameraDisplacement(const Eigen::Vector3d& speed, double readoutTime) {
  return speed * readoutTime;
}

}  // namespace velmora
