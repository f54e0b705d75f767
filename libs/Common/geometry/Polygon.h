#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace quarn::geometry {

// A polygon with holes, or the path of a line (then `inners` is empty), over any point
// type: latitude/longitude, flat metres, integer pixel positions (row, column) or vertex
// indices. Rings are kept exactly as built or read: a ring read from a file keeps its
// closing point, and no winding order is imposed.
template <typename T>
struct Polygon {
  std::vector<T> outer;                // exterior ring, or the line's path
  std::vector<std::vector<T>> inners;  // interior rings (holes), in order
};

template <typename T>
bool operator==(const Polygon<T>& a, const Polygon<T>& b) {
  return a.outer == b.outer && a.inners == b.inners;
}
template <typename T>
bool operator!=(const Polygon<T>& a, const Polygon<T>& b) {
  return !(a == b);
}

// The point type that `converter` makes from a T.
template <typename T, typename Converter>
using ConvertedPoint = std::decay_t<std::invoke_result_t<const Converter&, const T&>>;

// Each point through `converter`, in order. Exceptions of the converter propagate.
template <typename T, typename Converter>
std::vector<ConvertedPoint<T, Converter>> convertRing(const std::vector<T>& points,
                                                      const Converter& converter) {
  std::vector<ConvertedPoint<T, Converter>> result;
  result.reserve(points.size());
  for (const T& point : points) result.push_back(std::invoke(converter, point));
  return result;
}

// The outer ring, then each inner ring in order, through convertRing.
template <typename T, typename Converter>
Polygon<ConvertedPoint<T, Converter>> convertPolygon(const Polygon<T>& polygon,
                                                     const Converter& converter) {
  Polygon<ConvertedPoint<T, Converter>> result;
  result.outer = convertRing(polygon.outer, converter);
  result.inners.reserve(polygon.inners.size());
  for (const std::vector<T>& ring : polygon.inners) {
    result.inners.push_back(convertRing(ring, converter));
  }
  return result;
}

}  // namespace quarn::geometry
