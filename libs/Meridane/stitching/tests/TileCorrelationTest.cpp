// The shift of a tile by phase correlation and whether its peak stands out, on textures cut from
// one larger raster at two known offsets.

#include "Meridane/stitching/testing/TileCorrelation.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <limits>
#include <string>

namespace {

namespace testing = quarn::stitching::testing;

constexpr int kTile = 64;
constexpr double kNone = std::numeric_limits<double>::infinity();

// Smoothed noise, `period` pixels wide and repeated across `cols`: each column period apart
// holds the same values.
cv::Mat texture(int cols, int rows, int period) {
  cv::Mat noise(rows, period, CV_64FC1);
  cv::RNG random(11);
  random.fill(noise, cv::RNG::UNIFORM, 0.0, 255.0);
  cv::GaussianBlur(noise, noise, cv::Size(), 1.5);
  cv::Mat repeated;
  cv::repeat(noise, 1, (cols + period - 1) / period, repeated);
  return repeated.colRange(0, cols).clone();
}

struct Case {
  std::string name;
  int period;  // of the texture along x; as wide as the raster for none
  cv::Point shift;
  double minRatio;
  double maxRatio;
  bool measured;  // whether the shift found is the one made
};

TEST(TileCorrelation, aClearShiftStandsOutAndARepeatedPatternDoesNot) {
  cv::Mat window;
  cv::createHanningWindow(window, cv::Size(kTile, kTile), CV_64F);
  const std::vector<Case> cases = {
      {"clear texture", 160, {5, -3}, 3.0, kNone, true},
      {"clear texture, no shift", 160, {0, 0}, 3.0, kNone, true},
      // moved by half the period: the texture lies as well 4 pixels east as 4 west
      {"texture repeating every 8 pixels", 8, {4, -3}, 0.0, 1.1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const cv::Mat whole = texture(160, 160, c.period);
    const cv::Rect at(40, 40, kTile, kTile);
    const cv::Mat reference = whole(at).clone();
    const cv::Mat moved = whole(at - c.shift).clone();
    const testing::TileCorrelation correlation = testing::correlateTile(reference, moved, window);
    EXPECT_GE(correlation.peakRatio, c.minRatio);
    EXPECT_LE(correlation.peakRatio, c.maxRatio);
    if (c.measured) {
      // one pass of phase correlation reads a shift a little short
      EXPECT_NEAR(correlation.shift.x, c.shift.x, 0.4);
      EXPECT_NEAR(correlation.shift.y, c.shift.y, 0.4);
    }
  }
}

}  // namespace
