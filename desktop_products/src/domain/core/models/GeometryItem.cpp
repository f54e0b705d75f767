/*
 * Holds a point, line or area as a list of QGeoPolygon and converts it from and to the LatLng
 * geometry, measures it and checks it. create fills the polygons first and then derives size,
 * extreme points and visual type from them; toQuarnGeometry goes the other way. The size is
 * measured at once for few polygons and on a queue for many, with both ways running the same
 * calculator chosen by type. A NaN size means that the shape could not be measured, which the
 * validity checks keep apart from a size of zero.
 */
#include "domain/core/models/GeometryItem.h"

#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "Common/geometry/GeometryGroup.h"
#include "Common/geometryio/GeometryExtFunctions.h"
#include "Common/utils/Log.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/core/BackgroundServiceInterface.h"
#include "domain/core/helpers/GeometryAttributes.h"
#include "domain/core/helpers/ObjectsQueueAsyncHandler.h"

using application::GeometryType;
using quarn::coordinates::LatLng;
using quarn::log::LogLevel;

namespace {

// For a double, min() is the smallest positive normal value, not the most negative one, so in
// practice only zero falls within it.
constexpr double kSmallestNormal = std::numeric_limits<double>::min();

// A number whose magnitude is not above the smallest normal double measures
// nothing; NaN is not known to be nothing.
bool measuresNothing(double value) {
  return !std::isnan(value) && std::abs(value) <= kSmallestNormal;
}

std::vector<LatLng> toLatLngs(const QList<QGeoCoordinate>& path) {
  std::vector<LatLng> points;
  points.reserve(path.size());
  for (const QGeoCoordinate& coordinate : path) {
    points.push_back(helpers::coordinates::geoCoordToLatLng(coordinate));
  }
  return points;
}

quarn::geometry::Polygon<LatLng> toQuarnPolygon(const QGeoPolygon& polygon) {
  quarn::geometry::Polygon<LatLng> result;
  result.outer = toLatLngs(polygon.path());
  for (int hole = 0; hole < polygon.holesCount(); ++hole) {
    result.inners.push_back(toLatLngs(polygon.holePath(hole)));
  }
  return result;
}

// A hole without area simply takes nothing away here: an outer ring of 100 with holes of 30 and 0
// gives 70, where calculateAreaForPolygonWithHoles gives 0.
double outerLessHoles(const QGeoPolygon& polygon) {
  double area = GeometryItem::calculateArea(polygon.path());
  for (int hole = 0; hole < polygon.holesCount(); ++hole) {
    area -= GeometryItem::calculateArea(polygon.holePath(hole));
  }
  return area;
}

// Works only on the copies in the request and never on an item, because it may run on a pool
// thread. INVALID has no calculator and measures 0.
double measure(const GeometryItem::MeasurementRequest& request) {
  const GeometryItem::MetricCalculator calculator = GeometryItem::metricCalculator(request.type);
  return calculator ? calculator(request.polygons) : 0.0;
}

}  // namespace

GeometryItem::GeometryItem(GeometryType type, QObject* parent) : QObject(parent), m_type(type) {
  setupAsyncMeasureHelper();
}

void GeometryItem::setupAsyncMeasureHelper() {
  // A waiting bound of 1: a dragged shape asks for hundreds of measurements,
  // of which only the newest matters. Items are made by QML and by loading
  // tasks, which have no service to hand: the installed one measures.
  m_asyncMeasureHelper =
      core::services::installedBackgroundService()
          .createObjectsQueueAsyncHandler<MeasurementRequest, double>(
              {[](MeasurementRequest request) { return measure(request); }, true, 1}, this);
  connect(m_asyncMeasureHelper.get(),
          &core::helpers::ObjectsQueueAsyncHandlerInternal::resultUpdated, this,
          &GeometryItem::onMeasurementResult);
}

void GeometryItem::onMeasurementResult() {
  // Drops a result that a direct measurement has overtaken: if a shape at the threshold is queued
  // and then loses a polygon, updateSizeInMetric measures it at once and clears the flag, and the
  // late answer must not replace that size.
  if (!m_awaitingQueuedMeasurement) return;
  const double result = m_asyncMeasureHelper->result();
  // NaN compares unequal to everything, itself included, so NaN on either side is tested
  // explicitly and counts as a change.
  if (std::isnan(m_sizeInMetric) || std::isnan(result) ||
      std::abs(m_sizeInMetric - result) > kSmallestNormal) {
    m_sizeInMetric = result;
    emit sizeInMetricChanged();
  }
}

