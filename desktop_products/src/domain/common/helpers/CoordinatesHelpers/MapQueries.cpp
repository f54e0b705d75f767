/*
 * Answers questions about winding, distance, extreme points and visibility by projecting
 * coordinates to map points and doing plane geometry on them. Each question picks the origin that
 * suits it: the first coordinate for winding and extremes, the query point for distances, the
 * view's top-left corner for the region tests. The winding overloads all end in the one for map
 * points. An invalid origin arrives as an empty point list, which the winding, distance and
 * extreme-point functions turn into their own fallback results.
 */
#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"

#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/common/helpers/CoordinatesHelpers/detail/Rings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace helpers::coordinates {

using quarn::coordinates::LatLng;

namespace {

// The winding order and the order by map y are the same at every zoom level.
constexpr double kWindingZoom = 3.0;
constexpr double kExtremeZoom = 19.0;
// Start value of the minimum search, which a smaller distance replaces, and the result when no
// segment was measured.
constexpr double kNoDistance = std::numeric_limits<double>::max();

template <typename Item>
bool isClockwiseGeoRing(const QList<Item>& ring) {
  // Keeps first() off an empty list. A ring of two items passes on and is clockwise by the
  // three-point rule of the map-point overload.
  if (ring.size() < 2) {
    return false;
  }
  // An invalid first item gives no points, and an empty ring is clockwise.
  return isClockwiseWindingOrder(
      geoCoordinatesToMapPoints(kWindingZoom, detail::toGeoCoordinate(ring.first()), ring));
}

// The squared distance from the origin to the segment from a to b.
double squaredDistanceToSegment(const QPointF& a, const QPointF& b) {
  const QPointF d = b - a;
  // t is the origin's position along the segment times squaredLength, so both ends can be tested
  // without a division. For a = (-1, 2) and b = (3, 2), t is 4 and squaredLength 16; the closest
  // point is (0, 2) and the result 4.
  const double t = -QPointF::dotProduct(a, d);
  const double squaredLength = QPointF::dotProduct(d, d);
  // A segment of zero length has t = 0 and returns here, so the division below never sees a
  // squaredLength of 0.
  if (t <= 0.0) {
    return QPointF::dotProduct(a, a);
  }
  if (t >= squaredLength) {
    return QPointF::dotProduct(b, b);
  }
  const QPointF closest = a + d * t / squaredLength;
  return QPointF::dotProduct(closest, closest);
}

// The squared distance from the origin to the open path through points.
double closestSquaredDistanceToPath(const QVector<QPointF>& points) {
  double closest = kNoDistance;
  for (int i = 1; i < points.size(); ++i) {
    const double distance = squaredDistanceToSegment(points[i - 1], points[i]);
    // A segment with an end that has no place on the map measures NaN; it is left out and the rest
    // of the path still counts.
    if (!std::isnan(distance)) {
      closest = std::min(closest, distance);
    }
  }
  return closest;
}

// The index of the point that select (std::min_element or std::max_element
// over map y) picks, or -1 when there are no map points.
template <typename Select>
int indexOfSelectedMapPoint(const QList<QGeoCoordinate>& coordinates, Select select) {
  if (coordinates.isEmpty()) {
    return -1;
  }
  // Taking the first coordinate as origin shifts all y values equally, so their order is
  // unaffected.
  const QVector<QPointF> points =
      geoCoordinatesToMapPoints(kExtremeZoom, coordinates.first(), coordinates);
  if (points.isEmpty()) {
    return -1;
  }
  const auto byY = [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); };
  // Points and coordinates have the same order and length, so the offset is also the index into
  // coordinates.
  return static_cast<int>(select(points.begin(), points.end(), byY) - points.begin());
}

QGeoCoordinate coordinateAt(const QList<QGeoCoordinate>& coordinates, int index) {
  return index < 0 ? QGeoCoordinate() : coordinates[index];
}

// The midpoints of the area's edges on the view's pixel grid.
struct EdgePoints {
  QPointF south;
  QPointF north;
  QPointF west;
  QPointF east;
};

EdgePoints edgePoints(const QGeoRectangle& area, const QGeoRectangle& visibleRegion, double zoom) {
  // An area 200 m wide and 100 m high puts the west and east points 100 m from the centre and the
  // north and south points 50 m from it.
  const std::pair<double, double> widthHeightM = areaDimensionInMeters(area);
  const double halfWidthM = widthHeightM.first / 2.0;
  const double halfHeightM = widthHeightM.second / 2.0;
  const QGeoCoordinate centre = area.center();
  const QGeoCoordinate viewTopLeft = visibleRegion.topLeft();
  const auto toView = [&](double distanceM, double azimuthDeg) {
    return geoCoordinateToMapPixelPoint(zoom, viewTopLeft,
                                        centre.atDistanceAndAzimuth(distanceM, azimuthDeg));
  };
  // The order must match the fields of EdgePoints: south, north, west, east.
  return {toView(halfHeightM, 180.0), toView(halfHeightM, 0.0), toView(halfWidthM, -90.0),
          toView(halfWidthM, 90.0)};
}

}  // namespace

