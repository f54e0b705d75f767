/*
 * Pins the exact numbers of the colour conversions, among them the results for input outside the
 * usual ranges. The HSV cases feed hues in degrees with saturation and value from 0 to 1, and the
 * other cases cover channel order, grey and the step from float to byte components. Float results
 * go through one tolerant comparison, while byte results must match exactly because truncation and
 * wrapping are part of what is tested.
 */
#include "Common/utils/Colors.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

using quarn::utils::bgr2rgb;
using quarn::utils::colorFromGrayValue;
using quarn::utils::floatColor2intColor;
using quarn::utils::hsv2bgr;
using quarn::utils::hsv2rgb;
using quarn::utils::rgb2bgr;
using Color = std::array<float, 3>;

// Compares component by component within 1e-6, as the sector arithmetic rounds in float. The trace
// adds the index, so a failure tells which channel is off.
void expectColor(const Color& actual, const Color& expected) {
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(actual[i], expected[i], 1e-6f);
  }
}

TEST(Colors, hsv2rgbPrimaries) {
  struct Case {
    float h;
    Color expected;
  };
  // The six corners of the hue circle lie 60 degrees apart. Hue 30 lies halfway through the first
  // sector, so green has risen to 0.5.
  const Case cases[] = {
      {0, {1, 0, 0}},   {60, {1, 1, 0}},  {120, {0, 1, 0}},   {180, {0, 1, 1}},
      {240, {0, 0, 1}}, {300, {1, 0, 1}}, {30, {1, 0.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    expectColor(hsv2rgb(c.h, 1, 1), c.expected);
  }
}

TEST(Colors, hsv2rgbSectorsWithSaturationAndValue) {
  // h = 90: sector 1, f = 0.5; s = 0.5, v = 0.8 gives p = 0.4, q = 0.6.
  expectColor(hsv2rgb(90, 0.5f, 0.8f), {0.6f, 0.8f, 0.4f});
  // h = 210: sector 3, f = 0.5.
  expectColor(hsv2rgb(210, 0.5f, 0.8f), {0.4f, 0.6f, 0.8f});
  // h = 270: sector 4, f = 0.5; t = v(1 - s(1 - f)) = 0.6.
  expectColor(hsv2rgb(270, 0.5f, 0.8f), {0.6f, 0.4f, 0.8f});
}

// With saturation 0 the hue must not matter, not even 1000, which lies far outside the circle.
TEST(Colors, hsv2rgbZeroSaturationIsGrey) {
  for (float h : {0.0f, 77.0f, 359.0f, 1000.0f}) {
    SCOPED_TRACE(h);
    expectColor(hsv2rgb(h, 0, 0.5f), {0.5f, 0.5f, 0.5f});
  }
}

// Hue 360 gives magenta, not the red of hue 0: it is sector 6 with f = 0, which takes the same
// branch as sector 5, so the result is (v, p, q) = (1, 0, 1). A caller that wants a circular hue
// has to reduce it first.
TEST(Colors, hsv2rgbDoesNotWrapHue) {
  expectColor(hsv2rgb(360, 1, 1), {1, 0, 1});
  expectColor(hsv2rgb(420, 1, 1), {1, 0, 1});
  // A negative hue falls in the catch-all sector too: sector -1, f = 0.5.
  expectColor(hsv2rgb(-30, 1, 1), {1, 0, 0.5f});
}

TEST(Colors, hsv2bgrReversesOrder) {
  expectColor(hsv2bgr(0, 1, 1), {0, 0, 1});
  expectColor(hsv2bgr(30, 1, 1), {0, 0.5f, 1});
}

TEST(Colors, rgb2bgrAndBack) {
  const Color c{0.1f, 0.2f, 0.3f};
  expectColor(rgb2bgr(c), {0.3f, 0.2f, 0.1f});
  expectColor(bgr2rgb(c), {0.3f, 0.2f, 0.1f});
  expectColor(bgr2rgb(rgb2bgr(c)), c);
}

TEST(Colors, colorFromGrayValue) { expectColor(colorFromGrayValue(0.25f), {0.25f, 0.25f, 0.25f}); }

TEST(Colors, floatColor2intColorTruncates) {
  EXPECT_EQ(floatColor2intColor({1, 0.5f, 0}), (std::array<unsigned char, 3>{255, 127, 0}));
  // The products with 255 are 254.7, 1.02 and 51, and the fraction is dropped. Rounding would turn
  // the first into 255.
  EXPECT_EQ(floatColor2intColor({0.999f, 0.004f, 0.2f}),
            (std::array<unsigned char, 3>{254, 1, 51}));
}

// Out-of-range components keep the low eight bits of the truncated product instead of being
// clamped, and NaN and the infinities become 0. The neighbours 0 and 1 must still come out as 0
// and 255.
TEST(Colors, floatColor2intColorWrapsOutOfRangeComponents) {
  struct Case {
    float component;
    unsigned char expected;
  };
  const float infinity = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {1.2f, 50},    // trunc(306) mod 256
      {2.0f, 254},   // 510 mod 256
      {-0.1f, 231},  // -25 mod 256
      {-1.0f, 1},    // -255 mod 256
      {1.0e20f, 0},  // a multiple of 256, far past int64
      {std::numeric_limits<float>::quiet_NaN(), 0},
      {infinity, 0},
      {-infinity, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    EXPECT_EQ(floatColor2intColor({c.component, 0.0f, 1.0f}),
              (std::array<unsigned char, 3>{c.expected, 0, 255}));
  }
}

}  // namespace
