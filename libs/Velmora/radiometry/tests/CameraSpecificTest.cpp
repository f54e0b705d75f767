/*
 * Checks the correctors that turn pixel values into radiance for specific camera models, one pixel
 * formula at a time. The helpers build a camera with round numbers and hand it to a corrector as
 * data sources, together with normalization and settings; the tests then ask isApplicable and call
 * apply on images filled with 1.0, so the output is the correction factor itself. Wrong input is
 * expected to end in typed errors, some of them with a fixed message.
 */
#include <gtest/gtest.h>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/corrector/KestraneAlderwickPlusOpticalCamera.h"
#include "Velmora/radiometry/optical/corrector/KestraneAlderwickV1OpticalCamera.h"
#include "Velmora/radiometry/optical/corrector/MicaSenseRedEdgeOpticalCamera.h"
#include "Velmora/radiometry/tests/TestSupport.h"

namespace velmora::radiometry::optical {
namespace {

using testing::filled;

// a2 and a3 shape how the exposure time changes from row to row; with both at zero all rows share
// one exposure. The sensor has 101 rows so that row 100 exists, and 2 columns.
Camera micaSenseCamera(float a2, float a3) {
  Camera camera = testing::makeCamera(1, 101, 2);
  camera.fNumber = 2.0f;
  camera.exposureTime = 0.001f;
  camera.sensitivity = {1.0f};
  camera.cameraModel = MicaSense3kModel{a2, a3};
  return camera;
}

testing::Prepared<corrector::MicaSenseRedEdgeOpticalCamera> makeMicaSense(const Camera& camera) {
  testing::Prepared<corrector::MicaSenseRedEdgeOpticalCamera> micaSense(
      {testing::normalizationSource(1.0 / 65535, 0.0), testing::sensorSource(camera),
       testing::settingsSource(CorrectionType::Camera)});
  return micaSense;
}

TEST(MicaSenseRedEdgeOpticalCamera, constantRowFactorWithoutRowTerms) {
  const auto micaSense = makeMicaSense(micaSenseCamera(0.0f, 0.0f));
  ASSERT_TRUE(micaSense.isApplicable());
  BandImages images{filled(101, 2, 1.0f)};
  micaSense.apply(images, {0, 0});
  // This is fNumber squared over exposure, sensitivity and ISO 100. The 65536 / 65535 arises
  // because the corrector multiplies the normalization scale of 1 / 65535 by 65536.
  const float expected = static_cast<float>(4.0 / (0.001 * 65536.0 / 65535.0 * 100.0));
  EXPECT_NEAR(expected, 39.9994f, 1e-4);
  EXPECT_TRUE(images[0].isApprox(filled(101, 2, expected)));
}

TEST(MicaSenseRedEdgeOpticalCamera, exposureGrowsAlongTheRows) {
  const auto micaSense = makeMicaSense(micaSenseCamera(1e-5f, 0.0f));
  BandImages images{filled(101, 2, 1.0f)};
  micaSense.apply(images, {0, 0});
  // Row 100 is exposed for 0.001 + 100 * 1e-5 = 0.002 s, twice as long as row 0, so its factor is
  // half as large.
  EXPECT_NEAR(images[0](100, 0) / images[0](0, 0), 0.5f, 1e-5);
}

TEST(MicaSenseRedEdgeOpticalCamera, applicabilityAndRefusals) {
  Camera other = micaSenseCamera(0.0f, 0.0f);
  other.cameraModel = {};
  EXPECT_FALSE(makeMicaSense(other).isApplicable());

  Camera zeroExposure = micaSenseCamera(0.0f, 0.0f);
  zeroExposure.exposureTime = 0.0f;
  BandImages images{filled(2, 2, 1.0f)};
  EXPECT_THROW(makeMicaSense(zeroExposure).apply(images, {0, 0}), InvalidData);
  Camera zeroIso = micaSenseCamera(0.0f, 0.0f);
  zeroIso.iso = 0;
  EXPECT_THROW(makeMicaSense(zeroIso).apply(images, {0, 0}), InvalidData);
  BandImages two{filled(1, 1, 1.0f), filled(1, 1, 1.0f)};
  EXPECT_THROW(makeMicaSense(micaSenseCamera(0.0f, 0.0f)).apply(two, {0, 0}), InvalidData);

  // Neither normalization nor settings are offered, and the message expected is the one about
  // normalization.
  testing::Prepared<corrector::MicaSenseRedEdgeOpticalCamera> withoutNormalization(
      {testing::sensorSource(micaSenseCamera(0.0f, 0.0f))});
  try {
    withoutNormalization.apply(images, {0, 0});
    // Reached only if nothing was thrown; FAIL records the failure and returns from the test.
    FAIL();
  } catch (const MissingData& error) {
    EXPECT_STREQ(error.what(), "No image normalization");
  }
}

Camera alderwickCamera() {
  Camera camera = testing::makeCamera(1, 8, 4);
  camera.fNumber = 2.0f;
  camera.exposureTime = 0.01f;
  camera.sensitivity = {2.0f};
  // The last value, 0.5, is the additive term that the V1 test finds in its denominator.
  camera.cameraModel = AlderwickCameraModel{1, 0.0f, 0, 0.5f};
  return camera;
}

TEST(KestraneAlderwickV1OpticalCamera, additiveTermJoinsTheDenominator) {
  testing::Prepared<corrector::KestraneAlderwickV1OpticalCamera> v1(
      {testing::normalizationSource(1.0, 0.0), testing::sensorSource(alderwickCamera()),
       testing::settingsSource(CorrectionType::Camera)});
  ASSERT_TRUE(v1.isApplicable());
  BandImages images{filled(2, 2, 1.0f)};
  v1.apply(images, {0, 0});
  // 2^2 / (0.01 * 100 * 2 + 0.5) = 4 / 2.5 = 1.6. Without the additive term the result would be 2.
  EXPECT_FLOAT_EQ(images[0](0, 0), 1.6f);
  BandImages two{filled(1, 1, 1.0f), filled(1, 1, 1.0f)};
  try {
    v1.apply(two, {0, 0});
    FAIL();
  } catch (const InvalidData& error) {
    EXPECT_STREQ(error.what(),
                 "Correcting for optical effects: invalid number of channels, found 2 but "
                 "expected 1 from image metadata");
  }
}

// The two Alderwick correctors share one chain, so V1 must step aside when CMOS parameters are
// usable; otherwise both would correct the same image. The 2 x 2 matrix here divides the 8 x 4
// sensor evenly.
TEST(KestraneAlderwickV1OpticalCamera, leavesUsableCmosToThePlusCorrector) {
  alderwick::CMOSParameters cmos{filled(2, 2, 0.0f), 1.0};
  testing::Prepared<corrector::KestraneAlderwickV1OpticalCamera> v1(
      {testing::normalizationSource(1.0, 0.0), testing::sensorSource(alderwickCamera()),
       std::make_shared<datasource::KestraneAlderwickPlusCMOS>(cmos),
       testing::settingsSource(CorrectionType::Camera)});
  EXPECT_FALSE(v1.isApplicable());

  Camera twoBands = alderwickCamera();
  twoBands.channelCount = 2;
  twoBands.sensitivity = {1.0f, 1.0f};
  corrector::KestraneAlderwickV1OpticalCamera refused;
  // A two-band camera is refused as soon as its description is offered, before any call to apply.
  EXPECT_THROW(testing::offer(refused, {testing::sensorSource(twoBands)}), Error);
}

testing::Prepared<corrector::KestraneAlderwickPlusOpticalCamera> makePlus(
    const Camera& camera, const alderwick::CMOSParameters& cmos) {
  testing::Prepared<corrector::KestraneAlderwickPlusOpticalCamera> plus(
      {testing::normalizationSource(1.0, 0.0), testing::sensorSource(camera),
       std::make_shared<datasource::KestraneAlderwickPlusCMOS>(cmos),
       testing::settingsSource(CorrectionType::Camera)});
  return plus;
}

TEST(KestraneAlderwickPlusOpticalCamera, constantDeltaGivesOneFactorEverywhere) {
  const alderwick::CMOSParameters cmos{filled(4, 2, 0.01f), 2.0};
  const auto plus = makePlus(alderwickCamera(), cmos);
  ASSERT_TRUE(plus.isApplicable());
  BandImages images{filled(3, 2, 1.0f)};
  // The 4 x 2 matrix splits the 8 x 4 sensor into blocks of 2 x 2 pixels. The window covers rows 4
  // to 6 and columns 1 to 2, so it crosses block borders in both directions. The additive term 0.5
  // has no part in the expected value.
  plus.apply(images, {1, 4});
  // N^2 / ((delta + t) * ISO * s * sensitivity) = 4 / (0.02 * 100 * 2)
  const float expected = static_cast<float>(4.0 / ((0.01f + 0.01f) * 100.0 * 2.0));
  for (Eigen::Index i = 0; i < images[0].size(); ++i) {
    EXPECT_NEAR(images[0].data()[i], expected, 1e-5);
  }
}

TEST(KestraneAlderwickPlusOpticalCamera, refusesBadBlocksWindowsAndFactors) {
  Camera camera = alderwickCamera();
  camera.width = 1280;
  camera.height = 960;
  BandImages images{filled(2, 2, 1.0f)};
  // 960 / 12 and 1280 / 16 are both 80, so this matrix fits. With 15 columns, 1280 / 15 is not
  // whole and the matrix is refused.
  EXPECT_NO_THROW(makePlus(camera, {filled(12, 16, 0.0f), 1.0}).apply(images, {0, 0}));
  try {
    makePlus(camera, {filled(12, 15, 0.0f), 1.0}).apply(images, {0, 0});
    FAIL();
  } catch (const InvalidData& error) {
    EXPECT_STREQ(error.what(),
                 "Alderwick delta exposure model: matrix (960,1280) cannot be divided in blocks "
                 "of (12,15)");
  }
  // The image is two columns wide, so starting at column 1279 it would reach column 1280, one past
  // the last.
  EXPECT_THROW(makePlus(camera, {filled(12, 16, 0.0f), 1.0}).apply(images, {1279, 0}), InvalidData);
  EXPECT_THROW(makePlus(camera, {filled(12, 16, 0.0f), 0.0}).apply(images, {0, 0}), InvalidData);
  Camera small = alderwickCamera();
  // The 2 x 1 matrix divides the 8 x 4 sensor into whole blocks of 4 x 4, so it is not
  // divisibility that makes it unacceptable.
  EXPECT_THROW(makePlus(small, {filled(2, 1, 0.0f), 1.0}).apply(images, {0, 0}),
               std::runtime_error);
}

}  // namespace
}  // namespace velmora::radiometry::optical
