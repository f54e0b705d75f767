/*
 * Runs the selecting, drawing, editing, copying and deleting of annotations as a state machine
 * between the user interface and the current AnnotationController. Stored annotations live in the
 * controller's model, while an edit works on a separate editable item that is turned into a new
 * stored item on finishing or released on cancelling. Starting a new annotation leads from ADD
 * over EDIT_GEOMETRY_ADD to EDIT_ADD; a stored one moves between EDIT and EDIT_GEOMETRY. State
 * changes are announced by signals, to which this object's own slots also listen to keep cursor,
 * visibility and clickability in step. Questions to the user run their follow-up from a callback,
 * which looks up the model afresh.
 */
#include "domain/core/services/annotation/AnnotationBackend.h"

#include <QSize>
#include <QStringList>

#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/helpers/annotation/GeometryNotificationCodes.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/EditableAnnotationItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/MeasurementItem.h"
#include "domain/core/models/SortedDisplayNamesModel.h"
#include "domain/core/models/VisualGeometry.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/attachment/AttachmentController.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/notificationwindow/NotificationWindowBackend.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

using application::AnnotationDisplayState;
using application::AnnotationState;
using application::GeometryType;
using application::ProjectState;
using geometry::VisualGeometryType;
namespace codes = helpers::geometry::notificationCode;
namespace mixpanel = application::mixpanel;
using mixpanel::MixpanelEventType;
using mixpanel::MixpanelProperty;

AnnotationBackend::AnnotationBackend(const edition::Capabilities& capabilities,
                                     OverlayController& overlayController, MapService& mapService,
                                     ApplicationSettings& settings, NotificationService& notices,
                                     mixpanel::MixpanelRecorder& usageEvents,
                                     BusyStateController* busyState, QObject* parent)
    : QObject(parent),
      m_capabilities(capabilities),
      m_overlayController(overlayController),
      m_mapService(mapService),
      m_settings(settings),
      m_notices(notices),
      m_usageEvents(usageEvents),
      m_busyState(busyState) {
  // The object listens to its own signals, so setters need not know what depends on them. Slots
  // run in the order of connection: on a state change first the cursor, then showWhileEditing,
  // which may make the annotations visible, and last updateClickable, which reads the visibility.
  connect(this, &AnnotationBackend::annotationStateChanged, this,
          &AnnotationBackend::updateCursorFromState);
  connect(this, &AnnotationBackend::annotationModelChanged, this,
          &AnnotationBackend::rebuildSortedModel);
  connect(this, &AnnotationBackend::annotationStateChanged, this,
          &AnnotationBackend::showWhileEditing);
  connect(this, &AnnotationBackend::clickEnabledChanged, this, &AnnotationBackend::updateClickable);
  connect(this, &AnnotationBackend::annotationStateChanged, this,
          &AnnotationBackend::updateClickable);
  connect(this, &AnnotationBackend::annotationDisplayStateChanged, this,
          &AnnotationBackend::updateClickable);
  connect(this, &AnnotationBackend::invokeCenterOnSelectedAnnotation, this,
          &AnnotationBackend::centerOnSelectedAnnotation);
}

AnnotationBackend::~AnnotationBackend() = default;

bool AnnotationBackend::addingAnnotation() const {
  return m_annotationState == AnnotationState::EDIT_ADD ||
         m_annotationState == AnnotationState::EDIT_GEOMETRY_ADD;
}

bool AnnotationBackend::editingAnnotationContent() const {
  return m_annotationState == AnnotationState::EDIT ||
         m_annotationState == AnnotationState::EDIT_ADD;
}

bool AnnotationBackend::editingGeometry() const {
  return m_annotationState == AnnotationState::EDIT_GEOMETRY ||
         m_annotationState == AnnotationState::EDIT_GEOMETRY_ADD;
}

AnnotationModel* AnnotationBackend::annotationModel() const {
  return annotations::annotationModel(m_annotationController);
}

QAbstractItemModel* AnnotationBackend::sortedAnnotationModel() const { return m_sortedModel; }

void AnnotationBackend::setShowThumbnail(bool show) {
  if (show == m_showThumbnail) return;
  m_showThumbnail = show;
  emit showThumbnailChanged();
}

// ADD and DEFAULT are not edits: nothing is unsaved in them, so selecting another annotation from
// there asks no question.
bool AnnotationBackend::editingAnnotation() const {
  switch (m_annotationState) {
    case AnnotationState::EDIT:
    case AnnotationState::EDIT_ADD:
    case AnnotationState::EDIT_GEOMETRY:
    case AnnotationState::EDIT_GEOMETRY_ADD:
      return true;
    default:
      return false;
  }
}

void AnnotationBackend::setClickEnabled(bool enabled) {
  if (enabled == m_clickEnabled) return;
  m_clickEnabled = enabled;
  emit clickEnabledChanged();
}

// Changes only the state shown here, not the controller's. The two differ while annotation mode
// shows annotations that the controller has as invisible.
void AnnotationBackend::setAnnotationDisplayState(AnnotationDisplayState state) {
  if (state == m_displayState) return;
  m_displayState = state;
  emit annotationDisplayStateChanged();
}

