/*
 * Converts positions and shapes between Qt's positioning types and the LatLng geometry used
 * elsewhere. Lines and polygons are stored alike, as one polygon whose outer ring holds the
 * points, and only the geometry's type tells them apart. On the way back to Qt, toPolygons checks
 * each ring through convertCoordinates and leaves out those that Qt does not accept.
 */
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"

#include "domain/common/helpers/CoordinatesHelpers/detail/Rings.h"

#include "Common/utils/Log.h"

namespace helpers::coordinates {

using quarn::coordinates::LatLng;
using quarn::geometry::Geometry;
using quarn::geometry::GeometryType;

namespace {

// A line or polygon geometry of one polygon whose outer ring is `ring`.
Geometry<LatLng> singleRingGeometry(GeometryType type, std::vector<LatLng> ring) {
  Geometry<LatLng> geometry;
  geometry.type = type;
  geometry.polygons.resize(1);
  geometry.polygons.front().outer = std::move(ring);
  return geometry;
}

std::vector<LatLng> toLatLngs(const QVector<QGeoCoordinate>& coordinates) {
  std::vector<LatLng> positions;
  positions.reserve(static_cast<std::size_t>(coordinates.size()));
  for (const QGeoCoordinate& coordinate : coordinates) {
    positions.push_back(geoCoordToLatLng(coordinate));
  }
  return positions;
}

}  // namespace

// LatLng has no height, so the altitude of the coordinate is lost here.
LatLng geoCoordToLatLng(const QGeoCoordinate& coordinate) {
  return {coordinate.latitude(), coordinate.longitude()};
}

// A latitude or longitude out of range is not corrected but gives an invalid coordinate, which
// convertCoordinates looks for.
QGeoCoordinate latLngToGeoCoord(const LatLng& position) {
  return QGeoCoordinate(position.lat, position.lng);
}

// The only conversion here that passes an altitude on.
QGeoCoordinate gpsCoordToGeoCoord(const quarn::GpsCoordinates& position) {
  return QGeoCoordinate(position.latitude, position.longitude, position.altitude);
}

LatLng gpsCoordToLatLng(const quarn::GpsCoordinates& position) {
  return {position.latitude, position.longitude};
}

QList<QGeoCoordinate> toGeoCoordinates(const QList<QVariant>& coordinates) {
  QList<QGeoCoordinate> result;
  result.reserve(coordinates.size());
  for (const QVariant& coordinate : coordinates) {
    result.append(detail::toGeoCoordinate(coordinate));
  }
  return result;
}

// Joins the outer paths into one list. Holes are left out, and the result no longer shows where
// one polygon ends and the next begins.
QList<QGeoCoordinate> toGeoCoordinates(const QVector<QGeoPolygon>& polygons) {
  QList<QGeoCoordinate> result;
  for (const QGeoPolygon& polygon : polygons) {
    result.append(polygon.path());
  }
  return result;
}

QList<QGeoCoordinate> convertCoordinates(const std::vector<LatLng>& positions) {
  QList<QGeoCoordinate> result;
  result.reserve(static_cast<int>(positions.size()));
  for (const LatLng& position : positions) {
    const QGeoCoordinate coordinate = latLngToGeoCoord(position);
    // One bad position discards the whole list, so that a shape is not drawn with a corner
    // missing. For example, latitudes 10 and 95 give an empty list, because 95 is above 90.
    // Callers take an empty result as the sign of failure, and an empty input looks the same to
    // them.
    if (!coordinate.isValid()) {
      return {};
    }
    result.append(coordinate);
  }
  return result;
}

// A point is kept in its own member, and the list of polygons stays empty.
Geometry<LatLng> toPoint(const QGeoCoordinate& coordinate) {
  Geometry<LatLng> geometry;
  geometry.type = GeometryType::Point;
  geometry.point = geoCoordToLatLng(coordinate);
  return geometry;
}

Geometry<LatLng> toLine(const QGeoCoordinate& coordinate) {
  return singleRingGeometry(GeometryType::LineString, {geoCoordToLatLng(coordinate)});
}

Geometry<LatLng> toLine(const QVector<QGeoCoordinate>& coordinates) {
  return singleRingGeometry(GeometryType::LineString, toLatLngs(coordinates));
}

Geometry<LatLng> toPolygon(const QGeoCoordinate& coordinate) {
  return singleRingGeometry(GeometryType::Polygon, {geoCoordToLatLng(coordinate)});
}

// The ring is stored as given, and no closing point is added.
Geometry<LatLng> toPolygon(const QVector<QGeoCoordinate>& coordinates) {
  return singleRingGeometry(GeometryType::Polygon, toLatLngs(coordinates));
}

Geometry<LatLng> toPolygon(const QGeoRectangle& rectangle) {
  // The corners run counterclockwise from the top left, and the first is not repeated at the end.
  return toPolygon(QVector<QGeoCoordinate>{rectangle.topLeft(), rectangle.bottomLeft(),
                                           rectangle.bottomRight(), rectangle.topRight()});
}

// The result can be shorter than geometry.polygons, because a polygon with an invalid or empty
// outer ring is skipped with a warning, so indexes need not match.
QVector<QGeoPolygon> toPolygons(const Geometry<LatLng>& geometry) {
  QVector<QGeoPolygon> result;
  if (geometry.type == GeometryType::Point) {
    const QList<QGeoCoordinate> path = convertCoordinates({geometry.point});
    if (!path.isEmpty()) {
      // A point becomes a polygon with a single vertex. An invalid point gives an empty result
      // without a warning.
      result.append(QGeoPolygon(path));
    }
    return result;
  }
  // Lines are shown as polygons along their path, so only areas lose the
  // closing point that the map polygon adds by itself.
  const bool isArea =
      geometry.type == GeometryType::Polygon || geometry.type == GeometryType::MultiPolygon;
  for (const auto& polygon : geometry.polygons) {
    QList<QGeoCoordinate> path = convertCoordinates(polygon.outer);
    if (path.isEmpty()) {
      QUARN_LOG(quarn::log::LogLevel::WARNING)
          << "Invalid geo coordinates provided to create a GeometryItem.";
      continue;
    }
    if (isArea) {
      // A ring stored as A, B, C, A becomes A, B, C.
      detail::removeClosingGeoCoordinate(path);
    }
    QGeoPolygon mapPolygon(path);
    for (const std::vector<LatLng>& inner : polygon.inners) {
      QList<QGeoCoordinate> hole = convertCoordinates(inner);
      detail::removeClosingGeoCoordinate(hole);
      mapPolygon.addHole(hole);
    }
    result.append(mapPolygon);
  }
  return result;
}

// The corners come from the bounding box, so for a circle or polygon they need not lie on the
// shape itself.
std::pair<LatLng, LatLng> toLatLngNWAndSE(const QGeoShape& shape) {
  const QGeoRectangle box = shape.boundingGeoRectangle();
  return {geoCoordToLatLng(box.topLeft()), geoCoordToLatLng(box.bottomRight())};
}

}  // namespace helpers::coordinates
