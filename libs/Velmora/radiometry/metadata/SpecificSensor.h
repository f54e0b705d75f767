#pragma once

#include <cstdint>
#include <optional>

namespace velmora::ioimage::metadata {
class ExifView;
}

// Recognition of the cameras whose metadata the radiometric readers treat specially, from
// the exact (case-sensitive) make and model texts. A missing make or model answers false.
namespace velmora::specificsensor {

struct AlderwickVersion {
  std::int32_t major = 0;
  std::int32_t minor = 0;
};

bool isKestraneAlderwick(const velmora::ioimage::metadata::ExifView& exif);
bool isMicaSense(const velmora::ioimage::metadata::ExifView& exif);
bool isMultispec4C(const velmora::ioimage::metadata::ExifView& exif);
bool isDji(const velmora::ioimage::metadata::ExifView& exif);
bool isDjiP4M(const velmora::ioimage::metadata::ExifView& exif);

// The "major.minor" version of the maker note; {0, 0} when the note is absent or has
// another shape, empty for any other camera. Throws std::invalid_argument or
// std::out_of_range for a part that is no 32-bit number.
std::optional<AlderwickVersion> getKestraneAlderwickVersion(
    const velmora::ioimage::metadata::ExifView& exif);

}  // namespace velmora::specificsensor
