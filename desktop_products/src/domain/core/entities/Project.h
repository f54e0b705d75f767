#pragma once

// The project open in the application: its item store (the stored record
// with its layer and boundary items), the layers and boundary models the map
// and the sidebars bind to, the image manager shared with the image layers,
// the map-page objects it owns (annotation backend, map item picker, map
// overlay controller, snapshot service, toolbar controller, and while a page
// mode needs them a measurement and a boundary backend), its page mode and
// a map of custom properties that other subsystems hang on it.
//
// Every change is stored: the record on its objectChanged (never between
// beginLoadProject and endLoadProject), an item on its metadata change,
// through the layer service or the boundary service, then the record.
//
// Ownership: the project is the Qt parent of its item store, models,
// backends, controllers, snapshot service and custom properties; the image
// manager is shared with the image layers.
//
// Threads: a stored project is built with its items on the loading task's
// thread and moved to the main thread, where endLoadProject and every
// operation after it run, without locks.

#include <QElapsedTimer>
#include <QGeoRectangle>
#include <QModelIndex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/AbstractProject.h"
#include "domain/core/entities/ProjectDependencies.h"
#include "domain/core/services/image/ImageInformation.h"

class AbstractLayerItem;
class AnnotationBackend;
class BoundaryBackend;
class BoundaryModel;
class ImageLayerItem;
class LayersListModel;
class MapItemPicker;
class MapOverlayController;
class MeasurementBackend;
class ProjectData;
class ProjectLayerProviderInterface;
class ProjectToolbarController;
class QQmlPropertyMap;
class SnapshotService;

namespace core::services::project {
class ProjectStateManager;
}

class Project : public AbstractProject {
  Q_OBJECT
  Q_PROPERTY(QString projectId READ projectId CONSTANT)
  Q_PROPERTY(
      application::MapDisplayMode mapDisplayMode READ mapDisplayMode NOTIFY mapDisplayModeChanged)
  Q_PROPERTY(application::ProjectState projectState READ projectState WRITE setProjectState NOTIFY
                 projectStateChanged)
  Q_PROPERTY(LayersListModel* layersModel READ layersModel CONSTANT)
  Q_PROPERTY(BoundaryModel* boundaryModel READ boundaryModel CONSTANT)
  Q_PROPERTY(MapItemPicker* mapItemPicker READ mapItemPicker CONSTANT)
  Q_PROPERTY(MapOverlayController* mapOverlayController READ mapOverlayController CONSTANT)
  Q_PROPERTY(ProjectToolbarController* toolbarController READ toolbarController CONSTANT)
  Q_PROPERTY(AnnotationBackend* annotationBackend READ annotationBackend CONSTANT)
  Q_PROPERTY(BoundaryBackend* boundaryBackend READ boundaryBackend NOTIFY boundaryBackendChanged)
  Q_PROPERTY(MeasurementBackend* measurementBackend READ measurementBackend NOTIFY
                 measurementBackendChanged)
  Q_PROPERTY(AbstractLayerItem* selectedLayer READ selectedLayer NOTIFY selectedLayerChanged)
  Q_PROPERTY(AbstractLayerItem* rightMapSelectedLayer READ rightMapSelectedLayer NOTIFY
                 rightMapSelectedLayerChanged)
  Q_PROPERTY(QString projectName READ projectName NOTIFY projectNameChanged)
  Q_PROPERTY(QString projectDescription READ projectDescription NOTIFY projectDescriptionChanged)
  Q_PROPERTY(int numAvailableImageLayers READ numAvailableImageLayers NOTIFY
                 numAvailableImageLayersChanged)
  Q_PROPERTY(int numAvailableMultiBandLayers READ numAvailableMultiBandLayers NOTIFY
                 numAvailableMultiBandLayersChanged)
  Q_PROPERTY(int numAvailableSingleBandLayers READ numAvailableSingleBandLayers NOTIFY
                 numAvailableSingleBandLayersChanged)
  Q_PROPERTY(QQmlPropertyMap* customProperties READ customProperties NOTIFY customPropertiesChanged)

