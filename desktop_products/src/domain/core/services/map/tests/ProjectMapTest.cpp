// The project map view on screen: basemaps from the loopback tile server
// through the tile relay, the view's answers to the service, and the bounds
// the service computes for it, checked on a real Map.

#include <gtest/gtest.h>

#include <QFile>
#include <QGeoPositionInfoSource>
#include <QGeoRectangle>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/core/qml/QmlRegistrator.h"
#include "domain/core/services/gps/GpsPositioner.h"
#include "domain/core/services/gps/testing/ScriptedPositionSource.h"
#include "domain/core/services/map/MapQml.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/core/services/overlay/OverlayQml.h"
#include "domain/core/testing/TileTestServer.h"
#include "testing/WindowTesting.h"

namespace {

using application::MapPosition;
using application::MapType;
using desktop::testing::TileTestServer;

// The application's surface format, set before any window exists.
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

// Every pixel test for "no tile here" compares with this colour exactly, so it has to match what
// the view paints where the map has nothing to show.
const QColor kBackground("#e8e8e8");
// The pixel positions written out in the tests rest on this size: (320, 240) is the middle and
// (630, 470) lies ten pixels inside the lower right corner. A change here means changing them too.
const QSize kWindow(640, 480);

// Gives each test fresh settings, a tile server and a QML engine. Members are destroyed in reverse
// order, so the engine and its windows go before the server and the settings. A test's MapService
// and map items are locals of the test body and end before all of these.
class ProjectMapTest : public ::testing::Test {
 protected:
  // Runs once, before the first test. The views are loaded from qrc paths, so the resources and
  // types must be registered before showMap loads any QML.
  static void SetUpTestSuite() {
    map::initQmlResources();
    overlay::initQmlResources();
    core::QmlRegistrator().registerTypes();  // the types the overlay host declares its inputs by
  }

  void SetUp() override {
    // Port 0 means the server is not listening. A fatal failure here skips the test body, so no
    // test runs against templates that lead nowhere.
    ASSERT_NE(server.port(), 0);
    ApplicationSettings* settings = &m_settings;
    settings->setLastMapCenter(QGeoCoordinate(47.454659, 8.680956));
    settings->setSatelliteBasemapUrl(server.url() + "/sat/{z}/{x}/{y}.png");
    settings->setStreetBasemapUrl(server.url() + "/street/{z}/{x}/{y}.png");
    // Custom starts empty, so a test that wants this basemap has to set its template through the
    // service.
    settings->setCustomBasemapUrl(QString());
  }
  void TearDown() override {
    ApplicationSettings* settings = &m_settings;
    settings->setSatelliteBasemapUrl(QString());
    settings->setStreetBasemapUrl(QString());
    settings->setCustomBasemapUrl(QString());
  }

