/*
 * Builds orientation quaternions by multiplying single-axis rotations, and recovers angles from a
 * quaternion through its rotation matrix. The drone conversions add fixed offsets or sign changes
 * to the same X-Y-Z product, and invertSenseflyRpy undoes them before handing over to
 * toEulerAngles. No state is kept between calls.
 */
#include "Meridane/cameralens/RotationConventions.h"

#include <cmath>
#include <limits>

namespace quarn::math {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;

Eigen::Quaterniond aboutX(double angle) {
  return Eigen::Quaterniond(Eigen::AngleAxisd(angle, Eigen::Vector3d::UnitX()));
}
Eigen::Quaterniond aboutY(double angle) {
  return Eigen::Quaterniond(Eigen::AngleAxisd(angle, Eigen::Vector3d::UnitY()));
}
Eigen::Quaterniond aboutZ(double angle) {
  return Eigen::Quaterniond(Eigen::AngleAxisd(angle, Eigen::Vector3d::UnitZ()));
}

}  // namespace

Eigen::Quaterniond toQuaternion(Eigen::Vector3d const& angles) {
  return aboutX(angles[0]) * aboutY(angles[1]) * aboutZ(angles[2]);
}

Eigen::Quaterniond convertDjiRpy(Eigen::Vector3d const& rpy) {
  return aboutX(rpy[0]) * aboutY(rpy[1] - kHalfPi) * aboutZ(rpy[2] - kPi);
}

Eigen::Quaterniond convertSenseflyRpy(Eigen::Vector3d const& rpy) {
  return aboutX(kPi) * aboutX(rpy[0]) * aboutY(-rpy[1]) * aboutZ(rpy[2]);
}

Eigen::Vector3d invertSenseflyRpy(Eigen::Quaterniond const& q) {
  // X(pi) applied twice is a full turn, the quaternion -1, so this cancels the leading X(pi) up to
  // a sign that the rotation matrix does not see.
  const Eigen::Vector3d angles = toEulerAngles(aboutX(kPi) * q);
  return {angles[0], -angles[1], angles[2]};
}

Eigen::Vector3d toEulerAngles(Eigen::Quaterniond const& q) {
  // Written out rather than calling Eigen's eulerAngles, whose range convention differs
  // between Eigen releases; the stored angles must not change with the library version.
  const Eigen::Matrix3d r = q.toRotationMatrix();
  double alpha = std::atan2(r(1, 2), r(2, 2));
  const double c2 = std::sqrt(r(0, 0) * r(0, 0) + r(0, 1) * r(0, 1));
  double beta = 0.0;
  if (alpha > 0.0) {
    // Moves a0 = -alpha into [0, pi]; beta must then take the negative root. For (-0.1, 0.2, 0),
    // alpha is 0.1 and the result is (pi - 0.1, pi - 0.2, pi).
    alpha -= kPi;
    beta = std::atan2(-r(0, 2), -c2);
  } else {
    beta = std::atan2(-r(0, 2), c2);
  }
  const double s1 = std::sin(alpha);
  const double c1 = std::cos(alpha);
  // Uses the shifted alpha, so gamma matches the branch chosen above; these entries stay usable
  // when cos(a1) is 0.
  const double gamma = std::atan2(s1 * r(2, 0) - c1 * r(1, 0), c1 * r(1, 1) - s1 * r(2, 1));
  return {-alpha, -beta, -gamma};
}

bool compareQuaternions(Eigen::Quaterniond const& q1, Eigen::Quaterniond const& q2,
                        double threshold) {
  const double squaredNorm = q2.squaredNorm();
  Eigen::Quaterniond q2Inverse(Eigen::Vector4d::Zero());
  if (squaredNorm > 0.0) {
    q2Inverse.coeffs() = q2.conjugate().coeffs() / squaredNorm;
  }
  const Eigen::Quaterniond d = q1 * q2Inverse;
  double n = d.vec().norm();
  if (n < std::numeric_limits<double>::epsilon()) {
    // Squaring very small components can underflow to 0; stableNorm scales them first.
    n = d.vec().stableNorm();
  }
  // The absolute value makes q and -q agree and keeps the angle within [0, pi].
  const double angle = n == 0.0 ? 0.0 : 2.0 * std::atan2(n, std::abs(d.w()));
  return threshold > angle;
}

Eigen::Matrix3d normalizeRotationMatrix(Eigen::Matrix3d const& m) {
  // A NaN entry fails this test too and gives the identity.
  if (std::abs(m(2, 2)) > 1e-5) {
    return m / m(2, 2);
  }
  return Eigen::Matrix3d::Identity();
}

}  // namespace quarn::math
