#pragma once

// Drawing, importing, reusing, editing and removing the open project's field
// boundaries and obstacles: the visual type chosen for the next boundary,
// the edit state (adding or editing, and which phase), whether the backend
// only adds, and the editable copy the tools work on. Boundaries are never
// edited in place: finishing turns the copy into a new boundary or writes it
// into the edited one, cancelling drops it (deleted later). Files are read
// and made through the boundary file functions, data files written by the
// boundary model and records stored by the project, which makes one backend
// while a boundary mode needs it (agriculture edition only). Main thread.

#include <QFlags>
#include <QGeoCoordinate>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>

#include "application/desktop_common/VisualGeometryType.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/notification/NotificationEnums.h"

class BoundaryItem;
class BoundaryModel;
class EditableBoundaryItem;
class GeometryItem;
class MapService;
class NotificationService;
class ProjectData;

namespace application::mixpanel {
class MixpanelRecorder;
}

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
  Q_PROPERTY(bool editingBoundary READ editingBoundary NOTIFY editStatesChanged)
  Q_PROPERTY(bool editingBoundaryContent READ editingBoundaryContent NOTIFY editStatesChanged)
  Q_PROPERTY(bool editingBoundaryGeometry READ editingBoundaryGeometry NOTIFY editStatesChanged)
  Q_PROPERTY(bool onlyAdding READ onlyAdding NOTIFY onlyAddingChanged)
  Q_PROPERTY(
      EditableBoundaryItem* editableBoundary READ editableBoundary NOTIFY editableBoundaryChanged)
  Q_PROPERTY(geometry::VisualGeometryType selectedVisualType READ selectedVisualType NOTIFY
                 selectedVisualTypeChanged)

 public:
  // The references outlive the backend; its notices go to `notices`.
  // Imported boundaries get their data files in the Data folder of `folders`.
  BoundaryBackend(BoundaryModel& boundaryModel, MapService& mapService, ProjectData& projectData,
                  NotificationService& notices,
                  application::mixpanel::MixpanelRecorder& usageEvents,
                  const application::paths::Folders& folders, QObject* parent);
  ~BoundaryBackend() override;

  bool addingBoundary() const { return m_editStates.testFlag(boundary::ADDING); }
  // Adding or editing.
  bool editingBoundary() const;
  // The content or the geometry phase of an addition or an edit.
  bool editingBoundaryContent() const;
  bool editingBoundaryGeometry() const;
  bool onlyAdding() const { return m_onlyAdding; }
  // Owned; null outside an addition or an edit.
  EditableBoundaryItem* editableBoundary() const { return m_editableBoundary; }
  geometry::VisualGeometryType selectedVisualType() const { return m_selectedVisualType; }
  boundary::EditStates editStates() const { return m_editStates; }

  // Selects what to draw (BOUNDARY_TOPS draws a BOUNDARY) and enters the
  // adding state; the first map click starts the geometry.
  Q_INVOKABLE void addBoundaryStart(geometry::VisualGeometryType visualType);
  Q_INVOKABLE void addBoundaryStart() { addBoundaryStart(geometry::VisualGeometryType::BOUNDARY); }
  // The first point of a new boundary, named "Boundary" or "Obstacle" made
  // unique among the project's boundaries; the geometry phase begins.
  Q_INVOKABLE void addBoundaryGeometry(QGeoCoordinate coordinate);
  // Starts adding a copy of the boundary under a unique name; nothing for an
  // unknown id.
  Q_INVOKABLE void reuseBoundary(QUuid id);
  // Selects the boundary and opens its content form on an editable copy,
  // asking first when another addition or edit would be lost. An unknown id
  // only changes the selection.
  Q_INVOKABLE void editBoundaryStart(QUuid id);
  Q_INVOKABLE void editBoundaryGeometryStart();
  // Closes the geometry phase: winding order, highest and lowest points,
  // completed; back to the content form.
  Q_INVOKABLE void editGeometryFinish();
  // After a question: a new drawing is dropped, an edited geometry restored.
  Q_INVOKABLE void editGeometryCancel();
  // A new boundary is created and saved, an edited one renamed, rewritten
  // and saved (a failed save shows its notice); back to idle.
  Q_INVOKABLE void editBoundaryFinish();
  Q_INVOKABLE void editBoundaryCancel();
  // True when the backend was busy and asked to leave or left its state;
  // false when it was idle.
  Q_INVOKABLE bool exitCurrentState();

  // One boundary per area of the file, named after it when the file names
  // none, of `visualType` (obstacles lose their holes); the problems found
  // are shown as notices. Only boundaries whose data file was written are
  // added.
  Q_INVOKABLE void importBoundaries(QUrl fileUrl, geometry::VisualGeometryType visualType);
  Q_INVOKABLE void importBoundaries(QUrl fileUrl) {
    importBoundaries(fileUrl, geometry::VisualGeometryType::BOUNDARY);
  }
  // Asks, then deletes the boundary with its data file; nothing for an
  // unknown id.
  Q_INVOKABLE void askRemoveBoundary(QUuid id);

  Q_INVOKABLE void selectBoundary(QUuid id);
  // The selected id deselects.
  Q_INVOKABLE void toggleSelectBoundary(QUuid id);
  // Selects the boundary and animates the left map to it.
  Q_INVOKABLE void centerOnBoundary(QUuid id);

  // A new boundary of the geometry, added to the project and saved; null,
  // with the failed-create notice, when none can be made of it. A failed
  // save shows the failed-save notice; the boundary stays.
  BoundaryItem* createBoundaryItem(const GeometryItem* geometry, const QString& name);
  // Asks with cancelNotificationCode() (NONE answers YES at once); YES ends
  // the addition or edit. `callback` gets the answer either way.
  void askForCancel(std::function<void(notification::Option)> callback = {});
  // What leaving now would lose; NONE for nothing.
  notification::Code cancelNotificationCode() const;
  // Once per imported boundary; nothing for an unknown id.
  void sendBoundaryImportMixpanelEvent(const QUuid& id);
  // Drops the editable boundary (deleted later).
  void releaseEditableBoundary();
  // Hands the test of the area to the editable geometry; requires an
  // editable boundary.
  void setBoundaryValidator(std::function<bool(int)> validator);
  void updateCursorFromState();

  // Each stores and signals only on a change.
  void setOnlyAdding(bool onlyAdding);
  void setSelectedVisualType(geometry::VisualGeometryType visualType);
  void setEditState(boundary::EditState flag, bool on);

 signals:
  void editableBoundaryChanged();
  void editStatesChanged();
  void boundaryCreated(int count);
  void boundaryAreaValidChanged(bool valid);
  void selectedVisualTypeChanged();
  void onlyAddingChanged();

 private:
  void startEditing(const QUuid& id);
  // The YES of a geometry cancel.
  void restoreGeometryOrDropDrawing();
  // Makes `editable` the editable boundary (the previous one deleted later).
  void setEditableBoundary(EditableBoundaryItem* editable);
  void relayAreaValidity();
  // The boundary the editable one was copied from; null when adding or
  // when it is gone.
  BoundaryItem* editedBoundary() const;
  bool inMode() const;

  BoundaryModel& m_boundaryModel;
  MapService& m_mapService;
  ProjectData& m_projectData;
  NotificationService& m_notices;
  application::mixpanel::MixpanelRecorder& m_usageEvents;
  const application::paths::Folders m_folders;
  EditableBoundaryItem* m_editableBoundary = nullptr;
  boundary::EditStates m_editStates;
  geometry::VisualGeometryType m_selectedVisualType = geometry::VisualGeometryType::UNSET;
  bool m_onlyAdding = false;
};
