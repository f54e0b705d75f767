#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "Velmora/radiometry/optical/SensorInfo.h"

namespace velmora::ioimage::metadata {
class ExifView;
}

namespace velmora::radiometry::optical {

// The sky sensor's readings of one image from the generic camera, downwelling-light-sensor
// and (for the Kestrane Alderwick) sunshine-sensor tags. Unreadable tags are reported
// through `warn` and left empty. Errors of the Alderwick calibration texts propagate.
SkySensor readSkySensor(const velmora::ioimage::metadata::ExifView& exif,
                        const std::function<void(std::string)>& warn);

namespace alderwick {

struct IrradianceCalibrationMeasurement {
  std::uint32_t a = 0;
  std::uint32_t b = 0;
  std::uint32_t c = 0;
};

using IrradianceCalibrationTable =
    std::unordered_map<std::uint32_t, IrradianceCalibrationMeasurement>;

// Comma-separated groups of four numbers (key, a, b, c); blanks are ignored. A count of
// parts that is no positive multiple of four gives an empty table. Throws
// std::invalid_argument or std::out_of_range for a part that is no unsigned number.
IrradianceCalibrationTable parseIrradianceCalibrationTable(const std::string& text);

// Overrides the generic readings with the sunshine sensor's last record and its
// calibrated sensitivity. Throws std::out_of_range when a calibration table lacks the
// entry the sensitivity needs.
void readSkySensorValues(const velmora::ioimage::metadata::ExifView& exif, SkySensor& skySensor);

}  // namespace alderwick
}  // namespace velmora::radiometry::optical
