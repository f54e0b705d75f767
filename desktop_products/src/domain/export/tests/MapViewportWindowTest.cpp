// The viewport against a real Qt Location map: a Map item of the offline
// "itemsoverlay" plug-in, in a window on the X server of xvfb-run.

#include "domain/export/MapViewport.h"

#include <gtest/gtest.h>

#include <QGeoShape>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>

#include "testing/WindowTesting.h"

namespace {

// Initialised before main starts, so the surface format is in place before any window is made.
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

// Each test gets its own window and map. A test moves the map, reads back the camera it took,
// gives that camera to a MapViewport and compares where both put the same coordinates.
class MapViewportAgainstQtLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.loadData(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        import QtLocation 5.15
        Window {
          width: 1300; height: 900; visible: true
          Map {
            objectName: "map"; width: 800; height: 600
            plugin: Plugin { name: "itemsoverlay" }
          }
        })");
    // On a QML error loadData leaves no root object. A failed ASSERT in SetUp keeps the test body
    // from running, so the body can use map unchecked.
    ASSERT_FALSE(engine.rootObjects().isEmpty());
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    map = desktop::testing::findItem(window->contentItem(), "map");
    ASSERT_NE(map, nullptr);
    // The map gets ready some time after the load, so events are processed until then, for at most
    // 5 s.
    ASSERT_TRUE(QTest::qWaitFor([this] { return map->property("mapReady").toBool(); }, 5000));
  }

  // Moves the map and returns the viewport of the camera the map took.
  MapViewport show(const QSize& size, const QGeoCoordinate& center, double zoom) {
    // Size and zoom go first because Qt Location limits the centre's latitude by both. A camera
    // the map had to limit comes back changed from viewportOfMap().
    map->setSize(size);
    map->setProperty("zoomLevel", zoom);
    map->setProperty("center", QVariant::fromValue(center));
    return viewportOfMap();
  }
  MapViewport viewportOfMap() const {
    MapViewport viewport;
    viewport.setViewportSize(map->size().toSize());
    viewport.setCamera(map->property("center").value<QGeoCoordinate>(),
                       map->property("zoomLevel").toDouble());
    return viewport;
  }
  QPointF fromCoordinate(const QGeoCoordinate& coordinate) const {
    QPointF position;
    // The false turns clipping off: positions outside the map come back as numbers instead of NaN.
    // Corners can land there by a rounding error.
    EXPECT_TRUE(QMetaObject::invokeMethod(map, "fromCoordinate", Q_RETURN_ARG(QPointF, position),
                                          Q_ARG(QGeoCoordinate, coordinate), Q_ARG(bool, false)));
    return position;
  }

  QQmlApplicationEngine engine;
  // Owned through the engine's window, so it is valid only as long as engine is.
  QQuickItem* map = nullptr;
};

TEST_F(MapViewportAgainstQtLocation, CornersLandWithinHalfAPixel) {
  // The last centre is 0.001° west of 180°, so almost the whole right half of the map wraps to
  // negative longitudes.
  const QList<QGeoCoordinate> centers = {
      QGeoCoordinate(47.3769, 8.5417), QGeoCoordinate(-33.8688, 151.2093),
      QGeoCoordinate(64.1466, -21.9426), QGeoCoordinate(0.5, 179.999)};
  const QList<QSize> sizes = {QSize(800, 600), QSize(1201, 799)};
  int compared = 0;
  for (const QSize& size : sizes) {
    for (const QGeoCoordinate& center : centers) {
      for (double zoom = 3.0; zoom <= 20.0; zoom += 0.5) {
        for (const double fraction : {0.0, 0.37}) {
          const MapViewport viewport = show(size, center, zoom + fraction);
          // If the map limited the camera, both sides could still agree, but on another view than
          // the one meant.
          ASSERT_NEAR(viewport.zoomLevel(), zoom + fraction, 1e-9);
          ASSERT_NEAR(viewport.center().distanceTo(center), 0.0, 0.01);
          const int w = size.width();
          const int h = size.height();
          for (const QPointF& corner : {QPointF(0, 0), QPointF(w, 0), QPointF(0, h), QPointF(w, h),
                                        QPointF(w / 3.0, h / 7.0)}) {
            const QGeoCoordinate coordinate = viewport.itemPositionToCoordinate(corner);
            // The coordinate comes from our inverse projection, so Qt has to return the corner;
            // the forward projection is then held against Qt's result.
            const QPointF qt = fromCoordinate(coordinate);
            EXPECT_NEAR(qt.x(), corner.x(), 0.5)
                << zoom + fraction << " " << coordinate.toString().toStdString();
            EXPECT_NEAR(qt.y(), corner.y(), 0.5)
                << zoom + fraction << " " << coordinate.toString().toStdString();
            const QPointF ours = viewport.coordinateToItemPosition(coordinate);
            EXPECT_NEAR(ours.x(), qt.x(), 0.5);
            EXPECT_NEAR(ours.y(), qt.y(), 0.5);
            ++compared;
          }
        }
      }
    }
  }
  EXPECT_EQ(compared, 2 * 4 * 35 * 2 * 5);
}

// Qt's fit takes the same margin on every side; ours then gives its camera.
TEST_F(MapViewportAgainstQtLocation, FitsGiveQtsCamera) {
  const QList<QGeoRectangle> regions = {
      QGeoRectangle(QGeoCoordinate(47.40, 8.50), QGeoCoordinate(47.35, 8.60)),
      QGeoRectangle(QGeoCoordinate(-12.0, -77.2), QGeoCoordinate(-12.4, -77.1)),
      QGeoRectangle(QGeoCoordinate(52.0, 4.0), QGeoCoordinate(51.0, 6.0))};
  for (const QGeoRectangle& region : regions) {
    for (const int margin : {0, 10, 40}) {
      // Each fit starts from the same far-off camera, so a fit that did nothing could not pass on
      // the one before.
      show(QSize(900, 700), QGeoCoordinate(10.0, 10.0), 5.0);
      // The call moves the map's own camera, whereas ours only returns one, which setCamera
      // applies below.
      ASSERT_TRUE(QMetaObject::invokeMethod(map, "fitViewportToGeoShape", Q_ARG(QGeoShape, region),
                                            Q_ARG(QVariant, QVariant(margin))));
      const MapViewport qt = viewportOfMap();
      MapViewport ours;
      ours.setViewportSize(QSize(900, 700));
      const MapViewport::Fit fit =
          ours.fitViewportToGeoRectangle(region, QMargins(margin, margin, margin, margin));
      EXPECT_NEAR(fit.zoomLevel, qt.zoomLevel(), 1e-6) << margin;
      ours.setCamera(fit.center, fit.zoomLevel);
      for (const QGeoCoordinate& corner : {region.topLeft(), region.bottomRight()}) {
        const QPointF qtPosition = fromCoordinate(corner);
        const QPointF position = ours.coordinateToItemPosition(corner);
        EXPECT_NEAR(position.x(), qtPosition.x(), 0.5);
        EXPECT_NEAR(position.y(), qtPosition.y(), 0.5);
      }
    }
  }
}

}  // namespace
