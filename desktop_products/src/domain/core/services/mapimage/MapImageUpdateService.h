#pragma once

// Keeps the image of the layer shown on each map matched to that map's view:
// on every view change of the left or the right map it asks that map's
// requester whether a new read is needed, and either requests it or refits
// the image shown; it installs every image read into the layer's map-image
// data and the project's image manager. The project view's QML creates it
// and sets the open project, the map service and the busy-state controller.
//
// Main thread. The three objects are not owned and may go before the
// service: each is held by a guarded pointer, and the connections made to an
// earlier project or map service are dropped when another one is set.

#include <QGeoShape>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QVector>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/helpers/image/requests/DynamicMapImageRequester.h"
#include "domain/core/helpers/image/ReadImage.h"

class AbstractLayerItem;
class AbstractLayerItemWithImage;
class BusyStateController;
class MapService;
class NotificationService;
class ProgressService;
class Project;

namespace core::services {

class MapImageUpdateService : public QObject {
  Q_OBJECT
  Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)
  Q_PROPERTY(ProgressService* progressService READ progressService WRITE setProgressService NOTIFY
                 progressServiceChanged REQUIRED)
  Q_PROPERTY(NotificationService* notificationService READ notificationService WRITE
                 setNotificationService NOTIFY notificationServiceChanged REQUIRED)
  Q_PROPERTY(
      MapService* mapService READ mapService WRITE setMapService NOTIFY mapServiceChanged REQUIRED)
  Q_PROPERTY(BusyStateController* busyStateController READ busyStateController WRITE
                 setBusyStateController NOTIFY busyStateControllerChanged REQUIRED)
  Q_PROPERTY(DynamicMapImageRequester* leftDynamicMapImageRequester READ
                 leftDynamicMapImageRequester NOTIFY requestersChanged)
  Q_PROPERTY(DynamicMapImageRequester* rightDynamicMapImageRequester READ
                 rightDynamicMapImageRequester NOTIFY requestersChanged)
  // A layer drawn over the left map beside the project's layers (the
  // preview of a mode, such as zones computed but not yet applied), kept
  // matched to that map's view like them, with a requester of its own. Not
  // owned; null for none.
  Q_PROPERTY(AbstractLayerItemWithImage* overlayLayer READ overlayLayer WRITE setOverlayLayer
                 NOTIFY overlayLayerChanged)

 public:
  explicit MapImageUpdateService(QObject* parent = nullptr);
  ~MapImageUpdateService() override;

  // As "MapImageUpdateService" in "com.velmora.Backend" 1.0.
  static void registerQmlType();

  Project* project() const;
  void setProject(Project* project);
  // The bar the map images report on and where their notices go, set by
  // QML; each outlives the service.
  ProgressService* progressService() const { return m_progressService; }
  void setProgressService(ProgressService* service);
  NotificationService* notificationService() const { return m_notificationService; }
  void setNotificationService(NotificationService* notices);
  MapService* mapService() const;
  void setMapService(MapService* mapService);
  BusyStateController* busyStateController() const;
  void setBusyStateController(BusyStateController* controller);
  // Null until a project is set; new ones for every project.
  DynamicMapImageRequester* leftDynamicMapImageRequester() const { return m_left.get(); }
  DynamicMapImageRequester* rightDynamicMapImageRequester() const { return m_right.get(); }
  AbstractLayerItemWithImage* overlayLayer() const;
  // A new layer is read for the left map's current view at once.
  void setOverlayLayer(AbstractLayerItemWithImage* layer);

  // The map view handler: the layer shown on that map, unless it is being
  // processed, is updated for the view. The centre is not used.
  void updateMapImageOfVisibleLayers(application::MapPosition map, const QGeoShape& visibleRegion,
                                     const QGeoCoordinate& center, double zoomLevel);
  // Reads when the requester of `map` asks for it, else refits; false (after
  // an ERROR line for a layer without image or raster) when nothing is done,
  // as for a region that is not valid or empty (a map not laid out yet).
  bool updateMapImage(application::MapPosition map, const QUuid& layerId,
                      const QGeoShape& visibleRegion, double zoomLevel);
  void updateMapImageHomography(const AbstractLayerItemWithImage* layer,
                                const QGeoShape& visibleRegion);
  // Replaces the requesters by new ones, "L", "R" and the overlay's "O"; none
  // without notices to raise.
  void initDynamicMapRequester();

 signals:
  void projectChanged();
  void progressServiceChanged();
  void notificationServiceChanged();
  void mapServiceChanged();
  void busyStateControllerChanged();
  void requestersChanged();
  void overlayLayerChanged();

 public slots:
  // Every raster may try its overviews again, and notify again.
  void clearOverviews();
  // Reads the layer for the current view of `map`, whatever the criteria,
  // once the map has answered with its viewport; nothing then when the
  // project or the layer has gone meanwhile. False when the layer has no
  // raster or no project is set.
  bool updateMapImageToFitCurrentlyVisibleMapRegion(application::MapPosition map,
                                                    AbstractLayerItem* layer);

 private slots:
  void processMapImageUpdate(const readImage::Result& result, const QGeoShape& visibleRegion);

 private:
  std::unique_ptr<DynamicMapImageRequester> makeRequester(const char* name);
  DynamicMapImageRequester* requesterFor(application::MapPosition map) const;
  // The overlay layer's own requester for its id, else the map's.
  DynamicMapImageRequester* requesterFor(application::MapPosition map, const QUuid& layerId) const;
  // The project's layer of that id, or the overlay layer; null for neither.
  AbstractLayerItemWithImage* layerWithImage(const QUuid& layerId) const;
  void connectProject();
  void connectMapService();
  void onViewportReceived(application::MapPosition map, const QUuid& layerId,
                          const QPointer<Project>& askedProject,
                          const QPointer<BusyStateController>& busy, const QGeoShape& visibleRegion,
                          double zoomLevel);

  QPointer<Project> m_project;
  ProgressService* m_progressService = nullptr;
  NotificationService* m_notificationService = nullptr;
  QPointer<MapService> m_mapService;
  QPointer<BusyStateController> m_busyStateController;
  std::unique_ptr<DynamicMapImageRequester> m_left;
  std::unique_ptr<DynamicMapImageRequester> m_right;
  std::unique_ptr<DynamicMapImageRequester> m_overlay;
  QPointer<AbstractLayerItemWithImage> m_overlayLayer;
  QVector<QMetaObject::Connection> m_projectConnections;
  QVector<QMetaObject::Connection> m_mapServiceConnections;
};

}  // namespace core::services
