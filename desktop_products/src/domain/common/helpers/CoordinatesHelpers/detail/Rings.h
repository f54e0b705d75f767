#pragma once

#include "Common/coordinates/LatLng.h"

#include <QGeoCoordinate>
#include <QList>
#include <QPointF>
#include <QVariant>

#include <cmath>
#include <limits>

namespace helpers::coordinates::detail {

// Ring closing tests on positions and map points tolerate only the smallest
// normal double, so they are practically exact; NaN never equals anything.
inline bool practicallyEqual(double a, double b) {
  return !std::isnan(a) && !std::isnan(b) && std::abs(a - b) <= std::numeric_limits<double>::min();
}

inline bool practicallyEqual(const quarn::coordinates::LatLng& a,
                             const quarn::coordinates::LatLng& b) {
  return practicallyEqual(a.lat, b.lat) && practicallyEqual(a.lng, b.lng);
}

inline bool practicallyEqual(const QPointF& a, const QPointF& b) {
  return practicallyEqual(a.x(), b.x()) && practicallyEqual(a.y(), b.y());
}

// A variant of another type gives an invalid coordinate.
inline QGeoCoordinate toGeoCoordinate(const QVariant& item) { return item.value<QGeoCoordinate>(); }
inline const QGeoCoordinate& toGeoCoordinate(const QGeoCoordinate& item) { return item; }

// Rings from the map view compare their ends with Qt's own coordinate equality.
template <typename Item>
void removeClosingGeoCoordinate(QList<Item>& ring) {
  if (ring.size() >= 2 && toGeoCoordinate(ring.first()) == toGeoCoordinate(ring.last())) {
    ring.removeLast();
  }
}

}  // namespace helpers::coordinates::detail
