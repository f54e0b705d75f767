/*
 * Checks the drawing helpers by painting small shapes on transparent images and reading single
 * pixels back. The sample points are chosen so that one pixel tells whether a fill, an outline, a
 * hole or a clip was respected, and alpha 0 means that nothing was painted there. Several tests
 * compare a whole canvas with a fresh one to show that input with too few points draws nothing.
 * The SVG tests write their own drawing into a temporary directory, so they need no file from
 * outside.
 */
#include "UiToolkit/qthelpers/Drawing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "UiToolkit/qthelpers/tests/PaintPrinters.h"

namespace quarn::qthelpers {
namespace {

const QColor kFill(200, 30, 30);
const QColor kOutline(20, 40, 220);

QImage transparentCanvas(int width, int height) {
  QImage canvas(width, height, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  return canvas;
}

QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

TEST(Drawing, linePenIsSolidWithRoundJoins) {
  const QPen pen = linePen(kOutline, 3);
  EXPECT_EQ(pen.color(), kOutline);
  EXPECT_EQ(pen.width(), 3);
  EXPECT_EQ(pen.style(), Qt::SolidLine);
  EXPECT_EQ(pen.joinStyle(), Qt::RoundJoin);
}

TEST(Drawing, rectangleIsFilledWithoutOutlineAndRoundedOnlyFromRadiusOne) {
  struct Case {
    int radius;
    bool cornerFilled;
  };
  // A negative radius has to behave like 0. With 15, the corner pixel's centre is about 20 dots
  // from the centre of the rounding arc at (25, 25), so it stays unpainted.
  for (const Case& c : {Case{0, true}, Case{-3, true}, Case{15, false}}) {
    SCOPED_TRACE(c.radius);
    QImage canvas = transparentCanvas(100, 60);
    QPainter painter(&canvas);
    painter.setPen(QPen(Qt::green, 5));  // the caller's pen is neither used nor changed
    drawRectangle(painter, kFill, 10, 10, 80, 40, c.radius);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    painter.end();
    EXPECT_EQ(at(canvas, 50, 30), kFill);
    // A rectangle at 10 with width 80 covers columns 10 to 89, so 9 and 90 are the first untouched
    // ones on either side.
    EXPECT_EQ(at(canvas, 10, 30), kFill);
    EXPECT_EQ(at(canvas, 89, 30), kFill);
    EXPECT_EQ(at(canvas, 9, 30).alpha(), 0);
    EXPECT_EQ(at(canvas, 90, 30).alpha(), 0);
    EXPECT_EQ(at(canvas, 10, 10) == kFill, c.cornerFilled);
  }
}

TEST(Drawing, polylineNeedsTwoPointsAndIsNotFilled) {
  QImage canvas = transparentCanvas(60, 60);
  QPainter painter(&canvas);
  drawPolyline(painter, {QPointF(10, 10)}, kOutline, 4);
  EXPECT_EQ(canvas, transparentCanvas(60, 60));
  drawPolyline(painter, {QPointF(10, 10), QPointF(50, 10), QPointF(50, 50)}, kOutline, 4);
  painter.end();
  EXPECT_EQ(at(canvas, 30, 10), kOutline);
  // A 4 px line centred on y = 10 spans 8 to 12, which makes row 11 its last painted row.
  EXPECT_EQ(at(canvas, 30, 11), kOutline);  // 4 px wide
  EXPECT_EQ(at(canvas, 50, 30), kOutline);
  EXPECT_EQ(at(canvas, 30, 30).alpha(), 0);  // the open side is not closed or filled
}

TEST(Drawing, plainPolygonNeedsThreePointsAndHasNoOutline) {
  QImage canvas = transparentCanvas(60, 60);
  QPainter painter(&canvas);
  // A wide pen makes a leak visible: 9 px around the edge at x = 10 would reach back to 5.5 and
  // colour the pixel tested at x = 8.
  painter.setPen(QPen(Qt::green, 9));
  drawPolygon(painter, {QPointF(0, 0), QPointF(50, 50)}, kFill);
  EXPECT_EQ(canvas, transparentCanvas(60, 60));
  drawPolygon(painter, {QPointF(10, 10), QPointF(50, 10), QPointF(50, 50), QPointF(10, 50)}, kFill);
  painter.end();
  EXPECT_EQ(at(canvas, 30, 30), kFill);
  EXPECT_EQ(at(canvas, 10, 10), kFill);
  EXPECT_EQ(at(canvas, 8, 30).alpha(), 0);
}

// An outer square 10..90, a hole inside it (40..60) and a hole outside it (120..140).
TEST(Drawing, polygonWithHolesFillsTheRingAndOutlinesEveryHole) {
  const QVector<QPointF> outer{{10, 10}, {90, 10}, {90, 90}, {10, 90}};
  const QVector<QPointF> inside{{40, 40}, {60, 40}, {60, 60}, {40, 60}};
  const QVector<QPointF> outside{{120, 40}, {140, 40}, {140, 60}, {120, 60}};
  // Serves both as the transparent outline passed in and as the colour expected of an unpainted
  // pixel.
  const QColor none(0, 0, 0, 0);
  struct Case {
    const char* name;
    QVector<QVector<QPointF>> holes;
    QColor fill, outline;
    QPoint point;
    QColor expected;
  };
  // The outline is 2 px wide and centred on the edge, so an edge at x = 10 paints columns 9 and
  // 10. That is why points lying exactly on an edge expect the outline colour, or the fill when
  // the outline is transparent.
  const Case cases[] = {
      {"ring filled", {inside, outside}, kFill, kOutline, {25, 25}, kFill},
      {"inner hole cut out", {inside, outside}, kFill, kOutline, {50, 50}, none},
      {"inner hole outlined", {inside, outside}, kFill, kOutline, {40, 50}, kOutline},
      {"outer ring outlined", {inside, outside}, kFill, kOutline, {10, 50}, kOutline},
      {"outer ring closed", {inside, outside}, kFill, kOutline, {50, 10}, kOutline},
      {"hole outside still outlined", {outside}, kFill, kOutline, {120, 50}, kOutline},
      {"hole outside not filled", {outside}, kFill, kOutline, {130, 50}, none},
      {"hole outside leaves the ring whole", {outside}, kFill, kOutline, {50, 50}, kFill},
      {"transparent outline draws none", {inside}, kFill, none, {10, 50}, kFill},
      {"transparent outline, hole still cut", {inside}, kFill, none, {50, 50}, none},
      {"invalid fill fills nothing", {inside}, QColor(), kOutline, {25, 25}, none},
      {"invalid fill keeps the outline", {inside}, QColor(), kOutline, {10, 50}, kOutline},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new canvas for each case, so that no paint from the previous one can satisfy the check.
    QImage canvas = transparentCanvas(160, 100);
    QPainter painter(&canvas);
    drawPolygon(painter, outer, c.holes, c.fill, c.outline, 2);
    painter.end();
    EXPECT_EQ(at(canvas, c.point.x(), c.point.y()), c.expected);
  }

  // An outer ring of two points suppresses everything, including the outline of a hole that is
  // valid by itself.
  QImage canvas = transparentCanvas(160, 100);
  QPainter painter(&canvas);
  drawPolygon(painter, {{10, 10}, {90, 10}}, {inside}, kFill, kOutline, 2);
  painter.end();
  EXPECT_EQ(canvas, transparentCanvas(160, 100));
}

TEST(Drawing, polygonRespectsTheCallersClip) {
  QImage canvas = transparentCanvas(100, 100);
  QPainter painter(&canvas);
  // The clip leaves columns 0 to 49. The point (70, 30) is inside the polygon but beyond the clip,
  // so it would be filled if drawPolygon dropped or replaced the caller's clip.
  painter.setClipRect(QRect(0, 0, 50, 100));
  drawPolygon(painter, {{10, 10}, {90, 10}, {90, 90}, {10, 90}}, {}, kFill, kOutline, 2);
  painter.end();
  EXPECT_EQ(at(canvas, 30, 30), kFill);
  EXPECT_EQ(at(canvas, 70, 30).alpha(), 0);
}

TEST(Drawing, colorizedImageTakesTheColourAndKeepsAlpha) {
  QImage source(3, 1, QImage::Format_ARGB32);
  source.setPixelColor(0, 0, QColor(10, 200, 30, 255));
  source.setPixelColor(1, 0, QColor(255, 255, 255, 128));
  source.setPixelColor(2, 0, QColor(90, 90, 90, 0));
  const QImage result = colorizedImage(source, kOutline);
  ASSERT_EQ(result.size(), source.size());
  EXPECT_EQ(result.pixelColor(0, 0), kOutline);
  const QColor half = result.pixelColor(1, 0);
  // The tolerances leave room for 8-bit rounding, which costs a level or so in a half-transparent
  // pixel's channels.
  EXPECT_NEAR(half.alpha(), 128, 1);
  EXPECT_NEAR(half.red(), kOutline.red(), 2);
  EXPECT_NEAR(half.green(), kOutline.green(), 2);
  EXPECT_NEAR(half.blue(), kOutline.blue(), 2);
  EXPECT_EQ(result.pixelColor(2, 0).alpha(), 0);
  EXPECT_EQ(source.pixelColor(0, 0), QColor(10, 200, 30, 255));  // a copy

  // An image without alpha is opaque everywhere.
  QImage opaque(2, 2, QImage::Format_RGB32);
  opaque.fill(Qt::black);
  EXPECT_EQ(colorizedImage(opaque, kFill).pixelColor(1, 1), kFill);
  EXPECT_TRUE(colorizedImage(QImage(), kFill).isNull());
}

// A 100 x 50 drawing: red left half, blue right half.
QString writeSvg(const QTemporaryDir& dir) {
  // The file lives only as long as the caller's QTemporaryDir, which deletes its contents when
  // destroyed.
  const QString path = dir.filePath("halves.svg");
  QFile file(path);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void.
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
<rect x="0" y="0" width="50" height="50" fill="#ff0000"/>
<rect x="50" y="0" width="50" height="50" fill="#0000ff"/>
</svg>)");
  return path;
}

TEST(Drawing, svgImageFitsTheSizeKeepingTheDrawingsShape) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = writeSvg(dir);
  struct Case {
    QSize requested, expected;
  };
  // The drawing is twice as wide as high, and the tighter side sets the scale. In 40 x 40 the
  // width allows 0.4 and the height 0.8, so the result is 40 x 20; 30 x 300 gives 0.3 and 30 x 15.
  // The 200 x 100 case shows that it is also enlarged.
  for (const Case& c :
       {Case{{40, 40}, {40, 20}}, Case{{200, 100}, {200, 100}}, Case{{30, 300}, {30, 15}}}) {
    SCOPED_TRACE(testing::PrintToString(c.requested));
    const QImage image = svgImage(path, c.requested);
    ASSERT_EQ(image.size(), c.expected);
    const int w = image.width();
    const int h = image.height();
    // Sampled in the middle of each half, away from the seam at w / 2 where the two colours may
    // blend.
    EXPECT_EQ(image.pixelColor(w / 4, h / 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(3 * w / 4, h / 2), QColor(Qt::blue));
  }
}

TEST(Drawing, svgImageOfNothingReadableIsNull) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A readable drawing is needed here, so that the cases with an empty or negative size fail
  // because of the size and not the path.
  const QString path = writeSvg(dir);
  EXPECT_TRUE(svgImage(dir.filePath("missing.svg"), {40, 40}).isNull());
  EXPECT_TRUE(svgImage(path, {0, 40}).isNull());
  EXPECT_TRUE(svgImage(path, {-1, -1}).isNull());
  EXPECT_TRUE(svgImage(QString(), {40, 40}).isNull());
}

}  // namespace
}  // namespace quarn::qthelpers
