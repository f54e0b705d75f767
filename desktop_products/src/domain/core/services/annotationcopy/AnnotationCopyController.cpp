/*
 * Copies the annotations of a project's selected layer to other layers the user has ticked, or
 * turns its areas into boundaries once the user has confirmed. Setting a project rebuilds the list
 * of target layers, if one was already asked for, and starts following the source model's row
 * count. That count triggers the check whether copying to boundaries is offered. Both kinds of
 * copying read their source afresh when they run, and report problems to the log. Copies for
 * layers are made and saved by the project's annotation backend, while boundaries need the project
 * in its boundary state.
 */
#include "domain/core/services/annotationcopy/AnnotationCopyController.h"

#include <QtQml>

#include <memory>

#include "Common/utils/Log.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectData.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/EditableAnnotationItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/boundary/BoundaryBackend.h"
#include "domain/core/services/notificationservice/NotificationService.h"

using application::GeometryType;
using application::LayerType;
using quarn::log::LogLevel;

namespace {

bool isArea(const AnnotationItem* annotation) {
  const GeometryType type = annotation->geometryType();
  return type == GeometryType::POLYGON || type == GeometryType::MULTIPOLYGON;
}

void logError(const char* line) { QUARN_LOG(LogLevel::ERROR) << line; }

}  // namespace

// The controller listens to its own signal, so the setter just stores the project and emits, and
// the reaction follows from there.
AnnotationCopyController::AnnotationCopyController(QObject* parent) : QObject(parent) {
  connect(this, &AnnotationCopyController::projectChanged, this,
          &AnnotationCopyController::onProjectChanged);
}

AnnotationCopyController::~AnnotationCopyController() = default;

// Has to run before a QML document that imports com.velmora.Backend is loaded. The two pointer
// types are registered so that they can pass through the meta-object system.
void AnnotationCopyController::registerQmlType() {
  qRegisterMetaType<Project*>();
  qRegisterMetaType<CheckableItemModel*>();
  qmlRegisterType<AnnotationCopyController>("com.velmora.Backend", 1, 0,
                                            "AnnotationCopyController");
}

Project* AnnotationCopyController::project() const { return m_project; }

void AnnotationCopyController::setProject(Project* project) {
  // Setting the same project again does nothing, so neither the source connection nor the target
  // list is rebuilt.
  if (project == m_project) return;
  m_project = project;
  emit projectChanged();
}

void AnnotationCopyController::setNotificationService(NotificationService* notices) {
  if (notices == m_notices) return;
  m_notices = notices;
  emit notificationServiceChanged();
}

void AnnotationCopyController::setCopyToBoundariesLayerEnabled(bool enabled) {
  if (enabled == m_copyToBoundariesLayerEnabled) return;
  m_copyToBoundariesLayerEnabled = enabled;
  emit copyToBoundariesLayerEnabledChanged();
}

void AnnotationCopyController::onProjectChanged() {
  // Done before the null check, so that clearing the project also stops updates from the former
  // source model.
  QObject::disconnect(m_sourceConnection);
  if (!m_project) return;
  const AbstractLayerItem* selected = m_project->selectedLayer();
  if (AnnotationController* controller = selected ? selected->annotationController() : nullptr) {
    if (AnnotationModel* model = controller->annotationModel()) {
      m_sourceConnection = connect(model, &AnnotationModel::rowCountChanged, this,
                                   &AnnotationCopyController::updateCopyOptions);
      updateCopyOptions();
    } else {
      // The selected layer has a controller but no model yet, so the row count can't be followed
      // until the model appears.
      m_sourceConnection = connect(
          controller, &AnnotationController::annotationModelChanged, this, [this, controller] {
            if (AnnotationModel* model = controller->annotationModel()) {
              // The signal can arrive more than once for the same model, and Qt::UniqueConnection
              // then adds no second connection. Qt supports this for member function slots but not
              // for lambdas, so the slot is named directly.
              connect(model, &AnnotationModel::rowCountChanged, this,
                      &AnnotationCopyController::updateCopyOptions, Qt::UniqueConnection);
            }
          });
    }
  }
  // The list is filled on first request. Before that there is nothing to refresh.
  if (m_targets) filterLayers(m_project->layersModel());
}

// Created on first use with this controller as its parent, which deletes it. Later calls return
// the same model, so what the user ticked is still there when copying starts.
CheckableItemModel* AnnotationCopyController::copyToLayersModel() {
  if (!m_targets) {
    m_targets = new CheckableItemModel(this);
    if (m_project) filterLayers(m_project->layersModel());
  }
  return m_targets;
}

