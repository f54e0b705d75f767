#pragma once

// One management zone as a plain value: its polygons with the attribute map
// that carries the zone's figures, the area of each polygon in square metres,
// and the colour the zone is shown in. Copies share nothing, so a zone can be
// handed to a worker thread by value.

#include <QColor>
#include <QPair>
#include <QVector>

#include <string>
#include <vector>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/Geometry.h"
#include "Common/geometry/GeometryGroup.h"

class ZoneData {
 public:
  using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;
  using LatLngGroup = quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>;

  // The attribute under which zonation stores a zone's average input value.
  static const std::string AVG_VALUE_ATTRIBUTE_KEY;

  // Measures every polygon; the colour stays invalid. Expects outer rings
  // clockwise and holes counter-clockwise on a north-up map, rings closed.
  explicit ZoneData(const LatLngGeometry& geometry);

  // One zone per geometry, in ascending order of "avgValue" (absent or not a
  // double counts as 0), coloured from red for the lowest to green.
  static std::vector<ZoneData> zoneDataFromGeometry(const LatLngGroup& group);

  LatLngGeometry& geometry() { return m_geometry; }
  const LatLngGeometry& geometry() const { return m_geometry; }
  QColor color() const { return m_color; }
  void setColor(const QColor& color) { m_color = color; }
  // Per polygon: (area with its holes taken off, area of the outer ring), m².
  QVector<QPair<double, double>> polygonAreas() const { return m_polygonAreas; }
  // The sum of the first members; 0 without polygons.
  double areaWithHolesInSquareMeters() const;

 private:
  // Local projections shared by the polygons of a group's zones.
  class LocalProjections;
  ZoneData(const LatLngGeometry& geometry, LocalProjections& projections);
  void measurePolygons(LocalProjections& projections);

  LatLngGeometry m_geometry;
  QVector<QPair<double, double>> m_polygonAreas;
  QColor m_color;
};
