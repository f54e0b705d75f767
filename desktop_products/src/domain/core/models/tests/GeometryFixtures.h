#pragma once

// Small geometries near Zurich (UTM zone 32N) for the geometry item tests:
// open map paths, clockwise on the map unless said otherwise, and the same
// shapes as vector-file geometries with closed rings.

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QList>
#include <QVector>

#include <algorithm>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/Geometry.h"

namespace geometrytest {

using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;

constexpr double kLat = 47.37;
constexpr double kLng = 8.54;

// North-west, north-east, south-east, south-west: clockwise on the map.
inline QList<QGeoCoordinate> square(double lat, double lng, double sizeDeg) {
  return {{lat + sizeDeg, lng}, {lat + sizeDeg, lng + sizeDeg}, {lat, lng + sizeDeg}, {lat, lng}};
}

inline QList<QGeoCoordinate> reversedPath(QList<QGeoCoordinate> path) {
  std::reverse(path.begin(), path.end());
  return path;
}

// A square of `sizeDeg` with, when holeDeg > 0, a counter-clockwise square
// hole of holeDeg in its middle.
inline QGeoPolygon squarePolygon(double lat, double lng, double sizeDeg, double holeDeg = 0) {
  QGeoPolygon polygon(square(lat, lng, sizeDeg));
  if (holeDeg > 0) {
    const double margin = (sizeDeg - holeDeg) / 2;
    polygon.addHole(reversedPath(square(lat + margin, lng + margin, holeDeg)));
  }
  return polygon;
}

// `count` squares of 0.001° in a row going east, 0.002° apart.
inline QVector<QGeoPolygon> squaresInARow(int count, double lat = kLat) {
  QVector<QGeoPolygon> polygons;
  for (int i = 0; i < count; ++i) polygons.append(squarePolygon(lat, kLng + 0.002 * i, 0.001));
  return polygons;
}

inline std::vector<quarn::coordinates::LatLng> closedRing(const QList<QGeoCoordinate>& path) {
  std::vector<quarn::coordinates::LatLng> ring;
  for (const QGeoCoordinate& c : path) ring.push_back({c.latitude(), c.longitude()});
  if (!ring.empty()) ring.push_back(ring.front());
  return ring;
}

// The polygons as a vector-file geometry of `type`, rings closed.
inline LatLngGeometry quarnGeometry(quarn::geometry::GeometryType type,
                                    const QVector<QGeoPolygon>& polygons) {
  LatLngGeometry geometry;
  geometry.type = type;
  for (const QGeoPolygon& polygon : polygons) {
    quarn::geometry::Polygon<quarn::coordinates::LatLng> entry;
    entry.outer = closedRing(polygon.path());
    for (int hole = 0; hole < polygon.holesCount(); ++hole) {
      entry.inners.push_back(closedRing(polygon.holePath(hole)));
    }
    geometry.polygons.push_back(entry);
  }
  return geometry;
}

}  // namespace geometrytest
