#include "Common/image/PixelCoord.h"

#include <gtest/gtest.h>

#include "Common/image/Dimensions.h"

namespace {

using quarn::image::Dimensions;
using quarn::image::PixelCoord;

TEST(PixelCoord, holdsColumnThenRowAndConvertsFromVectorExpressions) {
  const PixelCoord tile(3, 7);
  EXPECT_EQ(tile.x(), 3);
  EXPECT_EQ(tile.y(), 7);
  EXPECT_EQ(PixelCoord(), PixelCoord(0, 0));

  // A (rows, cols) size read the other way round names the same pixel only by swapping.
  const Dimensions size(7, 3);
  const PixelCoord corner = size.reverse();
  EXPECT_EQ(corner, tile);
  PixelCoord next;
  next = tile + PixelCoord(1, 0);
  EXPECT_EQ(next, PixelCoord(4, 7));
}

}  // namespace
