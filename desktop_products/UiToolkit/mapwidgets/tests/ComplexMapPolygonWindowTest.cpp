// The map polygon item on screen, in a QtLocation Map through
// OstComplexMapPolygon.qml on the application's OpenGL 4.1 core context:
// frames from grabWindow checked pixel by pixel against a non-antialiased
// QPainter reference whose pixels come from the Web-Mercator formula.

#include <gtest/gtest.h>

#include <QGeoPolygon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "UiToolkit/mapwidgets/ComplexMapPolygonItem.h"
#include "UiToolkit/mapwidgets/MapGeometryNodes.h"
#include "UiToolkit/quickwidgets/QmlRegistrator.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "testing/WindowTesting.h"

namespace mapwidgets {
namespace {

using FillType = ComplexMapPolygonItem::VisualGeometryFillType;

// The application's surface format, set before any window exists.
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

// Frame and reference are compared index by index, so both must be 640 by 480 pixels. The window
// centre, (320, 240), is the origin of the pixel offsets used for the shapes below.
const QSize kWindow(640, 480);
const QColor kBackground(232, 232, 232);
const QGeoCoordinate kCenter(47.45, 8.68);

// Web Mercator: the world is 2^(zoom + 8) pixels across.
QPointF unitSquare(const QGeoCoordinate& c) {
  // Maps the world to a square from 0 to 1, with x growing eastwards and y southwards. The equator
  // gives y = 0.5, and latitudes near 85.05 north and south give 0 and 1; towards the poles y runs
  // off to infinity.
  const double phi = c.latitude() * M_PI / 180.0;
  return {(c.longitude() + 180.0) / 360.0, (1.0 - std::asinh(std::tan(phi)) / M_PI) / 2.0};
}

QPointF pixelOf(const QGeoCoordinate& c, const QGeoCoordinate& center, double zoom) {
  // The ldexp factor is plainly 256, so at zoom 10 the world is 256 * 1024 = 262144 pixels wide.
  // The scale must equal the one in at(), or the two functions no longer undo each other.
  const double scale = std::ldexp(256.0, 0) * std::pow(2.0, zoom);
  const QPointF d = (unitSquare(c) - unitSquare(center)) * scale;
  return d + QPointF(kWindow.width() / 2.0, kWindow.height() / 2.0);
}

// The coordinate `dx`, `dy` pixels from the centre at zoom.
QGeoCoordinate at(double dx, double dy, double zoom, const QGeoCoordinate& center = kCenter) {
  // The inverse of pixelOf() for the same centre and zoom: atan(sinh()) undoes asinh(tan()). With
  // kCenter, the offset (-150, -20) comes back from pixelOf() as pixel (170, 220), up to rounding.
  // Positive dy points south, as in the window.
  const double scale = 256.0 * std::pow(2.0, zoom);
  const QPointF u = unitSquare(center) + QPointF(dx, dy) / scale;
  const double lon = u.x() * 360.0 - 180.0;
  const double lat = std::atan(std::sinh(M_PI * (1.0 - 2.0 * u.y()))) * 180.0 / M_PI;
  return QGeoCoordinate(lat, lon);
}

// The offsets are pixels only at the zoom given here. The result is fixed to the ground, so a map
// one zoom level closer shows the same ring twice as large.
QList<QGeoCoordinate> ring(const std::vector<QPointF>& offsets, double zoom) {
  QList<QGeoCoordinate> out;
  for (const QPointF& p : offsets) out << at(p.x(), p.y(), zoom);
  return out;
}

// Holes are wound the same way round as the outer ring in these tests; pathOf() fills by the
// odd-even rule, so the reference does not depend on winding.
QGeoPolygon polygon(const std::vector<QPointF>& outer, double zoom,
                    const std::vector<std::vector<QPointF>>& holes = {}) {
  QGeoPolygon p(ring(outer, zoom));
  for (const auto& hole : holes) p.addHole(ring(hole, zoom));
  return p;
}

// Outer ring and holes become subpaths of one path. A point in a hole is enclosed twice and so
// stays unpainted under the odd-even rule, while a point between the rings is enclosed once and is
// filled.
QPainterPath pathOf(const QGeoPolygon& p, double zoom, const QGeoCoordinate& center = kCenter) {
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  auto addRing = [&](const QList<QGeoCoordinate>& r) {
    QPolygonF poly;
    for (const QGeoCoordinate& c : r) poly << pixelOf(c, center, zoom);
    path.addPolygon(poly);
    path.closeSubpath();
  };
  addRing(p.path());
  for (int i = 0; i < p.holesCount(); ++i) addRing(p.holePath(i));
  return path;
}

// The share of pixels outside a 3-px band along the borders on which frame
// and reference agree (each channel within 3).
double agreement(const QImage& frame, const QImage& reference, const QPainterPath& borders) {
  // The stroke is centred on the outline, so a width of 6 covers 3 px on either side. This keeps
  // border lines and edge rounding out of the comparison, which then judges areas only.
  QPainterPathStroker stroker;
  stroker.setWidth(6.0);
  const QPainterPath band = stroker.createStroke(borders);
  QImage mask(frame.size(), QImage::Format_Grayscale8);
  mask.fill(0);
  {
    QPainter painter(&mask);
    painter.fillPath(band, Qt::white);
  }
  long compared = 0;
  long equal = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      // The mask is painted without antialiasing: a pixel is either in the band or out of it.
      if (qGray(mask.pixel(x, y)) != 0) continue;
      ++compared;
      const QRgb a = frame.pixel(x, y);
      const QRgb b = reference.pixel(x, y);
      if (std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 &&
          std::abs(qBlue(a) - qBlue(b)) <= 3)
        ++equal;
    }
  }
  // If the band covers the whole frame nothing was compared, and 0.0 makes the caller's lower
  // bound fail instead of passing on no evidence. For scale, 0.995 of a full 640 by 480 frame
  // leaves room for about 1500 differing pixels.
  return compared == 0 ? 0.0 : static_cast<double>(equal) / compared;
}

