/*
 * Covers three steps that decide how far an image's sensor data can be corrected: checking the
 * values for consistency, listing what a correction type still lacks, and choosing a type for a
 * whole set of images. Consistency results and missing information are bit masks that the print
 * functions turn into text. The tests start from a valid camera-only sensor and alter copies of
 * it, so a changed result can be traced to the altered fields.
 */
#include "Velmora/radiometry/optical/SensorConsistency.h"

#include <sstream>

#include <gtest/gtest.h>

namespace velmora::radiometry::optical {
namespace {

using Consistency = SensorInfoConsistency;

// A 4-band camera with everything a camera-only correction needs.
SensorInfo goodSensor() {
  // The sky sensor, capture time and location are left unset, so this sensor qualifies for the
  // camera correction but not for the sky sensor types.
  SensorInfo info;
  info.camera.width = 100;
  info.camera.height = 80;
  info.camera.channelCount = 4;
  info.camera.exposureTime = 0.001f;
  info.camera.fNumber = 2.8f;
  info.camera.iso = 100;
  info.camera.sensitivity = {1.0f, 1.0f, 1.0f, 1.0f};
  // The estimator skips images with the value 1 as already normalised; 2 leaves the image usable.
  info.correctionApplicability = 2;
  return info;
}

// Works on a copy and returns it, so the argument at the call site stays unchanged. The four
// values match the camera's four channels; another length would count as a channel mismatch.
SensorInfo skySensorReady(SensorInfo info) {
  info.skySensor.values = {1.0f, 1.0f, 1.0f, 1.0f};
  info.skySensor.relativeRotation = std::array<float, 3>{0.0f, 0.0f, 0.0f};
  info.skySensor.orientation = std::array<float, 3>{0.0f, 0.0f, 0.0f};
  info.captureTime = 1500000000;
  info.captureTimeReference = 1;
  return info;
}

TEST(SensorConsistency, failedChecksSetKindAndField) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*change)(SensorInfo&);
    std::int32_t kinds;
    std::int32_t fields;
  };
  // The masks are compared for equality, so a row also proves that its change raises no other kind
  // or field. An exposure time of 0 is refused for the camera but accepted for the sky sensor,
  // where only the negative value fails.
  const Case cases[] = {
      {"good", [](SensorInfo&) {}, 0, 0},
      {"bands", [](SensorInfo& s) { s.camera.bands.resize(3); }, Consistency::ChannelMismatch,
       Consistency::CameraBands},
      {"matrix", [](SensorInfo& s) { s.camera.colorMatrix = Eigen::MatrixXf::Identity(3, 3); },
       Consistency::ChannelMismatch, Consistency::CameraColorMatrix},
      {"exposure 0", [](SensorInfo& s) { s.camera.exposureTime = 0.0f; }, Consistency::InvalidValue,
       Consistency::CameraExposureTime},
      {"iso 0", [](SensorInfo& s) { s.camera.iso = 0; }, Consistency::InvalidValue,
       Consistency::CameraIso},
      {"sensitivity NaN", [](SensorInfo& s) { s.camera.sensitivity[1] = NAN; },
       Consistency::InvalidValue, Consistency::CameraSensitivity},
      {"bad pixel x 0",
       [](SensorInfo& s) {
         // The outer list has one entry per channel and the pair is x, y. A bad pixel in column 0
         // is refused.
         s.camera.badPixels = {{{0, 5}}, {}, {}, {}};
       },
       Consistency::InvalidValue, Consistency::CameraBadPixels},
      {"bad pixel x width - 1",
       [](SensorInfo& s) {
         // In the 100 x 80 image this is the last column and the last row, and it is accepted.
         s.camera.badPixels = {{{99, 79}}, {}, {}, {}};
       },
       0, 0},
      {"rotation at limits",
       [](SensorInfo& s) {
         // Both limits are inclusive: 360 and -360 pass, while 360.5 in the next row does not.
         s.skySensor.relativeRotation = std::array<float, 3>{360, -360, 0};
       },
       0, 0},
      {"rotation past limit",
       [](SensorInfo& s) {
         s.skySensor.relativeRotation = std::array<float, 3>{360.5f, 0, 0};
       },
       Consistency::InvalidValue, Consistency::SkySensorRelativeRotation},
      {"sky exposure 0", [](SensorInfo& s) { s.skySensor.exposureTime = 0.0f; }, 0, 0},
      {"sky exposure negative", [](SensorInfo& s) { s.skySensor.exposureTime = -1.0f; },
       Consistency::InvalidValue, Consistency::SkySensorExposureTime},
      {"scattered length", [](SensorInfo& s) { s.skySensor.scatteredIrradiance = {1.0f}; },
       Consistency::ChannelMismatch, Consistency::SkySensorIrradiance},
      {"micasense NaN",
       [](SensorInfo& s) {
         s.camera.cameraModel = MicaSense3kModel{NAN, 0.0f};
       },
       Consistency::InvalidValue, Consistency::MicaSenseCameraModel},
      {"alderwick plus without temperature",
       [](SensorInfo& s) {
         // With 2 as the first value the model needs a camera temperature, which the good sensor
         // lacks. The next row uses 1, leaves the temperature unset as well, and is faulted only
         // for its negative term.
         s.camera.cameraModel = AlderwickCameraModel{2, 0.0f, 0, 0.0f};
       },
       Consistency::MissingValue, Consistency::CameraTemperature},
      {"alderwick negative term",
       [](SensorInfo& s) {
         s.camera.cameraModel = AlderwickCameraModel{1, 0.0f, 0, -1.0f};
       },
       Consistency::InvalidValue, Consistency::AlderwickCameraModelField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh sensor for each row keeps one row's change out of the next.
    SensorInfo info = goodSensor();
    c.change(info);
    const Consistency result = isConsistent(info);
    EXPECT_EQ(result.errorKinds, c.kinds);
    EXPECT_EQ(result.fields, c.fields);
  }
}

