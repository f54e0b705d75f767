#pragma once

#include <iomanip>
#include <ostream>

#include "Common/coordinates/LatLng.h"

namespace quarn::coordinates {

// Readable positions in test failure messages (found by GoogleTest through
// argument-dependent lookup).
inline void PrintTo(const LatLng& point, std::ostream* os) {
  *os << std::setprecision(12) << "(" << point.lat << ", " << point.lng << ")";
}

}  // namespace quarn::coordinates
