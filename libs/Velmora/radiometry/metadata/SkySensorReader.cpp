/*
 * Fills a SkySensor from one image's XMP tags in two passes. The first reads the generic camera
 * and DLS tags, scales the irradiances and derives the orientation. The second runs only for a
 * Kestrane Alderwick and writes over the same SkySensor, so it must come last: its raw values are
 * then not multiplied by the irradiance scale. Within it, the decoded record supplies the gain
 * index that later selects the calibration entry for a missing sensitivity.
 */
#include "Velmora/radiometry/metadata/SkySensorReader.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <optional>
#include <vector>

#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/radiometry/metadata/SpecificSensor.h"
#include "Velmora/radiometry/metadata/TagReaders.h"
#include "Velmora/radiometry/optical/OrientationAndTime.h"
#include "Velmora/sys/String.h"

namespace velmora::radiometry::optical {
namespace {

using velmora::ioimage::metadata::ExifView;

void scale(std::vector<float>& values, float factor) {
  for (float& value : values) value *= factor;
}

}  // namespace

SkySensor readSkySensor(const ExifView& exif, const std::function<void(std::string)>& warn) {
  SkySensor sensor;
  sensor.values = readFirstTag<std::vector<float>>(
      exif, {"Xmp.Camera.SunSensor", "Xmp.Camera.Irradiance"}, {}, warn);
  sensor.sensitivities = readTag<std::vector<float>>(exif, "Xmp.Camera.SunSensorSensitivity", warn)
                             .value_or(std::vector<float>{});
  sensor.exposureTime =
      readTag<float>(exif, "Xmp.Camera.SunSensorExposureTime", warn).value_or(0.0f);
  sensor.directIrradiance = readTag<std::vector<float>>(exif, "Xmp.DLS.DirectIrradiance", warn)
                                .value_or(std::vector<float>{});
  sensor.scatteredIrradiance =
      readTag<std::vector<float>>(exif, "Xmp.DLS.ScatteredIrradiance", warn)
          .value_or(std::vector<float>{});

  // Direct-irradiance sensors report in hundredths of the SI unit unless told otherwise.
  const float irradianceScale = readTag<float>(exif, "Xmp.DLS.IrradianceScaleToSIUnits", warn)
                                    .value_or(sensor.directIrradiance.empty() ? 1.0f : 0.01f);
  // One factor applies to all three lists: with a non-empty direct irradiance and no scale tag, a
  // stored 12500 becomes 125. The default depends on directIrradiance, which therefore has to be
  // read before it.
  scale(sensor.values, irradianceScale);
  scale(sensor.directIrradiance, irradianceScale);
  scale(sensor.scatteredIrradiance, irradianceScale);

  const std::optional<float> pitch =
      readFirstTag<float>(exif, {"Xmp.Camera.SunSensorPitch", "Xmp.Camera.IrradiancePitch"}, warn);
  const std::optional<float> yaw =
      readFirstTag<float>(exif, {"Xmp.Camera.SunSensorYaw", "Xmp.Camera.IrradianceYaw"}, warn);
  const std::optional<float> roll =
      readFirstTag<float>(exif, {"Xmp.Camera.SunSensorRoll", "Xmp.Camera.IrradianceRoll"}, warn);
  // Orientation is set only from a full set of angles. The arguments go in as yaw, pitch, roll,
  // unlike the order in which they are read.
  if (pitch && yaw && roll) {
    const Eigen::Vector3f angles = velmora::radiometry::createImuOrientation(*yaw, *pitch, *roll);
    sensor.orientation = std::array<float, 3>{angles[0], angles[1], angles[2]};
  }

  const std::optional<std::vector<float>> rotation = readFirstTag<std::vector<float>>(
      exif, {"Xmp.Camera.SunSensorRelativeRotation", "Xmp.Camera.IrradianceRelativeRotation"},
      warn);
  if (rotation && rotation->size() == 3) {
    sensor.relativeRotation = std::array<float, 3>{(*rotation)[0], (*rotation)[1], (*rotation)[2]};
  }

  if (velmora::specificsensor::isKestraneAlderwick(exif)) {
    alderwick::readSkySensorValues(exif, sensor);
  }
  return sensor;
}

namespace alderwick {
namespace {

constexpr std::size_t kSunshineRecordBytes = 28;
constexpr std::uint32_t kGoldenKey = 1;

std::optional<std::string> readText(const ExifView& exif, const std::string& key) {
  if (!exif.hasKey(key)) return std::nullopt;
  try {
    return exif.get<std::string>(key);
  } catch (const velmora::ioimage::InvalidExifKey&) {
    return std::nullopt;
  }
}

// The low byte comes first: 0x34 0x12 gives 0x1234. The caller must ensure that offset + 1 lies
// within the bytes.
std::uint16_t littleEndian16(const std::vector<unsigned char>& bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// Trims locale whitespace at both ends, then removes plain spaces inside, so " 1, 20 " becomes
// "1,20" while an inner tab stays. The reverse search stops at first, so an all-blank text comes
// out empty.
std::string withoutBlanks(const std::string& text) {
  const std::locale locale;
  const auto isSpace = [&locale](char c) { return std::isspace(c, locale); };
  const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
  const auto last =
      std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(first), isSpace).base();
  std::string result(first, last);
  result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
  return result;
}

std::uint32_t toUint32(const std::string& text) {
  return static_cast<std::uint32_t>(std::stoul(text, nullptr, 10));
}

}  // namespace

IrradianceCalibrationTable parseIrradianceCalibrationTable(const std::string& text) {
  const std::vector<std::string> parts = velmora::sys::string::split(withoutBlanks(text), {','});
  IrradianceCalibrationTable table;
  // This check also keeps parts[i + 3] in range. "1,10,20,30,2,11,21,31" yields entries 1 and 2; a
  // repeated key keeps its last group.
  if (parts.size() < 4 || parts.size() % 4 != 0) return table;
  for (std::size_t i = 0; i < parts.size(); i += 4) {
    table[toUint32(parts[i])] = {toUint32(parts[i + 1]), toUint32(parts[i + 2]),
                                 toUint32(parts[i + 3])};
  }
  return table;
}

void readSkySensorValues(const ExifView& exif, SkySensor& skySensor) {
  // Stays 0 when the record list is missing or has a bad length, and 0 is then the key looked up
  // in the measurement table.
  std::uint16_t gainIndex = 0;
  if (const std::optional<std::string> list = readText(exif, "Xmp.Camera.IrradianceList")) {
    const std::vector<unsigned char> bytes = velmora::radiometry::decodeBase64String(*list);
    if (!bytes.empty() && bytes.size() % kSunshineRecordBytes == 0) {
      // Two records make 56 bytes, so last is 28 and the fields are read from offsets 36, 40 and
      // 42.
      const std::size_t last = bytes.size() - kSunshineRecordBytes;
      skySensor.values = {static_cast<float>(littleEndian16(bytes, last + 8))};
      gainIndex = littleEndian16(bytes, last + 12);
      skySensor.exposureTime = static_cast<float>(littleEndian16(bytes, last + 14)) * 0.001f;
    }
  }

  if (const std::optional<std::string> text =
          readText(exif, "Xmp.Camera.IrradianceSensitivities")) {
    const std::vector<std::string> parts = velmora::sys::string::split(*text, {','});
    if (parts.size() == 2) {
      if (const std::optional<double> value = velmora::sys::string::toDouble(parts[0])) {
        skySensor.sensitivities = {static_cast<float>(*value)};
      }
    }
  }
  // A sensitivity from either source ends the work here, so malformed calibration texts can throw
  // only when none was found.
  if (!skySensor.sensitivities.empty()) return;

  const std::optional<std::string> goldenText =
      readText(exif, "Xmp.Camera.IrradianceCalibrationMeasurementGolden");
  const std::optional<std::string> measurementText =
      readText(exif, "Xmp.Camera.IrradianceCalibrationMeasurement");
  if (!goldenText || !measurementText) return;
  const IrradianceCalibrationTable golden = parseIrradianceCalibrationTable(*goldenText);
  const IrradianceCalibrationTable measurement = parseIrradianceCalibrationTable(*measurementText);
  const std::optional<std::string> goldenSensitivity =
      readText(exif, "Xmp.Camera.IrradianceSensitivitiesGolden");
  if (!goldenSensitivity) return;
  const std::vector<std::string> parts = velmora::sys::string::split(*goldenSensitivity, {','});
  if (parts.size() != 2) {
    skySensor.sensitivities.clear();
    return;
  }
  // The lookup throws for a missing entry, also when the table is empty because of its part count.
  const IrradianceCalibrationMeasurement& g = golden.at(kGoldenKey);
  const double goldenValue = velmora::sys::string::toDouble(parts[0]).value_or(0.0);
  const IrradianceCalibrationMeasurement& m = measurement.at(gainIndex);
  // With g.a 200, g.b 100, m.a 400, m.b 50 and a golden value of 2 this gives 200 * 0.5 / 400 * 2
  // = 0.5. The casts prevent integer division.
  const double sensitivity = static_cast<double>(g.a) *
                             (static_cast<double>(m.b) / static_cast<double>(g.b)) /
                             static_cast<double>(m.a) * goldenValue;
  // A zero g.b or m.a makes the result infinite or NaN, and the sensitivities then stay empty.
  if (std::isfinite(sensitivity)) {
    skySensor.sensitivities = {static_cast<float>(sensitivity)};
  } else {
    skySensor.sensitivities.clear();
  }
}

}  // namespace alderwick
}  // namespace velmora::radiometry::optical
