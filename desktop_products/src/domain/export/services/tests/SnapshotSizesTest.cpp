/*
 * Checks the arithmetic behind the snapshot sizes on plain numbers, without a project or an event
 * loop. A region in metres and a layer's GSD give an upper and a lower size, a quality from 0 to
 * 100 picks a size between them, and the figures shown for that size follow from it. Each test
 * runs a table of cases, with the empty, non-finite and out-of-range inputs beside the usual ones.
 */
#include "domain/export/services/SnapshotSizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "testing/QtPrinters.h"

namespace {

using namespace snapshotSizes;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(SnapshotSizes, limitsFollowTheRegionAndTheLayersGsd) {
  struct Case {
    const char* what;
    double widthM, heightM, layerGsdM;
    QSize upper, lower;
  };
  // The upper limit uses the coarser of the layer's GSD and longer side / 32767. Over 1000 m the
  // latter is about 0.031 m, so 0.05 m wins and gives 20000 pixels, while 0.01 m loses. For the
  // strip, 32767 x 10 / 10000 is cut to 32.
  const Case cases[] = {
      {"the layer's 5 cm win over 1000 m / 32767", 1000, 500, 0.05, {20000, 10000}, {1000, 500}},
      {"a finer layer: the longer side gets 32767 px", 1000, 500, 0.01, {32767, 16383}, {1000, 500}},
      {"a 1 m layer over 100 m: both limits", 100, 100, 1.0, {100, 100}, {100, 100}},
      {"no layer GSD", 2000, 1000, 0.0, {32767, 16383}, {1000, 500}},
      {"portrait", 500, 1000, 0.0, {16383, 32767}, {500, 1000}},
      // 10 m / 500 would ask for 500000 px along the long side: the lower
      // limit stays within the upper one.
      {"a long thin strip", 10000, 10, 0.0, {32767, 32}, {32767, 32}},
      {"no extent, no layer GSD", 0, 0, 0.0, {0, 0}, {0, 0}},
      {"no extent over a layer", 0, 0, 0.1, {0, 0}, {0, 0}},
      {"NaN width", kNaN, 100, 0.1, {0, 0}, {0, 0}},
      {"infinite height", 100, kInf, 0.1, {0, 0}, {0, 0}},
      {"NaN layer GSD", 100, 100, kNaN, {0, 0}, {0, 0}},
      {"negative width", -100, 100, 0.1, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(upperSize(c.widthM, c.heightM, c.layerGsdM), c.upper);
    EXPECT_EQ(lowerSize(c.widthM, c.heightM, c.layerGsdM), c.lower);
  }
}

TEST(SnapshotSizes, theSliderPicksASizeBetweenTheLimits) {
  const QSize lower(1000, 500);
  const QSize upper(20000, 10000);
  struct Case {
    const char* what;
    double quality;
    QSize expected;
  };
  // The size moves linearly between the limits: at 75 the width is 1000 + 0.75 x 19000 = 15250 and
  // the height 500 + 0.75 x 9500 = 7625.
  const Case cases[] = {
      {"0 gives the lower limit", 0.0, lower},
      {"100 gives the upper limit", 100.0, upper},
      {"75 gives three quarters", 75.0, {15250, 7625}},
      {"half way", 50.0, {10500, 5250}},
      {"below 0 is clamped", -40.0, lower},
      {"above 100 is clamped", 250.0, upper},
      {"NaN keeps the lower limit", kNaN, lower},
      {"infinite is clamped", kInf, upper},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sizeAtQuality(lower, upper, c.quality), c.expected);
  }
  // N(N(1 x 50.5) / 100): 51 / 100 rounds to 1.
  EXPECT_EQ(sizeAtQuality({10, 10}, {11, 11}, 50.5), QSize(11, 11));
}

TEST(SnapshotSizes, theFirstSliderPlacementMatchesTheFrameWidthWithinTheRange) {
  struct Case {
    const char* what;
    int frameWidth;
    QSize lower, upper;
    std::optional<double> expected;
  };
  // The inverse of sizeAtQuality() by width: (876 - 500) / (1252 - 500) = 376 / 752, which is 50.
  // Equal limits would divide by zero, so there is no value.
  const Case cases[] = {
      {"inside", 876, {500, 250}, {1252, 626}, 50.0},
      {"narrower than the lower limit", 300, {500, 250}, {1252, 626}, 0.0},
      {"wider than the upper limit", 2000, {500, 250}, {1252, 626}, 100.0},
      {"equal limits leave the slider", 876, {500, 500}, {500, 500}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto quality = qualityForWidth(c.frameWidth, c.lower, c.upper);
    // Stops the test on a mismatch, so `expected` is not read when it is empty.
    ASSERT_EQ(quality.has_value(), c.expected.has_value());
    if (quality) {
      EXPECT_DOUBLE_EQ(*quality, *c.expected);
    }
  }
  // 376 of 1200 is no whole percentage, about 31.33, yet the way back must give the same width.
  const double quality = *qualityForWidth(876, {500, 250}, {1700, 850});
  EXPECT_EQ(sizeAtQuality({500, 250}, {1700, 850}, quality).width(), 876);
}

TEST(SnapshotSizes, outputFiguresOfASize) {
  struct Case {
    const char* what;
    QSize size;
    QSize dimensions;
    double gsdM, megapixels, ramUsageBytes;
  };
  // The GSD is the larger of the two axes: at 2000 x 500 these are 0.5 m and 1 m. A megapixel is
  // 1024 x 1024 here. The largest output needs over 8.5 billion bytes, more than a 32-bit integer
  // holds, hence the doubles.
  const Case cases[] = {
      {"1000 x 500 over 1000 m x 500 m", {1000, 500}, {1000, 500}, 1.0, 500000.0 / 1048576,
       4000000.0},
      {"the coarser axis wins", {2000, 500}, {2000, 500}, 1.0, 1000000.0 / 1048576, 8000000.0},
      {"no size", {0, 0}, {-1, -1}, 0.0, 0.0, 0.0},
      {"no width", {0, 500}, {-1, -1}, 0.0, 0.0, 0.0},
      {"invalid size", {-1, -1}, {-1, -1}, 0.0, 0.0, 0.0},
      {"the largest output", {32767, 32767}, {32767, 32767}, 1000.0 / 32767,
       32767.0 * 32767 / 1048576, 32767.0 * 32767 * 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OutputFigures figures = outputFigures(1000, 500, c.size);
    EXPECT_EQ(figures.dimensions, c.dimensions);
    EXPECT_DOUBLE_EQ(figures.gsdM, c.gsdM);
    EXPECT_DOUBLE_EQ(figures.megapixels, c.megapixels);
    EXPECT_DOUBLE_EQ(figures.ramUsageBytes, c.ramUsageBytes);
  }
  EXPECT_DOUBLE_EQ(ramUsageBytes(QSizeF(1000, 500)), 4000000.0);
}

}  // namespace
