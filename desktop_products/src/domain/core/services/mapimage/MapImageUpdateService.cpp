/*
 * Keeps the images of raster layers matched to what the maps show, by having the visible region
 * read and fitting the result to the map. Map movements enter through
 * updateMapImageOfVisibleLayers, where a read happens only if the requester finds it necessary and
 * the present image is otherwise just refitted. Requests from the project and a new overlay first
 * ask the map for its viewport and then start a read without that test. Both ways end in
 * processMapImageUpdate, which stores the image and tells the layer's MapImageData. Requesters
 * exist only once both a project and a notification service have been set, in either order.
 */
#include "domain/core/services/mapimage/MapImageUpdateService.h"

#include <QQmlEngine>

#include "Common/utils/Log.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/AbstractLayerItemWithImage.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"

namespace core::services {

namespace {

using quarn::log::LogLevel;

constexpr char kLogPrefix[] = "Dynamic MapImage Request: ";

std::string idText(const QUuid& id) { return application::Uuid(id).toStdString(); }

}  // namespace

MapImageUpdateService::MapImageUpdateService(QObject* parent) : QObject(parent) {
  readImage::registerMetaTypes();
}

MapImageUpdateService::~MapImageUpdateService() = default;

// Has to run before any QML that imports the type is loaded.
void MapImageUpdateService::registerQmlType() {
  // So that QML can hand over the objects it is set with.
  qRegisterMetaType<Project*>();
  qRegisterMetaType<MapService*>();
  qRegisterMetaType<BusyStateController*>();
  qRegisterMetaType<ProgressService*>();
  qRegisterMetaType<NotificationService*>();
  qRegisterMetaType<DynamicMapImageRequester*>();
  qmlRegisterType<MapImageUpdateService>("com.velmora.Backend", 1, 0, "MapImageUpdateService");
}

Project* MapImageUpdateService::project() const { return m_project; }

MapService* MapImageUpdateService::mapService() const { return m_mapService; }

BusyStateController* MapImageUpdateService::busyStateController() const {
  return m_busyStateController;
}

void MapImageUpdateService::setProject(Project* project) {
  if (m_project == project) return;
  m_project = project;
  // Connections and requesters are renewed before the signal goes out, so whoever reacts to
  // projectChanged already finds those of the new project.
  connectProject();
  emit projectChanged();
}

void MapImageUpdateService::setProgressService(ProgressService* service) {
  if (service == m_progressService) return;
  m_progressService = service;
  emit progressServiceChanged();
}

void MapImageUpdateService::setNotificationService(NotificationService* notices) {
  if (notices == m_notificationService) return;
  m_notificationService = notices;
  // The requesters raise their notices where they were made to.
  if (m_project) initDynamicMapRequester();
  emit notificationServiceChanged();
}

void MapImageUpdateService::setMapService(MapService* mapService) {
  if (m_mapService == mapService) return;
  m_mapService = mapService;
  connectMapService();
  emit mapServiceChanged();
}

void MapImageUpdateService::setBusyStateController(BusyStateController* controller) {
  if (m_busyStateController == controller) return;
  m_busyStateController = controller;
  emit busyStateControllerChanged();
}

void MapImageUpdateService::connectProject() {
  // The handles are stored because m_project already points to the new project here, so the old
  // one can no longer be named for disconnecting.
  for (const auto& connection : m_projectConnections) disconnect(connection);
  m_projectConnections.clear();
  // With no project the requesters are left as they are; results that still arrive are dropped by
  // processMapImageUpdate.
  if (!m_project) return;
  initDynamicMapRequester();
  m_projectConnections = {
      connect(m_project, &Project::requestMapImageUpdate, this,
              &MapImageUpdateService::updateMapImageToFitCurrentlyVisibleMapRegion),
      connect(m_project, &Project::setSelectedLayersFinished, this,
              &MapImageUpdateService::clearOverviews)};
}

void MapImageUpdateService::connectMapService() {
  for (const auto& connection : m_mapServiceConnections) disconnect(connection);
  m_mapServiceConnections.clear();
  if (!m_mapService) return;
  // All four signals carry the same arguments, so one handler serves them. Width and height are
  // included because a resized map shows a different region even when its centre and zoom stay the
  // same.
  const auto handler = &MapImageUpdateService::updateMapImageOfVisibleLayers;
  m_mapServiceConnections = {connect(m_mapService, &MapService::mapZoomLevelChanged, this, handler),
                             connect(m_mapService, &MapService::mapCenterChanged, this, handler),
                             connect(m_mapService, &MapService::mapWidthChanged, this, handler),
                             connect(m_mapService, &MapService::mapHeightChanged, this, handler)};
}

// Needs a notification service, which it dereferences unchecked: initDynamicMapRequester tests for
// it, and setOverlayLayer calls this only where an overlay requester already exists. The
// connection ends with the requester, so a replaced one needs no disconnecting.
std::unique_ptr<DynamicMapImageRequester> MapImageUpdateService::makeRequester(
    const char* name) {
  auto requester = std::make_unique<DynamicMapImageRequester>(*m_notificationService);
  requester->setObjectName(name);
  connect(requester.get(), &DynamicMapImageRequester::updateMapImageDone, this,
          &MapImageUpdateService::processMapImageUpdate);
  return requester;
}

// Assigning destroys the previous requesters, so pointers handed out earlier are no longer valid;
// requestersChanged tells their users to fetch new ones. Without a notification service all three
// become null, which the callers check.
void MapImageUpdateService::initDynamicMapRequester() {
  const bool made = m_notificationService != nullptr;
  m_left = made ? makeRequester("L") : nullptr;
  m_right = made ? makeRequester("R") : nullptr;
  m_overlay = made ? makeRequester("O") : nullptr;
  emit requestersChanged();
}

DynamicMapImageRequester* MapImageUpdateService::requesterFor(application::MapPosition map) const {
  return map == application::MapPosition::LEFT ? m_left.get() : m_right.get();
}

DynamicMapImageRequester* MapImageUpdateService::requesterFor(application::MapPosition map,
                                                              const QUuid& layerId) const {
  // The overlay has a requester of its own, so its reads and those of the left map's selected
  // layer do not share one requester's state. For the overlay's id the map argument plays no part.
  if (m_overlayLayer && m_overlayLayer->id() == layerId) return m_overlay.get();
  return requesterFor(map);
}

// Looks at the overlay first, so it is found whether or not the project lists it. Gives null for
// an unknown id and also for a layer that has no image, where the cast fails.
AbstractLayerItemWithImage* MapImageUpdateService::layerWithImage(const QUuid& layerId) const {
  if (m_overlayLayer && m_overlayLayer->id() == layerId) return m_overlayLayer;
  return m_project ? qobject_cast<AbstractLayerItemWithImage*>(m_project->abstractLayerItem(layerId))
                   : nullptr;
}

AbstractLayerItemWithImage* MapImageUpdateService::overlayLayer() const { return m_overlayLayer; }

void MapImageUpdateService::setOverlayLayer(AbstractLayerItemWithImage* layer) {
  if (m_overlayLayer == layer) return;
  m_overlayLayer = layer;
  // What the previous overlay read says nothing about the new one.
  if (m_overlay && m_project) m_overlay = makeRequester("O");
  emit overlayLayerChanged();
  // The overlay is shown on the left map only, so that map's viewport decides what is read. A null
  // layer just ends the overlay.
  if (layer) updateMapImageToFitCurrentlyVisibleMapRegion(application::MapPosition::LEFT, layer);
}

void MapImageUpdateService::updateMapImageOfVisibleLayers(application::MapPosition map,
                                                          const QGeoShape& visibleRegion,
                                                          const QGeoCoordinate& /*center*/,
                                                          double zoomLevel) {
  if (!m_project) return;
  const AbstractLayerItem* layer = map == application::MapPosition::LEFT
                                       ? m_project->selectedLayer()
                                       : m_project->rightMapSelectedLayer();
  // A layer still being processed is left alone; a later movement of the map brings it here again.
  if (layer && !layer->processing()) updateMapImage(map, layer->id(), visibleRegion, zoomLevel);
  if (map == application::MapPosition::LEFT && m_overlayLayer)
    updateMapImage(map, m_overlayLayer->id(), visibleRegion, zoomLevel);
}

// Returns true when the image was refitted, otherwise what the requester answered, and false when
// something needed is not there. A true after a request does not mean that the new image is
// already in place.
bool MapImageUpdateService::updateMapImage(application::MapPosition map, const QUuid& layerId,
                                           const QGeoShape& visibleRegion, double zoomLevel) {
  if (!m_project) return false;
  // An id that neither the project nor the overlay knows is turned away without a log line. The
  // error below is for a layer that does exist but has no image.
  if (!m_project->abstractLayerItem(layerId) && !layerWithImage(layerId)) return false;
  AbstractLayerItemWithImage* layer = layerWithImage(layerId);
  if (!layer) {
    QUARN_LOG(LogLevel::ERROR) << "updateMapImage: Cannot find layer with id" << idText(layerId);
    return false;
  }
  const std::shared_ptr<ImageManager> images = m_project->imageManager();
  if (!images || !images->hasGeoTiffImage(layerId)) {
    QUARN_LOG(LogLevel::ERROR) << "updateMapImage: Cannot find geoTiffImage with id"
                               << idText(layerId);
    return false;
  }
  // A map not yet laid out has no region yet: nothing to read or fit for it.
  if (!visibleRegion.isValid() || visibleRegion.isEmpty()) return false;
  DynamicMapImageRequester* requester = requesterFor(map, layerId);
  if (!requester) return false;
  const std::shared_ptr<GeoTiffImage> raster = images->getGeoTiffImage(layerId);
  // The requester decides whether the image it last read still serves this region and zoom. This
  // keeps the many signals of a single pan or zoom from each starting a read.
  if (requester->mapImageUpdateNecessary(raster, visibleRegion, zoomLevel)) {
    helpers::progress::Config progress;
    progress.mode = helpers::progress::Config::Mode::PARTIAL;
    progress.progressFraction = 0.0F;
    progress.busyStateController = m_busyStateController.data();
    progress.bar = m_progressService;
    return requester->requestUpdateMapImage(raster, layerId, visibleRegion, zoomLevel, false,
                                            progress, true, application::ColorMapSettings());
  }
  // The image stays and only its placement changes. When a read was requested,
  // processMapImageUpdate does the fitting once the result is there.
  updateMapImageHomography(layer, visibleRegion);
  return true;
}

void MapImageUpdateService::updateMapImageHomography(const AbstractLayerItemWithImage* layer,
                                                     const QGeoShape& visibleRegion) {
  if (!layer->mapImageData()) {
    QUARN_LOG(LogLevel::ERROR) << "processMapImageUpdate: Invalid MapImageData for layer "
                               << idText(layer->id());
    return;
  }
  // The homography is computed from two opposite corners of the region, north-west and south-east.
  const auto [northWest, southEast] = helpers::coordinates::toLatLngNWAndSE(visibleRegion);
  layer->mapImageData()->updateHomography(northWest, southEast);
}

// Runs when the project has finished setting its selected layers, and resets both the images' last
// overview results and the requesters' notification status.
void MapImageUpdateService::clearOverviews() {
  if (!m_project) return;
  if (const std::shared_ptr<ImageManager> images = m_project->imageManager()) {
    for (const std::shared_ptr<GeoTiffImage>& image : images->getAllGeoTiffImages())
      image->clearLastOverviewsGenerationResult();
  }
  for (DynamicMapImageRequester* requester : {m_left.get(), m_right.get()})
    if (requester) requester->clearOverviewsNotificationStatus();
}

// Starts a read for the region the map shows now, without asking whether one is necessary. True
// means that the map was asked, not that an image was read.
bool MapImageUpdateService::updateMapImageToFitCurrentlyVisibleMapRegion(
    application::MapPosition map, AbstractLayerItem* layer) {
  auto* withImage = qobject_cast<AbstractLayerItemWithImage*>(layer);
  if (!withImage || !m_project || !m_mapService) return false;
  const std::shared_ptr<ImageManager> images = m_project->imageManager();
  if (!images || !images->hasGeoTiffImage(withImage->id())) return false;
  // The answer may come after the layer or the project is gone, so the callback keeps the layer's
  // id and guarded pointers, which turn null on deletion, instead of raw ones.
  const QUuid layerId = withImage->id();
  const QPointer<Project> askedProject = m_project;
  const QPointer<BusyStateController> busy = m_busyStateController;
  m_mapService->invokeOnViewportReceived(
      map, this,
      [this, map, layerId, askedProject, busy](const QGeoShape& visibleRegion, const QSize&,
                                               const QGeoCoordinate&, double zoomLevel) {
        onViewportReceived(map, layerId, askedProject, busy, visibleRegion, zoomLevel);
      });
  return true;
}

void MapImageUpdateService::onViewportReceived(application::MapPosition map, const QUuid& layerId,
                                               const QPointer<Project>& askedProject,
                                               const QPointer<BusyStateController>& busy,
                                               const QGeoShape& visibleRegion, double zoomLevel) {
  // The project closed, or another one opened, before the map answered.
  if (!askedProject || askedProject != m_project) return;
  const std::shared_ptr<ImageManager> images = m_project->imageManager();
  // Looked up again by id, since the raster or the layer may have been removed between the
  // question and the answer.
  const std::shared_ptr<GeoTiffImage> raster = images ? images->getGeoTiffImage(layerId) : nullptr;
  DynamicMapImageRequester* requester = requesterFor(map, layerId);
  if (!raster || !requester || !layerWithImage(layerId)) return;
  helpers::progress::Config progress;
  progress.mode = helpers::progress::Config::Mode::GLOBAL;
  // These reads report as GLOBAL with the full fraction, whereas those that follow a map movement
  // report as PARTIAL with a fraction of zero.
  progress.progressFraction = 1.0F;
  progress.busyStateController = busy.data();
  progress.bar = m_progressService;
  requester->requestUpdateMapImage(raster, layerId, visibleRegion, zoomLevel, true, progress, true,
                                   application::ColorMapSettings());
}

void MapImageUpdateService::processMapImageUpdate(const readImage::Result& result,
                                                  const QGeoShape& visibleRegion) {
  if (!m_project) return;
  const QUuid layerId = result.imageId;
  // Only FAILED is logged. Any other error ends here quietly and leaves the layer's present image
  // as it is.
  switch (result.error) {
    case readImage::Error::NONE:
      break;
    case readImage::Error::FAILED:
      QUARN_LOG(LogLevel::ERROR) << kLogPrefix << "Invalid read image result for layer "
                                 << idText(layerId);
      return;
    default:
      return;
  }
  // The layer is found by the id in the result, as it may have been removed while the read was
  // running.
  AbstractLayerItemWithImage* layer = layerWithImage(layerId);
  if (!layer) {
    QUARN_LOG(LogLevel::ERROR) << kLogPrefix << "Cannot find layer " << idText(layerId);
    return;
  }
  MapImageData* mapImage = layer->mapImageData();
  if (!mapImage) {
    QUARN_LOG(LogLevel::ERROR) << kLogPrefix << "Invalid MapImageData for layer "
                               << idText(layerId);
    return;
  }
  // Without a picture the old one stays, together with its placement.
  if (result.image.isNull()) return;
  // Comes before the image is stored, so if no homography can be computed the old image is not
  // replaced by one that cannot be placed.
  if (!mapImage->updateHomography(result.geoImageTransform, visibleRegion)) {
    QUARN_LOG(LogLevel::ERROR) << kLogPrefix << "Cannot compute homography for layer "
                               << idText(layerId);
    return;
  }
  if (const std::shared_ptr<ImageManager> images = m_project->imageManager())
    images->addQImage(layerId, result.image);
  // Must follow addQImage: the source is renewed under the same layer id, and a lookup by that id
  // should then find the new image.
  mapImage->updateImageSource(layerId);
}

}  // namespace core::services
