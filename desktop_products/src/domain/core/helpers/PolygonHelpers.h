#pragma once

// Set operations on areal geometries: the part of a geometry inside another,
// a geometry less others, and the union of geometries. Every operand passes a
// validity gate first (rings may come open and in either orientation; they
// must not cross themselves or each other, and polygons of one geometry must
// not overlap); the arithmetic is planar in degrees with latitude as x and
// longitude as y. Results have closed rings, outer rings clockwise and holes
// counter-clockwise on the map, kind Polygon for one polygon, MultiPolygon
// for more and Undefined for none; attributes are never carried over.
//
// Failures (an operand that fails the gate, or the geometry library giving
// up on a degenerate overlay) are logged as warnings with the prefix
// "PolygonHelper: "; nothing is thrown. The clip and the difference then give
// the empty geometry, the union leaves its geometry unchanged.
//
// Stateless: any thread, concurrently.

#include <vector>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/Geometry.h"

namespace core::helpers {

using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;

// The part of `geometry` that lies inside `boundary`.
LatLngGeometry clipGeometry(const LatLngGeometry& geometry, const LatLngGeometry& boundary);

// `geometry` less every geometry of `subtracting`, in order. One operand that
// fails the gate empties the whole result.
LatLngGeometry difference(const LatLngGeometry& geometry,
                          const std::vector<LatLngGeometry>& subtracting);

// Replaces `geometry` whole (kind, point, polygons, attributes) by the union
// of itself and every geometry of `others`; an empty list still normalises
// its rings and clears its attributes. Every operand passes the gate before
// any is united.
void unionGeometry(LatLngGeometry& geometry, const std::vector<LatLngGeometry>& others);

}  // namespace core::helpers
