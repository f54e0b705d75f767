/*
 * Pins down the numeric behaviour of Rotation, compRotJacB and RigidTransform3D against references
 * built separately with Eigen and automatic differentiation. The rx, ry and rz helpers give the
 * active axis rotations from which expected matrices are multiplied, and similarityResidual
 * restates the similarity residual so that Jets can be pushed through it. Omega-phi-kappa and
 * angle-axis setters are checked both against such a matrix and by reading the values back,
 * because a round trip alone would miss a setter and getter that share one wrong convention.
 * EXPECT_EQ on matrices and vectors demands exact values; the tolerances elsewhere leave room for
 * rounding.
 */
#include "Velmora/camera/transform/Rotation.h"

#include <ceres/jet.h>
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <sstream>

#include "Velmora/camera/transform/RigidTransform3D.h"
#include "Velmora/camera/transform/detail/RotationMatrix.h"

namespace {

using velmora::camera::transform::RigidTransform3D;
using velmora::camera::transform::Rotation;

constexpr double kPi = 3.141592653589793;

Eigen::Matrix3d rx(double a) { return Eigen::AngleAxisd(a, Eigen::Vector3d::UnitX()).matrix(); }
Eigen::Matrix3d ry(double a) { return Eigen::AngleAxisd(a, Eigen::Vector3d::UnitY()).matrix(); }
Eigen::Matrix3d rz(double a) { return Eigen::AngleAxisd(a, Eigen::Vector3d::UnitZ()).matrix(); }

TEST(Rotation, anglesAreStoredExactlyAndMatrixIsTransposedXyzProduct) {
  const Rotation r(0.1, 0.2, 0.3);
  EXPECT_EQ(r.eulerAngles(), Eigen::Vector3d(0.1, 0.2, 0.3));
  const Eigen::Matrix3d expected = (rx(0.1) * ry(0.2) * rz(0.3)).transpose();
  EXPECT_TRUE(r.matrix().isApprox(expected, 1e-15));
  // Only the matrix is passed in here, so the angles have to be recovered by decomposing it; they
  // agree to 1e-14 rather than exactly.
  const Rotation fromMatrix(r.matrix());
  EXPECT_TRUE(fromMatrix.eulerAngles().isApprox(Eigen::Vector3d(0.1, 0.2, 0.3), 1e-14));
}

TEST(Rotation, setWithNegativeDeterminantNegatesButConstructorKeepsMatrix) {
  Rotation r;
  // In three dimensions negating a matrix flips the sign of its determinant, so -I (determinant
  // -1) becomes I, and the angles follow from the negated matrix.
  r.set(Eigen::Matrix3d(-Eigen::Matrix3d::Identity()));
  EXPECT_EQ(r.matrix(), Eigen::Matrix3d::Identity());
  EXPECT_EQ(r.eulerAngles(), Eigen::Vector3d::Zero());
  // The matrix constructor keeps a reflection unchanged, so code that relies on a positive
  // determinant has to go through set().
  const Rotation kept(Eigen::Matrix3d(-Eigen::Matrix3d::Identity()));
  EXPECT_EQ(kept.matrix(), Eigen::Matrix3d(-Eigen::Matrix3d::Identity()));
}

TEST(Rotation, transposeAndDegrees) {
  const Rotation r(0.3, -0.2, 1.1);
  EXPECT_TRUE(r.transpose().matrix().isApprox(r.matrix().transpose(), 1e-15));
  EXPECT_TRUE((r.transpose().matrix() * r.matrix()).isIdentity(1e-14));
  EXPECT_NEAR(Rotation(kPi / 2, 0, 0).eulerAnglesAsDegree()[0], 90.0, 1e-12);
}

TEST(Rotation, omegaPhiKappaConventionsRoundTrip) {
  Rotation r;
  // Zero angles do not give the identity in this convention: the axis product is multiplied on the
  // right by diag(1, -1, -1), which flips the second and third columns, and it is not transposed
  // as in the three-angle constructor.
  r.setOmegaPhiKappa(0, 0, 0);
  EXPECT_TRUE(r.matrix().isApprox(Eigen::Vector3d(1, -1, -1).asDiagonal().toDenseMatrix()));
  struct Case {
    double omega, phi, kappa;
  };
  // Each phi stays inside (-pi/2, pi/2) and each omega and kappa inside (-pi, pi), where the
  // decomposition is unique. Beyond that another triple could describe the same matrix and the
  // read-back comparison would fail. The values 3.1 and -1.5 sit close to those limits.
  const Case cases[] = {{0.1, 0.2, 0.3}, {-2.5, 1.2, 3.0}, {3.1, -1.5, -3.1}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.omega);
    r.setOmegaPhiKappa(c.omega, c.phi, c.kappa);
    const Eigen::Matrix3d expected =
        rx(c.omega) * ry(c.phi) * rz(c.kappa) * Eigen::Vector3d(1, -1, -1).asDiagonal();
    EXPECT_TRUE(r.matrix().isApprox(expected, 1e-14));
    double w, p, k;
    r.getOmegaPhiKappa(w, p, k);
    EXPECT_NEAR(w, c.omega, 1e-12);
    EXPECT_NEAR(p, c.phi, 1e-12);
    EXPECT_NEAR(k, c.kappa, 1e-12);
    // The relative variant is the same axis product without the diag(1, -1, -1) factor, so zero
    // angles do give the identity here.
    r.setOmegaPhiKappaRelative(c.omega, c.phi, c.kappa);
    EXPECT_TRUE(r.matrix().isApprox(rx(c.omega) * ry(c.phi) * rz(c.kappa), 1e-14));
    EXPECT_LT((r.getOmegaPhiKappaRelative() - Eigen::Vector3d(c.omega, c.phi, c.kappa)).norm(),
              1e-12);
  }
}

