#pragma once

// How the composition turns computed values into pixels of each of the four pixel types.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <Eigen/Core>

#include "Common/image/StorageType.h"

namespace quarn::stitching {

// Built on the image model's traits, so only the four pixel types instantiate.
template <typename T>
struct CompositionPixelTraits : image::PixelTraits<T> {
  static constexpr bool kIsFloat = std::is_floating_point_v<T>;
  static constexpr bool kIsInt = std::is_same_v<T, int>;

  // --- float and int pixels -------------------------------------------------------------------

  // The value of a sampled-image pixel that no capture fills: no data, NaN for float pixels.
  static constexpr T kSlotFill = kIsFloat ? std::numeric_limits<T>::quiet_NaN() : T(0);

  // Pan sharpening of int pixels sums and divides in double precision, whose epsilon is the
  // floor of the synthetic intensity; the other types work in single precision.
  using PanScalar = std::conditional_t<kIsInt, double, float>;
  static constexpr PanScalar kPanFloor = kIsInt ? DBL_EPSILON : FLT_EPSILON;

  // A colour-balance sample statistic in the sample images: truncated into int pixels (the
  // lowest for a value out of range or not a number), the nearest float for float pixels.
  // Other types truncate with a clamp, 0 for a value that is not finite.
  static T storeSampleStatistic(double value) {
    if constexpr (kIsFloat) {
      return static_cast<T>(value);
    } else if constexpr (kIsInt) {
      constexpr double kBeyond = 2147483648.0;
      if (!(value > -kBeyond - 1.0 && value < kBeyond)) return std::numeric_limits<T>::lowest();
      return static_cast<T>(value);
    } else {
      if (!std::isfinite(value)) return T(0);
      return static_cast<T>(std::trunc(clamped(value)));
    }
  }

  // The observation count of a sample cell: modulo 2^32 into int pixels, the nearest float into
  // float pixels, clamped into the others.
  static T storeSampleCount(std::uint64_t count) {
    if constexpr (kIsFloat) {
      return static_cast<T>(count);
    } else if constexpr (kIsInt) {
      return static_cast<T>(static_cast<std::uint32_t>(count));
    } else {
      return storeSampleStatistic(static_cast<double>(count));
    }
  }

  // Sample-image cells, and bands of a cell, without data: -10000, the no-data value of float
  // rasters, for float and int pixels; 0 for the others.
  static constexpr T kSampleImageEmpty = kIsFloat || kIsInt ? T(-10000) : T(0);

  // --- all pixel types ------------------------------------------------------------------------

  // A kernel-weighted source value: truncated toward zero into integer pixels, as computed into
  // float pixels. The weights sum to 1, so only rounding (or a double sum of values near the int
  // limits) can leave the range; it is clamped, since converting an out-of-range value into an
  // integer is undefined.
  static T storeSample(double value) {
    if constexpr (kIsFloat) {
      return static_cast<T>(value);
    } else {
      return static_cast<T>(clamped(value));
    }
  }

  // A pan-sharpened value: as computed into float pixels, otherwise truncated and clamped (an
  // int product below the range, which nothing above bounds, becomes the lowest).
  static T storePanSharpened(double value) { return storeSample(value); }

  // storePanSharpened over a whole plane. For 8- and 16-bit pixels, whose largest value is
  // exact in float and whose sharpened values are never negative, the clamp and the truncating
  // conversion vectorise.
  template <typename Derived>
  static auto storePanSharpened(const Eigen::ArrayBase<Derived>& values) {
    using Scalar = typename Derived::Scalar;
    if constexpr (std::is_unsigned_v<T> && sizeof(T) <= 2) {
      return values.min(static_cast<Scalar>(std::numeric_limits<T>::max())).template cast<T>();
    } else {
      return values.unaryExpr(
          [](Scalar value) { return storePanSharpened(static_cast<double>(value)); });
    }
  }

  // A colour-balanced value. Integer pixels: clamped to [0, the largest value] and rounded half
  // away from zero (a value that is not a number becomes 0). Float pixels: no upper bound and no
  // rounding, negatives raised to 0, NaN kept.
  static T storeBalanced(double value) {
    if constexpr (kIsFloat) {
      const auto narrowed = static_cast<T>(value);
      return std::isnan(narrowed) || narrowed >= T(0) ? narrowed : T(0);
    } else {
      constexpr auto kHighest = static_cast<double>(std::numeric_limits<T>::max());
      const double inRange = value > kHighest ? kHighest : value >= 0.0 ? value : 0.0;
      // half away from zero as std::round, without its call: the value is finite and not negative
      const auto whole = static_cast<std::int64_t>(inRange);
      const double fraction = inRange - static_cast<double>(whole);
      return static_cast<T>(fraction >= 0.5 ? whole + 1 : whole);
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
