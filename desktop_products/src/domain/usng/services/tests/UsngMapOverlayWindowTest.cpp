// The grid overlay over the project map view (QtLocation, no basemap), on
// the application's OpenGL 4.1 core context: the map reports its camera to
// the map service, the backend follows it, and the lines must run through
// the pixels at which the map itself shows the cell corners.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <memory>
#include <mutex>

#include "UiToolkit/theme/Style.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/core/services/map/MapQml.h"
#include "domain/core/services/map/MapService.h"
#include "domain/usng/services/QmlRegistrator.h"
#include "domain/usng/services/UsngRenderBackend.h"
#include "domain/usng/services/tests/RecordingUsngController.h"
#include "testing/WindowTesting.h"

namespace {

// The application's surface format, set before any window exists.
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

const QSize kWindow(640, 480);
const QColor kBackground("#e8e8e8");
const QColor kLines("#143cc8");
const QGeoCoordinate kPittsburgh(40.4406, -79.9959);

// Compares red, green and blue separately and ignores alpha; the tolerance is inclusive. For
// kLines, which is (20, 60, 200), a tolerance of 24 accepts red up to 44, green 36 to 84 and blue
// 176 to 224.
bool isColour(QRgb pixel, const QColor& colour, int tolerance) {
  return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
         std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
         std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// Rounds the point down and searches the 3 x 3 block around that pixel, so a line may be off by
// about a pixel: (10.7, 5.2) looks at x 9 to 11 and y 4 to 6. One match is enough.
bool colourNear(const QImage& frame, const QPointF& point, const QColor& colour) {
  const int x0 = static_cast<int>(std::floor(point.x()));
  const int y0 = static_cast<int>(std::floor(point.y()));
  for (int y = y0 - 1; y <= y0 + 1; ++y) {
    for (int x = x0 - 1; x <= x0 + 1; ++x) {
      // The bounds test must come first, since QImage::pixel may not be asked for a position
      // outside the image.
      if (frame.rect().contains(x, y) && isColour(frame.pixel(x, y), colour, 24)) return true;
    }
  }
  return false;
}

class UsngMapOverlayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static std::once_flag once;
    std::call_once(once, [] {
      map::initQmlResources();
      style::registerQmlTypes();
      usng::QmlRegistrator().registerTypes();
    });
  }
  void SetUp() override {
    settings.setLastMapCenter(kPittsburgh);
    service.setAnimationEnabled(false);
    // Without a basemap the map is a plain background, which the pixel count at the end of the
    // first test relies on.
    service.setMapType(application::MapType::NONE);
    tools.setColor(kLines);
  }
  // Destroys the pages while the service and the tools, which they reach through the context,
  // still exist. The window goes with them, so its pointer must not be used afterwards.
  void TearDown() override { engine.reset(); }

