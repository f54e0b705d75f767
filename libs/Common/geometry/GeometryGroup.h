#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "Common/geometry/Geometry.h"

namespace quarn::geometry {

// An ordered set of geometries, possibly of mixed types (file order for a group read
// from a file, creation order otherwise): the unit written to one file, rasterised into
// one mask, or measured as one area.
template <typename T>
struct GeometryGroup {
  std::vector<Geometry<T>> geometries;

  // Appends a point geometry at `point` without attributes; returns its index.
  std::size_t addPoint(const T& point) {
    Geometry<T>& geometry = geometries.emplace_back();
    geometry.type = GeometryType::Point;
    geometry.point = point;
    return geometries.size() - 1;
  }

  // Appends a line through `points` (possibly none) without attributes;
  // returns its index.
  std::size_t addLine(std::vector<T> points) {
    Geometry<T>& geometry = geometries.emplace_back();
    geometry.type = GeometryType::LineString;
    geometry.polygons.push_back({std::move(points), {}});
    return geometries.size() - 1;
  }
};

template <typename T>
bool operator==(const GeometryGroup<T>& a, const GeometryGroup<T>& b) {
  return a.geometries == b.geometries;
}
template <typename T>
bool operator!=(const GeometryGroup<T>& a, const GeometryGroup<T>& b) {
  return !(a == b);
}

// The group over the point type that `converter` returns: one convertGeometry per
// geometry, in order. `converter` is any callable taking a T (a lambda, a bound member
// such as ProjectedCoordinates::toFlat, or a georeference transform); its exceptions
// propagate and the partial result is discarded.
template <typename T, typename Converter>
GeometryGroup<ConvertedPoint<T, Converter>> convertGeometryGroup(const GeometryGroup<T>& group,
                                                                 const Converter& converter) {
  GeometryGroup<ConvertedPoint<T, Converter>> result;
  result.geometries.reserve(group.geometries.size());
  for (const Geometry<T>& geometry : group.geometries) {
    result.geometries.push_back(convertGeometry(geometry, converter));
  }
  return result;
}

}  // namespace quarn::geometry
