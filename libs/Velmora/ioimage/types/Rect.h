#pragma once

#include <cstdint>

#include "Velmora/ioimage/types/Point.h"

namespace velmora::ioimage {

// A region of pixels: its top-left pixel and its size.
struct Rect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// The last pixel inside the region: (x + width - 1, y + height - 1).
Point bottomRight(const Rect& rect);

}  // namespace velmora::ioimage
