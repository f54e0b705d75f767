#pragma once

#include <vector>

#include <Eigen/Core>

#include "Common/geometry/GeometryGroup.h"
#include "Common/geometry/PixelGeometryGroup.h"

namespace quarn::geometry::detail {

// What the edge a -> b adds to the winding number of a ring about p: it counts only for points
// whose first coordinate lies from the edge's smaller first coordinate up to, not including, its
// larger one, and then by the side of the edge that p is on. Integer points are computed exactly.
template <typename Point>
int edgeWinding(const Point& p, const Point& a, const Point& b) {
  const auto s = (p[0] - a[0]) * (b[1] - a[1]) - (b[0] - a[0]) * (p[1] - a[1]);
  if (a[0] <= p[0] && p[0] < b[0] && s > 0) return 1;
  if (b[0] <= p[0] && p[0] < a[0] && s < 0) return -1;
  return 0;
}

// Winding number of a ring, stored closed (no edge from the last point to the first), about
// `point`.
int windingNumber(const Eigen::Vector2d& point, const std::vector<Eigen::Vector2d>& ring);
int windingNumber(const PixelPosition& point, const std::vector<PixelPosition>& ring);

// Outer rings with a non-zero winding number about the point count +1, holes -1; the point is
// inside when the count is not 0.
bool isPointInGeometryGroup(const Eigen::Vector2d& point,
                            const GeometryGroup<Eigen::Vector2d>& group);
bool isPointInGeometryGroup(const PixelPosition& point, const PixelGeometryGroup& group);

}  // namespace quarn::geometry::detail