TEST(Rotation, angleAxisRoundTrip) {
  Rotation r;
  r.setAngleAxis(Eigen::Vector3d::Zero(), 1.0);
  EXPECT_EQ(r.matrix(), Eigen::Matrix3d::Identity());
  // An axis this short has no usable direction; it must be treated like the zero axis and give
  // exactly the identity, whatever the angle.
  r.setAngleAxis(Eigen::Vector3d(1e-21, 0, 0), 2.0);
  EXPECT_EQ(r.matrix(), Eigen::Matrix3d::Identity());

  const Eigen::Vector3d axis = Eigen::Vector3d(1, -2, 0.5).normalized();
  // All angles lie between 0 and pi, so the sine is positive and the axis comes back with its own
  // sign. A negative angle would describe the same rotation as the opposite axis.
  for (double angle : {0.1, 1.0, 2.5}) {
    SCOPED_TRACE(angle);
    // The factor 3 shows that the length of the axis has no influence on the rotation.
    r.setAngleAxis(axis * 3.0, angle);
    // The stored matrix is the transpose of the active rotation.
    EXPECT_TRUE(r.matrix().isApprox(Eigen::AngleAxisd(angle, axis).matrix().transpose(), 1e-14));
    Eigen::Vector3d a;
    double c, s;
    ASSERT_TRUE(r.getAngleAxis(a, c, s));
    EXPECT_TRUE(a.isApprox(axis, 1e-12));
    EXPECT_NEAR(c, std::cos(angle), 1e-14);
    EXPECT_NEAR(s, std::sin(angle), 1e-14);
  }

  Eigen::Vector3d a;
  // The start values differ from the expected 1 and 0, so the checks prove that both outputs are
  // written. The identity has no axis of its own, and the x axis is reported for it.
  double c = 0, s = 5;
  ASSERT_TRUE(Rotation().getAngleAxis(a, c, s));
  EXPECT_EQ(a, Eigen::Vector3d(1, 0, 0));
  EXPECT_EQ(c, 1.0);
  EXPECT_EQ(s, 0.0);

  // A trace above 3 gives a cosine above 1.
  const Rotation scaled(Eigen::Matrix3d(2.0 * Eigen::Matrix3d::Identity()));
  s = 7.0;
  // The trace is 6, so the cosine comes out as (6 - 1) / 2 = 2.5. On this failure the cosine has
  // already been written while the sine keeps the caller's 7.
  EXPECT_FALSE(scaled.getAngleAxis(a, c, s));
  EXPECT_EQ(c, 2.5);
  EXPECT_EQ(s, 7.0);
}

TEST(Rotation, yawPitchRollRoundTripInLeftHandedBasis) {
  // East-north-up seen as north-east-down: an orthonormal basis with determinant -1.
  const Eigen::Vector3d a(0, 1, 0), b(1, 0, 0), c(0, 0, 1);
  for (bool quarterTurn : {false, true}) {
    SCOPED_TRACE(quarterTurn);
    Rotation r;
    r.setYawPitchRoll(0.7, -0.3, 0.2, quarterTurn, a, b, c);
    // Although the basis is a reflection, the resulting matrix must still be a proper rotation.
    EXPECT_GT(r.matrix().determinant(), 0.0);
    double yaw, pitch, roll;
    r.getYawPitchRoll(yaw, pitch, roll, quarterTurn, a, b, c);
    EXPECT_NEAR(yaw, 0.7, 1e-12);
    EXPECT_NEAR(pitch, -0.3, 1e-12);
    EXPECT_NEAR(roll, 0.2, 1e-12);
  }
  Rotation plain, turned;
  plain.setYawPitchRoll(0.7, -0.3, 0.2, false, a, b, c);
  turned.setYawPitchRoll(0.7, -0.3, 0.2, true, a, b, c);
  // The flag turns the first two columns by 90 degrees: the new first column is the old second,
  // and the new second is the negated old first. Reading back therefore needs the same flag as
  // setting.
  EXPECT_TRUE(turned.matrix().col(0).isApprox(plain.matrix().col(1)));
  EXPECT_TRUE(turned.matrix().col(1).isApprox(-plain.matrix().col(0)));
}

