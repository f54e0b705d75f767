#pragma once

#include "Common/image/Layer.h"

namespace quarn::image {

// Rescaling of one pixel plane to 8 bits for display. Every function returns a new plane of the
// input's size and leaves the input alone. Values are scaled in single precision and truncated
// toward zero (never rounded to nearest); a scaled value that is not a number gives 0 and one
// outside 0..255 is clamped. A range given as 0 is taken from the plane; an empty plane gives an
// empty result without reading any statistic. No state: safe to call from any thread.
// Throws std::bad_alloc when the result cannot be allocated.

using U8Plane = Layer<unsigned char>::data_t;

// Linear stretch of 0..maximum onto 0..255; samples above maximum give 255. A maximum of 0 or 255
// returns a copy of the input.
U8Plane byteChannelToU8(const Layer<unsigned char>::data_t& in, unsigned char maximum);

// Division by the smallest power of two that brings the maximum to 255 or below (a reduction,
// not a stretch: maxima 1000 and 1023 both divide by 4). A maximum of 0 takes the plane's largest
// sample (for int, at least 0); with a given positive maximum, samples above it give 255. For int
// with a negative maximum the divisor is 1 and nothing is thresholded.
// Instantiated for unsigned short and int.
template <typename T>
U8Plane integerChannelToU8(const typename Layer<T>::data_t& in, T maximum);

extern template U8Plane integerChannelToU8<unsigned short>(const Layer<unsigned short>::data_t&,
                                                           unsigned short);
extern template U8Plane integerChannelToU8<int>(const Layer<int>::data_t&, int);

// floatChannelToU8InRange over minimum..maximum; when both are exactly 0 the range is the plane's
// smallest and largest samples that are not NaN.
U8Plane floatChannelToU8(const Layer<float>::data_t& in, float minimum, float maximum);

// Linear stretch of minimum..maximum onto 0..255, taken as given: samples below minimum give 0,
// samples at or above maximum and NaN samples give what maximum gives. A single-value range
// (minimum == maximum) shows that value as 255 with the unit below it as the ramp (from 0 when
// the value is 1 or less). An inverted range acts as a threshold at minimum; a NaN bound gives 0
// everywhere.
U8Plane floatChannelToU8InRange(const Layer<float>::data_t& in, float minimum, float maximum);

}  // namespace quarn::image