void AnnotationBackend::setAnnotationController(AnnotationController* controller) {
  if (controller == m_annotationController) return;
  // Drops every connection from the old controller to this object, the lambda on its destruction
  // included; otherwise its later signals would overwrite the state copied from the new one.
  if (m_annotationController) disconnect(m_annotationController, nullptr, this, nullptr);
  m_annotationController = controller;
  // Sent after the pointer has changed, so rebuildSortedModel already reads the new controller's
  // model, or finds none when the controller is null.
  emit annotationModelChanged();
  if (controller) {
    connect(controller, &AnnotationController::annotationDisplayStateChanged, this,
            &AnnotationBackend::copyControllerDisplayState);
    connect(controller, &AnnotationController::showThumbnailChanged, this,
            &AnnotationBackend::copyControllerShowThumbnail);
    // A load or a new model replaces the model the sorted one is built on.
    connect(controller, &AnnotationController::annotationModelChanged, this,
            &AnnotationBackend::annotationModelChanged);
    connect(controller, &QObject::destroyed, this, [this, controller] {
      if (m_annotationController == controller) setAnnotationController(nullptr);
    });
  }
  // The signals connected above report later changes only, so the present values are fetched once
  // here; without a controller they become INVISIBLE and false.
  copyControllerDisplayState();
  copyControllerShowThumbnail();
}

void AnnotationBackend::copyControllerShowThumbnail() {
  setShowThumbnail(m_annotationController && m_annotationController->showThumbnail());
}

void AnnotationBackend::rebuildSortedModel() {
  // The new list is made, and announced, while the old one lives: freed
  // first, its address could go to the new one, and a view that sees the
  // pointer it already holds keeps the dead list and shows nothing.
  SortedDisplayNamesModel* old = m_sortedModel;
  AnnotationModel* model = annotationModel();
  // Without a model the sorted list is null, and the signal below still goes out so that views let
  // go of the old one.
  m_sortedModel = model ? new SortedDisplayNamesModel(model, this) : nullptr;
  emit sortedAnnotationModelChanged();
  delete old;
}

void AnnotationBackend::updateCursorFromState() {
  Qt::CursorShape cursor = Qt::ArrowCursor;
  switch (m_annotationState) {
    case AnnotationState::INVALID:
      // INVALID means no annotation work is going on, so the project state decides and measuring
      // gets the cross.
      if (m_projectState == ProjectState::MEASURE) cursor = Qt::CrossCursor;
      break;
    case AnnotationState::ADD:
      cursor = Qt::CrossCursor;
      break;
    case AnnotationState::EDIT_GEOMETRY: {
      // When a stored geometry is changed, the type comes from the edited item; while a new one is
      // drawn, m_addedGeometryType is used instead, in the case below.
      const GeometryItem* geometry =
          m_editableAnnotation ? m_editableAnnotation->geometry() : nullptr;
      if (geometry &&
          (geometry->type() == GeometryType::LINE || geometry->type() == GeometryType::POLYGON)) {
        cursor = Qt::CrossCursor;
      }
      break;
    }
    case AnnotationState::EDIT_GEOMETRY_ADD:
      if (m_addedGeometryType == GeometryType::LINE) cursor = Qt::CrossCursor;
      break;
    default:
      break;
  }
  m_mapService.setMapCursor(cursor);
}

// Clicks need all three conditions: clicking enabled, no geometry being drawn or changed, and
// annotations not invisible. Changing the geometry of a visible annotation therefore turns clicks
// off, and going back to EDIT turns them on again.
void AnnotationBackend::updateClickable() {
  const bool clickable =
      m_clickEnabled && !editingGeometry() && m_displayState != AnnotationDisplayState::INVISIBLE;
  if (clickable == m_annotationsClickable) return;
  m_annotationsClickable = clickable;
  emit annotationsClickableChanged();
}

void AnnotationBackend::showWhileEditing() {
  if (!m_capabilities.annotationsShownByViewToggle) return;
  if (m_displayState == AnnotationDisplayState::INVISIBLE && editingAnnotation() &&
      m_annotationController) {
    // Set on the controller rather than here; its change signal brings the new value back through
    // copyControllerDisplayState.
    m_annotationController->setAnnotationDisplayState(AnnotationDisplayState::VISIBLE);
  }
}

AnnotationItem* AnnotationBackend::selectedAnnotation() const {
  const AnnotationModel* model = annotationModel();
  return model ? model->selectedAnnotation() : nullptr;
}

// The mark sits on the selected stored annotation, so this has to run while that annotation is
// still selected; with no selection it does nothing.
void AnnotationBackend::clearBeingEditedMark() {
  if (AnnotationItem* selected = selectedAnnotation()) selected->setGeometryIsBeingEdited(false);
}

void AnnotationBackend::dropEdit() {
  if (m_capabilities.annotationDetails && m_editableAnnotation &&
      m_editableAnnotation->attachmentController()) {
    // Must come before the release, which sets m_editableAnnotation to null and with it loses the
    // way to the attachment changes.
    m_editableAnnotation->attachmentController()->cancelAttachmentsModifications();
  }
  releaseEditableAnnotation();
  clearBeingEditedMark();
}

