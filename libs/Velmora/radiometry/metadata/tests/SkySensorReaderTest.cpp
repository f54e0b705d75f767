/*
 * Checks how irradiance, attitude, exposure and sensitivity tags become one SkySensor, using views
 * built in memory. Most tests call readSkySensor on a few XMP properties and compare the fields.
 * alderwickView adds the make and model that open a second path, in which a packed list of records
 * replaces the plain irradiance and calibration tables can rescale the sensitivity. The last test
 * calls the parser of those tables directly.
 */
#include "Velmora/radiometry/metadata/SkySensorReader.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Velmora/radiometry/metadata/tests/TestViews.h"

namespace velmora::radiometry::optical {
namespace {

using testing::viewWithXmp;
using testing::Warnings;
using testing::XmpProperty;

constexpr float kDegree = 3.14159265f / 180.0f;

// Two sunshine records; the second has irradiance 300, gain index 4 and 250 ms exposure.
const char* const kTwoRecords =
    "AAAAAAAAAABkAAAAAQAKAAAAAAAAAAAAAAAAAAAAAAAAAAAALAEAAAQA+gAAAAAAAAAAAAAAAAA=";
const char* const kThirtyBytes = "AQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEB";

// Both tags are set because the camera is recognised by make and model together. Without them the
// packed list is ignored.
velmora::ioimage::metadata::ExifView alderwickView(const std::vector<XmpProperty>& properties) {
  auto view = viewWithXmp(properties);
  view.set<std::string>("Exif.Image.Make", "Kestrane");
  view.set<std::string>("Exif.Image.Model", "Alderwick");
  return view;
}

TEST(SkySensorReader, IrradianceScale) {
  struct Case {
    std::vector<XmpProperty> properties;
    float scale;
  };
  // The scale is 1 without direct irradiance, 0.01 when DirectIrradiance is present, and the value
  // of IrradianceScaleToSIUnits when that is given too. ScatteredIrradiance is added to every
  // case, so the first one shows that it does not bring in the 0.01 by itself.
  const Case cases[] = {
      {{}, 1.0f},
      {{{"DLS", "DirectIrradiance", {"250"}}}, 0.01f},
      {{{"DLS", "DirectIrradiance", {"250"}}, {"DLS", "IrradianceScaleToSIUnits", {"2"}}}, 2.0f},
  };
  for (const Case& c : cases) {
    std::vector<XmpProperty> properties = c.properties;
    properties.push_back({"Camera", "Irradiance", {"100", "200"}});
    properties.push_back({"DLS", "ScatteredIrradiance", {"50"}});
    const SkySensor sensor = readSkySensor(viewWithXmp(properties), {});
    SCOPED_TRACE(c.scale);
    // One scale applies to all the irradiances. In the second case 100 becomes 1 and the direct
    // 250 becomes 2.5.
    EXPECT_EQ(sensor.values, (std::vector<float>{100.0f * c.scale, 200.0f * c.scale}));
    EXPECT_EQ(sensor.scatteredIrradiance, std::vector<float>{50.0f * c.scale});
    if (!sensor.directIrradiance.empty()) {
      EXPECT_EQ(sensor.directIrradiance, std::vector<float>{250.0f * c.scale});
    }
  }
}

TEST(SkySensorReader, SunSensorKeysComeFirstAndUnreadableOnesWarn) {
  Warnings warnings;
  const SkySensor both =
      readSkySensor(viewWithXmp({{"Camera", "SunSensor", {"7"}}, {"Camera", "Irradiance", {"9"}}}),
                    warnings.callback());
  EXPECT_EQ(both.values, std::vector<float>{7.0f});
  // This must be checked before the next read, which adds to the same Warnings object. A key that
  // is passed over because an earlier one was readable gives no warning.
  EXPECT_TRUE(warnings.texts.empty());

  // A first key that cannot be read does not end the search: it costs one warning and the next key
  // supplies the value.
  const SkySensor fallback = readSkySensor(
      viewWithXmp({{"Camera", "SunSensor", {"none"}}, {"Camera", "Irradiance", {"9"}}}),
      warnings.callback());
  EXPECT_EQ(fallback.values, std::vector<float>{9.0f});
  ASSERT_EQ(warnings.texts.size(), 1u);
  EXPECT_NE(warnings.texts[0].find("Unable to read Xmp.Camera.SunSensor: "), std::string::npos);
}

TEST(SkySensorReader, AttitudeNeedsAllThreeAnglesAndWraps) {
  const SkySensor sensor =
      readSkySensor(viewWithXmp({{"Camera", "SunSensorYaw", {"270"}},
                                 {"Camera", "SunSensorPitch", {"0"}},
                                 {"Camera", "IrradianceRoll", {"-190"}},
                                 {"Camera", "SunSensorExposureTime", {"0.5"}},
                                 {"Camera", "SunSensorSensitivity", {"3", "4"}}}),
                    {});
  ASSERT_TRUE(sensor.orientation);
  // Angles come in degrees and leave in radians, in the order yaw, pitch, roll, wrapped to half a
  // turn either way: 270 - 360 = -90 and -190 + 360 = 170.
  EXPECT_NEAR((*sensor.orientation)[0], -90.0f * kDegree, 1e-6f);
  EXPECT_NEAR((*sensor.orientation)[1], 0.0f, 1e-6f);
  EXPECT_NEAR((*sensor.orientation)[2], 170.0f * kDegree, 1e-6f);
  EXPECT_FLOAT_EQ(sensor.exposureTime, 0.5f);
  EXPECT_EQ(sensor.sensitivities, (std::vector<float>{3.0f, 4.0f}));

  const SkySensor noRoll = readSkySensor(
      viewWithXmp({{"Camera", "SunSensorYaw", {"1"}}, {"Camera", "SunSensorPitch", {"2"}}}), {});
  // Two angles are not completed with a zero; the whole orientation stays empty.
  EXPECT_FALSE(noRoll.orientation);
}

TEST(SkySensorReader, RelativeRotationNeedsThreeValues) {
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{"1", "2"}, false}, {{"1", "2", "3"}, true}, {{"1", "2", "3", "4"}, false}};
  for (const auto& [values, present] : cases) {
    const SkySensor sensor =
        readSkySensor(viewWithXmp({{"Camera", "IrradianceRelativeRotation", values}}), {});
    EXPECT_EQ(sensor.relativeRotation.has_value(), present) << values.size();
  }
}

