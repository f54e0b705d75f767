/*
 * Checks how painted items turn anchored pixel geometry into rectangles in dots, and what images
 * and texts then paint there. The tests set the relative geometry, compute the final size with a
 * painter and a dpi, and only then ask for the absolute rectangle, because the placement depends
 * on that size. Expected lengths follow dots = px * dpi / 72, rounded, while a dpi of 0 takes px
 * as dots unchanged. The drawing tests paint into a transparent image and read its pixels back, so
 * alpha 0 marks what was left alone.
 */
#include "UiToolkit/qthelpers/PaintedItem.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "UiToolkit/qthelpers/PaintedImage.h"
#include "UiToolkit/qthelpers/PaintedText.h"
#include "UiToolkit/qthelpers/tests/PaintPrinters.h"
#include "testing/QtPrinters.h"

namespace quarn::qthelpers {
namespace {

// An item of a given final size.
class BoxItem : public PaintedItem {
 public:
  explicit BoxItem(QSize sizeDots) : m_sizeDots(sizeDots) {}
  void draw(QPainter&, const QRect&, int) const override {}
  // Takes the given size as dots whatever the dpi or the relative size, so placement can be tested
  // without any font or image measuring.
  void computeFinalSize(QPainter&, int) override { setFinalSizeDots(m_sizeDots); }
  bool empty() const override { return false; }