bool isClockwiseWindingOrder(const QVector<QPointF>& ring) {
  int count = ring.size();
  // Without the repeated point, a ring a, b, a counts as two points and falls under the size rule
  // below.
  if (count > 0 && detail::practicallyEqual(ring.first(), ring.last())) {
    --count;
  }
  if (count < 3) {
    return true;
  }
  // Long rings of large map coordinates would lose the small terms in a double
  // sum.
  long double sum = 0.0L;
  // Sums twice the signed area edge by edge, starting with the edge from the last point to the
  // first. With y pointing down, clockwise is negative: (0, 0), (1, 0), (1, 1) gives -1 + 0 + 0 =
  // -1.
  for (int i = 0; i < count; ++i) {
    const QPointF& current = ring[i];
    const QPointF& previous = ring[i == 0 ? count - 1 : i - 1];
    const double product = (current.x() - previous.x()) * (current.y() + previous.y());
    sum += product;
  }
  // A ring without area, such as three points in a line, sums to 0 and is not clockwise; a NaN sum
  // gives false too.
  return sum < 0.0L;
}

bool isClockwiseWindingOrder(const QList<QGeoCoordinate>& ring) { return isClockwiseGeoRing(ring); }

bool isClockwiseWindingOrder(const QList<QVariant>& ring) { return isClockwiseGeoRing(ring); }

bool isClockwiseWindingOrder(const std::vector<LatLng>& ring) {
  if (ring.empty()) {
    return true;
  }
  return isClockwiseWindingOrder(latLngToMapPoints(kWindingZoom, ring.front(), ring));
}

double calculateClosestSquaredDistanceFromPointToPath(const QGeoCoordinate& point,
                                                      const QList<QGeoCoordinate>& path,
                                                      double zoom, bool closed) {
  // Relative to the point itself, so that the point is the origin.
  const QVector<QPointF> points = geoCoordinatesToMapPoints(zoom, point, path);
  const double open = closestSquaredDistanceToPath(points);
  // The emptiness test protects last() and first() below. If the path already ends at its first
  // coordinate, the closing segment has zero length and cannot change the minimum.
  if (!closed || points.isEmpty()) {
    return open;
  }
  return std::min(open, closestSquaredDistanceToPath({points.last(), points.first()}));
}

int indexOfGeoCoordinateWithHighestPixelPosition(const QList<QGeoCoordinate>& coordinates) {
  // The lambda is needed because std::min_element is a template and cannot be passed by its bare
  // name. Map y grows to the south, so the smallest y is the highest point.
  return indexOfSelectedMapPoint(coordinates, [](auto first, auto last, auto less) {
    return std::min_element(first, last, less);
  });
}

int indexOfGeoCoordinateWithLowestPixelPosition(const QList<QGeoCoordinate>& coordinates) {
  return indexOfSelectedMapPoint(coordinates, [](auto first, auto last, auto less) {
    return std::max_element(first, last, less);
  });
}

std::pair<QGeoCoordinate, QGeoCoordinate> highestLowestPointsFromGeoCoordinates(
    const QList<QGeoCoordinate>& coordinates) {
  return {coordinateAt(coordinates, indexOfGeoCoordinateWithHighestPixelPosition(coordinates)),
          coordinateAt(coordinates, indexOfGeoCoordinateWithLowestPixelPosition(coordinates))};
}

bool isOutsideOfVisibleRegion(const QGeoRectangle& area, const QMargins& margins,
                              const QGeoRectangle& visibleRegion, const QSize& size, double zoom) {
  const EdgePoints edges = edgePoints(area, visibleRegion, zoom);
  // The margins push the area's edges outwards, and touching the border counts as outside: in a
  // view 800 wide with a right margin of 50, an east edge at 750 is outside and one at 749 is not.
  return edges.south.y() + margins.bottom() >= size.height() ||
         edges.north.y() - margins.top() <= 0.0 ||
         edges.east.x() + margins.right() >= size.width() || edges.west.x() - margins.left() <= 0.0;
}

bool cuttingVisibleRegion(const QGeoRectangle& area, const QMargins& margins,
                          const QGeoRectangle& visibleRegion, const QSize& size, double zoom) {
  const EdgePoints edges = edgePoints(area, visibleRegion, zoom);
  // Two boxes overlap when each starts before the other ends, on both axes. An area larger than
  // the view passes too: without margins, west -100 and east 900 overlap a view 800 wide.
  return edges.west.x() < size.width() - margins.right() && edges.east.x() > margins.left() &&
         edges.north.y() < size.height() - margins.bottom() && edges.south.y() > margins.top();
}

}  // namespace helpers::coordinates
