/*
 * Keeps a camera's pose in two forms: the derived class's parameter array, and the rotation and
 * centre that initMotion derives from it. Writes go to the array first, and setParameters without
 * update leaves the derived pair behind until initMotion runs, so a caller that writes several
 * blocks can refresh once at the end. The readout-time functions here describe a camera at rest,
 * with zero displacement, lambda 0 and corrections that change nothing; a derived class can
 * override them.
 */
#include "Velmora/camera/externals/CameraExternals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <stdexcept>

#include "Velmora/camera/transform/detail/RelativeCompare.h"

namespace velmora {
namespace {

constexpr double kTwoPi = 2.0 * 3.141592653589793;
// Ten times the double machine epsilon, in radians, so little more than rounding noise passes.
constexpr double kAngleTolerance = 2.220446049250313e-15;

// Difference of two angles brought into [-pi, pi]; not finite when either angle is not.
double angleDifference(double a, double b) { return std::remainder(a - b, kTwoPi); }

}  // namespace

namespace text {

std::string toString(const ShutterModel& model) {
  switch (model) {
    case ShutterModel::GLOBAL:
      return "global";
    case ShutterModel::LINEAR:
      return "linear";
    case ShutterModel::IMU:
      return "IMU";
    case ShutterModel::GENERAL:
      return "general";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  throw std::runtime_error("Invalid value for shutterModel");
}

}  // namespace text

CameraExternals::CameraExternals(ShutterModel model)
    : m_shutterModel(model), m_hasMotion(model != ShutterModel::GLOBAL) {}

Eigen::Vector3d CameraExternals::position(double) const { return m_center; }

Eigen::Vector3d CameraExternals::readoutDisplacement() const { return Eigen::Vector3d::Zero(); }

CameraExternals::Block CameraExternals::block(OptimExtType type) const {
  switch (type) {
    case OptimExtType::ROTATION:
      return {0, 3};
    case OptimExtType::CENTER:
      return {3, 3};
    case OptimExtType::POSE:
      return {0, 6};
    case OptimExtType::ALL:
      return {0, std::max(numParams(), 0)};
    default:
      return {0, 0};
  }
}

void CameraExternals::getParameters(double* out, OptimExtType type) const {
  const Block b = block(type);
  std::memcpy(out, params() + b.first, sizeof(double) * static_cast<std::size_t>(b.count));
}

// p holds just the selected block, so for CENTER p[0] lands in array entry 3. NONE copies nothing,
// yet update still refreshes the stored pose.
void CameraExternals::setParameters(const double* p, OptimExtType type, bool update) {
  const Block b = block(type);
  if (b.count > 0) {
    std::memcpy(params() + b.first, p, sizeof(double) * static_cast<std::size_t>(b.count));
  }
  if (update) initMotion();
}

// Reads six entries whatever block was set, so the derived class's array needs at least that many.
void CameraExternals::initMotion() {
  const double* p = params();
  m_rotation.set(p[0], p[1], p[2]);
  m_center = {p[3], p[4], p[5]};
}

// Starts from the stored rotation and centre, not from the array, so pose values set without
// update are overwritten here. Entries from 6 on keep their values. The final initMotion rebuilds
// the stored pose from the written angles and centre, so that both forms agree.
void CameraExternals::applyTransform(const camera::transform::RigidTransform3D& t) {
  const camera::transform::Rotation rotation = t.transform(m_rotation);
  const Eigen::Vector3d center = t.transform(m_center);
  const Eigen::Vector3d angles = rotation.eulerAngles();
  double* p = params();
  for (int i = 0; i < 3; ++i) {
    p[i] = angles[i];
    p[3 + i] = center[i];
  }
  initMotion();
}

bool CameraExternals::computeLambda(const AbstractCamera&, const Eigen::Vector3d&,
                                    double& lambda) const {
  lambda = 0.0;
  return true;
}

void CameraExternals::applyRollingShutterCorrection(Eigen::Vector2d&, double) const {}

void CameraExternals::applyRollingShutterCorrection(Eigen::Vector3d&, double) const {}

void CameraExternals::applyInverseRollingShutterCorrection(Eigen::Vector2d&, double) const {}

void CameraExternals::applyInverseRollingShutterCorrection(Eigen::Vector3d&, double) const {}

void CameraExternals::print(std::ostream& os) const {
  const Eigen::Matrix3d& m = m_rotation.matrix();
  const double* p = params();
  for (int i = 0; i < 3; ++i) {
    char line[160];
    std::snprintf(line, sizeof(line), "R [%.9f %.9f %.9f] alpha [%.9f] t [%.9f]", m(i, 0), m(i, 1),
                  m(i, 2), p[i], p[3 + i]);
    os << line;
    if (i < 2) os << "\n";
  }
}

bool CameraExternals::equal(const CameraExternals& o) const {
  if (&o == this) return true;
  const double* a = params();
  const double* b = o.params();
  bool anglesAgree = true;
  for (int i = 0; i < 3; ++i) {
    // The ends of the range count as equal: pi and -pi differ by 2 pi, whose remainder is 0. A NaN
    // angle fails the comparison.
    anglesAgree = anglesAgree && std::abs(angleDifference(a[i], b[i])) < kAngleTolerance;
  }
  if (m_shutterModel != o.m_shutterModel) return false;
  if (numParams() != o.numParams() || !anglesAgree) return false;
  // Bytewise, so 0.0 and -0.0 in the centre or shutter entries count as different. The equal
  // counts established above keep the read within both arrays.
  if (numParams() > 3 &&
      std::memcmp(a + 3, b + 3, sizeof(double) * static_cast<std::size_t>(numParams() - 3)) != 0) {
    return false;
  }
  if (!camera::transform::detail::equalToDoublePrecision(m_center, o.m_center)) return false;
  return camera::transform::detail::equalRotationMatrices(m_rotation.matrix(),
                                                          o.m_rotation.matrix());
}

std::ostream& operator<<(std::ostream& os, const CameraExternals& externals) {
  externals.print(os);
  return os;
}

}  // namespace velmora
