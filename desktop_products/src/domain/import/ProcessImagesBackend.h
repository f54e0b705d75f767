#pragma once

// One processing run of an open project: it turns a finished image scan, or
// a live photo feed, into a configured ProcessImagesWorker, creates the empty
// orthomosaic and elevation layers the run fills, and starts the run under
// the global progress bar (from a scan also with the user interface blocked).
//
// Everything here runs on the main thread; the worker's signals reach the
// backend on it. A backend runs once.

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>

#include "Common/utils/Config.h"
#include "Meridane/pipeline/scan/DatasetReport.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/Uuid.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/edition/EditionIdentity.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/import/ImportEndings.h"
#include "domain/import/ImportOutcome.h"
#include "domain/import/ProcessImagesModel.h"
#include "domain/import/ProcessImagesWorker.h"
#include "domain/import/ProcessingSettings.h"

class ApplicationSettings;
class BusyStateController;
class BusyStateHandle;
class ImageManager;
class NotificationService;
class ProgressService;
class MapService;
class ScanImagesBackend;

namespace application::mixpanel {
class MixpanelRecorder;
}

namespace jobs {
class BarFeedback;
}

class ProcessImagesBackend : public QObject {
  Q_OBJECT
  Q_PROPERTY(ProcessImagesModel* processImagesModel READ processImagesModel NOTIFY
                 processImagesModelChanged)
  Q_PROPERTY(bool processingPhotoStreaming READ isProcessingPhotoStreaming NOTIFY processingChanged)

 public:
  enum class ProcessMode { FROM_IMAGE_SCAN = 0, PHOTO_STREAMING = 1 };
  Q_ENUM(ProcessMode)

  // The busy-state controller may be null and is not owned. While a run is
  // under way `applicationSettings` (which must outlive the backend) names
  // its project as the one whose creation was under way; the run shows on
  // `bar`, raises its notices on `notices` and records its usage on
  // `usageEvents`, which outlive the backend too, as the edition's
  // capabilities do.
  ProcessImagesBackend(const edition::Capabilities& capabilities, ProcessMode mode,
                       BusyStateController* busyStateController,
                       const std::shared_ptr<ImageManager>& imageManager,
                       ApplicationSettings& applicationSettings, ProgressService& bar,
                       NotificationService& notices,
                       application::mixpanel::MixpanelRecorder& usageEvents,
                       QObject* parent = nullptr);
  ~ProcessImagesBackend() override;

  // Takes over the scan's processing data; the scan is left empty.
  static ProcessImagesBackend* createFromImageScan(
      const edition::Capabilities& capabilities, ScanImagesBackend* scan,
      BusyStateController* busyStateController, const std::shared_ptr<ImageManager>& imageManager,
      ApplicationSettings& applicationSettings, ProgressService& bar, NotificationService& notices,
      application::mixpanel::MixpanelRecorder& usageEvents, QObject* parent = nullptr);
  // A pipeline of its own, from the configuration and the user's camera
  // parameters file; default settings when none are given. Throws what the
  // pipeline's constructor throws for an unusable configuration.
  static ProcessImagesBackend* createForPhotoStreaming(
      const edition::Capabilities& capabilities, const quarn::config::Config& config,
      const QString& cameraParametersFile, BusyStateController* busyStateController,
      const std::shared_ptr<ImageManager>& imageManager, ApplicationSettings& applicationSettings,
      ProgressService& bar, NotificationService& notices,
      application::mixpanel::MixpanelRecorder& usageEvents,
      std::unique_ptr<ProcessingSettings> settings, QObject* parent = nullptr);
  // The same over a pipeline the caller made.
  static ProcessImagesBackend* createForPhotoStreaming(
      const edition::Capabilities& capabilities,
      std::unique_ptr<quarn::pipeline::Pipeline> pipeline, BusyStateController* busyStateController,
      const std::shared_ptr<ImageManager>& imageManager, ApplicationSettings& applicationSettings,
      ProgressService& bar, NotificationService& notices,
      application::mixpanel::MixpanelRecorder& usageEvents,
      std::unique_ptr<ProcessingSettings> settings, QObject* parent = nullptr);

  // Checks the disk space for the run and answers SUCCESS (go on) or
  // CANCELLED, at once or after the user's choice on the low-disk-space
  // notice, raised on `notices`. A run from a scan without a scan to measure
  // is answered CANCELLED. The space asked is that of `dataFolder`.
  static void showPreProcessingWarnings(ProcessMode mode, ScanImagesBackend* scan,
                                        const QString& dataFolder, NotificationService& notices,
                                        application::mixpanel::MixpanelRecorder& usageEvents,
                                        std::function<void(application::Result)> callback);

  // Starts the run and returns the new orthomosaic layer for the caller to
  // put into the project, or null when the run could not start: without a
  // temporary folder the run has ended (processingImagesFinished), and a
  // second start is refused with an ERROR line. `layerNames` are the display
  // names of the project's layers, which the new names avoid.
  std::unique_ptr<ImageLayerItem> startProcessing(const QString& projectId,
                                                  const QSet<QString>& layerNames);
  // Turns the processing settings and the dataset report into the worker's
  // run settings; the dataset report is gone afterwards.
  void applyProcessingSettings(const QString& tilesFolderPath);
  // A fresh scan holding this run's settings and images, for a new start
  // after a cancelled run, reporting as `identity`'s edition; the backend is
  // left without settings.
  std::unique_ptr<ScanImagesBackend> createScanImagesBackend(
      const edition::Identity& identity, MapService& mapService,
      const quarn::config::Config& config, BusyStateController* busyStateController,
      QObject* parent = nullptr);

