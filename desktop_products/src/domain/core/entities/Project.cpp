/*
 * Builds the open project around its item store, wires its parts together and takes them down in a
 * fixed order. The constructor makes the models, controllers and services, connects them in
 * connectParts and makes the page-mode manager last. Item and record changes come in as signals of
 * ProjectData; mode changes go out through projectStateChanged, which the manager's own signal
 * feeds. Loading is bracketed by beginLoadProject and endLoadProject, and the latter brings the
 * layer counts, page mode and display mode up to date. Item lookups ask the project's own store
 * first and the registered providers after it.
 */
#include "domain/core/entities/Project.h"

#include <QCoreApplication>
#include <QQmlPropertyMap>
#include <QThread>

#include "Common/utils/Log.h"
#include "application/desktop_common/EnumConversions.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/LoggingService.h"
#include "domain/core/entities/ProjectData.h"
#include "domain/core/entities/ProjectLayerProviderInterface.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/image/SnapshotService.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/core/services/picker/MapItemPicker.h"
#include "domain/core/services/project/ProjectGroups.h"
#include "domain/core/services/project/ProjectStateManager.h"
#include "domain/core/services/toolbar/ProjectToolbarController.h"
#include "domain/mixpanel/helpers/MixpanelEventsHelper.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"
#include "domain/storage/Project.h"

using application::ProjectState;
using quarn::log::LogLevel;

// Null capabilities or identity fall back to those of no edition, so the reference and the copy
// are bound in every case. The settings, progress, notices, usage events, overlay controller and
// map service are dereferenced in the body and must be set.
Project::Project(ProjectData* projectData, const ProjectDependencies& dependencies, QObject* parent)
    : AbstractProject(parent),
      m_busyStateController(dependencies.busyStateController),
      m_overlayController(dependencies.overlayController),
      m_mapService(dependencies.mapService),
      m_qmlEngine(dependencies.qmlEngine),
      m_settings(dependencies.settings),
      m_storage(dependencies.storage),
      m_progress(dependencies.progress),
      m_notices(dependencies.notices),
      m_usageEvents(dependencies.usageEvents),
      m_capabilities(dependencies.capabilities != nullptr ? *dependencies.capabilities
                                                          : edition::noEdition()),
      m_identity(dependencies.identity != nullptr ? *dependencies.identity : edition::noIdentity()),
      m_projectData(projectData) {
  // Receivers in other threads get the page mode and the display mode
  // through queued calls.
  qRegisterMetaType<ProjectState>();
  qRegisterMetaType<application::MapDisplayMode>();
  m_toolbarController = new ProjectToolbarController(this, this);
  m_mapOverlayController = new MapOverlayController(m_capabilities, this);
  // Qt wants parent and child in the same thread, so the store has to be handed over on the thread
  // it was built on. As a child it then moves along when the project is moved to another thread.
  m_projectData->setParent(this);
  LoggingService::resumeProjectLevelLogging(*m_settings, projectId(), projectName());
  m_openedTimer.start();
  m_imageManager = std::make_shared<ImageManager>();
  // The image manager is no child of the project, so a project built on the
  // loading task's thread sends it to the main thread at once.
  QThread* mainThread = QCoreApplication::instance()->thread();
  // Only the thread that owns an object may push it to another one, so the move has to happen here
  // on the building thread and cannot be left to the main thread.
  if (QThread::currentThread() != mainThread) m_imageManager->moveToThread(mainThread);
  m_snapshotService =
      new SnapshotService(this, *m_progress, *m_notices, m_busyStateController, this);
  m_layersModel = new LayersListModel(m_capabilities, this);
  m_boundaryModel = new BoundaryModel(this);
  m_annotationBackend =
      new AnnotationBackend(m_capabilities, *m_overlayController, *m_mapService, *m_settings,
                            *m_notices, *m_usageEvents, m_busyStateController, this);
  m_mapItemPicker = new MapItemPicker(this, *m_mapService, this);
  // Both models, the annotation backend and the overlay controller must exist by now, because
  // connectParts hands them straight to connect. The state manager may still be missing: the parts
  // listen to the project's projectStateChanged, not to the manager.
  connectParts();
  application::mixpanel::initCreationMixpanelEvent(*m_usageEvents);
  m_customProperties = new QQmlPropertyMap(this);
  m_stateManager =
      std::make_unique<core::services::project::ProjectStateManager>(this, *m_usageEvents);
  // Forwards signal to signal: setProjectState reaches the manager, its stateChanged becomes
  // projectStateChanged, and that reaches the parts hooked up in connectParts. A signal emitted
  // inside the manager's constructor would not be forwarded, as this connection comes after it.
  connect(m_stateManager.get(), &core::services::project::ProjectStateManager::stateChanged, this,
          &Project::projectStateChanged);
  connect(m_stateManager.get(),
          &core::services::project::ProjectStateManager::stateAboutToBeChanged, this,
          &Project::projectStateAboutToBeChanged);
}

