/*
 * Checks the functions that turn camera-specific EXIF and XMP tags into fields of Camera or
 * SensorInfo. The tests build their inputs in memory, so no sample image is needed, and the
 * functions change the record they are handed in place. Where a result depends on the f-number or
 * ISO, the test puts these into the Camera before the call, because the reader takes them from
 * there and not from the view.
 */
#include "Velmora/radiometry/metadata/CameraSpecific.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Velmora/radiometry/metadata/tests/TestViews.h"

namespace velmora::radiometry::optical {
namespace {

using testing::viewWithXmp;

TEST(CameraSpecific, CanonApertureValue) {
  // The expected f-number is 2^(value / 64), so 64 gives 2 and -64 gives 0.5. Thirds of a stop are
  // coded roughly and need correcting: 76 is 64 + 12, where the 12 stands for 32/3, and 84 is 64 +
  // 20, where the 20 stands for 64/3. Without that correction both cases would miss the 1e-5
  // tolerance.
  const std::pair<int, double> cases[] = {{0, 1.0},
                                          {64, 2.0},
                                          {96, std::pow(2.0, 1.5)},
                                          {76, std::pow(2.0, (64 + 32.0 / 3) / 64)},
                                          {84, std::pow(2.0, (64 + 64.0 / 3) / 64)},
                                          {-64, 0.5}};
  for (const auto& [value, fNumber] : cases) {
    velmora::ioimage::metadata::ExifView exif;
    exif.set<int>("Exif.CanonSi.ApertureValue", value);
    Camera camera;
    canon::updateApertureFNumberIfAvailable(exif, {}, camera);
    EXPECT_NEAR(camera.fNumber, fNumber, 1e-5) << value;
  }
}

TEST(CameraSpecific, DjiSensorGainNeedsBothTags) {
  Camera camera;
  camera.fNumber = 2.2f;
  camera.iso = 100;
  // One tag alone must leave the sensitivity empty, so the same Camera can be used again for the
  // call with both tags.
  dji::readCameraInfoIfTagged(viewWithXmp({{"drone-dji", "SensorGain", {"1.5"}}}), {}, camera);
  EXPECT_TRUE(camera.sensitivity.empty());
  dji::readCameraInfoIfTagged(viewWithXmp({{"drone-dji", "SensorGain", {"1.5"}},
                                           {"drone-dji", "SensorGainAdjustment", {"0.5"}}}),
                              {}, camera);
  ASSERT_EQ(camera.sensitivity.size(), 1u);
  // The f-number squared, 2.2 * 2.2 = 4.84, times the gain 1.5, over ISO 100 times the adjustment
  // 0.5, which is 50. Scaled by 65535 this is about 9515.7.
  EXPECT_NEAR(camera.sensitivity[0], 4.84 * 1.5 / 50 * 65535, 0.05);
}

TEST(CameraSpecific, MicaSenseCalibrationNeedsThreeFiniteValues) {
  // One value too few and one too many: the tag has to hold exactly three, and otherwise neither
  // the sensitivity nor the camera model is touched.
  const std::vector<std::string> rejected[] = {{"1", "2"}, {"1", "2", "3", "4"}};
  for (const std::vector<std::string>& values : rejected) {
    Camera camera;
    micasense::read3kModelIfTagged(viewWithXmp({{"MicaSense", "RadiometricCalibration", values}}),
                                   {}, camera);
    EXPECT_TRUE(camera.sensitivity.empty());
    EXPECT_EQ(camera.cameraModel.index(), 0u);
  }
  Camera camera;
  camera.fNumber = 2.8f;
  micasense::read3kModelIfTagged(
      viewWithXmp({{"MicaSense", "RadiometricCalibration", {"0.001", "2", "3"}}}), {}, camera);
  ASSERT_EQ(camera.sensitivity.size(), 1u);
  // 2.8 squared over 0.001 * 100 * pi, about 24.96. Only the first of the three calibration values
  // enters the sensitivity; the third is kept in the model as a3.
  EXPECT_NEAR(camera.sensitivity[0], 7.84 / (0.001 * 100 * M_PI), 1e-3);
  ASSERT_EQ(camera.cameraModel.index(), 1u);
  EXPECT_EQ(std::get<MicaSense3kModel>(camera.cameraModel).a3, 3.0f);
}

TEST(CameraSpecific, AlderwickSensorModel) {
  struct Case {
    std::string text;
    std::vector<float> sensitivity;
    int darkLevel;
    float additiveTerm;
  };
  // The text holds sensitivity, dark level and additive term in that order. Halves of the dark
  // level round away from zero, so 12.5 gives 13 and -12.5 gives -13. An additive term of -100 is
  // dropped to 0, while -600 and 7 are kept.
  const Case cases[] = {{"0.5,12.5,-100", {0.5f}, 13, 0.0f},
                        {"0.5,12.5,-600", {0.5f}, 13, -600.0f},
                        {"0.5,-12.5,7", {0.5f}, -13, 7.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Camera camera;
    alderwick::readCameraModel(viewWithXmp({{"Camera", "SensorModel", {c.text}},
                                            {"Camera", "SensorTemperature", {"31.5"}}}),
                               {}, camera);
    EXPECT_EQ(camera.sensitivity, c.sensitivity);
    ASSERT_EQ(camera.darkCurrent.size(), 1u);
    EXPECT_EQ(camera.darkCurrent[0](0, 0), c.darkLevel);
    // std::get throws if the variant holds another alternative, so this line also checks which
    // model was stored.
    const auto& model = std::get<AlderwickCameraModel>(camera.cameraModel);
    EXPECT_EQ(model.version, AlderwickUnknown);
    EXPECT_EQ(model.additiveTerm, c.additiveTerm);
    EXPECT_EQ(model.temperature, 31.5f);
    EXPECT_EQ(model.hasTemperature, 1);
  }
  Camera camera;
  // Text that is no number is not skipped: the exception leaves the reader, and its caller has to
  // expect it.
  EXPECT_THROW(
      alderwick::readCameraModel(viewWithXmp({{"Camera", "SensorModel", {"a,1,2"}}}), {}, camera),
      std::invalid_argument);
}

TEST(CameraSpecific, DjiVignettingIsInvertedOnlyWhenGrowing) {
  RadialPolynomialVignettingData growing;
  growing.coefficients = Eigen::Vector2f(1.0f, 0.001f);
  // Half the diagonal of a 100 by 100 image is 70.7, which rounds up to the last radius, 71. There
  // the growing model reaches 1.071, and the fitted line gives about 0.933, close to 1 / 1.071.
  dji::invertVignettingIfIncorrect(growing, {100, 100});
  // The least-squares line through 1 / (1 + 0.001 i), i = 0..71.
  EXPECT_NEAR(growing.coefficients[0], 0.99923798, 1e-6);
  EXPECT_NEAR(growing.coefficients[1], -0.00093328602, 1e-8);

  RadialPolynomialVignettingData falling;
  falling.coefficients = Eigen::Vector2f(1.0f, -0.001f);
  dji::invertVignettingIfIncorrect(falling, {100, 100});
  // Exact equality is meant: a model that already falls towards the corners must come back
  // untouched, not fitted again.
  EXPECT_EQ(falling.coefficients, Eigen::Vector2f(1.0f, -0.001f));
}

TEST(CameraSpecific, SkySensorFixesByCamera) {
  // The flag tells whether the fixes wipe the sky sensor's exposure time and sensitivities. Both
  // go together or both stay, and the make alone does not decide it, as the two models of one make
  // differ.
  const std::pair<std::pair<std::string, std::string>, bool> cases[] = {
      {{"DJI", "FC6360"}, true}, {{"MicaSense", "Altum"}, true}, {{"DJI", "FC300S"}, false}};
  for (const auto& [makeAndModel, cleared] : cases) {
    velmora::ioimage::metadata::ExifView exif;
    exif.set<std::string>("Exif.Image.Make", makeAndModel.first);
    exif.set<std::string>("Exif.Image.Model", makeAndModel.second);
    SensorInfo info;
    info.skySensor.exposureTime = 0.1f;
    info.skySensor.sensitivities = {2.0f};
    applyCameraSpecificFixes(exif, info);
    EXPECT_EQ(info.skySensor.sensitivities.empty(), cleared) << makeAndModel.second;
    EXPECT_EQ(info.skySensor.exposureTime == 0.0f, cleared) << makeAndModel.second;
  }
}

}  // namespace
}  // namespace velmora::radiometry::optical
