/*
 * Projects coordinates to pixels and picks extreme ones for the label code. "Highest" has two
 * meanings here: largest longitude for coordinates, smallest y for pixels.
 */
#include "domain/export/decorators/DecoratorHelpers.h"

#include <limits>

#include "domain/export/MapViewport.h"

namespace decoratorHelpers {

QVector<QPointF> coordinatesToPixels(const MapViewport& projection,
                                     const QVector<QGeoCoordinate>& coordinates) {
  QVector<QPointF> pixels;
  pixels.reserve(coordinates.size());
  for (const QGeoCoordinate& coordinate : coordinates)
    pixels.append(coordinateToPixel(projection, coordinate));
  return pixels;
}

QPointF coordinateToPixel(const MapViewport& projection, const QGeoCoordinate& coordinate) {
  return projection.coordinateToItemPosition(coordinate);
}

QGeoCoordinate findHighestCoordinate(const QList<QGeoCoordinate>& coordinates) {
  QGeoCoordinate highest;
  for (const QGeoCoordinate& coordinate : coordinates) {
    if (!coordinate.isValid()) continue;
    // The first valid coordinate is taken as it comes; the strict comparison then keeps the
    // earlier of two equal ones.
    if (!highest.isValid() || coordinate.longitude() > highest.longitude()) highest = coordinate;
  }
  return highest;
}

QPointF findHighestPoint(const QVector<QPointF>& points) {
  // Starting from the largest double lets any ordinary point replace it. For y values 40, 25 and
  // 25 the second point is returned.
  QPointF highest(0.0, std::numeric_limits<double>::max());
  for (const QPointF& point : points)
    if (point.y() < highest.y()) highest = point;
  return highest;
}

}  // namespace decoratorHelpers
