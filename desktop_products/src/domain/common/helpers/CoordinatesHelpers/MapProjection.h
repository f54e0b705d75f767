#pragma once

#include "Common/coordinates/LatLng.h"

#include <Eigen/Core>

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QList>
#include <QMatrix4x4>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QVariant>
#include <QVector>

#include <vector>

// The map's pixel grid: the web-mercator unit square of the flat map (x from 0
// at 180° W to 1 at 180° E, y from 0 at the north edge to 1 at the south edge)
// scaled by 2^(zoom + 8), so the world is 256 pixels wide at zoom 0. Map points
// are relative to an origin position (as a rule the view's top-left corner),
// with x growing to the east and y to the south.
//
// Positions whose latitude is 90° or more in magnitude have no place on the
// map: they are logged at ERROR and projected to NaN map points. Invalid
// (NaN) positions project to NaN map points without a log line. Rounded pixels
// of a NaN point are 0.
//
// All functions are reentrant and may run on any thread.
namespace helpers::coordinates {

// 2^(zoom + 8): map pixels per flat-map unit.
double squareUnitToPixelFactor(double zoom);

// Flat-map coordinates of a position; (NaN, NaN) after an ERROR log line when
// |lat| >= 90, so that callers that use the result unchecked draw nothing.
Eigen::Vector2d latLngToSquareUnitEarthTopLeft(const quarn::coordinates::LatLng& position);

// (flat(position) - originUnit) * factor; factor is a pixel factor such as
// squareUnitToPixelFactor(zoom), not a zoom.
QPointF convertLatLngToPoint(const Eigen::Vector2d& originUnit, double factor,
                             const quarn::coordinates::LatLng& position);

// The map point of convertLatLngToPoint rounded to the nearest integer, halves
// away from zero, as (x, y). Values beyond the range of a 32-bit int saturate
// at its limits; NaN gives 0.
Eigen::Vector2<long> convertLatLngToPixel(const Eigen::Vector2d& originUnit, double factor,
                                          const quarn::coordinates::LatLng& position);

// Map points of the positions relative to origin.
QVector<QPointF> latLngToMapPoints(double zoom, const quarn::coordinates::LatLng& origin,
                                   const std::vector<quarn::coordinates::LatLng>& positions);

// Map points relative to topLeft; empty when topLeft is not valid. The listed
// coordinates are not checked.
QVector<QPointF> geoCoordinatesToMapPoints(double zoom, const QGeoCoordinate& topLeft,
                                           const QList<QGeoCoordinate>& coordinates);
// The same after toGeoCoordinates: a variant of another type than
// QGeoCoordinate gives a NaN point.
QVector<QPointF> geoCoordinatesToMapPoints(double zoom, const QGeoCoordinate& topLeft,
                                           const QList<QVariant>& coordinates);

// The map point of one coordinate relative to topLeft; (NaN, NaN) when topLeft
// is not valid.
QPointF geoCoordinateToMapPixelPoint(double zoom, const QGeoCoordinate& topLeft,
                                     const QGeoCoordinate& coordinate);
// That point rounded to the nearest integer, halves away from zero, saturated
// at the limits of int; (0, 0) when topLeft is not valid.
QPoint geoCoordinateToMapPixel(double zoom, const QGeoCoordinate& topLeft,
                               const QGeoCoordinate& coordinate);

// Resizes out to the size of the polygon's path and fills it with the map
// points of the path; holes are ignored and topLeft is not checked.
void geoPolygonToMapPixelPolygon(double zoom, const QGeoCoordinate& topLeft,
                                 const QGeoPolygon& polygon, QPolygonF& out);

// Turns a homography from an image's pixels to flat-map offsets into a drawing
// matrix from the image's pixels to map pixels at zoom. The homography's third
// row becomes the matrix's fourth (w) row; the z row is zero, so z is ignored.
QMatrix4x4 computeMatrix(const Eigen::Matrix3d& homography, double zoom);

}  // namespace helpers::coordinates
