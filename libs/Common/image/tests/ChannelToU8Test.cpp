/*
 * Pins the exact bytes produced when one plane of byte, integer or float samples is converted for
 * 8-bit display. The tables feed samples through rowOf into a one-row plane and read the result
 * back through valuesOf. Byte and integer conversions take a maximum, float conversions a minimum
 * and a maximum. Zero is special: it means a plain copy for bytes, the largest sample for integers
 * and, given as both bounds, the extremes of the data for floats.
 */
#include "Common/image/ChannelToU8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using quarn::image::byteChannelToU8;
using quarn::image::floatChannelToU8;
using quarn::image::floatChannelToU8InRange;
using quarn::image::integerChannelToU8;
using quarn::image::Layer;
using quarn::image::U8Plane;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One row holding the samples, so that each case reads as input -> output.
template <typename T>
typename Layer<T>::data_t rowOf(const std::vector<T>& samples) {
  typename Layer<T>::data_t plane(1, static_cast<Eigen::Index>(samples.size()));
  for (std::size_t i = 0; i < samples.size(); ++i)
    plane(0, static_cast<Eigen::Index>(i)) = samples[i];
  return plane;
}

// Widening to int makes a failed comparison print numbers instead of characters. Values come out
// in storage order, which for one row is the column order.
std::vector<int> valuesOf(const U8Plane& plane) {
  return std::vector<int>(plane.data(), plane.data() + plane.size());
}

template <typename T>
struct RangeCase {
  std::vector<T> samples;
  T minimum;
  T maximum;
  std::vector<int> expected;
};

TEST(ByteChannelToU8, stretchesBelowMaximumAndSaturatesAbove) {
  // A sample equal to the maximum need not reach 255: 7 of 7 gives 254 while 100 of 100 gives 255,
  // because the scaled value is truncated. Samples above the maximum, such as 8 or 101, saturate
  // at 255.
  const RangeCase<unsigned char> cases[] = {
      {{7, 3, 8, 0}, 0, 7, {254, 109, 255, 0}},
      {{100, 40, 101, 255}, 0, 100, {255, 102, 255, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.maximum));
    EXPECT_EQ(valuesOf(byteChannelToU8(rowOf(c.samples), c.maximum)), c.expected);
  }
}

TEST(ByteChannelToU8, maximumZeroOr255CopiesTheInput) {
  const auto in = rowOf<unsigned char>({0, 1, 17, 128, 254, 255});
  for (unsigned char maximum : {0, 255}) {
    SCOPED_TRACE(int(maximum));
    const U8Plane out = byteChannelToU8(in, maximum);
    EXPECT_TRUE((out == in).all());
    // Different addresses show that the result has its own buffer even when no value changes.
    EXPECT_NE(out.data(), in.data());
  }
}

