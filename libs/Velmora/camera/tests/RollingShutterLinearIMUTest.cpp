/*
 * Checks the shutter model that adds gyroscope rates to the linear motion during readout. Samples
 * are configured, initialised and handed over with setIMUSamples, after which computeLambda finds
 * the moment at which a point is read and getTransform gives the pose at that moment. Without
 * rates the model has to match the linear one, except that it finds no readout time.
 */
#include "Velmora/camera/externals/RollingShutterLinearIMU.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "Velmora/camera/calib/Projection.h"
#include "Velmora/camera/lens/PerspectiveCamera.h"

namespace velmora {
namespace {

using camera::transform::Rotation;

// 801 rows read in 30 ms while the camera turns about its x axis, sampled at 400 Hz.
ImageIMUSamples rollingSamples(int count = 16) {
  // The settings and rates are in place before init() is called. The readout spans 0.03 * 400 = 12
  // sample periods and the offset another 0.4, which the default 16 rates exceed. The rate about x
  // climbs from 0.6 to 0.9.
  ImageIMUSamples s;
  s.setReadoutTime(0.03);
  s.setTimeOffset(0.001);
  s.setSamplingFrequency(400.0);
  for (int i = 0; i < count; ++i) s.addW(Eigen::Vector3d(0.6 + 0.02 * i, 0.1, -0.05));
  s.init();
  return s;
}

TEST(RollingShutterLinearIMU, defaults) {
  const RollingShutterLinearIMU ext;
  EXPECT_EQ(ext.shutterModel(), ShutterModel::IMU);
  EXPECT_FALSE(ext.hasMotion());
  EXPECT_EQ(ext.numParams(), 9);
  EXPECT_EQ(ext.parameterOrdering(OptimExtType::ALL).size(), 9u);
  std::ostringstream os;
  os << ext;
  // Only the text after the last newline is compared, which is the line about the samples.
  EXPECT_EQ(os.str().substr(os.str().rfind('\n') + 1),
            "0 imu samples, offset 0, sample time 0, readout time 0");
}

TEST(RollingShutterLinearIMU, motionFlag) {
  RollingShutterLinearIMU ext;
  ext.setIMUSamples(rollingSamples());
  EXPECT_TRUE(ext.hasMotion());
  const double p[] = {0, 0, 0, 1, 2, 3, 0, 0, 0};
  // The three zero motion entries clear the flag that setIMUSamples raised, and the pose at 0.8
  // then shows no rotation at all. The order of the two setters therefore matters.
  ext.setParameters(p, OptimExtType::ALL, true);
  EXPECT_FALSE(ext.hasMotion());
  Eigen::Vector3d c;
  Rotation r;
  ext.getTransform(0.8, c, r, false);
  EXPECT_EQ(c, Eigen::Vector3d(1, 2, 3));
  EXPECT_TRUE(r.matrix().isIdentity(0.0));
}

TEST(RollingShutterLinearIMU, withoutRatesBehavesLikeTheLinearModelExceptForTheReadoutTime) {
  RollingShutterLinearIMU imu;
  RollingShutterLinear linear;
  const double p[] = {0.1, -0.2, 0.3, 1, 2, 3, 0.2, 0.1, -0.3};
  imu.setParameters(p, OptimExtType::ALL, true);
  linear.setParameters(p, OptimExtType::ALL, true);
  Eigen::Vector3d ci, cl;
  Rotation ri, rl;
  imu.getTransform(0.4, ci, ri, false);
  linear.getTransform(0.4, cl, rl, false);
  EXPECT_EQ(ci, cl);
  EXPECT_TRUE(ri.matrix().isApprox(rl.matrix()));
  Eigen::Vector2d a(0.1, 0.2), b(0.1, 0.2);
  imu.applyRollingShutterCorrection(a, 0.4);
  linear.applyRollingShutterCorrection(b, 0.4);
  EXPECT_TRUE(a.isApprox(b));
  const double X[] = {4, 5, 20};
  Eigen::Vector3d pi, pl;
  ExtJacobian3 ji, jl;
  imu.compJacPh3(nullptr, OptimExtType::ALL, X, 0.4, &ji, nullptr, pi);
  linear.compJacPh3(nullptr, OptimExtType::ALL, X, 0.4, &jl, nullptr, pl);
  EXPECT_TRUE(pi.isApprox(pl));
  EXPECT_TRUE(ji.isApprox(jl));
  // The default samples have no readout time, so no readout time is ever found.
  const PerspectiveCamera0 camera(1000.0, 500.0, 400.0, 1000, 801);
  double lambda = 5;
  EXPECT_FALSE(imu.computeLambda(camera, {0.1, 0.1, 10.0}, lambda));
  // A failed search leaves lambda at its previous value.
  EXPECT_EQ(lambda, 5);
  EXPECT_TRUE(linear.computeLambda(camera, {0.1, 0.1, 10.0}, lambda));
}

TEST(RollingShutterLinearIMU, readoutTimeMatchesTheRowBeingRead) {
  const PerspectiveCamera0 camera(1000.0, 500.0, 400.0, 1000, 801);
  RollingShutterLinearIMU ext;
  ext.setIMUSamples(rollingSamples());
  // Without any motion these points would fall on rows 450, 233 and 650, for example 400 + 1000 *
  // 0.1 / 2 = 450, so they spread over the readout.
  const Eigen::Vector3d points[] = {{0.05, 0.1, 2.0}, {-0.3, -0.25, 1.5}, {0.2, 0.3, 1.2}};
  for (const Eigen::Vector3d& X : points) {
    SCOPED_TRACE(X.transpose());
    double lambda = 9;
    ASSERT_TRUE(ext.computeLambda(camera, X, lambda));
    Eigen::Vector3d c;
    Rotation r;
    ext.getTransform(lambda, c, r, false);
    Eigen::Vector2d px;
    // This closes the loop: the pose at the found moment must image the point on the row read at
    // that moment, to within one row.
    ASSERT_TRUE(velmora::transform(camera, r.matrix().transpose() * (X - c), px));
    EXPECT_NEAR(px.y(), lambda2row(camera, lambda), 1.0);
  }
}

TEST(RollingShutterLinearIMU, singleRateSearchesOnlyItsSample) {
  const PerspectiveCamera0 camera(1000.0, 500.0, 400.0, 1000, 801);
  RollingShutterLinearIMU ext;
  ext.setIMUSamples(rollingSamples(1));
  double lambda = 9;
  // Imaged below the last row: the start sample, that of the last row, does not contain it, and
  // with one rate there is no other sample to try.
  EXPECT_FALSE(ext.computeLambda(camera, {0.0, 0.6, 1.0}, lambda));
  EXPECT_EQ(lambda, 9);
}

TEST(RollingShutterLinearIMU, fractionsJustOutsideASampleSnapToItsEnds) {
  // Samples of 3 ms over a 30 ms readout of 801 rows: sample 3 reads rows 240 to 320.
  const PerspectiveCamera0 camera(1000.0, 500.0, 400.0, 1000, 801);
  ImageIMUSamples samples;
  samples.setReadoutTime(0.03);
  samples.setSamplingFrequency(1000.0 / 3.0);
  samples.init();
  RollingShutterLinearIMU ext;
  ext.setIMUSamples(samples);
  // At depth 1, with focal length 1000 and cy = 400, this point is imaged exactly on the given
  // row.
  const auto atRow = [](double row) { return Eigen::Vector3d(0.0, (row - 400.0) / 1000.0, 1.0); };
  struct Case {
    double row, expected;
  };
  // The fraction is (row - 240) / 80. Rows 236 and 324 give -0.05 and 1.05 and are moved to 0 and
  // 1, while 200 and 340 lie too far out and keep -0.5 and 1.25.
  const Case cases[] = {{236, 0.0}, {324, 1.0}, {280, 0.5}, {200, -0.5}, {340, 1.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_NEAR(ext.fractionInSample(camera, atRow(c.row), 3, 0, 0.0, 1.0), c.expected, 1e-9);
  }
  // The snapped values must be the exact ends, not just close to them.
  EXPECT_EQ(ext.fractionInSample(camera, atRow(236), 3, 0, 0.0, 1.0), 0.0);
  EXPECT_EQ(ext.fractionInSample(camera, atRow(324), 3, 0, 0.0, 1.0), 1.0);
}

TEST(RollingShutterLinearIMU, correctionsWithRotation) {
  RollingShutterLinearIMU ext;
  ext.setIMUSamples(rollingSamples());
  Eigen::Vector2d point(0.1, -0.2);
  ext.applyRollingShutterCorrection(point, 0.9);
  EXPECT_FALSE(point.isApprox(Eigen::Vector2d(0.1, -0.2), 1e-6));
  // Without displacement the inverse undoes the rotation, up to the non-orthogonality of the
  // first-order steps (their squared angle).
  ext.applyInverseRollingShutterCorrection(point, 0.9);
  EXPECT_LT((point - Eigen::Vector2d(0.1, -0.2)).norm(), 1e-5);
  // The 3-D corrections see the linear motion only.
  Eigen::Vector3d ray = Eigen::Vector3d(0.1, -0.2, 1.0).normalized();
  const Eigen::Vector3d before = ray;
  // No displacement has been set, so the linear part does nothing and the ray stays put despite
  // the rates.
  ext.applyRollingShutterCorrection(ray, 0.9);
  EXPECT_TRUE(ray.isApprox(before));
}

TEST(RollingShutterLinearIMU, equalityAndCloneIncludeTheSamples) {
  RollingShutterLinearIMU a, b;
  ImageIMUSamples sa, sb;
  sa.add({1, 0, 0}, {0, 0, 1});
  sb.add({1, 0, 0}, {0, 0, 2});
  a.setIMUSamples(sa);
  b.setIMUSamples(sb);
  // The samples differ only in the second vector given to add(), and equality ignores that one. A
  // change in the first vector, the angular rate, does count.
  EXPECT_TRUE(a.equal(b));
  ImageIMUSamples sc;
  sc.add({1, 0, 0.5}, {0, 0, 1});
  b.setIMUSamples(sc);
  EXPECT_FALSE(a.equal(b));
  const std::unique_ptr<CameraExternals> copy = a.clone();
  EXPECT_TRUE(copy->equal(a));
  // The cast to a reference throws if clone() returns another type, so this line also checks that
  // the copy keeps its class.
  EXPECT_EQ(dynamic_cast<const RollingShutterLinearIMU&>(*copy).imuSamples().angularRates(),
            sa.angularRates());
  EXPECT_FALSE(a.equal(RollingShutterLinear()));
}

}  // namespace
}  // namespace velmora
