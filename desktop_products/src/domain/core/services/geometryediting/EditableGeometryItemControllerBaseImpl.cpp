/*
 * Keeps the edited item, the selected index pair and a validator for that pair, and passes vertex
 * operations to the item together with the pair. Setting an item emits
 * editableGeometryItemChanged, whose first handler is attachItem(): it connects the item's
 * signals, builds the validator and announces the selection. Later changes of the item's points
 * come back through updateProperties(), which is virtual, so a derived class decides what is
 * announced.
 */
#include "domain/core/services/geometryediting/EditableGeometryItemControllerBaseImpl.h"

#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"

using core::helpers::PolygonsIndexValidator;

EditableGeometryItemControllerBaseImpl::EditableGeometryItemControllerBaseImpl(QObject* parent)
    : QObject(parent) {
  // Qt calls slots in the order they were connected. Connecting here puts attachItem() ahead of
  // handlers added by derived classes or owners, which therefore find the validator ready.
  connect(this, &EditableGeometryItemControllerBaseImpl::editableGeometryItemChanged, this,
          &EditableGeometryItemControllerBaseImpl::attachItem);
}

EditableGeometryItemControllerBaseImpl::~EditableGeometryItemControllerBaseImpl() = default;

void EditableGeometryItemControllerBaseImpl::setEditableGeometryItem(EditableGeometryItem* item) {
  if (item == m_item) return;
  // Has to happen before m_item is overwritten, or signals of the previous item would still arrive
  // here.
  if (m_item) disconnect(m_item, nullptr, this, nullptr);
  m_item = item;
  emit editableGeometryItemChanged();
}

void EditableGeometryItemControllerBaseImpl::attachItem() {
  if (!m_item) {
    m_validator.reset();
    return;
  }
  m_holeIndex = -1;
  // Clears earlier connections to the same item, so that one change of its points is not handled
  // twice.
  disconnect(m_item, nullptr, this, nullptr);
  connect(m_item, &GeometryItem::pointsChanged, this,
          &EditableGeometryItemControllerBaseImpl::updateProperties);
  connect(m_item, &EditableGeometryItem::validChanged, this,
          &EditableGeometryItemControllerBaseImpl::isStorableChanged);
  m_validator = makeValidator(m_polygonIndex, -1);
  updateProperties();
}

std::shared_ptr<PolygonsIndexValidator> EditableGeometryItemControllerBaseImpl::makeValidator(
    int polygonIndex, int holeIndex) const {
  // With the point index fixed at -1 the predicate holds even for a ring without vertices (-1 <
  // 0), so an empty new part is not turned down by it.
  return std::make_shared<PolygonsIndexValidator>(
      m_item->geoPolygons(), polygonIndex, holeIndex, -1,
      [](int pointIndex, int pointCount) { return pointIndex < pointCount; });
}

void EditableGeometryItemControllerBaseImpl::addPointToSelected(int pointIndex,
                                                                const QGeoCoordinate& coordinate) {
  // The index pair is passed on unchecked, here and in the three operations below; only the
  // presence of an item is tested.
  if (m_item) m_item->addPoint(pointIndex, coordinate, m_polygonIndex, m_holeIndex);
}

void EditableGeometryItemControllerBaseImpl::movePointOfSelected(int pointIndex,
                                                                 const QGeoCoordinate& coordinate) {
  if (m_item) m_item->movePoint(pointIndex, coordinate, m_polygonIndex, m_holeIndex);
}

void EditableGeometryItemControllerBaseImpl::moveSelected(double deltaLatitude,
                                                          double deltaLongitude) {
  if (m_item) m_item->movePoints(deltaLatitude, deltaLongitude, m_polygonIndex, m_holeIndex);
}

void EditableGeometryItemControllerBaseImpl::removePointOfSelected(int pointIndex) {
  if (m_item) m_item->removePoint(pointIndex, m_polygonIndex, m_holeIndex);
}

QGeoCoordinate EditableGeometryItemControllerBaseImpl::highestPointOfSelected() {
  if (!m_item) return {};
  const QList<QGeoCoordinate> points = m_item->geoPoints();
  if (m_item->completed()) return extractHighestPixelCoordinate(points);
  // first() must not be called on an empty list, which is what a line has before its first vertex.
  return points.isEmpty() ? QGeoCoordinate() : points.first();
}

QGeoPolygon EditableGeometryItemControllerBaseImpl::selectedGeometry() const {
  // The check has to come first: selectedGeoPolygon() dereferences m_item and uses the index
  // without testing either.
  return polygonIndexIsValid() ? selectedGeoPolygon() : QGeoPolygon();
}

bool EditableGeometryItemControllerBaseImpl::isStorable() const {
  return m_item && m_item->valid();
}

void EditableGeometryItemControllerBaseImpl::updateProperties() { emit selectedGeometryChanged(); }

const QGeoPolygon& EditableGeometryItemControllerBaseImpl::selectedGeoPolygon() const {
  return m_item->polygon(m_polygonIndex);
}

bool EditableGeometryItemControllerBaseImpl::indicesAreValid() const {
  return m_item && m_validator && m_validator->indicesAreValid();
}

bool EditableGeometryItemControllerBaseImpl::polygonIndexIsValid() const {
  return m_item && m_validator && m_validator->isPolygonIndexValid();
}

QGeoCoordinate EditableGeometryItemControllerBaseImpl::extractHighestPixelCoordinate(
    const QList<QGeoCoordinate>& coordinates) {
  const int index = helpers::coordinates::indexOfGeoCoordinateWithHighestPixelPosition(coordinates);
  // A negative index means there was nothing to choose from and must not reach the list access.
  return index < 0 ? QGeoCoordinate() : coordinates[index];
}