TEST(IntegerChannelToU8, unsignedShortDividesByPowerOfTwo) {
  // The divisor is the smallest power of two that brings the maximum down to 255 or less. For 1023
  // it is 4, giving 255; for 1024 a division by 4 would give 256, so it becomes 8 and the result
  // is 128. Samples above the maximum are clamped: 4096 / 16 is 256 and is stored as 255.
  const RangeCase<unsigned short> cases[] = {
      {{4095, 4080, 4079, 4096, 16, 15}, 0, 4095, {255, 255, 254, 255, 1, 0}},
      {{255, 256}, 0, 255, {255, 255}},
      {{256, 255, 2}, 0, 256, {128, 127, 1}},
      {{1000, 999}, 0, 1000, {250, 249}},
      {{1023}, 0, 1023, {255}},
      {{1024, 1023}, 0, 1024, {128, 127}},
      {{65535, 256, 255}, 0, 65535, {255, 1, 0}},
      // Automatic maximum: the largest sample.
      {{0, 0, 0}, 0, 0, {0, 0, 0}},
      {{300, 3, 100}, 0, 0, {150, 1, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maximum);
    EXPECT_EQ(valuesOf(integerChannelToU8<unsigned short>(rowOf(c.samples), c.maximum)),
              c.expected);
  }
}

TEST(IntegerChannelToU8, intHandlesAutomaticAndNegativeRanges) {
  // 70000 / 256 is 273, still too large, so the divisor is 512 and the result 136. The largest int
  // needs a divisor of 2^23 and lands on 255, so finding the divisor must not overflow.
  const RangeCase<int> cases[] = {
      {{70000, 512, 511}, 0, 0, {136, 1, 0}},
      {{4095, 4096, 16}, 0, 4095, {255, 255, 1}},
      // Negative samples and samples above 255 with a negative maximum are clamped.
      {{-5, 100}, 0, 4095, {0, 6}},
      {{-7, 0, 12, 255, 300}, 0, -1, {0, 0, 12, 255, 255}},
      // All samples negative: the automatic maximum is raised to 0, so the divisor is 1.
      {{-3, -1}, 0, 0, {0, 0}},
      {{std::numeric_limits<int>::max(), 0}, 0, 0, {255, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maximum);
    EXPECT_EQ(valuesOf(integerChannelToU8<int>(rowOf(c.samples), c.maximum)), c.expected);
  }
}

TEST(FloatChannelToU8InRange, stretchesAndTruncates) {
  // 5 in 0..10 scales to 127.5 and is truncated to 127. NaN is shown as 255 when the range is
  // usable. For the single value 5 the ramp runs from 4, so 4.5 gives 127; for 0.5 it starts at 0
  // rather than -0.5, so 0.2 gives 51 and 0.7 is held at the 127 of 0.5.
  const RangeCase<float> cases[] = {
      {{5, -1, 10, 11, kNaN, 0}, 0, 10, {127, 0, 255, 255, 255, 0}},
      {{0.3f}, 0, 0.3f, {254}},
      // Single-value ranges: the unit below the value is the ramp.
      {{5, 6, 4.5f, 3.9f}, 5, 5, {255, 255, 127, 0}},
      {{0.5f, 0.7f, 0.2f, -0.1f}, 0.5f, 0.5f, {127, 127, 51, 0}},
      // An inverted range is a threshold at the minimum.
      {{12, 10, 5}, 10, 0, {255, 255, 0}},
      // NaN bounds give 0 everywhere.
      {{1, 5, kNaN}, kNaN, 10, {0, 0, 0}},
      {{1, 5, kNaN}, 0, kNaN, {0, 0, 0}},
      // A single value below 0: values at or above 0 are clamped to 0.
      {{-5, 0, 3}, -5, -5, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.minimum << ".." << c.maximum);
    EXPECT_EQ(valuesOf(floatChannelToU8InRange(rowOf(c.samples), c.minimum, c.maximum)),
              c.expected);
  }
}

TEST(FloatChannelToU8, zeroRangeUsesTheNonNaNExtremes) {
  EXPECT_EQ(valuesOf(floatChannelToU8(rowOf<float>({2, kNaN, 4, 3}), 0, 0)),
            (std::vector<int>{0, 255, 255, 127}));
  // With no number to take extremes from there is no usable range, and NaN becomes 0 instead of
  // the 255 seen above.
  EXPECT_EQ(valuesOf(floatChannelToU8(rowOf<float>({kNaN, kNaN}), 0, 0)), (std::vector<int>{0, 0}));
  // A range that is given is used as it is.
  EXPECT_EQ(valuesOf(floatChannelToU8(rowOf<float>({2, 4}), 0, 10)), (std::vector<int>{51, 102}));
}

TEST(ChannelToU8, emptyPlanesGiveEmptyPlanesOfTheSameShape) {
  for (const Eigen::Index rows : {0, 3}) {
    // One dimension is zero and the other is not, giving 0 x 4 and 3 x 0, so a result collapsed to
    // 0 x 0 would fail.
    const Eigen::Index cols = rows == 0 ? 4 : 0;
    SCOPED_TRACE(rows);
    const auto check = [&](const U8Plane& out) {
      EXPECT_EQ(out.rows(), rows);
      EXPECT_EQ(out.cols(), cols);
    };
    check(byteChannelToU8(Layer<unsigned char>::data_t(rows, cols), 7));
    check(integerChannelToU8<unsigned short>(Layer<unsigned short>::data_t(rows, cols), 0));
    check(integerChannelToU8<int>(Layer<int>::data_t(rows, cols), 0));
    check(floatChannelToU8(Layer<float>::data_t(rows, cols), 0, 0));
    check(floatChannelToU8InRange(Layer<float>::data_t(rows, cols), 0, 1));
  }
}

TEST(ChannelToU8, keepsTheShapeOfMultiRowPlanes) {
  Layer<unsigned short>::data_t in(2, 3);
  in << 0, 16, 32, 48, 64, 4095;
  U8Plane expected(2, 3);
  // Maximum 4095 means a divisor of 16. The six distinct results would expose swapped or
  // transposed entries, which one-row planes cannot show.
  expected << 0, 1, 2, 3, 4, 255;
  EXPECT_TRUE((integerChannelToU8<unsigned short>(in, 4095) == expected).all());
}

}  // namespace