  // A window with the project map at `position`; its Map item. `over` is
  // QML for items above the map.
  QQuickItem* showMap(MapService& service, int position = 0, const QString& over = QString()) {
    // Set before the QML is loaded, because the Loader's onLoaded reads theService while loadData
    // runs.
    engine.rootContext()->setContextProperty("theService", &service);
    // The position is set before the service, so the view knows which map it is when the service
    // reaches it. The text of `over` is put in by the last arg call, so a percent sign with a
    // digit inside it is not taken for a place marker.
    engine.loadData(QStringLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: %1; height: %2; visible: true
          Loader { id: view; objectName: "view"; anchors.fill: parent
                   source: "qrc:/map/ProjectMap.qml"
                   onLoaded: { item.position = %3; item.mapService = theService } }
          %4
        })")
                        .arg(kWindow.width())
                        .arg(kWindow.height())
                        .arg(position)
                        .arg(over)
                        .toUtf8());
    if (engine.rootObjects().isEmpty()) return nullptr;
    // Each call adds a root object and leaves the earlier windows open, so the newest window is
    // the last one. `window` then points to it, and a test that needs the earlier one must keep
    // its own pointer.
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
    // Until the window is exposed there may be no rendered frame to grab, so the map is handed out
    // only after that.
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    return currentMap();
  }

  // Reads the view's map property anew on each call. The view makes a new Map when the basemap
  // changes, so a pointer from before such a change must not be used again. Gives null when the
  // loader, the view or the map is not there.
  QQuickItem* currentMap() const {
    auto* loader = desktop::testing::findItem(window->contentItem(), "view");
    auto* view = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    return view ? view->property("map").value<QQuickItem*>() : nullptr;
  }

  // Calls the Map's own method by name, since Map has no public C++ class. The false turns off
  // clipping to the viewport, so a pixel outside it is converted too. If the call fails, the
  // coordinate stays invalid.
  static QGeoCoordinate coordinateAt(QQuickItem* map, QPointF pixel) {
    QGeoCoordinate coordinate;
    QMetaObject::invokeMethod(map, "toCoordinate", Q_RETURN_ARG(QGeoCoordinate, coordinate),
                              Q_ARG(QPointF, pixel), Q_ARG(bool, false));
    return coordinate;
  }
  // The reverse of coordinateAt, in pixels of the map item. The tests use the result directly as a
  // window pixel, which holds because the view fills the window from its top left corner. Without
  // clipping, a point off screen gives a position beyond the window instead of no number.
  static QPointF pixelOf(QQuickItem* map, const QGeoCoordinate& coordinate) {
    QPointF pixel;
    QMetaObject::invokeMethod(map, "fromCoordinate", Q_RETURN_ARG(QPointF, pixel),
                              Q_ARG(QGeoCoordinate, coordinate), Q_ARG(bool, false));
    return pixel;
  }

  // The map item that `qml` declares, made in the map's context and added to the map; null,
  // after a failure, when it cannot be made.
  std::unique_ptr<QObject> addMapItem(QQuickItem* map, const QString& qml) {
    QQmlComponent component(&engine);
    component.setData(qml.toUtf8(), QUrl());
    // The caller owns the object that create returns. Keeping it in a unique_ptr local to the test
    // destroys the item before the engine and the map are torn down.
    std::unique_ptr<QObject> made(component.create(qmlContext(map)));
    EXPECT_NE(made, nullptr) << component.errorString().toStdString();
    if (made == nullptr) return nullptr;
    // Map::addMapItem takes Qt Location's private item type, named here.
    QObject* item = made.get();
    // The method is matched by the type name as text, and the argument data is the address of the
    // pointer, not the pointer itself. A misspelt type name would compile and fail only here, when
    // the call returns false.
    EXPECT_TRUE(QMetaObject::invokeMethod(map, "addMapItem",
                                          QGenericArgument("QDeclarativeGeoMapItemBase*", &item)));
    return made;
  }

  // The colour the server gives the tile of `name` under `pixel` at zoom z.
  static QColor expectedColour(QQuickItem* map, const QString& name, int z, QPointF pixel) {
    const QGeoCoordinate c = coordinateAt(map, pixel);
    // Tiles along one side of the world at this zoom, 2 to the power z: 32 at zoom 5.
    const double n = std::ldexp(1.0, z);
    const double latitude = c.latitude() * M_PI / 180.0;
    // Longitude 8.68 at zoom 5 gives 188.68 / 360 * 32 = 16.77, so column 16. The cast cuts off
    // the fraction, which is the place within the tile.
    const int x = static_cast<int>((c.longitude() + 180.0) / 360.0 * n);
    // Web Mercator row, counted from the north. For latitude 47.4547 the asinh term is about
    // 0.943, so (1 - 0.943 / pi) / 2 * 32 = 11.2, which is row 11.
    const int y = static_cast<int>((1.0 - std::asinh(std::tan(latitude)) / M_PI) / 2.0 * n);
    return TileTestServer::tileColour(name, z, x, y);
  }

  application::testing::MemorySettings m_settings;  // of the services under test
  TileTestServer server;
  QQmlApplicationEngine engine;
  // The window of the latest showMap call, owned by the engine and not to be deleted here.
  QQuickWindow* window = nullptr;
};

