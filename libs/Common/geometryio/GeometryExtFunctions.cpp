/*
 * Measures latitude/longitude geometry groups on a flat plane: the area covered by polygons and
 * the length of lines. For areas, the groups are sorted into clusters by bounding box; each
 * cluster is then projected with one projection, its polygons are united with Boost.Geometry and
 * the cluster areas are added up. For lengths, a single group is projected and the distances
 * between neighbouring points are summed. Both take their projection from the first outer point of
 * a group and give 0 when there is none.
 */
#include "Common/geometryio/GeometryExtFunctions.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include <Eigen/Core>
// Boost.Geometry 1.74 leaves envelope boxes uninitialised until the first
// point, which GCC's optimiser reports from inside the library.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#pragma GCC diagnostic pop

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/utils/Log.h"

namespace quarn::geometryio {

namespace {

using coordinates::LatLng;
using coordinates::ProjectedCoordinates;
using geometry::Geometry;
using geometry::GeometryGroup;
using geometry::GeometryType;
using geometry::Polygon;

namespace bg = boost::geometry;
using FlatPoint = bg::model::d2::point_xy<double>;
// Clockwise outer rings, closed rings.
using FlatPolygon = bg::model::polygon<FlatPoint, true, true>;
using FlatMultiPolygon = bg::model::multi_polygon<FlatPolygon>;
using FlatRing = std::vector<Eigen::Vector2d>;

// Latitude/longitude extent in degrees; starts inverted, so that a group
// without points overlaps nothing.
struct BoundingBox {
  static constexpr double kLargest = std::numeric_limits<double>::max();
  double minLat = kLargest;
  double maxLat = -kLargest;
  double minLng = kLargest;
  double maxLng = -kLargest;

  // A NaN coordinate leaves the box as it is, because std::min and std::max keep their first
  // argument when the comparison fails.
  void extend(const LatLng& point) {
    minLat = std::min(minLat, point.lat);
    maxLat = std::max(maxLat, point.lat);
    minLng = std::min(minLng, point.lng);
    maxLng = std::max(maxLng, point.lng);
  }

  void extend(const BoundingBox& other) {
    minLat = std::min(minLat, other.minLat);
    maxLat = std::max(maxLat, other.maxLat);
    minLng = std::min(minLng, other.minLng);
    maxLng = std::max(maxLng, other.maxLng);
  }

