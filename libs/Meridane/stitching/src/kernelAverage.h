#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <type_traits>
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

#if defined(__SSE2__)
// The lanes of four kernel averages `values` of `terms` pixels each, computed as radialSamples
// computes them, that lie beyond any doubt within the same whole numbers as kernelSamples' over
// getKernel's kernel: then both truncate into the same pixel. Both are single-precision sums of
// non-negative terms in other orders, one divided by its weights at the end and the other weight
// by weight, so each lies within 2 (terms + 1) units of the last place, relative, of the exact
// mean of its weights; radialSamples' weights lie within 2^-22 of getKernel's before normalising,
// relative (quickRadialWeightsOfFour), which moves the exact mean by 2^-21 at most. The two thus
// lie within (terms + 3) 2^-22 of each other, relative; the margin takes (terms + 6) of that, of
// value + 1. The values are at least 0 and below 2^31, where truncation is the floor.
inline int truncateBeyondDoubt(__m128 values, long terms) {
  const __m128 one = _mm_set1_ps(1.0f);
  const __m128 doubt =
      _mm_mul_ps(_mm_set1_ps(static_cast<float>(terms + 6) * 0x1p-22f), _mm_add_ps(values, one));
  const __m128 fraction = _mm_sub_ps(values, _mm_cvtepi32_ps(_mm_cvttps_epi32(values)));
  return _mm_movemask_ps(
      _mm_and_ps(_mm_cmpgt_ps(fraction, doubt), _mm_cmpgt_ps(_mm_sub_ps(one, fraction), doubt)));
}

// The sums (l0 + l1) + (l2 + l3) of the lanes of four vectors, in the lanes of one: each added
// in the order it would be on its own.
inline __m128 laneSums(__m128 a, __m128 b, __m128 c, __m128 d) {
  _MM_TRANSPOSE4_PS(a, b, c, d);
  return _mm_add_ps(_mm_add_ps(a, b), _mm_add_ps(c, d));
}

// Eight pixels of 8 or 16 bits from `at` on, as two groups of four floats.
template <typename T>
void loadEightPixels(const T* at, __m128& low, __m128& high) {
  const __m128i zero = _mm_setzero_si128();
  __m128i words;
  if constexpr (sizeof(T) == 1)
    words = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)), zero);
  else
    words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  low = _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero));
  high = _mm_cvtepi32_ps(_mm_unpackhi_epi16(words, zero));
}

