/*
 * Compares and hashes bands, converts the enumerations to and from text, and derives the kind of
 * output from a correction type. Most conversions to text are switches that end in
 * throwInvalidValue, so a value outside its enumeration raises std::logic_error, while unknown
 * input text raises InvalidData. Two of the parsers search by calling toString on the candidates,
 * so changing a name there also changes what they accept.
 */
#include "Velmora/radiometry/optical/Types.h"

#include <cmath>
#include <stdexcept>

#include "Velmora/radiometry/optical/Error.h"

namespace velmora::radiometry {
namespace {

// Marked noreturn so that the string functions can end with this call and need no return after
// their switch.
template <typename Enum>
[[noreturn]] void throwInvalidValue(const char* prefix, Enum value) {
  throw std::logic_error(prefix + std::to_string(static_cast<std::int32_t>(value)));
}

}  // namespace

bool operator==(const Band& a, const Band& b) {
  return a.centralWavelength == b.centralWavelength &&
         a.fullWidthHalfMaximum == b.fullWidthHalfMaximum;
}

bool operator!=(const Band& a, const Band& b) { return !(a == b); }

// The two halves do not overlap, so different bands get different 64-bit values. The cast through
// 32 unsigned bits keeps a negative wavelength from spreading its sign into the upper half. Band
// 560 with width 32 gives 32 * 2^32 + 560 = 137438954032.
std::uint64_t BandHash::operator()(const Band& band) const {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(band.centralWavelength)) |
         (static_cast<std::uint64_t>(static_cast<std::uint32_t>(band.fullWidthHalfMaximum)) << 32);
}

std::string toString(WeatherCondition condition) {
  switch (condition) {
    case WeatherCondition::ClearSky:
      return "ClearSky";
    case WeatherCondition::Overcast:
      return "Overcast";
    case WeatherCondition::Unknown:
      return "Unknown";
  }
  throwInvalidValue("Invalid weather condition ", condition);
}

WeatherCondition weatherConditionFromString(const std::string& text) {
  // A new enumerator must be added to this list as well, or its text will be rejected.
  for (auto condition :
       {WeatherCondition::ClearSky, WeatherCondition::Overcast, WeatherCondition::Unknown}) {
    if (text == toString(condition)) return condition;
  }
  throw InvalidData("Invalid weather condition string " + text);
}