TEST(SensorConsistency, reportListsKindsThenFields) {
  SensorInfo info = goodSensor();
  info.camera.exposureTime = NAN;
  // One value against four channels is the channel mismatch; the NaN exposure time is the invalid
  // value. Kinds are separated by spaces and fields by commas.
  info.skySensor.values = {1.0f};
  std::ostringstream report;
  printValidityErrors(isConsistent(info), report);
  EXPECT_EQ(report.str(),
            "Inconsistent input data: channel mismatch invalid value in:\n"
            "camera exposure time, sky sensor value\n");

  // A consistent sensor prints nothing at all, not even the heading or a line break.
  std::ostringstream none;
  printValidityErrors(isConsistent(goodSensor()), none);
  EXPECT_EQ(none.str(), "");
}

// The image is refused for its combination of make, model and size, not for a single field. The
// report has no word for this kind and no field to list, so the heading is followed by an empty
// line.
TEST(SensorConsistency, unsupportedAlderwickImageHasEmptyFieldLine) {
  SensorInfo info = goodSensor();
  info.make = "Kestrane";
  info.model = "Alderwick";
  info.camera.width = 1280;
  info.camera.height = 970;
  const Consistency result = isConsistent(info);
  EXPECT_EQ(result.errorKinds, Consistency::UnsupportedImage);
  std::ostringstream report;
  printValidityErrors(result, report);
  EXPECT_EQ(report.str(), "Inconsistent input data: in:\n\n");
}

TEST(SensorConsistency, missingInformationPerType) {
  SensorInfo info = goodSensor();
  struct Case {
    CorrectionType type;
    std::int32_t missing;
  };
  // The sensor has no sky sensor data, so each row shows the full set of needs of its type. The
  // provided illumination model asks for the model output instead of the sky sensor value, and
  // only the type without angle does without UTC time among the sky sensor types.
  const Case cases[] = {
      {CorrectionType::None, 0},
      {CorrectionType::Camera, 0},
      {CorrectionType::SkySensorWithoutAngle, SkySensorValue},
      {CorrectionType::SkySensorWithAnglePoseFromCamera,
       SkySensorValue | SkySensorPose | TimeInUtc},
      {CorrectionType::SkySensorWithAnglePoseFromIMU, SkySensorValue | SkySensorPose | TimeInUtc},
      {CorrectionType::SkySensorWithProvidedIlluminationModel, SkySensorModelOutput | TimeInUtc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toString(c.type));
    EXPECT_EQ(isInformationMissingForCorrectionType(info, c.type), c.missing);
  }
  EXPECT_EQ(isConsistent(info).errorKinds, 0);  // empty direct and scattered lists pass here
  std::ostringstream text;
  // Combining two flags gives an integer, which has to be cast back to the enumeration.
  printMissingInformation(static_cast<MissingInformation>(SkySensorValue | TimeInUtc), text);
  EXPECT_EQ(text.str(), "sky sensor value, time in UTC");
}