  // The project map with the overlay as a child of its Map; the Map, once
  // ready, or null.
  QQuickItem* showMap(double zoomLevel) {
    // Both names are used by the onLoaded handlers below, so they must be set before loadData. The
    // context holds plain pointers; the fixture keeps ownership.
    engine->rootContext()->setContextProperty("theService", &service);
    engine->rootContext()->setContextProperty("gridTools", &tools);
    // The overlay's Loader stays inactive until the first page exists and has its map, so its
    // handler never assigns a null map. The arguments fill width, height and zoom level in that
    // order.
    engine->loadData(QStringLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: %1; height: %2; visible: true
          Loader {
            id: view; objectName: "view"; anchors.fill: parent
            source: "qrc:/map/ProjectMap.qml"
            onLoaded: { item.position = 0; item.keptZoomLevel = %3; item.mapService = theService }
          }
          Loader {
            objectName: "overlayLoader"
            source: "qrc:/usng/UsngMapOverlay.qml"
            active: view.item !== null && view.item.map !== null
            onLoaded: { item.parent = view.item.map; item.map = view.item.map;
                        item.controller = gridTools }
          }
        })")
                         .arg(kWindow.width())
                         .arg(kWindow.height())
                         .arg(zoomLevel)
                         .toUtf8());
    // rootObjects stays empty when the QML does not load. Failures from here on return null
    // instead of asserting, so a test has to check the result before it uses the window.
    if (engine->rootObjects().isEmpty()) return nullptr;
    window = qobject_cast<QQuickWindow*>(engine->rootObjects().last());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    auto* loader = desktop::testing::findItem(window->contentItem(), "view");
    auto* view = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    auto* mapItem = view ? view->property("map").value<QQuickItem*>() : nullptr;
    if (mapItem == nullptr ||
        !QTest::qWaitFor([&] { return mapItem->property("mapReady").toBool(); }, 5000)) {
      return nullptr;
    }
    return mapItem;
  }

  // Asks the map itself, so the expected positions do not depend on the backend's projection. The
  // false turns off clipping to the viewport: corners outside the window still get a usable
  // position, which edges crossing the border need.
  static QPointF pixelOf(QQuickItem* map, const QGeoCoordinate& coordinate) {
    QPointF pixel;
    QMetaObject::invokeMethod(map, "fromCoordinate", Q_RETURN_ARG(QPointF, pixel),
                              Q_ARG(QGeoCoordinate, coordinate), Q_ARG(bool, false));
    return pixel;
  }

  static QGeoCoordinate coordinateAt(QQuickItem* map, const QPoint& pixel) {
    QGeoCoordinate coordinate;
    QMetaObject::invokeMethod(map, "toCoordinate", Q_RETURN_ARG(QGeoCoordinate, coordinate),
                              Q_ARG(QPointF, QPointF(map->mapFromScene(pixel))),
                              Q_ARG(bool, false));
    return coordinate;
  }

  // Every visible stretch of every cell edge, at the map's own pixels.
  void expectGridOnMap(QQuickItem* map, const UsngRenderBackend& grid, const QString& name) {
    // Runs the event loop so that the overlay can draw the latest camera before the frame is
    // taken.
    QTest::qWait(100);
    const QImage frame = desktop::testing::grab(*window);
    desktop::testing::saveScreenshot(name, frame);
    quarn::coordinates::UsngCache cache;
    int checked = 0;
    ASSERT_FALSE(grid.usngCodes().empty());
    for (const std::string& code : grid.usngCodes()) {
      SCOPED_TRACE(code);
      const auto corners = quarn::coordinates::usngCorners(code, cache);
      for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& a = corners[i];
        // The modulo closes the outline: with four corners, the last edge runs from corner 3 back
        // to corner 0.
        const auto& b = corners[(i + 1) % corners.size()];
        const QPointF pa = pixelOf(map, QGeoCoordinate(a.lat, a.lng));
        const QPointF pb = pixelOf(map, QGeoCoordinate(b.lat, b.lng));
        for (int step = 0; step <= 20; ++step) {
          const QPointF p = pa + (pb - pa) * (step / 20.0);
          // Keeps x within 2 to 637 and y within 2 to 477, so the 3 x 3 block of colourNear stays
          // inside the frame; parts of an edge beyond the window are skipped here too.
          if (p.x() < 2 || p.y() < 2 || p.x() > kWindow.width() - 3 || p.y() > kWindow.height() - 3)
            continue;
          EXPECT_TRUE(colourNear(frame, p, kLines)) << p.x() << ", " << p.y();
          ++checked;
        }
      }
    }
    // Without this, a grid whose edges all miss the window would pass with nothing compared.
    EXPECT_GT(checked, 100);
  }

  application::testing::MemorySettings settings;

  MapService service{settings};
  usng::testing::RecordingUsngController tools;
  std::unique_ptr<QQmlApplicationEngine> engine = std::make_unique<QQmlApplicationEngine>();
  QQuickWindow* window = nullptr;
};