// Lists the layers that can receive copies: images and zonations with data, apart from the source
// layer. If image A is selected, B is an image with data and C a zonation without data, the list
// holds just B. A null layer model gives an empty list.
void AnnotationCopyController::filterLayers(LayersListModel* layers) {
  if (!m_targets) m_targets = new CheckableItemModel(this);
  const AbstractLayerItem* selected = m_project ? m_project->selectedLayer() : nullptr;
  QVector<CheckableItem> entries;
  for (int row = 0; layers && row < layers->rowCount(); ++row) {
    AbstractLayerItem* layer = layers->getLayer(row);
    // Checked before the image test, so a targeted operation is left out even if it reports itself
    // as an image.
    if (!layer || layer->layerType() == LayerType::TARGETED_OPERATION) continue;
    if (!layer->isImage() && layer->layerType() != LayerType::ZONATION) continue;
    if (!layer->dataItemAvailable()) continue;
    if (selected && layer->id() == selected->id()) continue;
    // The layer is stored as an AbstractLayerItem pointer, the exact type listedLayer() tests for
    // when it reads the entry back.
    entries.append(CheckableItem(layer->displayName(), false, QVariant::fromValue(layer), true));
  }
  m_targets->setItems(entries);
  // -1 stands for an empty list, otherwise the first entry is the initial one.
  m_initialSelectedLayerIndex = entries.isEmpty() ? -1 : 0;
}

// Returns the model's own items, not copies, so callers must not delete them. Without a project, a
// selected layer, a controller or a model the result is empty and the reason is logged. An
// existing model without annotations also gives an empty result, and callers treat both the same.
QVector<AnnotationItem*> AnnotationCopyController::sourceAnnotations() const {
  const AbstractLayerItem* selected = m_project ? m_project->selectedLayer() : nullptr;
  AnnotationController* controller = selected ? selected->annotationController() : nullptr;
  if (!controller) {
    logError("Copy annotations: Layer has no annotationController.");
    logError("Copy annotations: Selected layer has no annotationController");
    return {};
  }
  const AnnotationModel* model = controller->annotationModel();
  if (!model) {
    logError("Copy annotations: Selected layer has no annotationModel");
    return {};
  }
  return model->annotations();
}

AbstractLayerItem* AnnotationCopyController::listedLayer(const QVariant& reference) const {
  // Read as stored: a cast would touch a layer that may be gone.
  if (!m_project || reference.userType() != qMetaTypeId<AbstractLayerItem*>()) return nullptr;
  // Reads the bare pointer value from the variant's storage, which the type check above makes
  // valid. The pointer is then compared with the project's current layers without being followed,
  // so a layer removed since the list was built gives null.
  AbstractLayerItem* layer = *static_cast<AbstractLayerItem* const*>(reference.constData());
  const LayersListModel* layers = m_project->layersModel();
  for (int row = 0; layers && row < layers->rowCount(); ++row) {
    if (layers->getLayer(row) == layer) return layer;
  }
  return nullptr;
}

void AnnotationCopyController::doCopyToCheckedLayers() {
  // A non-empty result also proves that a project is set, which the uses of m_project further down
  // rely on.
  const QVector<AnnotationItem*> sources = sourceAnnotations();
  if (sources.isEmpty()) {
    logError("Copy annotations: No annotations available for copying.");
    return;
  }
  QVector<AbstractLayerItem*> targets;
  // The ticked entries are first resolved into a list of usable layers and copied to afterwards.
  // The list may be older than the project's present state, so presence and data are checked again
  // here.
  for (const QVariant& reference : copyToLayersModel()->extractCheckedItems()) {
    AbstractLayerItem* layer = listedLayer(reference);
    if (!layer) {
      logError(
          "Copy annotations: Cannot extract ImageLayerItem while extracting layers while adding "
          "annotations.");
    } else if (!layer->dataItemAvailable()) {
      logError("Copy annotations: Layer has no data. Cannot used for adding annotations.");
    } else {
      targets.append(layer);
    }
  }
  // A layer that can't take copies is logged and skipped, and the remaining ones still get theirs.
  for (AbstractLayerItem* layer : targets) {
    AnnotationController* controller = layer->annotationController();
    if (!controller) {
      logError("Copy annotations: Layer has no annotationController.");
      continue;
    }
    // Tested before a model is looked up or created, so a layer whose file is missing doesn't get
    // a new model in its place.
    if (annotations::annotationFileMissing(controller)) {
      logError("Copy annotations: Layer has no annotationFile");
      continue;
    }
    AnnotationModel* model = annotations::annotationModel(controller);
    // A layer that was never annotated has no model yet, so one is created for it.
    if (!model) model = annotations::createAnnotationModel(controller);
    if (!model) {
      logError("Copy annotations: Layer couldn't create annotationModel");
      continue;
    }
    for (const AnnotationItem* annotation : sources)
      copyAnnotationToModel(annotation, model, layer);
    // Saved once per layer after all its copies are in. Without a backend copyAnnotationToModel()
    // returns early as well, so in that case nothing was added to the model either.
    if (AnnotationBackend* backend = m_project->annotationBackend()) {
      backend->saveAnnotations(controller);
      // What is copied to a layer shows there, as any addition does.
      if (!m_project->capabilities().annotationsShownByViewToggle) {
        controller->setAnnotationDisplayState(application::AnnotationDisplayState::VISIBLE);
      }
      m_project->setNeedToUpdateProjectDocument(true);
    } else {
      logError("Copy annotations: Couldn't save copied annotations.");
    }
  }
}