TEST(SensorConsistency, estimateCorrectionTypeNeedsMoreThanEightyPercent) {
  struct Case {
    const char* name;
    int total;
    int skyReady;
    WeatherCondition weather;
    CorrectionType expected;
  };
  // The share must exceed 80%: 9 of 10 is 90% and passes, while 8 of 10 and 4 of 5 are exactly 80%
  // and fall back to the camera correction. In unknown weather even a full set of ready images
  // gets the type without angle.
  const Case cases[] = {
      {"9 of 10", 10, 9, WeatherCondition::ClearSky,
       CorrectionType::SkySensorWithAnglePoseFromCamera},
      {"8 of 10", 10, 8, WeatherCondition::ClearSky, CorrectionType::Camera},
      {"4 of 5", 5, 4, WeatherCondition::ClearSky, CorrectionType::Camera},
      {"5 of 5", 5, 5, WeatherCondition::Overcast,
       CorrectionType::SkySensorWithAnglePoseFromCamera},
      {"unknown weather", 5, 5, WeatherCondition::Unknown, CorrectionType::SkySensorWithoutAngle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SensorInfo> images(c.total, goodSensor());
    // Only the first skyReady images gain sky sensor data; the rest still allow the camera
    // correction, which is why that is the fallback.
    for (int i = 0; i < c.skyReady; ++i) images[i] = skySensorReady(images[i]);
    EXPECT_EQ(estimateCorrectionType(images, c.weather, {}), c.expected);
  }
}

TEST(SensorConsistency, estimateCorrectionTypeSkipsUnusableImages) {
  struct Case {
    const char* name;
    void (*change)(SensorInfo&);
  };
  const Case cases[] = {
      {"already normalised", [](SensorInfo& s) { s.correctionApplicability = 1; }},
      {"no radiometric data", [](SensorInfo& s) { s.camera.sensitivity.clear(); }},
      {"inconsistent", [](SensorInfo& s) { s.camera.iso = -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sensor starts out ready for every step up to the angle correction, so a result of None
    // can only come from the change.
    SensorInfo info = skySensorReady(goodSensor());
    c.change(info);
    EXPECT_EQ(estimateCorrectionType({info, info, info}, WeatherCondition::ClearSky, {}),
              CorrectionType::None);
  }
  // An empty list is a valid request and gives None.
  EXPECT_EQ(estimateCorrectionType({}, WeatherCondition::ClearSky, {}), CorrectionType::None);

  SensorInfo matrixOnly = goodSensor();
  matrixOnly.camera.sensitivity.clear();
  // A colour matrix can stand in for the sensitivities. Its size has to match the four channels,
  // since a 3 x 3 matrix is a channel mismatch.
  matrixOnly.camera.colorMatrix = Eigen::MatrixXf::Identity(4, 4);
  EXPECT_EQ(estimateCorrectionType({matrixOnly}, WeatherCondition::ClearSky, {}),
            CorrectionType::Camera);
}

TEST(SensorConsistency, estimateCorrectionTypeLogsCandidatesWithImages) {
  std::vector<std::string> lines;
  std::vector<SensorInfo> images(4, goodSensor());
  images[0] = skySensorReady(images[0]);
  // The weather is unknown, so the type without angle is tried first. One ready image of four is
  // 25%, too few, and the choice moves on to the camera correction with 4 of 4. Both counts are
  // logged in that order, including the one for the rejected type.
  const auto type = estimateCorrectionType(images, WeatherCondition::Unknown,
                                           [&](std::string line) { lines.push_back(line); });
  EXPECT_EQ(type, CorrectionType::Camera);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"1 / 4 images allow correction type SkySensorWithoutAngle",
                                      "4 / 4 images allow correction type Camera"}));
}

}  // namespace
}  // namespace velmora::radiometry::optical
