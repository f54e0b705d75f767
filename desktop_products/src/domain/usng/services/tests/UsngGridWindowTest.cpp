// The grid lines and labels on screen, on the application's OpenGL 4.1 core
// context, over a map view that the test answers for: frames from
// grabWindow checked against corner pixels that the test projects itself.
// Then the grid types as QML creates them.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStaticText>
#include <QTest>

#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/core/services/map/MapService.h"
#include "domain/usng/services/QmlRegistrator.h"
#include "domain/usng/services/UsngQuickItem.h"
#include "domain/usng/services/UsngReferenceCodes.h"
#include "domain/usng/services/UsngRenderBackend.h"
#include "domain/usng/services/tests/MapViews.h"
#include "testing/WindowTesting.h"

namespace {

using quarn::coordinates::LatLng;
using usngtest::LeftMap;
using usngtest::View;
using PixelPoint = UsngRenderBackend::PixelPoint;
using TextArea = UsngReferenceCodes::TextArea;

// The application's surface format, set before any window exists.
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

const QSize kWindow(640, 480);
const QPoint kMiddle(kWindow.width() / 2, kWindow.height() / 2);
const QColor kBackground(232, 232, 232);
const QColor kLines(20, 60, 200);
const QColor kHighlight(220, 30, 30);
const QColor kText(0, 0, 0);
// Each channel comes to 0.8 * 255 + 0.2 * 232 = 250.4. That is only 18 above the background, so
// telling a box from the background needs a tolerance well below the default of isColour; the
// checks use 6.
const QColor kBoxOnBackground(250, 250, 250);  // white at alpha 204 over the background
// Pittsburgh at 7.3 m per pixel: 1 km cells of about 137 pixels.
const View kView{QGeoCoordinate(40.4406, -79.9959), 14.0, kWindow};

// The fixture calls this before each test, while QML type registration holds for the whole
// process, hence the once flag.
void registerOnce() {
  static std::once_flag once;
  std::call_once(once, [] { usng::QmlRegistrator().registerTypes(); });
}

// Compares channel by channel and ignores alpha. The default tolerance absorbs some blending at
// antialiased edges and still separates the two line colours, whose red channels are 200 apart.
bool isColour(QRgb pixel, const QColor& colour, int tolerance = 24) {
  return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
         std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
         std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// Whether a pixel of `colour` lies within 1 pixel of `point`.
bool colourNear(const QImage& frame, const QPointF& point, const QColor& colour) {
  // Rounding down, not towards zero, keeps the search square centred for negative coordinates:
  // -0.5 belongs to pixel -1, not 0. A point at (10.7, 5.2) searches x 9 to 11 and y 4 to 6.
  const int x0 = static_cast<int>(std::floor(point.x()));
  const int y0 = static_cast<int>(std::floor(point.y()));
  for (int y = y0 - 1; y <= y0 + 1; ++y) {
    for (int x = x0 - 1; x <= x0 + 1; ++x) {
      // The bounds check has to come first, because QImage::pixel gives no usable value outside
      // the image.
      if (frame.rect().contains(x, y) && isColour(frame.pixel(x, y), colour)) return true;
    }
  }
  return false;
}

// The lower bounds are inclusive and the upper ones exclusive. With margin 2 the x range is 2 up
// to but excluding 638, so the 3 by 3 search of colourNear stays within the 640 pixel wide frame.
bool inside(const QPointF& p, int margin) {
  return p.x() >= margin && p.y() >= margin && p.x() < kWindow.width() - margin &&
         p.y() < kWindow.height() - margin;
}

// The window pixels of a cell's corners in `view`, projected by the test.
std::vector<QPointF> cornersOnScreen(const std::string& code, const View& view = kView) {
  // The corners come from the grid library as latitude and longitude, not from the backend's pixel
  // lists, so an error in the backend's projection shows up as a mismatch. pixelOf measures from
  // the map centre; adding kMiddle turns that into window pixels.
  quarn::coordinates::UsngCache cache;
  std::vector<QPointF> out;
  for (const LatLng& c : quarn::coordinates::usngCorners(code, cache)) {
    out.push_back(usngtest::pixelOf(view.center, view.zoom, c) + QPointF(kMiddle));
  }
  return out;
}

// Every visible stretch of every cell edge has a line pixel within 1 pixel,
// in the highlight colour for the highlighted cell; cell middles are clear.
void expectLinesThroughCorners(const QImage& frame, const UsngRenderBackend& backend,
                               const View& view, const std::string& highlighted) {
  // Both counters guard against a hollow pass: with no codes, or with every cell off screen, the
  // loops below would check nothing and report no failure.
  int checkedPoints = 0;
  int checkedInteriors = 0;
  for (const std::string& code : backend.usngCodes()) {
    SCOPED_TRACE(code);
    const std::vector<QPointF> corners = cornersOnScreen(code, view);
    const QColor colour = code == highlighted ? kHighlight : kLines;
    // The modulo joins the last corner to the first, so the outline is closed for cells of three,
    // four or five corners alike.
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const QPointF a = corners[i];
      const QPointF b = corners[(i + 1) % corners.size()];
      // Both ends are sampled, 21 points per edge. On an edge of 137 pixels the samples are about
      // 7 pixels apart, so gaps shorter than that can go unnoticed.
      for (int step = 0; step <= 20; ++step) {
        const QPointF p = a + (b - a) * (step / 20.0);
        if (!inside(p, 2)) continue;
        // Shared edges show the highlight, which is drawn last.
        EXPECT_TRUE(colourNear(frame, p, colour) || colourNear(frame, p, kHighlight))
            << p.x() << ", " << p.y();
        if (code == highlighted) {
          EXPECT_TRUE(colourNear(frame, p, kHighlight));
        }
        ++checkedPoints;
      }
    }
    // The mean of the corners lies inside a convex cell, away from its edges. The tight tolerance
    // of 2 then demands plain background there, so a filled cell fails.
    QPointF middle;
    for (const QPointF& c : corners) middle += c / corners.size();
    if (inside(middle, 0)) {
      EXPECT_TRUE(isColour(frame.pixel(middle.toPoint()), kBackground, 2));
      ++checkedInteriors;
    }
  }
  EXPECT_GT(checkedPoints, 100);
  EXPECT_GE(checkedInteriors, 6);
}

// Holds a map view, a backend fed by it and a QML engine that sees the backend as gridBackend.
// Tests adjust the backend or move the map first, then call show() and compare the grabbed frame
// with their own projection.
class UsngGridWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerOnce();
    // The map connects to the service before the backend is built, so a viewport request emitted
    // during the backend's construction is answered at once, inside the emit.
    map = std::make_unique<LeftMap>(service, kView);
    backend = std::make_unique<UsngRenderBackend>(service);
    engine = std::make_unique<QQmlApplicationEngine>();
    // Must be set before any QML is loaded, since the items' bindings look the name up. The
    // context takes no ownership; the fixture keeps the backend.
    engine->rootContext()->setContextProperty("gridBackend", backend.get());
  }
  // Destroys the windows and their items while the backend they point to is still alive.
  void TearDown() override { engine.reset(); }

  // A window showing `items` (QML) over the background; null on failure.
  QQuickWindow* show(const QString& items) {
    // Width and height are filled in first; the last arg() call replaces %3 and %4 in one pass, so
    // the inserted item text is not itself searched for place markers.
    engine->loadData(QStringLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        import com.velmora.Backend 1.0
        Window {
          width: %1; height: %2; visible: true; color: "%3"
          %4
        })")
                         .arg(kWindow.width())
                         .arg(kWindow.height())
                         .arg(kBackground.name(), items)
                         .toUtf8());
    // QML that fails to load leaves the engine without a root object. The returned window stays
    // owned by the engine, so callers must not delete it.
    if (engine->rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().last());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    // Keeps the event loop running a little after exposure, so that pending updates of the items
    // can be handled before the test grabs a frame.
    QTest::qWait(50);
    return window;
  }

  // The lines item with its origin at the window's middle, as the map
  // overlay places it at the map centre.
  static QString linesItem() {
    // QColor::name() writes the colour as #rrggbb, so kLines reaches QML as #143cc8.
    return QStringLiteral(
               "UsngQuickItem { x: %1; y: %2; usngRenderBackend: gridBackend;"
               " color: \"%3\"; highlightColor: \"%4\" }")
        .arg(kMiddle.x())
        .arg(kMiddle.y())
        .arg(kLines.name(), kHighlight.name());
  }
  static QString labelsItem(int pixelSize) {
    // This item fills the window, so unlike the lines item it has its origin at the top left. The
    // outline colour is given as opaque white; the item stores it with alpha 204, which is where
    // kBoxOnBackground comes from. The object name lets tests find the item and measure with its
    // actual font.
    return QStringLiteral(
               "UsngReferenceCodes { objectName: \"labels\"; anchors.fill: parent;"
               " usngRenderBackend: gridBackend; color: \"%1\"; outlineColor: \"white\";"
               " highlightColor: \"%2\"; font.pixelSize: %3 }")
        .arg(kText.name(), kHighlight.name())
        .arg(pixelSize);
  }

  // Precision 3 keeps two digits each for easting and northing, which names a 1 km cell. It has to
  // equal the backend's grid precision, or the code would match none of the displayed cells.
  std::string centreCode() const {
    quarn::coordinates::UsngCache cache;
    return quarn::coordinates::usngString({kView.center.latitude(), kView.center.longitude()}, 3,
                                          cache);
  }

  application::testing::MemorySettings settings;

  // Built from the settings, so it must be declared after them. Reverse destruction also lets the
  // map and the backend go before the service they refer to.
  MapService service{settings};
  std::unique_ptr<LeftMap> map;
  std::unique_ptr<UsngRenderBackend> backend;
  std::unique_ptr<QQmlApplicationEngine> engine;
};

