#include "UiToolkit/mapwidgets/MapPolygonGeometryContainer.h"

#include <QMargins>

#include <algorithm>
#include <cmath>

#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"
#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/common/planargeometry/GeoPolygonToPolygonConverter.h"
#include "domain/common/planargeometry/PolygonIntersectionValidator.h"

namespace mapwidgets {

namespace {
// The latitude at which the Web-Mercator square ends.
constexpr double kMercatorLimitDeg = 85.05112878;

// One validator serves every item of the process, on the GUI thread.
helpers::geometry::PolygonIntersectionValidator& sharedValidator() {
  static helpers::geometry::PolygonIntersectionValidator validator;
  return validator;
}

bool isDrawable(const QList<QGeoCoordinate>& path) {
  return std::all_of(path.begin(), path.end(), [](const QGeoCoordinate& c) { return c.isValid(); });
}

// A polygon with a coordinate that is not valid becomes an empty polygon.
QGeoPolygon drawable(const QGeoPolygon& polygon) {
  if (!isDrawable(polygon.path())) return QGeoPolygon();
  for (int i = 0; i < polygon.holesCount(); ++i) {
    if (!isDrawable(polygon.holePath(i))) return QGeoPolygon();
  }
  return polygon;
}

Eigen::Vector2d squareUnits(const QGeoCoordinate& coordinate) {
  quarn::coordinates::LatLng position = helpers::coordinates::geoCoordToLatLng(coordinate);
  position.lat = std::clamp(position.lat, -kMercatorLimitDeg, kMercatorLimitDeg);
  return helpers::coordinates::latLngToSquareUnitEarthTopLeft(position);
}
}  // namespace

MapPolygonGeometryContainer::MapPolygonGeometryContainer()
    : m_converter(std::make_shared<helpers::geometry::GeoPolygonToPolygonConverter>()) {
  // Set once: the reference corner it reads never moves after it is set, so
  // the converter may keep the points of unchanged polygons.
  m_converter->setTransformation(
      [this](const QGeoCoordinate& c) { return applyCoordinatePreliminaryTransformation(c); });
}

MapPolygonGeometryContainer::~MapPolygonGeometryContainer() { clear(); }

void MapPolygonGeometryContainer::extendBoundingBox(const QGeoRectangle& box) {
  if (!box.isValid()) return;
  if (!m_boundingBox.isValid()) {
    m_boundingBox = box;
    return;
  }
  helpers::coordinates::extendBoundingBox(m_boundingBox, box.topLeft());
  helpers::coordinates::extendBoundingBox(m_boundingBox, box.bottomRight());
}

void MapPolygonGeometryContainer::setPolygons(const QVector<QGeoPolygon>& polygons) {
  // A polygon equal to the one given last time at its place keeps what was
  // worked out for it, so that a drag among many polygons stays cheap.
  const bool sameCount =
      m_geometries.size() == polygons.size() && m_givenPolygons.size() == polygons.size();
  auto unchanged = [&](int i) { return sameCount && polygons[i] == m_givenPolygons[i]; };
  QVector<QGeoPolygon> accepted;
  accepted.reserve(polygons.size());
  for (int i = 0; i < polygons.size(); ++i)
    accepted.push_back(unchanged(i) ? m_converter->geoPolygon(i) : drawable(polygons[i]));
  m_converter->setGeoPolygons(accepted);

  const bool sameGeometries = m_geometries.size() == accepted.size();
  if (!sameGeometries) {
    clear();
    m_geometries.reserve(accepted.size());
    for (int i = 0; i < accepted.size(); ++i) {
      auto* geometry = new MapPolygonGeometry;
      connect(geometry, &MapPolygonGeometry::geometryUpdated, this,
              &MapPolygonGeometryContainer::geometryUpdated);
      m_geometries.push_back(geometry);
    }
  }
  // The union of the boxes is made again only when a box changed: joining
  // thousands of them costs more than the rest of a vertex drag.
  bool boxesChanged = !sameGeometries || accepted.isEmpty();
  for (int i = 0; i < accepted.size(); ++i) {
    if (unchanged(i)) continue;
    const QGeoRectangle box = accepted[i].boundingGeoRectangle();
    if (box == m_geometries[i]->geoBoundingBox()) continue;
    m_geometries[i]->setGeoBoundingBox(box);
    boxesChanged = true;
  }
  if (boxesChanged) {
    m_boundingBox = QGeoRectangle();
    for (const MapPolygonGeometry* geometry : m_geometries)
      extendBoundingBox(geometry->geoBoundingBox());
  }
  m_givenPolygons = polygons;

  if (!m_referenceCoordinate.isValid() && m_boundingBox.isValid()) {
    QGeoRectangle reference = m_boundingBox;
    const auto [widthM, heightM] = helpers::coordinates::areaDimensionInMeters(reference);
    helpers::coordinates::extendBoundingBox(reference, std::max(widthM, heightM));
    m_referenceCoordinate = reference.topLeft();
  }

  if (!m_dashedBoundingBox) m_dashedBoundingBox = std::make_unique<DashedBoundingBoxGeometry>();
  m_dashedBoundingBox->setBoundingBox(m_boundingBox);
  setUpdateState(PolygonsChanged, true);
}

void MapPolygonGeometryContainer::setOrigin(const QGeoCoordinate& origin) {
  if (origin == m_origin) return;
  m_origin = origin;
  setUpdateState(TransformationChanged, true);
}

void MapPolygonGeometryContainer::setZoomLevel(double zoomLevel) {
  if (zoomLevel == m_zoomLevel) return;
  m_zoomLevel = zoomLevel;
  setUpdateState(TransformationChanged, true);
}

void MapPolygonGeometryContainer::setVisibleRegion(const QGeoRectangle& region) {
  if (region == m_visibleRegion) return;
  m_visibleRegion = region;
  setUpdateState(VisibleRegionChanged, true);
}

void MapPolygonGeometryContainer::setViewPortDimension(const QSize& size) {
  if (size == m_viewPortDimension) return;
  m_viewPortDimension = size;
  setUpdateState(VisibleRegionChanged, true);
}

void MapPolygonGeometryContainer::setEditablePolygon(int index) {
  if (index == m_editableIndex) return;
  m_editableIndex = index;
  setUpdateState(EditableIndexChanged, true);
}

void MapPolygonGeometryContainer::updateVisibility() {
  m_visible = helpers::coordinates::cuttingVisibleRegion(m_boundingBox, QMargins(), m_visibleRegion,
                                                         m_viewPortDimension, m_zoomLevel);
}

void MapPolygonGeometryContainer::update() {
  if (!isUpdateStateSet(TransformationChanged | VisibleRegionChanged | PolygonsChanged)) return;
  if (isUpdateStateSet(VisibleRegionChanged)) {
    updateVisibility();
    if (!m_visible) return;
  }

  // The planar coordinates depend only on the polygons (the reference corner
  // never moves), so a pan or zoom converts nothing.
  if (isUpdateStateSet(PolygonsChanged)) m_converter->process();

  MapPolygonGeometry* editable = editableGeometry();
  for (int i = 0; i < m_geometries.size(); ++i) {
    if (m_geometries[i] != nullptr && m_geometries[i] != editable)
      updateGeometry(*m_geometries[i], i, false);
  }
  if (editable != nullptr) updateGeometry(*editable, m_editableIndex, true);

  if (m_dashedBoundingBox) {
    m_dashedBoundingBox->updateVisibility(m_visible);
    m_dashedBoundingBox->update(
        [this](const QGeoCoordinate& c) { return applyCoordinatePreliminaryTransformation(c); });
  }
  setUpdateState(TransformationChanged, false);
  setUpdateState(VisibleRegionChanged, false);
  setUpdateState(PolygonsChanged, false);
}

void MapPolygonGeometryContainer::updateGeometry(MapPolygonGeometry& geometry, int index,
                                                 bool isEditable) {
  using data::geometry::PolygonChangeStates;
  // Without a new list the converter's last report is stale: nothing changed.
  static const PolygonChangeStates kUnchanged;
  const PolygonChangeStates& change =
      isUpdateStateSet(PolygonsChanged)
          ? m_converter->polygonChangeStates()[static_cast<std::size_t>(index)]
          : kUnchanged;
  // A new list rebuilds the polygons that changed or wait for a rebuild, and
  // the edited one, whose validity may change with its neighbours: the
  // others keep their geometry, so a drag in a large item stays cheap.
  const bool pending = geometry.geometryIsDirty();
  const bool changed =
      pending || isEditable ||
      change.isSet(PolygonChangeStates::OuterPathChanged | PolygonChangeStates::OuterPathMoved |
                   PolygonChangeStates::HolesChanged | PolygonChangeStates::HoleMoved);
  // An unchanged polygon in an unchanged view keeps its visibility too.
  if (!changed && !isUpdateStateSet(TransformationChanged | VisibleRegionChanged)) return;

  const bool wasVisible = geometry.isVisible();
  geometry.updateVisibility(m_visibleRegion, m_viewPortDimension, m_zoomLevel);
  geometry.initUpdateStates(change);
  if (!wasVisible && !geometry.isVisible()) return;
  if (wasVisible == geometry.isVisible() && !(isUpdateStateSet(PolygonsChanged) && changed)) return;

  const auto& polygons = m_converter->polygons();
  const data::geometry::Polygon& polygon = polygons[static_cast<std::size_t>(index)];
  if (!isEditable) {
    geometry.update(polygon, data::geometry::PolygonValidStates());
    return;
  }
  auto& validator = sharedValidator();
  validator.setIndexToCheck(static_cast<unsigned long>(index));
  validator.setPolygon(polygons);
  validator.setPolygonChangeStates(change);
  validator.checkForIntersections();
  const data::geometry::PolygonValidStates validStates = validator.getPolygonValidStates();
  geometry.update(polygon, validStates);
  m_isValid = validStates.isValid();
}

void MapPolygonGeometryContainer::clear() {
  qDeleteAll(m_geometries);
  m_geometries.clear();
  m_dashedBoundingBox.reset();
}

void MapPolygonGeometryContainer::markDirty() {
  for (MapPolygonGeometry* geometry : m_geometries) geometry->markDirty();
  if (m_dashedBoundingBox)
    m_dashedBoundingBox->setDirtyState(states::IndicesDirty | states::VerticesDirty, true);
}

void MapPolygonGeometryContainer::lockForUpdating() {
  for (MapPolygonGeometry* geometry : m_geometries) geometry->lockForUpdating();
}

void MapPolygonGeometryContainer::unlockForUpdating() {
  for (MapPolygonGeometry* geometry : m_geometries) geometry->unlockForUpdating();
}

QPointF MapPolygonGeometryContainer::origin() const {
  return applyCoordinatePreliminaryTransformation(m_origin);
}

QPointF MapPolygonGeometryContainer::applyCoordinatePreliminaryTransformation(
    const QGeoCoordinate& coordinate) const {
  const Eigen::Vector2d p = squareUnits(coordinate) - squareUnits(m_referenceCoordinate);
  return QPointF(p.x(), p.y());
}

MapPolygonGeometry* MapPolygonGeometryContainer::editableGeometry() const {
  if (m_editableIndex < 0 || m_editableIndex >= m_geometries.size()) return nullptr;
  return m_geometries[m_editableIndex];
}

}  // namespace mapwidgets
