/*
 * Prints coordinates and points as number pairs with twelve significant digits, so that small
 * differences show when a GoogleTest comparison fails.
 */
#pragma once

#include "Common/coordinates/LatLng.h"

#include <QGeoCoordinate>
#include <QPointF>

#include <iomanip>
#include <ostream>

// Readable values in failure messages.

namespace quarn::coordinates {
// Has to sit in the namespace of LatLng, where GoogleTest finds it by argument-dependent lookup.
inline void PrintTo(const LatLng& position, std::ostream* os) {
  *os << std::setprecision(12) << "(" << position.lat << ", " << position.lng << ")";
}
}  // namespace quarn::coordinates

inline void PrintTo(const QGeoCoordinate& coordinate, std::ostream* os) {
  *os << std::setprecision(12) << "(" << coordinate.latitude() << ", " << coordinate.longitude()
      << ")";
}

inline void PrintTo(const QPointF& point, std::ostream* os) {
  *os << std::setprecision(12) << "(" << point.x() << ", " << point.y() << ")";
}
