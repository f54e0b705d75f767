#pragma once

// Zone geometries for tests, drawn in metres east and north of a point and
// turned into latitude and longitude, with rings closed, outer rings
// clockwise and holes counter-clockwise.

#include <algorithm>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "domain/zonation/entities/ZoneData.h"

namespace zonationTesting {

inline const quarn::coordinates::LatLng kOrigin{47.0, 8.0};

inline std::vector<quarn::coordinates::LatLng> ringFromMetres(
    const std::vector<Eigen::Vector2d>& metres) {
  const quarn::coordinates::ProjectedCoordinates local(
      kOrigin, quarn::coordinates::TransverseMercatorType::LOCAL);
  std::vector<quarn::coordinates::LatLng> ring;
  for (const auto& point : metres) ring.push_back(local.toGPS(point));
  return ring;
}

// The clockwise ring of the rectangle from (x0, y0) to (x1, y1).
inline std::vector<Eigen::Vector2d> rectangle(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
}

// A polygon zone with its average value; `holes` are rectangles given
// clockwise and turned round here.
inline ZoneData::LatLngGeometry zone(const std::vector<Eigen::Vector2d>& outer, double avgValue,
                                     std::vector<std::vector<Eigen::Vector2d>> holes = {}) {
  ZoneData::LatLngGeometry geometry;
  geometry.type = quarn::geometry::GeometryType::Polygon;
  auto& polygon = geometry.polygons.emplace_back();
  polygon.outer = ringFromMetres(outer);
  for (auto& hole : holes) {
    std::reverse(hole.begin(), hole.end());
    polygon.inners.push_back(ringFromMetres(hole));
  }
  geometry.setAttribute(ZoneData::AVG_VALUE_ATTRIBUTE_KEY, avgValue);
  return geometry;
}

// A 200 m square zone with a 100 m hole that a second zone fills.
inline ZoneData::LatLngGroup ringAndIsland() {
  ZoneData::LatLngGroup group;
  group.geometries.push_back(zone(rectangle(0, 0, 200, 200), 0.2, {rectangle(50, 50, 150, 150)}));
  group.geometries.push_back(zone(rectangle(50, 50, 150, 150), 0.8));
  return group;
}

// A 200 m square zone with a 20 m hole that a second zone of 400 m² fills.
inline ZoneData::LatLngGroup fieldAndPond() {
  ZoneData::LatLngGroup group;
  group.geometries.push_back(zone(rectangle(0, 0, 200, 200), 0.2, {rectangle(50, 50, 70, 70)}));
  group.geometries.push_back(zone(rectangle(50, 50, 70, 70), 0.8));
  return group;
}

}  // namespace zonationTesting
