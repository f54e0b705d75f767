#pragma once

// The annotation mode of the open project: the annotation state (adding,
// editing content or geometry), what is being drawn, the annotation
// controller of the selected layer, how its annotations are shown and
// whether they react to clicks. One per project, the project's child; the
// project points it at the selected layer's controller and reports its page
// mode through onProjectStateChanged. Main thread.

#include <QFuture>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>

#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/VisualGeometryType.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/notification/NotificationEnums.h"

class AnnotationController;
class AnnotationModel;
class EditableAnnotationItem;
class GeometryItem;
class ImageLayerItem;
class MapService;
class MeasurementItem;
class OverlayController;
class Project;

class AnnotationBackend : public QObject {
  Q_OBJECT
  Q_PROPERTY(application::AnnotationState annotationState READ annotationState NOTIFY
                 annotationStateChanged)
  Q_PROPERTY(application::GeometryType addedGeometryType READ addedGeometryType NOTIFY
                 addedGeometryTypeChanged)
  Q_PROPERTY(geometry::VisualGeometryType currentVisualMode READ currentVisualMode NOTIFY
                 currentVisualModeChanged)
  Q_PROPERTY(EditableAnnotationItem* editableAnnotation READ editableAnnotation NOTIFY
                 editableAnnotationChanged)
  Q_PROPERTY(application::AnnotationDisplayState annotationDisplayState READ annotationDisplayState
                 WRITE setAnnotationDisplayState NOTIFY annotationDisplayStateChanged)
  Q_PROPERTY(bool editingAnnotation READ editingAnnotation NOTIFY annotationStateChanged)

 public:
  // `project` is also the parent; the controller and the service outlive
  // the backend.
  AnnotationBackend(OverlayController& overlayController, MapService& mapService, Project* project);
  ~AnnotationBackend() override;

  application::AnnotationState annotationState() const { return m_annotationState; }
  application::GeometryType addedGeometryType() const { return m_addedGeometryType; }
  geometry::VisualGeometryType currentVisualMode() const { return m_currentVisualMode; }
  // Owned; null when nothing is edited.
  EditableAnnotationItem* editableAnnotation() const { return m_editableAnnotation; }
  // The content or the geometry of an annotation is being edited.
  bool editingAnnotation() const;
  bool clickEnabled() const { return m_clickEnabled; }
  void setClickEnabled(bool enabled);

  // The backend's own copy: it follows the controller, but a write changes
  // only the copy.
  application::AnnotationDisplayState annotationDisplayState() const { return m_displayState; }
  void setAnnotationDisplayState(application::AnnotationDisplayState state);

  // Not owned; null for none.
  AnnotationController* annotationController() const { return m_annotationController; }
  void setAnnotationController(AnnotationController* controller);

  // Asks whether to drop the edit (CONFIRM_DISCARD_ANNOTATION_CHANGES); on
  // YES the edit is dropped first. `action` gets the answer either way.
  void askForCancel(std::function<void(notification::Option)> action);

  // Start drawing an annotation of `type`, or an area drawn as `visualType`.
  Q_INVOKABLE void addAnnotationStart(application::GeometryType type);
  void addAnnotationStart(geometry::VisualGeometryType visualType);
  // A finished measurement becomes the content edit of a new annotation of
  // `layer` (may be null); the measurement item is deleted later.
  void asAnnotation(MeasurementItem* measurement, const ImageLayerItem* layer);

  void enterAnnotationMode();
  void exitAnnotationMode();

  // Emits annotationAboutToBeSaved and saves through the controller; true
  // without a controller. A failed save shows the failed-save notice of the
  // visual mode: false.
  bool saveAnnotations();
  // Saves through `controller` (may be null), without the signal; a failure
  // shows the same notice.
  bool saveAnnotations(AnnotationController* controller) const;
  // A controller with a file name whose file is missing.
  bool annotationFileMissing() const;

  // The controller's model, made (annotationModelChanged) when it has none
  // or its file is missing; null without a controller.
  AnnotationModel* getOrCreateAnnotationModel();
  // Reads a vector file on the global thread pool and merges it on the main
  // thread, the project blocked meanwhile.
  Q_INVOKABLE void importAnnotations(QUrl filePath);
  // Finishes once the import is merged; cancelled without a model.
  QFuture<void> importAnnotationsAsync(const QUrl& filePath);
  // The import on the calling thread: every annotation read gets the colour,
  // fill and visual type of `visualType`; obstacles lose their holes.
  // Unnamed ones are named after the file. A file that gives nothing shows
  // the failed-import notice and changes nothing.
  Q_INVOKABLE void importAnnotationsSync(
      QUrl filePath,
      geometry::VisualGeometryType visualType = geometry::VisualGeometryType::ANNOTATION);
  // One point annotation per photo with a GPS position, carrying the photo;
  // nothing in the emergency-response edition, which keeps no attachments.
  Q_INVOKABLE void importGeoTaggedImagesAsPointAnnotations(QList<QUrl> filePaths);
  // False only for the last BOUNDARY_TOPS geometry of the model.
  Q_INVOKABLE bool isDeletable(GeometryItem* geometryItem);

 public slots:
  void onProjectStateChanged(application::ProjectState oldState, application::ProjectState state);

 signals:
  void editingAboutToStart();
  void annotationModelChanged();
  void annotationStateChanged(application::AnnotationState state);
  void addedGeometryTypeChanged();
  void currentVisualModeChanged();
  void editableAnnotationChanged();
  void annotationDisplayStateChanged();
  void annotationAboutToBeSaved();
  // The attachment file names of annotations deleted for good.
  void finalizeAttachmentsDeletions(const QSet<QString>& attachmentsForDeletion);
  void clickEnabledChanged();

 private:
  void setAnnotationState(application::AnnotationState state);
  void setAddedGeometryType(application::GeometryType type);
  void setCurrentVisualMode(geometry::VisualGeometryType mode);
  void applyStateAfterEdit();
  void releaseEditableAnnotation();
  void copyControllerDisplayState();
  const ImageLayerItem* controllerLayer() const;
  // The reading part of an import; may run on a worker thread.
  annotations::ParseResult readImport(const QString& path,
                                      geometry::VisualGeometryType visualType) const;
  // The rest of an import, on the main thread.
  void mergeImport(annotations::ParseResult parsed, const QString& path,
                   geometry::VisualGeometryType visualType);
  // Adds the items in one insertion and selects the last row.
  void addAndSelectLast(AnnotationModel& model, std::vector<std::unique_ptr<AnnotationItem>> items);

  Project* m_project;
  OverlayController& m_overlayController;
  MapService& m_mapService;
  AnnotationController* m_annotationController = nullptr;
  EditableAnnotationItem* m_editableAnnotation = nullptr;
  application::AnnotationDisplayState m_displayState =
      application::AnnotationDisplayState::INVISIBLE;
  application::ProjectState m_projectState = application::ProjectState::INVALID;
  application::AnnotationState m_annotationState = application::AnnotationState::INVALID;
  application::GeometryType m_addedGeometryType = application::GeometryType::INVALID;
  geometry::VisualGeometryType m_currentVisualMode = geometry::VisualGeometryType::ANNOTATION;
  bool m_clickEnabled = false;
};
