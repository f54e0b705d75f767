#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <Eigen/Core>

#include "Velmora/ioimage/converters/detail/ChannelView.h"
#include "Velmora/ioimage/converters/detail/SampleTypes.h"
#include "Velmora/ioimage/readers/Buffer.h"
#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::converters::detail {

// Views of physical channels 0 to channelCount - 1. Channel 0 is always
// viewed, so that an image without channels raises InvalidChannel.
template <typename T>
std::vector<ChannelView<T>> physicalChannelViews(const readers::detail::Buffer& buffer) {
  std::vector<ChannelView<T>> views{channelView<T>(buffer, 0)};
  for (long channel = 1; channel < buffer.layout().channelCount; ++channel) {
    views.push_back(channelView<T>(buffer, channel));
  }
  return views;
}

// Weights are given per logical channel; row p of the result holds those of
// physical channel p, i.e. row channelsOrder[p] of `weights`. Throws
// InvalidChannel for a channelsOrder entry without a weight row.
template <int Columns>
Eigen::Matrix<float, Eigen::Dynamic, Columns> weightsByPhysicalChannel(
    const readers::BufferLayout& layout,
    const Eigen::Matrix<float, Eigen::Dynamic, Columns>& weights) {
  Eigen::Matrix<float, Eigen::Dynamic, Columns> physical(
      static_cast<Eigen::Index>(layout.channelsOrder.size()), weights.cols());
  for (std::size_t p = 0; p < layout.channelsOrder.size(); ++p) {
    const std::int32_t logical = layout.channelsOrder[p];
    if (logical < 0 || logical >= weights.rows()) {
      throw InvalidChannel("Channel out of range");
    }
    physical.row(static_cast<Eigen::Index>(p)) = weights.row(logical);
  }
  return physical;
}

// Row r of the weighted sums over the physical channels:
//   sums[k][c] = sum over p of float(sample_p(r, c) + offset) * weights(p, k),
// the sample shifted in the difference arithmetic of T. Channel 0 starts each
// sum and the others are added in channel order, one row at a time, so that
// no plane besides the result is needed.
template <typename T, int Columns>
void weightedRowSums(const std::vector<ChannelView<T>>& views,
                     const Eigen::Matrix<float, Eigen::Dynamic, Columns>& weights,
                     Difference<T> offset, long r,
                     const std::array<float*, static_cast<std::size_t>(Columns)>& sums) {
  const long cols = views.front().cols;
  for (std::size_t p = 0; p < views.size(); ++p) {
    const T* in = views[p].row(r);
    const long innerStride = views[p].innerStride;
    for (int k = 0; k < Columns; ++k) {
      const float weight = weights(static_cast<Eigen::Index>(p), k);
      float* out = sums[static_cast<std::size_t>(k)];
      if (p == 0) {
        for (long c = 0; c < cols; ++c) {
          out[c] = static_cast<float>(offsetSample(in[c * innerStride], offset)) * weight;
        }
      } else {
        for (long c = 0; c < cols; ++c) {
          out[c] += static_cast<float>(offsetSample(in[c * innerStride], offset)) * weight;
        }
      }
    }
  }
}

}  // namespace velmora::ioimage::converters::detail
