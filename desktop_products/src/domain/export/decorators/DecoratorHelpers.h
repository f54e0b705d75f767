#pragma once

// Point and coordinate helpers of the annotation layer.

#include <QGeoCoordinate>
#include <QList>
#include <QPointF>
#include <QVector>

class MapViewport;

namespace decoratorHelpers {

// Each coordinate at its output pixel, not clipped to the viewport.
QVector<QPointF> coordinatesToPixels(const MapViewport& projection,
                                     const QVector<QGeoCoordinate>& coordinates);
QPointF coordinateToPixel(const MapViewport& projection, const QGeoCoordinate& coordinate);
// The easternmost coordinate (the first of equal ones); invalid for none.
QGeoCoordinate findHighestCoordinate(const QList<QGeoCoordinate>& coordinates);
// The point highest on the image, of smallest y (the first of equal ones);
// (0, largest double) for none.
QPointF findHighestPoint(const QVector<QPointF>& points);

}  // namespace decoratorHelpers
