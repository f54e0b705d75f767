// The writing half of Project: storing the record and its items after every
// change, items arriving in and leaving the models, layer insertion, renames
// and removal with their files, and the project's usage analytics.

#include <QMetaEnum>

#include <map>

#include "Common/utils/Log.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectData.h"
#include "domain/core/models/AbstractLayerItemWithImage.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/ColorMapAnalytics.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/core/services/project/BoundaryService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/core/services/project/ProjectDeletion.h"
#include "domain/core/services/project/ProjectFileInventory.h"
#include "domain/localization/services/LocalizationSettings.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"
#include "domain/storage/Layer.h"

using application::GeometryType;
using application::ItemState;
using application::LayerType;
using application::Result;
using quarn::log::LogLevel;
namespace mixpanel = application::mixpanel;
using mixpanel::MixpanelEventType;
using mixpanel::MixpanelProperty;

namespace {

std::string text(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toStdString(); }

}  // namespace

// Brings the record up to date from the models and writes it. The field size and the annotation
// count are copied only here, so between saves the record may lag behind the models. The signal
// blocker lasts to the end of the method and thus covers the write as well. Does nothing while the
// project is loading.
void Project::storeProject() {
  if (m_loadingInProgress) return;
  data::storage::Project& record = m_projectData->storageObject();
  // Writing the record stamps it; the stamp itself must not store again.
  const QSignalBlocker blocker(&record);
  record.metaData().setModificationDate(QDateTime());
  record.setFieldSize(m_boundaryModel->fieldSize());
  // The start page's card shows this count without opening the project.
  record.setNumberOfAnnotations(m_layersModel->totalNumberOfAnnotations());
  // A missing store is passed over in silence; the failure signal is for a save that the store
  // refused.
  const auto store = m_storage->storage();
  if (store && !store->saveProject(record)) emit onStoreProjectFailed();
}

// Writes one item and, if that succeeded, the project record after it. The item is looked up in
// the project data, so it must be held there before this is called. A failed write is announced
// under the item's display name and leaves the project record unwritten.
void Project::storeObject(QUuid itemId) {
  const AbstractLayerItem* item = m_projectData->item(itemId);
  if (!item) {
    QUARN_LOG(LogLevel::ERROR)
        << "Failed to save project item, could not find project item with id: " << text(itemId);
    return;
  }
  switch (item->layerType()) {
    case LayerType::IMAGE:
    case LayerType::ZONATION:
    case LayerType::TARGETED_OPERATION: {
      const Result result =
          LayerService::saveLayer(m_capabilities, item, m_storage->storage().get());
      if (result == Result::FAILED) {
        emit onStoreLayerFaield(item->displayName());
        return;
      }
      // Sent for every result but FAILED, while only SUCCESS goes on to store the project record.
      emit onLayerStored(itemId);
      if (result != Result::SUCCESS) return;
      break;
    }
    case LayerType::BORDER:
      switch (boundary::saveBoundary(item, m_storage->storage().get())) {
        case Result::SUCCESS:
          break;
        case Result::FAILED:
          emit onStoreBoundaryFailed(item->displayName());
          return;
        default:
          return;
      }
      break;
    case LayerType::INVALID:
      QUARN_LOG(LogLevel::ERROR) << "Trying to save invalid project item of type: "
                                 << QMetaEnum::fromType<LayerType>().valueToKey(
                                        static_cast<int>(item->layerType()))
                                 << " with id: " << text(itemId);
      return;
    default:
      return;
  }
  // Read before the record is stored and cleared afterwards; in this method the flag only chooses
  // the log text.
  const bool forced = m_needToUpdateProjectDocument;
  storeProject();
  if (forced) m_needToUpdateProjectDocument = false;
  QUARN_LOG(LogLevel::DEBUG) << "Successfully saved project item id: " << text(itemId)
                             << (forced ? ", this will force project save and modification date."
                                        : ", this will force project save.");
}

// Puts an item the project data already holds into the model for its type. The loading flag
// decides everything else: a stored item enters as EXISTING and nothing is written, a new one
// enters as NEW and is stored. The model has to come before storeObject, because storeProject
// takes the field size and the annotation count from the models.
void Project::addItem(QUuid id, AbstractLayerItem* item) {
  if (!item) return;
  const ItemState state = m_loadingInProgress ? ItemState::EXISTING : ItemState::NEW;
  if (LayersListModel::isSupportedLayerType(item->layerType())) {
    m_layersModel->addLayer(id, item, state);
  } else if (BoundaryModel::isSupportedLayerType(item->layerType())) {
    m_boundaryModel->addBoundary(id, item, state, m_loadingInProgress);
  }
  updateLayerCounts();
  // Loading shares them once all its layers are in.
  if (!m_loadingInProgress) m_layersModel->updateAnnotationController();
  // A stored item being loaded is what its record says already: opening a
  // project writes nothing.
  if (!m_loadingInProgress) storeObject(id);
  emit itemAdded(id);
  if (auto* image = qobject_cast<ImageLayerItem*>(item)) {
    // The captured image pointer cannot outlive its object, because Qt drops the connection when
    // the sender is destroyed. Changes count for the analytics only while the image is the left
    // map's selected layer.
    connect(image, &ImageLayerItem::colorMapStorageDataChanged, this,
            [this, image](ColorMapData::StoragePropertyType type) {
              if (m_layersModel->selectedLayer() == image) {
                mixpanel::updateMixpanelEventForChangedColorMapSettings(*m_usageEvents, image,
                                                                        type);
              }
            });
  }
}

