#pragma once

#include <limits>
#include <type_traits>

namespace quarn::image::detail {

// Truncation toward zero into 0..255; NaN (which fails every comparison) gives 0. Written without
// branches on the data so that loops over planes vectorise.
inline unsigned char truncToU8(float value) {
  const float clamped = value > 0.0f ? (value < 255.0f ? value : 255.0f) : 0.0f;
  return static_cast<unsigned char>(static_cast<int>(clamped));
}

// The value truncated toward zero into pixel type T. Values beyond T's range (and NaN, for
// integer types) are clamped rather than converted with undefined behaviour.
template <typename T>
T truncToPixel(float value) {
  if constexpr (std::is_floating_point_v<T>) {
    return value;
  } else {
    if (!(value > static_cast<float>(std::numeric_limits<T>::lowest()))) {
      return std::numeric_limits<T>::lowest();
    }
    if (!(value < static_cast<float>(std::numeric_limits<T>::max()))) {
      return std::numeric_limits<T>::max();
    }
    return static_cast<T>(value);
  }
}

}  // namespace quarn::image::detail
