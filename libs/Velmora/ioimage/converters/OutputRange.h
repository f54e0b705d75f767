#pragma once

#include <cstdint>

namespace velmora::ioimage {

// The scale of a luminance plane. Any value other than ZeroToOne scales like
// ZeroTo255.
enum class OutputRange : std::int32_t {
  ZeroToOne = 0,  // factor 1
  ZeroTo255 = 1,  // factor 255
};

}  // namespace velmora::ioimage
