/*
 * Keeps two linked checklists, the layers and the annotations of one of them, and writes the
 * checked annotations into one vector file. A new project refills the lists through
 * projectChanged: by layer where layers keep their own annotations, otherwise from the first
 * orthomosaic with data. The annotation list stores ids only; exportChecked looks them up again in
 * the model that sourceModel finds, so the lists must be filled before an export. The outcome
 * comes back to doExport as a ResultWrapper, which becomes a usage event and then either the
 * success steps or a notice.
 */
#include "domain/export/controllers/ExportAnnotationsController.h"

#include <QUuid>

#include <memory>

#include "Common/utils/Log.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/Project.h"
#include "domain/core/models/AbstractLayerItemWithImage.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/notificationservice/NotificationHandler.h"
#include "domain/export/controllers/VectorExportTarget.h"
#include "domain/export/utils/ExportPathBuilder.h"
#include "domain/export/utils/GeometryFileHelper.h"

namespace application::exports {
namespace {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

}  // namespace

ExportAnnotationsController::ExportAnnotationsController(QObject* parent)
    : GeometryController(parent),
      m_annotations(new CheckableItemModel(this)),
      m_layers(new CheckableItemModel(this)) {
  // Connected in the constructor, so the lists are refilled before handlers connected later to
  // projectChanged run: Qt calls slots in the order of their connection.
  connect(this, &ExportAnnotationsController::projectChanged, this,
          &ExportAnnotationsController::listForProject);
  // Moving the check to another layer lists that layer's annotations. Where the annotations come
  // from the orthomosaic, changes here are ignored.
  connect(m_layers, &CheckableItemModel::dataChanged, this, [this] {
    if (m_listsByLayer) listFromCheckedLayer();
  });
}

void ExportAnnotationsController::setProject(Project* project) {
  if (m_project == project) return;
  m_project = project;
  // The flag is set before projectChanged is emitted, because listForProject picks its branch by
  // it. A null project keeps the last value.
  if (project != nullptr) {
    // Where each layer keeps its own annotations, they are listed by layer.
    m_listsByLayer = !project->capabilities().annotationsOnOrthomosaicOnly;
  }
  emit projectChanged();
}

void ExportAnnotationsController::listForProject() {
  if (!m_listsByLayer) {
    listFromFirstOrthomosaic();
  } else if (m_project != nullptr) {
    fetchAnnotatedLayers();
    // A refill resets the list without dataChanged: list the layer it checked.
    listFromCheckedLayer();
  } else {
    m_layers->clear();
    emit layersChanged();
  }
}

void ExportAnnotationsController::setBusyStateController(BusyStateController* controller) {
  if (controller == m_busyStateController) return;
  m_busyStateController = controller;
  emit busyStateControllerChanged();
}

void ExportAnnotationsController::setNotificationService(NotificationService* notices) {
  if (notices == m_notificationService) return;
  m_notificationService = notices;
  emit notificationServiceChanged();
}

void ExportAnnotationsController::setUsageEvents(
    application::mixpanel::MixpanelRecorder* usageEvents) {
  if (usageEvents == m_usageEvents) return;
  m_usageEvents = usageEvents;
  emit usageEventsChanged();
}

void ExportAnnotationsController::listFromFirstOrthomosaic() {
  if (m_project == nullptr) return;
  const LayersListModel* layers = m_project->layersModel();
  for (int row = 0; row < layers->rowCount(); ++row) {
    AbstractLayerItem* layer = layers->getLayer(row);
    if (layer != nullptr && layer->layerType() != LayerType::INVALID &&
        layer->dataItemAvailable() && helpers::isOrthomosaicLayer(layer)) {
      // The unchecked cast relies on isOrthomosaicLayer having accepted the layer; a wider filter
      // above would need a checked cast here.
      setAnnotationsModel(static_cast<const AbstractLayerItemWithImage*>(layer));
      return;
    }
  }
}

void ExportAnnotationsController::listFromCheckedLayer() {
  // A variant without a QObject gives null, and qobject_cast gives null for that and for a layer
  // of another class; the annotation list then stays as it is.
  auto* layer = qobject_cast<AbstractLayerItemWithImage*>(
      m_layers->itemExclusivelyChecked().value<QObject*>());
  if (layer != nullptr) setAnnotationsModel(layer);
}

void ExportAnnotationsController::setAnnotationsModel(const AbstractLayerItemWithImage* layer) {
  if (layer == nullptr || m_project == nullptr) return;
  QUARN_LOG(quarn::log::LogLevel::INFO)
      << "Checked layer changed: " << layer->displayName().toStdString();
  // Remembered even when the layer has no annotation model, since sourceModel falls back to it
  // when no layer is checked.
  m_listedLayer = layer;
  QVector<CheckableItem> entries;
  if (const AnnotationModel* model = annotations::annotationModel(layer->annotationController())) {
    // Each entry starts checked and holds the annotation's id, not a pointer, so an annotation
    // deleted while the list is shown leaves nothing dangling in it.
    for (const AnnotationItem* annotation : annotations::sort(model->annotations())) {
      entries.append(CheckableItem(annotation->displayName(), true,
                                   QVariant::fromValue(annotation->id()), true));
    }
  }
  m_annotations->setItems(entries);
  emit annotationsModelChanged();
}

void ExportAnnotationsController::fetchAnnotatedLayers() {
  if (m_project == nullptr) return;
  const LayersListModel* layers = m_project->layersModel();
  const AbstractLayerItem* selected = layers->selectedLayer();
  QVector<CheckableItem> entries;
  bool selectedListed = false;
  for (int row = 0; row < layers->rowCount(); ++row) {
    AbstractLayerItem* layer = layers->getLayer(row);
    if (layer == nullptr || layer->layerType() == LayerType::INVALID ||
        !layer->dataItemAvailable() || layer->layerType() == LayerType::TARGETED_OPERATION ||
        !layer->hasAnnotations()) {
      continue;
    }
    const bool isSelected = selected != nullptr && selected->id() == layer->id();
    selectedListed = selectedListed || isSelected;
    entries.append(CheckableItem(layer->displayName(), isSelected,
                                 QVariant::fromValue(static_cast<QObject*>(layer)), true));
  }
  // One entry is to be checked, as the other methods ask for the exclusively checked one. With
  // layers A, B and C listed and B selected, B is checked; if the selected layer was filtered out
  // above, selectedListed stays false and A is checked.
  if (!selectedListed && !entries.isEmpty()) entries.first().setChecked(true);
  m_layers->setItems(entries);
  emit layersChanged();
}

AnnotationModel* ExportAnnotationsController::sourceModel() const {
  const auto* layer =
      qobject_cast<const AbstractLayerItem*>(m_layers->itemExclusivelyChecked().value<QObject*>());
  // Used where no layer is checked, as when the orthomosaic was listed directly. The QPointer
  // turns null once that layer is destroyed, so a stale layer is not read.
  if (layer == nullptr) layer = m_listedLayer.data();
  return layer != nullptr ? annotations::annotationModel(layer->annotationController()) : nullptr;
}

void ExportAnnotationsController::doExport(QUrl destinationPath, GeometryFormat format) {
  if (m_project == nullptr || m_notificationService == nullptr || m_usageEvents == nullptr) return;
  // Held in a local so that the busy state spans the whole synchronous write and this reference is
  // dropped on each way out.
  std::shared_ptr<BusyStateHandle> busy;
  if (m_busyStateController) {
    busy = m_busyStateController->createNewBusyStateHandle();
    busy->setBusyState(BusyStateController::BUSY);
  }
  const QString path = exportPathBuilder::buildFileName(
      destinationPath.toLocalFile(), GeometryFileHelper::geometryFormatToExtension(format, true));
  int count = 0;
  const ResultWrapper written = exportChecked(path, format, count);

  // Recorded before the outcome is acted on, so that failed exports are reported too. The event is
  // begun and finished in one go because the result is already known.
  vectorExport::startItemsExportedEvent(
      *m_usageEvents,
      {{MixpanelProperty::EXPORT_TYPE, QVariant::fromValue(ExportType::ANNOTATIONS)},
       {MixpanelProperty::EXPORTED_FORMATS, QStringList{QVariant::fromValue(format).toString()}},
       {MixpanelProperty::EXPORT_ANNOTATION_COUNT, count},
       {MixpanelProperty::EXPORT_RESULT, QVariant::fromValue(written.result).toString()}});
  m_usageEvents->finishMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED);

