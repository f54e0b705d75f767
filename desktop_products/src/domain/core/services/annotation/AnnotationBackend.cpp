#include "domain/core/services/annotation/AnnotationBackend.h"

#include <QSize>
#include <QStringList>

#include "application/desktop_quillon_assembly/entities/Product.h"
#include "domain/core/entities/Project.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/EditableAnnotationItem.h"
#include "domain/core/models/MeasurementItem.h"
#include "domain/core/helpers/annotation/GeometryNotificationCodes.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/notificationwindow/NotificationWindowBackend.h"
#include "domain/mixpanel/helpers/MixpanelEventsHelper.h"

using application::AnnotationDisplayState;
using application::AnnotationState;
using application::GeometryType;
using application::ProjectState;
using geometry::VisualGeometryType;
namespace mixpanel = application::mixpanel;
using mixpanel::MixpanelEventType;
using mixpanel::MixpanelProperty;

AnnotationBackend::AnnotationBackend(OverlayController& overlayController, MapService& mapService,
                                     Project* project)
    : QObject(project),
      m_project(project),
      m_overlayController(overlayController),
      m_mapService(mapService) {}

AnnotationBackend::~AnnotationBackend() = default;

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

void AnnotationBackend::setAnnotationDisplayState(AnnotationDisplayState state) {
  if (state == m_displayState) return;
  m_displayState = state;
  emit annotationDisplayStateChanged();
}

void AnnotationBackend::setAnnotationController(AnnotationController* controller) {
  if (controller == m_annotationController) return;
  if (m_annotationController) disconnect(m_annotationController, nullptr, this, nullptr);
  m_annotationController = controller;
  if (controller) {
    connect(controller, &AnnotationController::annotationDisplayStateChanged, this,
            &AnnotationBackend::copyControllerDisplayState);
    connect(controller, &QObject::destroyed, this, [this, controller] {
      if (m_annotationController == controller) setAnnotationController(nullptr);
    });
  }
  copyControllerDisplayState();
}

void AnnotationBackend::askForCancel(std::function<void(notification::Option)> action) {
  notification::handler::showWarningNotificationOnCancel(
      [this, action = std::move(action)](notification::Option answer) {
        if (answer == notification::YES) {
          applyStateAfterEdit();
          releaseEditableAnnotation();
        }
        if (action) action(answer);
      },
      notification::Code::CONFIRM_DISCARD_ANNOTATION_CHANGES);
}

void AnnotationBackend::addAnnotationStart(GeometryType type) {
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
  m_editableAnnotation = new EditableAnnotationItem(layer, this);
  m_editableAnnotation->setGeometry(measurement);
  EditableGeometryItem* geometry = m_editableAnnotation->geometry();
  if (geometry) {
    geometry->setVisualType(VisualGeometryType::ANNOTATION);
    geometry->setCompleted(true);
  }
  emit editableAnnotationChanged();
  if (geometry) setAddedGeometryType(geometry->type());
  setAnnotationState(AnnotationState::EDIT_ADD);
}

void AnnotationBackend::enterAnnotationMode() {
  mixpanel::initMixpanelEvent(MixpanelEventType::ANNOTATION_MODE_EXITED,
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
  const bool alreadyShown = m_displayState != AnnotationDisplayState::INVISIBLE;
  if (!(Product::isVelmoraQuillon() && alreadyShown) && m_annotationController &&
      m_annotationController->annotationDisplayState() == AnnotationDisplayState::INVISIBLE) {
    // Annotations show while annotating; the controller keeps the user's
    // choice.
    setAnnotationDisplayState(AnnotationDisplayState::VISIBLE);
  }
  setAnnotationState(AnnotationState::DEFAULT);
}

void AnnotationBackend::exitAnnotationMode() {
  const GeometryItem* geometry = m_editableAnnotation ? m_editableAnnotation->geometry() : nullptr;
  mixpanel::updateMixpanelEvent(
      MixpanelEventType::ANNOTATION_MODE_EXITED, MixpanelProperty::GEOMETRY_VISUAL_TYPE,
      QVariant::fromValue(geometry ? geometry->visualType() : VisualGeometryType::ANNOTATION),
      mixpanel::ValueSetMethod::SET);
  releaseEditableAnnotation();
  copyControllerDisplayState();
  setAnnotationState(AnnotationState::INVALID);
  const AnnotationModel* model =
      m_annotationController ? m_annotationController->annotationModel() : nullptr;
  if (model) {
    int attachments = 0;
    for (const AnnotationItem* annotation : model->annotations()) {
      if (annotation->attachmentModel()) {
        attachments += annotation->attachmentModel()->rowCount();
      }
    }
    mixpanel::updateMixpanelEvent(
        MixpanelEventType::ANNOTATION_MODE_EXITED,
        {{MixpanelProperty::TOTAL_NUMBER_OF_ANNOTATIONS, model->rowCount()},
         {MixpanelProperty::TOTAL_NUMBER_OF_ANNOTATION_ATTACHMENTS, attachments}});
  }
  mixpanel::finishMixpanelEvent(MixpanelEventType::ANNOTATION_MODE_EXITED);
}

bool AnnotationBackend::saveAnnotations() {
  if (!m_annotationController) return true;
  emit annotationAboutToBeSaved();
  return saveAnnotations(m_annotationController);
}

bool AnnotationBackend::saveAnnotations(AnnotationController* controller) const {
  if (!controller || controller->saveAnnotations()) return true;
  NotificationService::instance()->showNotification(
      notification::Type::ERROR,
      helpers::geometry::notificationCode::failedSave(m_currentVisualMode));
  return false;
}

bool AnnotationBackend::annotationFileMissing() const {
  return m_annotationController && !m_annotationController->annotationFileName().isEmpty() &&
         m_annotationController->annotationFileMissing();
}

void AnnotationBackend::onProjectStateChanged(ProjectState, ProjectState state) {
  if (state == m_projectState) return;
  m_projectState = state;
  if (state == ProjectState::ANNOTATE) return;
  if (m_annotationController && m_annotationController->annotationModel()) {
    m_annotationController->annotationModel()->selectAnnotation(QUuid());
  }
  releaseEditableAnnotation();
  if (!Product::isVelmoraQuillon()) setAddedGeometryType(GeometryType::INVALID);
}

void AnnotationBackend::setAnnotationState(AnnotationState state) {
  if (state == m_annotationState) return;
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

void AnnotationBackend::applyStateAfterEdit() {
  if (m_projectState != ProjectState::ANNOTATE) {
    setAnnotationState(AnnotationState::INVALID);
  } else if (m_addedGeometryType != GeometryType::INVALID) {
    setAnnotationState(AnnotationState::ADD);
  } else {
    setAnnotationState(AnnotationState::DEFAULT);
  }
}

void AnnotationBackend::releaseEditableAnnotation() {
  if (!m_editableAnnotation) return;
  m_editableAnnotation->deleteLater();
  m_editableAnnotation = nullptr;
  emit editableAnnotationChanged();
}

void AnnotationBackend::copyControllerDisplayState() {
  setAnnotationDisplayState(m_annotationController
                                ? m_annotationController->annotationDisplayState()
                                : AnnotationDisplayState::INVISIBLE);
}
