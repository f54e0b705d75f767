#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "Velmora/ioimage/converters/detail/ChannelView.h"
#include "Velmora/ioimage/converters/detail/SampleTypes.h"
#include "Velmora/ioimage/readers/Image.h"
#include "Velmora/ioimage/types/PixelRange.h"

namespace velmora::ioimage::converters::detail {

// Clip percentages below this count as 0 (plain minimum and maximum).
constexpr float kFloatEpsilon = std::numeric_limits<float>::epsilon();

// The start values of a minimum and maximum search: an empty channel keeps
// them, and they never win against a sample.
template <typename T>
PixelRange emptyRange() {
  return {static_cast<float>(std::numeric_limits<T>::max()),
          static_cast<float>(std::numeric_limits<T>::lowest())};
}

// Smallest and largest sample; NaN samples change neither.
template <typename T>
PixelRange minMax(const ChannelView<T>& view) {
  T low = std::numeric_limits<T>::max();
  T high = std::numeric_limits<T>::lowest();
  for (long r = 0; r < view.rows; ++r) {
    const T* row = view.row(r);
    for (long c = 0; c < view.cols; ++c) {
      const T sample = row[c * view.innerStride];
      low = sample < low ? sample : low;
      high = sample > high ? sample : high;
    }
  }
  return {static_cast<float>(low), static_cast<float>(high)};
}

// The range left after cutting `percent` per cent of the samples off each
// end: positions round(p / 100 * n) and round((100 - p) / 100 * n) - 1 of the
// sorted samples, found by selection in one copy (the channel is not
// changed). NaN samples are left out, since they have no place in the order;
// positions beyond the samples are clamped to the first and last.
template <typename T>
PixelRange clippedRange(const ChannelView<T>& view, float percent) {
  std::vector<T> samples;
  samples.reserve(static_cast<std::size_t>(view.rows) * static_cast<std::size_t>(view.cols));
  for (long r = 0; r < view.rows; ++r) {
    const T* row = view.row(r);
    for (long c = 0; c < view.cols; ++c) {
      const T sample = row[c * view.innerStride];
      if (!isNan(sample)) {
        samples.push_back(sample);
      }
    }
  }
  if (samples.empty()) {
    return emptyRange<T>();
  }
  const auto count = static_cast<long>(samples.size());
  const long lowPosition =
      std::clamp(std::lround(percent / 100.0f * static_cast<float>(count)), 0L, count - 1);
  const long highEnd =
      std::clamp(std::lround((100.0f - percent) / 100.0f * static_cast<float>(count)), 1L, count);
  std::nth_element(samples.begin(), samples.begin() + lowPosition, samples.end());
  const T low = samples[static_cast<std::size_t>(lowPosition)];
  std::nth_element(samples.begin(), samples.begin() + (highEnd - 1), samples.end());
  const T high = samples[static_cast<std::size_t>(highEnd - 1)];
  return {static_cast<float>(low), static_cast<float>(high)};
}

// The clipped range for |percent| >= the float epsilon, else the plain one.
template <typename T>
PixelRange sampleRange(const ChannelView<T>& view, float percent) {
  return std::fabs(percent) < kFloatEpsilon ? minMax(view) : clippedRange(view, percent);
}

// The smallest minimum and the largest maximum of the two.
inline PixelRange unite(const PixelRange& a, const PixelRange& b) {
  return {std::min(a.min, b.min), std::max(a.max, b.max)};
}

// The range of all physical channels of the image for a clip percentage,
// each channel estimated on its own. Throws UnknownPixelType.
PixelRange estimatedRange(const readers::Image& image, float percent);

}  // namespace velmora::ioimage::converters::detail
