// Filling the holes of an elevation tile: only runs of no-data that finite heights surround.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Meridane/stitching/include/stitching/ElevationHoles.h"

namespace {

using quarn::stitching::ElevationTile;
using quarn::stitching::fillEnclosedNoData;

constexpr float kNoData = std::numeric_limits<float>::quiet_NaN();

// Two level grounds, 1 m west of column 20 and 5 m east of it, with a hole in each, a run of
// no-data along the south edge and one crossing the west edge.
ElevationTile twoLevels() {
  ElevationTile heights(30, 40);
  heights.leftCols(20).setConstant(1.0f);
  heights.rightCols(20).setConstant(5.0f);
  heights.block(5, 4, 6, 8).setConstant(kNoData);     // west hole
  heights.block(12, 25, 4, 10).setConstant(kNoData);  // east hole
  heights.bottomRows(3).setConstant(kNoData);
  heights.block(18, 0, 4, 6).setConstant(kNoData);
  return heights;
}

TEST(ElevationHoles, eachHoleIsFilledFromItsOwnRimAndNoDataAtTheBorderStays) {
  ElevationTile heights = twoLevels();
  EXPECT_EQ(fillEnclosedNoData(heights), 6u * 8u + 4u * 10u);
  EXPECT_LT((heights.block(5, 4, 6, 8) - 1.0f).abs().maxCoeff(), 1e-5f);
  EXPECT_LT((heights.block(12, 25, 4, 10) - 5.0f).abs().maxCoeff(), 1e-5f);
  EXPECT_TRUE(heights.bottomRows(3).isNaN().all());
  EXPECT_TRUE(heights.block(18, 0, 4, 6).isNaN().all());
}

TEST(ElevationHoles, aHoleBetweenSlopesGetsHeightsBetweenThoseOfItsRim) {
  ElevationTile heights(20, 20);
  for (long c = 0; c < 20; ++c) heights.col(c).setConstant(float(c));
  heights.block(6, 6, 8, 8).setConstant(kNoData);
  EXPECT_EQ(fillEnclosedNoData(heights), 64u);
  EXPECT_GE(heights.block(6, 6, 8, 8).minCoeff(), 4.0f);
  EXPECT_LE(heights.block(6, 6, 8, 8).maxCoeff(), 15.0f);
  // nearer the west rim, lower
  EXPECT_LT(heights(10, 6), heights(10, 13));
}

TEST(ElevationHoles, tilesWithoutHolesStayAsTheyAre) {
  for (ElevationTile heights : {ElevationTile(ElevationTile::Constant(8, 8, 2.0f)),
                                ElevationTile(ElevationTile::Constant(8, 8, kNoData)),
                                ElevationTile(ElevationTile::Constant(2, 8, kNoData))}) {
    const ElevationTile before = heights;
    EXPECT_EQ(fillEnclosedNoData(heights), 0u);
    EXPECT_TRUE(((heights == before) || (heights.isNaN() && before.isNaN())).all());
  }
}

}  // namespace