 private:
  QSize m_sizeDots;
};

QImage canvas(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

TEST(PaintedItem, newItemSitsTopLeftWithoutSize) {
  const BoxItem item({1, 1});
  const RelativeGeometry geometry = item.relativeGeometryPx();
  EXPECT_EQ(geometry.anchor, Anchor::TopLeft);
  EXPECT_EQ(geometry.x, 0);
  EXPECT_EQ(geometry.y, 0);
  // (-1, -1) is Qt's invalid size and means "not set yet"; it differs from the (0, 0) of an item
  // that was sized but has nothing to show.
  EXPECT_EQ(geometry.size, QSize(-1, -1));
  EXPECT_EQ(item.finalSizeDots(), QSize(-1, -1));
}

// The container (100, 200) 1000 x 500 has the corners (100, 200) and (1099, 699); offsets of
// (10, 20) px are (42, 83) dots at 300 dpi.
TEST(PaintedItem, everyAnchorPlacesTheItemFromItsCorner) {
  const QRect container(100, 200, 1000, 500);
  struct Case {
    Anchor anchor;
    QSize size;
    QPoint topLeft;
  };
  // Right and bottom anchors subtract offset and size from the far corner: 1099 - 42 - 300 = 757
  // and 699 - 83 - 100 = 516. TopCenter adds half the free width to left edge and offset: 142 +
  // (999 - 300 + 1) / 2 = 492, and the odd width 301 leaves 699 / 2 = 349, hence 491. The anchor
  // value 7 matches none of the others and gives the origin, ignoring container and offsets but
  // keeping the size.
  const Case cases[] = {
      {Anchor::TopLeft, {300, 100}, {142, 283}},    {Anchor::TopRight, {300, 100}, {757, 283}},
      {Anchor::TopCenter, {300, 100}, {492, 283}},  {Anchor::TopCenter, {301, 100}, {491, 283}},
      {Anchor::BottomLeft, {300, 100}, {142, 516}}, {Anchor::BottomRight, {300, 100}, {757, 516}},
      {static_cast<Anchor>(7), {300, 100}, {0, 0}},
  };
  // One pixel is enough, as the painter is only needed for measuring. The image is declared first
  // because Qt requires a paint device to outlive its painter.
  QImage image = canvas(1, 1);
  QPainter painter(&image);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    BoxItem item(c.size);
    // The relative size of 50 x 50 px must have no influence here: the rectangle takes its extent
    // from the final size in dots.
    item.setRelativeGeometry({c.anchor, 10, 20, {50, 50}});
    item.computeFinalSize(painter, 300);
    EXPECT_EQ(item.absoluteGeometryDots(container, 300), QRect(c.topLeft, c.size));
  }
}

// An item wider than its container overhangs on both sides: 301 dots in a container of 10 run from
// -145 to 155.
TEST(PaintedItem, centringInANarrowContainerTruncatesTowardZero) {
  BoxItem item({301, 10});
  item.setRelativeAnchor(Anchor::TopCenter);
  QImage image = canvas(1, 1);
  QPainter painter(&image);
  item.computeFinalSize(painter, 300);
  // (9 - 0 - 301 + 1) / 2 is -145, not -146.
  EXPECT_EQ(item.absoluteGeometryDots(QRect(0, 0, 10, 10), 300).topLeft(), QPoint(-145, 0));
}

// 52 px are 52 * 300 / 72 = 216.67, so 217 dots. The left edge is then 2479 - 217 - 400 = 1862,
// and the last column 1862 + 400 - 1 = 2261, which is x2 - 218. The extra dot comes from QRect,
// whose right() and bottom() are the last column and row inside it.
TEST(PaintedItem, bottomRightOffsetsOfAPageMargin) {
  const int x2 = 2479, y2 = 3507;  // an A4 page at 300 dpi
  const QSize size(400, 120);
  BoxItem item(size);
  item.setRelativeAnchor(Anchor::BottomRight);
  item.setRelativeX(52);
  item.setRelativeY(52);
  QImage image = canvas(1, 1);
  QPainter painter(&image);
  item.computeFinalSize(painter, 300);
  const QRect rect = item.absoluteGeometryDots(QRect(QPoint(0, 0), QPoint(x2, y2)), 300);
  EXPECT_EQ(rect.topLeft(), QPoint(x2 - 217 - size.width(), y2 - 217 - size.height()));
  EXPECT_EQ(rect.bottomRight(), QPoint(x2 - 218, y2 - 218));
}

TEST(PaintedItem, stackingAndFinalSizeConvertToPx) {
  QImage image = canvas(1, 1);
  QPainter painter(&image);
  BoxItem upper({600, 300});
  upper.setRelativeY(10);
  upper.computeFinalSize(painter, 300);
  // The way back from dots divides by dpi / 72: 600 * 72 / 300 = 144 px. With dpi 0 the dots are
  // returned as they are.
  EXPECT_EQ(upper.finalSize(300), QSize(144, 72));
  EXPECT_EQ(upper.finalSize(0), QSize(600, 300));

  BoxItem lower({10, 10});
  lower.setRelativeX(7);
  // The new y in px is the upper item's y plus its height converted from dots plus the gap: 10 +
  // 72 + 5 = 87. The upper item must have been sized before this call, while the x of the lower
  // one stays untouched.
  lower.stackUnder(upper, 300, 5);
  EXPECT_EQ(lower.relativeGeometryPx().y, 10 + 72 + 5);
  EXPECT_EQ(lower.relativeGeometryPx().x, 7);
}

TEST(PaintedImage, finalSizeFitsOrFillsTheBox) {
  struct Case {
    QSize image, boxPx;
    int dpi;
    bool keepAspectRatio;
    QSize expected;
  };
  // The box is converted to dots before the image is fitted: 72 px at 300 dpi are 300 dots, so
  // 1000 x 900 shrinks by 0.3 to 300 x 270. Small images are enlarged too, as 50 x 50 in 100 x 200
  // becomes 100 x 100, limited by the narrower side. Without the aspect ratio the box itself is
  // the result, and an unset box of (-1, -1) gives an empty size.
  const Case cases[] = {
      {{200, 100}, {100, 100}, 0, true, {100, 50}},
      {{200, 100}, {100, 100}, 0, false, {100, 100}},
      {{200, 100}, {200, 100}, 0, true, {200, 100}},
      {{200, 100}, {200, 100}, 0, false, {200, 100}},
      {{50, 50}, {100, 200}, 0, true, {100, 100}},
      {{50, 50}, {100, 200}, 0, false, {100, 200}},
      {{1000, 900}, {72, 72}, 300, true, {300, 270}},
      {{300, 300}, {72, 72}, 300, true, {300, 300}},
      {{200, 100}, {-1, -1}, 300, true, {0, 0}},
  };
  QImage target = canvas(1, 1);
  QPainter painter(&target);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.image) + " in " + testing::PrintToString(c.boxPx));
    PaintedImage item;
    QImage image(c.image, QImage::Format_RGB32);
    image.fill(Qt::red);
    item.setImage(image);
    item.setKeepAspectRatio(c.keepAspectRatio);
    item.setRelativeSize(c.boxPx);
    item.computeFinalSize(painter, c.dpi);
    EXPECT_EQ(item.finalSizeDots(), c.expected);
  }

  PaintedImage none;
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(none.keepAspectRatio());
  // Even with a valid box, an item without an image must end at (0, 0) rather than at the box
  // size.
  none.setRelativeSize({100, 100});
  none.computeFinalSize(painter, 300);
  EXPECT_EQ(none.finalSizeDots(), QSize(0, 0));
  none.draw(painter, QRect(0, 0, 10, 10), 300);  // nothing to paint, no failure
}

