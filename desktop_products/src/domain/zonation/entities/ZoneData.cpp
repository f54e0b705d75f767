#include "domain/zonation/entities/ZoneData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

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

// Local projections centred on polygons' first vertices, one kept for every
// later polygon whose first vertex lies within kReuseRadiusM of its centre:
// making one searches the coordinate-system database (most of a zonation's
// time, with its many small polygons), while at that distance the scale of
// the projection differs from that of one centred on the vertex itself by
// less than 1e-8. The last kKept are kept.
class ZoneData::LocalProjections {
 public:
  const ProjectedCoordinates& around(const LatLng& point) {
    for (const Entry& entry : m_entries) {
      if (distanceM(point, entry.centre) <= kReuseRadiusM) return entry.local;
    }
    if (m_entries.size() == kKept) m_entries.erase(m_entries.begin());
    m_entries.push_back({point, ProjectedCoordinates(point, TransverseMercatorType::LOCAL)});
    return m_entries.back().local;
  }

 private:
  static constexpr double kReuseRadiusM = 500.0;
  static constexpr std::size_t kKept = 32;
  struct Entry {
    LatLng centre;
    ProjectedCoordinates local;
  };
  static double distanceM(const LatLng& a, const LatLng& b) {
    constexpr double kMetresPerDegree = 111320.0;
    const double north = (a.lat - b.lat) * kMetresPerDegree;
    const double east = (a.lng - b.lng) * kMetresPerDegree * std::cos(a.lat * M_PI / 180.0);
    return std::hypot(north, east);
  }

  std::vector<Entry> m_entries;
};

ZoneData::ZoneData(const LatLngGeometry& geometry) : m_geometry(geometry) {
  LocalProjections projections;
  measurePolygons(projections);
}

ZoneData::ZoneData(const LatLngGeometry& geometry, LocalProjections& projections)
    : m_geometry(geometry) {
  measurePolygons(projections);
}

void ZoneData::measurePolygons(LocalProjections& projections) {
  for (const auto& polygon : m_geometry.polygons) {
    if (polygon.outer.empty()) {
      m_polygonAreas.append({0.0, 0.0});
      continue;
    }
    // A local projection per polygon keeps the distortion of large fields small.
    const ProjectedCoordinates& local = projections.around(polygon.outer.front());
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
  LocalProjections projections;
  for (const auto& geometry : group.geometries) zones.push_back(ZoneData(geometry, projections));
  std::sort(zones.begin(), zones.end(),
            [](const ZoneData& a, const ZoneData& b) { return avgValueOf(a) < avgValueOf(b); });
  for (std::size_t i = 0; i < zones.size(); ++i) {
    QColor color;
    color.setNamedColor(palette[i % palette.size()]);
    zones[i].setColor(color);
  }
  return zones;
}
