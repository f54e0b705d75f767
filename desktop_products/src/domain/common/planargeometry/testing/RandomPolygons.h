#pragma once

// Random polygons for the tests and benchmarks of the planar geometry, and
// their text form for the Python peers (GEOS through OGR, the earcut binding).

#include "domain/common/planargeometry/Earcut.h"

#include <QPointF>

#include <random>
#include <string>
#include <vector>

namespace planargeometry::testing {

// A simple star-shaped outer ring of outerPoints points around (cx, cy) with
// radii between 0.8 and 1 times radius, and `holes` (at most 9) disjoint
// star-shaped holes of 3 to 12 points in cells of a 3 x 3 grid inside it;
// the holes lie inside the outer ring when it has six points or more.
// Each ring's winding is chosen at random; points are in general position.
helpers::geometry::EarcutRings randomPolygonWithHoles(std::mt19937& rng, int outerPoints, int holes,
                                                      double cx = 0.0, double cy = 0.0,
                                                      double radius = 100.0);

// One line: the ring count, then per ring its point count and x y pairs, with
// round-trip precision.
std::string toPeerLine(const helpers::geometry::EarcutRings& rings);
std::string toPeerLine(const std::vector<std::vector<QPointF>>& rings);

// The rings as QPointF rings.
std::vector<std::vector<QPointF>> toQPointRings(const helpers::geometry::EarcutRings& rings);

// A ring of `points` points drawn uniformly from the square [0, side)^2: as a
// rule it crosses itself once it has five points or more.
std::vector<QPointF> randomRing(std::mt19937& rng, int points, double side);

}  // namespace planargeometry::testing
