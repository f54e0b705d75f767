/*
 * Converts each geographic ring to planar points and a bounding rectangle, and records per polygon
 * how the result differs from the previous run. process() works either on a fresh list of polygons
 * or on the kept ones, and in both cases hands each polygon to update(), which deals with the
 * outer ring and then calls updateHoles(). Both build their points with transform() and their
 * rectangle with toBoundingBox(), which clamp latitudes first. The planar polygons of the last run
 * are the baseline for the comparison, so they stay in place until the next process().
 */
#include "domain/common/planargeometry/GeoPolygonToPolygonConverter.h"

#include <QGeoPath>
#include <QGeoRectangle>

#include <algorithm>
#include <cmath>

namespace helpers::geometry {
namespace {

using data::geometry::Polygon;
using data::geometry::PolygonChangeStates;

bool isFinite(const QPointF& point) { return std::isfinite(point.x()) && std::isfinite(point.y()); }

QList<QGeoCoordinate> clamped(const QList<QGeoCoordinate>& path) {
  QList<QGeoCoordinate> out;
  out.reserve(path.size());
  for (const QGeoCoordinate& coordinate : path) out.append(clampToWebMercator(coordinate));
  return out;
}

}  // namespace

QGeoCoordinate clampToWebMercator(const QGeoCoordinate& coordinate) {
  // Longitude and altitude survive because only the latitude of a copy is replaced, and copysign
  // keeps the hemisphere: -89.9 becomes -85.0511..., 89.9 becomes 85.0511...
  const double latitude = coordinate.latitude();
  if (std::abs(latitude) <= kWebMercatorMaxLatitude) return coordinate;
  QGeoCoordinate clamped(coordinate);
  clamped.setLatitude(std::copysign(kWebMercatorMaxLatitude, latitude));
  return clamped;
}

void GeoPolygonToPolygonConverter::setTransformation(const Transformation& transformation) {
  m_transformation = transformation;
  // Two std::function values cannot be compared, so every call counts as a change, even one that
  // passes the same function again.
  m_transformationChanged = true;
}

void GeoPolygonToPolygonConverter::setGeoPolygons(const QVector<QGeoPolygon>& polygons) {
  m_geoPolygons = polygons;
  m_processed = false;
}

void GeoPolygonToPolygonConverter::process() {
  const auto n = static_cast<std::size_t>(m_geoPolygons.size());
  // The states start blank on each run, so they describe this run only, and a polygon skipped
  // below reports no change.
  m_changeStates.assign(n, PolygonChangeStates());
  if (m_polygons.size() != n) {
    m_polygons.clear();
    m_polygons.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      const QGeoPolygon& geo = m_geoPolygons[static_cast<int>(i)];
      // The new polygon has no ring yet, only reserved room, which makes update() take its first
      // branch and report OuterPathChanged.
      m_polygons.emplace_back(geo.holesCount());
      update(geo, m_polygons.back(), m_changeStates[i]);
    }
  } else {
    // A polygon equal to the one converted last time, under the same
    // transformation, gives the same points: only the others are converted.
    const bool reuse =
        !m_transformationChanged && m_convertedGeoPolygons.size() == m_geoPolygons.size();
    for (std::size_t i = 0; i < n; ++i) {
      const int at = static_cast<int>(i);
      if (reuse && m_geoPolygons[at] == m_convertedGeoPolygons[at]) continue;
      update(m_geoPolygons[at], m_polygons[i], m_changeStates[i]);
    }
  }
  m_convertedGeoPolygons = m_geoPolygons;
  m_transformationChanged = false;
  m_processed = true;
}

void GeoPolygonToPolygonConverter::update(const QGeoPolygon& geo, Polygon& polygon,
                                          PolygonChangeStates& states) const {
  const QList<QGeoCoordinate> path = geo.path();
  const std::vector<QPointF> outer = transform(path);
  if (polygon.empty()) {
    states.set(PolygonChangeStates::OuterPathChanged, true);
    polygon.push_back(outer, toBoundingBox(path));
  } else if (outer != polygon.path(-1)) {
    // The sizes compared are those after transform() dropped points, so a ring with an unchanged
    // number of coordinates still counts as changed, not moved, when two of its points now fall
    // together.
    states.set(outer.size() == polygon.path(-1).size() ? PolygonChangeStates::OuterPathMoved
                                                       : PolygonChangeStates::OuterPathChanged,
               true);
    polygon.set(outer, toBoundingBox(path), -1);
  }
  updateHoles(polygon, geo, states);
}

void GeoPolygonToPolygonConverter::updateHoles(Polygon& polygon, const QGeoPolygon& geo,
                                               PolygonChangeStates& states) const {
  // With a different number of holes the old and new ones cannot be paired by index, so all are
  // replaced. A new polygon with holes also comes through here, since update() has given it just
  // the outer ring.
  if (polygon.holesCount() != geo.holesCount()) {
    polygon.removeHoles();
    for (int i = 0; i < geo.holesCount(); ++i) {
      const QList<QGeoCoordinate> hole = geo.holePath(i);
      polygon.push_back(transform(hole), toBoundingBox(hole));
    }
    states.set(PolygonChangeStates::HolesChanged, true);
    return;
  }
  for (int i = 0; i < geo.holesCount(); ++i) {
    const QList<QGeoCoordinate> hole = geo.holePath(i);
    const std::vector<QPointF> points = transform(hole);
    if (points == polygon.path(i)) continue;
    if (points.size() == polygon.path(i).size()) {
      states.set(PolygonChangeStates::HoleMoved, true);
      states.setHoleIndex(i);
    } else {
      states.set(PolygonChangeStates::HolesChanged, true);
    }
    polygon.set(points, toBoundingBox(hole), i);
  }
}

std::vector<QPointF> GeoPolygonToPolygonConverter::transform(
    const QList<QGeoCoordinate>& path) const {
  std::vector<QPointF> points;
  points.reserve(static_cast<std::size_t>(path.size()));
  for (const QGeoCoordinate& coordinate : clamped(path)) {
    const QPointF point = m_transformation(coordinate);
    // A dropped point leaves its two neighbours adjacent, and they are then compared with each
    // other: A, NaN, A, B gives A, B. The last point is not compared with the first.
    if (!isFinite(point)) continue;
    if (points.empty() || !(points.back() == point)) points.push_back(point);
  }
  return points;
}

QRectF GeoPolygonToPolygonConverter::toBoundingBox(const QList<QGeoCoordinate>& path) const {
  const QGeoRectangle box = QGeoPath(clamped(path), 0.0).boundingGeoRectangle();
  if (!box.isValid()) return QRectF();
  // The corners are the north-west and south-east ones, so the signs of the size follow the
  // function's axes: corners mapped to (10, 50) and (30, 20) give width 20 and height -30.
  const QPointF topLeft = m_transformation(box.topLeft());
  const QPointF bottomRight = m_transformation(box.bottomRight());
  if (!isFinite(topLeft) || !isFinite(bottomRight)) return QRectF();
  return QRectF(topLeft, QSizeF(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

}  // namespace helpers::geometry
