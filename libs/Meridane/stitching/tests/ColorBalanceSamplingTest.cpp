/*
 * Checks the choices that decide how densely colour balancing samples the images: the stride of
 * the sampling grid, the radius of the kernel around a sample, the median gsd over the images, and
 * the images that the first tiles draw on. Stride and radius follow the same pattern: a value is
 * derived and held within bounds, unless the parameters configure one, which is then taken as it
 * is. computeSamplingStride returns only the stride, so its intermediate values are read back from
 * the log.
 */
#include "Meridane/stitching/src/colorBalanceProcessing.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"

namespace {

using quarn::colorbalance::ColorBalanceParameters;
using quarn::log::LogLevel;

TEST(ColorBalanceSampling, strideAndPointsWithinTheirBounds) {
  struct Case {
    const char* name;
    double gsd;
    std::uint64_t tiles, tileSide, fixedStride;
    std::uint64_t desired, points;  // logged before the point bounds apply
    std::uint64_t stride, actualPoints;
  };
  // The points are the pixels divided by the squared desired stride, cut to a whole number: 4 *
  // 2048 * 2048 / 50² gives 6710. That is raised to 50000, and the stride becomes the root of
  // 16777216 / 50000, about 18.3, cut to 18. The other bound is 300000. A configured stride of 7
  // gives 16777216 / 49 = 342392 points, which no bound reduces.
  const Case cases[] = {
      {"desired stride clamped to 100, points kept", 0.01, 30, 4096, 0, 100, 50331, 100, 50331},
      {"too few points: raised, stride 18", 0.05, 4, 2048, 0, 50, 6710, 18, 50000},
      {"too many points: lowered, stride stays 1", 3.0, 2, 512, 0, 1, 524288, 1, 300000},
      {"too many points: stride 105 above its bound", 0.01, 200, 4096, 0, 100, 335544, 105, 300000},
      {"a configured stride replaces the bounds", 0.01, 4, 2048, 7, 100, 1677, 7, 342392},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColorBalanceParameters parameters;
    parameters.sampleGridStride = c.fixedStride;
    // Created anew for each case, so the counts of 1 below refer to this case alone.
    const quarn::testing::LogCapture log(LogLevel::INFO);
    EXPECT_EQ(quarn::colorbalance::computeSamplingStride(parameters,
                                                         c.tiles * c.tileSide * c.tileSide, c.gsd),
              c.stride);
    const auto logged = [&](const std::string& text, std::uint64_t value) {
      return log.count(LogLevel::INFO, text + std::to_string(value));
    };
    EXPECT_EQ(logged("Desired sampling frequency (pixels): ", c.desired), 1u);
    EXPECT_EQ(logged("Number of points needed: ", c.points), 1u);
    EXPECT_EQ(logged("Actual sampling frequency (pixels): ", c.stride), 1u);
    EXPECT_EQ(logged("Actual number of points needed: ", c.actualPoints), 1u);
  }
}

TEST(ColorBalanceSampling, kernelRadiusWithinItsBounds) {
  struct Case {
    const char* name;
    double spacing, medianGsd;
    float fixedRadius, radius;
  };
  // The first case is 0.9 / 0.04 = 22.5 pixels, of which three eighths are 8.4375. With 0.005 the
  // result would be 67.5 and is held at 40; with a spacing of 0.1 it would be about 0.94 and is
  // raised to 5. A fixed radius of 0 means none is configured.
  const Case cases[] = {
      {"three eighths of the spacing", 18 * 0.05, 0.04, 0.0f, 8.4375f},
      {"clamped to 40", 18 * 0.05, 0.005, 0.0f, 40.0f},
      {"clamped to 5", 0.1, 0.04, 0.0f, 5.0f},
      {"a configured radius below the bound", 18 * 0.05, 0.04, 3.0f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColorBalanceParameters parameters;
    parameters.samplingKernelRadius = c.fixedRadius;
    EXPECT_FLOAT_EQ(
        quarn::colorbalance::computeSampleKernelRadius(parameters, c.spacing, c.medianGsd),
        c.radius);
  }
}

TEST(ColorBalanceSampling, medianOfTheImagesSmallestGsds) {
  quarn::stitching::GsdMap gsds;
  // Without images there is no median, and the result is empty rather than zero.
  EXPECT_FALSE(quarn::colorbalance::medianImageGsd(gsds).has_value());
  // image 3's second tile gives a list that is larger from its first element on: it is kept at
  // 0.020, not 0.010; image 4's shorter list is a prefix, so the smaller
  quarn::colorbalance::mergeImageGsds(
      gsds, {{1, {0.05}}, {2, {0.04, 0.06}}, {3, {0.030, 0.020}}, {4, {0.03, 0.05}}});
  // Image 5 appears only in this merge and is added as it is, which makes five images for the
  // median below.
  quarn::colorbalance::mergeImageGsds(gsds, {{3, {0.031, 0.010}}, {4, {0.03}}, {5, {0.02}}});
  EXPECT_EQ(gsds.at(3), (std::vector<double>{0.030, 0.020}));
  EXPECT_EQ(gsds.at(4), (std::vector<double>{0.03}));
  // smallest per image: 0.05, 0.04, 0.02, 0.03, 0.02; the upper median of five is 0.03
  EXPECT_DOUBLE_EQ(*quarn::colorbalance::medianImageGsd(gsds), 0.03);
  // 0.02, 0.03, 0.04, 0.05: for an even count the upper of the two middle values
  EXPECT_DOUBLE_EQ(*quarn::colorbalance::medianImageGsd(
                       {{1, {0.05}}, {2, {0.02}}, {3, {0.04, 0.06}}, {4, {0.03}}}),
                   0.04);
}

// The tiles in run order, not by id; tiles without images do not count.
TEST(ColorBalanceSampling, theImagesOfTheFirstTilesWithAny) {
  const quarn::stitching::TileImageMap tileImages = {
      {0, {1, 2}}, {1, {}}, {2, {2, 3}}, {3, {4}}, {5, {5, 6}}};
  // Tile 4 is missing from the map and tile 1 has no images; both are passed over without using up
  // the count. Two tiles are therefore 3 and 2, giving images 4, 2 and 3. A third adds tile 0,
  // whose image 2 is already in the set. Asking for 9 takes the four tiles there are.
  const std::vector<unsigned long> order = {3, 4, 1, 2, 0, 5};
  struct Case {
    std::size_t tiles;
    std::set<unsigned long> images;
  };
  const Case cases[] = {{0, {}}, {1, {4}}, {2, {2, 3, 4}}, {3, {1, 2, 3, 4}},
                        {9, {1, 2, 3, 4, 5, 6}}};
  for (const Case& c : cases)
    EXPECT_EQ(quarn::colorbalance::imagesOfFirstTiles(tileImages, order, c.tiles), c.images)
        << c.tiles << " tiles";
}

}  // namespace