void Project::connectParts() {
  // Slots in the emitting thread run in the order they were connected, so on a mode change the
  // overlay controller reacts first, then the map service, and the annotation backend, connected
  // further down, after both.
  connect(this, &Project::projectStateChanged, m_mapOverlayController,
          &MapOverlayController::onProjectStateChanged);
  connect(this, &Project::projectStateChanged, m_mapService, &MapService::onProjectStateChanged);
  connect(m_layersModel, &LayersListModel::selectedLayerChanged, this,
          &Project::selectedLayerChanged);
  connect(m_layersModel, &LayersListModel::rightMapSelectedLayerChanged, this,
          &Project::rightMapSelectedLayerChanged);
  connect(m_layersModel, &LayersListModel::selectedLayerAboutToBeChanged, this,
          &Project::selectedLayerAboutToBeChanged);
  connect(m_layersModel, &LayersListModel::rightMapSelectedLayerAboutToBeChanged, this,
          &Project::rightMapSelectedLayerAboutToBeChanged);
  // The signal comes before the rows go, so the slot can still read the layers it is told about.
  connect(m_layersModel, &LayersListModel::rowsAboutToBeRemoved, this,
          &Project::onLayersAboutToBeRemoved);
  connect(m_boundaryModel, &BoundaryModel::fieldSizeChanged, this, &Project::storeProject);
  connect(m_boundaryModel, &BoundaryModel::selectedBoundaryAboutToBeChanged, this,
          &Project::selectedBoundaryAboutToBeChanged);
  connect(m_projectData, &ProjectData::itemAdded, this, &Project::addItem);
  connect(m_projectData, &ProjectData::itemRemoved, this, &Project::removeItem);
  connect(m_projectData, &ProjectData::itemChanged, this, &Project::changeItem);
  connect(m_projectData, &ProjectData::dataChanged, this, &Project::storeObject);
  // Listens to the record itself, so a change made through any path is stored without the caller
  // asking for it.
  connect(&m_projectData->storageObject(), &data::storage::StorageObject::objectChanged, this,
          &Project::storeProject);
  connect(m_annotationBackend, &AnnotationBackend::annotationAboutToBeSaved, this,
          [this] { m_needToUpdateProjectDocument = true; });
  // Starting an edit switches the page mode, and the resulting projectStateChanged comes back to
  // the backend's own onProjectStateChanged, connected below.
  connect(m_annotationBackend, &AnnotationBackend::editingAboutToStart, this,
          [this] { setProjectState(ProjectState::ANNOTATE); });
  connect(m_annotationBackend, &AnnotationBackend::finalizeAttachmentsDeletions, this,
          &Project::deleteAnnotationsAttachments);
  connect(this, &Project::projectStateChanged, m_annotationBackend,
          &AnnotationBackend::onProjectStateChanged);
  connect(m_annotationBackend, &AnnotationBackend::annotationDisplayStateChanged, this, [this] {
    // Only the left map's selected layer is refreshed; without a selection there is nothing to do.
    if (AbstractLayerItem* layer = m_layersModel->selectedLayer()) {
      m_layersModel->changeLayer(layer->id());
    }
  });
}