  // Strict, so boxes that only touch do not overlap; NaN never overlaps.
  bool overlaps(const BoundingBox& other) const {
    // Latitudes 0 to 2 and 1 to 3 overlap, since 2 > 1 and 3 > 0, while 0 to 1 and 1 to 2 fail on
    // 1 > 1. A single point inside a larger box overlaps it, but two boxes made of the same single
    // point do not.
    return maxLat > other.minLat && other.maxLat > minLat && maxLng > other.minLng &&
           other.maxLng > minLng;
  }
};

BoundingBox boundingBox(const GeometryGroup<LatLng>& group) {
  BoundingBox box;
  for (const Geometry<LatLng>& geometry : group.geometries) {
    if (geometry.type == GeometryType::Point) box.extend(geometry.point);
    for (const Polygon<LatLng>& polygon : geometry.polygons) {
      for (const LatLng& point : polygon.outer) box.extend(point);
      for (const std::vector<LatLng>& ring : polygon.inners) {
        for (const LatLng& point : ring) box.extend(point);
      }
    }
  }
  return box;
}

// The first point of the outer ring of the first polygon of the first
// geometry: the point whose UTM zone a measurement is made in.
const LatLng* referencePoint(const GeometryGroup<LatLng>& group) {
  // The result points into the group, so it must not outlive it.
  if (group.geometries.empty()) return nullptr;
  const Geometry<LatLng>& first = group.geometries.front();
  if (first.polygons.empty() || first.polygons.front().outer.empty()) return nullptr;
  return &first.polygons.front().outer.front();
}

GeometryGroup<Eigen::Vector2d> toFlat(const GeometryGroup<LatLng>& group,
                                      const ProjectedCoordinates& projection) {
  return geometry::convertGeometryGroup(
      group, [&projection](const LatLng& point) { return projection.toFlat(point); });
}

void appendRing(const FlatRing& points, std::vector<FlatPoint>& ring) {
  for (const Eigen::Vector2d& point : points) ring.emplace_back(point.x(), point.y());
}

// Every polygon of the Polygon and MultiPolygon geometries, in the
// orientation and closure that the set operations expect.
FlatMultiPolygon collectPolygons(const GeometryGroup<Eigen::Vector2d>& group) {
  FlatMultiPolygon result;
  for (const Geometry<Eigen::Vector2d>& geometry : group.geometries) {
    // Line strings keep their points in polygons too, so the type decides what counts as an area.
    if (geometry.type != GeometryType::Polygon && geometry.type != GeometryType::MultiPolygon) {
      continue;
    }
    for (const Polygon<Eigen::Vector2d>& polygon : geometry.polygons) {
      FlatPolygon flat;
      appendRing(polygon.outer, flat.outer());
      for (const FlatRing& inner : polygon.inners) {
        flat.inners().emplace_back();
        appendRing(inner, flat.inners().back());
      }
      // Reverses wrongly turned rings and closes open ones: the open counter-clockwise square
      // (0,0), (1,0), (1,1), (0,1) becomes clockwise and ends on its first point.
      bg::correct(flat);
      result.push_back(std::move(flat));
    }
  }
  return result;
}

// The cluster must hold at least one group. All its groups go through the same projection, because
// polygons can only be united in one coordinate system.
double clusterArea(const std::vector<GeometryGroup<LatLng>>& cluster) {
  const LatLng* reference = referencePoint(cluster.front());
  if (reference == nullptr) return 0.0;
  const ProjectedCoordinates projection(*reference, coordinates::TransverseMercatorType::UTM);

  FlatMultiPolygon covered;
  for (const GeometryGroup<LatLng>& group : cluster) {
    if (referencePoint(group) == nullptr) continue;
    const FlatMultiPolygon polygons = collectPolygons(toFlat(group, projection));
    // The union needs valid input, so one invalid polygon keeps its whole group out of the sum
    // while the other groups still count.
    if (!bg::is_valid(polygons)) {
      QUARN_LOG(log::LogLevel::DEBUG) << "Geometry cannot be converted";
      continue;
    }
    FlatMultiPolygon merged;
    // Two 10 by 10 squares sharing a 5 by 10 strip end up as an area of 150, not 200.
    bg::union_(covered, polygons, merged);
    covered = std::move(merged);
  }
  // Clockwise outer rings count positive and counter-clockwise holes negative.
  return bg::area(covered);
}

// Kahan summation: a long path of short segments would otherwise lose the
// low digits of each segment against the running sum.
double pathLength(const FlatRing& points) {
  double sum = 0.0;
  double compensation = 0.0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double y = (points[i] - points[i - 1]).norm() + compensation;
    const double t = sum + y;
    // t - sum is what the addition really took in, so this is the part of y that was rounded away,
    // and the next segment gets it back. Simplifying the expression algebraically would make it 0.
    compensation = y - (t - sum);
    sum = t;
  }
  return sum;
}

}  // namespace

std::vector<std::vector<GeometryGroup<LatLng>>> clusterGeometries(
    const std::vector<GeometryGroup<LatLng>>& groups) {
  // boxes[i] belongs to clusters[i], so both grow together. Within the same longitudes, latitudes
  // 0 to 2, 3 to 5 and 1 to 4 give two clusters: the third group joins the first one, which then
  // spans 0 to 4, and the second stays apart although it now overlaps.
  std::vector<std::vector<GeometryGroup<LatLng>>> clusters;
  std::vector<BoundingBox> boxes;
  for (const GeometryGroup<LatLng>& group : groups) {
    const BoundingBox box = boundingBox(group);
    const auto found = std::find_if(boxes.begin(), boxes.end(), [&box](const BoundingBox& other) {
      return other.overlaps(box);
    });
    if (found != boxes.end()) {
      found->extend(box);
      clusters[static_cast<std::size_t>(found - boxes.begin())].push_back(group);
    } else {
      boxes.push_back(box);
      clusters.push_back({group});
    }
  }
  return clusters;
}

double computeTotalUnionArea(const std::vector<GeometryGroup<LatLng>>& groups) {
  double total = 0.0;
  for (const std::vector<GeometryGroup<LatLng>>& cluster : clusterGeometries(groups)) {
    total += clusterArea(cluster);
  }
  return total;
}

double computeLinesLength(const GeometryGroup<LatLng>& group) {
  const LatLng* reference = referencePoint(group);
  if (reference == nullptr) return 0.0;
  const ProjectedCoordinates projection(*reference, coordinates::TransverseMercatorType::UTM);

  double total = 0.0;
  // The loop binds to a member of the returned temporary, which keeps the whole flat group alive
  // until the loop ends.
  for (const Geometry<Eigen::Vector2d>& geometry : toFlat(group, projection).geometries) {
    if (geometry.type != GeometryType::LineString &&
        geometry.type != GeometryType::MultiLineString) {
      continue;
    }
    for (const Polygon<Eigen::Vector2d>& polygon : geometry.polygons) {
      total += pathLength(polygon.outer);
      for (const FlatRing& inner : polygon.inners) total += pathLength(inner);
    }
  }
  return total;
}

}  // namespace quarn::geometryio