  void processPhotoStreamingImages(const QList<QUrl>& urls);
  void finishPhotoStreaming();

  bool isProcessing() const { return m_processing; }
  bool isProcessingPhotoStreaming() const {
    return m_processing && m_processMode == ProcessMode::PHOTO_STREAMING;
  }
  ProcessMode processMode() const { return m_processMode; }
  // The live previews of the run; null before the start and after clear.
  ProcessImagesModel* processImagesModel() const { return m_model; }
  // Installs `model`, clearing and deleting an earlier one.
  void setProcessImagesModel(ProcessImagesModel* model);
  ProcessingSettings* processingSettings() const { return m_processingSettings.get(); }
  ImageLayerItem* orthoLayer() const { return m_orthoLayer.data(); }
  ImageLayerItem* elevationLayer() const { return m_elevationLayer.get(); }
  QDateTime startTime() const { return m_startTime; }
  // The index layer of a photo feed, else the orthomosaic (null when gone).
  ImageLayerItem* layerToBeSelected() const;
  // Removes the layers of an unfinished run: their images and untracked
  // files; the orthomosaic item itself belongs to the project.
  void clear();

 signals:
  void processImagesModelChanged();
  void processingChanged();
  void processingImagesFinished(importRun::Outcome result, ImageLayerItem* orthoLayer,
                                ImageLayerItem* elevationModelLayer, ImageLayerItem* indexLayer,
                                ImageLayerItem* layerToBeSelected);

 private slots:
  void addProcessedImage(ProcessImagesWorker::WorkerItem item, QImage qImage);
  void updateItemGeometry(ProcessImagesWorker::WorkerItem item);
  void handleWorkerFinished(application::Result result);
  // The run's figures for the processing event.
  void recordProcessReport(const quarn::pipeline::ProcessReport& report);
  void markReflectanceTargets(const quarn::pipeline::ProcessReport& report);

 private:
  static void showLowDiskSpaceWarning(NotificationService& notices,
                                      application::mixpanel::MixpanelRecorder& usageEvents,
                                      qint64 availableBytes,
                                      const std::function<void(application::Result)>& callback);
  void setProcessing(bool processing);
  // Which outputs the pool registered with the image manager.
  struct LoadedOutputs {
    bool ortho = false;
    bool elevation = false;
  };
  void loadOutputs();
  void onOutputsLoaded(LoadedOutputs loaded, const application::Uuid& orthoId);
  // False after the ERROR line for the layer; `registered` tells whether its
  // raster was registered.
  bool addOrthoImageToLayer(bool registered);
  bool addElevationModelImageToLayer(bool registered);
  application::LayerServiceErrorCode placeOutput(ImageLayerItem& layer, bool registered) const;
  void recordOutputAnalytics();
  void generateIndex();
  void onIndexGenerated(ImageLayerItem* indexLayer, application::Result result);
  void generateOverviews();
  // Ends the run: progress, blocked state, temporary folder, analytics,
  // notices, clean-up and processingImagesFinished.
  void processingFinished(importEnding::Processing result);
  void finishMixpanelProcessingEvent(importEnding::Processing result) const;
  void emitFailure(importRun::Outcome result);
  void emitSuccess();
  void clearLayer(ImageLayerItem& layer);

  QDateTime m_startTime;
  QVector<application::Uuid> m_previewImageIds;
  // The stored image of each preview shown, so that one arriving again
  // replaces it instead of piling up.
  QHash<QString, application::Uuid> m_storedPreviews;
  ProcessImagesModel* m_model = nullptr;
  std::unique_ptr<ProcessImagesWorker> m_worker;
  std::unique_ptr<quarn::pipeline::DatasetReport> m_datasetReport;
  std::unique_ptr<ProcessingSettings> m_processingSettings;
  BusyStateController* m_busyStateController = nullptr;
  // The run's bar, from the start to the overviews; its steps (the
  // worker's run, the overviews) are jobs on it that take its cancel.
  std::unique_ptr<jobs::BarFeedback> m_progress;
  std::shared_ptr<BusyStateHandle> m_busyStateHandle;
  std::shared_ptr<ImageManager> m_imageManager;
  const edition::Capabilities& m_capabilities;
  ApplicationSettings& m_applicationSettings;
  ProgressService& m_bar;
  NotificationService& m_notices;
  application::mixpanel::MixpanelRecorder& m_usageEvents;
  QPointer<ImageLayerItem> m_orthoLayer;
  std::unique_ptr<ImageLayerItem> m_elevationLayer;
  std::unique_ptr<ImageLayerItem> m_indexLayer;
  ProcessMode m_processMode;
  // The project of the run, whose temporary folder the run removes.
  QString m_projectId;
  QList<QUrl> m_imageList;
  QSet<QString> m_layerNames;
  // Images the run left out once matching joined them to none of the largest group; told with
  // the run's success.
  std::vector<std::string> m_filesNotConnected;
  QString m_gpuNotUsed;     // of the run's report; empty when the GPU was used or not asked for
  QString m_failureCause;   // of a failed run, from its report; empty when it does not tell
  // The outputs' rasters being registered on the pool.
  jobs::JobHandle m_loadingOutputs;
  bool m_processing = false;
};