// Each channel is checked on its own and alpha is ignored. Callers widen the tolerance where a
// line's pixel may be blended with its surroundings.
bool near(QRgb a, const QColor& b, int tolerance = 3) {
  return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
         std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// A test calls show() first, which loads the scene and sets the pointers, then changes the item
// through its setters and takes a settledFrame() to compare. Calling show() again points all
// members at the newest scene.
class ComplexMapPolygonWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    quick::widgets::QmlRegistrator().registerTypes();  // as the application registers the item
  }

  // A window with a Map at zoom showing one OstComplexMapPolygon whose fill
  // and hole kinds are fixed before the first frame.
  bool show(double zoom, FillType fillType, FillType holeType, const QString& extra = {}) {
    // Each arg() call replaces the lowest-numbered marker still in the text, everywhere it occurs,
    // so the calls must stay in marker order; the background colour fills both uses of its marker
    // in one call. The extra QML goes in last, so a percent sign in it is not taken for a marker.
    engine.loadData(QStringLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        import QtLocation 5.15
        import QtPositioning 5.15
        import "qrc:/OstWidgets"
        Window {
          width: %1; height: %2; visible: true; color: "%3"
          property alias map: map
          property alias polygons: polygons
          Map {
            id: map
            anchors.fill: parent
            plugin: Plugin { name: "itemsoverlay" }
            color: "%3"
            center: QtPositioning.coordinate(%4, %5)
            zoomLevel: %6
            copyrightsVisible: false
            OstComplexMapPolygon {
              id: polygons
              map: map
              fillType: %7
              holeType: %8
              %9
            }
          }
        })")
                        .arg(kWindow.width())
                        .arg(kWindow.height())
                        .arg(kBackground.name())
                        .arg(kCenter.latitude(), 0, 'f', 8)
                        .arg(kCenter.longitude(), 0, 'f', 8)
                        .arg(zoom)
                        .arg(static_cast<int>(fillType))
                        .arg(static_cast<int>(holeType))
                        .arg(extra)
                        .toUtf8());
    if (engine.rootObjects().isEmpty()) return false;
    // The engine keeps the roots of earlier loads, so the newest window is the last one. Tests
    // that call show() in a loop rely on this.
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return false;
    map = window->property("map").value<QQuickItem*>();
    wrapper = window->property("polygons").value<QQuickItem*>();
    // The QML element is a wrapper; the C++ item under test hangs on its polygonItem property, and
    // the setters in the tests go straight to that.
    item = wrapper ? wrapper->property("polygonItem").value<ComplexMapPolygonItem*>() : nullptr;
    return map != nullptr && item != nullptr;
  }

  // The frame once the item's triangulations have arrived and it was drawn (they run on the
  // pool, many times slower under the thread sanitizer).
  QImage settledFrame(const QString& name) {
    // qWait() keeps the event loop running, which queued results and repaints need; a plain sleep
    // would hold them back. The wait is a fixed time, not a check that the work is done.
    QTest::qWait(150 * velmora::sys::kThreadSanitizerSlowdown);
    // The same pixel format as the reference, with no alpha left to compare.
    QImage frame = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    desktop::testing::saveScreenshot(name, frame);
    return frame;
  }

  // Starts from the map's background colour and paints without pen or antialiasing, so the
  // callback's fills have hard edges and no outline. Borders that the item draws therefore have no
  // counterpart here and must be masked out by the caller.
  QImage reference(const std::function<void(QPainter&)>& draw) {
    QImage image(kWindow, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    draw(painter);
    return image;
  }

  // Pixels along the row or column through `from` in direction `step` that
  // differ from the background, from the first to the last.
  static int runLength(const QImage& frame, QPoint from, QPoint step, int n, const QColor& base) {
    int first = -1;
    int last = -1;
    for (int i = 0; i < n; ++i) {
      const QPoint p = from + i * step;
      if (!near(frame.pixel(p), base, 60)) {
        if (first < 0) first = i;
        last = i;
      }
    }
    return first < 0 ? 0 : last - first + 1;
  }

  // The engine owns the loaded windows and everything in them, so the raw pointers below are valid
  // only while it lives. They are null until show() has succeeded.
  QQmlApplicationEngine engine;
  QQuickWindow* window = nullptr;
  QQuickItem* map = nullptr;
  QQuickItem* wrapper = nullptr;
  ComplexMapPolygonItem* item = nullptr;
};

