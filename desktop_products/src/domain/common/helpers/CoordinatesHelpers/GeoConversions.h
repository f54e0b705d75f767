#pragma once

#include "Common/coordinates/GpsCoordinates.h"
#include "Common/coordinates/LatLng.h"
#include "Common/geometry/Geometry.h"

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QGeoShape>
#include <QList>
#include <QVariant>
#include <QVector>

#include <utility>
#include <vector>

// Conversions between the map view's Qt Positioning types and the positions
// and geometries of the processing library. All functions are reentrant and
// may run on any thread.
namespace helpers::coordinates {

// Latitude and longitude; the altitude is dropped and validity is not checked.
quarn::coordinates::LatLng geoCoordToLatLng(const QGeoCoordinate& coordinate);
// A two-dimensional coordinate.
QGeoCoordinate latLngToGeoCoord(const quarn::coordinates::LatLng& position);
// A three-dimensional coordinate: latitude, longitude and altitude.
QGeoCoordinate gpsCoordToGeoCoord(const quarn::GpsCoordinates& position);
// Latitude and longitude; the altitude is dropped.
quarn::coordinates::LatLng gpsCoordToLatLng(const quarn::GpsCoordinates& position);

// Each variant cast to QGeoCoordinate; a variant of another type gives an
// invalid coordinate.
QList<QGeoCoordinate> toGeoCoordinates(const QList<QVariant>& coordinates);
// The outer paths of all polygons joined in order; holes are left out.
QList<QGeoCoordinate> toGeoCoordinates(const QVector<QGeoPolygon>& polygons);
// Two-dimensional coordinates in order, or an empty list as soon as one
// position is not a valid coordinate.
QList<QGeoCoordinate> convertCoordinates(const std::vector<quarn::coordinates::LatLng>& positions);

// Geometries built from map-view coordinates, taken without validity checks,
// with empty attributes. Rings are not closed.
quarn::geometry::Geometry<quarn::coordinates::LatLng> toPoint(const QGeoCoordinate& coordinate);
quarn::geometry::Geometry<quarn::coordinates::LatLng> toLine(const QGeoCoordinate& coordinate);
quarn::geometry::Geometry<quarn::coordinates::LatLng> toLine(
    const QVector<QGeoCoordinate>& coordinates);
quarn::geometry::Geometry<quarn::coordinates::LatLng> toPolygon(const QGeoCoordinate& coordinate);
quarn::geometry::Geometry<quarn::coordinates::LatLng> toPolygon(
    const QVector<QGeoCoordinate>& coordinates);
// The corners top-left, bottom-left, bottom-right, top-right.
quarn::geometry::Geometry<quarn::coordinates::LatLng> toPolygon(const QGeoRectangle& rectangle);

// One map polygon per polygon of the geometry (one for a point geometry), in
// order. Polygons whose outer ring is empty or holds an invalid position are
// logged at WARNING and skipped. The closing point is removed from the outer
// ring of polygon and multipolygon geometries and from every hole; lines keep
// their path unchanged.
QVector<QGeoPolygon> toPolygons(
    const quarn::geometry::Geometry<quarn::coordinates::LatLng>& geometry);

// Top-left and bottom-right corner of the shape's bounding rectangle.
std::pair<quarn::coordinates::LatLng, quarn::coordinates::LatLng> toLatLngNWAndSE(
    const QGeoShape& shape);

}  // namespace helpers::coordinates