// Goes through three basemaps on one service and checks for each both what is on screen and what
// the server was asked for. Either alone could mislead: a request does not prove that the tile was
// drawn, and the colours do not show that the request was made after the switch.
TEST_F(ProjectMapTest, eachBasemapShowsItsTemplatesTiles) {
  struct Case {
    MapType type;
    const char* name;
  };
  const Case cases[] = {
      {MapType::SATELLITE, "sat"}, {MapType::STREET, "street"}, {MapType::CUSTOM, "custom"}};
  MapService service{m_settings};
  service.setAnimationEnabled(false);
  QQuickItem* map = showMap(service);
  ASSERT_NE(map, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The server's list grows through the whole test. Remembering its length lets the check below
    // look only at requests made after this switch.
    const int requestsBefore = server.requests().size();
    if (c.type == MapType::CUSTOM) {
      // There is no setMapType call for this case, so it passes only if setting the template also
      // makes the service show the custom basemap.
      service.setCustomBasemapUrl(server.url() + "/custom/{z}/{x}/{y}.png");
    } else {
      service.setMapType(c.type);
    }
    map = currentMap();  // made again for the new basemap
    ASSERT_NE(map, nullptr);
    // Set again for each basemap because the map is a new one. It must be the whole zoom level
    // that expectedColour is given below, or the tile numbers would not match.
    map->setProperty("zoomLevel", 5.0);
    const QList<QPointF> pixels{{100, 100}, {320, 240}, {540, 400}};
    bool shown = false;
    QImage image;
    // Polls for ten seconds or a little more. All three pixels must match in the same image; a
    // match spread over several tries does not count.
    for (int attempt = 0; attempt < 100 && !shown; ++attempt) {
      QTest::qWait(100);
      image = desktop::testing::grab(*window);
      shown = true;
      for (const QPointF& pixel : pixels) {
        // The expected colour is worked out from the map's present position on each try, so a map
        // that is still settling is not measured against an old place.
        shown = shown && image.pixelColor(pixel.toPoint()) == expectedColour(map, c.name, 5, pixel);
      }
    }
    const QString path =
        desktop::testing::saveScreenshot(QStringLiteral("ProjectMap-%1").arg(c.name), image);
    EXPECT_TRUE(shown) << path.toStdString();
    // Tiles of the basemaps before may still arrive; none asked for later.
    const QStringList requests = server.requests().mid(requestsBefore);
    // One request for this basemap at zoom 5 is enough. Requests for other zoom levels, such as
    // those made before the zoom was set, do not count.
    EXPECT_FALSE(requests.filter(QRegularExpression("^/" + QString(c.name) + "/5/")).isEmpty());
  }
}

// Shows the whole view once with the server up, takes the server down, and expects the same
// picture from a newly made map.
TEST_F(ProjectMapTest, tilesOnceFetchedShowFromTheCacheWithoutTheServer) {
  // A server of its own, held by pointer so that it can be destroyed in the middle of the test
  // while the fixture's server goes on running.
  auto offline = std::make_unique<TileTestServer>();
  ASSERT_NE(offline->port(), 0);
  m_settings.setSatelliteBasemapUrl(offline->url() + "/sat/{z}/{x}/{y}.png");
  MapService service{m_settings};
  service.setAnimationEnabled(false);
  QQuickItem* map = showMap(service);
  ASSERT_NE(map, nullptr);
  map->setProperty("zoomLevel", 5.0);
  // A grid over the whole view, so that each of its tiles is checked.
  QList<QPoint> pixels;
  // Columns 20 to 620 and rows 20 to 440 in steps of 60 make 11 by 8, so 88 points.
  for (int x = 20; x < kWindow.width(); x += 60) {
    for (int y = 20; y < kWindow.height(); y += 60) pixels.append(QPoint(x, y));
  }
  // Takes the map as a parameter, because the second half of the test asks the same question of a
  // different Map object.
  auto shows = [&](QQuickItem* m) {
    const QImage image = desktop::testing::grab(*window);
    return std::all_of(pixels.begin(), pixels.end(), [&](QPoint pixel) {
      return image.pixelColor(pixel) == expectedColour(m, "sat", 5, pixel);
    });
  };
  // This has to succeed before the server goes: it proves that each tile under the grid was
  // fetched, which is what the second half relies on.
  ASSERT_TRUE(QTest::qWaitFor([&] { return shows(map); }, 10000));

  // The server goes; the map is made again for the same basemap.
  offline.reset();
  // The way through STREET makes the view replace its map. That basemap belongs to the fixture's
  // server, which is still up, so only the satellite tiles are without a source.
  service.setMapType(MapType::STREET);
  service.setMapType(MapType::SATELLITE);
  map = currentMap();
  ASSERT_NE(map, nullptr);
  // The zoom is not set again, and shows still asks for zoom 5, so the new map has to come up at
  // that level as well.
  ASSERT_TRUE(QTest::qWaitFor([&] { return shows(map); }, 10000));
  desktop::testing::saveScreenshot("ProjectMap-cached", desktop::testing::grab(*window));
}