// Picks the question by what would be lost, with NONE for nothing. Opening a stored annotation and
// changing nothing gives NONE; once its content differs from the selected annotation, the answer
// is the code for discarding changes.
notification::Code AnnotationBackend::cancelCode() const {
  if (!m_editableAnnotation || !editingAnnotation()) return notification::Code::NONE;
  const EditableGeometryItem* geometry = m_editableAnnotation->geometry();
  const VisualGeometryType visual =
      geometry ? geometry->visualType() : VisualGeometryType::ANNOTATION;
  switch (m_annotationState) {
    case AnnotationState::EDIT:
      return m_editableAnnotation->isModified(selectedAnnotation()) ? codes::discardChanges(visual)
                                                                    : notification::Code::NONE;
    case AnnotationState::EDIT_GEOMETRY:
      // Only the geometry counts here, since cancelling this state goes back to EDIT and keeps the
      // other changes.
      return geometry && geometry->modified() ? codes::confirmRevert(geometry->type())
                                              : notification::Code::NONE;
    default:
      // Only EDIT_ADD and EDIT_GEOMETRY_ADD get here, as the first line has sent off every state
      // that is not an edit. A new annotation is stored nowhere yet, so leaving it always loses
      // something.
      return codes::discardUnsavedContent(visual);
  }
}

void AnnotationBackend::askForCancel(std::function<void(notification::Option)> action) {
  notification::handler::showWarningNotificationOnCancel(
      m_notices,
      [this, action = std::move(action)](notification::Option answer) {
        if (answer == notification::YES) {
          // The state is left before the item is dropped, so whoever hears
          // editableAnnotationChanged no longer finds an edit state without an item. `action` runs
          // last and can start a new edit at once.
          applyStateAfterEdit();
          dropEdit();
        }
        // Called for every answer, not just YES, so each caller tests the answer itself.
        if (action) action(answer);
      },
      cancelCode());
}

void AnnotationBackend::addAnnotationStart(GeometryType type) {
  // Mode and type are set before the state, so a listener to annotationStateChanged already finds
  // both new values.
  setCurrentVisualMode(VisualGeometryType::ANNOTATION);
  setAddedGeometryType(type);
  setAnnotationState(AnnotationState::ADD);
}

void AnnotationBackend::addAnnotationStart(VisualGeometryType visualType) {
  setCurrentVisualMode(visualType);
  setAddedGeometryType(GeometryType::POLYGON);
  setAnnotationState(AnnotationState::ADD);
}

void AnnotationBackend::asAnnotation(MeasurementItem* measurement, const ImageLayerItem* layer) {
  releaseEditableAnnotation();
  m_editableAnnotation =
      new EditableAnnotationItem(layer, m_capabilities, m_settings, m_notices, m_usageEvents, this);
  m_editableAnnotation->setGeometry(measurement);
  EditableGeometryItem* geometry = m_editableAnnotation->geometry();
  if (geometry) {
    geometry->setVisualType(VisualGeometryType::ANNOTATION);
    // A measurement is already a finished shape, so the annotation skips the drawing states and
    // starts at EDIT_ADD, where its content is filled in.
    geometry->setCompleted(true);
  }
  emit editableAnnotationChanged();
  if (geometry) setAddedGeometryType(geometry->type());
  setAnnotationState(AnnotationState::EDIT_ADD);
}

void AnnotationBackend::enterAnnotationMode() {
  // Opens the usage event with every property at its starting value; later steps only update it,
  // and exitAnnotationMode sends it off.
  m_usageEvents.initMixpanelEvent(MixpanelEventType::ANNOTATION_MODE_EXITED,
                                  {{MixpanelProperty::PROJECT_ID, QString()},
                                   {MixpanelProperty::IMPORTED_ANNOTATION, false},
                                   {MixpanelProperty::IMPORT_ANNOTATION_INCOMPLETE, false},
                                   {MixpanelProperty::IMPORT_ANNOTATION_FAILED, false},
                                   {MixpanelProperty::ADDED_ANNOTATION, false},
                                   {MixpanelProperty::TOTAL_NUMBER_OF_ANNOTATIONS, 0},
                                   {MixpanelProperty::ADDED_DESCRIPTION, false},
                                   {MixpanelProperty::ATTACHED_PHOTO, false},
                                   {MixpanelProperty::ATTACHED_PHOTO_FORMATS, QStringList()},
                                   {MixpanelProperty::NUMBER_OF_PHOTO_ATTACHMENTS, 0},
                                   {MixpanelProperty::PHOTO_ATTACHMENT_SIZE, QSize()},
                                   {MixpanelProperty::IMPORTED_MULTIPOLYGON, false},
                                   {MixpanelProperty::CREATE_SINGLE_POLYGONS, false},
                                   {MixpanelProperty::GEOMETRY_VISUAL_TYPE,
                                    QVariant::fromValue(VisualGeometryType::ANNOTATION)},
                                   {MixpanelProperty::TOTAL_NUMBER_OF_ANNOTATION_ATTACHMENTS, 0}});
  // With a view toggle, annotations that already show are left alone. Otherwise, when the
  // controller says INVISIBLE, only the copy here becomes VISIBLE.
  const bool alreadyShown = m_displayState != AnnotationDisplayState::INVISIBLE;
  if (!(m_capabilities.annotationsShownByViewToggle && alreadyShown) && m_annotationController &&
      m_annotationController->annotationDisplayState() == AnnotationDisplayState::INVISIBLE) {
    // Annotations show while annotating; the controller keeps the user's
    // choice.
    setAnnotationDisplayState(AnnotationDisplayState::VISIBLE);
  }
  setAnnotationState(AnnotationState::DEFAULT);
}

