#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/ioimage/types/PixelType.h"

namespace velmora::ioimage::converters::detail {

// The arithmetic the converters use for each sample type: integer samples are
// shifted in the signed type twice their width, floats in float.
template <typename T>
struct SampleTraits;

template <>
struct SampleTraits<std::uint8_t> {
  using Difference = std::int16_t;
};

template <>
struct SampleTraits<std::uint16_t> {
  using Difference = std::int32_t;
};

template <>
struct SampleTraits<float> {
  using Difference = float;
};

template <typename T>
using Difference = typename SampleTraits<T>::Difference;

[[noreturn]] inline void throwUnknownPixelType() { throw UnknownPixelType("Unknown PixelType"); }

// Calls `visit` with a value of the sample type that stores `type` (UInt12
// shares the 16-bit word of UInt16) and returns its result; returns
// `unknown()` for a value outside the enumeration.
template <typename Visit, typename Unknown>
auto visitSampleType(PixelType type, Visit&& visit, Unknown&& unknown)
    -> decltype(visit(std::uint8_t{})) {
  switch (type) {
    case PixelType::UInt8:
      return visit(std::uint8_t{});
    case PixelType::UInt12:
    case PixelType::UInt16:
      return visit(std::uint16_t{});
    case PixelType::Float32:
      return visit(float{});
  }
  return unknown();
}

// Throws UnknownPixelType for a value outside the enumeration.
inline void requireKnownPixelType(PixelType type) {
  visitSampleType(
      type, [](auto) {}, [] { throwUnknownPixelType(); });
}

// An offset in the difference arithmetic of T: truncated toward zero for
// integer samples, clamped so that absurd ranges cannot overflow the type.
template <typename T>
Difference<T> toSampleOffset(double offset) {
  using D = Difference<T>;
  if constexpr (std::is_floating_point_v<D>) {
    return static_cast<D>(offset);
  } else {
    const double truncated = std::trunc(offset);
    if (std::isnan(truncated)) {
      return 0;
    }
    return static_cast<D>(std::clamp(truncated, double{std::numeric_limits<D>::lowest()},
                                     double{std::numeric_limits<D>::max()}));
  }
}

// sample + offset in the difference type, wrapping around for integers (the
// unsigned sum keeps the wrap well defined).
template <typename T>
Difference<T> offsetSample(T sample, Difference<T> offset) {
  using D = Difference<T>;
  if constexpr (std::is_floating_point_v<D>) {
    return sample + offset;
  } else {
    using U = std::make_unsigned_t<D>;
    return static_cast<D>(static_cast<U>(static_cast<U>(sample) + static_cast<U>(offset)));
  }
}

// NaN exists only among float samples.
template <typename T>
bool isNan(T sample) {
  if constexpr (std::is_floating_point_v<T>) {
    return std::isnan(sample);
  } else {
    return false;
  }
}

}  // namespace velmora::ioimage::converters::detail
