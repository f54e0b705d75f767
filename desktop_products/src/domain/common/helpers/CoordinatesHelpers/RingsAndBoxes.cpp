/*
 * Closes rings, grows bounding boxes and divides their spans into cells, working in place on
 * arguments taken by non-const reference. Ring closing goes from geometry to polygon to closeRing.
 * createBoundingBox starts with an invalid rectangle and feeds it one coordinate at a time through
 * extendBoundingBox. The resolution functions count cells in metres, with the edge lengths from
 * areaDimensionInMeters, and return their size in degrees.
 */
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"

#include "domain/common/helpers/CoordinatesHelpers/detail/Rings.h"

#include <cmath>
#include <vector>

namespace helpers::coordinates {

using quarn::coordinates::LatLng;

namespace {

void closeRing(std::vector<LatLng>& ring) {
  // The comparison makes closing repeatable: a ring that is already closed gets no second closing
  // point.
  if (ring.size() >= 2 && !detail::practicallyEqual(ring.front(), ring.back())) {
    // A copy, since push_back may reallocate under the reference.
    const LatLng first = ring.front();
    ring.push_back(first);
  }
}

// The span divided into the number of whole cells that fit into edgeM, at
// least one.
double degreesPerCell(double spanDeg, double edgeM, int cellM) {
  // Dropping the fraction makes cells at least cellM long: an edge of 95 m with 10 m cells gives 9
  // cells, so a span of 0.9° gives 0.1° per cell. The test on cellM also prevents a division by
  // zero.
  const double cells = cellM > 0 ? std::trunc(edgeM / cellM) : 0.0;
  return cells >= 2.0 ? spanDeg / cells : spanDeg;
}

}  // namespace

void removeClosingPoint(QList<QVariant>& ring) { detail::removeClosingGeoCoordinate(ring); }

void addClosingPoint(quarn::geometry::Polygon<LatLng>& polygon) {
  closeRing(polygon.outer);
  for (std::vector<LatLng>& inner : polygon.inners) {
    closeRing(inner);
  }
}

void addClosingPoints(quarn::geometry::Geometry<LatLng>& geometry) {
  for (quarn::geometry::Polygon<LatLng>& polygon : geometry.polygons) {
    addClosingPoint(polygon);
  }
}

void extendBoundingBox(QGeoRectangle& rectangle, const QGeoCoordinate& coordinate) {
  // A default-constructed rectangle is invalid and has no corners to extend, so the first
  // coordinate sets both. If that coordinate is invalid, the rectangle stays invalid and the next
  // one starts it afresh.
  if (!rectangle.isValid()) {
    rectangle.setTopLeft(coordinate);
    rectangle.setBottomRight(coordinate);
    return;
  }
  rectangle.extendRectangle(coordinate);
}

// The top-left corner carries the north and west sides and the bottom-right corner the east and
// south sides, so moving these two is enough.
void extendBoundingBox(QGeoRectangle& rectangle, const QMarginsF& marginsM) {
  // Each step starts from the corner as the previous step left it.
  rectangle.extendRectangle(rectangle.topLeft().atDistanceAndAzimuth(marginsM.top(), 0.0));
  rectangle.extendRectangle(rectangle.topLeft().atDistanceAndAzimuth(marginsM.left(), -90.0));
  rectangle.extendRectangle(rectangle.bottomRight().atDistanceAndAzimuth(marginsM.right(), 90.0));
  rectangle.extendRectangle(rectangle.bottomRight().atDistanceAndAzimuth(marginsM.bottom(), 180.0));
}

void extendBoundingBox(QGeoRectangle& rectangle, double marginM) {
  extendBoundingBox(rectangle, QMarginsF(marginM, marginM, marginM, marginM));
}

std::pair<LatLng, LatLng> enlargeGeoReactangle(const LatLng& northWest, const LatLng& southEast,
                                               double factor) {
  // Both extents are taken before a side moves. Latitudes 10 and 0 with factor 0.1 become 11 and
  // -1, a height of 12 = 10 * 1.2.
  const double heightDeg = northWest.lat - southEast.lat;
  const double widthDeg = southEast.lng - northWest.lng;
  return {{northWest.lat + heightDeg * factor, northWest.lng - widthDeg * factor},
          {southEast.lat - heightDeg * factor, southEast.lng + widthDeg * factor}};
}

QGeoRectangle createBoundingBox(const QList<QVariant>& coordinates) {
  QGeoRectangle box;
  for (const QVariant& coordinate : coordinates) {
    extendBoundingBox(box, detail::toGeoCoordinate(coordinate));
  }
  return box;
}

std::pair<double, double> areaDimensionInMeters(const QGeoRectangle& rectangle) {
  const QGeoCoordinate topLeft = rectangle.topLeft();
  return {topLeft.distanceTo(rectangle.topRight()), topLeft.distanceTo(rectangle.bottomLeft())};
}

double calculateResolutionXInDegrees(const QGeoRectangle& rectangle, int cellM) {
  return degreesPerCell(rectangle.bottomRight().longitude() - rectangle.topLeft().longitude(),
                        areaDimensionInMeters(rectangle).first, cellM);
}

double calculateResolutionYInDegrees(const QGeoRectangle& rectangle, int cellM) {
  // Latitude falls from top to bottom, so top minus bottom gives a positive span; it pairs with
  // the height, the second value.
  return degreesPerCell(rectangle.topLeft().latitude() - rectangle.bottomRight().latitude(),
                        areaDimensionInMeters(rectangle).second, cellM);
}

}  // namespace helpers::coordinates