// For a layer this only updates the models, its stored record being removed in removeLayer. A
// boundary's stored record is deleted right here.
void Project::removeItem(QUuid id, LayerType layerType) {
  if (LayersListModel::isSupportedLayerType(layerType)) {
    m_layersModel->removeLayer(id);
  } else if (BoundaryModel::isSupportedLayerType(layerType)) {
    const AbstractLayerItem* boundary = m_boundaryModel->findLayer(id);
    // Copied before the model lets go of the boundary, for the notice below.
    const QString name = boundary ? boundary->displayName() : QString();
    m_boundaryModel->removeBoundary(id);
    const auto store = m_storage->storage();
    // Here a missing store counts as a failure, unlike in storeProject, and the user is told. The
    // project record is stored afterwards in both cases.
    if (!store || !store->removeBoundary(id)) {
      NotificationData notice = m_notices->composeNotification(
          notification::Type::ERROR, notification::Code::CANNOT_DELETE_ITEM, 0);
      notice.message = notice.message.arg(name);
      m_notices->show(notice);
    }
    storeProject();
  }
  updateLayerCounts();
  m_layersModel->updateAnnotationController();
}

// Refreshes the model and the counts only; nothing is written from here.
void Project::changeItem(QUuid id, LayerType layerType) {
  if (LayersListModel::isSupportedLayerType(layerType)) {
    m_layersModel->changeLayer(id);
  } else if (BoundaryModel::isSupportedLayerType(layerType)) {
    m_boundaryModel->changeBoundary(id);
  }
  updateLayerCounts();
}

void Project::insertLayerIntoModel(AbstractLayerItem* item) {
  if (!item) return;
  // Whoever made the item, its files lie in this project's Data folder.
  item->setDataFolder(folders().dataFolder());
  // A refused item is already due for deletion by the project data, so it must not be used any
  // further.
  if (!m_projectData->addItem(item)) return;
  updateLayerCounts();
  storeProject();
}

void Project::insertLayers(const QVector<ImageLayerItem*>& layers) {
  if (layers.isEmpty()) return;
  // ADD sums over the session, and created boundaries go into the same property: 2 inserted layers
  // and 3 created boundaries make 5.
  m_usageEvents->updateMixpanelEvent(MixpanelEventType::PROJECT_CLOSED,
                                     MixpanelProperty::NUMBER_OF_CREATED_DATA_UNITS, layers.size(),
                                     mixpanel::ValueSetMethod::ADD);
  for (ImageLayerItem* layer : layers) {
    if (layer) insertLayerIntoModel(layer);
  }
  // If the last item was refused as a duplicate, its deletion is only deferred, so the id can
  // still be read; the selection then looks up the item held under that id.
  if (const ImageLayerItem* last = layers.last()) selectAndCenterLayer(last->id());
}

// The name is compared after cleaning, which also reduces inner runs of white space to one blank:
// "  North   field " becomes "North field". An unchanged name returns false and stops here,
// because ProjectData would announce it as a change. Whether another item bears the name is not
// checked here.
bool Project::renameItem(QUuid id, QString newName) {
  const AbstractLayerItem* item = abstractLayerItem(id);
  const QString cleaned = newName.trimmed().simplified();
  if (!item || cleaned == item->displayName()) return false;
  return m_projectData->renameItem(id, cleaned);
}

// A union of sets, so a name borne by both a layer and a boundary appears once.
QSet<QString> Project::layerNames() const {
  return m_projectData->layerNames() + m_projectData->boundaryNames();
}

// The names come in lower case, so a candidate must be lowered too before it is compared. The list
// may hold duplicates: "Field" and "field" are two names in the set and both become "field".
QStringList Project::layerNamesForValidation() const {
  QStringList names;
  for (const QString& name : layerNames()) names.append(name.toLower());
  return names;
}

// No storeProject call is needed to make the change known: the record announces it through its own
// objectChanged.
void Project::setProjectName(const QString& name) {
  m_projectData->storageObject().setName(name);
  emit projectNameChanged();
}