// Offsets in pixels from the map centre, y downwards. The square has sides of 200 px, the hole
// sits 50 px inside it on every side, and the triangle starts at x = 90, 40 px right of the
// square, so the shapes do not touch.
const std::vector<QPointF> kSquare = {{-150, -120}, {50, -120}, {50, 80}, {-150, 80}};
const std::vector<QPointF> kHole = {{-100, -70}, {0, -70}, {0, 30}, {-100, 30}};
const std::vector<QPointF> kTriangle = {{100, -150}, {260, 60}, {90, 150}};

TEST_F(ComplexMapPolygonWindowTest, interiorsAndHolesMatchTheReference) {
  const double zoom = 10;
  ASSERT_TRUE(show(zoom, FillType::COLORED, FillType::INVISIBLE));
  const QColor fill(40, 110, 200);
  const QColor halfRed(220, 30, 30, 128);
  const QVector<QGeoPolygon> polygons = {polygon(kSquare, zoom, {kHole}), polygon(kTriangle, zoom)};
  item->setColor(fill);
  // The border differs from the fill on purpose; its pixels fall into the band that agreement()
  // leaves out.
  item->border()->setColor(QColor(20, 20, 20));
  item->setGeoPolygons(polygons);
  QImage frame = settledFrame("polygon_interiors_and_holes");

  QPainterPath borders;
  for (const QGeoPolygon& p : polygons) borders.addPath(pathOf(p, zoom));
  QImage expected = reference([&](QPainter& painter) {
    for (const QGeoPolygon& p : polygons) painter.fillPath(pathOf(p, zoom), fill);
  });
  EXPECT_GE(agreement(frame, expected, borders), 0.995);
  // The hole shows the background, the area the fill.
  EXPECT_TRUE(near(frame.pixel(pixelOf(at(-50, -20, zoom), kCenter, zoom).toPoint()), kBackground));
  // The first point is the centre of the hole. This one, at x = -130, lies in the strip between
  // the square's left side at -150 and the hole's at -100.
  EXPECT_TRUE(near(frame.pixel(pixelOf(at(-130, 60, zoom), kCenter, zoom).toPoint()), fill));

  // A half-transparent colour blends as the painter's does.
  item->setColor(halfRed);
  // Only the colour has changed since the last frame. At alpha 128 over the grey of 232, red comes
  // to about 226 and green and blue to about 131. Overlapping triangles would blend twice and show
  // up as darker areas.
  frame = settledFrame("polygon_half_transparent");
  expected = reference([&](QPainter& painter) {
    for (const QGeoPolygon& p : polygons) painter.fillPath(pathOf(p, zoom), halfRed);
  });
  EXPECT_GE(agreement(frame, expected, borders), 0.995);
}

