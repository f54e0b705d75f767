#include "Common/image/Kernels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarn::image {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Below this total weight the valid pixels lie at the kernel's rim, and their mean would be a
// border value rather than the value at the centre.
constexpr float kMinimumWeight = 1e-8f;

// Weights the rule computes together: four where the processor has SSE2, else one.
#if defined(__SSE2__)
constexpr std::size_t kWeightsAtOnce = 4;
#else
constexpr std::size_t kWeightsAtOnce = 1;
#endif

// The kernel's rule on `count` squared distances, in place: 2 - d^2 / s2 within s, (outer - d)^2 /
// ramp2 within outer, 0 beyond. Four at a time where the processor has SSE2, with its correctly
// rounded square root and division: the same floats as one by one. Four squared distances at or
// beyond zeroFrom are set to 0 at once, which is what the rule gives them. `count` is a multiple
// of kWeightsAtOnce: callers pad, so that no weight is left to the slow one-by-one form.
void radialWeights(float* weights, std::size_t count, const KernelRule& rule) {
  const float s = rule.s;
  const float outer = rule.outer;
  const float s2 = rule.s2;
  const float ramp2 = rule.ramp2;
  const auto weigh = [=](float squared) {
    const float d = std::sqrt(squared);
    if (d < s) return 2.0f - d * d / s2;
    return d < outer ? (outer - d) * (outer - d) / ramp2 : 0.0f;
  };
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128 vZeroFrom = _mm_set1_ps(rule.zeroFrom);
  for (; i + 4 <= count; i += 4) {
    const __m128 squared = _mm_loadu_ps(weights + i);
    if (_mm_movemask_ps(_mm_cmpge_ps(squared, vZeroFrom)) == 0xF) {
      _mm_storeu_ps(weights + i, _mm_setzero_ps());
      continue;
    }
    _mm_storeu_ps(weights + i, radialWeightsOfFour(squared, rule));
  }
#endif
  for (; i < count; ++i) weights[i] = weigh(weights[i]);
}

}  // namespace

KernelRule::KernelRule(float radius)
    : s((2.0f * radius + 1.0f) / 6.0f),
      outer(3.0f * s),
      s2(s * s),
      ramp2((outer - s) * (outer - s)),
      inverseS2(1.0f / s2),
      inverseRamp2(1.0f / ramp2) {
  // The least float at or above outer^2 (exact in double): a squared distance from it on has a
  // square root of at least outer, rounding being monotonic and outer a float.
  const double outerSquared = static_cast<double>(outer) * static_cast<double>(outer);
  zeroFrom = static_cast<float>(outerSquared);
  if (static_cast<double>(zeroFrom) < outerSquared)
    zeroFrom = std::nextafter(zeroFrom, std::numeric_limits<float>::infinity());
}

Kernel getKernel(std::vector<float>& storage, const KernelBox& box, const Eigen::Vector2f& centre,
                 float radius) {
  return getKernel(storage, box, centre, KernelRule(radius));
}

Kernel getKernel(std::vector<float>& storage, const KernelBox& box, const Eigen::Vector2f& centre,
                 const KernelRule& rule) {
  const long height = box.max().y() - box.min().y();
  const long width = box.max().x() - box.min().x();
  const auto count = static_cast<std::size_t>(height * width);
  // room for the rule's last group: the weights past the kernel are computed and never read
  const std::size_t padded = (count + kWeightsAtOnce - 1) / kWeightsAtOnce * kWeightsAtOnce;
  if (storage.size() < padded) storage.resize(padded, 0.0f);
  Kernel kernel(storage.data(), height, width);

  if (rule.outer < 1.0f) {
    kernel.setConstant(1.0f / static_cast<float>(count));
    return kernel;
  }
  const float cx = centre.x() - static_cast<float>(box.min().x());
  const float cy = centre.y() - static_cast<float>(box.min().y());
  // The squared distances first, then the rule on all weights at once in vector registers:
  // every weight is the same float as computed one by one. The squares of the columns' offsets
  // are found once for all rows (pixel centres lie at whole numbers and a half, exact in float).
  constexpr long kKnownColumns = 64;
  float columnSquares[kKnownColumns];
  const long known = std::min(width, kKnownColumns);
  for (long j = 0; j < known; ++j) {
    const float dx = (static_cast<float>(j) + 0.5f) - cx;
    columnSquares[j] = dx * dx;
  }
  for (long i = 0; i < height; ++i) {
    const float dy = (static_cast<float>(i) + 0.5f) - cy;
    const float rowSquare = dy * dy;
    float* row = &kernel(i, 0);
    long j = 0;
#if defined(__SSE2__)
    const __m128 vRowSquare = _mm_set1_ps(rowSquare);
    for (; j + 4 <= known; j += 4)
      _mm_storeu_ps(row + j, _mm_add_ps(_mm_loadu_ps(columnSquares + j), vRowSquare));
#endif
    for (; j < known; ++j) row[j] = columnSquares[j] + rowSquare;
    for (j = known; j < width; ++j) {
      const float dx = (static_cast<float>(j) + 0.5f) - cx;
      row[j] = dx * dx + rowSquare;
    }
  }
  std::fill(storage.begin() + static_cast<std::ptrdiff_t>(count),
            storage.begin() + static_cast<std::ptrdiff_t>(padded), 0.0f);
  radialWeights(storage.data(), padded, rule);
  kernel /= kernel.sum();
  return kernel;
}

template <typename T>
float getAverageValue(const Image<T>* image, unsigned long layer, long row0, long col0, long rows,
                      long cols, const Kernel& kernel) {
  if (image == nullptr || layer >= image->layers.size()) return kNaN;
  const auto& data = image->layers[layer].data;
  const bool inside = row0 >= 0 && col0 >= 0 && rows >= 0 && cols >= 0 &&
                      row0 + rows <= data.rows() && col0 + cols <= data.cols();
  if (!inside || kernel.rows() != rows || kernel.cols() != cols) return kNaN;
  if (rows == 0 || cols == 0) return kNaN;

  // Each sum starts at its first term, not at 0, so that a window of zeros keeps their sign; the
  // terms are added one by one in row-major order.
  const auto first = static_cast<float>(data(row0, col0));
  const bool firstValid = !std::isnan(first);
  float weight = firstValid ? kernel(0, 0) : 0.0f;
  float sum = firstValid ? first * kernel(0, 0) : 0.0f;
  for (long i = 0; i < rows; ++i) {
    const T* pixels = &data(row0 + i, col0);
    const float* weights = &kernel(i, 0);
    for (long j = i == 0 ? 1 : 0; j < cols; ++j) {
      const auto value = static_cast<float>(pixels[j]);
      const bool valid = !std::isnan(value);
      weight += valid ? weights[j] : 0.0f;
      sum += valid ? value * weights[j] : 0.0f;
    }
  }
  if (weight < kMinimumWeight) return kNaN;
  return sum / weight;
}

template <typename T>
float getAverageValue(const Image<T>* image, unsigned long layer, const Kernel& kernel) {
  if (image == nullptr || layer >= image->layers.size()) return kNaN;
  const auto& data = image->layers[layer].data;
  return getAverageValue(image, layer, 0, 0, data.rows(), data.cols(), kernel);
}

template float getAverageValue<float>(const Image<float>*, unsigned long, long, long, long, long,
                                      const Kernel&);
template float getAverageValue<float>(const Image<float>*, unsigned long, const Kernel&);

}  // namespace quarn::image