void Project::setProjectDescription(const QString& description) {
  m_projectData->storageObject().setDescription(description);
  emit projectDescriptionChanged();
}

void Project::askRemoveLayer(QUuid id) {
  NotificationData notice = m_notices->composeNotification(
      notification::Type::QUESTION, notification::Code::CONFIRM_REMOVE_LAYER, 0);
  // The project may be closed while the question is open, hence the QPointer. If the layer is gone
  // by the time of the answer, removeLayer finds no item, logs it and returns.
  notice.callbacks[notification::YES] = [project = QPointer<Project>(this), id] {
    if (project) project->removeLayer(id);
  };
  m_notices->show(notice);
}

// Works from the outside in: the stored record, then the image and files, then the item itself,
// then the project record, and last a new selection. Only a refused removal of the record stops it
// on the way. With no store, or no stored record for the id, the rest still runs.
void Project::removeLayer(const QUuid& id) {
  AbstractLayerItem* item = abstractLayerItem(id);
  if (!item) {
    QUARN_LOG(LogLevel::ERROR) << "Cannot find the layer with id:" << text(id);
    return;
  }
  const QString itemId = id.toString(QUuid::WithoutBraces);
  const QString name = item->displayName();
  // The record goes before any file: a record that cannot be removed keeps
  // the layer whole, files included, instead of a record naming deleted
  // files.
  QString zonesGrid;
  if (const auto store = m_storage->storage()) {
    if (const auto record = store->loadLayer(id)) {
      // Read before the record is removed, as the name is taken from there and not from the item;
      // the file itself goes only after the item has left the project.
      zonesGrid = record->targetedOperationsSettings().zonesGridFileName();
      if (!store->removeLayer(id)) {
        emit onLayerRemoveFromStorageFailed(name);
        return;
      }
      emit onLayerRemovedFromStorage(id);
    }
  }
  // Sent once the removal can no longer be refused, while the item and its files are still there
  // for receivers to use.
  emit item->layerIsGoingToBeRemoved();
  const bool annotationsGo =
      !m_capabilities.annotationsOnOrthomosaicOnly || helpers::isOrthomosaicLayer(item);
  if (qobject_cast<AbstractLayerItemWithImage*>(item)) {
    const application::Uuid imageId(id);
    if (m_imageManager->hasGeoTiffImage(imageId) || m_imageManager->hasQImage(imageId)) {
      m_imageManager->removeImageCompletely(imageId);
    }
  }
  const QString data = folders().dataFolder();
  const QString fileName = item->fileName();
  // Files can be shared between layers: if A and B name the same file, removing A keeps it and
  // removing B later deletes it. The related files share the fate of the main one.
  if (!fileName.isEmpty() && !projectService::checkLayerFileUsedByOtherLayers(
                                 m_storage->storage().get(), projectId(), itemId, fileName)) {
    fileService::deleteDataFile(data, fileName);
    for (const QString& side : fileService::relatedFileNames(fileName)) {
      fileService::deleteDataFile(data, side);
    }
  }
  // The layer's own annotations go with it, whichever set is shared.
  AnnotationController* annotations = item->ownAnnotationController();
  // The attachments are dealt with only when the annotation file itself goes, because another
  // layer that uses the file still needs what its annotations refer to.
  if (annotationsGo && annotations && !annotations->annotationFileName().isEmpty() &&
      !projectService::checkLayerAnnotationFileUsedByOtherLayers(
          m_storage->storage().get(), projectId(), itemId, annotations->annotationFileName())) {
    fileService::deleteDataFile(data, annotations->annotationFileName());
    if (annotations->hasAnnotations()) {
      deleteAnnotationsAttachments(annotations->annotationModel()->deleteAnnotations());
    }
  }
  // Files of earlier saves that waited for a store; no record names them.
  if (annotationsGo && annotations) {
    for (const QString& name : annotations->takeReplacedFileNames()) {
      fileService::deleteDataFile(data, name);
    }
  }
  // From here the item is only waiting for its deletion; all that is needed of it has been read
  // above.
  m_projectData->removeItem(id);
  if (!zonesGrid.isEmpty()) fileService::deleteDataFile(data, zonesGrid);
  updateLayerCounts();
  storeProject();
  // Left empty only if no layer is selected any more; a selection of another layer is not touched.
  if (!m_layersModel->selectedLayer()) {
    if (const AbstractLayerItem* first = m_layersModel->firstLayerWithAvailableDataItem()) {
      setSelectedLayer(first->id(), application::MapPosition::LEFT);
    }
  }
}