// Returns null for an undefined kind and for a geometry that yields no polygons, so callers must
// check the result.
GeometryItem* GeometryItem::create(const LatLngGeometry& geometry, QObject* parent) {
  using Kind = quarn::geometry::GeometryType;
  GeometryType type = GeometryType::INVALID;
  switch (geometry.type) {
    case Kind::Undefined:
      return nullptr;
    case Kind::Point:
      type = GeometryType::POINT;
      break;
    case Kind::LineString:
    case Kind::MultiLineString:
      type = GeometryType::LINE;
      break;
    case Kind::Polygon:
      type = GeometryType::POLYGON;
      break;
    case Kind::MultiPolygon:
      type = GeometryType::MULTIPOLYGON;
      break;
  }
  if (type == GeometryType::INVALID) return nullptr;  // a kind read from nowhere
  QVector<QGeoPolygon> polygons = helpers::coordinates::toPolygons(geometry);
  if (polygons.isEmpty()) return nullptr;
  // Decided before the item is built, as the type is passed to its constructor. It is the same
  // rule that updateGeometryType applies to later changes.
  if (geometry.type == Kind::MultiPolygon && polygons.size() == 1) {
    type = GeometryType::POLYGON;
    QUARN_LOG(LogLevel::INFO) << "Transforming MultiPolygon with a single entry to Polygon";
  }
  auto* item = new GeometryItem(type, parent);
  // The polygons must be in place before the next two calls, which measure them and may search
  // them for the extreme points.
  item->m_polygons = std::move(polygons);
  item->updateSizeInMetric();
  item->setHighestLowestPoints(geometry);
  const geometry::VisualGeometryType visualType = geometry::extractVisualType(geometry);
  if (visualType != geometry::VisualGeometryType::UNSET) item->setVisualType(visualType);
  return item;
}

QList<QGeoCoordinate> GeometryItem::geoPoints() const {
  return helpers::coordinates::toGeoCoordinates(m_polygons);
}

// One flat list of the outer vertices of all polygons; the vertices of holes are found only in
// holePaths.
QVariantList GeometryItem::points() const {
  QVariantList result;
  for (const QGeoPolygon& polygon : m_polygons) {
    for (const QGeoCoordinate& coordinate : polygon.path())
      result.append(QVariant::fromValue(coordinate));
  }
  return result;
}

// The owner of a hole is not recorded: a polygon with two holes followed by one with a single hole
// gives three paths in that order.
QVector<QList<QGeoCoordinate>> GeometryItem::holePaths() const {
  QVector<QList<QGeoCoordinate>> result;
  for (const QGeoPolygon& polygon : m_polygons) {
    for (int hole = 0; hole < polygon.holesCount(); ++hole) result.append(polygon.holePath(hole));
  }
  return result;
}

QGeoRectangle GeometryItem::geoBoundingBox() const {
  if (m_polygons.isEmpty()) return {};
  QGeoRectangle box = m_polygons.first().boundingGeoRectangle();
  for (int i = 1; i < m_polygons.size(); ++i)
    box = box.united(m_polygons[i].boundingGeoRectangle());
  return box;
}

bool GeometryItem::hasHoles() const {
  if (m_type != GeometryType::POLYGON && m_type != GeometryType::MULTIPOLYGON) return false;
  for (const QGeoPolygon& polygon : m_polygons) {
    if (polygon.holesCount() > 0) return true;
  }
  return false;
}

// Holes count towards the limit as well as outer paths, and a shape with exactly
// kMaxEditableVertices can still be edited. Counting stops as soon as the limit is passed.
bool GeometryItem::isSupportingEditing() const {
  if (m_type != GeometryType::POLYGON && m_type != GeometryType::MULTIPOLYGON) return true;
  int vertices = 0;
  for (const QGeoPolygon& polygon : m_polygons) {
    vertices += polygon.path().size();
    if (vertices > kMaxEditableVertices) return false;
    for (int hole = 0; hole < polygon.holesCount(); ++hole) {
      vertices += polygon.holePath(hole).size();
      if (vertices > kMaxEditableVertices) return false;
    }
  }
  return true;
}

