/*
 * Adds selection of polygons and holes, and drawing of new parts, to the base editing.
 * m_addingState decides what the picker's signals do: in DEFAULT they go to selectPoints(),
 * otherwise map clicks go to onMapClicked() and become vertices. Selection changes run through
 * selectPoints(), which sets the indices, renews the validator and then announces the result.
 * Entering a drawing mode adds an empty part to the item and selects it, so that later vertices
 * land in it; leaving the mode keeps that selection.
 */
#include "domain/core/services/geometryediting/EditableMultiPolygonControllerImpl.h"

#include <QSignalBlocker>

#include "application/desktop_common/VisualGeometryType.h"
#include "domain/core/services/picker/MapItemPicker.h"

using application::PolygonAddingState;

EditableMultiPolygonControllerImpl::EditableMultiPolygonControllerImpl(QObject* parent)
    : EditableGeometryItemControllerBaseImpl(parent) {
  // After the base class's own handler of the same signal.
  connect(this, &EditableGeometryItemControllerBaseImpl::editableGeometryItemChanged, this,
          &EditableMultiPolygonControllerImpl::attachItem);
  // Both signals lead to the same rewiring, so whoever changes the picker or the mode only has to
  // emit. Being connected first, it is done before outside handlers run.
  connect(this, &EditableMultiPolygonControllerImpl::mapItemPickerChanged, this,
          &EditableMultiPolygonControllerImpl::updateMapItemConnection);
  connect(this, &EditableMultiPolygonControllerImpl::addPolygonOrHoleStateChanged, this,
          &EditableMultiPolygonControllerImpl::updateMapItemConnection);
}

EditableMultiPolygonControllerImpl::~EditableMultiPolygonControllerImpl() = default;

void EditableMultiPolygonControllerImpl::attachItem() {
  if (!m_item) {
    if (m_mapItemPicker) disconnect(m_mapItemPicker, nullptr, this, nullptr);
    return;
  }
  // Written without signals, so the rewiring that a mode change would trigger is called directly
  // below. The base handler has already reset the hole index and built the validator.
  m_editingHoles = false;
  m_addingState = PolygonAddingState::DEFAULT;
  updateMapItemConnection();
}

MapItemPicker* EditableMultiPolygonControllerImpl::mapItemPicker() const { return m_mapItemPicker; }

void EditableMultiPolygonControllerImpl::setMapItemPicker(MapItemPicker* picker) {
  if (picker == m_mapItemPicker) return;
  if (m_mapItemPicker) disconnect(m_mapItemPicker, nullptr, this, nullptr);
  m_mapItemPicker = picker;
  emit mapItemPickerChanged();
}

void EditableMultiPolygonControllerImpl::updateMapItemConnection() {
  if (!m_mapItemPicker) return;
  // Dropping everything from the picker first makes the two modes exclusive, so a click that draws
  // cannot also change the selection, and keeps repeated calls from stacking connections. The
  // lambdas go too, since `this` is their context object.
  disconnect(m_mapItemPicker, nullptr, this, nullptr);
  if (m_addingState == PolygonAddingState::DEFAULT) {
    connect(m_mapItemPicker, &MapItemPicker::subPolygonSelected, this,
            [this](int index) { selectPoints(index, -1); });
    connect(m_mapItemPicker, &MapItemPicker::holeSelected, this,
            &EditableMultiPolygonControllerImpl::selectPoints);
    return;
  }
  connect(m_mapItemPicker, &MapItemPicker::clickMap, this,
          [this](application::MapPosition, int mouseButton, const QGeoCoordinate& point) {
            onMapClicked(mouseButton, point);
          });
}

void EditableMultiPolygonControllerImpl::onMapClicked(int mouseButton,
                                                      const QGeoCoordinate& point) {
  if (!m_item || mouseButton != Qt::LeftButton) return;
  // After addPointToSelected() has stored a vertex at P, a click at P is recognised here. Vertices
  // added by clicks are not stored, and a cleared (invalid) coordinate equals no valid point.
  const bool repeated = point == m_lastAddedCoordinate;
  if (m_addingState == PolygonAddingState::ADDING_SUBPOLYGON) {
    if (!repeated) m_item->addPoint(0, point, m_polygonIndex, -1);
  } else if (m_addingState == PolygonAddingState::ADDING_HOLE) {
    // The click that came with a vertex added by the overlay adds nothing;
    // a second one at the same place does.
    if (repeated) {
      m_lastAddedCoordinate = QGeoCoordinate();
    } else {
      m_item->addPoint(0, point, m_polygonIndex, m_holeIndex);
    }
  }
}

