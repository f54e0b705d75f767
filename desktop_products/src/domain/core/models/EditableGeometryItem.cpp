/*
 * Edits the polygons of a geometry by index and keeps type, size and validity in step through the
 * item's own signals. An operation checks its indices with PolygonsIndexValidator, changes
 * m_polygons and emits polygonChanged, which raises pointsChanged; that updates the type, then the
 * size, and sizeInMetricChanged in turn settles the validity. Adding a polygon or a hole and
 * correcting the winding enter this chain at pointsChanged. Points have no part in it beyond
 * pointsChanged and keep the validity they were constructed with.
 */
#include "domain/core/models/EditableGeometryItem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"
#include "domain/core/helpers/GeometryAttributes.h"
#include "domain/core/helpers/PolygonsIndexValidator.h"

using application::GeometryType;
using core::helpers::PolygonsIndexValidator;

namespace {

// For operations on a vertex that exists: in a path of 4 vertices index 3 passes and 4 does not,
// while kAtMost takes 4 as well, which appends.
const auto kBelow = [](int point, int count) { return point < count; };
// An insertion may point one past the last vertex.
const auto kAtMost = [](int point, int count) { return point <= count; };

bool isArea(GeometryType type) {
  return type == GeometryType::POLYGON || type == GeometryType::MULTIPOLYGON;
}

// Takes the path by value, so the caller's list keeps its order.
QList<QGeoCoordinate> reversed(QList<QGeoCoordinate> path) {
  std::reverse(path.begin(), path.end());
  return path;
}

// Outer paths clockwise, holes counter-clockwise; vertex order otherwise kept.
QVector<QGeoPolygon> withCorrectWinding(const QVector<QGeoPolygon>& polygons) {
  QVector<QGeoPolygon> result;
  result.reserve(polygons.size());
  for (const QGeoPolygon& polygon : polygons) {
    const QList<QGeoCoordinate> outer = polygon.path();
    QGeoPolygon wound(helpers::coordinates::isClockwiseWindingOrder(outer) ? outer
                                                                           : reversed(outer));
    for (int hole = 0; hole < polygon.holesCount(); ++hole) {
      const QList<QGeoCoordinate> path = polygon.holePath(hole);
      wound.addHole(helpers::coordinates::isClockwiseWindingOrder(path) ? reversed(path) : path);
    }
    result.append(wound);
  }
  return result;
}

// Whole metres or square metres for the validator, clamped to int: the
// conversion of a larger double is undefined, and a 3,000 km² area must not
// arrive as a negative size.
int clampedToInt(double size) {
  if (std::isnan(size)) return 0;
  // The limit itself is exactly representable as a double, so whatever passes both tests fits into
  // int. An area of 3,000,000,000 m² becomes 2,147,483,647; 12.9 is cut to 12.
  if (size >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (size <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(size);
}

}  // namespace

EditableGeometryItem::EditableGeometryItem(const GeometryItem* source, QObject* parent)
    : GeometryItem(source->type(), parent), m_completed(true), m_valid(true) {
  m_polygons = isArea(m_type) ? withCorrectWinding(source->geoPolygons()) : source->geoPolygons();
  // A known size is taken over to save the measurement. Zero and NaN both fail this test and are
  // measured again.
  if (source->sizeInMetric() > 0) {
    m_sizeInMetric = source->sizeInMetric();
  } else {
    updateSizeInMetric();
  }
  if (isArea(m_type)) {
    // Writing the source out with its attributes and reading them back shows whether it carries
    // both points. If either cannot be read, recalculateHighestLowestPoint computes them even for
    // an unchanged copy; `point` itself is thrown away.
    const LatLngGeometry stored = source->toQuarnGeometry(true);
    QGeoCoordinate point;
    m_highestLowestPointMissing = !(geometry::extractHighestPointAttribute(stored, point) &&
                                    geometry::extractLowestPointAttribute(stored, point));
    m_highestPoint = source->highestPoint();
    m_lowestPoint = source->lowestPoint();
  }
  m_visualType = source->visualType();
  // A connection that ends itself at the first pointsChanged. The handle is shared because the
  // lambda must hold it before connect has returned it.
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = connect(this, &GeometryItem::pointsChanged, this, [this, connection] {
    disconnect(*connection);
    m_modified = true;
  });
  // Comes last on purpose: updateSizeInMetric above may emit sizeInMetricChanged, and with the
  // chain already connected a size of 0 would turn m_valid to false.
  init();
}

EditableGeometryItem::EditableGeometryItem(GeometryType type, const QGeoCoordinate& first,
                                           QObject* parent)
    : GeometryItem(type, parent), m_modified(true), m_valid(type == GeometryType::POINT) {
  m_polygons.append(QGeoPolygon(QList<QGeoCoordinate>{first}));
  updateSizeInMetric();
  init();
}

void EditableGeometryItem::init() {
  // Connected during construction, hence ahead of slots that others attach to polygonChanged: when
  // those run, pointsChanged has already been handled.
  connect(this, &EditableGeometryItem::polygonChanged, this, &GeometryItem::pointsChanged);
  if (m_type != GeometryType::POINT) setupNonPointConnections();
}

void EditableGeometryItem::setupNonPointConnections() {
  connect(this, &GeometryItem::pointsChanged, this, [this] {
    // The type goes first because the measurement depends on it. After a second polygon is added,
    // measuring as POLYGON would count only the first one; as MULTIPOLYGON it sums both.
    updateGeometryType();
    updateSizeInMetric();
  });
  connect(this, &GeometryItem::sizeInMetricChanged, this, [this] {
    // m_valid reads m_areaSizeValid, so the validator must answer first. A size of 0 or NaN is
    // invalid whatever the validator says, and validChanged is emitted even if the value stays the
    // same.
    setAreaSizeValid();
    m_valid = m_sizeInMetric > 0 ? m_areaSizeValid : false;
    emit validChanged();
  });
}

void EditableGeometryItem::setCompleted(bool completed) {
  if (m_completed == completed) return;
  m_completed = completed;
  emit completedChanged();
}

void EditableGeometryItem::setAreaValidator(std::function<bool(int)> validator) {
  m_areaValidator = std::move(validator);
}

void EditableGeometryItem::setAreaSizeValid() {
  // Without a validator m_areaSizeValid keeps its initial true, so any positive size is valid.
  if (!m_areaValidator) return;
  const bool answer = m_areaValidator(clampedToInt(m_sizeInMetric));
  if (answer == m_areaSizeValid) return;
  m_areaSizeValid = answer;
  emit areaSizeValidChanged(answer);
}

// Does not check the index; the caller must have done so. The shape before the change is copied
// first, as `change` works on the stored polygon.
void EditableGeometryItem::modifyPolygonPath(int polygonIndex,
                                             const std::function<void(QGeoPolygon&)>& change) {
  const QGeoPolygon prevShape = m_polygons[polygonIndex];
  change(m_polygons[polygonIndex]);
  emit polygonChanged(prevShape, m_polygons[polygonIndex], polygonIndex, -1);
}

void EditableGeometryItem::modifyHolePath(
    int polygonIndex, int holeIndex, const std::function<void(QList<QGeoCoordinate>&)>& change) {
  const QGeoPolygon& old = m_polygons[polygonIndex];
  const QGeoPolygon prevShape(old.holePath(holeIndex));
  // The polygon is rebuilt from its outer path and its holes, with `change` applied to the chosen
  // one. `old` refers into m_polygons, so the result is assigned only after the loop has read
  // every hole.
  QGeoPolygon changed(old.path());
  for (int hole = 0; hole < old.holesCount(); ++hole) {
    QList<QGeoCoordinate> path = old.holePath(hole);
    if (hole == holeIndex) change(path);
    if (!path.isEmpty()) changed.addHole(path);
  }
  m_polygons[polygonIndex] = changed;
  const QGeoPolygon newShape =
      holeIndex < changed.holesCount() ? QGeoPolygon(changed.holePath(holeIndex)) : QGeoPolygon();
  emit polygonChanged(prevShape, newShape, polygonIndex, holeIndex);
}

void EditableGeometryItem::addPoint(int pointIndex, const QGeoCoordinate& coordinate,
                                    int polygonIndex, int holeIndex) {
  // The upper bound is kAtMost here, unlike in movePoint and removePoint, whose vertex must
  // already exist.
  const PolygonsIndexValidator index(m_polygons, polygonIndex, holeIndex, pointIndex, kAtMost);
  if (!index.isPointIndexValid()) return;
  if (index.holeSelected()) {
    modifyHolePath(polygonIndex, holeIndex, [&](QList<QGeoCoordinate>& path) {
      path.insert(std::min(pointIndex, path.size()), coordinate);
    });
  } else {
    modifyPolygonPath(polygonIndex, [&](QGeoPolygon& polygon) {
      polygon.insertCoordinate(pointIndex, coordinate);
    });
  }
}

void EditableGeometryItem::movePoint(int pointIndex, const QGeoCoordinate& coordinate,
                                     int polygonIndex, int holeIndex) {
  const PolygonsIndexValidator index(m_polygons, polygonIndex, holeIndex, pointIndex, kBelow);
  if (!index.isPointIndexValid()) return;
  if (index.holeSelected()) {
    modifyHolePath(polygonIndex, holeIndex,
                   [&](QList<QGeoCoordinate>& path) { path[pointIndex] = coordinate; });
  } else {
    modifyPolygonPath(polygonIndex, [&](QGeoPolygon& polygon) {
      polygon.replaceCoordinate(pointIndex, coordinate);
    });
  }
}

void EditableGeometryItem::removePoint(int pointIndex, int polygonIndex, int holeIndex) {
  const PolygonsIndexValidator index(m_polygons, polygonIndex, holeIndex, pointIndex, kBelow);
  if (!index.isPointIndexValid()) return;
  if (index.holeSelected()) {
    modifyHolePath(polygonIndex, holeIndex,
                   [&](QList<QGeoCoordinate>& path) { path.removeAt(pointIndex); });
  } else {
    modifyPolygonPath(polygonIndex,
                      [&](QGeoPolygon& polygon) { polygon.removeCoordinate(pointIndex); });
  }
}

void EditableGeometryItem::movePoints(double deltaLatitude, double deltaLongitude, int polygonIndex,
                                      int holeIndex) {
  const PolygonsIndexValidator index(m_polygons, polygonIndex, holeIndex, -1, kBelow);
  if (index.allPolygonsSelected()) {
    for (QGeoPolygon& polygon : m_polygons) polygon.translate(deltaLatitude, deltaLongitude);
    // One signal stands for the move of all polygons: the new shape is a single coordinate holding
    // the offset, not a position. A move by 0.5 and -1.2 degrees arrives as the coordinate (0.5,
    // -1.2) with both indices -1.
    emit polygonChanged(
        QGeoPolygon(),
        QGeoPolygon(QList<QGeoCoordinate>{QGeoCoordinate(deltaLatitude, deltaLongitude)}), -1, -1);
  } else if (index.holeSelected()) {
    if (!index.isHoleIndexValid()) return;
    // The hole is translated as a polygon of its own and written back through modifyHolePath,
    // which also reports its shape before and after.
    const QList<QGeoCoordinate> moved = QGeoPolygon(m_polygons[polygonIndex].holePath(holeIndex))
                                            .translated(deltaLatitude, deltaLongitude)
                                            .path();
    modifyHolePath(polygonIndex, holeIndex, [&](QList<QGeoCoordinate>& path) { path = moved; });
  } else if (index.isPolygonIndexValid()) {
    modifyPolygonPath(polygonIndex, [&](QGeoPolygon& polygon) {
      polygon.translate(deltaLatitude, deltaLongitude);
    });
  }
}

void EditableGeometryItem::removePoints(int polygonIndex, int holeIndex) {
  const PolygonsIndexValidator index(m_polygons, polygonIndex, holeIndex, -1, kBelow);
  if (index.allPolygonsSelected()) {
    m_polygons.clear();
    emit polygonChanged(QGeoPolygon(), QGeoPolygon(), -1, -1);
  } else if (index.holeSelected()) {
    if (!index.isHoleIndexValid()) return;
    // The shape has to be copied before the removal, since the signal hands it to the listeners.
    const QGeoPolygon prevShape(m_polygons[polygonIndex].holePath(holeIndex));
    m_polygons[polygonIndex].removeHole(holeIndex);
    emit polygonChanged(prevShape, QGeoPolygon(), polygonIndex, holeIndex);
  } else if (index.isPolygonIndexValid()) {
    // Later polygons move down by one index. Taking one of two polygons away turns the type back
    // to POLYGON through pointsChanged; taking the last leaves the type and gives a size of 0,
    // which is invalid.
    const QGeoPolygon prevShape = m_polygons.takeAt(polygonIndex);
    emit polygonChanged(prevShape, QGeoPolygon(), polygonIndex, holeIndex);
  }
}

// Emits pointsChanged without polygonChanged, so type and size follow but no shapes before and
// after are reported.
void EditableGeometryItem::addSubPolygon(const QGeoPolygon& polygon) {
  m_polygons.append(polygon);
  emit pointsChanged();
}

void EditableGeometryItem::addHole(int polygonIndex, const QGeoPolygon& hole) {
  const PolygonsIndexValidator index(m_polygons, polygonIndex, -1, -1, kBelow);
  if (!index.isPolygonIndexValid()) return;
  m_polygons[polygonIndex].addHole(hole.path());
  emit pointsChanged();
}

void EditableGeometryItem::applyCorrectWindingOrder() {
  // Points and lines have no winding; they are left as they are and nothing is emitted.
  if (!isArea(m_type)) return;
  m_polygons = withCorrectWinding(m_polygons);
  emit pointsChanged();
}

void EditableGeometryItem::recalculateHighestLowestPoint() {
  // The points of an area that was copied with both of them and never changed are kept. Otherwise
  // they are searched anew among the present vertices, so this belongs after the last edit.
  if (!isArea(m_type) || !(m_modified || m_highestLowestPointMissing)) return;
  std::tie(m_highestPoint, m_lowestPoint) =
      helpers::coordinates::highestLowestPointsFromGeoCoordinates(geoPoints());
}