TEST(PaintedImage, drawsTheWholeImageIntoItsRectangle) {
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(Qt::blue);
  image.setPixelColor(0, 0, Qt::red);
  PaintedImage item;
  item.setImage(image);
  // The 2:1 image fits the 40 x 40 box as 40 x 20, and the anchor works with that fitted size: x =
  // 99 - 5 - 40 = 54, y = 99 - 5 - 20 = 74.
  item.setRelativeGeometry({Anchor::BottomRight, 5, 5, {40, 40}});
  QImage target = canvas(100, 100);
  QPainter painter(&target);
  item.computeFinalSize(painter, 0);
  ASSERT_EQ(item.finalSizeDots(), QSize(40, 20));
  item.draw(painter, target.rect(), 0);
  painter.end();
  // The container's far corner is (99, 99): the item spans (54, 74) to (93, 93).
  EXPECT_EQ(target.pixelColor(54, 74), QColor(Qt::red));  // the image's corner, scaled twice
  // Red must fill the whole 2 x 2 block from (54, 74) to (55, 75). Smooth scaling would blend its
  // edge with the blue neighbours and break these exact comparisons.
  EXPECT_EQ(target.pixelColor(55, 75), QColor(Qt::red));
  EXPECT_EQ(target.pixelColor(56, 76), QColor(Qt::blue));
  EXPECT_EQ(target.pixelColor(93, 93), QColor(Qt::blue));
  // One pixel beyond each of the four sides has to stay transparent, which catches a rectangle
  // that is off by one.
  EXPECT_EQ(target.pixelColor(94, 93).alpha(), 0);
  EXPECT_EQ(target.pixelColor(93, 94).alpha(), 0);
  EXPECT_EQ(target.pixelColor(53, 80).alpha(), 0);
  EXPECT_EQ(target.pixelColor(70, 73).alpha(), 0);
}

PaintedTextTheme theme() {
  PaintedTextTheme result;
  result.weight = QFont::Bold;
  result.family = QStringLiteral("Quarn Test Sans");
  result.substitutions = QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")};
  result.color = QColor(10, 20, 30);
  return result;
}

TEST(PaintedText, createAppliesTheThemeAndRegistersItsFallbacksOnce) {
  const RelativeGeometry geometry{Anchor::TopRight, 3, 4, {200, 50}};
  const auto text = PaintedText::create(theme(), 12, geometry);
  // A second text of the same theme must not append the fallbacks again. QFont keeps its
  // substitutions for the whole process, so duplicates would pile up with every text created.
  PaintedText::create(theme(), 9);
  EXPECT_EQ(text->font().family(), theme().family);
  EXPECT_EQ(text->font().pointSize(), 12);
  EXPECT_EQ(text->font().weight(), QFont::Bold);
  EXPECT_EQ(text->color(), theme().color);
  EXPECT_EQ(text->flags(), int(Qt::AlignLeft));
  EXPECT_EQ(text->relativeGeometryPx().anchor, Anchor::TopRight);
  EXPECT_EQ(text->relativeGeometryPx().size, QSize(200, 50));
  // Qt keeps family names in lower case.
  EXPECT_EQ(QFont::substitutes(theme().family),
            QStringList({QStringLiteral("dejavu sans"), QStringLiteral("noto sans")}));
  EXPECT_TRUE(text->empty());
}