TEST_F(ComplexMapPolygonWindowTest, unfilledPolygonShowsItsHolesInTheColour) {
  const double zoom = 12;
  ASSERT_TRUE(show(zoom, FillType::COLORED, FillType::COLORED));
  const QColor fill(30, 160, 60);
  const QGeoPolygon p = polygon(kSquare, zoom, {kHole});
  item->setColor(fill);
  // Turns off the fill of the area between the rings, while the hole keeps its own kind, COLORED.
  // The expected picture is the reverse of a filled polygon with a hole.
  item->setFilled(false);
  item->setGeoPolygons({p});
  const QImage frame = settledFrame("polygon_unfilled_hole_fill");
  // The hole's ring serves as an outer ring here, so that the path fills it instead of cutting it
  // out.
  QPainterPath hole = pathOf(QGeoPolygon(ring(kHole, zoom)), zoom);
  const QImage expected = reference([&](QPainter& painter) { painter.fillPath(hole, fill); });
  // The band follows both rings of the real polygon, because the outer border is still drawn
  // although its area is empty.
  EXPECT_GE(agreement(frame, expected, pathOf(p, zoom)), 0.995);
}

TEST_F(ComplexMapPolygonWindowTest, bordersKeepTheirPixelWidthAtEveryZoom) {
  struct Case {
    double zoom;
    double width;
  };
  // Eight zoom levels make the map scale 256 times larger. A width that depended on ground units
  // or on the scale would fail in at least one of the two zoom levels.
  const Case cases[] = {{10, 2}, {10, 6}, {18, 2}, {18, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("zoom %1 width %2").arg(c.zoom).arg(c.width).toStdString());
    engine.clearComponentCache();
    ASSERT_TRUE(show(c.zoom, FillType::INVISIBLE, FillType::INVISIBLE));
    item->border()->setColor(Qt::black);
    item->border()->setWidth(c.width);
    // Built at the case's own zoom, so the square is 200 px wide on screen each time and the left
    // edge stays at the same pixel.
    item->setGeoPolygons({polygon(kSquare, c.zoom)});
    const QImage frame = settledFrame(QString("border_zoom%1_width%2").arg(c.zoom).arg(c.width));
    // Across the left edge (x = -150 from the centre), half way down.
    const QPointF edge = pixelOf(at(-150, -20, c.zoom), kCenter, c.zoom);
    // The edge falls near pixel (170, 220), so the scan covers about x = 160 to 179, with room on
    // both sides for the widest line.
    const QPoint from(static_cast<int>(edge.x()) - 10, static_cast<int>(edge.y()));
    int dark = 0;
    for (int i = 0; i < 20; ++i) {
      // Dark means below 116, half the background's grey of 232, so a partly covered pixel counts
      // only if the line dominates it.
      if (qGray(frame.pixel(from + QPoint(i, 0))) < (qGray(kBackground.rgb()) / 2)) ++dark;
    }
    // One pixel either way allows for a line whose sides do not fall on pixel boundaries.
    EXPECT_NEAR(dark, c.width, 1.0);
    // Closing takes the window off the screen before the next round shows its own; the object
    // itself stays with the engine.
    window->close();
  }
}

// A filled polygon shows the highlight outside its border only; an unfilled
// one, whose inside shows what lies below, on both sides.
TEST_F(ComplexMapPolygonWindowTest, highlightKeepsToItsSides) {
  struct Case {
    bool filled;
    bool inner;
  };
  const double zoom = 10;
  // The flag inner says whether the highlight is expected inside the border as well; outside it is
  // expected in both cases.
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.filled ? "filled" : "unfilled");
    engine.clearComponentCache();
    ASSERT_TRUE(show(zoom, FillType::COLORED, FillType::INVISIBLE));
    item->setColor(QColor(40, 110, 200));
    item->setFilled(c.filled);
    item->border()->setColor(Qt::black);
    item->border()->setWidth(4);
    item->border()->setHighlightColor(QColor(250, 200, 0));
    item->border()->setHighlightEnabled(true);
    item->setGeoPolygons({polygon(kSquare, zoom)});
    const QImage frame =
        settledFrame(QString("border_highlight_%1").arg(c.filled ? "filled" : "unfilled"));
    const QPointF edge = pixelOf(at(-150, -20, zoom), kCenter, zoom);
    const int y = static_cast<int>(edge.y());
    const int x = static_cast<int>(std::round(edge.x()));
    // High red and green with low blue matches the highlight only. The fill and the grey
    // background have too much blue, and the black border has too little red.
    auto yellow = [&](int px) {
      const QRgb colour = frame.pixel(px, y);
      return qRed(colour) > 180 && qGreen(colour) > 140 && qBlue(colour) < 90;
    };
    int outside = 0;
    int inside = 0;
    // A border 4 px wide reaches about 2 px to either side of the edge, so the nearer samples fall
    // on black and the farther ones can show the highlight. One yellow pixel is enough; its exact
    // width is not tested.
    for (int i = 1; i <= 6; ++i) {
      outside += yellow(x - i) ? 1 : 0;
      inside += yellow(x + i) ? 1 : 0;
    }
    EXPECT_GE(outside, 1);
    if (c.inner) {
      EXPECT_GE(inside, 1);
    } else {
      EXPECT_EQ(inside, 0);
    }
    window->close();
  }
}

