#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/geometry/AttributeValue.h"
#include "Common/geometry/Polygon.h"

namespace quarn::geometry {

// What a Geometry holds.
enum class GeometryType : std::int32_t {
  Undefined = 0,        // no shape (a feature without readable geometry, attributes only)
  Point = 1,            // `point`; `polygons` empty
  LineString = 2,       // one polygon, its `outer` the path, no `inners`
  MultiLineString = 3,  // one polygon per line, each path in its `outer`
  Polygon = 4,          // one polygon (writers use only the first)
  MultiPolygon = 5      // one polygon per part
};

namespace detail {
template <typename T, typename = void>
struct HasStaticZero : std::false_type {};
template <typename T>
struct HasStaticZero<T, std::void_t<decltype(T::Zero())>> : std::true_type {};

// All zero: Eigen vectors do not initialise themselves, so they are asked for Zero().
template <typename T>
T zeroPoint() {
  if constexpr (HasStaticZero<T>::value) {
    return T(T::Zero());
  } else {
    return T{};
  }
}
}  // namespace detail

// One vector shape with its named attributes; plain value type. Attribute names are
// case-sensitive.
template <typename T>
struct Geometry {
  GeometryType type = GeometryType::Undefined;
  T point = detail::zeroPoint<T>();  // the position of a Point; zero for other types
  std::vector<Polygon<T>> polygons;
  std::unordered_map<std::string, AttributeValue> attributes;

  // Inserts the attribute or replaces an existing one of that name, whatever its kind.
  void setAttribute(const std::string& name, std::string value) {
    attributes[name] = AttributeValue(std::move(value));
  }
  // Stored as Double (a float argument is widened).
  void setAttribute(const std::string& name, double value) {
    attributes[name] = AttributeValue(value);
  }
  void setAttribute(const std::string& name, std::vector<std::string> value) {
    attributes[name] = AttributeValue(std::move(value));
  }
};

template <typename T>
bool operator==(const Geometry<T>& a, const Geometry<T>& b) {
  return a.type == b.type && a.point == b.point && a.polygons == b.polygons &&
         a.attributes == b.attributes;
}
template <typename T>
bool operator!=(const Geometry<T>& a, const Geometry<T>& b) {
  return !(a == b);
}

// The same geometry over another point type: the type and the attributes copied, a
// Point's position and every ring point converted once, in order. Nothing is dropped,
// closed or reordered. Exceptions of the converter propagate.
//
// Another geometry's point stays the zero point of the new type: converted, the zero
// position would become whatever the converter makes of it, such as infinity from a
// projection it lies outside of (most UTM zones), which GDAL logs as an error each time.
template <typename T, typename Converter>
Geometry<ConvertedPoint<T, Converter>> convertGeometry(const Geometry<T>& geometry,
                                                       const Converter& converter) {
  Geometry<ConvertedPoint<T, Converter>> result;
  result.type = geometry.type;
  if (geometry.type == GeometryType::Point) {
    result.point = std::invoke(converter, geometry.point);
  }
  result.polygons.reserve(geometry.polygons.size());
  for (const Polygon<T>& polygon : geometry.polygons) {
    result.polygons.push_back(convertPolygon(polygon, converter));
  }
  result.attributes = geometry.attributes;
  return result;
}

}  // namespace quarn::geometry
