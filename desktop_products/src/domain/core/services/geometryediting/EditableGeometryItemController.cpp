/*
 * Forwards calls from QML to the current implementation object and passes that object's signals on
 * as its own. Writing the item builds a new implementation, wires it, hands it the picker and then
 * the item, in that order. Changes come back through connectImplementation(), which also leads
 * them to updateEditingTool(), where the toolbar flags are computed afresh from the
 * implementation's state. Calls that make sense only for polygons go through multiPolygon() and do
 * nothing when it returns null.
 */
#include "domain/core/services/geometryediting/EditableGeometryItemController.h"

#include <QtQml>

#include "domain/core/models/EditableGeometryItem.h"
#include "domain/core/services/geometryediting/EditableGeometryItemControllerBaseImpl.h"
#include "domain/core/services/geometryediting/EditableMultiPolygonControllerImpl.h"
#include "domain/core/services/picker/MapItemPicker.h"

using application::GeometryType;
using Base = EditableGeometryItemControllerBaseImpl;
using MultiPolygon = EditableMultiPolygonControllerImpl;

// Starts with the base implementation and no item, so m_impl is never null and the forwarding
// methods need no check.
EditableGeometryItemController::EditableGeometryItemController(QObject* parent)
    : QObject(parent), m_impl(std::make_unique<Base>()) {
  connectImplementation();
}

EditableGeometryItemController::~EditableGeometryItemController() = default;

// Must run before any QML that imports the module is loaded, since the names are resolved at that
// time.
void EditableGeometryItemController::registerQmlTypes() {
  qRegisterMetaType<EditableGeometryItem*>();
  qRegisterMetaType<MapItemPicker*>();
  qmlRegisterType<EditableGeometryItemController>("com.velmora.Backend", 1, 0,
                                                  "EditableGeometryItemController");
  qmlRegisterUncreatableType<EditableGeometryEditingToolsSettings>(
      "com.velmora.Backend", 1, 0, "EditingToolsSettings", QString());
}

EditableGeometryItem* EditableGeometryItemController::editableGeometryItem() const {
  return m_impl->editableGeometryItem();
}

void EditableGeometryItemController::setEditableGeometryItem(EditableGeometryItem* item) {
  const bool area =
      item && (item->type() == GeometryType::POLYGON || item->type() == GeometryType::MULTIPOLYGON);
  // Replacing m_impl destroys the previous implementation, and Qt removes the connections of a
  // destroyed QObject, so nothing has to be disconnected by hand.
  if (area) {
    m_impl = std::make_unique<MultiPolygon>();
  } else {
    m_impl = std::make_unique<Base>();
  }
  m_editingToolsSettings.reset();
  // Connected before the picker and the item are set, so that the signals raised by setting them
  // already reach this controller.
  connectImplementation();
  if (MultiPolygon* polygons = multiPolygon()) polygons->setMapItemPicker(m_mapItemPicker);
  m_impl->setEditableGeometryItem(item);
  // Attaching an item to the base implementation raises no signal that leads to
  // updateEditingTool(), so the accept flag needs this direct call.
  updateEditingTool();
}

void EditableGeometryItemController::setMapItemPicker(MapItemPicker* picker) {
  if (picker == m_mapItemPicker) return;
  // Kept here as well as in the implementation, because the base one has no picker and each new
  // multipolygon one must be given it. Stored before it is handed on, so that handlers of the
  // forwarded signal read the new picker.
  m_mapItemPicker = picker;
  if (MultiPolygon* polygons = multiPolygon()) polygons->setMapItemPicker(picker);
  emit mapItemPickerChanged();
}