TEST_F(ProjectMapTest, withoutABasemapTheBackgroundShowsAndNothingIsFetched) {
  // NONE, and SATELLITE with no template, as the build leaves it.
  m_settings.setSatelliteBasemapUrl(QString());
  MapService service{m_settings};
  QQuickItem* map = showMap(service);
  ASSERT_NE(map, nullptr);
  for (MapType type : {MapType::SATELLITE, MapType::NONE}) {
    SCOPED_TRACE(static_cast<int>(type));
    service.setMapType(type);
    // There is nothing to wait for when nothing should happen, so a fixed second gives an unwanted
    // request or tile time to turn up.
    QTest::qWait(1000);
    const QImage image = desktop::testing::grab(*window);
    desktop::testing::saveScreenshot(
        QStringLiteral("ProjectMap-none-%1").arg(static_cast<int>(type)), image);
    for (QPoint pixel : {QPoint(5, 5), QPoint(320, 240), QPoint(630, 470)}) {
      EXPECT_EQ(image.pixelColor(pixel), kBackground);
    }
  }
  // Checked after the loop, so it covers both types as well as the first showing of the map.
  EXPECT_TRUE(server.requests().isEmpty());
}

// Puts an overlay page and a map item on a map without tiles and checks that both are drawn, with
// plain background elsewhere and no request to the server.
TEST_F(ProjectMapTest, withoutNetworkMapItemsAndOverlaysShowAsUsual) {
  // No templates and no token, as the build leaves them.
  ApplicationSettings* settings = &m_settings;
  settings->setSatelliteBasemapUrl(QString());
  settings->setStreetBasemapUrl(QString());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile overlayFile(folder.filePath("Overlay.qml"));
  ASSERT_TRUE(overlayFile.open(QIODevice::WriteOnly));
  // The overlay marks a corner once it has been handed the map.
  overlayFile.write(
      "import QtQuick 2.15\n"
      "Item { property var map: null\n"
      "  Rectangle { x: 20; y: 20; width: 60; height: 40; color: map ? \"#00c000\" : \"black\" } "
      "}\n");
  // Closing writes out the buffered text; the overlay host could otherwise load an incomplete
  // page.
  overlayFile.close();
  MapOverlayController overlays;
  // Both context properties must exist before showMap, as the Loader passed in below reads them in
  // its onLoaded.
  engine.rootContext()->setContextProperty("theOverlays", &overlays);
  // The pages are keyed by the overlay's enum value as text, and each value is the URL of the QML
  // to load.
  engine.rootContext()->setContextProperty(
      "theOverlayPages",
      QVariantMap{{QString::number(static_cast<int>(application::MapOverlay::DEFAULT)),
                   QUrl::fromLocalFile(overlayFile.fileName()).toString()}});
  MapService service{m_settings};
  service.setAnimationEnabled(false);
  // The map is handed over as a binding, not as a value, so the overlay host follows when the view
  // replaces its Map.
  QQuickItem* map = showMap(service, 0, R"(
      Loader { anchors.fill: parent; source: "qrc:/overlay/MapOverlayHost.qml"
               onLoaded: { item.controller = theOverlays; item.map = Qt.binding(() => view.item.map)
                           item.pages = theOverlayPages } })");
  ASSERT_NE(map, nullptr);

  // An annotation-like polygon around the centre, drawn by the map itself.
  const QGeoCoordinate centre = service.initialCenter();
  // The corners lie 0.001 degrees either side of the centre, so the middle of the window falls
  // inside the polygon while a pixel near the window's edge should not.
  const std::unique_ptr<QObject> polygon = addMapItem(map, QStringLiteral(R"(
      import QtLocation 5.15
      import QtPositioning 5.15
      MapPolygon {
        color: "#d00000"; border.width: 0
        path: [QtPositioning.coordinate(%1 + 0.001, %2 - 0.001),
               QtPositioning.coordinate(%1 + 0.001, %2 + 0.001),
               QtPositioning.coordinate(%1 - 0.001, %2 + 0.001),
               QtPositioning.coordinate(%1 - 0.001, %2 - 0.001)]
      })")
                                                               .arg(centre.latitude(), 0, 'f', 6)
                                                               .arg(centre.longitude(), 0, 'f', 6));
  ASSERT_NE(polygon, nullptr);
  overlays.setOverlay(application::MapOverlay::DEFAULT);

  // Grabs a new image on each call, which the polling below needs: an image taken once would never
  // change.
  const auto colourAt = [&](QPoint pixel) {
    return desktop::testing::grab(*window).pixelColor(pixel);
  };
  // (50, 40) is the middle of the overlay's rectangle, which spans 20 to 80 across and 20 to 60
  // down. Green also proves that the map was handed over, since the rectangle is black without it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return colourAt(QPoint(50, 40)) == QColor("#00c000"); }, 5000));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return colourAt(QPoint(320, 240)) == QColor("#d00000"); }, 5000));
  const QImage image = desktop::testing::grab(*window);
  desktop::testing::saveScreenshot("ProjectMap-offline", image);
  // Away from both the overlay's mark and the polygon, so neither has spread over the map and no
  // tile lies under them.
  EXPECT_EQ(image.pixelColor(QPoint(600, 450)), kBackground);
  EXPECT_TRUE(server.requests().isEmpty());
}

