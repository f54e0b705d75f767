#include "Tillmark/zonation/ZoneMerging.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "Tillmark/zonation/SuperpixelClustering.h"
#include "Tillmark/zonation/testing/ZonationTestSupport.h"
#include "Tillmark/zonation/tests/ZoneTestSupport.h"

namespace quarn::zonation {
namespace {

using testing::chainOfSuperpixels;
using testing::ownClasses;
using testing::rasterFromRows;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

ClassifiedZones zonesOf(const SuperpixelStats& stats, const ClassLabels& labels) {
  return ClassifiedZones(createSuperpixelClustersFromLabels(stats, labels), stats.size());
}

TEST(MergeSmallZonesAndSurplusClasses, mergesAZoneBelowTheMinimumArea) {
  const SuperpixelStats stats = chainOfSuperpixels({30, 50}, {0.2, 0.8});
  ClassifiedZones zones = zonesOf(stats, ownClasses(2));
  EXPECT_TRUE(mergeSmallZonesAndSurplusClasses(zones, 40, 2, stats, {}));
  ASSERT_EQ(zones.numZones(), 1u);
  EXPECT_EQ(zones.numClasses(), 1u);
  EXPECT_EQ(zones.getZone(0).pixelCount(), 80u);
  EXPECT_EQ(zones.getZone(0).classLabel(), 1u);  // the 50-pixel zone absorbed the other
}

TEST(MergeSmallZonesAndSurplusClasses, leavesLargeZonesOfTheWantedClassesAlone) {
  const SuperpixelStats stats = chainOfSuperpixels({30, 50, 40}, {0.2, 0.8, 0.5});
  ClassifiedZones zones = zonesOf(stats, ownClasses(3));
  int calls = 0;
  EXPECT_TRUE(mergeSmallZonesAndSurplusClasses(zones, 30, 3, stats, [&](float) {
    ++calls;
    return true;
  }));
  EXPECT_EQ(zones.numZones(), 3u);
  EXPECT_EQ(calls, 0);
}

TEST(MergeSmallZonesAndSurplusClasses, mergesLargeZonesWhileThereAreSurplusClasses) {
  // Classes 0 1 0 2 along the chain, all zones large, two classes wanted: the smallest zone
  // goes into its closest-mean neighbour until a class has lost its last zone.
  const SuperpixelStats stats = chainOfSuperpixels({100, 120, 130, 140}, {0.1, 0.5, 0.15, 0.9});
  ClassifiedZones zones = zonesOf(stats, {0, 1, 0, 2});
  ASSERT_EQ(zones.numClasses(), 3u);
  EXPECT_TRUE(mergeSmallZonesAndSurplusClasses(zones, 50, 2, stats, {}));
  EXPECT_EQ(zones.numClasses(), 2u);
  // Zone 0 (0.1) went into its only neighbour (0.5, class 1); then the 0.15 zone, now the
  // smallest, went into that one too, closer than 0.9, and class 0 lost its last zone.
  ASSERT_EQ(zones.numZones(), 2u);
  EXPECT_EQ(zones.getZone(0).pixelCount(), 350u);
  EXPECT_EQ(zones.getZone(0).classLabel(), 1u);
  EXPECT_EQ(zones.getZone(1).classLabel(), 2u);
}

TEST(MergeSmallestZone, aZoneWithoutNeighboursGoesToTheClosestMeanAnywhere) {
  SuperpixelStats stats = chainOfSuperpixels({5, 50, 60}, {0.7, 0.2, 0.8});
  stats[0].neighbors.clear();
  stats[1].neighbors = {2};
  ClassifiedZones zones = zonesOf(stats, ownClasses(3));
  mergeSmallestZone(zones, stats);
  ASSERT_EQ(zones.numZones(), 2u);
  EXPECT_EQ(zones.getZone(1).superpixels(), (SuperpixelSet{0, 2}));
}

TEST(MergeSmallZonesAndSurplusClasses, aSingleSmallZoneStays) {
  const SuperpixelStats stats = chainOfSuperpixels({3}, {0.5});
  ClassifiedZones zones = zonesOf(stats, ownClasses(1));
  EXPECT_TRUE(mergeSmallZonesAndSurplusClasses(zones, 100, 1, stats, {}));
  EXPECT_EQ(zones.numZones(), 1u);
}

TEST(MergeSmallZonesAndSurplusClasses, reportsInStepsOfMoreThanAHundredth) {
  std::vector<std::uint64_t> counts(200, 1);
  std::vector<double> means(200);
  for (std::size_t i = 0; i < means.size(); ++i) means[i] = static_cast<double>(i) / 200.0;
  const SuperpixelStats stats = chainOfSuperpixels(counts, means);
  ClassifiedZones zones = zonesOf(stats, ownClasses(200));
  std::vector<float> reported;
  EXPECT_TRUE(mergeSmallZonesAndSurplusClasses(zones, 1000, 200, stats, [&](float fraction) {
    reported.push_back(fraction);
    return true;
  }));
  ASSERT_FALSE(reported.empty());
  // Not after two merges (0.01), but after three.
  EXPECT_FLOAT_EQ(reported.front(), 0.015f);
  EXPECT_LT(reported.back(), 1.0f);

  ClassifiedZones again = zonesOf(stats, ownClasses(200));
  EXPECT_FALSE(
      mergeSmallZonesAndSurplusClasses(again, 1000, 200, stats, [](float) { return false; }));
  EXPECT_EQ(again.numZones(), 197u);
}

TEST(ToIndexRaster, paintsTheClassMeanAndLeavesUnlabelledPixelsNaN) {
  // Superpixels 0 and 2 form two zones of one class: both show the pixel-weighted mean.
  const SuperpixelStats stats = chainOfSuperpixels({1, 1, 3}, {0.2, 0.9, 0.6});
  const ClassifiedZones zones = zonesOf(stats, {0, 1, 0});
  const LabelRaster labels = (LabelRaster(2, 3) << 0, 1, 2, -1, 2, 2).finished();
  const Raster raster = toIndexRaster(zones, labels);
  const float classMean = (0.2f + 1.8f) / 4.0f;
  EXPECT_FLOAT_EQ(raster(0, 0), classMean);
  EXPECT_FLOAT_EQ(raster(0, 2), classMean);
  EXPECT_FLOAT_EQ(raster(1, 2), classMean);
  EXPECT_FLOAT_EQ(raster(0, 1), 0.9f);
  EXPECT_TRUE(std::isnan(raster(1, 0)));

  const LabelRaster tooFewLabels = (LabelRaster(1, 2) << 0, 1).finished();
  EXPECT_THROW(toIndexRaster(zones, tooFewLabels), std::out_of_range);
}

TEST(RemoveSmallAreasFromRaster, smallAreasTakeTheValueOfTheirAbsorbingClass) {
  // A 1-pixel area of 0.3 sits in the 0.7 area; 0.3 also covers a large area, so merging the
  // small one loses no class and the 0.7 class takes it in, its value becoming the new mean.
  Raster raster = Raster::Constant(6, 8, 0.7f);
  raster.leftCols(3).setConstant(0.3f);
  raster(2, 6) = 0.3f;
  const Raster result = removeSmallAreasFromRaster(raster, 4);
  const float merged = (0.7f * 29.0f + 0.3f) / 30.0f;
  EXPECT_FLOAT_EQ(result(2, 6), merged);
  EXPECT_FLOAT_EQ(result(0, 7), merged);
  EXPECT_FLOAT_EQ(result(0, 0), 0.3f);
}

TEST(RemoveSmallAreasFromRaster, keepsTheRasterWhenMergingWouldLoseAValue) {
  Raster raster = Raster::Constant(6, 8, 0.7f);
  raster.leftCols(3).setConstant(0.3f);
  raster(2, 6) = 0.9f;  // the only area of 0.9
  raster(0, 0) = kNaN;
  const Raster result = removeSmallAreasFromRaster(raster, 4);
  EXPECT_TRUE((result.isNaN() == raster.isNaN()).all());
  EXPECT_TRUE((raster.isNaN() || (result - raster).abs() < 1e-6f).all());
}

TEST(RemoveSmallAreasFromRaster, aMinimumOfOnePixelChangesNothing) {
  const Raster raster = rasterFromRows({{0.1f, 0.2f, 0.1f}, {0.2f, 0.1f, kNaN}});
  for (const unsigned long minimum : {0ul, 1ul}) {
    SCOPED_TRACE(minimum);
    const Raster result = removeSmallAreasFromRaster(raster, minimum);
    EXPECT_TRUE((result.isNaN() == raster.isNaN()).all());
    EXPECT_TRUE((raster.isNaN() || result == raster).all());
  }
}

TEST(RemoveSmallAreasFromRaster, refusesARasterWithoutValues) {
  EXPECT_THROW(removeSmallAreasFromRaster(Raster::Constant(2, 2, kNaN), 1), std::runtime_error);
}

}  // namespace
}  // namespace quarn::zonation