TEST_F(ComplexMapPolygonWindowTest, textureRepeatsEveryTextureSizeAndKeepsItsSize) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage texture(16, 16, QImage::Format_ARGB32);
  // Red rises with x, green falls with y and blue forms a 2 by 2 checkerboard, so no shift shorter
  // than 16 px along a row or a column reproduces the pattern. A texture drawn at the wrong size
  // cannot pass as a repeat.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      texture.setPixel(x, y, qRgb(16 * x, 255 - 16 * y, (x < 8) != (y < 8) ? 255 : 0));
  const QString path = dir.filePath("pattern.png");
  ASSERT_TRUE(texture.save(path));

  for (double zoom : {10.0, 11.0}) {
    SCOPED_TRACE(zoom);
    engine.clearComponentCache();
    ASSERT_TRUE(show(zoom, FillType::TEXTURED, FillType::INVISIBLE,
                     QStringLiteral("fillTexturePath: \"%1\"").arg(path)));
    item->setColor(Qt::white);
    // Built at zoom 10 in both rounds, so at zoom 11 the polygon is twice as large on screen. The
    // texture must not grow with it.
    item->setGeoPolygons({polygon(kSquare, 10)});
    const QImage frame = settledFrame(QString("texture_repeat_zoom%1").arg(zoom));
    // The same ground point in both rounds: pixel (260, 210) at zoom 10 and (200, 180) at zoom 11.
    // The samples and their shifted partners reach at most 31 px right and down from it, which is
    // still inside the square.
    const QPoint inside = pixelOf(at(-60, -30, 10), kCenter, zoom).toPoint();
    int repeats = 0;
    int differs = 0;
    // Steps of 3 give the six values 0, 3, 6, 9, 12 and 15 per axis, so there are 36 samples.
    for (int dy = 0; dy < 16; dy += 3) {
      for (int dx = 0; dx < 16; dx += 3) {
        const QPoint p = inside + QPoint(dx, dy);
        if (frame.pixel(p) == frame.pixel(p + QPoint(16, 0)) &&
            frame.pixel(p) == frame.pixel(p + QPoint(0, 16)))
          ++repeats;
        // Half a period to the side the red channel differs by 128, so equal pixels here would
        // mean a flat or stretched texture. Without this check a plain colour would pass as
        // repeating.
        if (frame.pixel(p) != frame.pixel(p + QPoint(8, 0))) ++differs;
      }
    }
    // All 36 samples must repeat exactly in both directions; there is no tolerance for colour.
    EXPECT_EQ(repeats, 36);
    EXPECT_GE(differs, 30);
    window->close();
  }
}

