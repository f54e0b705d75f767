#pragma once

// Map positions a given number of map pixels away from another at a zoom
// level, measured with the map's own pixel projection.

#include <QGeoCoordinate>

#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"

namespace pickertest {

// `pixels` map pixels at `zoom` south of `at` (north for negative pixels).
inline QGeoCoordinate southByPixels(const QGeoCoordinate& at, double pixels, double zoom) {
  const double stepDeg = 1e-6;
  const QGeoCoordinate below(at.latitude() - stepDeg, at.longitude());
  const double pixelsPerDeg =
      helpers::coordinates::geoCoordinateToMapPixelPoint(zoom, at, below).y() / stepDeg;
  return QGeoCoordinate(at.latitude() - pixels / pixelsPerDeg, at.longitude());
}

}  // namespace pickertest