// Tiles the relay failed to fetch, by "z/x/y", from its tile log lines.
std::map<QString, int> failedTiles(const quarn::testing::LogCapture& log) {
  static const QRegularExpression failed("TileRelay: failed http://[^/]+/([0-9]+/[0-9]+/[0-9]+)");
  std::map<QString, int> tiles;
  for (const std::string& text : log.texts(quarn::log::LogLevel::INFO)) {
    const QRegularExpressionMatch match = failed.match(QString::fromStdString(text));
    // A tile's first failure creates its entry at zero, so the count equals the number of failed
    // attempts.
    if (match.hasMatch()) ++tiles[match.captured(1)];
  }
  return tiles;
}

TEST_F(ProjectMapTest, anUnreachableHostCostsFastFailedTilesAndNoRetryStorm) {
  // Listening without naming a port lets the system choose a free one; closing it then leaves a
  // port that refuses connections at once.
  QTcpServer closed;  // a port nobody listens on once closed
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const quint16 unreachablePort = closed.serverPort();
  closed.close();
  m_settings.setSatelliteBasemapUrl(
      QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(unreachablePort));
  // Made before the service and the map, so that the first failures are captured too.
  quarn::testing::LogCapture log(quarn::log::LogLevel::INFO);
  MapService service{m_settings};
  service.setAnimationEnabled(false);
  // failedTiles reads the tile log lines, so without this there would be nothing to count.
  service.setMapPluginLoggingEnabled(true);
  QQuickItem* map = showMap(service);
  ASSERT_NE(map, nullptr);
  map->setProperty("zoomLevel", 5.0);

  // Every tile of the view fails at once; the view stays responsive.
  ASSERT_TRUE(QTest::qWaitFor([&] { return failedTiles(log).size() >= 4; }, 5000));
  // Three more seconds let repeated attempts pile up, if there are any, before they are counted.
  QTest::qWait(3000);
  QSize size;
  // The size is compared directly after the call, so the view has to answer within it; a late or
  // missing answer would leave the size invalid.
  service.invokeOnViewportReceived(MapPosition::LEFT, &service,
                                   [&](const QGeoShape&, const QSize& s, auto&&...) { size = s; });
  EXPECT_EQ(size, kWindow);
  const QImage image = desktop::testing::grab(*window);
  desktop::testing::saveScreenshot("ProjectMap-unreachable", image);
  EXPECT_EQ(image.pixelColor(QPoint(320, 240)), kBackground);
  // The relay never retries; the map's own retries back off, so that in
  // these seconds no tile is asked for more than a few times.
  const std::map<QString, int> tiles = failedTiles(log);
  for (const auto& [tile, attempts] : tiles) {
    SCOPED_TRACE(tile.toStdString());
    // Counted per tile, not in total, so the limit does not depend on how many tiles the view
    // needs.
    EXPECT_LE(attempts, 4);
  }
  service.setMapPluginLoggingEnabled(false);
}

