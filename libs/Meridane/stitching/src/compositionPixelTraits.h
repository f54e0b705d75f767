#pragma once

// How the composition turns computed values into pixels of each of the four pixel types.

#include <cmath>
#include <limits>
#include <type_traits>

#include <Eigen/Core>

#include "Common/image/StorageType.h"

namespace quarn::stitching {

// Built on the image model's traits, so only the four pixel types instantiate.
template <typename T>
struct CompositionPixelTraits : image::PixelTraits<T> {
  static constexpr bool kIsFloat = std::is_floating_point_v<T>;

  // A kernel-weighted source value: truncated toward zero into integer pixels, as computed into
  // float pixels. The weights sum to 1, so only rounding can leave the range; it is clamped,
  // since converting an out-of-range float into an integer is undefined.
  static T storeSample(float value) {
    if constexpr (kIsFloat) {
      return value;
    } else {
      return static_cast<T>(clamped(static_cast<double>(value)));
    }
  }

  // A pan-sharpened value is stored as a sample is.
  static T storePanSharpened(float value) { return storeSample(value); }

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

  // A colour-balanced value: clamped to the pixel range and rounded half away from zero into
  // integer pixels (a value that is not a number becomes the lowest), as computed into float.
  static T storeBalanced(double value) {
    if constexpr (kIsFloat) {
      return static_cast<T>(value);
    } else {
      const double inRange = clamped(value);
      return static_cast<T>(inRange + std::copysign(0.49999999999999994, inRange));
    }
  }

 private:
  static double clamped(double value) {
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<T>::lowest());
    constexpr auto kHighest = static_cast<double>(std::numeric_limits<T>::max());
    if (value > kHighest) return kHighest;
    return value >= kLowest ? value : kLowest;
  }
};

// Unsigned 16-bit pixels follow the rules above over their whole range, never rescaled to 8 bits:
// balanced values clamp at 65535, rasters are written with storage type 1, alpha is opaque at
// 65535 and valid above 32767 (image::alphaToMask), and their tiles get no ".ovr1", which is
// made for 8-bit RGB tiles only.
static_assert(CompositionPixelTraits<unsigned short>::kStorageType == image::StorageType::UINT16);
static_assert(CompositionPixelTraits<unsigned short>::kOpaqueAlpha == 65535);

}  // namespace quarn::stitching
