/*
 * Holds the toolbar state as plain members and reports each change through the matching signal.
 * Every setter takes the same path: store() compares, writes and returns true only for a new
 * value, and the setter then emits. Because the write comes first, a handler that reads the
 * property back already gets the new value.
 */
#include "domain/core/services/geometryediting/EditableGeometryEditingToolsSettings.h"

namespace {

// Stores `value` and tells whether it changed.
template <typename T>
bool store(T& member, const T& value) {
  if (member == value) return false;
  member = value;
  return true;
}

}  // namespace

EditableGeometryEditingToolsSettings::EditableGeometryEditingToolsSettings(QObject* parent)
    : QObject(parent) {}

void EditableGeometryEditingToolsSettings::setAnchorCoordinate(const QGeoCoordinate& anchor) {
  // Qt treats two invalid coordinates as equal, so clearing an anchor that is already invalid
  // emits nothing.
  if (store(m_anchorCoordinate, anchor)) emit anchorCoordinateChanged();
}

void EditableGeometryEditingToolsSettings::setAcceptButtonEnabled(bool enabled) {
  if (store(m_acceptButtonEnabled, enabled)) emit acceptButtonEnabledChanged();
}

void EditableGeometryEditingToolsSettings::setAddingHoleEnabled(bool enabled) {
  if (store(m_addingHoleEnabled, enabled)) emit addingHoleEnabledChanged();
}

void EditableGeometryEditingToolsSettings::setAddingHoleVisible(bool visible) {
  if (store(m_addingHoleVisible, visible)) emit addingHoleVisibleChanged();
}

void EditableGeometryEditingToolsSettings::setAddingSubPolygonEnabled(bool enabled) {
  if (store(m_addingSubPolygonEnabled, enabled)) emit addingSubPolygonEnabledChanged();
}

void EditableGeometryEditingToolsSettings::setRemovingSelectedEnabled(bool enabled) {
  if (store(m_removingSelectedEnabled, enabled)) emit removingSelectedEnabledChanged();
}

void EditableGeometryEditingToolsSettings::setRemovingSelectedVisible(bool visible) {
  if (store(m_removingSelectedVisible, visible)) emit removingSelectedVisibleChanged();
}

// The members are written directly, so the next setter calls compare with these defaults: a flag
// that was true and is computed as true again is signalled once more.
void EditableGeometryEditingToolsSettings::reset() {
  m_anchorCoordinate = QGeoCoordinate();
  m_acceptButtonEnabled = false;
  m_addingHoleEnabled = false;
  m_addingHoleVisible = false;
  m_addingSubPolygonEnabled = false;
  m_removingSelectedEnabled = false;
  m_removingSelectedVisible = false;
}