TEST(Rotation, printsAnglesOmegaPhiKappaAndMatrix) {
  std::ostringstream os;
  os << Rotation();
  // The identity equals rx(pi) * diag(1, -1, -1), hence omega prints as 3.14159. The text is
  // compared literally, so even the sign of the zero phi counts.
  EXPECT_EQ(os.str(), "Rotation xyz 0 0 0 opk 3.14159 -0 0\n1 0 0\n0 1 0\n0 0 1");
}

TEST(CompRotJacB, matchesRotationAndAutomaticDerivative) {
  using Jet = ceres::Jet<double, 1>;
  const double omega = 0.4, phi = -0.7, kappa = 2.1;
  Eigen::Matrix3d m, dm;
  velmora::compRotJacB(omega, phi, kappa, m, dm);
  EXPECT_TRUE(m.isApprox(Rotation(omega, phi, kappa).matrix(), 1e-15));
  // Only phi carries a derivative seed; omega and kappa are constants with derivative zero. Slot
  // v[0] of each entry is thus the partial derivative by phi, which is what dm holds.
  const Eigen::Matrix<Jet, 3, 3> jm =
      velmora::camera::transform::detail::rotationMatrix(Jet(omega), Jet(phi, 0), Jet(kappa));
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(dm(r, c), jm(r, c).v[0], 1e-15);
  }
}

TEST(RigidTransform3D, defaultsAndParameterVector) {
  const RigidTransform3D identity;
  EXPECT_TRUE(identity.isIdentity());
  EXPECT_EQ(identity.parameters(), (Eigen::VectorXd(7) << 0, 0, 0, 0, 0, 0, 1).finished());
  // The size is checked before any element is read, so the uninitialised vector contents do not
  // matter.
  EXPECT_THROW(RigidTransform3D(Eigen::VectorXd(6)), std::runtime_error);
  try {
    RigidTransform3D(Eigen::VectorXd(8));
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "parameters vector has incorrect size (7 expected rotation/translation/scale");
  }
  const Eigen::VectorXd p = (Eigen::VectorXd(7) << 0.1, 0.2, 0.3, 1, 2, 3, 1.5).finished();
  // Exact equality works because the angles are stored as given and not recovered from the matrix.
  EXPECT_EQ(RigidTransform3D(p).parameters(), p);
  EXPECT_EQ(RigidTransform3D::PureTranslation({1, 2, 3}).transform(Eigen::Vector3d(1, 1, 1)),
            Eigen::Vector3d(2, 3, 4));
}