Project::~Project() {
  QUARN_LOG(LogLevel::DEBUG) << "Project: Destroying...";
  // Emitted before anything is torn down, so directly connected listeners can still use the whole
  // project.
  emit onObjectAboutToBeDestroyed();
  finishProjectClosedMixpanelEvent();
  m_usageEvents->updateMixpanelEvent(
      application::mixpanel::MixpanelEventType::ANNOTATION_MODE_EXITED,
      application::mixpanel::MixpanelProperty::PROJECT_ID, projectId(),
      application::mixpanel::ValueSetMethod::SET);
  m_usageEvents->finishMixpanelEvent(
      application::mixpanel::MixpanelEventType::ANNOTATION_MODE_EXITED);
  QUARN_LOG(LogLevel::DEBUG) << "Project: Destroyed.";
  // reset() clears the pointer before it deletes the manager, so a mode query during the teardown
  // gets INVALID and a mode change is ignored. The Qt children are deleted later, by the base
  // class destructor, and are therefore still there while the last mode is left.
  m_stateManager.reset();
  m_layerProviders.clear();
  // Drops only the project's share; the manager lives on as long as an image layer holds it.
  m_imageManager.reset();
}

QString Project::projectId() const {
  return m_projectData->storageObject().getId().toString(QUuid::WithoutBraces);
}

QString Project::projectName() const { return m_projectData->storageObject().getName(); }

QString Project::projectDescription() const {
  return m_projectData->storageObject().getDescription();
}

QString Project::groupValue(application::ProjectGroupType type) const {
  return globalDataService::getGroupNameByType(m_storage->storage().get(),
                                               m_projectData->storageObject(), type);
}

AbstractLayerItem* Project::selectedLayer() const {
  // The toolbar controller and the snapshot service receive the project before the layers model is
  // made, so a query at that stage gets null instead of a crash.
  return m_layersModel ? m_layersModel->selectedLayer() : nullptr;
}

AbstractLayerItem* Project::rightMapSelectedLayer() const {
  return m_layersModel ? m_layersModel->rightMapSelectedLayer() : nullptr;
}

ImageInformation Project::gatherImageInformationForLayer(const QUuid& id) const {
  return m_imageManager->gatherImageInformation(application::Uuid(id));
}

AbstractLayerItem* Project::abstractLayerItem(const QUuid& id) const {
  // The project's own item wins over a provider's item with the same id. Providers are then asked
  // in the order they were registered, and the first one that knows the id answers.
  if (AbstractLayerItem* item = m_projectData->item(id)) return item;
  for (const ProjectLayerProviderInterface* provider : m_layerProviders) {
    if (AbstractLayerItem* item = provider->layerItem(id)) return item;
  }
  return nullptr;
}

void Project::setIsProcessing(bool processing) {
  // An unchanged value emits nothing, so bindings are not re-evaluated needlessly.
  if (processing == m_isProcessing) return;
  m_isProcessing = processing;
  emit isProcessingChanged();
}

int Project::numLayers() const { return m_layersModel->rowCount(); }

int Project::numBoundaries() const { return m_boundaryModel->numBoundaries(); }

int Project::numAvailableLayers() const { return m_layersModel->rowCountWithDataItems(); }

QVariantList Project::containedImageLayerTypes() const {
  return m_projectData->containedImageLayerTypes();
}

void Project::setNumAvailableImageLayers(int count) {
  if (count == m_numAvailableImageLayers) return;
  m_numAvailableImageLayers = count;
  emit numAvailableImageLayersChanged();
}

void Project::setNumAvailableMultiBandLayers(int count) {
  if (count == m_numAvailableMultiBandLayers) return;
  m_numAvailableMultiBandLayers = count;
  emit numAvailableMultiBandLayersChanged();
}

