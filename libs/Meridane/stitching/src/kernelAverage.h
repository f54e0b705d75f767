#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include <Eigen/Core>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Common/image/Image.h"
#include "Common/image/Kernels.h"
#include "Meridane/stitching/src/compositionPixelTraits.h"

namespace quarn::colorbalance {

// The reused buffers of kernel sampling: the weights, one value per layer, and the kernel rule of
// the last radius asked for.
struct KernelScratch {
  std::vector<float> kernel;
  std::vector<std::vector<float>> kernels;  // one per sample of the capture taken together
  std::vector<double> values;

  const image::KernelRule& ruleFor(float radius) {
    if (!rule || !(ruleRadius == radius)) {
      rule.emplace(radius);
      ruleRadius = radius;
    }
    return *rule;
  }

 private:
  std::optional<image::KernelRule> rule;
  float ruleRadius = 0.0f;
};

// The columns [begin, end) of a kernel row from the first to past the last weight other than 0;
// false when the row weighs nothing. For unsigned pixels the sums over these spans are the sums
// over the whole box, since adding +0 to a sum of non-negative terms leaves it unchanged, and
// the rim of a round kernel, all zeros, stays out of the sums' chains of dependent additions.
inline bool weighingSpan(const float* row, long cols, long& begin, long& end) {
  begin = 0;
  while (begin < cols && row[begin] == 0.0f) ++begin;
  if (begin == cols) return false;
  end = cols;
  while (row[end - 1] == 0.0f) --end;
  return true;
}

// The single-precision kernel sums of `Layers` layers of unsigned pixels over the box whose
// first pixel is `first`, side by side; each in row-major order, as on its own, over the rows'
// weighing spans. With SSE2 the layers of 8- and 16-bit pixels share the lanes of one register,
// each lane adding its products in the same order and with the same roundings as a scalar sum.
template <typename T, std::size_t Layers>
void unsignedSamples(const image::Image<T>& image, long first, long rows, long cols,
                     const float* weights, double* values) {
  const long stride = image.cols();
  const T* pixels[Layers];
  for (std::size_t layer = 0; layer < Layers; ++layer)
    pixels[layer] = image.layers[layer].data.data() + first;
  long begin = 0;
  long end = 0;
#if defined(__SSE2__)
  if constexpr ((Layers == 3 || Layers == 4) && sizeof(T) <= 2) {
    __m128 sums = _mm_setzero_ps();
    for (long i = 0; i < rows; ++i) {
      const float* row = weights + i * cols;
      if (!weighingSpan(row, cols, begin, end)) continue;
      const long offset = i * stride;
      for (long j = begin; j < end; ++j) {
        const long at = offset + j;
        const __m128i integers =
            _mm_setr_epi32(pixels[0][at], pixels[1][at], pixels[2][at],
                           Layers == 4 ? static_cast<int>(pixels[Layers - 1][at]) : 0);
        sums = _mm_add_ps(sums, _mm_mul_ps(_mm_set1_ps(row[j]), _mm_cvtepi32_ps(integers)));
      }
    }
    float lanes[4];
    _mm_storeu_ps(lanes, sums);
    for (std::size_t layer = 0; layer < Layers; ++layer) values[layer] = lanes[layer];
    return;
  }
#endif
  float sums[Layers] = {};
  for (long i = 0; i < rows; ++i) {
    const float* row = weights + i * cols;
    if (!weighingSpan(row, cols, begin, end)) continue;
    for (long j = begin; j < end; ++j)
      for (std::size_t layer = 0; layer < Layers; ++layer)
        sums[layer] += row[j] * static_cast<float>(pixels[layer][i * stride + j]);
  }
  for (std::size_t layer = 0; layer < Layers; ++layer) values[layer] = sums[layer];
}

// The value a kernel sees in every layer of the image over the box, into values[0 .. layers),
// in one pass over the box; each layer's sum runs in row-major order as on its own. Float pixels:
// the mean of the pixels that are not NaN with the weights renormalised over them, NaN when none
// counts (as image::getAverageValue). Int pixels: the weighted sum in double precision, since one
// of values near 2^31 in single precision reaches 2^31 and pixels or sums beyond 2^24 lose digits
// there. Others: the single-precision sum; 0 for an empty box.
template <typename T>
void kernelSamples(const image::Image<T>& image, const image::KernelBox& box,
                   const image::Kernel& weights, double* values) {
  const std::size_t layers = image.layers.size();
  const long rows = weights.rows();
  const long cols = weights.cols();
  const long stride = image.cols();
  // an empty box has no corner to start from (nor a pixel to read)
  const long first = rows > 0 && cols > 0 ? box.min().y() * stride + box.min().x() : 0;
  const auto pixelOf = [&](std::size_t layer, long i, long j) {
    return image.layers[layer].data.data()[first + i * stride + j];
  };
  if constexpr (stitching::CompositionPixelTraits<T>::kIsFloat) {
    constexpr float kMinimumWeight = 1e-8f;
    for (std::size_t layer = 0; layer < layers; ++layer) {
      if (rows == 0 || cols == 0) {
        values[layer] = std::numeric_limits<float>::quiet_NaN();
        continue;
      }
      // the sums start at their first term, so that a window of zeros keeps their sign
      const auto firstValue = static_cast<float>(pixelOf(layer, 0, 0));
      const bool firstValid = !std::isnan(firstValue);
      float weight = firstValid ? weights(0, 0) : 0.0f;
      float sum = firstValid ? firstValue * weights(0, 0) : 0.0f;
      for (long i = 0; i < rows; ++i)
        for (long j = i == 0 ? 1 : 0; j < cols; ++j) {
          const auto value = static_cast<float>(pixelOf(layer, i, j));
          const bool valid = !std::isnan(value);
          weight += valid ? weights(i, j) : 0.0f;
          sum += valid ? value * weights(i, j) : 0.0f;
        }
      values[layer] =
          weight < kMinimumWeight ? std::numeric_limits<float>::quiet_NaN() : sum / weight;
    }
  } else if constexpr (stitching::CompositionPixelTraits<T>::kIsInt) {
    for (std::size_t layer = 0; layer < layers; ++layer) values[layer] = 0.0;
    double weightSum = 0.0;
    for (long i = 0; i < rows; ++i)
      for (long j = 0; j < cols; ++j) {
        const auto weight = static_cast<double>(weights(i, j));
        for (std::size_t layer = 0; layer < layers; ++layer)
          values[layer] += weight * static_cast<double>(pixelOf(layer, i, j));
        weightSum += weight;
      }
    // the weights sum to 1 in single precision only: near 2^30 their rounding alone moves a
    // level area's sample by tens
    if (weightSum > 0.0)
      for (std::size_t layer = 0; layer < layers; ++layer) values[layer] /= weightSum;
  } else {
    const float* boxWeights = rows > 0 && cols > 0 ? &weights(0, 0) : nullptr;
    // the common layer counts with their sums in registers
    switch (layers) {
      case 1:
        return unsignedSamples<T, 1>(image, first, rows, cols, boxWeights, values);
      case 3:
        return unsignedSamples<T, 3>(image, first, rows, cols, boxWeights, values);
      case 4:
        return unsignedSamples<T, 4>(image, first, rows, cols, boxWeights, values);
      default:
        for (std::size_t layer = 0; layer < layers; ++layer) {
          float sum = 0.0f;
          const T* pixels = image.layers[layer].data.data() + first;
          long begin = 0;
          long end = 0;
          for (long i = 0; i < rows; ++i) {
            const float* row = boxWeights + i * cols;
            if (!weighingSpan(row, cols, begin, end)) continue;
            for (long j = begin; j < end; ++j)
              sum += row[j] * static_cast<float>(pixels[i * stride + j]);
          }
          values[layer] = sum;
        }
    }
  }
}

}  // namespace quarn::colorbalance