  if (written == Result::SUCCESS) {
    vectorExport::finishSuccessfulExport(m_project, *m_notificationService, path);
    return;
  }
  QUARN_LOG(quarn::log::LogLevel::ERROR)
      << "Could not write annotation file. Error: " << written.message.toStdString();
  notification::handler::showNotificationWithArgument(
      *m_notificationService, notification::Code::EXPORT_FAILED_WITH_MESSAGE, written.message);
}

ResultWrapper ExportAnnotationsController::exportChecked(const QString& path, GeometryFormat format,
                                                         int& count) const {
  QVector<QUuid> ids;
  for (const QVariant& reference : m_annotations->extractCheckedItems()) {
    ids.append(reference.toUuid());
  }
  // Set ahead of the first early return, so the usage event gets it on failure as well: with 5
  // entries checked and a refused path, count is 5 and no file is written.
  count = ids.size();
  const QString refusal =
      vectorExport::refusedTargetReason(path, m_project->folders().dataFolder());
  if (!refusal.isEmpty()) return ResultWrapper(refusal);
  const AnnotationModel* model = sourceModel();
  if (model == nullptr) {
    return ResultWrapper(tr("The map has no markers to export."));
  }
  const LatLngGroup group = model->toGeometryGroup(ids, false);
  // Tested on the built geometries, not on the ids, since they are what the file would contain.
  if (group.geometries.empty()) {
    return ResultWrapper(tr("No marker is checked."));
  }
  return writeGeometryGroup(group, path, format);
}

ResultWrapper ExportAnnotationsController::writeShapefile(const QString& path,
                                                          LatLngGroup group) const {
  // The group was taken by value, so moving it on saves a second copy of the geometries.
  return fileService::writeShapefile(path, std::move(group), fileService::WriteMode::AREAS,
                                     QString());
}

}  // namespace application::exports
