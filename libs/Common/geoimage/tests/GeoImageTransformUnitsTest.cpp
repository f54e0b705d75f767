/*
 * Checks the pixel matrix operations on small matrices whose results can be worked out by hand,
 * with no projection involved. The class tests cover argument order, the homogeneous division and
 * the corner order; the rest cover pixel size, the north-up matrix and the matrix of a window.
 * Many inputs are deliberately uneven, such as sheared blocks or different row and column values,
 * so that swapped axes or dropped terms change the result.
 */
#include "Common/geoimage/GeoImageTransformUnits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarn::geoimage {
namespace {

const Eigen::Vector2d kOrigin(1000.0, 2000.0);

void expectNear(const Eigen::Vector2d& actual, const Eigen::Vector2d& expected, double tolerance) {
  EXPECT_NEAR(actual.x(), expected.x(), tolerance);
  EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

TEST(GeoImageTransformUnits, storesWhatItIsGiven) {
  const Eigen::Matrix3d m = makePxToUnitsMatrix(0.5, kOrigin);
  const GeoImageTransformUnits sized("EPSG:32632", m, 100, 200);
  EXPECT_EQ(sized.getWkt(), "EPSG:32632");
  EXPECT_EQ(sized.getPxToUnitsMatrix(), m);
  EXPECT_EQ(sized.rows(), 100);
  EXPECT_EQ(sized.cols(), 200);

  // The constructor without a size must leave both counts at 0.
  const GeoImageTransformUnits unsized("EPSG:32632", m);
  EXPECT_EQ(unsized.rows(), 0);
  EXPECT_EQ(unsized.cols(), 0);
}

TEST(GeoImageTransformUnits, pixelToUnitsTakesRowThenColumn) {
  const GeoImageTransformUnits transform("", makePxToUnitsMatrix(0.5, kOrigin), 100, 200);
  struct Case {
    double row, col;
    Eigen::Vector2d expected;
  };
  // Row 2, column 4 gives (1000 + 4 * 0.5, 2000 - 2 * 0.5) = (1002, 1999); swapped arguments would
  // give (1001, 1998). The negative row lies above the raster and so has a y beyond the origin's.
  const Case cases[] = {
      {0.0, 0.0, {1000.0, 2000.0}},
      {2.0, 4.0, {1002.0, 1999.0}},
      {0.5, 0.5, {1000.25, 1999.75}},
      {-2.0, 10.0, {1005.0, 2001.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << ", col " << c.col);
    expectNear(transform.pixelToUnits(c.row, c.col), c.expected, 1e-12);
  }
}

TEST(GeoImageTransformUnits, pixelToUnitsDividesByTheThirdComponent) {
  Eigen::Matrix3d m;
  m << 2.0, 0.0, 10.0, 0.0, 3.0, 20.0, 0.01, 0.0, 2.0;
  const GeoImageTransformUnits transform("", m);
  // (col 100, row 4): (2 * 100 + 10, 3 * 4 + 20, 0.01 * 100 + 2) = (210, 32, 3).
  expectNear(transform.pixelToUnits(4.0, 100.0), {70.0, 32.0 / 3.0}, 1e-12);
}

TEST(GeoImageTransformUnits, boundingBoxIsOriginThenOppositeCornerUnsorted) {
  const GeoImageTransformUnits transform("", makePxToUnitsMatrix(0.5, kOrigin), 100, 200);
  const auto [first, second] = transform.getBoundingBoxUnits();
  expectNear(first, {1000.0, 2000.0}, 1e-12);
  // 200 columns of 0.5 add 100 to x and 100 rows take 50 from y. The second corner therefore has
  // the larger x but the smaller y, which a sorted box would not return.
  expectNear(second, {1100.0, 1950.0}, 1e-12);
}

TEST(GetGsd, isTheSideOfASquareOfThePixelArea) {
  const double angle = 0.5236;
  Eigen::Matrix3d rotated = Eigen::Matrix3d::Identity();
  // A rotation has determinant 1, so only the factor 2 on each axis counts: the area is 4 and the
  // side 2, whatever the angle.
  rotated.topLeftCorner<2, 2>() << 2.0 * std::cos(angle), -2.0 * std::sin(angle),
      2.0 * std::sin(angle), 2.0 * std::cos(angle);
  Eigen::Matrix3d rectangular;
  // The area is 2 * 8 = 16, so the equivalent square has side 4, the geometric mean of the two
  // sides.
  rectangular << 2.0, 0.0, 5.0, 0.0, -8.0, 7.0, 0.0, 0.0, 1.0;
  // Multiplying the whole matrix by 4 leaves the mapping unchanged: the block's 2.0 divided by
  // M(2, 2) = 4 is 0.5 again.
  Eigen::Matrix3d scaledHomogeneous = makePxToUnitsMatrix(0.5, kOrigin) * 4.0;
  Eigen::Matrix3d projective = makePxToUnitsMatrix(0.5, kOrigin);
  projective.block<1, 2>(2, 0) << 0.3, -0.2;

  struct Case {
    const char* name;
    Eigen::Matrix3d m;
    double expected;
  };
  const Case cases[] = {
      {"north-up", makePxToUnitsMatrix(0.5, kOrigin), 0.5},
      {"rotated", rotated, 2.0},
      {"rectangular pixels", rectangular, 4.0},
      {"scaled homogeneous", scaledHomogeneous, 0.5},
      {"projective terms ignored", projective, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(getGsd(c.m), c.expected, 1e-12);
  }
  // Each entry is 0 / 0, so the result is NaN rather than 0.
  EXPECT_TRUE(std::isnan(getGsd(Eigen::Matrix3d::Zero())));
}

TEST(MakePxToUnitsMatrix, isNorthUpWithCornerAtOrigin) {
  Eigen::Matrix3d expected;
  expected << 0.25, 0.0, -3.0, 0.0, -0.25, 4.0, 0.0, 0.0, 1.0;
  // Exact comparison works because the values are placed in the matrix without arithmetic beyond a
  // sign change.
  EXPECT_EQ(makePxToUnitsMatrix(0.25, Eigen::Vector2d(-3.0, 4.0)), expected);
}

TEST(TransformPxToUnitsMatrix, reoriginsAndScalesBothForms) {
  Eigen::Matrix3d m;
  // The unequal off-diagonal terms make an offset applied to the wrong axis visible.
  m << 0.5, 0.1, 1000.0, -0.2, -0.5, 2000.0, 0.0, 0.0, 1.0;
  const GeoImageTransformUnits source("", m);

  const Eigen::Matrix3d fromVector = transformPxToUnitsMatrix(m, Eigen::Vector2d(4.0, 2.0), 2.0);
  // The vector holds (column 4, row 2) while the integer form takes row 2, then column 4.
  EXPECT_EQ(fromVector, transformPxToUnitsMatrix(m, 2L, 4L, 2.0));

  const GeoImageTransformUnits window("", fromVector);
  struct Case {
    double row, col;
  };
  const Case cases[] = {{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {3.5, 7.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << ", col " << c.col);
    // A window pixel starts at the offset and covers two source pixels a side: row 3.5, column
    // 7.25 is source row 2 + 7 = 9, column 4 + 14.5 = 18.5.
    expectNear(window.pixelToUnits(c.row, c.col),
               source.pixelToUnits(2.0 + 2.0 * c.row, 4.0 + 2.0 * c.col), 1e-9);
  }
}

TEST(TransformPxToUnitsMatrix, keepsTheThirdRow) {
  Eigen::Matrix3d m = makePxToUnitsMatrix(0.5, kOrigin);
  m.row(2) << 0.001, -0.002, 1.5;
  const Eigen::Matrix3d result = transformPxToUnitsMatrix(m, 10L, 20L, 0.5);
  EXPECT_EQ(result.row(2), m.row(2));
  // The scale of 0.5 has no part in the origin: x is 1000 + 20 * 0.5 = 1010 and y is 2000 - 10 *
  // 0.5 = 1995.
  EXPECT_DOUBLE_EQ(result(0, 2), m(0, 2) + 20.0 * m(0, 0) + 10.0 * m(0, 1));
  EXPECT_DOUBLE_EQ(result(1, 2), m(1, 2) + 20.0 * m(1, 0) + 10.0 * m(1, 1));
  // Only the upper-left block is scaled, taking the pixel step from 0.5 to 0.25.
  const Eigen::Matrix2d expectedBlock = 0.5 * m.topLeftCorner<2, 2>();
  EXPECT_EQ(Eigen::Matrix2d(result.topLeftCorner<2, 2>()), expectedBlock);
}

}  // namespace
}  // namespace quarn::geoimage