TEST(SkySensorReader, AlderwickSunshineListUsesTheLastRecord) {
  const SkySensor sensor =
      readSkySensor(alderwickView({{"Camera", "Irradiance", {"9"}},
                                   {"Camera", "IrradianceList", {kTwoRecords}},
                                   {"Camera", "IrradianceSensitivities", {"0.25,1"}}}),
                    {});
  // The list wins over the plain Irradiance of 9, and its last record over the first. The exposure
  // turns from 250 ms into 0.25 s, and of the two sensitivities the first is used.
  EXPECT_EQ(sensor.values, std::vector<float>{300.0f});
  EXPECT_FLOAT_EQ(sensor.exposureTime, 0.25f);
  EXPECT_EQ(sensor.sensitivities, std::vector<float>{0.25f});

  // A list that is no whole number of records is ignored; a non-Alderwick image never
  // reads it.
  EXPECT_EQ(readSkySensor(alderwickView({{"Camera", "Irradiance", {"9"}},
                                         {"Camera", "IrradianceList", {kThirtyBytes}}}),
                          {})
                .values,
            std::vector<float>{9.0f});
  EXPECT_EQ(readSkySensor(viewWithXmp({{"Camera", "Irradiance", {"9"}},
                                       {"Camera", "IrradianceList", {kTwoRecords}}}),
                          {})
                .values,
            std::vector<float>{9.0f});
}

TEST(SkySensorReader, AlderwickGoldenSensitivity) {
  // Both calibration texts are a key followed by three numbers. The measurement's key 4 equals the
  // gain index of the last record, while the golden entry is expected under key 1.
  const auto withGolden = [](const std::string& golden, const std::string& sensitivity) {
    return alderwickView({{"Camera", "IrradianceList", {kTwoRecords}},
                          {"Camera", "IrradianceSensitivities", {"0.25"}},
                          {"Camera", "IrradianceCalibrationMeasurementGolden", {golden}},
                          {"Camera", "IrradianceCalibrationMeasurement", {"4, 800, 600, 9"}},
                          {"Camera", "IrradianceSensitivitiesGolden", {sensitivity}}});
  };
  const SkySensor sensor = readSkySensor(withGolden("1,1000,500,7", "0.2,0"), {});
  ASSERT_EQ(sensor.sensitivities.size(), 1u);
  // The golden sensitivity is scaled by the ratios of the two tables: 0.2 * (1000 / 800) * (600 /
  // 500) = 0.3. The plain sensitivity of 0.25 is not used.
  EXPECT_NEAR(sensor.sensitivities[0], 0.3f, 1e-6f);
  // A golden sensitivity that is no number counts as 0, so the result is a single 0 and not an
  // exception.
  EXPECT_EQ(readSkySensor(withGolden("1,1000,500,7", "abc,0"), {}).sensitivities,
            std::vector<float>{0.0f});
  // The golden 500 is a divisor. When it is 0 the sensitivities are left empty, so no infinite
  // value gets out.
  EXPECT_TRUE(readSkySensor(withGolden("1,1000,0,7", "0.2,0"), {}).sensitivities.empty());
  // With no golden entry under key 1 the lookup throws, and the exception passes through
  // readSkySensor to its caller.
  EXPECT_THROW(readSkySensor(withGolden("2,1000,500,7", "0.2,0"), {}), std::out_of_range);
}

TEST(SkySensorReader, CalibrationTableText) {
  const alderwick::IrradianceCalibrationTable table =
      alderwick::parseIrradianceCalibrationTable(" 1, 100 ,200,5 ,3,120, 210,6 ");
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at(1).a, 100u);
  EXPECT_EQ(table.at(1).b, 200u);
  EXPECT_EQ(table.at(3).c, 6u);
  // Nine numbers are no whole number of entries, so the whole table is dropped, including the two
  // complete entries.
  EXPECT_TRUE(alderwick::parseIrradianceCalibrationTable("1,100,200,5,3,120,210,6,9").empty());
  EXPECT_THROW(alderwick::parseIrradianceCalibrationTable("1,x,2,3"), std::invalid_argument);
}

}  // namespace
}  // namespace velmora::radiometry::optical