TEST(RigidTransform3D, isIdentityTolerances) {
  struct Case {
    Eigen::Vector3d translation;
    double angle, scale;
    bool expected;
  };
  // The scale and angle tolerance is 1e-6, so 5e-7 passes and 2e-6 fails. The translation has no
  // tolerance: 1e-300 must count, although its square underflows to zero.
  const Case cases[] = {{{0, 0, 0}, 5e-7, 1 + 5e-7, true},
                        {{1e-300, 0, 0}, 0, 1, false},
                        {{0, 0, 0}, 2e-6, 1, false},
                        {{0, 0, 0}, 0, 1 + 2e-6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(RigidTransform3D(Rotation(c.angle, 0, c.angle), c.translation, c.scale).isIdentity(),
              c.expected);
  }
}

TEST(RigidTransform3D, compositionInverseAndChangeBasis) {
  const RigidTransform3D a(Rotation(0.1, -0.4, 1.3), {1, 2, -3}, 2.0);
  const RigidTransform3D b(Rotation(-0.5, 0.2, 0.1), {-4, 0.5, 7}, 0.5);
  const Eigen::Vector3d p(0.3, -1.2, 4.0);
  EXPECT_TRUE((a * b).transform(p).isApprox(a.transform(b.transform(p)), 1e-14));
  EXPECT_TRUE((a * a.inverse()).transform(p).isApprox(p, 1e-14));
  EXPECT_TRUE(a.inverse().transform(a.transform(p)).isApprox(p, 1e-14));
  const RigidTransform3D same = a.changeBasis(RigidTransform3D());
  EXPECT_TRUE(same.rotation().matrix().isApprox(a.rotation().matrix()));
  EXPECT_TRUE(same.translation().isApprox(a.translation()));
  EXPECT_EQ(same.scale(), a.scale());
  const RigidTransform3D changed = a.changeBasis(b);
  // With changed = b * a * b^-1, applying it after b cancels the inverse and leaves b after a.
  EXPECT_TRUE(changed.transform(b.transform(p)).isApprox(b.transform(a.transform(p)), 1e-13));
  EXPECT_TRUE(
      a.transform(b.rotation()).matrix().isApprox(a.rotation().matrix() * b.rotation().matrix()));
}

TEST(RigidTransform3D, equality) {
  const RigidTransform3D a(Rotation(0.1, -0.4, 1.3), {1, 2, -3}, 2.0);
  EXPECT_EQ(a, a);
  // nextafter moves the scale by a single representable step, which is already enough for
  // inequality.
  EXPECT_NE(a, RigidTransform3D(a.rotation(), a.translation(), std::nextafter(2.0, 3.0)));
  // Translations compare to double precision, relative to their length.
  EXPECT_EQ(a, RigidTransform3D(a.rotation(), {1, 2, std::nextafter(-3.0, 0.0)}, 2.0));
  EXPECT_NE(a, RigidTransform3D(a.rotation(), {1, 2, -3.0 + 1e-12}, 2.0));
  // Turning by d changes the matrix by 2 * d^2 in summed squares. For 1e-7 that is 2e-14, above
  // the 2.22e-15 limit.
  EXPECT_NE(a, RigidTransform3D(Rotation(0.1, -0.4, 1.3 + 1e-7), a.translation(), 2.0));
  EXPECT_EQ(RigidTransform3D(), RigidTransform3D());
  EXPECT_NE(RigidTransform3D(), RigidTransform3D::PureTranslation({0, 0, 1e-300}));
}

TEST(RigidTransform3D, printsScaleTranslationAndRotation) {
  std::ostringstream os;
  // Eigen pads vector entries to a common width, here two characters because of the 20, which
  // explains the double spaces in the expected line.
  os << RigidTransform3D::PureTranslation({1, 20, 3});
  EXPECT_EQ(os.str().substr(0, os.str().find('\n')), "rigid transform: scale 1 trans  1 20  3");
}

// With T = Jet the parameters carry their derivatives through the arithmetic, while point, target,
// weight and sigma stay plain constants.
template <typename T>
Eigen::Matrix<T, 3, 1> similarityResidual(const T* x, const double* p, const double* q, double w,
                                          const double* sigma) {
  const Eigen::Matrix<T, 3, 3> m =
      velmora::camera::transform::detail::rotationMatrix(x[0], x[1], x[2]);
  Eigen::Matrix<T, 3, 1> r;
  for (int i = 0; i < 3; ++i) {
    T mp = m(i, 0) * p[0] + m(i, 1) * p[1] + m(i, 2) * p[2];
    r[i] = w * (q[i] - x[6] * mp - x[3 + i]) / sigma[i];
  }
  return r;
}

TEST(RigidTransform3D, jacobianMatchesAutomaticDerivative) {
  using Jet = ceres::Jet<double, 7>;
  const double x[] = {0.3, -0.2, 1.7, 0.5, -1.0, 2.0, 1.3};
  const double p[] = {1.5, -2.0, 0.7}, q[] = {0.2, 0.4, -3.0}, sigma[] = {0.5, 2.0, 1.5};
  const double w = 0.8;
  double rows[3][7], residual[3];
  RigidTransform3D::jacobian(x, p, q, w, sigma, rows[0], rows[1], rows[2], residual);
  Jet jx[7];
  // Parameter i is seeded in slot i, so r[i].v[j] below is the derivative of residual i by
  // parameter j.
  for (int i = 0; i < 7; ++i) jx[i] = Jet(x[i], i);
  const Eigen::Matrix<Jet, 3, 1> r = similarityResidual(jx, p, q, w, sigma);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(residual[i], r[i].a, 1e-14);
    for (int j = 0; j < 7; ++j) EXPECT_NEAR(rows[i][j], r[i].v[j], 1e-13) << i << "," << j;
  }
  // Kappa does not enter the third row of M, so the z residual cannot depend on it.
  EXPECT_EQ(rows[2][2], 0.0);

  double tRows[3][3], tResidual[3];
  const double t[] = {0.5, -1.0, 2.0};
  // Here p stands for the point after rotation and scaling. For the x axis the derivative is -0.8
  // / 0.5 = -1.6.
  RigidTransform3D::jacobianWrtTranslation(t, p, q, w, sigma, tRows[0], tRows[1], tRows[2],
                                           tResidual);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(tResidual[i], w * (q[i] - p[i] - t[i]) / sigma[i]);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(tRows[i][j], i == j ? -w / sigma[i] : 0.0);
  }
}

}  // namespace