TEST_F(UsngMapOverlayTest, linesFollowTheMapThroughPansAndZooms) {
  QQuickItem* map = showMap(14.0);
  ASSERT_NE(map, nullptr);
  map->setProperty("center", QVariant::fromValue(kPittsburgh));
  // Built after the map is up: it takes the current view from the service, so its precision is
  // known at once, before any further camera change.
  UsngRenderBackend grid(service);
  ASSERT_EQ(grid.gridPrecision(), 3);
  tools.showGrid(&grid);
  expectGridOnMap(map, grid, "UsngOverlay_map");

  // A pan the map makes itself, and a zoom to 100 m cells.
  QMetaObject::invokeMethod(map, "pan", Q_ARG(int, 57), Q_ARG(int, -23));
  expectGridOnMap(map, grid, "UsngOverlay_panned");
  map->setProperty("zoomLevel", 17.5);
  // At zoom 17.5 a pixel covers cos(40.44) x 40075016.686 / 2^25.5, about 0.64 m, below the 0.85 m
  // limit of precision 4. No event loop runs in between, so the backend has to follow the zoom
  // synchronously.
  EXPECT_EQ(grid.gridPrecision(), 4);
  expectGridOnMap(map, grid, "UsngOverlay_zoomed");

  // Labels on, then the grid off: nothing is drawn.
  tools.setStringsVisible(true);
  QTest::qWait(100);
  desktop::testing::saveScreenshot("UsngOverlay_labels", desktop::testing::grab(*window));
  auto* overlay = desktop::testing::findItem(map, "usngMapOverlay");
  ASSERT_NE(overlay, nullptr);
  EXPECT_NE(desktop::testing::findItem(overlay, "usngCellLabels"), nullptr);
  tools.showGrid(nullptr);
  QTest::qWait(100);
  const QImage off = desktop::testing::grab(*window);
  // Labels are still switched on, so a count of zero means that they disappear together with the
  // lines.
  long drawn = 0;
  for (int y = 0; y < off.height(); ++y) {
    for (int x = 0; x < off.width(); ++x) drawn += !isColour(off.pixel(x, y), kBackground, 2);
  }
  EXPECT_EQ(drawn, 0);
}

TEST_F(UsngMapOverlayTest, theControllerLearnsTheCursorWhileTheGridIsShown) {
  QQuickItem* map = showMap(15.0);
  ASSERT_NE(map, nullptr);
  map->setProperty("center", QVariant::fromValue(kPittsburgh));
  const auto cursor = [&] { return tools.lastCursor; };
  const auto reports = [&] { return tools.cursorReports; };
  const auto center = [&] { return map->property("center").value<QGeoCoordinate>(); };

  QTest::mouseMove(window, QPoint(kWindow.width() + 50, kWindow.height() + 50));  // off the map
  QTest::qWait(20);
  UsngRenderBackend grid(service);
  tools.showGrid(&grid);
  // The grid appears, then the map moves with the mouse off it: the map centre.
  ASSERT_EQ(reports(), 1);
  EXPECT_LT(cursor().distanceTo(kPittsburgh), 0.01);
  QMetaObject::invokeMethod(map, "pan", Q_ARG(int, 40), Q_ARG(int, 30));
  QTest::qWait(20);
  // Proves that the pan took effect: 40 and 30 pixels make 50, at about 3.6 m each some 180 m.
  // Otherwise the next check could pass on an unmoved map.
  EXPECT_GT(center().distanceTo(kPittsburgh), 100.0);
  EXPECT_LT(cursor().distanceTo(center()), 0.01);

  // The mouse moves, then the map moves under it: the position under the mouse each time.
  const QPoint at(200, 150);
  QTest::mouseMove(window, at);
  QTest::qWait(20);
  EXPECT_LT(cursor().distanceTo(coordinateAt(map, at)), 0.5);
  QMetaObject::invokeMethod(map, "pan", Q_ARG(int, -60), Q_ARG(int, 10));
  QTest::qWait(20);
  EXPECT_LT(cursor().distanceTo(coordinateAt(map, at)), 0.5);

  // No grid, no readout.
  const int before = reports();
  tools.showGrid(nullptr);
  QTest::mouseMove(window, QPoint(300, 200));
  QMetaObject::invokeMethod(map, "pan", Q_ARG(int, 10), Q_ARG(int, 10));
  QTest::qWait(20);
  EXPECT_EQ(reports(), before);
}

}  // namespace
