#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <Eigen/Core>

#include "Velmora/radiometry/optical/SensorInfo.h"

namespace velmora::ioimage::metadata {
class ExifView;
}

// Readers of maker-specific radiometric tags, which act whenever their tags are present,
// and the fixes applied to a finished SensorInfo for known cameras. Unreadable tags are
// reported through `warn` and count as absent.
namespace velmora::radiometry::optical {

// The values of AlderwickCameraModel::version.
enum AlderwickCameraKind : std::int32_t {
  AlderwickUnknown = 0,
  AlderwickVersion0 = 1,
  AlderwickVersion1 = 2,
};

namespace canon {
// The aperture value in 1/32 exposure-value steps (12 and 20 standing for thirds).
void updateApertureFNumberIfAvailable(const velmora::ioimage::metadata::ExifView& exif,
                                      const std::function<void(std::string)>& warn, Camera& camera);
}  // namespace canon

namespace dji {
void readCameraInfoIfTagged(const velmora::ioimage::metadata::ExifView& exif,
                            const std::function<void(std::string)>& warn, Camera& camera);

// Replaces a radial polynomial that grows towards the corner by a least-squares fit of its
// reciprocal; imageSize is (width, height).
void invertVignettingIfIncorrect(RadialPolynomialVignettingData& data,
                                 const Eigen::Matrix<long, 2, 1>& imageSize);
}  // namespace dji

namespace micasense {
void read3kModelIfTagged(const velmora::ioimage::metadata::ExifView& exif,
                         const std::function<void(std::string)>& warn, Camera& camera);

// The radial vignetting of the DNG opcode A16F in "Exif.Image.OpcodeList3"; its centre
// is stored relative to the image size.
std::optional<RadialPolynomialVignettingData> readVignettingFromOpcodeIfTagged(
    const velmora::ioimage::metadata::ExifView& exif, long width, long height,
    const std::function<void(std::string)>& warn);
}  // namespace micasense

namespace alderwick {
// Throws std::invalid_argument or std::out_of_range for a sensor-model value that is no
// float, and the errors of velmora::specificsensor::getKestraneAlderwickVersion.
void readCameraModel(const velmora::ioimage::metadata::ExifView& exif,
                     const std::function<void(std::string)>& warn, Camera& camera);
}  // namespace alderwick

void applyCameraSpecificFixes(const velmora::ioimage::metadata::ExifView& exif, SensorInfo& info);

}  // namespace velmora::radiometry::optical
