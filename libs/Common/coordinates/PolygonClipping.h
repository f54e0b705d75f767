#pragma once

#include "Common/coordinates/LatLng.h"

#include <vector>

namespace quarn::coordinates {

// Clips an open ring (the last vertex joins the first) to the latitude/longitude
// rectangle spanned by two corners given in any order. Points on the rectangle's
// edges count as inside. Returns an empty list when nothing remains or when
// every remaining vertex has the same latitude, or the same longitude (a strip
// without area). Longitudes are not wrapped: a rectangle across the
// antimeridian must be given in continuous longitudes.
std::vector<LatLng> clipPolygon(const std::vector<LatLng>& polygon, const LatLng& cornerA,
                                const LatLng& cornerB);

}  // namespace quarn::coordinates
