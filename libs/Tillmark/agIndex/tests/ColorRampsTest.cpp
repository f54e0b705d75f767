/*
 * Checks the colour ramps themselves, apart from any raster. Positions from 0 to 1 go through
 * mapToColors or a single interpolation function, and the results are compared with fixed byte
 * colours or, for the rainbow, with a peer script. Byte colours are ordered red, green, blue,
 * while the float colours of the interpolation functions start with blue.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Tillmark/agIndex/colorMap.h"
#include "Tillmark/agIndex/tests/IndexTestRasters.h"

namespace quarn::agIndex {
namespace {

// The buckets are the ramp positions to draw, and mapToColors returns one colour for each, in
// order.
image::Histogram<float> curveOf(const std::vector<float>& positions) {
  image::Histogram<float> histogram;
  histogram.min = 0.0;
  histogram.max = 1.0;
  histogram.buckets = positions;
  return histogram;
}

TEST(ColorRamps, eightBitColoursAtFivePositions) {
  struct Case {
    ColorMap colorMap;
    std::vector<ByteColor> expected;
  };
  const Case cases[] = {
      {ColorMap::RedGreen, {{255, 0, 0}, {255, 180, 0}, {255, 255, 0}, {180, 255, 0}, {0, 255, 0}}},
      // At 1 the sine is a tiny negative number: no blue.
      {ColorMap::YellowPurple,
       {{0, 0, 0}, {127, 3, 255}, {180, 31, 0}, {220, 107, 0}, {255, 255, 0}}},
      {ColorMap::Terrain,
       {{94, 79, 162}, {136, 207, 164}, {255, 255, 194}, {248, 141, 82}, {158, 1, 66}}},
      {ColorMap::Rainbow,
       {{0, 50, 249}, {62, 148, 78}, {179, 192, 26}, {254, 163, 18}, {254, 44, 0}}},
      {ColorMap::GrayScale,
       {{0, 0, 0}, {63, 63, 63}, {127, 127, 127}, {191, 191, 191}, {255, 255, 255}}},
  };
  const image::Histogram<float> positions = curveOf({0.0f, 0.25f, 0.5f, 0.75f, 1.0f});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.colorMap));
    EXPECT_EQ(mapToColors(positions, c.colorMap), c.expected);
  }
  // cases[4] is the GrayScale row, so this index has to follow if the table is reordered.
  EXPECT_EQ(mapToGrayScale(positions), cases[4].expected);
}

TEST(ColorRamps, rainbowFollowsItsHueSaturationAndValue) {
  testing::TemporaryFolder folder;
  const std::string path = folder.file("rainbow.f32");
  constexpr int kCount = 1001;
  // The script writes three floats per position, red first, so channel k of position i is at 3 * i
  // + k.
  ASSERT_TRUE(testing::runPeerScript("rainbow_hsv.py", {path, std::to_string(kCount)}).succeeded());
  const std::vector<float> rgb = testing::rawFloats(path);
  ASSERT_EQ(rgb.size(), 3u * kCount);
  for (int i = 0; i < kCount; ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(kCount - 1);
    const FloatColor bgr = rainbowInterpolation(x);
    for (int channel = 0; channel < 3; ++channel) {
      // The ramp returns blue first, hence 2 - channel. The tolerance is one step of an eight-bit
      // colour.
      EXPECT_NEAR(bgr[static_cast<std::size_t>(2 - channel)],
                  rgb[static_cast<std::size_t>(3 * i + channel)], 1.0 / 255.0)
          << "position " << x << ", channel " << channel;
    }
  }
}

TEST(ColorRamps, terrainStopsAreExactAndTheTableEndHolds) {
  EXPECT_EQ(mapToColors(curveOf({0.5f, 1.0f}), ColorMap::Terrain),
            (std::vector<ByteColor>{{255, 255, 194}, {158, 1, 66}}));
  // Past the ends the end stops stay; no position reads outside the table.
  for (const float x : {-3.0f, 1.05f, 7.0f, std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(x);
    const FloatColor c = terrainColorInterpolation(x);
    for (const float component : c) {
      // Both comparisons are false for NaN, so this also fails if a NaN position leaks into the
      // colour.
      EXPECT_TRUE(component >= 0.0f && component <= 1.0f) << component;
    }
  }
}

TEST(ColorRamps, isoluminantIsScaledByBrightness) {
  // Reverses blue, green, red into the order of ByteColor and cuts the fraction off instead of
  // rounding.
  const auto bytes = [](const FloatColor& bgr) {
    return ByteColor{static_cast<unsigned char>(bgr[2] * 255.0f),
                     static_cast<unsigned char>(bgr[1] * 255.0f),
                     static_cast<unsigned char>(bgr[0] * 255.0f)};
  };
  EXPECT_EQ(bytes(isoluminantInterpolation(0.0f, 1.0f)), (ByteColor{53, 181, 236}));
  EXPECT_EQ(bytes(isoluminantInterpolation(1.0f, 1.0f)), (ByteColor{246, 147, 110}));
  // Brightness 0 must give black at every position.
  for (const float x : {0.0f, 0.3f, 0.5f, 0.7f, 1.0f}) {
    EXPECT_EQ(isoluminantInterpolation(x, 0.0f), (FloatColor{0.0f, 0.0f, 0.0f})) << x;
  }
}

TEST(ColorRamps, unknownMapsDrawBlack) {
  // None of these numbers belongs to a colour map. They must yield black, one entry per bucket,
  // rather than an exception.
  for (const int value : {4, -2, 1000}) {
    SCOPED_TRACE(value);
    const auto colorMap = static_cast<ColorMap>(value);
    EXPECT_EQ(getInterpolation(0.7f, 1.0f, colorMap), (FloatColor{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(mapToColors(curveOf({0.0f, 0.5f, 1.0f}), colorMap),
              (std::vector<ByteColor>(3, ByteColor{0, 0, 0})));
  }
  // A curve without buckets gives an empty list, not a default colour.
  EXPECT_TRUE(mapToColors(curveOf({}), ColorMap::Rainbow).empty());
  EXPECT_TRUE(mapToGrayScale(curveOf({})).empty());
}

// The pair holds the colours at both ends of the ramp, so it must agree with the first and last
// entries in the five-position table above.
TEST(ColorRamps, colourRangeIsPositionsZeroAndOne) {
  EXPECT_EQ(getColorRange(ColorMap::RedGreen),
            (std::pair<ByteColor, ByteColor>{{255, 0, 0}, {0, 255, 0}}));
  EXPECT_EQ(getColorRange(ColorMap::Rainbow),
            (std::pair<ByteColor, ByteColor>{{0, 50, 249}, {254, 44, 0}}));
  EXPECT_EQ(getColorRange(ColorMap::GrayScale),
            (std::pair<ByteColor, ByteColor>{{0, 0, 0}, {255, 255, 255}}));
}

}  // namespace
}  // namespace quarn::agIndex