void EditableMultiPolygonControllerImpl::addPointToSelected(int pointIndex,
                                                            const QGeoCoordinate& coordinate) {
  if (!m_item) return;
  // Recorded before the item changes, and only while drawing, because onMapClicked() is not
  // connected in DEFAULT.
  if (addPolygonOrHoleState()) m_lastAddedCoordinate = coordinate;
  EditableGeometryItemControllerBaseImpl::addPointToSelected(pointIndex, coordinate);
}

QGeoCoordinate EditableMultiPolygonControllerImpl::highestPointOfSelected() {
  if (!m_item) return {};
  // If hole editing is on but the hole index is not valid, the outer path of the polygon is used
  // instead; selectedGeometry() falls back in the same way.
  if (m_editingHoles && holeIndexIsValid()) {
    return extractHighestPixelCoordinate(selectedHolePath());
  }
  return polygonIndexIsValid() ? extractHighestPixelCoordinate(selectedGeoPolygon().path())
                               : QGeoCoordinate();
}

QGeoPolygon EditableMultiPolygonControllerImpl::selectedGeometry() const {
  if (m_editingHoles && holeIndexIsValid()) return selectedHolePolygon();
  return EditableGeometryItemControllerBaseImpl::selectedGeometry();
}

bool EditableMultiPolygonControllerImpl::isStorable() const {
  if (!m_item) return false;
  if (m_addingState == PolygonAddingState::DEFAULT) return m_item->valid();
  // size() counts outer path vertices, and a selected hole is returned as a polygon of its own, so
  // the hole's vertices are counted: 2 give false, 3 give true. The validity of the whole item is
  // not asked for while drawing.
  return selectedGeometry().size() >= 3;
}

void EditableMultiPolygonControllerImpl::selectPoints(int polygonIndex, int holeIndex) {
  if (!m_item) return;
  // The requested pair is judged by a temporary validator over the item's present polygons,
  // because m_validator still describes the old selection.
  setEditingHoles(makeValidator(polygonIndex, holeIndex)->isHoleIndexValid());
  setPolygonIndex(polygonIndex);
  setHoleIndex(holeIndex);
  // The setters above signal at once, when only part of the selection is updated. Renewing the
  // validator and then calling updateProperties() gives listeners a last notification with
  // everything in agreement.
  updateValidator();
  updateProperties();
}

void EditableMultiPolygonControllerImpl::updateValidator() {
  if (m_item) m_validator = makeValidator(m_polygonIndex, m_holeIndex);
}

// Also runs whenever the item's points change, through the connection made by the base class.
void EditableMultiPolygonControllerImpl::updateProperties() {
  emit removingSelectedPossibleChanged();
  emit selectedGeometryChanged();
}

void EditableMultiPolygonControllerImpl::enterAddingState(PolygonAddingState state) {
  if (!m_item) return;
  if (state == PolygonAddingState::ADDING_SUBPOLYGON) {
    m_item->setCompleted(false);
    m_lastAddedCoordinate = QGeoCoordinate();
    m_item->addSubPolygon(QGeoPolygon());
    // The new polygon is the last one: with two polygons before, the count is now 3 and index 2 is
    // selected.
    selectPoints(m_item->polygonsCount() - 1, -1);
    updateProperties();
  } else if (state == PolygonAddingState::ADDING_HOLE) {
    // A hole needs a polygon to lie in. Leaving here changes neither the mode nor the item and
    // emits nothing.
    if (!polygonIndexIsValid()) return;
    // Remembered before the item is changed, so that adding the hole and selecting it refer to the
    // same polygon whatever the item's signals set off in between.
    m_polygonIndexWhenAddingStarted = m_polygonIndex;
    m_item->setCompleted(false);
    m_lastAddedCoordinate = QGeoCoordinate();
    m_item->addHole(m_polygonIndexWhenAddingStarted, QGeoPolygon());
    selectPoints(m_polygonIndexWhenAddingStarted,
                 m_item->polygon(m_polygonIndexWhenAddingStarted).holesCount() - 1);
    updateProperties();
  }
  // Set before the signal, because updateMapItemConnection() reads it to choose the connections.
  m_addingState = state;
  emit addPolygonOrHoleStateChanged();
}

