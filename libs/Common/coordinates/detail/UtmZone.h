#pragma once

#include <algorithm>
#include <cmath>

namespace quarn::coordinates::detail {

// The longitude in (-180, 180]; fmod keeps the sign, so both ends are folded.
inline double reduceLongitude(double lng) {
  const double reduced = std::fmod(lng, 360.0);
  if (reduced > 180.0) {
    return reduced - 360.0;
  }
  if (reduced <= -180.0) {
    return reduced + 360.0;
  }
  return reduced;
}

// The 6-degree UTM zone (1 to 60) of a longitude; 180 and -180 are both in
// zone 60.
inline int utmZone(double lng) {
  return std::min(static_cast<int>(std::floor((reduceLongitude(lng) + 180.0) / 6.0)) + 1, 60);
}

}  // namespace quarn::coordinates::detail
