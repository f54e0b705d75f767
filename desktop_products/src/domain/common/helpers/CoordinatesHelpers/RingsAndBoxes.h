#pragma once

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/Geometry.h"

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QList>
#include <QMarginsF>
#include <QVariant>

#include <utility>

// Ring closing, bounding boxes and sizes of map-view areas. Distances are in
// metres and azimuths in degrees clockwise from north, as QGeoCoordinate
// measures them on the WGS 84 sphere. All functions are reentrant and may run
// on any thread.
namespace helpers::coordinates {

// With at least two items, removes the last when it is the same coordinate
// (QGeoCoordinate equality) as the first.
void removeClosingPoint(QList<QVariant>& ring);

// Appends a copy of the first point to each ring of the polygon, outer and
// inner, that has at least two points and whose last point differs from its
// first (practically exact comparison; a NaN position always differs).
void addClosingPoint(quarn::geometry::Polygon<quarn::coordinates::LatLng>& polygon);
// addClosingPoint on every polygon of the geometry.
void addClosingPoints(quarn::geometry::Geometry<quarn::coordinates::LatLng>& geometry);

// An invalid rectangle becomes the single point; a valid one grows to contain
// it. An invalid coordinate leaves a valid rectangle as it is.
void extendBoundingBox(QGeoRectangle& rectangle, const QGeoCoordinate& coordinate);
// Grows each side of a valid rectangle outwards by its margin in metres.
void extendBoundingBox(QGeoRectangle& rectangle, const QMarginsF& marginsM);
// The same distance on all four sides.
void extendBoundingBox(QGeoRectangle& rectangle, double marginM);

// Moves each side of the rectangle out by factor times its extent, so that
// width and height grow by 1 + 2 * factor; the result is (north-west,
// south-east).
std::pair<quarn::coordinates::LatLng, quarn::coordinates::LatLng> enlargeGeoReactangle(
    const quarn::coordinates::LatLng& northWest, const quarn::coordinates::LatLng& southEast,
    double factor);

// The bounding box of the coordinates held by the variants, invalid when none
// is a valid coordinate.
QGeoRectangle createBoundingBox(const QList<QVariant>& coordinates);

// (width, height) in metres: the lengths of the top and the left edge.
std::pair<double, double> areaDimensionInMeters(const QGeoRectangle& rectangle);

// Degrees of longitude (X) or latitude (Y) per cell when the top (X) or left
// (Y) edge is divided into whole cells of about cellM metres; fewer than two
// cells, and a cell size of 0 or less, give the whole span as one cell.
double calculateResolutionXInDegrees(const QGeoRectangle& rectangle, int cellM);
double calculateResolutionYInDegrees(const QGeoRectangle& rectangle, int cellM);

}  // namespace helpers::coordinates