TEST_F(ComplexMapPolygonWindowTest, changedTexturePathReplacesTheTexture) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Returns the path of the written image, or an empty string if saving failed. The assertions
  // below stop the test in that case, because an empty path is itself one of the inputs tested at
  // the end.
  auto solid = [&](const QString& name, const QColor& colour) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
  };
  const QString red = solid("red.png", QColor(220, 30, 30));
  const QString green = solid("green.png", QColor(30, 180, 60));
  ASSERT_FALSE(red.isEmpty());
  ASSERT_FALSE(green.isEmpty());
  const double zoom = 10;
  ASSERT_TRUE(show(zoom, FillType::TEXTURED, FillType::INVISIBLE,
                   QStringLiteral("fillTexturePath: \"%1\"").arg(red)));
  item->setColor(Qt::white);
  item->setGeoPolygons({polygon(kSquare, zoom)});
  const QPoint inside = pixelOf(at(-60, -30, zoom), kCenter, zoom).toPoint();
  EXPECT_TRUE(near(settledFrame("texture_before_change").pixel(inside), QColor(220, 30, 30)));
  // The path changes on the live item, with no new scene, so the texture already on screen has to
  // be replaced.
  item->setFillTexturePath(green);
  EXPECT_TRUE(near(settledFrame("texture_after_change").pixel(inside), QColor(30, 180, 60)));
  // No texture at all: the fill draws nothing.
  item->setFillTexturePath(QString());
  EXPECT_TRUE(near(settledFrame("texture_removed").pixel(inside), kBackground));
}

TEST_F(ComplexMapPolygonWindowTest, dashedFrameAlternatesDashesOutsideTheBox) {
  const double zoom = 10;
  ASSERT_TRUE(show(zoom, FillType::COLORED, FillType::INVISIBLE));
  item->setColor(QColor(40, 110, 200, 80));
  item->boundingBox()->setColor(QColor(200, 0, 0, 100));  // drawn opaque whatever its alpha
  item->boundingBox()->setVisible(true);
  item->setGeoPolygons({polygon(kSquare, zoom), polygon(kTriangle, zoom)});
  const QImage frame = settledFrame("dashed_frame");

  // The box spans x -150..260, y -150..150 around the centre; the frame lies
  // 3 px outside it.
  const QPointF topLeft = pixelOf(at(-150, -150, zoom), kCenter, zoom);
  // The frame surrounds both polygons together: the left side comes from the square, and the right
  // side, top and bottom from the triangle.
  const QPointF topRight = pixelOf(at(260, -150, zoom), kCenter, zoom);
  // The box's top edge is near y = 90, so this row, near 88, runs along the dashes just above it.
  const int y = static_cast<int>(std::floor(topLeft.y())) - 2;
  std::vector<int> runs;
  bool red = false;
  int length = 0;
  // Stops 12 px before the right corner, where the dashes of the side could join the run. Lengths
  // are stored only when the colour changes, so the run cut off by the end of the scan is left
  // out.
  for (int x = static_cast<int>(topLeft.x()); x < static_cast<int>(topRight.x()) - 12; ++x) {
    const QRgb c = frame.pixel(x, y);
    // Also tests opacity: drawn with its alpha of 100, the red would leave green and blue at about
    // 141 over the background and would not count.
    const bool isRed = qRed(c) > 150 && qGreen(c) < 60 && qBlue(c) < 60;
    if (isRed == red) {
      ++length;
    } else {
      // Red and gap lengths alternate in the list, starting with a gap, which has length 0 if the
      // first pixel is already red.
      runs.push_back(length);
      red = isRed;
      length = 1;
    }
  }
  // Makes sure there are dashes to measure; with a solid line or none the loop below would check
  // nothing.
  ASSERT_GT(runs.size(), 20u);
  // runs[0] and runs[1] are cut by the scan's start.
  for (std::size_t i = 2; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(runs[i], 4);
    EXPECT_LE(runs[i], 7);
  }
  // Opaque: the frame's red is pure.
  EXPECT_TRUE(near(frame.pixel(static_cast<int>(topLeft.x()) - 2, y), QColor(200, 0, 0), 4));
  // Inside the box, no frame.
  EXPECT_FALSE(near(frame.pixel(static_cast<int>(topLeft.x()) + 20, y + 6), QColor(200, 0, 0), 40));
}

