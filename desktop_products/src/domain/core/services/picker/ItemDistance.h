#pragma once

// How close the mouse is to the items on the map, in map pixels at the
// view's zoom level, and which item a mouse event hits.

#include <QGeoCoordinate>

#include <vector>

class GeometryItem;

namespace picker {

// Items closer than this many squared pixels (5 pixels) are hit.
constexpr double kHitSquaredPixels = 25.0;

// The squared pixel distance from `point` to the item's outline: the path of
// a line, the outer rings of a polygon's parts. Points are never hit, and
// neither is anything outside the item's bounding box: both give the largest
// double.
double squaredPixelDistance(const GeometryItem& geometry, const QGeoCoordinate& point,
                            double zoomLevel);

// The index of the nearest geometry closer than 5 pixels, -1 for none; the
// first of equally near ones wins, and null entries are skipped.
int nearestHit(const std::vector<const GeometryItem*>& geometries, const QGeoCoordinate& point,
               double zoomLevel);

}  // namespace picker
