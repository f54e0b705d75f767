/*
 * Pins down the enum texts, the small value helpers and the default SensorInfo. Texts are compared
 * character by character, since the parsing functions accept only exact spellings. The error types
 * are part of the contract: an enum value out of range raises std::logic_error in toString, while
 * an unknown text raises InvalidData when parsed.
 */
#include <stdexcept>
#include <unordered_map>

#include <gtest/gtest.h>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/SensorInfo.h"
#include "Velmora/radiometry/optical/Types.h"

namespace velmora::radiometry::optical {
namespace {

TEST(Vocabulary, correctionTypeTextsRoundTrip) {
  struct Case {
    CorrectionType type;
    const char* text;
    const char* user;
  };
  // Only the middle column is read back into a type. The last one is for display and is checked in
  // one direction.
  const Case cases[] = {
      {CorrectionType::None, "None", "none"},
      {CorrectionType::Camera, "Camera", "camera only"},
      {CorrectionType::SkySensorWithoutAngle, "SkySensorWithoutAngle", "camera and sky irradiance"},
      {CorrectionType::SkySensorWithAnglePoseFromCamera, "SkySensorWithAnglePoseFromCamera",
       "camera and sky irradiance with angle correction using camera pose"},
      {CorrectionType::SkySensorWithAnglePoseFromIMU, "SkySensorWithAnglePoseFromIMU",
       "camera and sky irradiance with angle correction using sky sensor IMU"},
      {CorrectionType::SkySensorWithProvidedIlluminationModel,
       "SkySensorWithProvidedIlluminationModel",
       "camera and sky irradiance with sensor-provided horizontal irradiance"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(toString(c.type), c.text);
    EXPECT_EQ(toUserString(c.type), c.user);
    EXPECT_EQ(correctionTypeFromString(c.text), c.type);
  }
}

TEST(Vocabulary, invalidValuesAndTextsAreRefused) {
  const auto invalid = static_cast<CorrectionType>(6);
  // The display text has a fallback where toString throws for the same value.
  EXPECT_EQ(toUserString(invalid), "(invalid value)");
  try {
    toString(invalid);
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Invalid correction type 6");
  }
  try {
    // Matching is case sensitive: "Camera" is accepted and "camera" is not.
    correctionTypeFromString("camera");
    FAIL();
  } catch (const InvalidData& error) {
    EXPECT_STREQ(error.what(), "Invalid correction type string camera");
  }
  // The casts produce values outside each enum, on the upper side and, with -1, on the lower side
  // too.
  EXPECT_THROW(toString(static_cast<OutputType>(3)), std::logic_error);
  EXPECT_THROW(toString(static_cast<WeatherCondition>(-1)), std::logic_error);
  EXPECT_THROW(toString(static_cast<ReflectanceTargetFailureReason>(8)), std::logic_error);
  EXPECT_THROW(weatherConditionFromString("clear"), InvalidData);
}

TEST(Vocabulary, targetTypeAcceptsCapitalCustomOnly) {
  EXPECT_EQ(toString(ReflectanceTargetType::Custom), "custom");
  // For Custom the two functions are not inverses: toString writes "custom", but parsing wants the
  // capital letter. Feeding one into the other throws.
  EXPECT_THROW(targetTypeFromString(toString(ReflectanceTargetType::Custom)), InvalidData);
  EXPECT_EQ(targetTypeFromString("Custom"), ReflectanceTargetType::Custom);
  EXPECT_EQ(targetTypeFromString("Sentera"), ReflectanceTargetType::Sentera);
  EXPECT_EQ(toString(ReflectanceTargetFailureReason::IoError), "An I/O error occured.");
  EXPECT_EQ(toString(SkyModelWarningEntry::Type::SunBelowHorizon), "Sun below horizon");
  EXPECT_EQ(weatherConditionFromString("Overcast"), WeatherCondition::Overcast);
}

TEST(Vocabulary, outputTypeFollowsCorrectionType) {
  // The second argument matters for Camera, where it decides between reflectance and radiance.
  // SkySensorWithoutAngle gives reflectance even when it is false, and None stays at digital
  // numbers even when it is true.
  EXPECT_EQ(getOutputType(CorrectionType::Camera, true), OutputType::Reflectance);
  EXPECT_EQ(getOutputType(CorrectionType::Camera, false), OutputType::AtCameraRadiance);
  EXPECT_EQ(getOutputType(CorrectionType::SkySensorWithoutAngle, false), OutputType::Reflectance);
  EXPECT_EQ(getOutputType(CorrectionType::None, true), OutputType::DigitalNumber);
  // An unknown type falls back to DigitalNumber here and does not throw, unlike in toString.
  EXPECT_EQ(getOutputType(static_cast<CorrectionType>(9), false), OutputType::DigitalNumber);
  EXPECT_EQ(toString(OutputType::AtCameraRadiance), "at-camera radiance");
}

TEST(Vocabulary, isFinitePositive) {
  EXPECT_FALSE(isFinitePositive({1.0f, NAN}));
  // An empty list passes, as it holds no offending value. Callers that need at least one value
  // must check the size themselves.
  EXPECT_TRUE(isFinitePositive({}));
  EXPECT_FALSE(isFinitePositive({0.0f}));
  EXPECT_FALSE(isFinitePositive({INFINITY}));
  EXPECT_TRUE(isFinitePositive({0.5f, 2.0f}));
}

TEST(Vocabulary, bandHashPacksWavelengthAndWidth) {
  // The wavelength fills the low 32 bits and the width the high ones: 475 + 20 * 2^32 =
  // 85899346395. The ull suffix matters, because shifting a 32-bit integer by 32 is undefined.
  EXPECT_EQ(BandHash()(Band{475, 20}), 475u | (20ull << 32));
  std::unordered_map<Band, int, BandHash> table{{Band{475, 20}, 1}, {Band{560, 20}, 2}};
  EXPECT_EQ(table.at(Band{560, 20}), 2);
  // The width takes part in equality as well as in the hash. The extra parentheses keep the macro
  // from splitting its arguments at the commas inside the braces.
  EXPECT_NE((Band{475, 20}), (Band{475, 10}));
}

TEST(Vocabulary, defaultSensorInfo) {
  const SensorInfo info;
  EXPECT_EQ(info.camera.fNumber, 1.0f);
  // ISO and f-number start at 1 and exposure at 0, so an unset exposure can be told from a real
  // one, while the other two are neutral as factors.
  EXPECT_EQ(info.camera.iso, 1);
  EXPECT_EQ(info.camera.exposureTime, 0.0f);
  EXPECT_FALSE(info.location);
  // The monostate alternative stands for no model being set, so code that visits these variants
  // has to handle it.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(info.camera.vignetting));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(info.camera.cameraModel));
  EXPECT_EQ(info.correctionApplicability, 0);
  EXPECT_EQ(info.calibrationPicture, 0);
}

}  // namespace
}  // namespace velmora::radiometry::optical