void EditableGeometryItemController::connectImplementation() {
  Base* impl = m_impl.get();
  connect(impl, &Base::editableGeometryItemChanged, this,
          &EditableGeometryItemController::editableGeometryItemChanged);
  // The raw impl pointer stays valid in the lambda: impl is also the sender, so the connection
  // ends with it.
  connect(impl, &Base::selectedGeometryChanged, this, [this, impl] {
    emit selectedGeometryChanged();
    m_editingToolsSettings.setAnchorCoordinate(impl->highestPointOfSelected());
  });
  connect(impl, &Base::isStorableChanged, this, &EditableGeometryItemController::updateEditingTool);
  MultiPolygon* polygons = multiPolygon();
  if (!polygons) return;
  connect(polygons, &MultiPolygon::editingHolesChanged, this,
          &EditableGeometryItemController::editingHolesChanged);
  connect(polygons, &MultiPolygon::mapItemPickerChanged, this,
          &EditableGeometryItemController::mapItemPickerChanged);
  connect(polygons, &MultiPolygon::polygonIndexChanged, this,
          &EditableGeometryItemController::polygonIndexChanged);
  connect(polygons, &MultiPolygon::addPolygonOrHoleStateChanged, this,
          &EditableGeometryItemController::addPolygonOrHoleStateChanged);
  // Each of these signals stands for state that updateEditingTool() reads. The first is also
  // raised when the item's points change, which is how the accept flag turns on at the third
  // vertex of a ring being drawn, without isStorableChanged.
  for (auto signal :
       {&MultiPolygon::removingSelectedPossibleChanged, &MultiPolygon::editingHolesChanged,
        &MultiPolygon::addPolygonOrHoleStateChanged, &MultiPolygon::polygonIndexChanged,
        &MultiPolygon::holeIndexChanged}) {
    connect(polygons, signal, this, &EditableGeometryItemController::updateEditingTool);
  }
}

// The dynamic type of m_impl is the only record of which kind of item is being edited; callers
// must expect null.
EditableMultiPolygonControllerImpl* EditableGeometryItemController::multiPolygon() const {
  return qobject_cast<MultiPolygon*>(m_impl.get());
}

int EditableGeometryItemController::polygonIndex() const { return m_impl->polygonIndex(); }

bool EditableGeometryItemController::editingHoles() const {
  const MultiPolygon* polygons = multiPolygon();
  return polygons && polygons->editingHoles();
}

bool EditableGeometryItemController::addPolygonOrHoleState() const {
  const MultiPolygon* polygons = multiPolygon();
  return polygons && polygons->addPolygonOrHoleState();
}

QGeoPolygon EditableGeometryItemController::selectedGeometry() const {
  return m_impl->selectedGeometry();
}

void EditableGeometryItemController::addPointToSelected(int pointIndex, QGeoCoordinate coordinate) {
  m_impl->addPointToSelected(pointIndex, coordinate);
}

void EditableGeometryItemController::movePointOfSelected(int pointIndex,
                                                         QGeoCoordinate coordinate) {
  m_impl->movePointOfSelected(pointIndex, coordinate);
}

void EditableGeometryItemController::moveSelected(double deltaLatitude, double deltaLongitude) {
  m_impl->moveSelected(deltaLatitude, deltaLongitude);
}

void EditableGeometryItemController::removePointOfSelected(int pointIndex) {
  m_impl->removePointOfSelected(pointIndex);
}

void EditableGeometryItemController::removeSelected() {
  if (MultiPolygon* polygons = multiPolygon()) polygons->removeSelected();
}

void EditableGeometryItemController::enterAddingState(application::PolygonAddingState state) {
  if (MultiPolygon* polygons = multiPolygon()) polygons->enterAddingState(state);
}

void EditableGeometryItemController::exitAddingState() {
  if (MultiPolygon* polygons = multiPolygon()) polygons->exitAddingState();
}

// Safe to run repeatedly, even in the middle of a selection change, since the setters signal only
// differences. For the base implementation it stops after the accept flag, and the others keep the
// values left by reset().
void EditableGeometryItemController::updateEditingTool() {
  m_editingToolsSettings.setAcceptButtonEnabled(m_impl->isStorable());
  const MultiPolygon* polygons = multiPolygon();
  if (!polygons) return;
  m_editingToolsSettings.setAddingHoleEnabled(polygons->isAddingGeometryPossible());
  m_editingToolsSettings.setAddingHoleVisible(polygons->holesSupported());
  m_editingToolsSettings.setAddingSubPolygonEnabled(polygons->isAddingGeometryPossible());
  m_editingToolsSettings.setRemovingSelectedEnabled(polygons->isRemovingSelectedPossible());
  const EditableGeometryItem* item = polygons->editableGeometryItem();
  // A lone polygon cannot be removed, but its holes can. With one polygon and its outer path
  // selected the button is hidden; with a hole of it selected, or with two polygons, it is shown,
  // unless a new part is being drawn.
  const bool onlyPolygon = !polygons->editingHoles() && (!item || item->polygonsCount() < 2);
  m_editingToolsSettings.setRemovingSelectedVisible(!onlyPolygon &&
                                                    !polygons->addPolygonOrHoleState());
}
