/*
 * Checks how gyro samples taken during a rolling-shutter readout are turned into camera rotations.
 * Image position lambda runs from -1 to 1 and maps to a time, then to a sample index plus
 * fraction, and getRot integrates the rates from the readout centre to that point. The centre is
 * therefore the reference with identity rotation. Objects built through setters get their timings
 * and rates first and then init(), before rotations are read.
 */
#include "Velmora/camera/externals/ImageIMUSamples.h"

#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <cmath>
#include <vector>

namespace velmora {
namespace {

using camera::transform::Rotation;

// Builds a 25 ms readout sampled every 5 ms, so the centre lies at 12.5 ms, which is sample 2 plus
// 0.5.
ImageIMUSamples constantRate(const Eigen::Vector3d& w, int count = 20) {
  ImageIMUSamples s;
  s.setReadoutTime(0.025);
  s.setTimeOffset(0.0);
  s.setSamplingFrequency(200.0);
  for (int i = 0; i < count; ++i) s.addW(w);
  s.init();
  return s;
}

TEST(ImageIMUSamples, defaultsAndConstructionWithoutRates) {
  const ImageIMUSamples empty(25, 1000, 200, 0, {});
  // Without rates the timing arguments are ignored as well, and the object stays in its default
  // state.
  EXPECT_EQ(empty.readoutTime(), 0.0);
  EXPECT_EQ(empty.timeOffset(), 0.0);
  EXPECT_EQ(empty.samplePeriod(), 0.0);
  EXPECT_EQ(empty.centreIndex(), 0u);
  EXPECT_EQ(empty.centreFraction(), 0.5);
  EXPECT_FALSE(empty.hasMotion());
  EXPECT_TRUE(empty.getRot(0.3).matrix().isIdentity());
}

TEST(ImageIMUSamples, constructionFromReadoutTiming) {
  const std::vector<Eigen::Vector3d> rates(20, Eigen::Vector3d(1, 2, 3));
  const ImageIMUSamples s(25, 1000, 200, 0, rates);
  // 25 / 1000 gives the 0.025 s readout and 1 / 200 the sample period; half the readout is 2.5
  // periods, hence index 2 and fraction 0.5.
  EXPECT_DOUBLE_EQ(s.readoutTime(), 0.025);
  EXPECT_DOUBLE_EQ(s.samplePeriod(), 0.005);
  EXPECT_EQ(s.centreIndex(), 2u);
  EXPECT_NEAR(s.centreFraction(), 0.5, 1e-12);
  // Rates are turned into the camera frame: roughly (w_y, -w_x, w_z).
  EXPECT_TRUE(s.angularRates()[0].isApprox(Eigen::Vector3d(2, -1, 3), 1e-15));
  EXPECT_TRUE(s.hasMotion());
}

TEST(ImageIMUSamples, timeConversions) {
  ImageIMUSamples s = constantRate({0, 0, 1});
  s.setTimeOffset(0.01);
  // Run again after the offset change, so that values derived from the timings match it.
  s.init();
  EXPECT_DOUBLE_EQ(s.lambda2time(-1), 0.01);
  EXPECT_DOUBLE_EQ(s.lambda2time(1), 0.035);
  EXPECT_NEAR(s.time2lambda(s.lambda2time(0.3)), 0.3, 1e-12);
  unsigned long k = 0;
  double frac = 0;
  s.lambda2sample(0.0, k, frac);  // 0.0225 s = 4.5 samples
  EXPECT_EQ(k, 4u);
  EXPECT_NEAR(frac, 0.5, 1e-9);
  // The end of the readout is 0.01 + 0.025 = 0.035 s, which is 7 samples.
  EXPECT_EQ(s.sampleIndex(1.0), 7u);
  EXPECT_NEAR(s.lambda(4, 0.5), 0.0, 1e-12);

  // A zero or negative frequency gives period 0, and lambda2sample must then return sample 0
  // rather than divide by it.
  s.setSamplingFrequency(0.0);
  EXPECT_EQ(s.samplePeriod(), 0.0);
  s.lambda2sample(0.7, k, frac);
  EXPECT_EQ(k, 0u);
  EXPECT_EQ(frac, 0.0);
  s.setSamplingFrequency(-5.0);
  EXPECT_EQ(s.samplePeriod(), 0.0);
}

TEST(ImageIMUSamples, constantRateIntegratesToRotationAboutItsAxis) {
  // Steps of 0.0127 rad are first-order; scaled by 16 every step, partial ones included, turns
  // by more than 0.02 rad and is exact.
  const Eigen::Vector3d w(0.4, -1.5, 2.0);
  for (const double scale : {1.0, 16.0}) {
    ImageIMUSamples s = constantRate(scale * w);
    const double tc = 0.0125;
    EXPECT_TRUE(s.getRot(s.centreIndex(), s.centreFraction()).matrix().isIdentity(1e-15));
    for (unsigned long k : {0ul, 1ul, 2ul, 3ul, 6ul, 19ul}) {
      for (double frac : {0.0, 0.3, 0.9}) {
        // Time from the centre, negative before it: k = 0 with fraction 0 gives -0.0125 s and a
        // turn the other way.
        const double dt = (k + frac) * 0.005 - tc;
        const Eigen::Matrix3d expected =
            Eigen::AngleAxisd(scale * w.norm() * dt, w.normalized()).matrix();
        const Eigen::Matrix3d actual = s.getRot(k, frac).matrix();
        // First-order steps are accurate to the square of their angle.
        EXPECT_LT((actual - expected).norm(), scale == 1.0 ? 2e-3 : 1e-11)
            << "k " << k << " frac " << frac;
      }
    }
  }
}

TEST(ImageIMUSamples, cacheGivesTheSameRotations) {
  ImageIMUSamples s;
  s.setReadoutTime(0.05);
  s.setTimeOffset(0.004);
  s.setSamplingFrequency(200.0);
  // Rates vary from sample to sample, so a wrong order of the multiplied steps would show, which a
  // constant rate would hide.
  for (int i = 0; i < 15; ++i) s.addW(Eigen::Vector3d(0.5 * std::sin(i), 4.0, -3.0 + i));
  s.init();
  // The centre is at 0.004 + 0.025 = 0.029 s, sample 5, so the cache is exercised on both sides of
  // it.
  ASSERT_GE(s.centreIndex(), 2u);
  std::vector<Eigen::Matrix3d> uncached;
  // Runs past the 15 stored rates, to cover indices beyond the end with and without the cache.
  for (unsigned long k = 0; k < 18; ++k) {
    for (double frac : {0.0, 0.25, 0.75}) uncached.push_back(s.getRot(k, frac).matrix());
  }
  s.cacheRot();
  std::size_t i = 0;
  for (unsigned long k = 0; k < 18; ++k) {
    for (double frac : {0.0, 0.25, 0.75}) {
      EXPECT_LT((s.getRot(k, frac).matrix() - uncached[i++]).norm(), 1e-12) << k << " " << frac;
    }
  }
  s.clearCacheRot();
  // After clearing, the result must match bit for bit; entry 1 is k = 0 with fraction 0.25.
  EXPECT_EQ(s.getRot(0, 0.25).matrix(), uncached[1]);
}

TEST(ImageIMUSamples, zeroRatesGiveIdentity) {
  const ImageIMUSamples s = constantRate(Eigen::Vector3d::Zero());
  for (double lambda : {-1.0, -0.2, 0.0, 0.6, 1.0}) {
    EXPECT_TRUE(s.getRot(lambda).matrix().isIdentity(0.0));
  }
  // Sample 99 is far beyond the 20 stored ones and still gives exact identity.
  EXPECT_TRUE(s.getSampleRot(99, 1.0).matrix().isIdentity(0.0));
}

TEST(ImageIMUSamples, addKeepsRatesAndAccelerationsTogether) {
  ImageIMUSamples s;
  EXPECT_TRUE(s.add({1, 0, 0}, {0, 0, 9.8}));
  s.addW({0, 1, 0});
  // addW left two rates but one acceleration, so a further pair is refused as a whole and neither
  // list grows.
  EXPECT_FALSE(s.add({0, 0, 1}, {0, 0, 0}));
  EXPECT_EQ(s.angularRates().size(), 2u);
  EXPECT_EQ(s.accelerations().size(), 1u);
  // With unequal counts even index 0 reads as zero, although an acceleration of 9.8 is stored
  // there.
  EXPECT_EQ(s.getSampleAcc(0, Rotation()), Eigen::Vector3d::Zero());
  EXPECT_EQ(s.getSampleAcc(5, Rotation()), Eigen::Vector3d::Zero());
  ImageIMUSamples turned;
  const Rotation quarter(0, 0, 1.5707963267948966);
  EXPECT_TRUE(turned.add({1, 0, 0}, {1, 0, 0}, quarter));
  EXPECT_TRUE(turned.angularRates()[0].isApprox(quarter.matrix() * Eigen::Vector3d(1, 0, 0)));
  EXPECT_TRUE(turned.accelerations()[0].isApprox(quarter.matrix() * Eigen::Vector3d(1, 0, 0)));
}

TEST(ImageIMUSamples, equalityComparesTimesAndRatesOnly) {
  ImageIMUSamples a, b;
  a.add({1, 2, 3}, {0, 0, 1});
  b.add({1, 2, 3}, {5, 5, 5});
  EXPECT_TRUE(a == b);
  // Times compare with a tolerance between 5e-7 and 2e-6 s, while a rate difference of 1e-6
  // already counts as unequal.
  b.setReadoutTime(5e-7);
  EXPECT_TRUE(a == b);
  b.setReadoutTime(2e-6);
  EXPECT_FALSE(a == b);
  ImageIMUSamples c;
  c.add({1, 2, 3.000001}, {0, 0, 1});
  EXPECT_FALSE(a == c);
  a.clear();
  EXPECT_FALSE(a.hasMotion());
  EXPECT_EQ(a.centreFraction(), 0.5);
  EXPECT_TRUE(a == ImageIMUSamples());
}

TEST(ImageIMUSamples, trajectoryIsTheRotation) {
  const ImageIMUSamples s = constantRate({0.3, 0.1, -0.2});
  Rotation r;
  Eigen::Vector3d position(7, 7, 7);
  EXPECT_TRUE(s.getTraj(0.4, Rotation(), r, position));
  EXPECT_EQ(r.matrix(), s.getRot(0.4).matrix());
  // The call succeeds but leaves the position as the caller set it, since only rotation is
  // derived.
  EXPECT_EQ(position, Eigen::Vector3d(7, 7, 7));
}

}  // namespace
}  // namespace velmora