void AnnotationBackend::exitAnnotationMode() {
  // The visual type is taken from the edited item, so it must be recorded before that item is
  // released below.
  const GeometryItem* geometry = m_editableAnnotation ? m_editableAnnotation->geometry() : nullptr;
  m_usageEvents.updateMixpanelEvent(
      MixpanelEventType::ANNOTATION_MODE_EXITED, MixpanelProperty::GEOMETRY_VISUAL_TYPE,
      QVariant::fromValue(geometry ? geometry->visualType() : VisualGeometryType::ANNOTATION),
      mixpanel::ValueSetMethod::SET);
  releaseEditableAnnotation();
  // Ends the temporary showing begun by enterAnnotationMode: with INVISIBLE in the controller the
  // annotations disappear again.
  copyControllerDisplayState();
  setAnnotationState(AnnotationState::INVALID);
  // The totals are counted at the end, so they tell what the model holds on leaving, not what was
  // added meanwhile; they must be set before the event is finished.
  const AnnotationModel* model =
      m_annotationController ? m_annotationController->annotationModel() : nullptr;
  if (model) {
    int attachments = 0;
    for (const AnnotationItem* annotation : model->annotations()) {
      if (annotation->attachmentModel()) {
        attachments += annotation->attachmentModel()->rowCount();
      }
    }
    m_usageEvents.updateMixpanelEvent(
        MixpanelEventType::ANNOTATION_MODE_EXITED,
        {{MixpanelProperty::TOTAL_NUMBER_OF_ANNOTATIONS, model->rowCount()},
         {MixpanelProperty::TOTAL_NUMBER_OF_ANNOTATION_ATTACHMENTS, attachments}});
  }
  m_usageEvents.finishMixpanelEvent(MixpanelEventType::ANNOTATION_MODE_EXITED);
}

bool AnnotationBackend::saveAnnotations() {
  // Having no controller means there is nothing to save, which counts as success.
  if (!m_annotationController) return true;
  emit annotationAboutToBeSaved();
  return saveAnnotations(m_annotationController);
}

// Saves any given controller, not only the current one, and does not send
// annotationAboutToBeSaved. Only a real failure to save gives false, with an error worded for the
// current visual mode.
bool AnnotationBackend::saveAnnotations(AnnotationController* controller) const {
  if (!controller || controller->saveAnnotations()) return true;
  m_notices.showNotification(notification::Type::ERROR,
                             helpers::geometry::notificationCode::failedSave(m_currentVisualMode));
  return false;
}

bool AnnotationBackend::annotationFileMissing() const {
  // An empty file name means that no file is expected, so nothing can be missing.
  return m_annotationController && !m_annotationController->annotationFileName().isEmpty() &&
         m_annotationController->annotationFileMissing();
}

void AnnotationBackend::onProjectStateChanged(ProjectState, ProjectState state) {
  if (state == m_projectState) return;
  m_projectState = state;
  // Every state other than ANNOTATE clears the selection and releases the edited item without a
  // question, so unsaved work has to be asked about before the project state changes.
  if (state == ProjectState::ANNOTATE) return;
  if (m_annotationController && m_annotationController->annotationModel()) {
    m_annotationController->annotationModel()->selectAnnotation(QUuid());
  }
  releaseEditableAnnotation();
  // With the type reset, the next edit finished in ANNOTATE ends in DEFAULT; with marker editing
  // the chosen type stays and stateAfterEdit leads back to ADD.
  if (!m_capabilities.markerEditing) setAddedGeometryType(GeometryType::INVALID);
}

void AnnotationBackend::setAnnotationState(AnnotationState state) {
  if (state == m_annotationState) return;
  // Stored before the signal, as the slots read the member and not the signal's argument.
  m_annotationState = state;
  emit annotationStateChanged(state);
}

void AnnotationBackend::setAddedGeometryType(GeometryType type) {
  if (type == m_addedGeometryType) return;
  m_addedGeometryType = type;
  emit addedGeometryTypeChanged();
}

void AnnotationBackend::setCurrentVisualMode(VisualGeometryType mode) {
  if (mode == m_currentVisualMode) return;
  m_currentVisualMode = mode;
  emit currentVisualModeChanged();
}

// A type that is still chosen leads back to ADD, so several annotations can be drawn one after
// another: finishing a line with LINE chosen waits for the next line, while INVALID as the type
// gives DEFAULT. Outside ANNOTATE the answer is INVALID whatever the type.
AnnotationState AnnotationBackend::stateAfterEdit() const {
  if (m_projectState != ProjectState::ANNOTATE) return AnnotationState::INVALID;
  return m_addedGeometryType != GeometryType::INVALID ? AnnotationState::ADD
                                                      : AnnotationState::DEFAULT;
}

void AnnotationBackend::applyStateAfterEdit() { setAnnotationState(stateAfterEdit()); }

