#pragma once

// The open project's way into image import and processing: it holds the
// project's current image scan and, while a run is prepared or goes on, its
// processing backend; it keeps the processing options the user last applied,
// which every later scan of the project starts from (the options dialog then
// opens only when asked for); it starts a run after the pre-processing warnings,
// drives the project's state around scanning and processing, and puts a
// finished run's layers into the project or cleans up after a failed or
// cancelled one. A child of its project; everything runs on the main thread.

#include <QObject>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/import/ProcessImagesBackend.h"
#include "domain/import/ProcessingInterface.h"
#include "domain/import/ProcessingSettings.h"

class ApplicationSettings;
class BusyStateController;
class ImageLayerItem;
class ImportGeoTiffBackend;
class LocalizationService;
class MapService;
class NotificationService;
class ProgressService;
class Project;
class ScanImagesBackend;

namespace application::mixpanel {
class MixpanelRecorder;
}

namespace quarn::config {
class Config;
}

class ProcessingService : public ProcessingInterface {
  Q_OBJECT

 public:
  // The application's services the scans and runs work with, none owned;
  // each outlives the service. The localization and the busy state may be
  // null: scans then keep their language and runs show no busy state.
  struct Services {
    MapService* map = nullptr;
    ApplicationSettings* settings = nullptr;
    ProgressService* progress = nullptr;
    NotificationService* notices = nullptr;
    LocalizationService* localization = nullptr;
    BusyStateController* busyState = nullptr;
    const quarn::config::Config* configuration = nullptr;  // the pipeline's limits
    application::mixpanel::MixpanelRecorder* usageEvents = nullptr;
  };

  ProcessingService(Project* project, const Services& services);
  ~ProcessingService() override;

  ScanImagesBackend* scanImagesBackend() const override { return m_scanImagesBackend; }
  ProcessImagesBackend* processImagesBackend() const override {
    return m_processImagesBackend.get();
  }

  // A fresh scan with the map, the configuration and the busy state, in
  // place of any earlier one, with the options the user last applied.
  void initScanImagesBackend();
  // Installs `backend` (a child of the service), deleting the earlier one.
  void setScanImagesBackend(ScanImagesBackend* backend);
  void setProcessImagesBackend(std::unique_ptr<ProcessImagesBackend> backend);

  void startProcessing(bool isPhotoStreaming) override;

  // An importer of GeoTIFF files into the project's image manager, with the
  // services this one holds; it shows its own progress.
  std::unique_ptr<ImportGeoTiffBackend> makeGeoTiffImporter() const;

 public slots:
  void onProcessingImagesFinished(importRun::Outcome result, ImageLayerItem* orthoLayer,
                                  ImageLayerItem* elevationModelLayer, ImageLayerItem* indexLayer,
                                  ImageLayerItem* layerToBeSelected);
  void onProjectStateChanged(application::ProjectState oldState,
                             application::ProjectState newState);

 signals:
  void processingCompleted();

 private:
  void startRun(bool isPhotoStreaming);
  void discardScan();
  void dropProcessImagesBackend();
  void removeProcessingLayer();
  void onProjectAboutToBeDestroyed();
  void keepChosenOptions();

  Project* m_project;
  Services m_services;
  ScanImagesBackend* m_scanImagesBackend = nullptr;
  std::unique_ptr<ProcessImagesBackend> m_processImagesBackend;
  // Null until the user applies the processing options dialog.
  std::unique_ptr<ProcessingSettings> m_chosenOptions;
};
