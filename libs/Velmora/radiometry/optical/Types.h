#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::radiometry {

// A place on the Earth, radians.
struct Location {
  double latitude = 0.0;
  double longitude = 0.0;
};

// A spectral band, nanometres.
struct Band {
  std::int32_t centralWavelength = 0;
  std::int32_t fullWidthHalfMaximum = 0;
};

bool operator==(const Band& a, const Band& b);
bool operator!=(const Band& a, const Band& b);

// Central wavelength in the low 32 bits, full width in the high 32 bits.
struct BandHash {
  std::uint64_t operator()(const Band& band) const;
};

enum class WeatherCondition : std::int32_t { ClearSky = 0, Overcast = 1, Unknown = 2 };

// Throws std::logic_error for a value outside the enumeration.
std::string toString(WeatherCondition condition);
// Throws InvalidData for a text other than the enumerator names.
WeatherCondition weatherConditionFromString(const std::string& text);

namespace optical {

enum class CorrectionType : std::int32_t {
  None = 0,
  Camera = 1,
  SkySensorWithoutAngle = 2,
  SkySensorWithAnglePoseFromCamera = 3,
  SkySensorWithAnglePoseFromIMU = 4,
  SkySensorWithProvidedIlluminationModel = 5,
};

enum class OutputType : std::int32_t { DigitalNumber = 0, AtCameraRadiance = 1, Reflectance = 2 };

enum class ReflectanceTargetType : std::int32_t {
  Custom = 0,
  AirCalib = 1,
  MicaSense = 2,
  Sentera = 3
};

enum class ReflectanceTargetFailureReason : std::int32_t {
  InvalidInput = 0,
  NoTargetDetected = 1,
  IncompatibleImage = 2,
  UnknownReflectanceFactors = 3,
  BadExposure = 4,
  CorrectionFailed = 5,
  IoError = 6,
  Unknown = 7,
};

// Per-band sensitivities derived from a reflectance target, in band order;
// empty when there is no target result.
struct ReflectanceTargetResult {
  std::vector<double> sensitivities;
};

struct SkyModelWarningEntry {
  enum class Type : std::int32_t { SunBelowHorizon = 0 };
  Type type = Type::SunBelowHorizon;
  std::uint64_t index = 0;  // position of the sensor record in the input lists
};

// The toString functions throw std::logic_error for a value outside the enumeration.
std::string toString(CorrectionType type);
std::string toString(OutputType type);
std::string toString(ReflectanceTargetType type);
std::string toString(ReflectanceTargetFailureReason reason);
std::string toString(SkyModelWarningEntry::Type type);

// The sentence shown to users; "(invalid value)" outside the enumeration.
std::string toUserString(CorrectionType type);

// Exact, case-sensitive; throw InvalidData for any other text.
CorrectionType correctionTypeFromString(const std::string& text);
ReflectanceTargetType targetTypeFromString(const std::string& text);

OutputType getOutputType(CorrectionType type, bool usesReflectanceTarget);

// Every element greater than zero and finite; true for an empty list.
bool isFinitePositive(const std::vector<float>& values);

}  // namespace optical
}  // namespace velmora::radiometry