// The kernel averages of `Layers` layers of 8- or 16-bit pixels over a box of up to eight columns
// (`first` its first pixel, `stride` the image's row length, (cx, cy) the centre from its
// corner), each row's eight pixels read at once: its weights are the rule's without a division
// (quickRadialWeightsOfFour), four at a time, over the row's first and last four columns, those
// past the box lying infinitely far and weighing 0; each layer's weighted sum is divided by the
// sum of the weights at the end, all layers at once. False when the rule weighs nothing or a
// value is in doubt (truncateBeyondDoubt).
template <typename T, std::size_t Layers>
bool eightColumnSamples(const image::Image<T>& image, long first, long stride, long rows, long cols,
                        float cx, float cy, const image::KernelRule& sharedRule, double* values) {
  // A copy of its own, which no vector store may alias: its constants stay in registers through
  // the rows instead of being read again after every store.
  const image::KernelRule rule = sharedRule;
  const __m128 columns = _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f);
  const __m128 width = _mm_set1_ps(static_cast<float>(cols));
  const __m128 infinite = _mm_set1_ps(std::numeric_limits<float>::infinity());
  // the squared column offsets, as getKernel computes them, of columns 0-3 and 4-7
  __m128 columnSquares[2];
  for (int half = 0; half < 2; ++half) {
    const __m128 column = _mm_add_ps(columns, _mm_set1_ps(4.0f * static_cast<float>(half)));
    const __m128 dx = _mm_sub_ps(_mm_add_ps(column, _mm_set1_ps(0.5f)), _mm_set1_ps(cx));
    const __m128 inside = _mm_cmplt_ps(column, width);
    columnSquares[half] =
        _mm_or_ps(_mm_and_ps(inside, _mm_mul_ps(dx, dx)), _mm_andnot_ps(inside, infinite));
  }
  const __m128 zeroFrom = _mm_set1_ps(rule.zeroFrom);
  static_assert(Layers <= 4);
  const __m128 zero = _mm_setzero_ps();
  __m128 sums[4] = {zero, zero, zero, zero};  // those past the layers stay 0
  __m128 total = _mm_setzero_ps();
  long terms = 0;
  for (long i = 0; i < rows; ++i) {
    const float dy = (static_cast<float>(i) + 0.5f) - cy;
    const float rowSquare = dy * dy;
    if (rowSquare >= rule.zeroFrom) continue;
    __m128 layerPixels[Layers][2];
    // unrolled, so that the pixels and sums stay in registers
#pragma GCC unroll 4
    for (std::size_t layer = 0; layer < Layers; ++layer)
      loadEightPixels(image.layers[layer].data.data() + first + i * stride, layerPixels[layer][0],
                      layerPixels[layer][1]);
    for (int half = 0; half < 2; ++half) {
      const __m128 squared = _mm_add_ps(columnSquares[half], _mm_set1_ps(rowSquare));
      const int weighed = _mm_movemask_ps(_mm_cmplt_ps(squared, zeroFrom));
      if (weighed == 0) continue;
      // the lanes a movemask sets, without a call where the processor may lack POPCNT
      constexpr int kLanesSet[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
      terms += kLanesSet[weighed];
      const __m128 weights = image::quickRadialWeightsOfFour(squared, rule);
      total = _mm_add_ps(total, weights);
#pragma GCC unroll 4
      for (std::size_t layer = 0; layer < Layers; ++layer)
        sums[layer] = _mm_add_ps(sums[layer], _mm_mul_ps(weights, layerPixels[layer][half]));
    }
  }
  // the layers' sums side by side, and beside them the weights' where a lane is free
  const __m128 layerSums = laneSums(sums[0], sums[1], sums[2], Layers < 4 ? total : sums[3]);
  const float weight =
      _mm_cvtss_f32(Layers < 4 ? _mm_shuffle_ps(layerSums, layerSums, _MM_SHUFFLE(3, 3, 3, 3))
                               : laneSums(total, zero, zero, zero));
  if (!(weight > 0.0f)) return false;
  const __m128 means = _mm_div_ps(layerSums, _mm_set1_ps(weight));
  float lanes[4];
  _mm_storeu_ps(lanes, means);
  for (std::size_t layer = 0; layer < Layers; ++layer) values[layer] = lanes[layer];
  constexpr int kLayerLanes = (1 << Layers) - 1;
  return (truncateBeyondDoubt(means, terms) & kLayerLanes) == kLayerLanes;
}
#endif

// The kernel averages of every layer of 8- or 16-bit pixels around `centre` under the rule of
// `radius` (over the box getKernelBox gives) into values[0 .. layers), without getKernel's
// kernel: each layer's weighted sum divided by the sum of the weights, the weights being the
// rule's up to their rounding. True when every value surely truncates into the pixel that
// kernelSamples' average over getKernel's kernel truncates into. False, the values then unusable,
// for a value within its rounding of a whole number, where nothing weighs (a centre far beyond
// the image), and where this way does not serve: a box wider than eight pixels or whose last
// row's eight pixels would run past the image, more than four layers, a uniform kernel, no SSE2.
// The image holds pixels.
template <typename T>
bool radialSamples(const image::Image<T>& image, const Eigen::Vector2f& centre, float radius,
                   const image::KernelRule& rule, double* values) {
  static_assert(std::is_unsigned_v<T> && sizeof(T) <= 2);
#if defined(__SSE2__)
  const image::KernelBox box = image::getKernelBox(image.dimensions(), centre, radius);
  const image::KernelBox::VectorType size = box.sizes();
  const long stride = image.cols();
  const long first = box.min().y() * stride + box.min().x();
  const auto end = static_cast<long>(image.layers.front().data.size());
  if (size.x() > 8 || first + (size.y() - 1) * stride + 8 > end || rule.outer < 1.0f) return false;
  const float cx = centre.x() - static_cast<float>(box.min().x());
  const float cy = centre.y() - static_cast<float>(box.min().y());
  const auto samples = [&](auto layers) {
    return eightColumnSamples<T, decltype(layers)::value>(image, first, stride, size.y(), size.x(),
                                                          cx, cy, rule, values);
  };
  switch (image.layers.size()) {
    case 1:
      return samples(std::integral_constant<std::size_t, 1>());
    case 2:
      return samples(std::integral_constant<std::size_t, 2>());
    case 3:
      return samples(std::integral_constant<std::size_t, 3>());
    case 4:
      return samples(std::integral_constant<std::size_t, 4>());
    default:
      return false;
  }
#else
  return false;
#endif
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