void AnnotationCopyController::copyAnnotationToModel(const AnnotationItem* annotation,
                                                     AnnotationModel* model,
                                                     AbstractLayerItem* layer) {
  // The backend does the copying, so without a project or a backend the model stays unchanged.
  AnnotationBackend* backend = m_project ? m_project->annotationBackend() : nullptr;
  if (!annotation || !model || !backend) return;
  // The cast gives null for a target that isn't an ImageLayerItem, and the backend is then called
  // with a null layer.
  EditableAnnotationItem* copy =
      backend->copyForLayer(*annotation, qobject_cast<const ImageLayerItem*>(layer), this);
  // Files of its own and a new id.
  copy->applyReusedAttachments();
  // The copy keeps the name of its source, even if the target layer already has an annotation of
  // that name.
  copy->setDisplayName(annotation->displayName());
  model->addAnnotation(AnnotationItem::move(copy));
}

// Just asks the question and returns. The copying happens in the YES callback, so any other answer
// leaves the boundaries as they are.
void AnnotationCopyController::doCopyToBoundaries() {
  if (!m_project || !m_notices) return;  // no annotations to copy, nowhere to ask
  NotificationData question = m_notices->composeNotification(
      notification::Type::QUESTION, notification::Code::CONFIRM_DUPLICATE_AREA_ON_BOUNDARIES, 0);
  // The notification may outlive this controller. The guarded pointer turns null when the
  // controller is deleted, and a late answer then does nothing.
  QPointer<AnnotationCopyController> self(this);
  question.callbacks[notification::YES] = [self] {
    if (self) self->copyAreasToBoundaries();
  };
  m_notices->show(question);
}

void AnnotationCopyController::copyAreasToBoundaries() {
  // Read when the user answers, not when the question was asked, so changes made in between are
  // included. As above, a non-empty result means that the project is set.
  const QVector<AnnotationItem*> sources = sourceAnnotations();
  if (sources.isEmpty()) {
    logError("Copy to boundaries: No annotations available for copying.");
    return;
  }
  // Both project parts are checked before the loop, so a missing one stops the run before the
  // first boundary is made.
  if (!m_project->projectData()) {
    logError("Copy to boundaries: Couldn't access boundary names.");
    return;
  }
  if (!m_project->boundaryModel()) {
    logError("Copy to boundaries: Couldn't access boundaryModel.");
    return;
  }
  for (const AnnotationItem* annotation : sources) {
    // Points, lines and other shapes without an area can't form a boundary and are passed over
    // without a message.
    if (isArea(annotation)) copyAnnotationToBoundary(annotation);
  }
}

void AnnotationCopyController::copyAnnotationToBoundary(const AnnotationItem* annotation) {
  if (!m_project || !annotation || !annotation->geometry()) return;
  // The boundary mode gives the project its boundary backend.
  m_project->setProjectState(application::ProjectState::BOUNDARY);
  BoundaryBackend* backend = m_project->boundaryBackend();
  if (!backend) {
    logError("Copy annotations to boundaries: Can not create boundaries.");
    return;
  }
  // Works on a geometry of its own, so changing the visual type below leaves the annotation as it
  // was. It has no parent, which makes the unique_ptr its single owner, and it is deleted when
  // this method returns.
  const std::unique_ptr<GeometryItem> geometry(
      GeometryItem::create(annotation->geometry()->toQuarnGeometry(true), nullptr));
  if (!geometry) return;
  geometry->setVisualType(geometry::VisualGeometryType::BOUNDARY);
  // The view moves only if a boundary was created. When several areas are copied it moves to each
  // new one in turn.
  if (const BoundaryItem* boundary =
          backend->createBoundaryItem(geometry.get(), annotation->displayName())) {
    backend->centerOnBoundary(boundary->id());
  }
}

// One area is enough: a point and a polygon together enable copying to boundaries, while points
// alone or an empty source disable it. The setter emits its signal just when the answer changes,
// so frequent row changes cause no needless updates.
void AnnotationCopyController::updateCopyOptions() {
  if (!m_project) return;
  bool anyArea = false;
  for (const AnnotationItem* annotation : sourceAnnotations())
    anyArea = anyArea || isArea(annotation);
  setCopyToBoundariesLayerEnabled(anyArea);
}