TEST_F(ComplexMapPolygonWindowTest, panAndZoomMoveEverythingWithoutUploadingVertices) {
  const double zoom = 10;
  // The hole kind is COLORED, yet the reference leaves the hole empty: the polygon is filled here,
  // unlike in the unfilled test above.
  ASSERT_TRUE(show(zoom, FillType::COLORED, FillType::COLORED));
  const QColor fill(40, 110, 200);
  const QVector<QGeoPolygon> polygons = {polygon(kSquare, zoom, {kHole}), polygon(kTriangle, zoom)};
  item->setColor(fill);
  item->setGeoPolygons(polygons);
  // The first uploads must be over before the counters are read, or they would be charged to the
  // pan.
  settledFrame("pan_before");

  // The counters are shared by all nodes and are not reset between tests, so only their change
  // from here on means something.
  const std::uint64_t vertexOnly = NodeBufferFills::vertexOnly;
  const std::uint64_t rebuilds = NodeBufferFills::rebuilds;
  // The centre moves 40 px right and 25 px up, so the shapes appear 40 px further left and 25 px
  // further down. The polygons keep their coordinates; only the centre given to pathOf() changes.
  const QGeoCoordinate panned = at(40, -25, zoom);
  map->setProperty("center", QVariant::fromValue(panned));
  QImage frame = settledFrame("pan_after");
  QPainterPath borders;
  for (const QGeoPolygon& p : polygons) borders.addPath(pathOf(p, zoom, panned));
  QImage expected = reference([&](QPainter& painter) {
    for (const QGeoPolygon& p : polygons) painter.fillPath(pathOf(p, zoom, panned), fill);
  });
  EXPECT_GE(agreement(frame, expected, borders), 0.995);

  // Half a level scales the picture by the square root of 2, about 1.41, around the panned centre.
  map->setProperty("zoomLevel", zoom + 0.5);
  frame = settledFrame("zoom_after");
  // Emptied first, or the outlines from before the zoom would also be masked and hide pixels from
  // the comparison.
  borders = QPainterPath();
  for (const QGeoPolygon& p : polygons) borders.addPath(pathOf(p, zoom + 0.5, panned));
  expected = reference([&](QPainter& painter) {
    for (const QGeoPolygon& p : polygons) painter.fillPath(pathOf(p, zoom + 0.5, panned), fill);
  });
  EXPECT_GE(agreement(frame, expected, borders), 0.995);
  // Read once after both moves, so neither the pan nor the zoom may have filled a vertex buffer.
  EXPECT_EQ(NodeBufferFills::vertexOnly, vertexOnly);
  EXPECT_EQ(NodeBufferFills::rebuilds, rebuilds);
}

TEST_F(ComplexMapPolygonWindowTest, editedPolygonIsOnTopWithoutFillWhileInvalid) {
  const double zoom = 10;
  ASSERT_TRUE(show(zoom, FillType::COLORED, FillType::INVISIBLE));
  const QColor fill(40, 110, 200);
  const QColor editColour(255, 0, 255);
  item->setColor(fill);
  item->border()->setColor(Qt::black);
  item->editableBorder()->setColor(editColour);
  item->editableBorder()->setWidth(4);
  // The edited square crosses the triangle: invalid.
  const std::vector<QPointF> triangle = {{0, -60}, {160, 0}, {0, 60}};
  // Index 0 is the square, the first in the list. The index is set before any polygon exists, and
  // must hold for the list that follows.
  item->setEditableIndex(0);
  item->setGeoPolygons({polygon(kSquare, zoom), polygon(triangle, zoom)});
  QImage frame = settledFrame("edited_invalid_on_top");
  EXPECT_FALSE(item->isValid());
  // Its border lies over the triangle's fill; its own area has no fill.
  EXPECT_TRUE(near(frame.pixel(pixelOf(at(50, 0, zoom), kCenter, zoom).toPoint()), editColour, 40));
  EXPECT_TRUE(
      near(frame.pixel(pixelOf(at(-100, -50, zoom), kCenter, zoom).toPoint()), kBackground));
  // This point is in the triangle but right of the square's edge at x = 50: the other polygon
  // keeps its fill while the edited one is invalid.
  EXPECT_TRUE(near(frame.pixel(pixelOf(at(100, 0, zoom), kCenter, zoom).toPoint()), fill));

  // A self-crossing edited ring is invalid too.
  const std::vector<QPointF> bowTie = {{-150, -120}, {50, 80}, {50, -120}, {-150, 80}};
  // The ring's diagonals cross at (-50, -20), and the sample point lies in its left half. The
  // triangle now starts at x = 100, clear of the ring, so only the self-crossing can make the
  // polygon invalid.
  item->setGeoPolygons({polygon(bowTie, zoom), polygon({{100, -60}, {260, 0}, {100, 60}}, zoom)});
  frame = settledFrame("edited_self_crossing");
  EXPECT_FALSE(item->isValid());
  EXPECT_TRUE(
      near(frame.pixel(pixelOf(at(-100, -20, zoom), kCenter, zoom).toPoint()), kBackground));

  // Moved clear of the triangle it is valid and filled again.
  item->setGeoPolygons({polygon(kSquare, zoom), polygon({{100, -60}, {260, 0}, {100, 60}}, zoom)});
  // The square ends at x = 50 and the triangle begins at 100. Validity is worked out afresh for
  // each list, so the fill returns without any reset.
  frame = settledFrame("edited_valid");
  EXPECT_TRUE(item->isValid());
  EXPECT_TRUE(near(frame.pixel(pixelOf(at(-100, -50, zoom), kCenter, zoom).toPoint()), fill));
}