void AnnotationBackend::releaseEditableAnnotation() {
  if (!m_editableAnnotation) return;
  // Deleted by the event loop and not at once, since views may still be bound to the item while
  // they handle the signal below. The pointer is already null when they do.
  m_editableAnnotation->deleteLater();
  m_editableAnnotation = nullptr;
  emit editableAnnotationChanged();
}

EditableAnnotationItem* AnnotationBackend::copyForLayer(const AnnotationItem& annotation,
                                                        const ImageLayerItem* layer,
                                                        QObject* parent) const {
  return new EditableAnnotationItem(annotation, layer, m_settings, m_notices, m_usageEvents,
                                    parent);
}

void AnnotationBackend::copyControllerDisplayState() {
  setAnnotationDisplayState(m_annotationController
                                ? m_annotationController->annotationDisplayState()
                                : AnnotationDisplayState::INVISIBLE);
}

namespace {

void showError(NotificationService& notices, notification::Code code) {
  notices.showNotification(notification::Type::ERROR, code);
}

// A QUESTION whose YES runs `onYes`; `name` fills the first place marker
// when given.
void ask(NotificationService& notices, notification::Code code, std::function<void()> onYes,
         const QString& name = QString()) {
  NotificationData notice = notices.composeNotification(notification::Type::QUESTION, code, 0);
  // Tests for null and not for empty: an annotation with an empty name still has its place marker
  // replaced, while a question without a name keeps its text as it is.
  if (!name.isNull()) notice.message = notice.message.arg(name);
  // Only YES gets a follow-up here; any other answer leaves the annotations as they are.
  notice.callbacks[notification::YES] = std::move(onYes);
  notices.show(notice);
}

void recordAddedAnnotation(mixpanel::MixpanelRecorder& usageEvents, GeometryType type,
                           bool descriptionAdded) {
  // Points are the starting choice, so any type not named below is counted as a point too.
  MixpanelProperty counted = MixpanelProperty::TOTAL_NUMBER_OF_ADDED_POINT_ANNOTATIONS;
  if (type == GeometryType::LINE)
    counted = MixpanelProperty::TOTAL_NUMBER_OF_ADDED_LINE_ANNOTATIONS;
  if (type == GeometryType::POLYGON) {
    counted = MixpanelProperty::TOTAL_NUMBER_OF_ADDED_POLYGON_ANNOTATIONS;
  }
  if (type == GeometryType::MULTIPOLYGON) {
    counted = MixpanelProperty::TOTAL_NUMBER_OF_ADDED_MULTIPOLYGON_ANNOTATIONS;
  }
  const MixpanelEventType closed = MixpanelEventType::PROJECT_CLOSED;
  // ADD sums the ones up until the project closes: three lines drawn leave 3 in the line counter
  // and 3 in the overall one.
  usageEvents.updateMixpanelEvent(closed, counted, 1, mixpanel::ValueSetMethod::ADD);
  usageEvents.updateMixpanelEvent(closed, MixpanelProperty::NUMBER_OF_ADDED_ANNOTATIONS, 1,
                                  mixpanel::ValueSetMethod::ADD);
  usageEvents.updateMixpanelEvent(closed, MixpanelProperty::ADDED_ANNOTATION);
  usageEvents.updateMixpanelEvent(MixpanelEventType::ANNOTATION_MODE_EXITED,
                                  MixpanelProperty::ADDED_ANNOTATION);
  if (descriptionAdded) {
    usageEvents.updateMixpanelEvent(MixpanelEventType::ANNOTATION_MODE_EXITED,
                                    MixpanelProperty::ADDED_DESCRIPTION);
  }
}

}  // namespace

// True means there was an edit to leave, not that it has ended: the user may still decline the
// question that cancelling asks.
bool AnnotationBackend::exitCurrentState() {
  switch (m_annotationState) {
    case AnnotationState::EDIT_GEOMETRY:
    case AnnotationState::EDIT_GEOMETRY_ADD:
      editGeometryCancel();
      return true;
    case AnnotationState::EDIT:
    case AnnotationState::EDIT_ADD:
      if (m_capabilities.markerEditing) {
        editAnnotationCancel();
      } else {
        // Without marker editing, leaving the content edit stores the changes instead of
        // discarding them.
        editAnnotationFinish();
      }
      return true;
    default:
      return false;
  }
}

void AnnotationBackend::deselectAnnotation() { selectAnnotation(QUuid()); }

void AnnotationBackend::selectAnnotation(QUuid id) {
  // Selecting an annotation makes hidden annotations visible, since a hidden selection could not
  // be seen; deselecting with the null id does not. This happens even when the annotation is
  // already selected.
  if (!id.isNull() && m_annotationController &&
      m_displayState == AnnotationDisplayState::INVISIBLE) {
    m_annotationController->setAnnotationDisplayState(AnnotationDisplayState::VISIBLE);
  }
  AnnotationModel* model = annotationModel();
  if (!model || id == model->selectedId()) return;
  // In an edit state the change of selection has to wait for the user's answer, and that holds for
  // deselecting too. On any answer but YES, edit and selection both stay.
  if (!editingAnnotation()) {
    model->selectAnnotation(id);
    return;
  }
  askForCancel([this, id](notification::Option answer) {
    if (answer != notification::YES) return;
    // Looked up again, as the model may have been replaced or lost by the time the user answers.
    if (AnnotationModel* current = annotationModel()) current->selectAnnotation(id);
  });
}

