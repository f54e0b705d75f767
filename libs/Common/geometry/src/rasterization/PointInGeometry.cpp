/*
 * Sums signed edge contributions into a winding number for a ring, then merges the rings of a
 * group into a single count that decides whether a point is inside. The exported overloads pick
 * the point type for the two shared templates.
 */
#include "PointInGeometry.h"

namespace quarn::geometry::detail {
namespace {

template <typename Point>
int windingNumberOf(const Point& point, const std::vector<Point>& ring) {
  int winding = 0;
  // Adding 1 to i, not subtracting from size(), keeps an empty ring from wrapping the unsigned
  // bound.
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    winding += edgeWinding(point, ring[i], ring[i + 1]);
  }
  return winding;
}

template <typename Point>
bool isInside(const Point& point, const GeometryGroup<Point>& group) {
  int count = 0;
  for (const Geometry<Point>& geometry : group.geometries) {
    for (const Polygon<Point>& polygon : geometry.polygons) {
      for (const std::vector<Point>& ring : polygon.inners) {
        // Ring direction is irrelevant here: a winding of 2 or -1 still counts once.
        if (windingNumberOf(point, ring) != 0) --count;
      }
      if (windingNumberOf(point, polygon.outer) != 0) ++count;
    }
  }
  return count != 0;
}

}  // namespace

int windingNumber(const Eigen::Vector2d& point, const std::vector<Eigen::Vector2d>& ring) {
  return windingNumberOf(point, ring);
}

int windingNumber(const PixelPosition& point, const std::vector<PixelPosition>& ring) {
  return windingNumberOf(point, ring);
}

bool isPointInGeometryGroup(const Eigen::Vector2d& point,
                            const GeometryGroup<Eigen::Vector2d>& group) {
  return isInside(point, group);
}

bool isPointInGeometryGroup(const PixelPosition& point, const PixelGeometryGroup& group) {
  return isInside(point, group);
}

}  // namespace quarn::geometry::detail