TEST_F(UsngGridWindowTest, linesRunThroughTheCornerPixelsWithTheHighlightOnTop) {
  // centreCode() is written for precision 3; at another precision the highlight would find no
  // cell, and the next assertion would fail for a less obvious reason.
  ASSERT_EQ(backend->gridPrecision(), 3);
  const std::string highlighted = centreCode();
  backend->highlightCell(highlighted);
  ASSERT_GE(backend->highlightedCodeIndex(), 0);
  QQuickWindow* window = show(linesItem());
  ASSERT_NE(window, nullptr);
  const QImage frame = desktop::testing::grab(*window);
  desktop::testing::saveScreenshot("UsngGrid_lines", frame);

  expectLinesThroughCorners(frame, *backend, kView, highlighted);
}

TEST_F(UsngGridWindowTest, labelsSitInsideLowerLeftCornersElidedInTheMiddle) {
  const std::string highlighted = centreCode();
  backend->highlightCell(highlighted);
  const int pixelSize = 22;  // wider than a 1 km cell's lower edge
  QQuickWindow* window = show(linesItem() + labelsItem(pixelSize));
  ASSERT_NE(window, nullptr);
  const QImage frame = desktop::testing::grab(*window);
  desktop::testing::saveScreenshot("UsngGrid_labels", frame);
  auto* labels = window->findChild<UsngReferenceCodes*>("labels");
  ASSERT_NE(labels, nullptr);
  const QFontMetrics metrics(labels->font());
  const int h = metrics.height();

  int elided = 0;
  int highlightSeen = 0;
  for (std::size_t i = 0; i < backend->usngCodes().size(); ++i) {
    const std::string& code = backend->usngCodes()[i];
    const std::vector<QPointF> corners = cornersOnScreen(code);
    // The placement worked out below holds for uncut cells only, where corners 0 and 1 are the
    // lower left and lower right.
    if (corners.size() != 4) continue;
    SCOPED_TRACE(code);
    // North up: the lower edge falls towards the right, so the box stands
    // 4 pixels right of the lower-left corner and 4 above the text line.
    const QPoint lowerLeft = corners[0].toPoint();
    const int cellWidth = static_cast<int>(std::lround(corners[1].x() - corners[0].x()));
    const QString full = QString::fromStdString(code);
    // The text may take the cell width less 4 pixels: in a cell 137 wide it is elided to at most
    // 133. The box adds the 4 back as 2 pixels of padding on either side.
    const QString text = metrics.elidedText(full, Qt::ElideMiddle, cellWidth - 4);
    // With a lower-left corner at y 300 and a line height of 26, the box starts at y 270 and its
    // last row is 295, because QRect::bottom() is inclusive.
    const QRect box(lowerLeft + QPoint(4, -h - 4), QSize(metrics.horizontalAdvance(text) + 4, h));
    // Skips boxes cut by the window edge. The 2 pixel border also keeps the probe at box.right() +
    // 2 inside the frame: the box ends at 637 at the latest, so the probe reaches 639.
    if (!frame.rect().adjusted(2, 2, -2, -2).contains(box)) continue;

    EXPECT_GT(box.left(), corners[0].x());
    EXPECT_LT(box.right(), corners[1].x());
    EXPECT_LT(box.bottom(), corners[0].y());
    // Halfway up, the rounded corners do not interfere, and the probes one pixel in from each end
    // fall into the padding beside the text. The third probe, just past the box, shows that it
    // ends where the text width says.
    const int midY = box.center().y();
    EXPECT_TRUE(isColour(frame.pixel(box.left() + 1, midY), kBoxOnBackground, 6));
    EXPECT_TRUE(isColour(frame.pixel(box.right() - 1, midY), kBoxOnBackground, 6));
    EXPECT_FALSE(isColour(frame.pixel(box.right() + 2, midY), kBoxOnBackground, 6));

    // Counts pixels of either text colour in the box. Wide tolerances admit antialiased glyph
    // edges, and the box stands clear of the cell edges, so red in another cell's box would mean a
    // wrongly coloured label.
    int red = 0;
    int dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        if (isColour(frame.pixel(x, y), kHighlight, 40)) ++red;
        if (isColour(frame.pixel(x, y), kText, 60)) ++dark;
      }
    }
    if (code == highlighted) {
      EXPECT_GT(red, 20);
      ++highlightSeen;
    } else {
      EXPECT_EQ(red, 0);
      EXPECT_GT(dark, 20);
    }

    if (text == full) continue;
    ++elided;
    // The frame is closer to the text elided in the middle than to the one
    // elided on the right, each drawn where the label's text goes.
    auto drawn = [&](const QString& shown) {
      // Paints the expected label onto the plain background, with the box at the image origin and
      // the text inset by (2, 1). Both candidates go through the same steps and differ only in
      // where the text is elided.
      QImage image(box.size(), QImage::Format_RGB32);
      image.fill(kBackground);
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setFont(labels->font());
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(255, 255, 255, 204));
      painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(box.size())), 3, 3);
      painter.setPen(code == highlighted ? kHighlight : kText);
      painter.drawStaticText(QPointF(2, 1), QStaticText(shown));
      return image;
    };
    // Sums the grey differences over the box. Only the ordering of the two sums is tested, so
    // small differences in glyph rendering between the window and QPainter do no harm.
    auto difference = [&](const QImage& reference) {
      long sum = 0;
      for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
          sum += std::abs(qGray(frame.pixel(box.left() + x, box.top() + y)) -
                          qGray(reference.pixel(x, y)));
        }
      }
      return sum;
    };
    EXPECT_LT(difference(drawn(text)),
              difference(drawn(metrics.elidedText(full, Qt::ElideRight, cellWidth - 4))));
  }
  // Without these totals the test could pass with every label skipped, or with none elided. Just
  // one label may belong to the highlighted cell.
  EXPECT_GE(elided, 4);
  EXPECT_EQ(highlightSeen, 1);
}

