/*
 * Checks how sun light on the sensor is worked out, from raw sky sensor readings to a direct and a
 * scattered part per band. The tests build a SensorInfo in memory, call one function and compare
 * either the numbers or the exact text of the exception. They follow the calculation upwards:
 * normalised irradiance, the sensor's normal, the tilt correction, then getSunIllumination, which
 * picks a route by CorrectionType. The last tests cover the horizon check and the clear sky model
 * that supplies the direct fraction. Angles given to these functions are in radians, except the
 * sky sensor rotations, which are in degrees.
 */
#include "Velmora/radiometry/optical/models/SunIllumination.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Velmora/radiometry/optical/Error.h"

namespace velmora::radiometry::optical {
namespace {

// Gives the camera one identical band per value, so the band count matches unless a test changes
// it. The defaults, exposure 0 and no sensitivities, leave the readings undivided.
SensorInfo skySensorInfo(std::vector<float> values, float exposureTime = 0.0f,
                         std::vector<float> sensitivities = {}) {
  SensorInfo info;
  // The size has to be read before the next line moves the values away.
  info.camera.bands.assign(values.size(), Band{500, 20});
  info.skySensor.values = std::move(values);
  info.skySensor.exposureTime = exposureTime;
  info.skySensor.sensitivities = std::move(sensitivities);
  return info;
}

TEST(SunIrradianceFromMetadata, dividesByExposureAndSensitivity) {
  // Each value is divided by exposure times its own sensitivity: 2 / (0.5 * 1) = 4 and 4 / (0.5 *
  // 2) = 4.
  EXPECT_TRUE(getSunIrradianceFromMetadata(skySensorInfo({2, 4}, 0.5f, {1, 2}))
                  .isApprox(Eigen::Vector2d(4, 4)));
  // An exposure of 0 means no scaling here, not a division by zero.
  EXPECT_TRUE(getSunIrradianceFromMetadata(skySensorInfo({2, 4})).isApprox(Eigen::Vector2d(2, 4)));
  EXPECT_TRUE(
      getSunIrradianceFromMetadata(skySensorInfo({2, 4}, 0.5f)).isApprox(Eigen::Vector2d(4, 8)));
  // With no values and no bands the counts agree, so the result is an empty vector and not an
  // exception.
  EXPECT_EQ(getSunIrradianceFromMetadata(SensorInfo{}).size(), 0);
}

TEST(SunIrradianceFromMetadata, countMismatchesNameBothCounts) {
  SensorInfo threeBands = skySensorInfo({2, 4});
  threeBands.camera.bands.resize(3);
  // The exception type tells the cases apart: MissingData for a mismatch with the bands,
  // InvalidData for one with the sensitivities. The trailing space belongs to the expected text in
  // both.
  EXPECT_EQ(
      quarn::testing::messageOf<MissingData>([&] { getSunIrradianceFromMetadata(threeBands); }),
      "Number of sky sensor values (2) does not match the number of camera bands (3) ");
  EXPECT_EQ(quarn::testing::messageOf<InvalidData>([&] {
              getSunIrradianceFromMetadata(skySensorInfo({2, 4}, 0.0f, {1}));
            }),
            "Number of sky sensor values (2) does not match the number of sky sensor "
            "sensitivity values (1) ");
}

TEST(SunIlluminationFromSkySensorProvidedModel, checksBothCounts) {
  SensorInfo info = skySensorInfo({1, 1});
  info.skySensor.directIrradiance = {3, 4};
  info.skySensor.scatteredIrradiance = {1, 2};
  const SunIllumination illumination = getSunIlluminationFromSkySensorProvidedModel(info);
  EXPECT_TRUE(illumination.direct.isApprox(Eigen::Vector2d(3, 4)));
  EXPECT_TRUE(illumination.scattered.isApprox(Eigen::Vector2d(1, 2)));

  // The direct list still has two entries here, so the scattered list alone causes the error.
  info.skySensor.scatteredIrradiance = {1};
  EXPECT_EQ(quarn::testing::messageOf<InvalidData>(
                [&] { getSunIlluminationFromSkySensorProvidedModel(info); }),
            "Inconsistent channel count in scattered sun irradiance");
  // Both lists are now too short, and the message names the direct one, which shows that it is
  // checked first.
  info.skySensor.directIrradiance = {3};
  EXPECT_EQ(quarn::testing::messageOf<InvalidData>(
                [&] { getSunIlluminationFromSkySensorProvidedModel(info); }),
            "Inconsistent channel count in direct sun irradiance");
}

TEST(SunIrradianceSensorPoseVector, levelSensorsPointUp) {
  SkySensor sky;
  sky.orientation = std::array<float, 3>{0, 0, 0};
  sky.relativeRotation = std::array<float, 3>{0, 0, 0};
  const CoordinateSystemInfo frame;
  const Eigen::Vector3d fromImu = getSunIrradianceSensorPoseVector(
      CorrectionType::SkySensorWithAnglePoseFromIMU, {}, frame, sky);
  EXPECT_TRUE(fromImu.isApprox(Eigen::Vector3d::UnitZ())) << fromImu.transpose();

  // The camera pose is applied to (0, 0, 1) after the relative rotation.
  sky.relativeRotation = std::array<float, 3>{90, 0, 0};
  // A quarter turn about x takes (0, 0, 1) to (0, -1, 0), so a wrong sign or axis order in the
  // rotation shows up here.
  const Eigen::Vector3d fromCamera = getSunIrradianceSensorPoseVector(
      CorrectionType::SkySensorWithAnglePoseFromCamera, {}, frame, sky);
  EXPECT_TRUE(fromCamera.isApprox(-Eigen::Vector3d::UnitY())) << fromCamera.transpose();
}

TEST(SunIrradianceSensorPoseVector, missingPosesAreReported) {
  struct Case {
    CorrectionType type;
    const char* message;
  };
  const Case cases[] = {
      {CorrectionType::SkySensorWithAnglePoseFromIMU,
       "Missing sky sensor orientation for sun irradiance correction with pose from IMU"},
      {CorrectionType::SkySensorWithAnglePoseFromCamera,
       "Missing relative rotation for sun irradiance correction with camera pose"},
      {CorrectionType::SkySensorWithoutAngle,
       "Correction type does not specify how to compute the sky sensor pose"},
  };
  for (const Case& c : cases) {
    // The empty SkySensor has neither rotation set, so each pose type fails on the one it needs.
    // SkySensorWithoutAngle has no pose rule at all, yet reports the same exception type.
    EXPECT_EQ(quarn::testing::messageOf<MissingData>(
                  [&] { getSunIrradianceSensorPoseVector(c.type, {}, {}, SkySensor{}); }),
              c.message);
  }
}

TEST(SunAngleCorrectionForTotalIrradiance, weighsDiffuseAndDirectLight) {
  struct Case {
    double cosIncidence, cosTilt, fraction, expected;
  };
  // The expected values follow 1 / (fraction * max(cosIncidence, 0) + (1 - fraction) * (1 +
  // cosTilt) / 2). The mixed row gives 0.8 * 0.9 + 0.2 * 1 = 0.92; the vertical one gives 0 + 0.5
  // * 0.5 = 0.25.
  const Case cases[] = {
      {0.3, 1.0, 0.0, 1.0},          // level sensor, all diffuse
      {0.5, 1.0, 1.0, 2.0},          // sun at 30 degrees, all direct
      {0.9, 1.0, 0.8, 1.0 / 0.92},   // mixed
      {-0.4, 0.0, 0.5, 1.0 / 0.25},  // vertical, sun behind: direct term clamped
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(
        sunAngleCorrectionForTotalIrradiance({{}, c.cosIncidence, c.cosTilt}, c.fraction),
        c.expected);
  }
  // A sensor facing straight down sees no diffuse sky, and fraction 0 removes the direct term. The
  // divisor is 0, and the function returns infinity instead of throwing.
  EXPECT_TRUE(std::isinf(sunAngleCorrectionForTotalIrradiance({{}, 0.5, -1.0}, 0.0)));
}

TEST(SunIllumination, angleCorrectionSplitsTheTiltCorrectedIrradiance) {
  SensorInfo info = skySensorInfo({1});
  info.skySensor.relativeRotation = std::array<float, 3>{0, 0, 0};
  // Level sensor (normal up), sun direction with cos incidence 0.9.
  const Eigen::Vector3d sun(std::sqrt(1 - 0.81), 0, 0.9);
  // The reading of 1 is first scaled by 1 / 0.92, as in the mixed case above, then shared out 0.8
  // to 0.2. The two parts therefore add up to 1 / 0.92, not to the raw reading.
  const SunIllumination split = getSunIllumination(
      info, {}, {}, {}, sun, 0.8, CorrectionType::SkySensorWithAnglePoseFromCamera);
  EXPECT_NEAR(split.direct[0], 0.8 / 0.92, 1e-12);
  EXPECT_NEAR(split.scattered[0], 0.2 / 0.92, 1e-12);

  CoordinateSystemInfo broken;
  // One infinite component in one axis is enough for the frame to be refused.
  broken.north.y() = std::numeric_limits<double>::infinity();
  EXPECT_EQ(quarn::testing::messageOf<InvalidData>([&] {
              getSunIlluminationByAngleCorrection(info, {}, broken, {}, sun, 0.8,
                                                  CorrectionType::SkySensorWithAnglePoseFromCamera);
            }),
            "Infinite ENU axes");
}

TEST(SunIllumination, withoutAngleAllLightIsScattered) {
  for (CorrectionType type :
       {CorrectionType::None, CorrectionType::Camera, CorrectionType::SkySensorWithoutAngle}) {
    // The direct fraction of 0.8 has no effect for these types. The comparisons are exact because
    // the readings pass through unchanged.
    const SunIllumination split =
        getSunIllumination(skySensorInfo({5, 6}), {}, {}, {}, {0, 0, 1}, 0.8, type);
    EXPECT_EQ(split.direct, Eigen::Vector2d::Zero());
    EXPECT_EQ(split.scattered, Eigen::Vector2d(5, 6));
  }
  SensorInfo provided = skySensorInfo({5, 6});
  provided.skySensor.directIrradiance = {1, 2};
  provided.skySensor.scatteredIrradiance = {3, 4};
  // The direct part is the sensor's own list, (1, 2), and not 0.8 times the readings, which would
  // be (4, 4.8).
  const SunIllumination split = getSunIllumination(
      provided, {}, {}, {}, {0, 0, 1}, 0.8, CorrectionType::SkySensorWithProvidedIlluminationModel);
  EXPECT_EQ(split.direct, Eigen::Vector2d(1, 2));
}

TEST(VerifySunAboveHorizon, onlyAltitudesAboveZeroPass) {
  EXPECT_NO_THROW(verifySunAboveHorizon(1e-9, 0, {}));
  // NaN raises no error here, so passing this check does not prove that the altitude is a number.
  EXPECT_NO_THROW(verifySunAboveHorizon(std::numeric_limits<double>::quiet_NaN(), 0, {}));
  // An altitude of exactly 0 already counts as below the horizon. Latitude and longitude are
  // printed as passed in, with six decimals.
  EXPECT_EQ(quarn::testing::messageOf<InvalidData>([] {
              verifySunAboveHorizon(0.0, 1234, {0.5, -1.25});
            }),
            "The sun is below the horizon. Sun altitude 0 time (UTC) 1234 latitude 0.500000 "
            "longitude -1.250000");
}

TEST(ClearSkyModelBird, directFractionFollowsTheZenithAngle) {
  struct Case {
    double zenithDeg, epsilon;
  };
  // The fraction does not fall steadily towards the horizon: it drops to 0.8540 at 85 degrees and
  // is back at 0.9717 at 89.
  const Case cases[] = {{0, 0.9628}, {60, 0.9359}, {85, 0.8540}, {89, 0.9717}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zenithDeg);
    // The tolerance is half a unit in the fourth decimal, the precision of the table.
    EXPECT_NEAR(ClearSkyModelBird(c.zenithDeg / 180 * M_PI, 1013, 0, 0, 0.84, 0.1).epsilon(),
                c.epsilon, 5e-5);
  }
}

TEST(DirectSunlightFractionClearSky, usesTheSunAltitudeAndRefusesTheNight) {
  const Location zurich{47.4 / 180 * M_PI, 8.5 / 180 * M_PI};
  const long noon = 1592738880L;
  const double altitude = computeSunAngles(noon, zurich).altitude;
  // The model takes the zenith angle, hence pi / 2 minus the altitude. The other arguments must
  // equal the ones the function uses internally, or the two results drift apart.
  EXPECT_DOUBLE_EQ(computeDirectSunlightFractionClearSkyPhysicalModel(noon, zurich),
                   ClearSkyModelBird(M_PI / 2 - altitude, 1013, 0, 0, 0.84, 0.1).epsilon());
  const std::string message = quarn::testing::messageOf<InvalidData>(
      [&] { computeDirectSunlightFractionClearSkyPhysicalModel(0, Location{}); });
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // digits after the minus sign are left open.
  EXPECT_EQ(message.rfind("The sun is below the horizon. Sun altitude -", 0), 0u) << message;
}

}  // namespace
}  // namespace velmora::radiometry::optical
