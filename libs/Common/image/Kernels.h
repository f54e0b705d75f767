#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Common/image/Dimensions.h"
#include "Common/image/Image.h"
#include "Common/image/Mask.h"

// Weighted sampling of a float raster under a smooth radial kernel at a sub-pixel position.
// Positions are continuous pixel coordinates (x along columns, y along rows; the centre of pixel
// (row i, column j) is (j + 0.5, i + 0.5)). Callers own and reuse every buffer, so that sampling
// once per output pixel allocates nothing; concurrent calls need buffers of their own.

namespace quarn::image {

// Pixel box (x, y) with an inclusive min and an exclusive max corner.
using KernelBox = Eigen::AlignedBox<long, 2>;

// Row-major box-height x box-width weights viewing a caller-owned vector.
using Kernel = Eigen::Map<Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>>;

namespace detail {

// [low, high) pixel range along one axis of `count` pixels.
inline std::pair<long, long> kernelRange(long count, float centre, float radius) {
  const auto countF = static_cast<float>(count);
  const float low = std::max(0.0f, std::min(countF - 1.0f, centre - radius));
  const float high = std::max(low + 1.0f, std::min(countF, centre + radius + 1.0f));
  // high is at least 1 and finite: its ceiling is its whole part, one more when it has a fraction
  // (what std::ceil gives, without its call)
  const auto whole = static_cast<long>(high);
  return {static_cast<long>(low), static_cast<float>(whole) < high ? whole + 1 : whole};
}

}  // namespace detail

// The pixels within radius of the centre, clamped into the image; at least one pixel, on the
// nearest border when the centre lies outside the image. Inline: the samplers ask once per pixel.
inline KernelBox getKernelBox(const Dimensions& size, const Eigen::Vector2f& centre, float radius) {
  const auto [minX, maxX] = detail::kernelRange(size.numCols(), centre.x(), radius);
  const auto [minY, maxY] = detail::kernelRange(size.numRows(), centre.y(), radius);
  return KernelBox(KernelBox::VectorType(minX, minY), KernelBox::VectorType(maxX, maxY));
}

// Weights over the box, summing to 1: uniform for a radius below 0.5, else 2 - d^2/s^2 up to
// s = (2 radius + 1) / 6 and (R - d)^2 / (R - s)^2 up to R = 3 s, with d the distance of a pixel
// centre from the centre. storage is grown (never shrunk) to hold the weights; the kernel is valid
// while storage is neither resized nor destroyed.
Kernel getKernel(std::vector<float>& storage, const KernelBox& box, const Eigen::Vector2f& centre,
                 float radius);

// The constants of that rule for one radius, for callers that ask for many kernels of the same
// radius.
struct KernelRule {
  explicit KernelRule(float radius);

  float s;
  float outer;
  float s2;
  float ramp2;
  float zeroFrom;  // squared distances at or beyond it lie at R or farther: they weigh 0
  // 1 / s2 and 1 / ramp2, for weights that may differ from the rule's by their rounding
  float inverseS2;
  float inverseRamp2;
};

#if defined(__SSE2__)
namespace detail {

// The rule on four squared distances, each lane's quotient as a division or as a product by the
// reciprocal of its divisor.
template <bool kByReciprocal>
inline __m128 radialWeightsOfFour(__m128 squared, const KernelRule& rule) {
  const __m128 vOuter = _mm_set1_ps(rule.outer);
  const __m128 d = _mm_sqrt_ps(squared);
  const __m128 fall = _mm_sub_ps(vOuter, d);
  const __m128 isInner = _mm_cmplt_ps(d, _mm_set1_ps(rule.s));
  const __m128 isRamp = _mm_andnot_ps(isInner, _mm_cmplt_ps(d, vOuter));
  // Each lane needs one of the two quotients: one division (or product) of the lane's own
  // operands gives it, division being what bounds the rule's speed.
  const __m128 numerator = _mm_or_ps(_mm_and_ps(isInner, _mm_mul_ps(d, d)),
                                     _mm_andnot_ps(isInner, _mm_mul_ps(fall, fall)));
  __m128 quotient;
  if constexpr (kByReciprocal) {
    const __m128 inverse = _mm_or_ps(_mm_and_ps(isInner, _mm_set1_ps(rule.inverseS2)),
                                     _mm_andnot_ps(isInner, _mm_set1_ps(rule.inverseRamp2)));
    quotient = _mm_mul_ps(numerator, inverse);
  } else {
    const __m128 denominator = _mm_or_ps(_mm_and_ps(isInner, _mm_set1_ps(rule.s2)),
                                         _mm_andnot_ps(isInner, _mm_set1_ps(rule.ramp2)));
    quotient = _mm_div_ps(numerator, denominator);
  }
  const __m128 inner = _mm_sub_ps(_mm_set1_ps(2.0f), quotient);
  return _mm_or_ps(_mm_and_ps(isInner, inner), _mm_and_ps(isRamp, quotient));
}

}  // namespace detail

// The rule's weights of four squared distances at once, before the kernel's weights are
// normalised: 2 - d^2 / s2 within s, (outer - d)^2 / ramp2 within outer, 0 beyond (an infinite
// distance too). With the processor's correctly rounded square root and division, the same floats
// as one by one.
inline __m128 radialWeightsOfFour(__m128 squared, const KernelRule& rule) {
  return detail::radialWeightsOfFour<false>(squared, rule);
}

// The same weights with the divisions by s2 and ramp2 as products by their reciprocals, which
// take a fraction of a division's time: each weight lies within 2^-22 of the rule's, relative
// (the reciprocal and the product add a rounding each, and 2 - q is at least 1), and 0 from the
// rule's outer radius on.
inline __m128 quickRadialWeightsOfFour(__m128 squared, const KernelRule& rule) {
  return detail::radialWeightsOfFour<true>(squared, rule);
}
#endif

// The same weights as getKernel of the rule's radius.
Kernel getKernel(std::vector<float>& storage, const KernelBox& box, const Eigen::Vector2f& centre,
                 const KernelRule& rule);

// The kernel-weighted mean of the valid (non-NaN) pixels of the window of the layer, with the
// weights renormalised over those pixels; NaN for an empty window, when the valid pixels carry a
// total weight below 1e-8, and for a null image, a missing layer, a window that is not inside the
// layer or a kernel of another size than the window. The layer is read in place, and both sums
// run in row-major order from the window's first pixel. Instantiated for float.
template <typename T>
float getAverageValue(const Image<T>* image, unsigned long layer, long row0, long col0, long rows,
                      long cols, const Kernel& kernel);

// The windowed form over the whole layer.
template <typename T>
float getAverageValue(const Image<T>* image, unsigned long layer, const Kernel& kernel);

extern template float getAverageValue<float>(const Image<float>*, unsigned long, long, long, long,
                                             long, const Kernel&);
extern template float getAverageValue<float>(const Image<float>*, unsigned long, const Kernel&);

}  // namespace quarn::image
