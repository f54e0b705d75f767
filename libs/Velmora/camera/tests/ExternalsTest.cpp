/*
 * Checks the camera pose classes on small poses whose results can be worked out by hand. The
 * externals keep a parameter array of angles, centre and, for the linear rolling shutter, half the
 * readout displacement, next to a pose that is derived from it. Setters write the array and
 * refresh the pose when asked to, and the Jacobian calls read either the caller's block or, given
 * null, the array. The tests follow a value through both forms, so a change that updates one and
 * forgets the other shows up here. Exact comparisons are used where values must pass through
 * unchanged.
 */
#include "Velmora/camera/externals/CameraExternals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "Velmora/camera/externals/GlobalShutter.h"
#include "Velmora/camera/externals/RollingShutterLinear.h"
#include "Velmora/camera/lens/PerspectiveCamera.h"

namespace velmora {
namespace {

using camera::transform::RigidTransform3D;
using camera::transform::Rotation;

constexpr double kPi = 3.141592653589793;

TEST(ShutterModel, textNames) {
  EXPECT_EQ(text::toString(ShutterModel::GLOBAL), "global");
  EXPECT_EQ(text::toString(ShutterModel::LINEAR), "linear");
  EXPECT_EQ(text::toString(ShutterModel::IMU), "IMU");
  EXPECT_EQ(text::toString(ShutterModel::GENERAL), "general");
  // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
  try {
    text::toString(static_cast<ShutterModel>(4));
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Invalid value for shutterModel");
  }
}

TEST(CameraExternals, parameterBlocks) {
  RollingShutterLinear ext;
  const double all[] = {0.1, 0.2, 0.3, 10, 20, 30, 1, 2, 3};
  // The last argument decides whether the derived pose follows. With false the values reach just
  // the array, and center() stays at zero until initMotion() is called.
  ext.setParameters(all, OptimExtType::ALL, false);
  // Without update the stored pose stays as it was.
  EXPECT_EQ(ext.center(), Eigen::Vector3d::Zero());
  ext.initMotion();
  EXPECT_EQ(ext.center(), Eigen::Vector3d(10, 20, 30));
  // Exact equality requires the angles to come back as they were given, without the rounding of a
  // round trip through the matrix.
  EXPECT_EQ(ext.rotation().eulerAngles(), Eigen::Vector3d(0.1, 0.2, 0.3));
  struct Case {
    OptimExtType type;
    std::vector<double> expected;
  };
  const Case cases[] = {{OptimExtType::NONE, {}},
                        {OptimExtType::ROTATION, {0.1, 0.2, 0.3}},
                        {OptimExtType::CENTER, {10, 20, 30}},
                        {OptimExtType::POSE, {0.1, 0.2, 0.3, 10, 20, 30}},
                        {OptimExtType::ALL, {0.1, 0.2, 0.3, 10, 20, 30, 1, 2, 3}},
                        {static_cast<OptimExtType>(5), {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // One entry more than the longest block, filled with -1, so that a write past the end is seen.
    // CENTER fills three entries, and out[3] must still be -1. NONE and a value outside the
    // enumeration write nothing.
    std::vector<double> out(10, -1.0);
    ext.getParameters(out.data(), c.type);
    EXPECT_EQ(std::vector<double>(out.begin(), out.begin() + c.expected.size()), c.expected);
    EXPECT_EQ(out[c.expected.size()], -1.0);
  }
  // The block starts at its own first value, so centre[0] lands in params()[3]. The displacement
  // behind it must survive.
  const double centre[] = {-1, -2, -3};
  ext.setParameters(centre, OptimExtType::CENTER, true);
  EXPECT_EQ(ext.center(), Eigen::Vector3d(-1, -2, -3));
  EXPECT_EQ(ext.params()[6], 1.0);
}

// Each row carries one matrix row, one angle and one centre coordinate with nine decimals, and the
// last line has no newline after it.
TEST(CameraExternals, printsRotationRowsWithAnglesAndCentre) {
  std::ostringstream os;
  os << GlobalShutter();
  EXPECT_EQ(os.str(),
            "R [1.000000000 0.000000000 0.000000000] alpha [0.000000000] t [0.000000000]\n"
            "R [0.000000000 1.000000000 0.000000000] alpha [0.000000000] t [0.000000000]\n"
            "R [0.000000000 0.000000000 1.000000000] alpha [0.000000000] t [0.000000000]");
  RollingShutterLinear rolling;
  // The full displacement of 2 is stored and printed as its half, 1.
  rolling.setReadoutDisplacement({2, 0, 0});
  std::ostringstream rs;
  rs << rolling;
  // Looks just at the text after the last newline, which is the line the rolling shutter adds.
  EXPECT_EQ(rs.str().substr(rs.str().rfind('\n') + 1), "rolling shutter half displacement: 1 0 0");
}

TEST(CameraExternals, equalityTreatsAnglesModuloTwoPi) {
  GlobalShutter a, b;
  const double pa[] = {0.5, -0.2, 0.1, 100, 200, 50};
  // Adding a full turn to 0.5 also rounds the angle slightly, so equality has to absorb rounding
  // there. The 1e-9 case below shows that it absorbs no more than that.
  const double pb[] = {0.5 + 2 * kPi, -0.2, 0.1, 100, 200, 50};
  a.setParameters(pa, OptimExtType::ALL, true);
  b.setParameters(pb, OptimExtType::ALL, true);
  EXPECT_TRUE(a.equal(b));
  EXPECT_TRUE(a.equal(a));
  // The next double above 50 is about 7e-15 larger. It already counts as different, so the centre
  // is compared exactly.
  const double pc[] = {0.5, -0.2, 0.1, 100, 200, std::nextafter(50.0, 60.0)};
  b.setParameters(pc, OptimExtType::ALL, true);
  EXPECT_FALSE(a.equal(b));
  const double pd[] = {0.5 + 1e-9, -0.2, 0.1, 100, 200, 50};
  b.setParameters(pd, OptimExtType::ALL, true);
  EXPECT_FALSE(a.equal(b));
  // A rolling shutter with the same pose and no motion is still unequal, whichever side the
  // comparison starts from.
  RollingShutterLinear rolling;
  rolling.setParameters(pa, OptimExtType::POSE, true);
  EXPECT_FALSE(a.equal(rolling));
  EXPECT_FALSE(rolling.equal(a));
}

TEST(CameraExternals, applyTransformMovesPoseAndArray) {
  GlobalShutter ext;
  const double p[] = {0.2, -0.1, 0.4, 1, 2, 3};
  ext.setParameters(p, OptimExtType::ALL, true);
  const RigidTransform3D t(Rotation(0.3, 0.1, -0.5), {10, -5, 2}, 2.0);
  const Eigen::Vector3d X(4, -3, 9);
  // The point in the camera frame before the move, to be compared with the same point after camera
  // and scene were transformed together.
  const Eigen::Vector3d before = ext.rotation().matrix().transpose() * (X - ext.center());
  ext.applyTransform(t);
  EXPECT_TRUE(ext.center().isApprox(t.transform(Eigen::Vector3d(1, 2, 3))));
  // The array and the derived pose must both have moved, or a later call with null parameters
  // would use the old pose.
  EXPECT_EQ(ext.params()[3], ext.center()[0]);
  EXPECT_TRUE(ext.rotation().eulerAngles().isApprox(Eigen::Vector3d(ext.params())));
  // A similarity keeps the camera-frame direction of a transformed point.
  const Eigen::Vector3d after =
      ext.rotation().matrix().transpose() * (t.transform(X) - ext.center());
  // The common rotation and translation cancel out and the scale stays: every camera-frame length
  // doubles, which leaves the image point where it was.
  EXPECT_TRUE(after.isApprox(2.0 * before, 1e-12));
}

TEST(GlobalShutter, defaultsAndOrderings) {
  const GlobalShutter ext;
  EXPECT_EQ(ext.shutterModel(), ShutterModel::GLOBAL);
  EXPECT_FALSE(ext.hasMotion());
  EXPECT_EQ(ext.numParams(), 6);
  EXPECT_EQ(ext.readoutDisplacement(), Eigen::Vector3d::Zero());
  // The indices follow the block layout, angles before centre, although the angles carry the
  // higher numbers. They are therefore not sorted, and callers must keep the order to match the
  // Jacobian columns.
  EXPECT_EQ(ext.parameterOrdering(OptimExtType::ROTATION), (std::vector<int>{20, 21, 22}));
  EXPECT_EQ(ext.parameterOrdering(OptimExtType::CENTER), (std::vector<int>{17, 18, 19}));
  EXPECT_EQ(ext.parameterOrdering(OptimExtType::ALL), (std::vector<int>{20, 21, 22, 17, 18, 19}));
  EXPECT_TRUE(ext.parameterOrdering(static_cast<OptimExtType>(5)).empty());
  // Starts at a value that cannot be the result, so the check sees that lambda was written. A
  // global shutter has one pose for all rows, hence 0.
  double lambda = 7;
  EXPECT_TRUE(ext.computeLambda(PerspectiveCamera0(10, 10), {1, 2, 3}, lambda));
  EXPECT_EQ(lambda, 0.0);
}

TEST(GlobalShutter, jacobianColumnCountsAndSimpleCases) {
  GlobalShutter ext;
  // With zero angles the rotation is the identity and the camera-frame point is X - C = (4, 7, 11)
  // - (1, 2, 3) = (3, 5, 8).
  const double p[] = {0.0, 0.0, 0.0, 1, 2, 3};
  ext.setParameters(p, OptimExtType::ALL, true);
  const double X[] = {4, 7, 11};
  ExtJacobian3 j;
  Eigen::Matrix3d jPoint;
  Eigen::Vector3d pc;
  ext.compJacPh3(nullptr, OptimExtType::NONE, X, 0.0, &j, &jPoint, pc);
  EXPECT_EQ(j.cols(), 0);
  EXPECT_EQ(pc, Eigen::Vector3d(3, 5, 8));
  EXPECT_EQ(jPoint, Eigen::Matrix3d::Identity());
  ext.compJacPh3(nullptr, OptimExtType::POSE, X, 0.0, &j, nullptr, pc);
  ASSERT_EQ(j.cols(), 6);
  Eigen::Matrix3d rotationColumns;
  // At zero angles column k is the unit axis k crossed with the point (3, 5, 8). The first column
  // is (1, 0, 0) x (3, 5, 8) = (0, -8, 5).
  rotationColumns << 0, 8, -5, -8, 0, 3, 5, -3, 0;
  EXPECT_TRUE(j.leftCols<3>().isApprox(rotationColumns));
  EXPECT_EQ(Eigen::Matrix3d(j.rightCols<3>()), Eigen::Matrix3d(-Eigen::Matrix3d::Identity()));
  // The same matrix shrinks from six columns to three, and the centre columns now start at column
  // 0.
  ext.compJacPh3(nullptr, OptimExtType::CENTER, X, 0.0, &j, nullptr, pc);
  ASSERT_EQ(j.cols(), 3);
  EXPECT_EQ(Eigen::Matrix3d(j), Eigen::Matrix3d(-Eigen::Matrix3d::Identity()));
}

// Results must be identical bit for bit whether the block is passed or left null. The lambda of
// 0.3 has no effect on a global shutter, as the last check shows by leaving it out.
TEST(GlobalShutter, nullParametersMeanTheArray) {
  GlobalShutter ext;
  const double p[] = {0.3, -0.2, 1.1, 5, -4, 20};
  ext.setParameters(p, OptimExtType::ALL, true);
  const double X[] = {1, 2, 3};
  ExtJacobian3 own, given;
  Eigen::Vector3d pcOwn, pcGiven;
  ext.compJacPh3(nullptr, OptimExtType::POSE, X, 0.3, &own, nullptr, pcOwn);
  ext.compJacPh3(p, OptimExtType::POSE, X, 0.3, &given, nullptr, pcGiven);
  EXPECT_EQ(pcOwn, pcGiven);
  EXPECT_EQ(own, given);
  EXPECT_TRUE(pcOwn.isApprox(ext.rotation().matrix().transpose() *
                             (Eigen::Vector3d(1, 2, 3) - ext.center())));
}

TEST(GlobalShutter, twoRowJacobianIsTheImagePlaneProjection) {
  GlobalShutter ext;
  // The centre at z = -20 gives X - C = (-4, 6, 23), which keeps the depth well away from zero for
  // the division by z.
  const double p[] = {0.3, -0.2, 1.1, 5, -4, -20};
  ext.setParameters(p, OptimExtType::ALL, true);
  const Eigen::Vector3d X(1, 2, 3);
  ExtJacobian2 j;
  Eigen::Matrix<double, 2, 3> jPoint;
  Eigen::Vector3d pc;
  const Eigen::VectorXd params = Eigen::Map<const Eigen::VectorXd>(p, 6);
  ext.compJacPh3(params, OptimExtType::POSE, X, 0.0, &j, &jPoint, pc);
  ASSERT_EQ(j.cols(), 6);
  // The point depends on X and C through their difference alone, so moving the centre is the
  // opposite of moving the point.
  EXPECT_TRUE(j.rightCols<3>().isApprox(-jPoint));
  // Projects by hand: the three-component point comes from the call without Jacobians and is then
  // divided by its depth.
  const auto imagePoint = [&](const Eigen::VectorXd& q, const Eigen::Vector3d& x) {
    Eigen::Vector3d c;
    ext.compJacPh3(q, OptimExtType::POSE, x, 0.0, nullptr, nullptr, c);
    return Eigen::Vector2d(c.x() / c.z(), c.y() / c.z());
  };
  for (int k = 0; k < 6; ++k) {
    Eigen::VectorXd plus = params, minus = params;
    plus[k] += 1e-6;
    minus[k] -= 1e-6;
    const Eigen::Vector2d fd = (imagePoint(plus, X) - imagePoint(minus, X)) / 2e-6;
    EXPECT_LT((fd - j.col(k)).norm(), 1e-8) << k;
  }
  for (int k = 0; k < 3; ++k) {
    const Eigen::Vector3d h = 1e-6 * Eigen::Vector3d::Unit(k);
    const Eigen::Vector2d fd = (imagePoint(params, X + h) - imagePoint(params, X - h)) / 2e-6;
    EXPECT_LT((fd - jPoint.col(k)).norm(), 1e-8) << k;
  }
  // CENTER takes three values, so the tail of the pose is passed. The rotation comes from the
  // object, which was set to the same angles.
  ext.compJacPh3(params.tail<3>(), OptimExtType::CENTER, X, 0.0, &j, nullptr, pc);
  EXPECT_EQ(j.cols(), 3);
  // A vector too short for the requested block is refused with an exception.
  EXPECT_THROW(ext.compJacPh3(Eigen::VectorXd(2), OptimExtType::POSE, X, 0.0, &j, nullptr, pc),
               std::logic_error);
}

TEST(RollingShutterLinear, motionFlagFollowsTheDisplacement) {
  RollingShutterLinear ext;
  EXPECT_EQ(ext.shutterModel(), ShutterModel::LINEAR);
  EXPECT_FALSE(ext.hasMotion());
  EXPECT_EQ(ext.numParams(), 9);
  // The setter takes the displacement over the whole readout, the array keeps half of it, and the
  // getter doubles it again.
  ext.setReadoutDisplacement({2, 0, 0});
  EXPECT_TRUE(ext.hasMotion());
  EXPECT_EQ(ext.params()[6], 1.0);
  EXPECT_EQ(ext.readoutDisplacement(), Eigen::Vector3d(2, 0, 0));
  ext.setReadoutDisplacement({0, 0, 0});
  EXPECT_FALSE(ext.hasMotion());
  // NaN is unequal to zero, so it counts as motion and does not pass for a still camera.
  ext.setReadoutDisplacement({0, std::nan(""), 0});
  EXPECT_TRUE(ext.hasMotion());
  const double all[] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Writing the block with update set must refresh the flag too, here from moving back to still.
  ext.setParameters(all, OptimExtType::ALL, true);
  EXPECT_FALSE(ext.hasMotion());
  EXPECT_EQ(ext.parameterOrdering(OptimExtType::ROTATION).size(), 3u);
  EXPECT_EQ(ext.parameterOrdering(OptimExtType::ALL),
            (std::vector<int>{20, 21, 22, 17, 18, 19, 23, 24, 25}));
}

TEST(RollingShutterLinear, poseDuringReadout) {
  RollingShutterLinear ext;
  const double p[] = {0.1, 0.2, 0.3, 10, 20, 30, 1, 2, 3};
  ext.setParameters(p, OptimExtType::ALL, true);
  Eigen::Vector3d c;
  Rotation r;
  // The centre at lambda is C + lambda * half displacement: 10 + 0.5 * 1 = 10.5 for x. The last
  // argument true leaves the motion out and returns the stored centre.
  ASSERT_TRUE(ext.getTransform(0.5, c, r, false));
  EXPECT_EQ(c, Eigen::Vector3d(10.5, 21, 31.5));
  EXPECT_EQ(r.matrix(), ext.rotation().matrix());
  ASSERT_TRUE(ext.getTransform(0.5, c, r, true));
  EXPECT_EQ(c, Eigen::Vector3d(10, 20, 30));
  EXPECT_EQ(ext.position(-1), Eigen::Vector3d(9, 18, 27));

  // Without motion the readout position makes no difference, so the centre stays at zero.
  RollingShutterLinear still;
  ASSERT_TRUE(still.getTransform(0.7, c, r, false));
  EXPECT_EQ(c, Eigen::Vector3d::Zero());
}

// The corrections shift an image point or ray by the motion up to lambda, seen at depth 80, and
// the inverse takes the shift back.
TEST(RollingShutterLinear, corrections) {
  RollingShutterLinear ext;
  Eigen::Vector2d point(0.1, -0.2);
  ext.applyRollingShutterCorrection(point, 0.7);
  EXPECT_EQ(point, Eigen::Vector2d(0.1, -0.2));

  // Motion across the image plane (w_z = 0): forward then inverse is exact.
  ext.setReadoutDisplacement({4, -2, 0});
  // Half of (4, -2) times 0.5 is (1, -0.5), and dividing by the depth of 80 gives the shift in the
  // image plane.
  ext.applyRollingShutterCorrection(point, 0.5);
  EXPECT_TRUE(point.isApprox(Eigen::Vector2d(0.1 + 1.0 / 80, -0.2 - 0.5 / 80)));
  ext.applyInverseRollingShutterCorrection(point, 0.5);
  EXPECT_TRUE(point.isApprox(Eigen::Vector2d(0.1, -0.2), 1e-14));

  // Along the axis the two place their input at depth 80 and do not quite undo each other.
  ext.setReadoutDisplacement({0, 0, 4});
  // Half of 4 moves the depth to 82 on the way out and to 78 on the way back. The point ends up
  // scaled by 6400 / 6396, about 6e-4 off, which lies between the two tolerances below.
  ext.applyRollingShutterCorrection(point, 1.0);
  ext.applyInverseRollingShutterCorrection(point, 1.0);
  EXPECT_FALSE(point.isApprox(Eigen::Vector2d(0.1, -0.2), 1e-9));
  EXPECT_TRUE(point.isApprox(Eigen::Vector2d(0.1, -0.2), 1e-2));

  Eigen::Vector3d ray(0, 0, 1);
  // The ray form returns a unit vector, so the length has to be restored after the shift.
  ext.applyRollingShutterCorrection(ray, 1.0);
  EXPECT_NEAR(ray.norm(), 1.0, 1e-15);
  ext.setReadoutDisplacement({160, 0, 0});
  ray = {0, 0, 1};
  // At depth 80 the ray ends at (0, 0, 80). Half of 160 is taken off x, which gives (-80, 0, 80)
  // and thus 45 degrees.
  ext.applyInverseRollingShutterCorrection(ray, 1.0);
  EXPECT_TRUE(ray.isApprox(Eigen::Vector3d(-1, 0, 1).normalized()));
}

TEST(RollingShutterLinear, readoutTimeOfAWorldPoint) {
  const PerspectiveCamera0 camera(1000.0, 500.0, 400.0, 1000, 801);
  RollingShutterLinear ext;
  // Static: one iteration gives the point's own row.
  const Eigen::Vector3d X(0.1, 0.3, 2.0);  // row 400 + 150
  double lambda = 9;
  ASSERT_TRUE(ext.computeLambda(camera, X, lambda));
  EXPECT_NEAR(lambda, 2.0 * 550.0 / 800.0 - 1.0, 1e-12);
  // Moving along the rows: the image row at the found time is the row being read.
  ext.setReadoutDisplacement({0, 0.2, 0});
  ASSERT_TRUE(ext.computeLambda(camera, X, lambda));
  const Eigen::Vector3d pc = ext.rotation().matrix().transpose() * (X - ext.position(lambda));
  EXPECT_NEAR(400.0 + 1000.0 * pc.y() / pc.z(), lambda2row(camera, lambda), 1e-3);
  // Behind the camera: no projection, lambda untouched.
  lambda = 9;
  EXPECT_FALSE(ext.computeLambda(camera, {0, 0, -5}, lambda));
  EXPECT_EQ(lambda, 9);
}

TEST(RollingShutterLinear, applyTransformTurnsTheDisplacement) {
  RollingShutterLinear ext;
  const double p[] = {0.1, 0.2, 0.3, 10, 20, 30, 1, 0, 0};
  ext.setParameters(p, OptimExtType::ALL, true);
  // A displacement is a difference of positions, so it is turned and scaled but not translated.
  // (1, 0, 0) becomes a vector of length 2 along the y axis, without a trace of the (5, 5, 5).
  const RigidTransform3D t(Rotation(0, 0, kPi / 2), {5, 5, 5}, 2.0);
  ext.applyTransform(t);
  const Eigen::Vector3d expected = 2.0 * (t.rotation().matrix() * Eigen::Vector3d(1, 0, 0));
  EXPECT_TRUE(Eigen::Vector3d(ext.params() + 6).isApprox(expected, 1e-12));
  EXPECT_TRUE(ext.hasMotion());
}

TEST(RollingShutterLinear, helpers) {
  // Lambda runs from -1 at row 0 to 1 at the last row, which is 2999 and not 3000. Its zero falls
  // midway between two rows.
  EXPECT_EQ(lambda2row(3000, -1), 0.0);
  EXPECT_EQ(lambda2row(3000, 1), 2999.0);
  EXPECT_EQ(lambda2row(3000, 0), 1499.5);
  RollingShutterLinear ext;
  ext.setReadoutDisplacement({2, 4, 6});
  // A readout time this close to zero yields zero speed instead of a huge quotient. Otherwise the
  // full displacement is divided by the time, 2 / 0.5 = 4.
  EXPECT_EQ(getCameraSpeed(ext, 1e-16), Eigen::Vector3d::Zero());
  EXPECT_EQ(getCameraSpeed(ext, 0.5), Eigen::Vector3d(4, 8, 12));
  EXPECT_EQ(getCameraDisplacement({4, 8, 12}, 0.5), Eigen::Vector3d(2, 4, 6));
  ExtJacobian2 j;
  Eigen::Vector3d pc;
  // The two-row form throws for this class even though six values are the right length for POSE.
  EXPECT_THROW(ext.compJacPh3(Eigen::VectorXd(6), OptimExtType::POSE, Eigen::Vector3d(1, 2, 3), 0.0,
                              &j, nullptr, pc),
               std::runtime_error);
}

}  // namespace
}  // namespace velmora
