/*
 * Exercises the path from the pixels inside a reflectance target's polygon, through the chosen
 * radiometric correction, to one sensitivity per channel or to before-and-after statistics. The
 * synthetic cases share a one-band camera and take the scale they expect by running the correction
 * on a uniform image, so they check the averaging, masking and dividing around it rather than the
 * correction's own constants. Refusals are compared by exception type and message text. The last
 * case reads a shared panel image and compares with fixed reference values.
 */
#include "Velmora/radiometry/optical/ReflectanceTargetResults.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Velmora/radiometry/optical/Correction.h"
#include "Velmora/radiometry/testing/MicaSenseSample.h"
#include "Velmora/radiometry/tests/TestSupport.h"
#include "Velmora/sys/testing/SharedData.h"

namespace velmora::radiometry::optical {
namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
// Angles are in radians, hence the conversion from degrees.
const Location kZurich{47.4 / 180 * M_PI, 8.5 / 180 * M_PI};
// This is 34080 seconds after kZurichNight, so 11:28 UTC. At 8.5 degrees east the sun runs 34
// minutes ahead of Greenwich, which puts it close to its highest point.
constexpr long kZurichNoon = 1592738880L;
constexpr long kZurichNight = 1592704800L;  // 02:00 UTC

// A one-band 4 x 5 camera whose optical correction scales every value alike.
Inputs cameraInputs() {
  Inputs inputs;
  inputs.sensorInfo.camera = testing::makeCamera(1);
  inputs.sensorInfo.camera.sensitivity = {1.0f};
  inputs.sensorInfo.camera.bands = {Band{475, 20}};
  inputs.sensorInfo.captureTime = kZurichNoon;
  // The value 1 marks the capture time as UTC. With 0 the angle corrections refuse to run, as a
  // later test shows.
  inputs.sensorInfo.captureTimeReference = 1;
  inputs.sensorInfo.location = kZurich;
  inputs.sensorInfo.skySensor.values = {2.0f};
  // This rotation makes the sky sensor level when the camera looks straight down. Without it the
  // angle-corrected irradiance would differ from the measured 2, and the first test could not
  // expect one result for both sky sensor types.
  inputs.sensorInfo.skySensor.relativeRotation = std::array<float, 3>{180, 0, 0};
  return inputs;
}

// What the camera correction multiplies a value by.
double cameraFactor(const Inputs& inputs) {
  // The correction works in place on the list, and because it scales every pixel alike, one pixel
  // of a uniform image is enough to read the factor. The value 0.25 is exact in float, so the
  // division adds no rounding of the input.
  BandImages images{testing::filled(4, 5, 0.25f)};
  correct(inputs, UserSettings{CorrectionType::Camera}, images, {0, 0});
  return images[0](0, 0) / 0.25;
}

// Corners are given as column, row and belong to the area, so {4, 3} is the last pixel of a 4 x 5
// image and the ring takes in all 20 pixels.
ReflectanceTarget wholeImageTarget(float factor = 0.5f) {
  return {{{0, 0}, {4, 0}, {4, 3}, {0, 3}}, {factor}, std::nullopt};
}

// The images are taken by value and moved on, so a caller can pass the same image to several
// calls. The offset is the column and row at which the images start within the full image.
ReflectanceTargetResult results(const ReflectanceTarget& target, const Inputs& inputs,
                                CorrectionType type, BandImages images,
                                const Eigen::Vector2i& offset = {0, 0}) {
  return computeReflectanceTargetResults(target, inputs, {}, 0.6, UserSettings{type},
                                         std::move(images), offset);
}

TEST(ReflectanceTargetResults, sensitivityIsTheCorrectedMeanPerUnitReflectance) {
  const Inputs inputs = cameraInputs();
  const double factor = cameraFactor(inputs);
  BandImage image = testing::filled(4, 5, 0.25f);
  // One differing pixel shifts the mean to 5.1 / 20 = 0.255, while a median or a single sampled
  // pixel would still give 0.25.
  image(1, 1) = 0.35f;
  const double mean = (19 * 0.25 + 0.35) / 20;
  const ReflectanceTargetResult camera =
      results(wholeImageTarget(0.5f), inputs, CorrectionType::Camera, {image});
  // Stops the test here if the list has another length, since the next line indexes it.
  ASSERT_EQ(camera.sensitivities.size(), 1u);
  EXPECT_NEAR(camera.sensitivities[0], factor * mean / 0.5, 1e-6);

  // The sky sensor's irradiance (2) divides the radiance; a level sensor on a nadir camera
  // makes the angle-corrected irradiance that same value.
  for (CorrectionType type :
       {CorrectionType::SkySensorWithoutAngle, CorrectionType::SkySensorWithAnglePoseFromCamera}) {
    SCOPED_TRACE(static_cast<int>(type));
    EXPECT_NEAR(results(wholeImageTarget(0.5f), inputs, type, {image}).sensitivities[0],
                factor * mean / 0.5 / 2.0, 1e-6);
  }
}

TEST(ReflectanceTargetResults, areaIncludesItsBoundaryInFullImageCoordinates) {
  const Inputs inputs = cameraInputs();
  const double factor = cameraFactor(inputs);
  // Values encode their position, so the mean tells which pixels were taken.
  BandImage image(4, 5);
  // Row 2, column 3 holds 0.23, for example.
  for (long row = 0; row < 4; ++row) {
    for (long col = 0; col < 5; ++col)
      image(row, col) = static_cast<float>(0.01 * (10 * row + col));
  }
  // Columns 1 to 3 and rows 1 to 2, edges and corners included, either orientation.
  const ReflectanceTarget clockwise{{{1, 1}, {3, 1}, {3, 2}, {1, 2}}, {1.0f}, std::nullopt};
  const ReflectanceTarget counter{{{1, 1}, {1, 2}, {3, 2}, {3, 1}}, {1.0f}, std::nullopt};
  // Rows 1 and 2 average 1.5 and columns 1 to 3 average 2, so the expected mean is 0.17 times the
  // factor. Leaving out the far edges would keep only row 1 with columns 1 and 2, which average
  // 0.115.
  const double expected = factor * 0.01 * (10 * 1.5 + 2);
  for (const ReflectanceTarget& target : {clockwise, counter}) {
    EXPECT_NEAR(results(target, inputs, CorrectionType::Camera, {image}).sensitivities[0], expected,
                1e-6);
  }
  // The same area seen through a window that starts at column 1, row 1.
  const BandImage window = image.block(1, 1, 3, 4);
  // The polygon stays in full image coordinates and the offset maps it onto the window. If the
  // offset were ignored, the ring would select full image columns 2 to 4 and rows 2 to 3, with a
  // mean of 0.28 instead of 0.17.
  EXPECT_NEAR(results(clockwise, inputs, CorrectionType::Camera, {window}, {1, 1}).sensitivities[0],
              expected, 1e-6);
}

TEST(ReflectanceTargetResults, refusesUnusableFactorsAndAreas) {
  const Inputs inputs = cameraInputs();
  const BandImages image{testing::filled(4, 5, 0.25f)};
  struct Case {
    ReflectanceTarget target;
    CorrectionType type;
    std::string message;
  };
  const ReflectanceTarget twoPoints{{{0, 0}, {4, 3}}, {0.5f}, std::nullopt};
  const ReflectanceTarget outside{{{10, 10}, {12, 10}, {12, 12}, {10, 12}}, {0.5f}, std::nullopt};
  // Each row has one reason for refusal. A tiny positive factor such as 0.00005 counts as
  // undefined, while a negative or NaN factor counts as invalid, so the two get different
  // messages. An area with too few corners and one beyond the image end in the same pixel count
  // error.
  const Case cases[] = {
      {wholeImageTarget(), CorrectionType::None,
       "Obtaining target derived sensitivity doesn't make sense without radiometric correction"},
      {{wholeImageTarget().reflectArea, {0.5f, 0.5f}, std::nullopt},
       CorrectionType::Camera,
       "The channel count of the reflectance factors of the target does not matchthe channel "
       "count of the image: 2 vs. 1"},
      {wholeImageTarget(0.00005f), CorrectionType::Camera,
       "Some reflectance factors of the reflectance target are undefined."},
      {wholeImageTarget(-0.5f), CorrectionType::Camera, "Some reflectance factors are invalid"},
      {wholeImageTarget(kNan), CorrectionType::Camera, "Some reflectance factors are invalid"},
      {twoPoints, CorrectionType::Camera,
       "Not enough valid pixels within reflect area in channel 0"},
      {outside, CorrectionType::Camera, "Not enough valid pixels within reflect area in channel 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(
        quarn::testing::messageOf<InvalidData>([&] { results(c.target, inputs, c.type, image); }),
        c.message);
  }
  // A default target without images yields an empty result rather than an exception, even though
  // the camera correction is selected and the inputs are blank.
  EXPECT_TRUE(computeReflectanceTargetResults({}, Inputs{}, {}, 0.6,
                                              UserSettings{CorrectionType::Camera}, {}, {0, 0})
                  .sensitivities.empty());
}

TEST(ReflectanceTargetResults, invalidPixelsMayMakeUpAtMostFivePercent) {
  const Inputs inputs = cameraInputs();
  BandImage nineteen = testing::filled(4, 5, 0.25f);
  // One NaN among 20 pixels is exactly 5% and is still accepted. The variable names count the
  // valid pixels that remain.
  nineteen(0, 0) = kNan;
  EXPECT_EQ(
      results(wholeImageTarget(), inputs, CorrectionType::Camera, {nineteen}).sensitivities.size(),
      1u);
  BandImage eighteen = nineteen;
  // The copy already holds one NaN, so this second one makes 2 of 20, the 10% in the message.
  eighteen(3, 4) = kNan;
  EXPECT_EQ(quarn::testing::messageOf<InvalidData>(
                [&] { results(wholeImageTarget(), inputs, CorrectionType::Camera, {eighteen}); }),
            "Too many invalid pixels (10% >= 5%) in channel 0");
  // Exactly three valid pixels and no invalid one are enough; a ring of two distinct corners
  // covers nothing, even the pixels on its edge.
  const ReflectanceTarget flat{{{0, 0}, {2, 0}, {2, 0}, {0, 0}}, {1.0f}, std::nullopt};
  // The ring also reaches row 1, which the one-row image does not have. Those positions do not
  // count as invalid pixels; only columns 0 to 2 of row 0 are taken, which gives the three pixels.
  const ReflectanceTarget line{{{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {1.0f}, std::nullopt};
  BandImage oneRow = testing::filled(1, 5, 0.25f);
  EXPECT_NEAR(results(line, inputs, CorrectionType::Camera, {oneRow}).sensitivities[0],
              cameraFactor(inputs) * 0.25, 1e-6);
  EXPECT_EQ(quarn::testing::messageOf<InvalidData>(
                [&] { results(flat, inputs, CorrectionType::Camera, {oneRow}); }),
            "Not enough valid pixels within reflect area in channel 0");
}

TEST(ReflectanceTargetResults, angleCorrectionNeedsUtcTimeGpsAndDaylight) {
  const BandImages image{testing::filled(4, 5, 0.25f)};
  Inputs noZone = cameraInputs();
  // Only the time reference changes; the capture time itself stays valid.
  noZone.sensorInfo.captureTimeReference = 0;
  Inputs noGps = cameraInputs();
  noGps.sensorInfo.location.reset();
  EXPECT_EQ(quarn::testing::messageOf<InvalidData>([&] {
              results(wholeImageTarget(), noZone, CorrectionType::SkySensorWithAnglePoseFromIMU,
                      image);
            }),
            "Cannot compute sun angle correction since capture time zone could not be "
            "determined");
  // A missing location is reported as MissingData, whereas the unknown time zone above is
  // InvalidData, so callers can tell the two apart by type.
  EXPECT_EQ(quarn::testing::messageOf<MissingData>([&] {
              results(wholeImageTarget(), noGps, CorrectionType::SkySensorWithAnglePoseFromCamera,
                      image);
            }),
            "Sun angle correction for reflectance target image requires GPS.");
  // Type 2 needs neither.
  EXPECT_NO_THROW(results(wholeImageTarget(), noGps, CorrectionType::SkySensorWithoutAngle, image));
}

TEST(ReflectanceTargetStats, reportsBeforeAndAfterOrTheStoppingError) {
  Inputs inputs = cameraInputs();
  BandImage image = testing::filled(4, 5, 0.25f);
  image(2, 2) = kNan;
  // Unlike the sensitivity computation, which refuses CorrectionType::None, the statistics accept
  // it and report equal means before and after.
  const auto none = computeReflectanceTargetStats(
      wholeImageTarget(), inputs, {}, 0.5, UserSettings{CorrectionType::None}, {image}, {0, 0});
  // The result is a variant of the channel list and an Error. std::get throws if it holds the
  // other alternative, so an unexpected error fails the test here.
  const auto& channels = std::get<std::vector<TargetChannelStatistics>>(none);
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_FLOAT_EQ(channels[0].meanBeforeCorrection, 0.25f);
  EXPECT_FLOAT_EQ(channels[0].meanAfterCorrection, channels[0].meanBeforeCorrection);
  EXPECT_FLOAT_EQ(channels[0].stdDevAfterCorrection, 0.0f);
  // The NaN pixel is counted in the area but left out of the mean and the valid count, hence 20
  // against 19.
  EXPECT_EQ(channels[0].pixelCount, 20u);
  EXPECT_EQ(channels[0].validPixelCount, 19u);

  // The irradiances that this correction type needs are filled in below, so the sun's position is
  // what stops the computation. The error comes back as a value instead of being thrown.
  inputs.sensorInfo.captureTime = kZurichNight;
  inputs.sensorInfo.skySensor.directIrradiance = {1.0f};
  inputs.sensorInfo.skySensor.scatteredIrradiance = {1.0f};
  const auto night = computeReflectanceTargetStats(
      wholeImageTarget(), inputs, {}, 0.5,
      UserSettings{CorrectionType::SkySensorWithProvidedIlluminationModel}, {image}, {0, 0});
  ASSERT_TRUE(std::holds_alternative<Error>(night));
  const std::string message = std::get<Error>(night).what();
  // Searching backwards from position 0 can only match at the start, so this is a prefix test. The
  // minus sign is part of the prefix: the altitude must be negative, but its digits are left open.
  EXPECT_EQ(message.rfind("The sun is below the horizon. Sun altitude -", 0), 0u) << message;
}

}  // namespace
}  // namespace velmora::radiometry::optical

namespace velmora::radiometry::optical {
namespace {

TEST(ReflectanceTargetResultsOnSample, bluePanelGivesThePublishedIrradiance) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  Inputs inputs;
  inputs.sensorInfo = testing::micaSenseBlue();
  inputs.normalization = testing::kSixteenBit;
  const BandImages images = testing::readNormalized(testing::kPanelImage);
  const UserSettings camera{CorrectionType::Camera};

  const ReflectanceTargetResult result = computeReflectanceTargetResults(
      testing::bluePanel(), inputs, {}, 0.5, camera, images, {0, 0});
  ASSERT_EQ(result.sensitivities.size(), 1u);
  // The camera correction gives pi times the at-camera radiance, so the sensitivity is the
  // irradiance on the panel, pi L / rho.
  EXPECT_NEAR(result.sensitivities[0], 0.7984, 0.02 * 0.7984);

  const auto statistics =
      computeReflectanceTargetStats(testing::bluePanel(), inputs, {}, 0.5, camera, images, {0, 0});
  const auto& band = std::get<std::vector<TargetChannelStatistics>>(statistics).at(0);
  // The count may differ by 2%, about 520 pixels, but the next check still demands that none of
  // them is invalid.
  EXPECT_NEAR(static_cast<double>(band.pixelCount), 26005, 0.02 * 26005);
  EXPECT_EQ(band.validPixelCount, band.pixelCount);
  // The statistics hold normalised values, so the mean is scaled back to 16-bit counts: 45406
  // corresponds to about 0.693.
  EXPECT_NEAR(band.meanBeforeCorrection * 65535, 45406, 0.02 * 45406);
}

}  // namespace
}  // namespace velmora::radiometry::optical