 public:
  // Takes `projectData` as a Qt child. Starts the project's own log and the
  // pending PROJECT_CLOSED analytics event.
  Project(ProjectData* projectData, const ProjectDependencies& dependencies, QObject* parent);
  // Finishes the project's analytics events; the page mode is left first,
  // while the backends and models it touches still exist.
  ~Project() override;

  // AbstractProject.
  QString projectId() const override;
  QString projectName() const override;
  QString projectDescription() const override;
  QString groupValue(application::ProjectGroupType type) const override;
  std::shared_ptr<ImageManager> imageManager() const override { return m_imageManager; }
  Q_INVOKABLE void goToNextProjectState() override;
  // Logs the change at INFO (also to the same state) and hands it to the
  // page-mode state machine.
  void setProjectState(application::ProjectState state) override;
  BoundaryModel* boundaryModel() const override { return m_boundaryModel; }
  LayersListModel* layersModel() const override { return m_layersModel; }
  QSet<QString> layerNames() const override;
  // Each accepted layer is counted and stores the record; the last one is
  // selected and centred. Nothing, not even analytics, for an empty list.
  void insertLayers(const QVector<ImageLayerItem*>& layers) override;
  AbstractLayerItem* selectedLayer() const override;
  Q_INVOKABLE void selectAndCenterLayer(const QUuid& id) override;
  Q_INVOKABLE ImageInformation gatherImageInformationForLayer(const QUuid& id) const override;
  AbstractLayerItem* abstractLayerItem(const QUuid& id) const override;

  // Accessors.
  ProjectData* projectData() const { return m_projectData; }
  application::ProjectState projectState() const;
  application::MapDisplayMode mapDisplayMode() const { return m_mapDisplayMode; }
  AnnotationBackend* annotationBackend() const { return m_annotationBackend; }
  BoundaryBackend* boundaryBackend() const { return m_boundaryBackend; }
  MeasurementBackend* measurementBackend() const { return m_measurementBackend; }
  ProjectToolbarController* toolbarController() const { return m_toolbarController; }
  MapOverlayController* mapOverlayController() const { return m_mapOverlayController; }
  SnapshotService* snapshotService() const { return m_snapshotService; }
  MapItemPicker* mapItemPicker() const { return m_mapItemPicker; }
  application::paths::Folders folders() const override {
    return application::paths::Folders(*m_settings);
  }
  // What the edition the project was opened in offers; its parts ask here.
  const edition::Capabilities& capabilities() const override { return m_capabilities; }
  const edition::Identity& identity() const override { return m_identity; }
  QQmlPropertyMap* customProperties() const { return m_customProperties; }
  // Null when no layer is selected on the right map.
  AbstractLayerItem* rightMapSelectedLayer() const;
  bool isProcessing() const { return m_isProcessing; }
  void setIsProcessing(bool processing);
  bool loadingInProgress() const { return m_loadingInProgress; }
  bool needToUpdateProjectDocument() const { return m_needToUpdateProjectDocument; }
  void setNeedToUpdateProjectDocument(bool needed) { m_needToUpdateProjectDocument = needed; }
  // Milliseconds since construction.
  qint64 projectOpenedDurationMs() const { return m_openedTimer.elapsed(); }

  // Counts: rows of the models, rows whose data file is available, and the
  // image layers with data whose raster the image manager holds (in all,
  // with more than one band, with exactly one).
  int numLayers() const;
  int numBoundaries() const;
  int numAvailableLayers() const;
  int numAvailableImageLayers() const { return m_numAvailableImageLayers; }
  int numAvailableMultiBandLayers() const { return m_numAvailableMultiBandLayers; }
  int numAvailableSingleBandLayers() const { return m_numAvailableSingleBandLayers; }
  QVariantList containedImageLayerTypes() const;
  // Each stores and signals only a changed value.
  void setNumAvailableImageLayers(int count);
  void setNumAvailableMultiBandLayers(int count);
  void setNumAvailableSingleBandLayers(int count);
  // Recounts from the rows of the layers model; signals in the order
  // available, multi-band, single-band.
  void updateLayerCounts();
  // Rows with data whose layer has annotations.
  Q_INVOKABLE int annotatedLayersCount() const;

