/*
 * Checks the text helpers that flatten, clean, shorten and shrink labels. The shortening is tested
 * twice: first with a measure of one unit per character, which makes every expected text countable
 * by hand, then with real font metrics and the painter's own word wrap as judge. Since fonts
 * differ between machines, the tests with real fonts take their widths from the font itself and
 * check relations instead of fixed numbers.
 */
#include "UiToolkit/qthelpers/TextHelpers.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "testing/QtPrinters.h"

namespace quarn::qthelpers {
namespace {

TEST(TextHelpers, lineBreaksBecomeSpaces) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Each control character is replaced separately, so "\r\n" leaves two spaces, and a break at the
  // end leaves a trailing space that is not trimmed.
  const Case cases[] = {
      {"one line", "one line"}, {"a\nb", "a b"}, {"a\r\nb", "a  b"}, {"a\rb\n", "a b "}, {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(convertToSingleLine(c.text).toStdString(), c.expected);
  }
}

TEST(TextHelpers, escapeCharactersBecomePrintable) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // A carriage return becomes a line feed even when one already follows, so "\r\n" counts as two
  // breaks; a tab becomes four spaces.
  const Case cases[] = {{"plain", "plain"},
                        {"a\tb", "a    b"},
                        {"a\r\nb", "a\n\nb"},
                        {"a\rb", "a\nb"},
                        {"a\nb", "a\nb"},
                        {"\t\r", "    \n"},
                        {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(sanitizeEscapeCharacters(c.text).toStdString(), c.expected);
  }
}

// One unit of width per character, and "..." (one character, U+2026) closing a shortened text,
// so that the expected results can be read off the texts.
int charWidth(const QString& text) { return text.size(); }
QString elideByChars(const QString& text, int width) {
  // One unit is reserved for the ellipsis, so a shortened text is exactly width long:
  // "abcdefghijkl" at 5 gives "abcd" and the ellipsis.
  if (text.size() <= width) return text;
  return text.left(width - 1) + QChar(0x2026);
}

TEST(TextHelpers, elideTextKeepsAtMostTheLineLimit) {
  struct Case {
    const char* name;
    QString text;
    int maxWidth, maxLines;
    QString expected;
  };
  const QString e(QChar(0x2026));
  // Wrapping is only counted, never written into the text: the spaces stay and the painter breaks
  // the lines later. A limit of 0 means no limit, yet a word too wide for a line still ends the
  // text there. At width 6, "aa bb" fills the first line, and "cc abcdefghijkl" is cut to "cc ab"
  // plus the ellipsis, six units in all.
  const Case cases[] = {
      {"fits on one line", "aaa bbb", 8, 2, "aaa bbb"},
      {"wraps to two lines of two", "aaa bbb ccc", 8, 2, "aaa bbb ccc"},
      {"third line cut, second shortened", "aaa bbb ccc ddd eee", 8, 2, "aaa bbb ccc ddd" + e},
      {"one line allowed", "aaa bbb ccc", 8, 1, "aaa bbb" + e},
      {"no limit", "aaa bbb ccc ddd eee", 8, 0, "aaa bbb ccc ddd eee"},
      {"forced break hides the rest", "aaa\nbbb\nccc", 20, 2, "aaa\nbbb" + e},
      {"forced breaks within the limit", "aaa\nbbb\nccc", 20, 3, "aaa\nbbb\nccc"},
      {"forced break after a wrapped word", "aaa bbb\nccc\nddd", 4, 2, "aaa bbb" + e},
      {"word too wide, no limit", "abcdefghijkl mn", 5, 0, "abcd" + e},
      {"word too wide, generous limit", "abcdefghijkl mn", 5, 9, "abcd" + e},
      {"word too wide on a later line", "aa bb cc abcdefghijkl", 6, 0, "aa bb cc ab" + e},
      {"empty", "", 5, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(elideText(charWidth, elideByChars, c.text, c.maxWidth, c.maxLines), c.expected);
  }
}

// With a real font the shortened text, drawn with word wrap, takes no more lines than allowed,
// and ends in an ellipsis when it was shortened.
TEST(TextHelpers, elideTextWithFontMetricsWrapsWithinTheLimit) {
  QFont font;
  font.setPixelSize(20);
  const QFontMetrics metrics(font);
  const QString text = QStringLiteral(
      "Field survey of the northern orchard after the storm, with the damaged rows marked");
  // The width comes from the start of the text, so it suits whatever font is installed.
  const int maxWidth = metrics.horizontalAdvance(QStringLiteral("Field survey of the"));
  QImage canvas(10, 10, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&canvas);
  painter.setFont(font);
  for (int maxLines : {1, 2, 3}) {
    SCOPED_TRACE(maxLines);
    const QString elided = elideText(metrics, text, maxWidth, maxLines);
    EXPECT_TRUE(elided.endsWith(QChar(0x2026))) << elided.toStdString();
    // The rectangle is much taller than needed, so only the width makes the text wrap.
    const QRect bounds =
        painter.boundingRect(QRect(0, 0, maxWidth, 10000), Qt::TextWordWrap, elided);
    EXPECT_LE(bounds.width(), maxWidth);
    // The height need not be an exact multiple of the line spacing, hence the rounding. The text
    // must use all the allowed lines, so shortening it too early fails as well.
    EXPECT_EQ(qRound(double(bounds.height()) / metrics.lineSpacing()), maxLines);
  }
  EXPECT_EQ(elideText(metrics, text, 100000, 1), text);

  // A word of 5,000 characters is cut to the width, whatever the line limit.
  const QString word(5000, QLatin1Char('w'));
  for (int maxLines : {0, 1, 3}) {
    const QString elided = elideText(metrics, QStringLiteral("Title ") + word, maxWidth, maxLines);
    EXPECT_TRUE(elided.endsWith(QChar(0x2026)));
    // The whole result is measured as one line: the cut word has to stay beside "Title" instead of
    // moving to a second line.
    EXPECT_LE(metrics.horizontalAdvance(elided), maxWidth);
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
  // With a font that does not scale, the sizes below could not be told apart.
  ASSERT_GT(advanceAt(30), advanceAt(12));

  // A width that matches exactly counts as fitting, so the font keeps its size.
  EXPECT_EQ(fitTextIntoWidth(text, advanceAt(30), font, 1), 30);
  const int fitted = fitTextIntoWidth(text, advanceAt(20), font, 1);
  ASSERT_GT(fitted, 0);
  EXPECT_LE(advanceAt(fitted), advanceAt(20));
  // Every larger size must be too wide, so the result is the largest that fits. It is not compared
  // with 20 directly, because hinting can give neighbouring sizes the same width.
  for (int larger = fitted + 1; larger <= 30; ++larger) EXPECT_GT(advanceAt(larger), advanceAt(20));
}

TEST(TextHelpers, fitTextIntoWidthGivesUpBelowTheMinimumOrWithoutPixelSize) {
  QFont font;
  font.setPixelSize(20);
  // No size from 20 down to the minimum of 8 fits into one unit, which is reported as -1 instead
  // of the minimum.
  EXPECT_EQ(fitTextIntoWidth(QStringLiteral("a long caption"), 1.0, font, 8), -1);

  // A font set in points has a pixelSize() of -1 and thus no size to start from, so the result is
  // -1 although the text would fit easily.
  QFont pointFont;
  pointFont.setPointSizeF(12.0);
  EXPECT_EQ(fitTextIntoWidth(QStringLiteral("x"), 1000.0, pointFont, 1), -1);
}

}  // namespace
}  // namespace quarn::qthelpers
