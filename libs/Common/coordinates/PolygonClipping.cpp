/*
 * Cuts a polygon down to a latitude/longitude rectangle by running it through four half-planes in
 * turn, the output ring of one pass being the input of the next. Rings stay open and keep their
 * vertex order throughout.
 */
#include "Common/coordinates/PolygonClipping.h"

#include <algorithm>

namespace quarn::coordinates {
namespace {

// One side of the clipping rectangle: the points whose `coordinate` is on the
// kept side of `boundary` (inclusive).
struct HalfPlane {
  double LatLng::*coordinate;
  double boundary;
  bool keepAbove;

  bool contains(const LatLng& point) const {
    return keepAbove ? point.*coordinate >= boundary : point.*coordinate <= boundary;
  }
};

// One Sutherland-Hodgman pass.
std::vector<LatLng> clip(const std::vector<LatLng>& input, const HalfPlane& halfPlane) {
  std::vector<LatLng> output;
  const size_t n = input.size();
  for (size_t i = 0; i < n; ++i) {
    // Index 0 wraps to the last vertex, which closes the ring; an empty input skips the loop, so n
    // is not 0 here.
    const LatLng& previous = input[(i + n - 1) % n];
    const LatLng& current = input[i];
    const bool currentInside = halfPlane.contains(current);
    if (currentInside != halfPlane.contains(previous)) {
      // The points lie on different sides, so the divisor is not 0. For boundary 10, current 12
      // and previous 8, t is -2 / -4 = 0.5, the midpoint. The crossing is added before `current`
      // to keep the ring in order.
      const double t = (halfPlane.boundary - current.*halfPlane.coordinate) /
                       (previous.*halfPlane.coordinate - current.*halfPlane.coordinate);
      output.push_back({current.lat + t * (previous.lat - current.lat),
                        current.lng + t * (previous.lng - current.lng)});
    }
    if (currentInside) {
      output.push_back(current);
    }
  }
  return output;
}

bool allShare(const std::vector<LatLng>& points, double LatLng::*coordinate) {
  return std::all_of(points.begin(), points.end(), [&](const LatLng& point) {
    return point.*coordinate == points.front().*coordinate;
  });
}

}  // namespace

std::vector<LatLng> clipPolygon(const std::vector<LatLng>& polygon, const LatLng& cornerA,
                                const LatLng& cornerB) {
  const HalfPlane halfPlanes[] = {
      {&LatLng::lat, std::min(cornerA.lat, cornerB.lat), true},
      {&LatLng::lat, std::max(cornerA.lat, cornerB.lat), false},
      {&LatLng::lng, std::min(cornerA.lng, cornerB.lng), true},
      {&LatLng::lng, std::max(cornerA.lng, cornerB.lng), false},
  };
  std::vector<LatLng> result = polygon;
  for (const HalfPlane& halfPlane : halfPlanes) {
    result = clip(result, halfPlane);
  }
  // Boundaries are inclusive, so a polygon that only touches the rectangle along an edge survives
  // the passes as a flat ring and is dropped here.
  if (result.empty() || allShare(result, &LatLng::lat) || allShare(result, &LatLng::lng)) {
    return {};
  }
  return result;
}

}  // namespace quarn::coordinates
