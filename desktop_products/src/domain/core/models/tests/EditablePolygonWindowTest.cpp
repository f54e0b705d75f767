// An edited multipolygon on a real map (xvfb): a MapPolygon per polygon,
// bound to the item's geoPolygons, follows movePoint and movePoints on screen. Qt's
// MapPolygon draws the outer path only, so the first polygon's hole is
// filled on screen. The screenshots are kept in the build's "screenshots"
// folder.

#include <gtest/gtest.h>

#include <QColor>
#include <QPointF>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "domain/core/models/EditableGeometryItem.h"
#include "domain/core/models/tests/GeometryFixtures.h"
#include "testing/WindowTesting.h"

namespace {

using namespace geometrytest;

// Used for the QML fill and for the pixel test alike. It is opaque, so a filled pixel has exactly
// this colour.
constexpr const char* kFill = "#3080ff";

class EditablePolygonWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The second square spans kLng + 0.013 to + 0.017, leaving a gap of 0.003° to the first, so a
    // pixel belongs to one polygon at most.
    const QVector<QGeoPolygon> polygons = {squarePolygon(kLat, kLng, 0.01, 0.004),
                                           squarePolygon(kLat + 0.002, kLng + 0.013, 0.004)};
    m_source.reset(GeometryItem::create(
        quarnGeometry(quarn::geometry::GeometryType::MultiPolygon, polygons), nullptr));
    ASSERT_TRUE(m_source);
    m_item = std::make_unique<EditableGeometryItem>(m_source.get(), nullptr);
    // Must come before loadData, because the bindings to editedGeometry are evaluated while the
    // scene loads.
    m_engine.rootContext()->setContextProperty("editedGeometry", m_item.get());
    m_engine.loadData(QStringLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        import QtLocation 5.15
        import QtPositioning 5.15
        Window {
          width: 480; height: 400; visible: true; color: "#202020"
          Map {
            objectName: "map"
            anchors.fill: parent
            plugin: Plugin { name: "itemsoverlay" }
            color: "#202020"
            center: QtPositioning.coordinate(%1, %2)
            zoomLevel: 14.5
            copyrightsVisible: false
            MapPolygon {
              objectName: "first"
              geoShape: editedGeometry.geoPolygons[0]
              color: "%3"
              border.color: "yellow"
              border.width: 2
            }
            MapPolygon {
              objectName: "second"
              geoShape: editedGeometry.geoPolygons[1]
              color: "%3"
              border.color: "yellow"
              border.width: 2
            }
          }
        })")
                          .arg(kLat + 0.005)
                          .arg(kLng + 0.009)
                          .arg(kFill)
                          .toUtf8());
    // loadData returns nothing; a scene that failed to load shows up as an empty list of root
    // objects.
    ASSERT_FALSE(m_engine.rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().first());
    ASSERT_NE(m_window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    // Gives the map time to lay itself out and draw before its coordinates are turned into pixels.
    QTest::qWait(100);
    m_map = desktop::testing::findItem(m_window->contentItem(), "map");
    ASSERT_NE(m_map, nullptr);
  }

  // The window pixel of a coordinate.
  QPoint pixelOf(const QGeoCoordinate& coordinate) const {
    QPointF point;
    // The false switches off clipping to the viewport, so a coordinate outside the visible map
    // still gets a position. The result is in the map's own system and is mapped to the scene
    // afterwards.
    QMetaObject::invokeMethod(m_map, "fromCoordinate", Q_RETURN_ARG(QPointF, point),
                              Q_ARG(QGeoCoordinate, coordinate), Q_ARG(bool, false));
    return m_map->mapToScene(point).toPoint();
  }
  static bool isFill(const QImage& shot, const QPoint& pixel) {
    // An exact match, so sample points must stay clear of the yellow border and of blended edge
    // pixels.
    return QColor(shot.pixel(pixel)) == QColor(kFill);
  }
  QImage grabAndKeep(const char* name) {
    // Lets the event loop run so that the changed bindings are drawn before the grab.
    QTest::qWait(50);
    const QImage shot = desktop::testing::grab(*m_window);
    EXPECT_FALSE(desktop::testing::saveScreenshot(name, shot).isEmpty());
    return shot;
  }

  std::unique_ptr<GeometryItem> m_source;
  std::unique_ptr<EditableGeometryItem> m_item;
  // Declared after the items and so destroyed before them: the QML bindings are gone by the time
  // the edited item is deleted.
  QQmlApplicationEngine m_engine;
  QQuickWindow* m_window = nullptr;
  QQuickItem* m_map = nullptr;
};

TEST_F(EditablePolygonWindow, thePolygonsFollowTheEditsOnScreen) {
  // 0.001° above the first polygon's southern edge. A shift of 0.002° north uncovers it.
  const QGeoCoordinate inFirst(kLat + 0.001, kLng + 0.001);
  // Above the second polygon, whose top is at kLat + 0.006. With the corner at kLat + 0.011 the
  // slanted top edge passes this longitude at about kLat + 0.01075, so the point is then inside.
  const QGeoCoordinate dragged(kLat + 0.0085, kLng + 0.0168);
  QImage shot = grabAndKeep("editable-polygon-start");
  EXPECT_TRUE(isFill(shot, pixelOf(inFirst)));
  EXPECT_TRUE(isFill(shot, pixelOf({kLat + 0.004, kLng + 0.015})));  // the second polygon
  EXPECT_FALSE(isFill(shot, pixelOf(dragged)));
  EXPECT_FALSE(isFill(shot, pixelOf({kLat + 0.011, kLng + 0.005})));

  // The north-east corner of the second polygon is dragged north in steps.
  for (int step = 1; step <= 10; ++step) {
    // Vertex 1 of a square is its north-east corner. Ten steps of 0.0005° take it from kLat +
    // 0.006 to + 0.011.
    m_item->movePoint(1, {kLat + 0.006 + 0.0005 * step, kLng + 0.017}, 1);
    QTest::qWait(10);
  }
  shot = grabAndKeep("editable-polygon-moved");
  EXPECT_TRUE(isFill(shot, pixelOf(dragged)));
  EXPECT_TRUE(isFill(shot, pixelOf(inFirst)));

  // The first polygon moves north as a whole.
  m_item->movePoints(0.002, 0, 0, -1);
  shot = grabAndKeep("editable-polygon-shifted");
  // The southern edge now lies at kLat + 0.002 and the northern one at + 0.012, so the fill has
  // left the first sample point and reached the one at + 0.011.
  EXPECT_FALSE(isFill(shot, pixelOf(inFirst)));
  EXPECT_TRUE(isFill(shot, pixelOf({kLat + 0.011, kLng + 0.005})));
  // The second polygon keeps its dragged shape while the first one moves.
  EXPECT_TRUE(isFill(shot, pixelOf(dragged)));
}

}  // namespace