void EditableMultiPolygonControllerImpl::exitAddingState() {
  // Does nothing in DEFAULT, so a second call is harmless. The mode is reset before the item is
  // marked completed, so handlers of the item's signals already see DEFAULT.
  if (!m_item || m_addingState == PolygonAddingState::DEFAULT) return;
  m_addingState = PolygonAddingState::DEFAULT;
  m_item->setCompleted(true);
  emit addPolygonOrHoleStateChanged();
  updateProperties();
  m_lastAddedCoordinate = QGeoCoordinate();
}

void EditableMultiPolygonControllerImpl::removeSelected() {
  if (!m_item) return;
  // Must be read before the removal and the new selection, which overwrites both indices.
  const bool holeRemoved = m_polygonIndex >= 0 && m_holeIndex >= 0;
  {
    // While the points are removed, the indices may refer to a part that is gone. Blocking this
    // object's signals keeps listeners from reading that state; the block ends with the scope, so
    // selectPoints() below is heard.
    const QSignalBlocker blocker(this);
    m_item->removePoints(m_polygonIndex, m_holeIndex);
  }
  int nextPolygon = 0;
  int nextHole = -1;
  if (holeRemoved) {
    nextPolygon = m_polygonIndex;
    const bool holesLeft =
        nextPolygon < m_item->polygonsCount() && m_item->polygon(nextPolygon).holesCount() > 0;
    // With two holes in polygon 1, removing one selects (1, 0); removing the other selects (1,
    // -1), the polygon itself.
    nextHole = holesLeft ? 0 : -1;
  }
  updateValidator();
  // Removing polygon 0 of three leaves the pair at (0, -1), so the index setters emit nothing; the
  // updateProperties() call in selectPoints() is what announces the different geometry.
  selectPoints(nextPolygon, nextHole);
}

bool EditableMultiPolygonControllerImpl::holesSupported() const {
  return m_item && m_item->visualType() != geometry::VisualGeometryType::OBSTACLE;
}

bool EditableMultiPolygonControllerImpl::isAddingGeometryPossible() const {
  // In DEFAULT isStorable() is the item's own validity, so a new part can be started only from a
  // valid geometry.
  return m_addingState == PolygonAddingState::DEFAULT && isStorable();
}

bool EditableMultiPolygonControllerImpl::isRemovingSelectedPossible() const {
  if (m_addingState != PolygonAddingState::DEFAULT || !m_validator) return false;
  return isRemovingHolePossible() || isRemovingPolygonPossible();
}

bool EditableMultiPolygonControllerImpl::isRemovingHolePossible() const {
  return m_editingHoles && holeIndexIsValid();
}

bool EditableMultiPolygonControllerImpl::isRemovingPolygonPossible() const {
  // polygonIndexIsValid() also proves that m_item is set, so it must stay ahead of the count.
  return !m_editingHoles && polygonIndexIsValid() && m_item->polygonsCount() >= 2;
}

bool EditableMultiPolygonControllerImpl::holeIndexIsValid() const {
  return m_item && m_validator && m_validator->isHoleIndexValid();
}

QList<QGeoCoordinate> EditableMultiPolygonControllerImpl::selectedHolePath() const {
  return selectedGeoPolygon().holePath(m_holeIndex);
}

QGeoPolygon EditableMultiPolygonControllerImpl::selectedHolePolygon() const {
  // The hole's path becomes an outer path, which lets callers treat a hole and a polygon alike.
  return QGeoPolygon(selectedHolePath());
}

void EditableMultiPolygonControllerImpl::setEditingHoles(bool editingHoles) {
  if (editingHoles == m_editingHoles) return;
  m_editingHoles = editingHoles;
  emit editingHolesChanged();
}

void EditableMultiPolygonControllerImpl::setHoleIndex(int holeIndex) {
  if (holeIndex == m_holeIndex) return;
  m_holeIndex = holeIndex;
  // The validator follows the index before the signal goes out, so handlers asking about validity
  // get an answer for the new value.
  if (m_validator) m_validator->setHoleIndex(holeIndex);
  emit holeIndexChanged();
}

// selectPoints() calls this before setHoleIndex(), so going from (0, 2) to (1, -1) lets handlers
// of this signal see (1, 2) for a moment.
void EditableMultiPolygonControllerImpl::setPolygonIndex(int polygonIndex) {
  if (polygonIndex == m_polygonIndex) return;
  m_polygonIndex = polygonIndex;
  if (m_validator) m_validator->setPolygonIndex(polygonIndex);
  emit polygonIndexChanged();
}
