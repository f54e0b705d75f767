#pragma once

// How colour balancing and pan sharpening read and write pixels of each of the four pixel types.

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include <Eigen/Core>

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

  // storePanSharpened over a whole plane. For 8- and 16-bit pixels, whose largest value is
  // exact in float and whose sharpened values are never negative, the clamp and the truncating
  // conversion vectorise.
  template <typename Derived>
  static auto storePanSharpened(const Eigen::ArrayBase<Derived>& values) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) <= 2) {
      return values.min(static_cast<float>(std::numeric_limits<T>::max())).template cast<T>();
    } else {
      return values.unaryExpr([](float value) { return storePanSharpened(value); });
    }
  }
};

}  // namespace quarn::stitching
