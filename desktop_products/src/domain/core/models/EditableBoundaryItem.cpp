/*
 * Builds and swaps the editable geometry of a boundary under editing and tells whether the edit
 * changed anything. Swaps go through replaceEditableGeometry, which keeps m_editableGeometry and
 * the geometry stored in the base class the same object; geometryChanged follows only once both
 * are set. The copying constructor stores its geometry directly, as there is none to drop yet.
 */
#include "domain/core/models/EditableBoundaryItem.h"

EditableBoundaryItem::EditableBoundaryItem(const BoundaryItem& source, QObject* parent)
    : BoundaryItem(source.id(), source.displayName(), source.fileName(), data::storage::MetaData(),
                   parent) {
  setDataFolder(source.dataFolder());
  m_editableGeometry = new EditableGeometryItem(source.geometry(), this);
  m_editableGeometry->setVisualType(source.geometry()->visualType());
  storeGeometry(m_editableGeometry);
}

EditableBoundaryItem::EditableBoundaryItem(const QString& name, const QGeoCoordinate& start,
                                           QObject* parent)
    : BoundaryItem(QUuid(), QString(), QString(), data::storage::MetaData(), parent) {
  setDisplayName(name);
  replaceEditableGeometry(
      new EditableGeometryItem(application::GeometryType::POLYGON, start, this));
  emit geometryChanged();
}

void EditableBoundaryItem::replaceEditableGeometry(EditableGeometryItem* next) {
  if (m_editableGeometry != nullptr) {
    // deleteLater leaves the old geometry alive until the event loop runs again, so its signals
    // are cut at once.
    m_editableGeometry->disconnect();
    m_editableGeometry->deleteLater();
  }
  m_editableGeometry = next;
  storeGeometry(next);
}

void EditableBoundaryItem::setGeometry(application::GeometryType type,
                                       const QGeoCoordinate& start) {
  replaceEditableGeometry(new EditableGeometryItem(type, start, this));
  emit geometryChanged();
}

void EditableBoundaryItem::setGeometry(GeometryItem* geometry) {
  // The copy is complete before `geometry` is marked for deletion; it is read here, so it must not
  // be null.
  replaceEditableGeometry(new EditableGeometryItem(geometry, this));
  geometry->deleteLater();
  emit geometryChanged();
}

// A geometry begun from a first vertex counts as modified from the start, a copied one from its
// first change.
bool EditableBoundaryItem::isEditableGeometryModified() const {
  return m_editableGeometry->modified();
}

bool EditableBoundaryItem::isModified(const BoundaryItem* boundary) const {
  return isEditableGeometryModified() || displayName() != boundary->displayName();
}