TEST(PaintedText, setTextCleansEscapeCharacters) {
  PaintedText text;
  // The carriage return and the line feed are replaced one by one, so "\r\n" turns into two line
  // breaks, and a tab into four spaces.
  text.setText(QStringLiteral("a\tb\r\nc"));
  EXPECT_EQ(text.text(), QStringLiteral("a    b\n\nc"));
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(PaintedText::defaultMargins(), QMargins(4, 0, 4, 0));
}

// A size in pixels is not scaled by the paint device's resolution, so the measured texts do not
// depend on the dpi of the test image.
QFont pixelFont(int pixelSize) {
  QFont font;
  font.setPixelSize(pixelSize);
  return font;
}

TEST(PaintedText, shortenedTextKeepsToTheLineLimitOfTheBox) {
  PaintedText text;
  text.setFont(pixelFont(10));
  text.setFlags(Qt::AlignLeft | Qt::TextWordWrap);
  text.setText(QStringLiteral("A long title for the orchard survey that wraps over many lines"));
  text.setRelativeSize({36, 200});  // 150 dots at 300 dpi
  text.setElideText(true);
  text.setMaxAllowedLines(2);
  QImage image = canvas(1, 1);
  QPainter painter(&image);
  text.computeFinalSize(painter, 300);
  // Sizing leaves the text's font set on the painter, unscaled by the dpi. The reference height of
  // two lines below is measured with the same painter and relies on this.
  EXPECT_EQ(painter.font(), pixelFont(10));
  EXPECT_TRUE(text.elidedText().endsWith(QChar(0x2026)));
  EXPECT_LE(text.finalSizeDots().width(), 150);
  const int twoLines =
      painter.boundingRect(QRect(0, 0, 150, 1000), text.flags(), QStringLiteral("A\nA")).height();
  EXPECT_EQ(text.finalSizeDots().height(), twoLines);

  // The limit of two lines is still set but works only together with eliding: without it the whole
  // text wraps and grows taller.
  text.setElideText(false);
  text.computeFinalSize(painter, 300);
  EXPECT_GT(text.finalSizeDots().height(), twoLines);
}

TEST(PaintedText, backgroundAddsMarginsAndTwoDots) {
  PaintedText text;
  text.setFont(pixelFont(30));
  text.setText(QStringLiteral("Label"));
  QImage image = canvas(1, 1);
  QPainter painter(&image);
  text.computeFinalSize(painter, 300);
  const QSize plain = text.finalSizeDots();
  ASSERT_GT(plain.width(), 0);
  text.computeFinalSizeWithBackground(painter, PaintedText::defaultMargins(), 300);
  // Margins of 4 px are 16.67, so 17 dots at 300 dpi, on the left and the right, and two more dots
  // are added in each direction. The next call starts again from the plain text instead of growing
  // the previous result: 10 + 10 + 2 = 22 and 6 + 6 + 2 = 14.
  EXPECT_EQ(text.finalSizeDots(), plain + QSize(17 + 17 + 2, 2));
  text.computeFinalSizeWithBackground(painter, QMargins(10, 6, 10, 6), 0);
  EXPECT_EQ(text.finalSizeDots(), plain + QSize(22, 14));
}