namespace optical {

std::string toString(CorrectionType type) {
  switch (type) {
    case CorrectionType::None:
      return "None";
    case CorrectionType::Camera:
      return "Camera";
    case CorrectionType::SkySensorWithoutAngle:
      return "SkySensorWithoutAngle";
    case CorrectionType::SkySensorWithAnglePoseFromCamera:
      return "SkySensorWithAnglePoseFromCamera";
    case CorrectionType::SkySensorWithAnglePoseFromIMU:
      return "SkySensorWithAnglePoseFromIMU";
    case CorrectionType::SkySensorWithProvidedIlluminationModel:
      return "SkySensorWithProvidedIlluminationModel";
  }
  throwInvalidValue("Invalid correction type ", type);
}

std::string toString(OutputType type) {
  switch (type) {
    case OutputType::DigitalNumber:
      return "digital number";
    case OutputType::AtCameraRadiance:
      return "at-camera radiance";
    case OutputType::Reflectance:
      return "reflectance";
  }
  throwInvalidValue("Invalid OutputType ", type);
}

std::string toString(ReflectanceTargetType type) {
  switch (type) {
    case ReflectanceTargetType::Custom:
      return "custom";
    case ReflectanceTargetType::AirCalib:
      return "AirCalib";
    case ReflectanceTargetType::MicaSense:
      return "MicaSense";
    case ReflectanceTargetType::Sentera:
      return "Sentera";
  }
  throwInvalidValue("Invalid reflectance target type ", type);
}

std::string toString(ReflectanceTargetFailureReason reason) {
  switch (reason) {
    case ReflectanceTargetFailureReason::InvalidInput:
      return "Invalid input.";
    case ReflectanceTargetFailureReason::NoTargetDetected:
      return "No target detected.";
    case ReflectanceTargetFailureReason::IncompatibleImage:
      return "Image is incompatible.";
    case ReflectanceTargetFailureReason::UnknownReflectanceFactors:
      return "Not all reflectance factors are known.";
    case ReflectanceTargetFailureReason::BadExposure:
      return "The target is badly exposed.";
    case ReflectanceTargetFailureReason::CorrectionFailed:
      return "Radiometric correction failed.";
    case ReflectanceTargetFailureReason::IoError:
      return "An I/O error occured.";
    case ReflectanceTargetFailureReason::Unknown:
      return "unknown";
  }
  throwInvalidValue("Invalid ReflectanceTargetFailureReason ", reason);
}

std::string toString(SkyModelWarningEntry::Type type) {
  switch (type) {
    case SkyModelWarningEntry::Type::SunBelowHorizon:
      return "Sun below horizon";
  }
  throwInvalidValue("Invalid SkyModelWarningEntry::Type ", type);
}

// Unlike toString it does not throw, so an invalid value can still be displayed.
std::string toUserString(CorrectionType type) {
  switch (type) {
    case CorrectionType::None:
      return "none";
    case CorrectionType::Camera:
      return "camera only";
    case CorrectionType::SkySensorWithoutAngle:
      return "camera and sky irradiance";
    case CorrectionType::SkySensorWithAnglePoseFromCamera:
      return "camera and sky irradiance with angle correction using camera pose";
    case CorrectionType::SkySensorWithAnglePoseFromIMU:
      return "camera and sky irradiance with angle correction using sky sensor IMU";
    case CorrectionType::SkySensorWithProvidedIlluminationModel:
      return "camera and sky irradiance with sensor-provided horizontal irradiance";
  }
  return "(invalid value)";
}

CorrectionType correctionTypeFromString(const std::string& text) {
  // The limit 5 is the last enumerator and must grow with the enumeration. It must not go beyond
  // it either: toString would throw std::logic_error for the extra value, and unknown text would
  // no longer end in InvalidData.
  for (std::int32_t value = 0; value <= 5; ++value) {
    const auto type = static_cast<CorrectionType>(value);
    if (text == toString(type)) return type;
  }
  throw InvalidData("Invalid correction type string " + text);
}

// The accepted texts are listed here instead of being compared with toString, which writes the
// first one in lower case.
ReflectanceTargetType targetTypeFromString(const std::string& text) {
  if (text == "Custom") return ReflectanceTargetType::Custom;
  if (text == "AirCalib") return ReflectanceTargetType::AirCalib;
  if (text == "MicaSense") return ReflectanceTargetType::MicaSense;
  if (text == "Sentera") return ReflectanceTargetType::Sentera;
  throw InvalidData("Invalid reflectance target type string " + text);
}

// The reflectance target matters only for Camera: with it the output is reflectance, without it
// radiance at the camera. The sky sensor types give reflectance either way, and a value outside
// the enumeration falls back to DigitalNumber instead of throwing.
OutputType getOutputType(CorrectionType type, bool usesReflectanceTarget) {
  switch (type) {
    case CorrectionType::None:
      return OutputType::DigitalNumber;
    case CorrectionType::Camera:
      return usesReflectanceTarget ? OutputType::Reflectance : OutputType::AtCameraRadiance;
    case CorrectionType::SkySensorWithoutAngle:
    case CorrectionType::SkySensorWithAnglePoseFromCamera:
    case CorrectionType::SkySensorWithAnglePoseFromIMU:
    case CorrectionType::SkySensorWithProvidedIlluminationModel:
      return OutputType::Reflectance;
  }
  return OutputType::DigitalNumber;
}

bool isFinitePositive(const std::vector<float>& values) {
  for (float value : values) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // rejected along with zero and negative values. Positive infinity passes that test and needs
    // the second one.
    if (!(value > 0.0f) || std::isinf(value)) return false;
  }
  return true;
}

}  // namespace optical
}  // namespace velmora::radiometry
