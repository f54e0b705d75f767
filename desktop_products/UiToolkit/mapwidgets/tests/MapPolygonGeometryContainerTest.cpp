// The container's box around all its polygons as polygons are edited one at
// a time: it follows every edit that moves a polygon's box, in or out.

#include "UiToolkit/mapwidgets/MapPolygonGeometryContainer.h"

#include <gtest/gtest.h>

#include <QGeoPolygon>
#include <QGeoRectangle>

#include <functional>

namespace mapwidgets {
namespace {

QGeoPolygon square(double lat, double lon, double size) {
  return QGeoPolygon({{lat, lon}, {lat, lon + size}, {lat - size, lon + size}, {lat - size, lon}});
}

// What Qt makes of the corners of every polygon's box, in list order.
QGeoRectangle boxAround(const QVector<QGeoPolygon>& polygons) {
  QGeoRectangle box;
  for (const QGeoPolygon& polygon : polygons) {
    const QGeoRectangle own = polygon.boundingGeoRectangle();
    for (const QGeoCoordinate& corner : {own.topLeft(), own.bottomRight()}) {
      if (!box.isValid()) {
        box.setTopLeft(corner);
        box.setBottomRight(corner);
      } else {
        box.extendRectangle(corner);
      }
    }
  }
  return box;
}

TEST(MapPolygonGeometryContainerTest, theBoxAroundAllPolygonsFollowsEachEdit) {
  struct Edit {
    const char* what;
    std::function<void(QVector<QGeoPolygon>&)> apply;
  };
  const Edit edits[] = {
      {"a vertex inside the box moves",
       [](QVector<QGeoPolygon>& p) {
         p[1].replaceCoordinate(2, {46.95, 8.15});
       }},
      {"a corner moves out",
       [](QVector<QGeoPolygon>& p) {
         p[2].replaceCoordinate(1, {47.5, 9.5});
       }},
      {"the same corner moves back in",
       [](QVector<QGeoPolygon>& p) {
         p[2].replaceCoordinate(1, {47.2, 8.8});
       }},
      {"the outermost polygon shrinks",
       [](QVector<QGeoPolygon>& p) { p[0] = square(47.0, 8.05, 0.01); }},
      {"a polygon is added", [](QVector<QGeoPolygon>& p) { p.append(square(46.0, 7.0, 0.1)); }},
      {"every polygon is removed", [](QVector<QGeoPolygon>& p) { p.clear(); }},
      {"polygons come back", [](QVector<QGeoPolygon>& p) { p = {square(45.0, 6.0, 0.2)}; }},
  };
  MapPolygonGeometryContainer container;
  QVector<QGeoPolygon> polygons{square(47.1, 7.9, 0.3), square(47.0, 8.0, 0.1),
                                square(47.2, 8.5, 0.1)};
  container.setPolygons(polygons);
  EXPECT_EQ(container.boundingBox(), boxAround(polygons));
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.what);
    edit.apply(polygons);
    container.setPolygons(polygons);
    EXPECT_EQ(container.boundingBox(), boxAround(polygons));
  }

  // Cleared, an empty list has no box.
  container.clear();
  container.setPolygons({});
  EXPECT_FALSE(container.boundingBox().isValid());
}

}  // namespace
}  // namespace mapwidgets
