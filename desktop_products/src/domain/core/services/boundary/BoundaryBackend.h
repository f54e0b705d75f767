#pragma once

// Drawing and editing the open project's field boundaries and obstacles:
// the visual type chosen for the next boundary, the edit state (adding,
// editing, and which phase) and whether the backend only adds. The project
// makes one while a boundary mode needs it (agriculture edition only).
// Main thread.

#include <QFlags>
#include <QObject>

#include "application/desktop_common/VisualGeometryType.h"

class BoundaryModel;
class MapService;
class ProjectData;

namespace boundary {
enum EditState : unsigned {
  ADDING = 1,          // a new boundary is being made
  EDITING = 2,         // an existing boundary is being edited
  CONTENT_PHASE = 4,   // the name and properties form is open
  GEOMETRY_PHASE = 8,  // the geometry is being drawn or edited
};
Q_DECLARE_FLAGS(EditStates, EditState)
}  // namespace boundary
Q_DECLARE_OPERATORS_FOR_FLAGS(boundary::EditStates)

class BoundaryBackend : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool addingBoundary READ addingBoundary NOTIFY editStatesChanged)
  Q_PROPERTY(bool editingBoundaryGeometry READ editingBoundaryGeometry NOTIFY editStatesChanged)
  Q_PROPERTY(bool onlyAdding READ onlyAdding NOTIFY onlyAddingChanged)
  Q_PROPERTY(geometry::VisualGeometryType selectedVisualType READ selectedVisualType NOTIFY
                 selectedVisualTypeChanged)

 public:
  // The three references outlive the backend.
  BoundaryBackend(BoundaryModel& boundaryModel, MapService& mapService, ProjectData& projectData,
                  QObject* parent);
  ~BoundaryBackend() override;

  bool addingBoundary() const { return m_editStates.testFlag(boundary::ADDING); }
  // The geometry phase of an addition or an edit.
  bool editingBoundaryGeometry() const;
  bool onlyAdding() const { return m_onlyAdding; }
  geometry::VisualGeometryType selectedVisualType() const { return m_selectedVisualType; }

  // Selects what to draw and, unless a boundary is being added already,
  // enters the adding state.
  Q_INVOKABLE void addBoundaryStart(geometry::VisualGeometryType visualType);

  // Each stores and signals only on a change.
  void setOnlyAdding(bool onlyAdding);
  void setSelectedVisualType(geometry::VisualGeometryType visualType);
  void setEditState(boundary::EditState flag, bool on);

 signals:
  void editStatesChanged();
  void boundaryCreated(int count);
  void selectedVisualTypeChanged();
  void onlyAddingChanged();

 private:
  BoundaryModel& m_boundaryModel;
  MapService& m_mapService;
  ProjectData& m_projectData;
  boundary::EditStates m_editStates;
  geometry::VisualGeometryType m_selectedVisualType = geometry::VisualGeometryType::UNSET;
  bool m_onlyAdding = false;
};