  // Loading window: nothing stores the record in between; the end counts the
  // layers, shares the annotation set, enters `state` and shows one map.
  void beginLoadProject();
  void endLoadProject(application::ProjectState state);

  // Storing and item changes.
  // The item gets the project's Data folder and joins the item store (which
  // takes it, accepted or not); an accepted one is counted and stores the
  // record. Nothing for null.
  void insertLayerIntoModel(AbstractLayerItem* item);
  // Trimmed and with single blanks; false for an unknown item, one only a
  // layer provider knows, and a name equal to the current one.
  Q_INVOKABLE bool renameItem(QUuid id, QString newName);
  // The names of layers and boundaries, lower-cased.
  Q_INVOKABLE QStringList layerNamesForValidation() const;
  // Signal the change also when the value stays.
  void setProjectName(const QString& name);
  void setProjectDescription(const QString& description);
  // Asks CONFIRM_REMOVE_LAYER; only YES removes.
  Q_INVOKABLE void askRemoveLayer(QUuid id);
  // The record goes first; the layer's files (data file and side files, its
  // annotation file where the edition says, its zones grid) are deleted only
  // when no other layer names them and the record is gone.
  void removeLayer(const QUuid& id);
  // PROJECT_CLOSED: annotation counts by type and the average attachment
  // count, then the project's facts; the event is sent.
  void finishProjectClosedMixpanelEvent() const;
  void updateProjectMixpanelEventAfterBoundariesCreated(int count);

  // Selection, display mode and page-mode backends.
  // `map` other than RIGHT acts on the left map. A layer without its data
  // file is not selectable (the map view's selection is cleared); while an
  // annotation is edited the user is asked first.
  void setSelectedLayer(const QUuid& id, application::MapPosition map);
  Q_INVOKABLE void setSelectedLayer(QUuid id = QUuid());
  Q_INVOKABLE void setRightMapSelectedLayer(QUuid id = QUuid());
  void setSelectedLayersForComparison();
  void unsetSelectedLayersForComparison();
  void setDefaultSelectedLayer(QUuid id) { m_defaultSelectedLayer = id; }
  void selectDefaultLayer();
  Q_INVOKABLE void centerLayer(QUuid id);
  Q_INVOKABLE void selectAndCenterBoundary(QUuid id);
  void setMapDisplayMode(application::MapDisplayMode mode);
  void initMeasurementBackend();
  // The previous backend (if any) is disconnected and deleted later.
  void setMeasurementBackend(MeasurementBackend* backend);
  // Nothing in the emergency-response edition.
  void initBoundaryBackend();
  void setBoundaryBackend(BoundaryBackend* backend);
  Q_INVOKABLE void storeCurrentMeasurementAsAnnotation();
  Q_INVOKABLE void notifyItemMissingData();

  // Appended in order (the same provider may come twice); unregistering
  // removes every occurrence.
  void registerLayerProvider(ProjectLayerProviderInterface* provider);
  void unregisterLayerProvider(ProjectLayerProviderInterface* provider);

  // Inserts or replaces an entry of customProperties.
  void setCustomProperty(const QString& name, const QVariant& value);

 public slots:
  void storeProject();
  void onUsngGridVisibleChanged(bool visible);

