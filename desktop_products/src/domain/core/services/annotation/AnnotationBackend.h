#pragma once

// The annotation mode of the open project: the annotation state (adding,
// editing content or geometry), what is being drawn, the annotation
// controller of the selected layer, how its annotations are shown and
// whether they react to clicks. One per project, the project's child; the
// project points it at the selected layer's controller and reports its page
// mode through onProjectStateChanged. Main thread.

#include <QFuture>
#include <QGeoCoordinate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>

#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/VisualGeometryType.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/notification/NotificationEnums.h"

class AnnotationController;
class ApplicationSettings;
class AnnotationItem;
class AnnotationModel;
class BusyStateController;
class QAbstractItemModel;
class SortedDisplayNamesModel;
class EditableAnnotationItem;
class GeometryItem;
class ImageLayerItem;
class MapService;
class NotificationService;
class MeasurementItem;
class OverlayController;

namespace application::mixpanel {
class MixpanelRecorder;
}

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
  Q_PROPERTY(AnnotationModel* annotationModel READ annotationModel NOTIFY annotationModelChanged)
  Q_PROPERTY(QAbstractItemModel* sortedAnnotationModel READ sortedAnnotationModel NOTIFY
                 sortedAnnotationModelChanged)
  Q_PROPERTY(bool addingAnnotation READ addingAnnotation NOTIFY annotationStateChanged)
  Q_PROPERTY(
      bool editingAnnotationContent READ editingAnnotationContent NOTIFY annotationStateChanged)
  Q_PROPERTY(bool editingGeometry READ editingGeometry NOTIFY annotationStateChanged)
  Q_PROPERTY(
      bool showThumbnail READ showThumbnail WRITE setShowThumbnail NOTIFY showThumbnailChanged)
  Q_PROPERTY(bool annotationsClickable READ annotationsClickable NOTIFY annotationsClickableChanged)

 public:
  // The capabilities of the edition, the controller, the service, the
  // settings (the last annotation colour, the notices switched off), the
  // notices the backend raises, the recorder of its usage events and the busy
  // state of its imports (null: an import shows nothing busy) outlive the
  // backend.
  AnnotationBackend(const edition::Capabilities& capabilities, OverlayController& overlayController,
                    MapService& mapService, ApplicationSettings& settings,
                    NotificationService& notices,
                    application::mixpanel::MixpanelRecorder& usageEvents,
                    BusyStateController* busyState, QObject* parent);
  ~AnnotationBackend() override;

  application::AnnotationState annotationState() const { return m_annotationState; }
  application::GeometryType addedGeometryType() const { return m_addedGeometryType; }
  geometry::VisualGeometryType currentVisualMode() const { return m_currentVisualMode; }
  // Owned; null when nothing is edited.
  EditableAnnotationItem* editableAnnotation() const { return m_editableAnnotation; }
  // The content or the geometry of an annotation is being edited.
  bool editingAnnotation() const;
  // A new annotation is being drawn or filled in.
  bool addingAnnotation() const;
  bool editingAnnotationContent() const;
  bool editingGeometry() const;
  // The controller's model; null without a controller or with a missing file.
  AnnotationModel* annotationModel() const;
  // The model sorted by display name, owned; null when there is no model.
  QAbstractItemModel* sortedAnnotationModel() const;
  bool showThumbnail() const { return m_showThumbnail; }
  void setShowThumbnail(bool show);
  // Clicks enabled, no geometry edited and annotations shown.
  bool annotationsClickable() const { return m_annotationsClickable; }
  bool clickEnabled() const { return m_clickEnabled; }
  void setClickEnabled(bool enabled);

  // The backend's own copy: it follows the controller, but a write changes
  // only the copy.
  application::AnnotationDisplayState annotationDisplayState() const { return m_displayState; }
  void setAnnotationDisplayState(application::AnnotationDisplayState state);

  // Not owned; null for none.
  AnnotationController* annotationController() const { return m_annotationController; }
  void setAnnotationController(AnnotationController* controller);

  // Asks whether to drop the edit with the cancel code (at once YES when
  // nothing would be lost); on YES the edit is dropped first. `action` gets
  // the answer either way.
  void askForCancel(std::function<void(notification::Option)> action);
  // The question to ask before the edit is abandoned; NONE for none.
  notification::Code cancelCode() const;

  // The user leaves the current mode: a geometry edit is cancelled, a
  // content edit cancelled in this edition and finished in the other. False,
  // and nothing done, outside the editing states.
  Q_INVOKABLE bool exitCurrentState();
  Q_INVOKABLE void deselectAnnotation();
  // Shows hidden annotations; during an edit asks first.
  Q_INVOKABLE void selectAnnotation(QUuid id);
  Q_INVOKABLE void toggleSelectAnnotation(QUuid id);
  Q_INVOKABLE void removeAnnotation(QUuid id);
  Q_INVOKABLE void removeAllAnnotation();
  // Starts drawing a copy of the annotation, under a unique name.
  Q_INVOKABLE void reuseAnnotation(QUuid id);
  // After a question, adds a copy of every annotation.
  Q_INVOKABLE void reuseAllAnnotation();
  // Adds the polygons of the edited multipolygon as annotations of their
  // own, named north to south; the multipolygon stays.
  Q_INVOKABLE void explodeAnnotation();
  // A map click while adding: a new annotation of the added type starts
  // there (a point is complete at once).
  Q_INVOKABLE void addAnnotation(QGeoCoordinate coordinate);
  Q_INVOKABLE void editAnnotationStart(QUuid id);
  // Stores the edit (a new annotation, or a changed one in place of the old)
  // and saves; an unchanged edit saves nothing.
  Q_INVOKABLE void editAnnotationFinish();
  Q_INVOKABLE void editAnnotationCancel();
  Q_INVOKABLE void editAnnotationGeometryStart();
  Q_INVOKABLE void editGeometryFinish();
  Q_INVOKABLE void editGeometryCancel();
  // Whether the edited geometry is valid; an invalid one shows
  // FAILED_TO_CREATE_AREA.
  Q_INVOKABLE bool notifyOnInvalidGeometry();
  Q_INVOKABLE void setAnnotationDisplayStateOnController(application::AnnotationDisplayState state);
  Q_INVOKABLE void setShowThumbnailOnController(bool showThumbnail);
  // Drops the editable annotation (deleted later).
  void releaseEditableAnnotation();
  // A copy of `annotation` that belongs to `layer` (may be null), working
  // with the backend's settings, notices and recorder; a child of `parent`.
  EditableAnnotationItem* copyForLayer(const AnnotationItem& annotation,
                                       const ImageLayerItem* layer, QObject* parent) const;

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
  void sortedAnnotationModelChanged();
  void showThumbnailChanged();
  void invokeCenterOnSelectedAnnotation();
  void editGeometryCanceled();
  void annotationsClickableChanged();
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
  application::AnnotationState stateAfterEdit() const;
  void applyStateAfterEdit();
  void copyControllerDisplayState();
  void copyControllerShowThumbnail();
  void rebuildSortedModel();
  void updateCursorFromState();
  void updateClickable();
  void showWhileEditing();
  // Moves the left map until the selected annotation shows whole.
  void centerOnSelectedAnnotation();
  AnnotationItem* selectedAnnotation() const;
  void clearBeingEditedMark();
  // Drops the edit: its attachment copies (in the other edition), the
  // editable annotation and the being-edited mark.
  void dropEdit();
  void reuseAnnotation(const AnnotationItem& source, const QString& name);
  void explodeNow();
  const ImageLayerItem* controllerLayer() const;
  // The rest of an import, on the main thread.
  void mergeImport(annotations::ParseResult parsed, const QString& path,
                   geometry::VisualGeometryType visualType);
  // Adds the items in one insertion and selects the last row.
  void addAndSelectLast(AnnotationModel& model, std::vector<std::unique_ptr<AnnotationItem>> items);

  const edition::Capabilities& m_capabilities;
  OverlayController& m_overlayController;
  MapService& m_mapService;
  ApplicationSettings& m_settings;
  NotificationService& m_notices;
  application::mixpanel::MixpanelRecorder& m_usageEvents;  // outlives the backend
  BusyStateController* m_busyState;
  AnnotationController* m_annotationController = nullptr;
  EditableAnnotationItem* m_editableAnnotation = nullptr;
  application::AnnotationDisplayState m_displayState =
      application::AnnotationDisplayState::INVISIBLE;
  application::ProjectState m_projectState = application::ProjectState::INVALID;
  application::AnnotationState m_annotationState = application::AnnotationState::INVALID;
  application::GeometryType m_addedGeometryType = application::GeometryType::INVALID;
  geometry::VisualGeometryType m_currentVisualMode = geometry::VisualGeometryType::ANNOTATION;
  bool m_clickEnabled = false;
  bool m_showThumbnail = false;
  bool m_annotationsClickable = false;
  SortedDisplayNamesModel* m_sortedModel = nullptr;
  QMap<application::GeometryType, QString> m_lastLabels;
};