void AnnotationBackend::centerOnSelectedAnnotation() {
  const AnnotationItem* selected = selectedAnnotation();
  if (!selected || !selected->geometry()) return;
  m_mapService.showWholeOnLeftMap(selected->geometry()->geoBoundingBox());
}

void AnnotationBackend::toggleSelectAnnotation(QUuid id) {
  const AnnotationModel* model = annotationModel();
  if (!model) return;
  selectAnnotation(model->selectedId() == id ? QUuid() : id);
}

void AnnotationBackend::removeAnnotation(QUuid id) {
  AnnotationModel* model = annotationModel();
  if (!model || !model->getAnnotation(id)) return;
  // Name and visual type are read now because the question needs them; the deletion itself goes by
  // id and looks everything up again.
  const QString name = model->data(id, AnnotationModel::DisplayName).toString();
  const auto visual =
      model->data(id, AnnotationModel::VisualGeometryType).value<VisualGeometryType>();
  ask(
      m_notices, codes::confirmDelete(visual),
      [this, id] {
        AnnotationModel* current = annotationModel();
        if (!current) return;
        // The deletion hands back the attachment files that went with the annotation. Saving is
        // tried before they are passed on, so the annotations are written without the deleted one
        // first.
        const QSet<QString> files = current->deleteAnnotation(id);
        saveAnnotations();
        emit finalizeAttachmentsDeletions(files);
        // A new annotation still being added is not in the model, so deleting a stored one leaves
        // it open. An edit of a stored annotation is closed, without asking about its changes.
        if (!addingAnnotation()) {
          releaseEditableAnnotation();
          applyStateAfterEdit();
        }
        if (m_capabilities.markerEditing && m_projectState != ProjectState::ANNOTATE) {
          deselectAnnotation();
        }
      },
      name);
}

void AnnotationBackend::removeAllAnnotation() {
  if (!m_annotationController) return;
  ask(m_notices, notification::Code::CONFIRM_DELETE_ALL_ANNOTATION, [this] {
    // Checked a second time because the controller may have gone between the question and the
    // answer.
    if (!m_annotationController) return;
    const QSet<QString> files = m_annotationController->deleteAllAnnotations();
    saveAnnotations();
    emit finalizeAttachmentsDeletions(files);
    if (!addingAnnotation()) {
      releaseEditableAnnotation();
      applyStateAfterEdit();
    }
  });
}

void AnnotationBackend::reuseAnnotation(const AnnotationItem& source, const QString& name) {
  setCurrentVisualMode(VisualGeometryType::ANNOTATION);
  setAddedGeometryType(source.geometryType());
  // ADD is passed through on purpose: it is not an edit state, so the deselecting below goes ahead
  // without asking about unsaved changes.
  setAnnotationState(AnnotationState::ADD);
  releaseEditableAnnotation();
  deselectAnnotation();
  // An adding state, so editAnnotationFinish stores the copy as a new annotation and does not look
  // for one to replace.
  setAnnotationState(AnnotationState::EDIT_GEOMETRY_ADD);
  m_editableAnnotation =
      new EditableAnnotationItem(source, m_settings, m_notices, m_usageEvents, this);
  m_editableAnnotation->applyReusedAttachments();
  // The editable item is not announced here; the overload for a single annotation does that, while
  // copying all of them finishes each item straight away.
  m_editableAnnotation->setDisplayName(name);
}

void AnnotationBackend::reuseAnnotation(QUuid id) {
  emit editingAboutToStart();
  const AnnotationModel* model = annotationModel();
  const AnnotationItem* source = model ? model->getAnnotation(id) : nullptr;
  if (!source) return;
  reuseAnnotation(*source, annotations::generateUniqueDisplayName(model, source->displayName()));
  emit editableAnnotationChanged();
}

void AnnotationBackend::reuseAllAnnotation() {
  if (!annotationModel()) return;
  ask(m_notices, notification::Code::CONFIRM_DUPLICATE_ALL_ANNOTATION, [this] {
    const AnnotationModel* model = annotationModel();
    if (!model) return;
    // The list is copied before the loop, as each finished copy is added to the model. Three
    // originals give three copies, and the copies are not copied in turn.
    const QVector<AnnotationItem*> originals = model->annotations();
    for (const AnnotationItem* original : originals) {
      // The name is worked out anew in each round, against a model that already holds the copies
      // made before.
      reuseAnnotation(*original, annotations::generateUniqueDisplayName(annotationModel(),
                                                                        original->displayName()));
      editAnnotationFinish();
    }
  });
}