 signals:
  void projectStateAboutToBeChanged(application::ProjectState oldState,
                                    application::ProjectState newState);
  void projectStateChanged(application::ProjectState oldState, application::ProjectState newState);
  void mapDisplayModeChanged(application::MapDisplayMode mapDisplayMode);
  void numAvailableImageLayersChanged();
  void numAvailableMultiBandLayersChanged();
  void numAvailableSingleBandLayersChanged();
  void selectedLayerAboutToBeChanged(AbstractLayerItem* oldLayer, AbstractLayerItem* newLayer);
  void selectedLayerChanged(AbstractLayerItem* layer);
  void rightMapSelectedLayerAboutToBeChanged(AbstractLayerItem* oldLayer,
                                             AbstractLayerItem* newLayer);
  void rightMapSelectedLayerChanged(AbstractLayerItem* layer);
  void selectedBoundaryAboutToBeChanged();
  void measurementBackendChanged();
  void boundaryBackendChanged();
  void projectNameChanged();
  void projectDescriptionChanged();
  // Emitted by other subsystems to have the open project deleted.
  void triggerDeleteProject(bool exportLogs);
  // The map view `map` must show `layer`.
  void requestMapImageUpdate(application::MapPosition map, AbstractLayerItem* layer);
  void setSelectedLayersFinished();
  void customPropertiesChanged();
  void onObjectAboutToBeDestroyed();
  void isProcessingChanged();
  void onStoreProjectFailed();
  void onStoreBoundaryFailed(QString boundaryName);
  void onStoreLayerFaield(QString layerName);
  void onLayerStored(QUuid layerId);
  void onLayerRemovedFromStorage(QUuid layerId);
  void onLayerRemoveFromStorageFailed(QString layerName);
  void itemAdded(QUuid id);

 private slots:
  void onLayersAboutToBeRemoved(const QModelIndex& parent, int first, int last);
  void addItem(QUuid id, AbstractLayerItem* item);
  void removeItem(QUuid id, application::LayerType layerType);
  void changeItem(QUuid id, application::LayerType layerType);
  void storeObject(QUuid itemId);
  void deleteAnnotationsAttachments(QSet<QString> filesForDeletion) const;

 private:
  void connectParts();
  void applySelection(AbstractLayerItem* item, application::MapPosition map);
  void moveLeftMapTo(const QGeoRectangle& bounds);
  void recordLoadingInAnalytics() const;

  BusyStateController* m_busyStateController;
  OverlayController* m_overlayController;
  MapService* m_mapService;
  QQmlEngine* m_qmlEngine;
  ApplicationSettings* m_settings;
  core::DataStorageManager* m_storage;
  ProgressService* m_progress;
  NotificationService* m_notices;
  application::mixpanel::MixpanelRecorder* m_usageEvents;
  const edition::Capabilities& m_capabilities;  // outlives the project
  const edition::Identity m_identity;  // a copy: a closed project may outlive who handed it
  ProjectData* m_projectData;
  std::shared_ptr<ImageManager> m_imageManager;
  SnapshotService* m_snapshotService = nullptr;
  ProjectToolbarController* m_toolbarController = nullptr;
  MapOverlayController* m_mapOverlayController = nullptr;
  MapItemPicker* m_mapItemPicker = nullptr;
  LayersListModel* m_layersModel = nullptr;
  BoundaryModel* m_boundaryModel = nullptr;
  bool m_loadingInProgress = false;
  int m_numAvailableImageLayers = 0;
  int m_numAvailableMultiBandLayers = 0;
  int m_numAvailableSingleBandLayers = 0;
  AnnotationBackend* m_annotationBackend = nullptr;
  BoundaryBackend* m_boundaryBackend = nullptr;
  MeasurementBackend* m_measurementBackend = nullptr;
  QUuid m_defaultSelectedLayer;
  application::MapDisplayMode m_mapDisplayMode = application::MapDisplayMode::INVALID;
  QElapsedTimer m_openedTimer;
  bool m_needToUpdateProjectDocument = false;
  bool m_isProcessing = false;
  QQmlPropertyMap* m_customProperties = nullptr;
  QVector<ProjectLayerProviderInterface*> m_layerProviders;
  // The page mode, INVALID until the loader or the creator sets one. Made
  // last and destroyed first, while what its states touch still exists.
  std::unique_ptr<core::services::project::ProjectStateManager> m_stateManager;
};