bool GeometryItem::isAreaValid() const {
  switch (m_type) {
    case GeometryType::POINT:
    case GeometryType::LINE:
    case GeometryType::POLYGON:
      return isMeasureValid(m_type, getMetricCalculator()(m_polygons));
    case GeometryType::MULTIPOLYGON:
      if (m_polygons.isEmpty()) return false;
      // Each polygon has to measure something on its own, since a sum would hide an empty one:
      // areas of 500 and 0 add up to 500 but are not valid.
      for (const QGeoPolygon& polygon : m_polygons) {
        if (!isMeasureValid(m_type, calculateAreaForPolygonWithHoles(polygon))) return false;
      }
      return true;
    case GeometryType::INVALID:
      break;
  }
  return false;
}

// True without polygons. The rule is the one withCorrectWinding establishes for editable
// geometries: outer paths clockwise, holes not.
bool GeometryItem::hasCorrectWindingOrder() const {
  for (const QGeoPolygon& polygon : m_polygons) {
    if (!helpers::coordinates::isClockwiseWindingOrder(toLatLngs(polygon.path()))) return false;
    for (int hole = 0; hole < polygon.holesCount(); ++hole) {
      if (helpers::coordinates::isClockwiseWindingOrder(toLatLngs(polygon.holePath(hole)))) {
        return false;
      }
    }
  }
  return true;
}

void GeometryItem::setVisualType(geometry::VisualGeometryType type) {
  if (m_visualType == type) return;
  m_visualType = type;
  emit visualTypeChanged();
}

GeometryItem::LatLngGeometry GeometryItem::toQuarnGeometry(bool withAttributes) const {
  using Kind = quarn::geometry::GeometryType;
  LatLngGeometry result;
  if (m_type == GeometryType::POLYGON && m_polygons.size() > 1) m_type = GeometryType::MULTIPOLYGON;
  // Points and lines return from within the switch, so they get neither closing points nor
  // attributes, whatever `withAttributes` says; only areas reach the code below.
  switch (m_type) {
    case GeometryType::INVALID:
      return result;
    case GeometryType::POINT:
      if (m_polygons.isEmpty()) return result;
      result.type = Kind::Point;
      result.point = helpers::coordinates::geoCoordToLatLng(m_polygons.first().center());
      return result;
    case GeometryType::LINE:
      if (m_polygons.isEmpty()) return result;
      result.type = Kind::LineString;
      result.polygons.push_back({toLatLngs(m_polygons.first().path()), {}});
      return result;
    case GeometryType::POLYGON:
    case GeometryType::MULTIPOLYGON:
      for (const QGeoPolygon& polygon : m_polygons)
        result.polygons.push_back(toQuarnPolygon(polygon));
      break;
  }
  if (result.polygons.empty()) {
    // Without polygons there is no shape to carry the points.
    if (withAttributes) geometry::addVisualTypeAttribute(result, m_visualType);
    return result;
  }
  // The kind follows the number of polygons rather than m_type, so a multipolygon left with one
  // polygon is written as a plain polygon.
  result.type = result.polygons.size() == 1 ? Kind::Polygon : Kind::MultiPolygon;
  // Closes the rings in the result only; m_polygons stays as it is.
  helpers::coordinates::addClosingPoints(result);
  if (withAttributes) {
    geometry::addHighestLowestPointAttributes(m_highestPoint, m_lowestPoint, result);
    geometry::addVisualTypeAttribute(result, m_visualType);
  }
  return result;
}

void GeometryItem::updateSizeInMetric() {
  // From the threshold on, m_sizeInMetric keeps its previous value until onMeasurementResult
  // delivers the new one. Below it the new size is set on return, and the signal is emitted even
  // if the size is the same.
  if (m_polygons.size() >= kAsyncMeasurementPolygons) {
    m_awaitingQueuedMeasurement = true;
    m_asyncMeasureHelper->enqueue({m_type, m_polygons});
    return;
  }
  m_awaitingQueuedMeasurement = false;
  m_sizeInMetric = measure({m_type, m_polygons});
  emit sizeInMetricChanged();
}

// An item without polygons keeps its type, as neither branch applies to a count of 0.
void GeometryItem::updateGeometryType() {
  if (m_type == GeometryType::POLYGON && m_polygons.size() > 1) {
    m_type = GeometryType::MULTIPOLYGON;
    emit geometryTypeChanged();
  } else if (m_type == GeometryType::MULTIPOLYGON && m_polygons.size() == 1) {
    m_type = GeometryType::POLYGON;
    emit geometryTypeChanged();
  }
}

