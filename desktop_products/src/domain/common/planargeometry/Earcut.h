#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace helpers::geometry {

// Points [x, y] of closed rings (the last point is not repeated), the outer
// ring first, then its holes. Windings may be either way.
using EarcutPoint = std::array<double, 2>;
using EarcutRings = std::vector<std::vector<EarcutPoint>>;

// Triangulates the polygon by ear clipping with hole bridging: three vertex
// indices per triangle, counting the points of all rings consecutively (the
// outer ring's first, then each hole's in ring order). A simple polygon of n
// points and h simple holes, with no repeated or collinear neighbouring
// points, gives n - 2 + 2h triangles; degenerate input gives fewer, an outer
// ring under three points none.
//
// `stop` (may be null) is read at the start of every clipping pass; once it is
// set the run ends and returns no triangle, so that another thread can cancel
// a long triangulation. Reentrant: no state is shared between calls.
std::vector<std::uint32_t> earcut(const EarcutRings& rings,
                                  const std::atomic<bool>* stop = nullptr);

}  // namespace helpers::geometry
