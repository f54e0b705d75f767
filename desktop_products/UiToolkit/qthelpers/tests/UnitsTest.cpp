/*
 * Checks the conversion between pixels, counted at 72 to the inch, and device dots, for plain ints
 * and for Qt's margins, points and sizes.
 */
#include "UiToolkit/qthelpers/Units.h"

#include <gtest/gtest.h>

#include "UiToolkit/qthelpers/tests/PaintPrinters.h"

namespace quarn::qthelpers {
namespace {

TEST(Units, pxAndDotsRoundHalfAwayFromZeroAndDpiBelowOneChangesNothing) {
  struct Case {
    int value, dpi, dots, px;  // pxToDots(value, dpi), dotsToPx(value, dpi)
  };
  // At 300 dpi, 52 px are 52 * 300 / 72 = 216.67, so 217 dots, while 52 dots are 12.48, so 12 px.
  // The value 1 at 144 and at 36 dpi lands on exactly 0.5 in one direction and must give 1.
  const Case cases[] = {
      {72, 300, 300, 17}, {1, 300, 4, 0},  {-1, 300, -4, 0},      {300, 300, 1250, 72},
      {52, 300, 217, 12}, {2, 300, 8, 0},  {-72, 300, -300, -17}, {100, 72, 100, 100},
      {5, 0, 5, 5},       {-7, 0, -7, -7}, {5, -10, 5, 5},        {0, 300, 0, 0},
      {1, 144, 2, 1},     {1, 36, 1, 2},   {9, 600, 75, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " at " << c.dpi << " dpi");
    EXPECT_EQ(pxToDots(c.value, c.dpi), c.dots);
    EXPECT_EQ(dotsToPx(c.value, c.dpi), c.px);
  }
}

TEST(Units, compoundValuesConvertEachPart) {
  EXPECT_EQ(pxToDots(QMargins(4, 0, -1, 72), 300), QMargins(17, 0, -4, 300));
  EXPECT_EQ(pxToDots(QPoint(52, 1), 300), QPoint(217, 4));
  EXPECT_EQ(dotsToPx(QSize(300, 1250), 300), QSize(72, 300));
  // Each -1 becomes -0.24 and rounds to 0, so Qt's invalid size comes out as a valid 0 by 0 one.
  EXPECT_EQ(dotsToPx(QSize(-1, -1), 300), QSize(0, 0));
  EXPECT_EQ(pxToDots(QMargins(4, 0, 4, 0), 0), QMargins(4, 0, 4, 0));
  EXPECT_EQ(dotsToPx(QSize(33, 44), 0), QSize(33, 44));
}

}  // namespace
}  // namespace quarn::qthelpers
