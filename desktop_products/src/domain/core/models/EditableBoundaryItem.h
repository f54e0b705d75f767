#pragma once

// The working copy of a boundary in the boundary editor: an editable
// geometry in place of the boundary's own, compared with the boundary it was
// copied from to tell whether anything changed. Each replacement of the
// geometry deletes the previous one later (at the next turn of the event
// loop), so bindings to it must let go on geometryChanged(). Main thread.

#include <QGeoCoordinate>
#include <QString>

#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/EditableGeometryItem.h"

class EditableBoundaryItem : public BoundaryItem {
  Q_OBJECT
  Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
  Q_PROPERTY(EditableGeometryItem* geometry READ geometry NOTIFY geometryChanged)

 public:
  // Id, display name and file name of `source` (fresh dates), and an
  // editable copy of its geometry with its visual type; no signal. `source`
  // must have a geometry.
  EditableBoundaryItem(const BoundaryItem& source, QObject* parent);
  // A new boundary without id or file name whose polygon starts at `start`.
  EditableBoundaryItem(const QString& name, const QGeoCoordinate& start, QObject* parent);

  // A new geometry of `type` starting at `start`.
  void setGeometry(application::GeometryType type, const QGeoCoordinate& start);
  // An editable copy of `geometry`, which is consumed (deleted later).
  void setGeometry(GeometryItem* geometry) override;
  EditableGeometryItem* geometry() const override { return m_editableGeometry; }

  bool isEditableGeometryModified() const;
  // The geometry was modified or the display name differs from `boundary`'s.
  bool isModified(const BoundaryItem* boundary) const;

 private:
  // Drops the current editable geometry (deleted later) and takes `next`.
  void replaceEditableGeometry(EditableGeometryItem* next);

  EditableGeometryItem* m_editableGeometry = nullptr;
};
