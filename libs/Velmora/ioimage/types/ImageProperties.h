#pragma once

#include <cstdint>
#include <iosfwd>

#include "Velmora/ioimage/types/PixelType.h"

namespace velmora::ioimage {

// What a reader reports of an image.
struct ImageProperties {
  PixelType pixelType = PixelType::UInt8;
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t channels = 0;
};

bool operator==(const ImageProperties& a, const ImageProperties& b);
bool operator!=(const ImageProperties& a, const ImageProperties& b);

// "Pixel type: <n> width: <w> height: <h> channels: <c>"
std::ostream& operator<<(std::ostream& os, const ImageProperties& properties);

}  // namespace velmora::ioimage
