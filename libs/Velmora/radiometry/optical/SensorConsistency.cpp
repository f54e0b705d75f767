/*
 * Judges whether the metadata of a band image is usable and which radiometric correction it
 * supports. One pass over a record collects its defects as two bit masks, and a separate check
 * reports what a given correction type lacks. The estimate at the end combines both for each image
 * and takes the first type, in order of preference, that enough images allow. The printing
 * functions turn the masks into text by bit position, so their text lists must stay in step with
 * the enumerators. The functions share no state.
 */
#include "Velmora/radiometry/optical/SensorConsistency.h"

#include <cmath>
#include <ostream>
#include <sstream>

namespace velmora::radiometry::optical {
namespace {

using Consistency = SensorInfoConsistency;

// NaN fails the first comparison, so it is rejected along with zero, negative values and infinity.
bool isFinitePositive(float value) { return value > 0.0f && !std::isinf(value); }

// Differs from the check above only in accepting zero, for fields whose default of zero is a
// legitimate value.
bool isFiniteNonNegative(float value) { return value >= 0.0f && !std::isinf(value); }

// Gathers findings for one record without stopping at the first. Kinds and fields are separate
// masks, so the result does not tell which kind belongs to which field: a mismatch in the bands
// and an invalid ISO give kinds 1 | 2 = 3 and fields 0x1 | 0x8 = 0x9.
class Checker {
 public:
  explicit Checker(std::int64_t channelCount) : m_channelCount(channelCount) {}

  void fail(std::int32_t kind, std::int32_t field) {
    m_result.errorKinds |= kind;
    m_result.fields |= field;
  }

  template <typename List>
  void checkLength(const List& list, std::int32_t field) {
    // An empty list means the data is absent, which is not an inconsistency. Whether a correction
    // can do without it is decided in isInformationMissingForCorrectionType.
    if (!list.empty() && static_cast<std::int64_t>(list.size()) != m_channelCount) {
      fail(Consistency::ChannelMismatch, field);
    }
  }

  void checkPositive(const std::vector<float>& values, std::int32_t field) {
    for (float value : values) {
      if (!isFinitePositive(value)) {
        fail(Consistency::InvalidValue, field);
        // Further bad values would only set the same bits again.
        return;
      }
    }
  }

  const Consistency& result() const { return m_result; }

