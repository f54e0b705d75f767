#pragma once

#include "Common/coordinates/LatLng.h"

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QList>
#include <QMargins>
#include <QPointF>
#include <QSize>
#include <QVariant>
#include <QVector>

#include <utility>
#include <vector>

// Geometric questions of the map view, answered on the map's pixel grid (see
// MapProjection.h). All functions are reentrant and may run on any thread.
namespace helpers::coordinates {

// Clockwise as seen on the map, whose y axis points down. A last point equal
// to the first is left out; rings of fewer than three points are clockwise.
bool isClockwiseWindingOrder(const QVector<QPointF>& ring);
// The ring projected at zoom 3 relative to its first coordinate. False for
// fewer than two items; true when the first item is not a valid coordinate.
bool isClockwiseWindingOrder(const QList<QGeoCoordinate>& ring);
bool isClockwiseWindingOrder(const QList<QVariant>& ring);
// The ring projected at zoom 3 relative to its first position; true when empty.
bool isClockwiseWindingOrder(const std::vector<quarn::coordinates::LatLng>& ring);

// Smallest squared distance in map pixels at zoom from point to the segments of
// path, with the segment from the last to the first coordinate when closed.
// Without any segment (fewer than two coordinates, open; an empty path or an
// invalid point) the result is the largest finite double; a closed path of
// one coordinate gives the squared distance to it.
double calculateClosestSquaredDistanceFromPointToPath(const QGeoCoordinate& point,
                                                      const QList<QGeoCoordinate>& path,
                                                      double zoom, bool closed);

// Index of the northernmost (highest) or southernmost (lowest) coordinate on the
// map; the earliest wins a tie. -1 for an empty list or an invalid first
// coordinate.
int indexOfGeoCoordinateWithHighestPixelPosition(const QList<QGeoCoordinate>& coordinates);
int indexOfGeoCoordinateWithLowestPixelPosition(const QList<QGeoCoordinate>& coordinates);
// The highest and the lowest coordinate, invalid coordinates where the indices
// are -1.
std::pair<QGeoCoordinate, QGeoCoordinate> highestLowestPointsFromGeoCoordinates(
    const QList<QGeoCoordinate>& coordinates);

// The region tests place the midpoints of the area's four edges on the view's
// pixel grid at zoom, relative to the top-left corner of visibleRegion, for a
// view of the given size in pixels.
//
// True unless the whole area lies strictly inside the view shrunk by the
// margins.
bool isOutsideOfVisibleRegion(const QGeoRectangle& area, const QMargins& margins,
                              const QGeoRectangle& visibleRegion, const QSize& size, double zoom);
// True when the area's box overlaps the inside of the view shrunk by the
// margins (each margin shrinks its own side); an area that only touches the
// view's border is not drawn.
bool cuttingVisibleRegion(const QGeoRectangle& area, const QMargins& margins,
                          const QGeoRectangle& visibleRegion, const QSize& size, double zoom);

}  // namespace helpers::coordinates
