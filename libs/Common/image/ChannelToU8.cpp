#include "Common/image/ChannelToU8.h"

#include <algorithm>
#include <limits>

#include "Common/image/detail/Truncation.h"

namespace quarn::image {

namespace {

using detail::truncToU8;

// A plane of the input's size, filled by f applied to every sample in buffer order.
template <typename T, typename F>
U8Plane mapPlane(const typename Layer<T>::data_t& in, F f) {
  U8Plane out(in.rows(), in.cols());
  const T* source = in.data();
  unsigned char* target = out.data();
  const Eigen::Index n = in.size();
  for (Eigen::Index i = 0; i < n; ++i) target[i] = f(source[i]);
  return out;
}

// The smallest power of two d (as a float) for which maximum / d, shifted as an integer, is at
// most 255. Negative maxima give 1.
template <typename T>
float powerOfTwoDivisor(T maximum) {
  int shift = 0;
  while ((maximum >> shift) > 255) ++shift;
  return static_cast<float>(1ull << shift);
}

}  // namespace

U8Plane byteChannelToU8(const Layer<unsigned char>::data_t& in, unsigned char maximum) {
  if (maximum == 0 || maximum == 255) return in;
  const float scale = 255.0f / static_cast<float>(maximum);
  return mapPlane<unsigned char>(in, [maximum, scale](unsigned char x) {
    return x > maximum ? static_cast<unsigned char>(255) : truncToU8(static_cast<float>(x) * scale);
  });
}

template <typename T>
U8Plane integerChannelToU8(const typename Layer<T>::data_t& in, T maximum) {
  if (in.size() == 0) return U8Plane(in.rows(), in.cols());
  if (maximum == 0) {
    const T largest = std::max(in.maxCoeff(), T(0));
    const float divisor = powerOfTwoDivisor(largest);
    return mapPlane<T>(in, [divisor](T x) { return truncToU8(static_cast<float>(x) / divisor); });
  }
  const float divisor = powerOfTwoDivisor(maximum);
  // A negative maximum (int only) thresholds nothing: every sample is its own value.
  const T threshold = maximum > 0 ? maximum : std::numeric_limits<T>::max();
  return mapPlane<T>(in, [threshold, divisor](T x) {
    return x > threshold ? static_cast<unsigned char>(255)
                         : truncToU8(static_cast<float>(x) / divisor);
  });
}

template U8Plane integerChannelToU8<unsigned short>(const Layer<unsigned short>::data_t&,
                                                    unsigned short);
template U8Plane integerChannelToU8<int>(const Layer<int>::data_t&, int);

U8Plane floatChannelToU8(const Layer<float>::data_t& in, float minimum, float maximum) {
  if (minimum == 0.0f && maximum == 0.0f && in.size() > 0) {
    minimum = std::numeric_limits<float>::max();
    maximum = -std::numeric_limits<float>::max();
    const float* samples = in.data();
    for (Eigen::Index i = 0; i < in.size(); ++i) {
      // NaN fails both comparisons and so never becomes a bound.
      if (samples[i] < minimum) minimum = samples[i];
      if (samples[i] > maximum) maximum = samples[i];
    }
  }
  return floatChannelToU8InRange(in, minimum, maximum);
}

U8Plane floatChannelToU8InRange(const Layer<float>::data_t& in, float minimum, float maximum) {
  float offset = minimum;
  float scale = 0.0f;
  if (minimum == maximum) {
    scale = 255.0f;
    offset = maximum > 1.0f ? maximum - 1.0f : 0.0f;
  } else {
    scale = 255.0f / (maximum - minimum);
  }
  return mapPlane<float>(in, [offset, scale, maximum](float x) {
    // A NaN sample takes the maximum; the below-range test uses the sample itself.
    const float clamped = maximum > x ? x : maximum;
    const unsigned char value = truncToU8((clamped - offset) * scale);
    return offset > x ? static_cast<unsigned char>(0) : value;
  });
}

}  // namespace quarn::image
