#include "UiToolkit/qthelpers/TextHelpers.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>

namespace quarn::qthelpers {
namespace {

TEST(TextHelpers, lineBreaksBecomeSpaces) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"one line", "one line"}, {"a\nb", "a b"}, {"a\r\nb", "a  b"}, {"a\rb\n", "a b "}, {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(convertToSingleLine(c.text).toStdString(), c.expected);
  }
}

TEST(TextHelpers, fitTextIntoWidthShrinksToTheFirstSizeThatFits) {
  QFont font;
  font.setPixelSize(30);
  const QString text = QStringLiteral("Elevation legend");
  const auto advanceAt = [&](int pixelSize) {
    QFont sized = font;
    sized.setPixelSize(pixelSize);
    return QFontMetricsF(sized).horizontalAdvance(text);
  };
  ASSERT_GT(advanceAt(30), advanceAt(12));

  EXPECT_EQ(fitTextIntoWidth(text, advanceAt(30), font, 1), 30);
  const int fitted = fitTextIntoWidth(text, advanceAt(20), font, 1);
  ASSERT_GT(fitted, 0);
  EXPECT_LE(advanceAt(fitted), advanceAt(20));
  for (int larger = fitted + 1; larger <= 30; ++larger) EXPECT_GT(advanceAt(larger), advanceAt(20));
}

TEST(TextHelpers, fitTextIntoWidthGivesUpBelowTheMinimumOrWithoutPixelSize) {
  QFont font;
  font.setPixelSize(20);
  EXPECT_EQ(fitTextIntoWidth(QStringLiteral("a long caption"), 1.0, font, 8), -1);

  QFont pointFont;
  pointFont.setPointSizeF(12.0);
  EXPECT_EQ(fitTextIntoWidth(QStringLiteral("x"), 1000.0, pointFont, 1), -1);
}

}  // namespace
}  // namespace quarn::qthelpers