void Project::setNumAvailableSingleBandLayers(int count) {
  if (count == m_numAvailableSingleBandLayers) return;
  m_numAvailableSingleBandLayers = count;
  emit numAvailableSingleBandLayersChanged();
}

// Counts everything first and publishes afterwards. With a one-band image, a five-band image, an
// image without its file and a layer that is no image, the result is 2 available, 1 multi-band and
// 1 single-band.
void Project::updateLayerCounts() {
  int images = 0;
  int multiBand = 0;
  int singleBand = 0;
  for (int row = 0; row < m_layersModel->rowCount(); ++row) {
    const AbstractLayerItem* item = m_layersModel->getLayer(row);
    if (!item || !item->isImage() || !item->dataItemAvailable()) continue;
    const auto image = m_imageManager->getGeoTiffImage(application::Uuid(item->id()));
    // An image whose raster the manager does not hold is left out of all three counts, even though
    // its file is available.
    if (!image) continue;
    ++images;
    const auto bands = image->numberOfBands();
    // A raster reporting zero bands would count as available but in neither band group, so the two
    // groups need not add up to the total.
    if (bands == 1) ++singleBand;
    if (bands > 1) ++multiBand;
  }
  // Each setter signals at once, so a handler of the first signal still reads the previous
  // multi-band and single-band counts.
  setNumAvailableImageLayers(images);
  setNumAvailableMultiBandLayers(multiBand);
  setNumAvailableSingleBandLayers(singleBand);
}

int Project::annotatedLayersCount() const {
  int count = 0;
  for (int row = 0; row < m_layersModel->rowCount(); ++row) {
    const AbstractLayerItem* item = m_layersModel->getLayer(row);
    if (item && item->layerType() != application::LayerType::INVALID && item->dataItemAvailable() &&
        item->hasAnnotations()) {
      ++count;
    }
  }
  return count;
}

void Project::beginLoadProject() { m_loadingInProgress = true; }

void Project::endLoadProject(ProjectState state) {
  // The flag falls before the other steps, so whatever they trigger already sees a loaded project.
  m_loadingInProgress = false;
  // Counted before the page mode is entered, so that listeners to projectStateChanged read the
  // counts of the loaded layers and not the initial zeros.
  updateLayerCounts();
  m_snapshotService->refreshSkippedWhileLoading();
  m_layersModel->updateAnnotationController();
  setProjectState(state);
  setMapDisplayMode(application::MapDisplayMode::NORMAL);
  recordLoadingInAnalytics();
}

void Project::registerLayerProvider(ProjectLayerProviderInterface* provider) {
  // The pointer is kept but not owned: a provider has to unregister before it is destroyed, since
  // abstractLayerItem calls each entry in the list.
  m_layerProviders.append(provider);
}

void Project::unregisterLayerProvider(ProjectLayerProviderInterface* provider) {
  m_layerProviders.removeAll(provider);
}

void Project::setCustomProperty(const QString& name, const QVariant& value) {
  m_customProperties->insert(name, value);
  // Emitted on every call, also for an equal value, so that bindings on customProperties are
  // evaluated again.
  emit customPropertiesChanged();
}

// Page modes, carried out by the state manager. While the manager is made
// and while it goes (leaving the last mode as the project closes) there is no
// mode to change.

ProjectState Project::projectState() const {
  return m_stateManager ? m_stateManager->state() : ProjectState::INVALID;
}

void Project::setProjectState(ProjectState state) {
  if (!m_stateManager) return;
  // The old mode is read from the manager, so the log line has to come before setState.
  QUARN_LOG(LogLevel::INFO) << "Project state changed from "
                            << application::projectStateToString(projectState()).toStdString()
                            << " to " << application::projectStateToString(state).toStdString();
  m_stateManager->setState(state);
}

void Project::goToNextProjectState() {
  if (m_stateManager) m_stateManager->goToNextState();
}
