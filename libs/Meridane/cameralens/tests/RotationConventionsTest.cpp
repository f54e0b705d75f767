/*
 * Checks the conversions between angle triples, quaternions and matrices against products of axis
 * rotations built independently in the tests. Expected values are either literal coefficients or
 * such products, so both sign and multiplication order are pinned. Angles are in radians. Because
 * two triples can describe one rotation, the inverse conversions are tested for the exact triple
 * they pick as well as for the orientation.
 */
#include "Meridane/cameralens/RotationConventions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarn::math {
namespace {

constexpr double kPi = 3.141592653589793;

// Compares coefficient by coefficient, so it is sign-sensitive: -q fails here although it is the
// same rotation as q.
void expectCoeffs(Eigen::Quaterniond const& q, double x, double y, double z, double w,
                  double tolerance) {
  EXPECT_NEAR(q.x(), x, tolerance);
  EXPECT_NEAR(q.y(), y, tolerance);
  EXPECT_NEAR(q.z(), z, tolerance);
  EXPECT_NEAR(q.w(), w, tolerance);
}

// Reference for the X * Y * Z order: applied to a column vector, the Z rotation acts first.
Eigen::Matrix3d rotationXyz(Eigen::Vector3d const& a) {
  return (Eigen::AngleAxisd(a[0], Eigen::Vector3d::UnitX()) *
          Eigen::AngleAxisd(a[1], Eigen::Vector3d::UnitY()) *
          Eigen::AngleAxisd(a[2], Eigen::Vector3d::UnitZ()))
      .toRotationMatrix();
}

TEST(RotationConventions, toQuaternionComposesXyz) {
  const Eigen::Vector3d angles(0.3, -0.7, 1.9);
  const Eigen::Quaterniond q = toQuaternion(angles);
  expectCoeffs(q, -0.194131, -0.311404, 0.725714, 0.581963, 1e-6);
  EXPECT_TRUE(q.toRotationMatrix().isApprox(rotationXyz(angles), 1e-14));
}

TEST(RotationConventions, makerConventionsAtZero) {
  const Eigen::Quaterniond dji = convertDjiRpy(Eigen::Vector3d::Zero());
  // At zero input, Y by -90 degrees times Z by -180 degrees remains: (sqrt(0.5) - sqrt(0.5) j) *
  // (-k) = sqrt(0.5) i - sqrt(0.5) k.
  expectCoeffs(dji, std::sqrt(0.5), 0, -std::sqrt(0.5), 0, 1e-15);
  const Eigen::Quaterniond sensefly = convertSenseflyRpy(Eigen::Vector3d::Zero());
  EXPECT_DOUBLE_EQ(sensefly.x(), 1.0);
  EXPECT_EQ(sensefly.y(), 0.0);
  EXPECT_EQ(sensefly.z(), 0.0);
  // The half-turn about X leaves w = cos(kPi / 2), which is not exactly zero because kPi is a
  // rounded double.
  EXPECT_DOUBLE_EQ(sensefly.w(), 6.123233995736766e-17);
}

TEST(RotationConventions, makerConventionsAreTheirProducts) {
  const Eigen::Vector3d rpy(0.1, -0.4, 2.2);
  const auto x = [](double a) { return Eigen::AngleAxisd(a, Eigen::Vector3d::UnitX()); };
  const auto y = [](double a) { return Eigen::AngleAxisd(a, Eigen::Vector3d::UnitY()); };
  const auto z = [](double a) { return Eigen::AngleAxisd(a, Eigen::Vector3d::UnitZ()); };
  const Eigen::Matrix3d dji =
      (x(rpy[0]) * y(rpy[1] - kPi / 2) * z(rpy[2] - kPi)).toRotationMatrix();
  const Eigen::Matrix3d sensefly = (x(kPi + rpy[0]) * y(-rpy[1]) * z(rpy[2])).toRotationMatrix();
  EXPECT_TRUE(convertDjiRpy(rpy).toRotationMatrix().isApprox(dji, 1e-14));
  EXPECT_TRUE(convertSenseflyRpy(rpy).toRotationMatrix().isApprox(sensefly, 1e-14));
}

TEST(RotationConventions, toEulerAnglesRoundTripsInRange) {
  struct Case {
    Eigen::Vector3d angles;
    Eigen::Vector3d expected;
  };
  // The first angle comes back in [0, pi]. A negative one is replaced by the equivalent triple (a
  // + pi, pi - b, c - pi), so -0.5 becomes kPi - 0.5.
  const Case cases[] = {
      {{0.5, 0.2, 0.3}, {0.5, 0.2, 0.3}},
      {{2.9, -1.2, -3.0}, {2.9, -1.2, -3.0}},
      {{-0.5, 0.2, 0.3}, {kPi - 0.5, kPi - 0.2, 0.3 - kPi}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angles.transpose());
    const Eigen::Vector3d angles = toEulerAngles(toQuaternion(c.angles));
    EXPECT_TRUE(angles.isApprox(c.expected, 1e-12)) << angles.transpose();
    EXPECT_TRUE(rotationXyz(angles).isApprox(rotationXyz(c.angles), 1e-12));
  }
}

TEST(RotationConventions, invertSenseflyRpy) {
  const Eigen::Vector3d plain = invertSenseflyRpy(convertSenseflyRpy({0.2, 0.3, 0.4}));
  EXPECT_TRUE(plain.isApprox(Eigen::Vector3d(0.2, 0.3, 0.4), 1e-12)) << plain.transpose();
  const Eigen::Vector3d folded = invertSenseflyRpy(convertSenseflyRpy({-0.2, 0.3, 0.4}));
  EXPECT_TRUE(folded.isApprox(Eigen::Vector3d(kPi - 0.2, kPi - 0.3, 0.4 - kPi), 1e-12))
      << folded.transpose();
  // A roll of -1.0 does not come back as the same triple, so the round trip compares orientations
  // instead of angles.
  for (const Eigen::Vector3d& rpy :
       {Eigen::Vector3d(-1.0, 0.7, -2.5), Eigen::Vector3d(0.05, -0.02, 3.1)}) {
    const Eigen::Quaterniond q = convertSenseflyRpy(rpy);
    EXPECT_TRUE(compareQuaternions(convertSenseflyRpy(invertSenseflyRpy(q)), q, 1e-10));
  }
}

TEST(RotationConventions, compareQuaternions) {
  const Eigen::Quaterniond q = toQuaternion({0.3, -0.2, 1.0});
  // Eigen's four-scalar constructor takes w first, whereas coeffs() is ordered x, y, z, w.
  const Eigen::Quaterniond minusQ(-q.w(), -q.x(), -q.y(), -q.z());
  EXPECT_TRUE(compareQuaternions(q, minusQ, 1e-12));
  // The tolerance is exclusive: a difference of zero is not below 0.0.
  EXPECT_FALSE(compareQuaternions(q, q, 0.0));
  // The two bounds around 0.01 show that the tolerance is the full rotation angle, not the
  // quaternion's half-angle of 0.005.
  const Eigen::Quaterniond turned = q * toQuaternion({0.0, 0.0, 0.01});
  EXPECT_TRUE(compareQuaternions(q, turned, 0.0101));
  EXPECT_FALSE(compareQuaternions(q, turned, 0.0099));
  // An unnormalised quaternion describes the same orientation.
  const Eigen::Quaterniond scaled(Eigen::Vector4d(q.coeffs() * 3.0));
  EXPECT_TRUE(compareQuaternions(scaled, q, 1e-12));
  const Eigen::Quaterniond zero(Eigen::Vector4d::Zero());
  EXPECT_TRUE(compareQuaternions(q, zero, 1e-12));
}

TEST(RotationConventions, normalizeRotationMatrixScalesTheLastEntryToOne) {
  Eigen::Matrix3d m;
  m << 1, 2, 3, 4, 5, 6, 7, 8, 2;
  const Eigen::Matrix3d halved = normalizeRotationMatrix(m);
  EXPECT_TRUE(halved.isApprox(m / 2.0, 1e-15));
  EXPECT_EQ(halved(2, 2), 1.0);
  // A last entry this close to zero yields the identity instead of a division; -0.5 below is still
  // divided by, sign included.
  m(2, 2) = 1e-6;
  EXPECT_EQ(normalizeRotationMatrix(m), Eigen::Matrix3d::Identity());
  m(2, 2) = -0.5;
  EXPECT_TRUE(normalizeRotationMatrix(m).isApprox(m * -2.0, 1e-15));
}

}  // namespace
}  // namespace quarn::math
