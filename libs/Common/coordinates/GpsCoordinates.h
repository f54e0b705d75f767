#pragma once

namespace quarn {

// A geographic position on WGS 84. Latitude and longitude are NaN when the position is not known.
struct GpsCoordinates {
  double latitude = 0.0;   // degrees, north positive
  double longitude = 0.0;  // degrees, east positive
  double altitude = 0.0;   // metres
};

}  // namespace quarn
