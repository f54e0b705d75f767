#pragma once

namespace quarn {

// A geographic position on WGS 84; a default one is (0, 0, 0). Readers that may find no position
// mark it with NaN latitude and longitude (coordinateFromMetadata, Common/image/metadataHelpers.h).
struct GpsCoordinates {
  double latitude = 0.0;   // degrees, north positive
  double longitude = 0.0;  // degrees, east positive
  double altitude = 0.0;   // metres
};

}  // namespace quarn
