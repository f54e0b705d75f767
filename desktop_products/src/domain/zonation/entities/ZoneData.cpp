#include "domain/zonation/entities/ZoneData.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Common/coordinates/ProjectedCoordinates.h"

using quarn::coordinates::LatLng;
using quarn::coordinates::ProjectedCoordinates;
using quarn::coordinates::TransverseMercatorType;

const std::string ZoneData::AVG_VALUE_ATTRIBUTE_KEY = "avgValue";

namespace {

using FlatPolygon = quarn::geometry::Polygon<Eigen::Vector2d>;

// Positive for a clockwise ring (east right, north up); the ring is closed,
// so there is no wrap-around term. Compensated, since the terms of a large
// field nearly cancel.
double signedRingArea(const std::vector<Eigen::Vector2d>& ring) {
  double sum = 0.0;
  double correction = 0.0;
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    const double term = (ring[i].y() + ring[i + 1].y()) * (ring[i + 1].x() - ring[i].x()) / 2.0;
    const double corrected = term + correction;
    const double next = sum + corrected;
    correction = corrected - (next - sum);
    sum = next;
  }
  return sum;
}

double signedPolygonArea(const FlatPolygon& polygon) {
  double area = signedRingArea(polygon.outer);
  for (const auto& inner : polygon.inners) area += signedRingArea(inner);
  return area;
}

double avgValueOf(const ZoneData& zone) {
  const auto& attributes = zone.geometry().attributes;
  const auto found = attributes.find(ZoneData::AVG_VALUE_ATTRIBUTE_KEY);
  if (found == attributes.end() || found->second.type != quarn::geometry::AttributeType::Double) {
    return 0.0;
  }
  // NaN would break the sort's ordering; it sorts as an absent value.
  const double value = found->second.doubleValue;
  return std::isnan(value) ? 0.0 : value;
}

}  // namespace

ZoneData::ZoneData(const LatLngGeometry& geometry) : m_geometry(geometry) {
  for (const auto& polygon : m_geometry.polygons) {
    if (polygon.outer.empty()) {
      m_polygonAreas.append({0.0, 0.0});
      continue;
    }
    // A local projection per polygon keeps the distortion of large fields small.
    const ProjectedCoordinates local(polygon.outer.front(), TransverseMercatorType::LOCAL);
    FlatPolygon flat = quarn::geometry::convertPolygon(
        polygon, [&local](const LatLng& point) { return local.toFlat(point); });
    const double withHoles = signedPolygonArea(flat);
    flat.inners.clear();
    m_polygonAreas.append({withHoles, signedPolygonArea(flat)});
  }
}

double ZoneData::areaWithHolesInSquareMeters() const {
  double area = 0.0;
  for (const auto& entry : m_polygonAreas) area += entry.first;
  return area;
}

std::vector<ZoneData> ZoneData::zoneDataFromGeometry(const LatLngGroup& group) {
  static const std::array<const char*, 7> palette = {"#FF0000", "#FF6600", "#FFBB00", "#FFFF00",
                                                     "#BBFF00", "#66FF00", "#00FF00"};
  std::vector<ZoneData> zones;
  zones.reserve(group.geometries.size());
  for (const auto& geometry : group.geometries) zones.emplace_back(geometry);
  std::sort(zones.begin(), zones.end(),
            [](const ZoneData& a, const ZoneData& b) { return avgValueOf(a) < avgValueOf(b); });
  for (std::size_t i = 0; i < zones.size(); ++i) {
    QColor color;
    color.setNamedColor(palette[i % palette.size()]);
    zones[i].setColor(color);
  }
  return zones;
}