void AnnotationBackend::addAnnotation(QGeoCoordinate coordinate) {
  releaseEditableAnnotation();
  // Has to come before the change of state: in EDIT_GEOMETRY_ADD selectAnnotation would ask about
  // discarding the edit instead of deselecting.
  deselectAnnotation();
  setAnnotationState(AnnotationState::EDIT_GEOMETRY_ADD);
  // A multipolygon is never drawn as such; the drawing starts a plain polygon, and the chosen type
  // changes with it before the item is created.
  if (m_addedGeometryType == GeometryType::MULTIPOLYGON)
    setAddedGeometryType(GeometryType::POLYGON);
  m_editableAnnotation =
      new EditableAnnotationItem(controllerLayer(), m_capabilities, m_addedGeometryType, coordinate,
                                 m_settings, m_notices, m_usageEvents, this);
  m_editableAnnotation->setColor(m_settings.getLastAnnotationColor());
  VisualGeometryFactory::setGeometrySettingsByType(m_editableAnnotation, m_currentVisualMode);
  // The label last used for this geometry type, noted by editAnnotationFinish, is the base of the
  // proposed name; for a type not used so far it is empty.
  m_editableAnnotation->setDisplayName(annotations::generateUniqueDisplayName(
      annotationModel(), m_lastLabels.value(m_addedGeometryType)));
  emit editableAnnotationChanged();
  // A point is complete with its first coordinate, so it moves on to EDIT_ADD at once, while other
  // shapes wait for more.
  if (m_addedGeometryType == GeometryType::POINT) editGeometryFinish();
}

void AnnotationBackend::editGeometryFinish() {
  EditableGeometryItem* geometry =
      m_editableAnnotation ? m_editableAnnotation->geometry() : nullptr;
  if (geometry) {
    geometry->applyCorrectWindingOrder();
    geometry->recalculateHighestLowestPoint();
    geometry->setCompleted(true);
  }
  // Each drawing state has its content state, so a new annotation stays new and a stored one stays
  // stored; any other state is left unchanged.
  if (m_annotationState == AnnotationState::EDIT_GEOMETRY_ADD) {
    setAnnotationState(AnnotationState::EDIT_ADD);
  } else if (m_annotationState == AnnotationState::EDIT_GEOMETRY) {
    setAnnotationState(AnnotationState::EDIT);
  }
  // A changed geometry keeps the stored annotation hidden until the edit ends.
  if (!(geometry && geometry->modified())) clearBeingEditedMark();
}

// Answers true when the geometry is valid and nothing was shown. Having no edited item, or one
// without a geometry, counts as invalid.
bool AnnotationBackend::notifyOnInvalidGeometry() {
  const EditableGeometryItem* geometry =
      m_editableAnnotation ? m_editableAnnotation->geometry() : nullptr;
  if (geometry && geometry->valid()) return true;
  showError(m_notices, notification::Code::FAILED_TO_CREATE_AREA);
  return false;
}

void AnnotationBackend::editAnnotationStart(QUuid id) {
  emit editingAboutToStart();
  // One body serves both ways in, at once or after the question. It captures the id and not the
  // annotation, which could be gone when the user answers.
  auto start = [this, id] {
    AnnotationModel* model = annotationModel();
    // Goes to the model directly: by now either no edit was open or the user has agreed to drop
    // it, so selectAnnotation's question is not needed.
    if (model) model->selectAnnotation(id);
    const AnnotationItem* selected = model ? model->getAnnotation(id) : nullptr;
    if (selected) {
      releaseEditableAnnotation();
      m_editableAnnotation =
          new EditableAnnotationItem(*selected, m_settings, m_notices, m_usageEvents, this);
      emit editableAnnotationChanged();
      if (m_editableAnnotation->geometry()) {
        // The mode follows the opened annotation, so a failed save is reported in its terms and
        // its colour is remembered only if it is a plain annotation.
        setCurrentVisualMode(m_editableAnnotation->geometry()->visualType());
      }
      setAddedGeometryType(selected->geometryType());
    } else {
      setAddedGeometryType(GeometryType::POINT);
    }
    setAnnotationState(AnnotationState::EDIT);
  };
  if (!editingAnnotation()) {
    start();
    return;
  }
  askForCancel([start](notification::Option answer) {
    if (answer == notification::YES) start();
  });
}

void AnnotationBackend::editAnnotationGeometryStart() {
  AnnotationItem* selected = selectedAnnotation();
  // Marks the stored annotation so that it does not show beside the copy being changed;
  // editGeometryFinish or the end of the edit takes the mark away.
  if (selected) selected->setGeometryIsBeingEdited(true);
  // Usually the content edit has already made the item. When the geometry is changed directly, it
  // is made here from the selected annotation.
  if (!m_editableAnnotation && selected) {
    m_editableAnnotation =
        new EditableAnnotationItem(*selected, m_settings, m_notices, m_usageEvents, this);
    emit editableAnnotationChanged();
    emit editingAboutToStart();
  }
  // Only EDIT_ADD leads to the adding variant; this keeps the knowledge that the annotation is not
  // stored yet, on which finishing and cancelling depend.
  setAnnotationState(m_annotationState == AnnotationState::EDIT_ADD
                         ? AnnotationState::EDIT_GEOMETRY_ADD
                         : AnnotationState::EDIT_GEOMETRY);
}