// The given names are only candidates. They are passed on together with a fresh list of the
// project's attachment files, so that one still in use by another annotation can be kept.
// removeLayer therefore calls this after the layer's record and annotation file are gone.
void Project::deleteAnnotationsAttachments(QSet<QString> filesForDeletion) const {
  if (filesForDeletion.isEmpty()) return;
  const QString data = folders().dataFolder();
  const auto listed = projectService::listFilesFromProject(
      data, m_storage->storage().get(), projectId(), false, project::listFiles::LIST_MISSING_FILES,
      project::listFiles::ATTACHMENT_FILES);
  projectService::deleteFilesNoLongerInUse(data, listed.files, filesForDeletion);
}

// SET overwrites, so the event carries the last visibility and not a count of switches.
void Project::onUsngGridVisibleChanged(bool visible) {
  m_usageEvents->updateMixpanelEvent(MixpanelEventType::PROJECT_CLOSED, MixpanelProperty::USNG,
                                     visible, mixpanel::ValueSetMethod::SET);
}

void Project::updateProjectMixpanelEventAfterBoundariesCreated(int count) {
  m_usageEvents->updateMixpanelEvent(MixpanelEventType::PROJECT_CLOSED,
                                     MixpanelProperty::NUMBER_OF_CREATED_DATA_UNITS, count,
                                     mixpanel::ValueSetMethod::ADD);
}

// The time since opening, read when loading ends, serves as the loading duration;
// finishProjectClosedMixpanelEvent reads the same clock again for the lifetime.
void Project::recordLoadingInAnalytics() const {
  m_usageEvents->updateMixpanelEvent(
      MixpanelEventType::PROJECT_CLOSED,
      {{MixpanelProperty::PREXISTING_LAYER_TYPES, m_projectData->containedImageLayerTypes()},
       {MixpanelProperty::PROJECT_LOADING_DURATION, projectOpenedDurationMs() / 1000}});
}

// Gathers the figures from the layers that have data items, adds them to the event in two updates
// and then finishes it. Annotations are counted by geometry type first, and the total is the sum
// over all types found.
void Project::finishProjectClosedMixpanelEvent() const {
  std::map<GeometryType, int> byType;
  int attachments = 0;
  for (const AbstractLayerItem* layer : m_layersModel->layersWithDataItems()) {
    const AnnotationController* controller = layer->annotationController();
    if (!controller || !controller->hasAnnotations()) continue;
    for (const AnnotationItem* annotation : controller->annotationModel()->annotations()) {
      ++byType[annotation->geometryType()];
      if (annotation->attachmentModel()) attachments += annotation->attachmentModel()->rowCount();
    }
  }
  int annotations = 0;
  for (const auto& entry : byType) annotations += entry.second;
  // Whole-number division, guarded against a project without annotations: 5 attachments on 2
  // annotations give 2, and 1 on 3 gives 0 although the project is still reported as having
  // attachments.
  const int average = annotations > 0 ? attachments / annotations : 0;
  // Looking up a type that never occurred adds it to the map with 0, so it is reported as 0; the
  // total has been summed before that.
  m_usageEvents->updateMixpanelEvent(
      MixpanelEventType::PROJECT_CLOSED,
      {{MixpanelProperty::ANNOTATIONS_HAVE_ATTACHMENT, attachments > 0},
       {MixpanelProperty::TOTAL_NUMBER_OF_ANNOTATIONS, annotations},
       {MixpanelProperty::TOTAL_NUMBER_OF_POINT_ANNOTATIONS, byType[GeometryType::POINT]},
       {MixpanelProperty::TOTAL_NUMBER_OF_LINE_ANNOTATIONS, byType[GeometryType::LINE]},
       {MixpanelProperty::TOTAL_NUMBER_OF_POLYGON_ANNOTATIONS, byType[GeometryType::POLYGON]},
       {MixpanelProperty::TOTAL_NUMBER_OF_MULTIPOLYGON_ANNOTATIONS,
        byType[GeometryType::MULTIPOLYGON]},
       {MixpanelProperty::AVERAGE_ATTACHMENT_COUNT, average}});
  const auto language =
      localization::common::LocalizationSettings(m_identity.name).getLanguageForUser();
  m_usageEvents->updateMixpanelEvent(
      MixpanelEventType::PROJECT_CLOSED,
      {{MixpanelProperty::PROJECT_ID, projectId()},
       {MixpanelProperty::PROJECT_LIFETIME, projectOpenedDurationMs() / 1000},
       {MixpanelProperty::TOTAL_NUMBER_OF_DATA_UNITS,
        m_layersModel->rowCount() + m_boundaryModel->numBoundaries()},
       {MixpanelProperty::BOUNDARY_VISIBLE, m_mapOverlayController->boundariesVisible()},
       {MixpanelProperty::LANGUAGE_USED,
        QString::fromLatin1(QMetaEnum::fromType<localization::Language>().valueToKey(
            static_cast<int>(language)))}});
  // Has to follow both updates, since it completes the event they fill.
  m_usageEvents->finishMixpanelEvent(MixpanelEventType::PROJECT_CLOSED);
}
