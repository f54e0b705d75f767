#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Velmora/radiometry/optical/Reflectances.h"
#include "Velmora/radiometry/optical/SensorInfo.h"
#include "Velmora/radiometry/optical/Types.h"

namespace velmora::ioimage {
struct ImageProperties;
namespace metadata {
class ExifView;
}
}  // namespace velmora::ioimage

namespace velmora::radiometry {

// The values of SensorInfo::correctionApplicability.
enum class CorrectionApplicability : std::int32_t { Unknown = 0, No = 1, Yes = 2 };

// "Xmp.Camera.IsNormalized": non-zero means the image is already normalised. Never throws.
CorrectionApplicability isCorrectionApplicable(const velmora::ioimage::metadata::ExifView& exif);

namespace optical {

// The values of SensorInfo::captureTimeReference.
enum class TimeReference : std::int32_t { Unknown = 0, Utc = 1 };

// The values of SensorInfo::calibrationPicture.
enum class CalibrationPictureKind : std::int32_t { Unknown = 0, No = 1, Yes = 2, YesType2 = 3 };

// The panel's reflectance for the band, empty when its data hold none. The function form
// uses its first three coefficients. Throws std::bad_variant_access for a valueless variant.
std::optional<float> computeReflectanceForBand(const Reflectances& reflectances, const Band& band);

// The radiometric description of one image. Missing tags leave the defaults, unreadable
// tags are reported through `warn`. Throws Error for an image-library error outside the
// GPS tags, and lets std::invalid_argument / std::out_of_range from malformed number
// texts pass.
SensorInfo sensorInfoFromExif(const velmora::ioimage::metadata::ExifView& exif,
                              const velmora::ioimage::ImageProperties& properties,
                              const std::function<void(std::string)>& warn);

}  // namespace optical
}  // namespace velmora::radiometry