void AnnotationBackend::editAnnotationFinish() {
  AnnotationModel* model = getOrCreateAnnotationModel();
  EditableAnnotationItem* edited = m_editableAnnotation;
  // Without a model, an edited item or a geometry there is nothing to store, so the edit just
  // ends.
  if (!model || !edited || !edited->geometry()) {
    applyStateAfterEdit();
    releaseEditableAnnotation();
    return;
  }
  // Noted before anything changes: the adding states create an annotation, EDIT replaces one, and
  // in other states nothing is stored.
  const bool isNew = addingAnnotation();
  const bool descriptionAdded =
      m_capabilities.annotationDetails && !edited->description().isEmpty();
  const QColor color = edited->color();
  bool changed = false;
  if (isNew) {
    AnnotationItem* item = AnnotationItem::create(
        edited->toGeometry(true), edited->imageLayerItem(), edited->capabilities(), this);
    if (item) {
      model->addAnnotation(item);
      model->selectAnnotation(item->id());
      changed = true;
    }
  } else if (m_annotationState == AnnotationState::EDIT) {
    const AnnotationItem* existing = model->getAnnotation(edited->id());
    // An edit that changed nothing leaves `changed` false, so the file is not written again.
    if (existing && edited->isModified(existing)) {
      AnnotationItem* item = AnnotationItem::create(
          edited->toGeometry(true), edited->imageLayerItem(), edited->capabilities(), this);
      changed = item && model->replace(existing->id(), item);
      // When the model refuses the replacement, the new item has found no place and must be freed
      // here.
      if (item && !changed) item->deleteLater();
    }
  }
  // Remembered even when nothing was stored; addAnnotation proposes this label for the next
  // annotation of the same type.
  m_lastLabels[edited->geometryType()] = edited->labelText();
  if (changed) {
    // Other visual modes do not touch the remembered colour, which addAnnotation gives to the next
    // new item.
    if (m_currentVisualMode == VisualGeometryType::ANNOTATION) {
      m_settings.setLastAnnotationColor(color);
    }
    // Copies made by reuseAllAnnotation finish from EDIT_GEOMETRY_ADD, so they are not counted as
    // added annotations.
    if (m_annotationState == AnnotationState::EDIT_ADD) {
      recordAddedAnnotation(m_usageEvents, edited->geometryType(), descriptionAdded);
    }
    saveAnnotations();
    // A new annotation must not vanish on being stored. Without the view toggle the controller is
    // set to VISIBLE every time; with it, only when annotations are hidden, so another visible
    // state is kept.
    if (isNew && m_annotationController &&
        (!m_capabilities.annotationsShownByViewToggle ||
         m_displayState == AnnotationDisplayState::INVISIBLE)) {
      m_annotationController->setAnnotationDisplayState(AnnotationDisplayState::VISIBLE);
    }
  }
  // Attachments may have been removed even if the annotation counts as unchanged, so this stands
  // outside the block above, yet after its save. The list belongs to the edited item and must be
  // read before the release.
  if (m_capabilities.annotationDetails && edited->attachmentController() &&
      !edited->attachmentController()->attachmentsFilesForDeletion().isEmpty()) {
    emit finalizeAttachmentsDeletions(
        edited->attachmentController()->attachmentsFilesForDeletion());
  }
  applyStateAfterEdit();
  releaseEditableAnnotation();
}

// Does what askForCancel does on YES but has no follow-up action; any other answer keeps the edit
// open.
void AnnotationBackend::editAnnotationCancel() {
  notification::handler::showWarningNotificationOnCancel(
      m_notices,
      [this](notification::Option answer) {
        if (answer != notification::YES) return;
        applyStateAfterEdit();
        dropEdit();
      },
      cancelCode());
}

void AnnotationBackend::editGeometryCancel() {
  notification::handler::showWarningNotificationOnCancel(
      m_notices,
      [this](notification::Option answer) {
        if (answer != notification::YES) return;
        emit editGeometryCanceled();
        // A stored annotation gets its old shape back from the model and returns to EDIT with its
        // other changes kept; a new one has nothing to go back to and is dropped as a whole.
        if (m_annotationState != AnnotationState::EDIT_GEOMETRY_ADD) {
          const AnnotationItem* selected = selectedAnnotation();
          if (m_editableAnnotation && selected) {
            // The geometry is built anew from the stored annotation, so later changes to the
            // edited item do not reach the stored one.
            m_editableAnnotation->setGeometry(
                GeometryItem::create(selected->toGeometry(true), this));
          }
          // Checked because listeners to editGeometryCanceled have run by now and may have moved
          // the state on.
          if (m_annotationState == AnnotationState::EDIT_GEOMETRY) {
            setAnnotationState(AnnotationState::EDIT);
          }
          emit editableAnnotationChanged();
        } else {
          // Announced even when unchanged: the overlay leaves its drawing.
          m_annotationState = stateAfterEdit();
          emit annotationStateChanged(m_annotationState);
          releaseEditableAnnotation();
        }
        // In both cases the changed shape is gone, so the stored annotation may show again.
        clearBeingEditedMark();
      },
      cancelCode());
}

// Sets the controller's own state, which outlasts annotation mode; the copy here follows through
// the controller's signal. Without a controller the call has no effect.
void AnnotationBackend::setAnnotationDisplayStateOnController(AnnotationDisplayState state) {
  if (m_annotationController) m_annotationController->setAnnotationDisplayState(state);
}

void AnnotationBackend::setShowThumbnailOnController(bool showThumbnail) {
  if (m_annotationController) m_annotationController->setShowThumbnail(showThumbnail);
}