TEST_F(UsngGridWindowTest, cellsWithoutRoomForTheirLabelShowNone) {
  // One text line is taller than every cell.
  QQuickWindow* window = show(labelsItem(200));
  ASSERT_NE(window, nullptr);
  const QImage frame = desktop::testing::grab(*window);
  desktop::testing::saveScreenshot("UsngGrid_noRoom", frame);
  // Shows that there were cells to label, so the blank frame is due to the missing room and not to
  // an empty grid.
  ASSERT_FALSE(backend->usngCodes().empty());
  long drawn = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      if (!isColour(frame.pixel(x, y), kBackground, 2)) ++drawn;
    }
  }
  EXPECT_EQ(drawn, 0);
}

TEST_F(UsngGridWindowTest, cellsCutByAZoneBoundaryKeepTheirLabelsInside) {
  // Grid zones 17S, 17T, 18S and 18T meet at 40 N 78 W: the cells cut by
  // the parallel where it crosses the tilted grid lines have three, four or
  // five corners.
  const View boundary{QGeoCoordinate(40.0, -78.0), 14.0, kWindow};
  // The backend already exists, so it learns of the new view through mapCenterChanged, not through
  // an answered request.
  map->moveTo(boundary);
  // Lines over labels, so that every edge shows.
  QQuickWindow* window = show(labelsItem(13) + linesItem());
  ASSERT_NE(window, nullptr);
  const QImage frame = desktop::testing::grab(*window);
  desktop::testing::saveScreenshot("UsngGrid_zoneBoundary", frame);
  expectLinesThroughCorners(frame, *backend, boundary, std::string());

  auto* labels = window->findChild<UsngReferenceCodes*>("labels");
  ASSERT_NE(labels, nullptr);
  const QFontMetrics metrics(labels->font());
  int cutCellsLabelled = 0;
  for (std::size_t i = 0; i < backend->usngCodes().size(); ++i) {
    const std::string& code = backend->usngCodes()[i];
    SCOPED_TRACE(code);
    // The codes and the pixel cells share their index. These corners are relative to the map
    // centre, so calculateTextArea is given the window's middle to shift them by.
    const auto& pixels = backend->usngCellsInPixel()[i].corners;
    const TextArea area = labels->calculateTextArea(QPointF(kMiddle), pixels);
    if (area.isEmpty()) continue;
    const QString text =
        metrics.elidedText(QString::fromStdString(code), Qt::ElideMiddle, area.width - 4);
    // In a very narrow area the elided text shrinks to a lone ellipsis or nothing, or still does
    // not fit; no box is expected there.
    if (text.size() < 2 || metrics.horizontalAdvance(text) > area.width - 4) continue;
    const QRectF box(area.topLeft, QSizeF(metrics.horizontalAdvance(text) + 4, metrics.height()));
    // The outline is projected by the test, while the box comes from the backend's pixels. In a
    // convex cell, four box corners inside mean that the whole box is inside.
    QPolygonF cell;
    for (const QPointF& c : cornersOnScreen(code, boundary)) cell << c;
    for (const QPointF& corner :
         {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
      EXPECT_TRUE(cell.containsPoint(corner, Qt::OddEvenFill)) << corner.x() << ", " << corner.y();
    }
    // Counts the cells with three or five corners, the shapes this test is about; the final check
    // requires at least one that has a label.
    if (pixels.size() != 4) ++cutCellsLabelled;
    const QPoint inBox(static_cast<int>(box.left()) + 1, static_cast<int>(box.center().y()));
    // A label may hang partly outside the window. Its geometry is still checked above, but its
    // colour can only be read inside the frame.
    if (frame.rect().contains(inBox)) {
      EXPECT_TRUE(isColour(frame.pixel(inBox), kBoxOnBackground, 6));
    }
  }
  EXPECT_GE(cutCellsLabelled, 1);
}

TEST_F(UsngGridWindowTest, textAreasByCellShape) {
  UsngReferenceCodes labels;
  QFont font;
  font.setPixelSize(13);
  labels.setFont(font);
  const int h = labels.fontHeight();
  ASSERT_GT(h, 10);
  const QPointF c(100, 100);
  // Corners are relative to c with y growing downwards, so negative y is above the centre. The
  // expected area starts 4 pixels right of the lower edge's left end and is as wide as that edge:
  // in the pentagon cut at the lower left the edge runs from x 10 to 60, giving 100 + 10 + 4 = 114
  // and width 50. For a rectangle, a level lower edge lifts the area 8 pixels above the text line
  // instead of 4; with h = 16 the tops are 76 and 80.
  const struct {
    const char* shape;
    std::vector<PixelPoint> corners;
    TextArea expected;  // empty: no room
  } cases[] = {
      {"rectangle, lower edge level",
       {{0, 0}, {50, 0}, {50, -40}, {0, -40}},
       {{104, 100.0 - h - 8}, 50}},
      {"rectangle, lower edge falling",
       {{0, 0}, {50, 3}, {50, -40}, {0, -40}},
       {{104, 100.0 - h - 4}, 50}},
      {"rectangle lower than a line", {{0, 0}, {50, 0}, {50, -(h - 1)}, {0, -(h - 1)}}, {}},
      {"rectangle of one line", {{0, 0}, {50, 0}, {50, -h}, {0, -h}}, {{104, 100.0 - h - 8}, 50}},
      {"triangle on its lower edge", {{0, 0}, {40, 0}, {0, -40}}, {{104, 100.0 - h - 4}, 40}},
      {"triangle, lower edge longer than the far side", {{0, 0}, {100, 0}, {90, -40}}, {}},
      {"triangle lower than a line", {{0, 0}, {40, 0}, {0, -(h - 1)}}, {}},
      {"triangle on its second corner", {{0, -40}, {0, 0}, {40, 0}}, {{104, 100.0 - h - 4}, 40}},
      {"pentagon cut at the lower left",
       {{0, -10}, {10, 0}, {60, 0}, {60, -60}, {0, -60}},
       {{114, 100.0 - h - 8}, 50}},
      {"pentagon cut at the lower right",
       {{0, 0}, {50, 0}, {60, -10}, {60, -60}, {0, -60}},
       {{104, 100.0 - h - 4}, 50}},
      {"pentagon lower than a line", {{0, 0}, {50, 0}, {60, -2}, {60, -4}, {0, -4}}, {}},
      {"two corners", {{0, 0}, {50, 0}}, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.shape);
    const TextArea area = labels.calculateTextArea(c, test.corners);
    EXPECT_EQ(area.topLeft, test.expected.topLeft);
    EXPECT_EQ(area.width, test.expected.width);
  }
}

TEST_F(UsngGridWindowTest, settersCompareAndTheBoxColourKeepsItsAlpha) {
  UsngReferenceCodes labels;
  QSignalSpy outline(&labels, &UsngReferenceCodes::outlineColorChanged);
  labels.setOutlineColor(QColor(10, 20, 30));
  labels.setOutlineColor(QColor(10, 20, 30));
  EXPECT_EQ(outline.count(), 2);  // an opaque colour is never the stored one
  EXPECT_EQ(labels.outlineColor(), QColor(10, 20, 30, 204));
  // This colour equals the stored one including its alpha, so the setter returns without a signal
  // and the count stays at 2.
  labels.setOutlineColor(QColor(10, 20, 30, 204));
  EXPECT_EQ(outline.count(), 2);

  UsngQuickItem lines;
  QSignalSpy colour(&lines, &UsngQuickItem::colorChanged);
  QSignalSpy backendChanged(&lines, &UsngQuickItem::usngRenderBackendChanged);
  lines.setColor(Qt::red);
  lines.setColor(Qt::red);
  EXPECT_EQ(colour.count(), 1);
  // Setting a backend and then null is expected to signal once in total, while the getter follows
  // to null.
  lines.setUsngRenderBackend(backend.get());
  lines.setUsngRenderBackend(nullptr);
  EXPECT_EQ(backendChanged.count(), 1);
  EXPECT_EQ(lines.usngRenderBackend(), nullptr);

  // A backend that goes is let go of.
  auto other = std::make_unique<UsngRenderBackend>(service);
  // The item does not own the backend. Once the backend is destroyed the getter must give null, or
  // the item would be left with a dangling pointer.
  labels.setUsngRenderBackend(other.get());
  other.reset();
  EXPECT_EQ(labels.usngRenderBackend(), nullptr);
}

TEST_F(UsngGridWindowTest, qmlCreatesTheItemsHoldsTheBackendAndSharesTheSingleton) {
  QQmlComponent items(engine.get());
  // The fallback of -2 marks a null backend, distinct from the -1 of a grid that has no viewport
  // yet.
  items.setData(R"(
      import QtQuick 2.15
      import com.velmora.Backend 1.0
      Item {
        property UsngRenderBackend held: gridBackend
        property int precision: held ? held.gridPrecision : -2
        UsngQuickItem { objectName: "lines"; usngRenderBackend: held }
        UsngReferenceCodes { objectName: "labels"; usngRenderBackend: held }
      })",
                QUrl());
  // create() hands the object to the caller. As a local it is destroyed before TearDown() removes
  // the engine.
  std::unique_ptr<QObject> root(items.create());
  ASSERT_NE(root, nullptr) << items.errorString().toStdString();
  EXPECT_EQ(root->property("precision").toInt(), 3);
  EXPECT_EQ(root->findChild<UsngQuickItem*>("lines")->usngRenderBackend(), backend.get());
  EXPECT_EQ(root->findChild<UsngReferenceCodes*>("labels")->usngRenderBackend(), backend.get());
  // Clearing the one property must reach both items through their bindings, and the precision
  // binding must re-evaluate without touching the null object.
  root->setProperty("held", QVariant::fromValue<QObject*>(nullptr));
  EXPECT_EQ(root->property("precision").toInt(), -2);
  EXPECT_EQ(root->findChild<UsngQuickItem*>("lines")->usngRenderBackend(), nullptr);
  EXPECT_NE(QMetaType::type("UsngRenderBackend*"), QMetaType::UnknownType);

  QQmlComponent created(engine.get());
  created.setData("import com.velmora.Backend 1.0\nUsngRenderBackend {}", QUrl());
  // Refused when compiled: never created.
  EXPECT_TRUE(created.isError());
  EXPECT_NE(created.errorString().indexOf("not creatable"), -1)
      << created.errorString().toStdString();

  const char* user = R"(
      import QtQuick 2.15
      import QtPositioning 5.15
      import com.velmora.Usng 1.0
      QtObject {
        property QtObject utils: UsngUtils
        property string reference: UsngUtils.geoCoordToUsngString(QtPositioning.coordinate(40.4406, -79.9959))
        property bool valid: UsngUtils.isValidGotoInputString("18S UJ 23487 06483")
      })";
  // Two separate components in one engine must resolve UsngUtils to the same object, as a QML
  // singleton is created once per engine.
  QQmlComponent first(engine.get());
  first.setData(user, QUrl());
  QQmlComponent second(engine.get());
  second.setData(user, QUrl());
  std::unique_ptr<QObject> a(first.create());
  std::unique_ptr<QObject> b(second.create());
  ASSERT_NE(a, nullptr) << first.errorString().toStdString();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->property("utils").value<QObject*>(), b->property("utils").value<QObject*>());
  // A 1 m reference has 3 + 2 + 5 + 5 characters and three blanks, 18 in all, as in "18S UJ 23487
  // 06483".
  EXPECT_EQ(a->property("reference").toString().size(), 18);
  EXPECT_TRUE(a->property("valid").toBool());
}

}  // namespace
