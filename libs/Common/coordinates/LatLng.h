#pragma once

namespace quarn::coordinates {

// A geographic position on WGS 84 in decimal degrees. Latitude comes first, in
// memory and in every pair handed to the projection library. Nothing is
// normalised on construction: each operation states the range it accepts.
struct LatLng {
  double lat = 0.0;  // positive north
  double lng = 0.0;  // positive east
};

// Exact comparison of both fields.
inline bool operator==(const LatLng& a, const LatLng& b) {
  return a.lat == b.lat && a.lng == b.lng;
}
inline bool operator!=(const LatLng& a, const LatLng& b) { return !(a == b); }

}  // namespace quarn::coordinates