TEST_F(ProjectMapTest, boundsForTheAnimationLandInsideTheFreeArea) {
  MapService service{m_settings};
  service.setAnimationEnabled(false);
  QQuickItem* map = showMap(service);
  ASSERT_NE(map, nullptr);
  // In the order left, top, right, bottom. In the 640 by 480 window this leaves 120 to 580 across
  // and 40 to 390 down.
  const QMargins margins(120, 40, 60, 90);
  // Given by its north-west and south-east corners.
  const QGeoRectangle rectangle(QGeoCoordinate(47.47, 8.66), QGeoCoordinate(47.44, 8.71));
  // The test emits the service's request signal itself, so the computed bounds go straight to the
  // view at position 0, the left one.
  emit service.requestMoveMap(MapPosition::LEFT,
                              service.calculateBoundsForMapAnimation(rectangle, margins, kWindow));
  QTest::qWait(100);
  for (const QGeoCoordinate& corner : {rectangle.topLeft(), rectangle.topRight(),
                                       rectangle.bottomLeft(), rectangle.bottomRight()}) {
    const QPointF p = pixelOf(map, corner);
    SCOPED_TRACE(QStringLiteral("%1, %2").arg(p.x()).arg(p.y()).toStdString());
    // One pixel of slack on each side allows for rounding in the bounds and in the conversion back
    // to pixels.
    EXPECT_GE(p.x(), margins.left() - 1.0);
    EXPECT_LE(p.x(), kWindow.width() - margins.right() + 1.0);
    EXPECT_GE(p.y(), margins.top() - 1.0);
    EXPECT_LE(p.y(), kWindow.height() - margins.bottom() + 1.0);
  }
}

TEST_F(ProjectMapTest, theCentrePointShowsAPointASixthAboveTheMiddle) {
  MapService service{m_settings};
  service.setAnimationEnabled(false);
  QQuickItem* map = showMap(service);
  ASSERT_NE(map, nullptr);
  QGeoShape region;
  QSize size;
  // The calculation below needs the region and size the map shows now, so the view is asked first.
  // If no answer came within the call, the size would differ from kWindow and the test would stop.
  service.invokeOnViewportReceived(MapPosition::LEFT, &service,
                                   [&](const QGeoShape& r, const QSize& s, auto&&...) {
                                     region = r;
                                     size = s;
                                   });
  ASSERT_EQ(size, kWindow);
  const QGeoCoordinate point(47.4561, 8.6822);
  service.moveMapToCoordinate(MapPosition::LEFT, service.calculateMapCenterPoint(
                                                     point, region.boundingGeoRectangle(), size));
  QTest::qWait(100);
  const QPointF p = pixelOf(map, point);
  EXPECT_NEAR(p.x(), kWindow.width() / 2.0, 1.0);
  // 480 / 2 - 480 / 6 = 160, so the point sits 80 pixels above the middle and the map's centre
  // lies south of it.
  EXPECT_NEAR(p.y(), kWindow.height() / 2.0 - kWindow.height() / 6.0, 1.0);
}

