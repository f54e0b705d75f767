#pragma once

// How colour balancing and pan sharpening read and write pixels of each of the four pixel types.

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "Common/image/StorageType.h"

namespace quarn::stitching {

// Built on the image model's traits, so only the four pixel types instantiate.
template <typename T>
struct BalancePixelTraits : image::PixelTraits<T> {
  static constexpr bool kIsFloat = std::is_floating_point_v<T>;
  // Observations keep the pixel's own scale: 0 to 255 for 8 bits.
  static float observationValue(T pixel) { return static_cast<float>(pixel); }

  // A sharpened value: clamped to the pixel range and truncated into integer pixels, stored as
  // computed into float pixels. The clamp is done in double precision, where the largest 32-bit
  // integer is exact (as a float it rounds up, out of range).
  static T storePanSharpened(float value) {
    if constexpr (kIsFloat) {
      return value;
    } else {
      constexpr auto kLowest = static_cast<double>(std::numeric_limits<T>::lowest());
      constexpr auto kHighest = static_cast<double>(std::numeric_limits<T>::max());
      return static_cast<T>(std::trunc(std::clamp(static_cast<double>(value), kLowest, kHighest)));
    }
  }
};

}  // namespace quarn::stitching
