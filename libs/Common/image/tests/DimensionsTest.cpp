/*
 * Checks a pair of 64-bit counts, rows first and columns second, that can be read by name or index
 * and built from Eigen expressions.
 */
#include "Common/image/Dimensions.h"

#include <gtest/gtest.h>

#include <Eigen/Geometry>

namespace {

using quarn::image::Dimensions;
using Vector = Eigen::Matrix<long, 2, 1>;

TEST(Dimensions, holdsRowsThenCols) {
  const Dimensions size(3, 5);
  EXPECT_EQ(size.numRows(), 3);
  EXPECT_EQ(size.numCols(), 5);
  EXPECT_EQ(size[0], 3);
  EXPECT_EQ(size[1], 5);
}

TEST(Dimensions, defaultIsZero) {
  const Dimensions size;
  EXPECT_EQ(size, Dimensions(0, 0));
}

TEST(Dimensions, entriesAreWritable) {
  Dimensions size(1, 2);
  size.numRows() = 40;
  size.numCols() += 8;
  EXPECT_EQ(size, Dimensions(40, 10));
}

TEST(Dimensions, holdsSixtyFourBitCounts) {
  // 2^40 does not fit in 32 bits, so narrower entries would lose it. The shift itself needs a
  // 64-bit long.
  const long big = 1L << 40;
  const Dimensions size(big, big + 1);
  EXPECT_EQ(size.numRows(), big);
  EXPECT_EQ(size.numCols(), big + 1);
}

TEST(Dimensions, convertsFromVectorExpressions) {
  // The difference is an unevaluated Eigen expression, (12 - 2, 7 - 3), which exercises
  // construction; the assignment below exercises the other route.
  const Eigen::AlignedBox<long, 2> box(Vector(2, 3), Vector(12, 7));
  const Dimensions size = box.max() - box.min();
  EXPECT_EQ(size, Dimensions(10, 4));

  Dimensions offset;
  offset = box.min() + Dimensions(1, 1);
  EXPECT_EQ(offset, Dimensions(3, 4));
}

}  // namespace