// Every corner anchor puts that corner of the background box on the point.
TEST(PaintedText, backgroundBoxHasItsAnchorCornerOnThePoint) {
  const QPoint point(100, 60);
  const QColor background(250, 200, 0);
  for (Anchor anchor : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomLeft, Anchor::BottomRight,
                        Anchor::TopCenter}) {
    SCOPED_TRACE(static_cast<int>(anchor));
    QImage image = canvas(200, 120);
    QPainter painter(&image);
    PaintedText text;
    text.setFont(pixelFont(14));
    text.setColor(Qt::black);
    text.setText(QStringLiteral("Pin 7"));
    text.setRelativeAnchor(anchor);
    text.computeFinalSizeWithBackground(painter, PaintedText::defaultMargins(), 0);
    const QSize size = text.finalSizeDots();
    text.drawWithBackground(painter, point, background, PaintedText::defaultMargins(), 0, 0);
    painter.end();

    // For right and bottom anchors the box ends one dot before the point: at x = 100 its last
    // column is 99. TopCenter moves left by half the width, with integer division for odd widths.
    QPoint topLeft = point;
    if (anchor == Anchor::TopRight || anchor == Anchor::BottomRight) topLeft.rx() -= size.width();
    if (anchor == Anchor::BottomLeft || anchor == Anchor::BottomRight)
      topLeft.ry() -= size.height();
    if (anchor == Anchor::TopCenter) topLeft.rx() -= size.width() / 2;
    const QRect box(topLeft, size);
    EXPECT_EQ(image.pixelColor(box.topLeft()), background);
    EXPECT_EQ(image.pixelColor(box.bottomRight()), background);
    EXPECT_EQ(image.pixelColor(box.topLeft() - QPoint(1, 0)).alpha(), 0);
    EXPECT_EQ(image.pixelColor(box.bottomRight() + QPoint(1, 0)).alpha(), 0);
    EXPECT_EQ(image.pixelColor(box.bottomRight() + QPoint(0, 1)).alpha(), 0);

    int dark = 0;  // the text is drawn inside the box
    // The background has a qGray of (250 * 11 + 200 * 16) / 32 = 185, well above the threshold of
    // 100, so only the black glyphs count. Their shape depends on the installed font, hence a
    // lower bound instead of an exact number.
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (qGray(image.pixel(x, y)) < 100) ++dark;
    EXPECT_GT(dark, 10);
  }
}

TEST(PaintedText, transparentBackgroundPaintsOnlyTheText) {
  QImage image = canvas(200, 100);
  QPainter painter(&image);
  PaintedText text;
  text.setFont(pixelFont(14));
  text.setColor(Qt::black);
  text.setText(QStringLiteral("Attribution"));
  text.setRelativeAnchor(Anchor::BottomRight);
  text.computeFinalSizeWithBackground(painter, PaintedText::defaultMargins(), 0);
  text.drawWithBackground(painter, {200, 100}, Qt::transparent, PaintedText::defaultMargins(), 4,
                          0);
  painter.end();
  // The point (200, 100) lies just outside the image, so the box ends at pixel (199, 99), which a
  // visible background would have coloured.
  EXPECT_EQ(image.pixelColor(199, 99).alpha(), 0);
  int painted = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (image.pixelColor(x, y).alpha() > 0) {
        ++painted;
        // The box begins at 200 minus its width, and the left margin of 4 dots has to stay free of
        // glyphs.
        EXPECT_GE(x, 200 - text.finalSizeDots().width() + 4);
      }
  EXPECT_GT(painted, 10);
}

TEST(PaintedText, drawPlacesTheTextByItsAnchor) {
  QImage image = canvas(300, 100);
  QPainter painter(&image);
  PaintedText text;
  text.setFont(pixelFont(20));
  text.setColor(Qt::black);
  text.setText(QStringLiteral("North"));
  text.setRelativeGeometry({Anchor::TopRight, 10, 5, {200, 50}});
  text.computeFinalSize(painter, 0);
  // The rectangle is computed with the same container and dpi as the drawing, so any painted pixel
  // outside it means that placement and drawing disagree.
  const QRect rect = text.absoluteGeometryDots(image.rect(), 0);
  text.draw(painter, image.rect(), 0);
  painter.end();
  EXPECT_EQ(rect.right(), 299 - 10 - 1);  // x is counted from the container's last column
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 300; ++x)
      if (image.pixelColor(x, y).alpha() > 0) {
        EXPECT_TRUE(rect.contains(x, y)) << x << "," << y;
      }
}

}  // namespace
}  // namespace quarn::qthelpers