TEST_F(ProjectMapTest, anItemOnTheMapSurfaceStaysOnItsGroundWhenTheMapIsResized) {
  // A layer's image is such an item; the map is narrower while a sidebar shows beside it and
  // shorter while a progress bar shows below it.
  m_settings.setSatelliteBasemapUrl(QString());
  m_settings.setStreetBasemapUrl(QString());
  MapService service{m_settings};
  service.setAnimationEnabled(false);
  QQuickItem* map = showMap(service);
  ASSERT_NE(map, nullptr);
  // The item is added while the map is 520 by 424. Growing back to 640 by 480 moves the map's
  // centre by 60 pixels across and 28 down, and the item has to move with it.
  window->resize(kWindow.width() - 120, kWindow.height() - 56);
  QTest::qWait(100);

  const QGeoCoordinate corner = service.initialCenter();
  // drawn at one map pixel a pixel at the present zoom, so on the map's surface
  const std::unique_ptr<QObject> square =
      addMapItem(map, QStringLiteral(R"(
      import QtQuick 2.15
      import QtLocation 5.15
      import QtPositioning 5.15
      MapQuickItem {
        coordinate: QtPositioning.coordinate(%1, %2); anchorPoint: Qt.point(0, 0); zoomLevel: %3
        sourceItem: Rectangle { width: 40; height: 40; color: "#d00000" }
      })")
                          .arg(corner.latitude(), 0, 'f', 9)
                          .arg(corner.longitude(), 0, 'f', 9)
                          .arg(map->property("zoomLevel").toDouble(), 0, 'f', 9));
  ASSERT_NE(square, nullptr);
  QTest::qWait(100);
  window->resize(kWindow);
  QTest::qWait(200);

  const QImage image = desktop::testing::grab(*window);
  desktop::testing::saveScreenshot("ProjectMap-resized", image);
  const QPointF at = pixelOf(map, corner);
  // still the map's centre, as before the resize
  EXPECT_NEAR(at.x(), kWindow.width() / 2.0, 1.0);
  EXPECT_NEAR(at.y(), kWindow.height() / 2.0, 1.0);
  const auto colourAt = [&](double dx, double dy) {
    return image.pixelColor(QPointF(at.x() + dx, at.y() + dy).toPoint());
  };
  // The samples run down the middle of the 40 pixel square: 4 and 36 lie four pixels inside its
  // top and bottom edges, -4 and 44 four pixels outside. A vertical shift of more than a few
  // pixels turns one of them wrong.
  EXPECT_EQ(colourAt(20, 4), QColor("#d00000"));
  EXPECT_EQ(colourAt(20, 36), QColor("#d00000"));
  EXPECT_EQ(colourAt(20, -4), kBackground);
  EXPECT_EQ(colourAt(20, 44), kBackground);
}

TEST_F(ProjectMapTest, theLocationIndicatorShowsTheCurrentDevicePosition) {
  // The test keeps this pointer to play the device: it emits positions and raises the error
  // through it.
  auto* source = new gps::testing::ScriptedPositionSource;
  auto positioner = std::make_unique<GpsPositioner>(m_settings, source);
  MapService service{m_settings};
  service.setAnimationEnabled(false);
  ASSERT_NE(showMap(service), nullptr);
  auto* view = desktop::testing::findItem(window->contentItem(), "view")
                   ->property("item")
                   .value<QQuickItem*>();
  // Handed over as a plain QObject pointer, the form in which a QML property can hold it.
  view->setProperty("gpsPositioner", QVariant::fromValue<QObject*>(positioner.get()));
  QQuickItem* map = currentMap();
  auto* indicator = desktop::testing::findItem(map, "locationIndicator");
  ASSERT_NE(indicator, nullptr);
  // Before the first position there is nothing to point at, so the indicator must not show at some
  // default place.
  EXPECT_FALSE(indicator->isVisible());

  const QGeoCoordinate device(47.4551, 8.6790);
  emit source->positionUpdated(QGeoPositionInfo(device, QDateTime::currentDateTimeUtc()));
  QTest::qWait(200);
  EXPECT_TRUE(indicator->isVisible());
  const QImage image = desktop::testing::grab(*window);
  desktop::testing::saveScreenshot("ProjectMap-location", image);
  const QPoint at = pixelOf(map, device).toPoint();
  // Checks the place as well as the visibility: the indicator's colour has to lie exactly where
  // the map puts the device.
  EXPECT_EQ(image.pixelColor(at), QColor("#1e88e5"));

  // An error from the source must hide the indicator again, rather than leave it at the last known
  // position.
  source->fail(QGeoPositionInfoSource::ClosedError);
  QTest::qWait(100);
  EXPECT_FALSE(indicator->isVisible());
}

TEST_F(ProjectMapTest, aRightRequestIsAnsweredByTheRightMap) {
  MapService service{m_settings};
  ASSERT_NE(showMap(service, 0), nullptr);
  // The next showMap call overwrites `window`, so the left one is kept here to prove that there
  // are two.
  QQuickWindow* left = window;
  ASSERT_NE(showMap(service, 1), nullptr);
  // The two windows start at the same size. Only a different one shows which map has answered.
  window->resize(300, 200);
  QTest::qWait(100);
  ASSERT_NE(left, window);
  QSize size;
  service.invokeOnViewportReceived(MapPosition::RIGHT, &service,
                                   [&](const QGeoShape&, const QSize& s, auto&&...) { size = s; });
  EXPECT_EQ(size, QSize(300, 200));
}

}  // namespace