TEST_F(ComplexMapPolygonWindowTest, vertexDragRewritesVerticesOnly) {
  const double zoom = 10;
  ASSERT_TRUE(show(zoom, FillType::COLORED, FillType::COLORED));
  item->setColor(QColor(40, 110, 200));
  item->setGeoPolygons({polygon(kSquare, zoom, {kHole}), polygon(kTriangle, zoom)});
  item->setEditableIndex(0);
  // Lets the first build and the change to the editable border finish before the counter is read.
  settledFrame("drag_before");
  const std::uint64_t vertexOnly = NodeBufferFills::vertexOnly;
  std::vector<QPointF> moved = kSquare;
  // Moves the top right corner from (50, -120) to (80, -130). The number of vertices stays the
  // same, which is what allows the border to keep its indices.
  moved[1] += QPointF(30, -10);
  // The whole list is handed over again, but the triangle in it is unchanged.
  item->setGeoPolygons({polygon(moved, zoom, {kHole}), polygon(kTriangle, zoom)});
  const QImage frame = settledFrame("drag_after");
  // The edited polygon's border takes the vertex-only path; the others are
  // left alone.
  EXPECT_EQ(NodeBufferFills::vertexOnly - vertexOnly, 1u);
  // This point lies beyond the old corner and about 4 px inside the new one, so it has the fill
  // colour only if the fill followed the drag too.
  const QPoint corner = pixelOf(at(75, -125, zoom), kCenter, zoom).toPoint();
  EXPECT_TRUE(near(frame.pixel(corner), QColor(40, 110, 200), 3));
}

TEST_F(ComplexMapPolygonWindowTest, badInputDrawsNothingAndNeverCrashes) {
  const double zoom = 10;
  QTemporaryDir dir;
  ASSERT_TRUE(show(zoom, FillType::TEXTURED, FillType::INVISIBLE,
                   QStringLiteral("fillTexturePath: \"%1\"").arg(dir.filePath("missing.png"))));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  QGeoPolygon withNan = polygon(kTriangle, zoom);
  // Only the second vertex is spoiled; the other two remain usable.
  withNan.replaceCoordinate(1, QGeoCoordinate(nan, 8.7));
  // Web Mercator has no finite y at latitude 90, and the -95 below lies outside the range of
  // latitudes altogether.
  QGeoPolygon atPole({QGeoCoordinate(90, 8.6), QGeoCoordinate(89, 8.7), QGeoCoordinate(90, 8.8)});
  QGeoPolygon atSouthPole(
      {QGeoCoordinate(-90, 8.6), QGeoCoordinate(-95, 8.7), QGeoCoordinate(-90, 8.8)});
  struct Case {
    const char* name;
    QVector<QGeoPolygon> polygons;
  };
  const Case cases[] = {
      {"unreadable texture", {polygon(kSquare, zoom)}},
      {"two points", {polygon({{-100, -100}, {100, 100}}, zoom)}},
      {"NaN coordinate", {withNan}},
      {"poles", {atPole, atSouthPole}},
      {"empty list", {}},
  };
  item->setColor(Qt::white);
  item->border()->setColor(kBackground);  // only a fill could change a pixel
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases run on the same item, so each list replaces the one before, and the empty list
    // must remove what is left. The missing texture file applies to every case, not just the
    // first.
    item->setGeoPolygons(c.polygons);
    const QImage frame = settledFrame(QString("bad_input_%1").arg(c.name).replace(' ', '_'));
    long changed = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x)
        changed += near(frame.pixel(x, y), kBackground, 6) ? 0 : 1;
    // The square's fill alone would change about 40000 pixels, so a limit of 400 still detects a
    // fill while forgiving stray pixels.
    EXPECT_LT(changed, 400) << "pixels drawn";
  }
}

}  // namespace
}  // namespace mapwidgets