 private:
  std::int64_t m_channelCount;
  Consistency m_result;
};

bool hasBadPixelOutside(const Camera& camera) {
  for (const auto& band : camera.badPixels) {
    for (const auto& [x, y] : band) {
      if (x < 1 || x >= camera.width || y < 1 || y >= camera.height) return true;
    }
  }
  return false;
}

bool isValidRelativeRotation(const std::array<float, 3>& angles) {
  for (float angle : angles) {
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // rejected too. Both limits are allowed.
    if (!(angle >= -360.0f && angle <= 360.0f)) return false;
  }
  return true;
}

// A camera without a model matches neither branch and passes.
void checkCameraModel(const CameraModel& model, Checker& checker) {
  if (const auto* micaSense = std::get_if<MicaSense3kModel>(&model)) {
    // These coefficients may be zero or negative; only NaN and infinity are refused.
    if (!std::isfinite(micaSense->a2) || !std::isfinite(micaSense->a3)) {
      checker.fail(Consistency::InvalidValue, Consistency::MicaSenseCameraModel);
    }
  } else if (const auto* alderwick = std::get_if<AlderwickCameraModel>(&model)) {
    // Only version 2 requires a temperature. It is tested through the flag, because the field's
    // default of 0 could also be a real reading.
    if (alderwick->version == 2 && !alderwick->hasTemperature) {
      checker.fail(Consistency::MissingValue, Consistency::CameraTemperature);
    }
    if (!isFiniteNonNegative(alderwick->additiveTerm)) {
      checker.fail(Consistency::InvalidValue, Consistency::AlderwickCameraModelField);
    }
  }
}

// All four conditions must hold: no defect of whatever kind, a sensitivity or a colour matrix to
// calibrate with, nothing missing for this type, and an image that is not already normalised. An
// unknown applicability (0) does not stand in the way.
bool allowsCorrection(const SensorInfo& image, CorrectionType type) {
  const bool hasRadiometricData =
      !image.camera.sensitivity.empty() || image.camera.colorMatrix.size() > 0;
  return isConsistent(image).errorKinds == 0 && hasRadiometricData &&
         isInformationMissingForCorrectionType(image, type) == 0 &&
         image.correctionApplicability != 1;
}

// `separator` goes between texts, or before each one when `leading` is set.
void printSetBits(std::int32_t mask, const std::vector<const char*>& texts, const char* separator,
                  bool leading, std::ostream& os) {
  bool first = true;
  for (std::size_t bit = 0; bit < texts.size(); ++bit) {
    // Bit i selects texts[i], so the texts must be listed in the order of the enumerator values.
    // Bits beyond the list print nothing.
    if (mask & (1 << bit)) {
      if (leading || !first) os << separator;
      os << texts[bit];
      first = false;
    }
  }
}

}  // namespace

SensorInfoConsistency isConsistent(const SensorInfo& info) {
  const Camera& camera = info.camera;
  const SkySensor& sky = info.skySensor;
  Checker checker(camera.channelCount);

  checker.checkLength(camera.bands, Consistency::CameraBands);
  checker.checkLength(camera.darkCurrent, Consistency::CameraDarkCurrent);
  checker.checkLength(camera.sensitivity, Consistency::CameraSensitivity);
  checker.checkLength(camera.badPixels, Consistency::CameraBadPixels);
  checker.checkLength(sky.values, Consistency::SkySensorValues);
  checker.checkLength(sky.sensitivities, Consistency::SkySensorSensitivities);
  checker.checkLength(sky.directIrradiance, Consistency::SkySensorIrradiance);
  checker.checkLength(sky.scatteredIrradiance, Consistency::SkySensorIrradiance);
  // Only a 0 x 0 matrix counts as absent. One with a single zero dimension goes on to the size
  // comparison.
  const bool emptyMatrix = camera.colorMatrix.rows() == 0 && camera.colorMatrix.cols() == 0;
  if (!emptyMatrix && (camera.colorMatrix.rows() != camera.channelCount ||
                       camera.colorMatrix.cols() != camera.channelCount)) {
    checker.fail(Consistency::ChannelMismatch, Consistency::CameraColorMatrix);
  }

  checker.checkPositive(camera.sensitivity, Consistency::CameraSensitivity);
  // The default exposure time of 0 is refused here, so a record that never had one filled in is
  // inconsistent. The sky sensor's exposure time further down may stay 0.
  if (!isFinitePositive(camera.exposureTime)) {
    checker.fail(Consistency::InvalidValue, Consistency::CameraExposureTime);
  }
  if (!isFinitePositive(camera.fNumber)) {
    checker.fail(Consistency::InvalidValue, Consistency::CameraFNumber);
  }
  if (camera.iso <= 0) checker.fail(Consistency::InvalidValue, Consistency::CameraIso);
  if (hasBadPixelOutside(camera)) {
    checker.fail(Consistency::InvalidValue, Consistency::CameraBadPixels);
  }
  checker.checkPositive(sky.values, Consistency::SkySensorValues);
  checker.checkPositive(sky.sensitivities, Consistency::SkySensorSensitivities);
  if (!isFiniteNonNegative(sky.exposureTime)) {
    checker.fail(Consistency::InvalidValue, Consistency::SkySensorExposureTime);
  }
  // The rotation is optional, and its absence is no defect here. It matters only to the correction
  // type that takes the pose from the camera.
  if (sky.relativeRotation && !isValidRelativeRotation(*sky.relativeRotation)) {
    checker.fail(Consistency::InvalidValue, Consistency::SkySensorRelativeRotation);
  }
  // Zero is refused here as well, so one band without scattered light makes the record
  // inconsistent.
  checker.checkPositive(sky.directIrradiance, Consistency::SkySensorIrradiance);
  checker.checkPositive(sky.scatteredIrradiance, Consistency::SkySensorIrradiance);

  checkCameraModel(camera.cameraModel, checker);

  if (info.make == "Kestrane" && info.model == "Alderwick" && camera.width == 1280 &&
      camera.height == 970) {
    // No single field is to blame, so the field mask gets nothing. The error kind alone is enough
    // to keep the image out of each correction type.
    checker.fail(Consistency::UnsupportedImage, 0);
  }
  return checker.result();
}

void printValidityErrors(const SensorInfoConsistency& consistency, std::ostream& os) {
  if (consistency.errorKinds == 0) return;
  os << "Inconsistent input data:";
  // The separator goes before each text because the header ends in a colon without a space. Kinds
  // 3 print as "Inconsistent input data: channel mismatch invalid value in:".
  printSetBits(consistency.errorKinds & 0x7, {"channel mismatch", "invalid value", "missing value"},
               " ", true, os);
  os << " in:\n";
  // The sixteen texts follow the Field enumerators from 0x1 to 0x8000. A new enumerator needs its
  // text at the matching place.
  printSetBits(consistency.fields,
               {"camera bands", "camera exposure time", "camera aperture f number", "camera ISO",
                "camera dark current", "camera sensitivity", "camera bad pixel list",
                "camera color correction matrix", "sky sensor value", "sky sensor sensitivity",
                "sky sensor exposure time", "sky sensor relative rotation",
                "DLS2 direct/scattered irradiance", "MicaSense camera model",
                "Alderwick camera model", "camera temperature"},
               ", ", false, os);
  os << "\n";
}

MissingInformation isInformationMissingForCorrectionType(const SensorInfo& info,
                                                         CorrectionType type) {
  const auto channelCount = info.camera.channelCount;
  const SkySensor& sky = info.skySensor;
  // An empty list counts as missing here, unlike in the consistency check, because the correction
  // needs a value for each channel.
  const bool valueMissing = static_cast<std::int64_t>(sky.values.size()) != channelCount;
  // Comparing the scattered list with the direct one is enough, since the first condition already
  // ties the direct list to the channel count.
  const bool modelOutputMissing =
      static_cast<std::int64_t>(sky.directIrradiance.size()) != channelCount ||
      sky.scatteredIrradiance.size() != sky.directIrradiance.size();
  // The sun's position needs an absolute time, so a time not marked as UTC is as useless as none
  // at all.
  const bool timeMissing = info.captureTimeReference != 1 || info.captureTime <= 0;

  std::int32_t missing = 0;
  switch (type) {
    case CorrectionType::SkySensorWithoutAngle:
      if (valueMissing) missing |= SkySensorValue;
      break;
    case CorrectionType::SkySensorWithAnglePoseFromCamera:
    case CorrectionType::SkySensorWithAnglePoseFromIMU: {
      // The two types differ only in where the pose comes from: the mounting relative to the
      // camera, or the sensor's own orientation.
      const bool poseMissing = type == CorrectionType::SkySensorWithAnglePoseFromCamera
                                   ? !sky.relativeRotation
                                   : !sky.orientation;
      if (valueMissing) missing |= SkySensorValue;
      if (poseMissing) missing |= SkySensorPose;
      if (timeMissing) missing |= TimeInUtc;
      break;
    }
    case CorrectionType::SkySensorWithProvidedIlluminationModel:
      if (modelOutputMissing) missing |= SkySensorModelOutput;
      if (timeMissing) missing |= TimeInUtc;
      break;
    // None and Camera use no sky-sensor data, so they lack nothing.
    default:
      break;
  }
  // The mask can combine bits, such as 1 | 8 = 9 for a missing value and time, which is no
  // enumerator but fits the enum's fixed underlying type.
  return static_cast<MissingInformation>(missing);
}

void printMissingInformation(MissingInformation missing, std::ostream& os) {
  printSetBits(missing,
               {"sky sensor value", "sky sensor pose", "sky sensor model output", "time in UTC"},
               ", ", false, os);
}

CorrectionType estimateCorrectionType(const std::vector<SensorInfo>& images,
                                      WeatherCondition weather,
                                      const std::function<void(std::string)>& log) {
  if (images.empty()) return CorrectionType::None;
  // Listed by preference, as the first type with enough images wins. When the weather is unknown,
  // the two types that correct for the sun angle with a sensor pose are left out.
  const std::vector<CorrectionType> candidates =
      weather == WeatherCondition::Unknown
          ? std::vector<CorrectionType>{CorrectionType::SkySensorWithProvidedIlluminationModel,
                                        CorrectionType::SkySensorWithoutAngle,
                                        CorrectionType::Camera}
          : std::vector<CorrectionType>{CorrectionType::SkySensorWithProvidedIlluminationModel,
                                        CorrectionType::SkySensorWithAnglePoseFromCamera,
                                        CorrectionType::SkySensorWithAnglePoseFromIMU,
                                        CorrectionType::SkySensorWithoutAngle,
                                        CorrectionType::Camera};
  // The comparison below is strict: of 10 images 8 are not enough and 9 are.
  const float threshold = 0.8f * static_cast<float>(images.size());
  for (CorrectionType candidate : candidates) {
    std::size_t count = 0;
    for (const SensorInfo& image : images) {
      if (allowsCorrection(image, candidate)) ++count;
    }
    // Types that no image allows are not logged, nor are those after the winner, since the loop
    // ends there. One image may count for several types.
    if (log && count != 0) {
      std::ostringstream text;
      text << count << " / " << images.size() << " images allow correction type "
           << toString(candidate);
      log(text.str());
    }
    if (static_cast<float>(count) > threshold) return candidate;
  }
  return CorrectionType::None;
}

}  // namespace velmora::radiometry::optical