void GeometryItem::setHighestLowestPoints(const LatLngGeometry& geometry) {
  if (m_type != GeometryType::POLYGON && m_type != GeometryType::MULTIPOLYGON) return;
  // Read into locals so that a geometry carrying only one of the two attributes does not leave a
  // mixed pair; in that case both points are computed from the vertices.
  QGeoCoordinate highest;
  QGeoCoordinate lowest;
  if (geometry::extractHighestPointAttribute(geometry, highest) &&
      geometry::extractLowestPointAttribute(geometry, lowest)) {
    m_highestPoint = highest;
    m_lowestPoint = lowest;
    return;
  }
  std::tie(m_highestPoint, m_lowestPoint) =
      helpers::coordinates::highestLowestPointsFromGeoCoordinates(geoPoints());
}

// The result is empty for INVALID and must be tested before it is called. The POLYGON calculator
// looks at the first polygon only, so the type has to match the number of polygons before
// measuring.
GeometryItem::MetricCalculator GeometryItem::metricCalculator(GeometryType type) {
  switch (type) {
    case GeometryType::POINT:
      return [](const QVector<QGeoPolygon>&) { return 0.0; };
    case GeometryType::LINE:
      return [](const QVector<QGeoPolygon>& polygons) {
        return polygons.isEmpty() ? 0.0
                                  : MeasurementSystemHelper::lengthOfPathInLocalCoordinates(
                                        polygons.first().path());
      };
    case GeometryType::POLYGON:
      return [](const QVector<QGeoPolygon>& polygons) {
        return polygons.isEmpty() ? 0.0 : calculateAreaForPolygonWithHoles(polygons.first());
      };
    case GeometryType::MULTIPOLYGON:
      return [](const QVector<QGeoPolygon>& polygons) { return calculateArea(polygons); };
    case GeometryType::INVALID:
      break;
  }
  return {};
}

// Measures one ring on its own, as a polygon without holes; the ring may be open, as it is closed
// on the copy.
double GeometryItem::calculateArea(const QList<QGeoCoordinate>& ring) {
  quarn::geometry::GeometryGroup<LatLng> group;
  LatLngGeometry& geometry = group.geometries.emplace_back();
  geometry.type = quarn::geometry::GeometryType::Polygon;
  geometry.polygons.push_back({toLatLngs(ring), {}});
  helpers::coordinates::addClosingPoints(geometry);
  try {
    return quarn::geometryio::computeTotalUnionArea({group});
  } catch (const std::exception& error) {
    // A ring beyond the UTM zones; it may be measured on a pool thread, where
    // nothing may escape.
    QUARN_LOG(LogLevel::WARNING) << "Cannot measure an area: " << error.what();
    // NaN carries through the sums and differences built on it, whereas 0 would pass for a ring
    // without area.
    return std::numeric_limits<double>::quiet_NaN();
  }
}

// An outer ring of 1000 with holes of 200 and 50 gives 750. If the outer ring or any one hole
// measures nothing, the whole polygon counts as 0.
double GeometryItem::calculateAreaForPolygonWithHoles(const QGeoPolygon& polygon) {
  const double outer = calculateArea(polygon.path());
  if (measuresNothing(outer)) return 0.0;
  double holes = 0.0;
  for (int hole = 0; hole < polygon.holesCount(); ++hole) {
    const double area = calculateArea(polygon.holePath(hole));
    if (measuresNothing(area)) return 0.0;  // a degenerate hole voids the polygon
    holes += area;
  }
  return outer - holes;
}

// Polygons are measured one by one, so an overlap counts twice: two of 100 that share 20 give 200,
// not 180.
double GeometryItem::calculateArea(const QVector<QGeoPolygon>& polygons) {
  double area = 0.0;
  for (const QGeoPolygon& polygon : polygons) area += outerLessHoles(polygon);
  return area;
}

// NaN passes as valid, because a shape that could not be measured is not known to be empty. A
// point is valid with any value, as its measure is 0.
bool GeometryItem::isMeasureValid(GeometryType type, double value) {
  return type == GeometryType::POINT || std::isnan(value) || std::abs(value) > kSmallestNormal;
}

// Differs from metricCalculator in two ways: INVALID gives -1 instead of no calculator, and a
// POLYGON is summed over all its polygons, so a hole without area does not void it.
double GeometryItem::calculateMetricMeasure(GeometryType type,
                                            const QVector<QGeoPolygon>& polygons) {
  switch (type) {
    case GeometryType::INVALID:
      return -1.0;
    case GeometryType::POINT:
      return 0.0;
    case GeometryType::LINE:
      return metricCalculator(type)(polygons);
    case GeometryType::POLYGON:
    case GeometryType::MULTIPOLYGON:
      return calculateArea(polygons);
  }
  return -1.0;
}
