#include "domain/import/ProcessImagesBackend.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMetaEnum>
#include <QThread>

#include <algorithm>
#include <tuple>

#include "Common/utils/Log.h"
#include "Meridane/pipeline/scan/RepeatedWarnings.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/JsonTextFiles.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/image/ImageProvider.h"
#include "domain/core/services/indexgenerator/IndexGeneratorBackend.h"
#include "domain/core/services/job/BarFeedback.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/import/ReadOnlyStorageNotice.h"
#include "domain/import/RunReportTexts.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

namespace {

using quarn::log::LogLevel;

constexpr const char* kPrefix = "ProcessImagesBackend: ";
// The worker's run fills this share of the global bar; the overviews the rest.
constexpr float kWorkerProgressShare = 0.9F;

template <typename Enum>
const char* keyName(Enum value) {
  return QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
}

bool folderHasEntries(const QString& path) {
  return !QDir(path)
              .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
              .isEmpty();
}

application::ColorMapSettings elevationColorMap(const edition::Capabilities& capabilities) {
  application::ColorMapSettings settings;
  settings.colorMode = capabilities.elevationColorMode;
  settings.equalizationMode = application::ColorMapEqualizationMode::INVALID;
  settings.outOfBoundsMode = application::ColorMapOutOfBoundsMode::TRANSPARENT;
  return settings;
}

}  // namespace

using Ending = importEnding::Processing;

ProcessImagesBackend::ProcessImagesBackend(
    const edition::Capabilities& capabilities, ProcessMode mode,
    BusyStateController* busyStateController, const std::shared_ptr<ImageManager>& imageManager,
    ApplicationSettings& applicationSettings, ProgressService& bar, NotificationService& notices,
    application::mixpanel::MixpanelRecorder& usageEvents, QObject* parent)
    : QObject(parent),
      m_worker(std::make_unique<ProcessImagesWorker>()),
      m_busyStateController(busyStateController),
      m_imageManager(imageManager),
      m_capabilities(capabilities),
      m_applicationSettings(applicationSettings),
      m_bar(bar),
      m_notices(notices),
      m_usageEvents(usageEvents),
      m_processMode(mode) {
  qRegisterMetaType<importRun::Outcome>("importRun::Outcome");  // processingImagesFinished
  connect(m_worker.get(), &ProcessImagesWorker::imageProcessed, this,
          &ProcessImagesBackend::addProcessedImage);
  connect(m_worker.get(), &ProcessImagesWorker::updateItemGeometry, this,
          &ProcessImagesBackend::updateItemGeometry);
  connect(m_worker.get(), &ProcessImagesWorker::processingImagesFinished, this,
          &ProcessImagesBackend::handleWorkerFinished);
  connect(m_worker.get(), &ProcessImagesWorker::processReportAvailable, this,
          &ProcessImagesBackend::recordProcessReport);
  connect(m_worker.get(), &ProcessImagesWorker::processReportAvailable, this,
          &ProcessImagesBackend::markReflectanceTargets);
}

ProcessImagesBackend::~ProcessImagesBackend() {
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Destroying...";
  if (m_loadingOutputs.isWorking()) {
    // The loading cannot be stopped, but it ends soon; the run ends here as
    // a run stopped by the destruction does.
    m_loadingOutputs.waitForFinished();
    processingFinished(Ending::CANCELLED_PROCESSING);
  }
  if (m_processing && m_worker) {
    // Its destructor cancels the run and reports it, which ends the run here.
    QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Waiting for processing to complete...";
    m_worker.reset();
    QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Processing completed.";
  }
  if (m_processing) {
    ImageLayerItem* layer = layerToBeSelected();
    const std::shared_ptr<GeoTiffImage> image =
        layer ? m_imageManager->getGeoTiffImage(layer->id()) : nullptr;
    if (image) {
      QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Waiting for overviews generation to complete...";
      image->blockingCancelOverviewsGeneration();
      QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Overviews generation completed.";
    }
  }
  clear();
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Destroyed.";
}

ProcessImagesBackend* ProcessImagesBackend::createFromImageScan(
    const edition::Capabilities& capabilities, ScanImagesBackend* scan,
    BusyStateController* busyStateController, const std::shared_ptr<ImageManager>& imageManager,
    ApplicationSettings& applicationSettings, ProgressService& bar, NotificationService& notices,
    application::mixpanel::MixpanelRecorder& usageEvents, QObject* parent) {
  auto* backend = new ProcessImagesBackend(capabilities, ProcessMode::FROM_IMAGE_SCAN,
                                           busyStateController, imageManager, applicationSettings,
                                           bar, notices, usageEvents, parent);
  const double estimate = scan->estimateProcessingTime();
  ScanProcessingData data = scan->takeProcessingData();
  backend->m_datasetReport = std::move(data.datasetReport);
  backend->m_processingSettings = std::move(data.processingSettings);
  backend->m_worker->setPipeline(std::move(data.pipeline));
  backend->m_worker->setEstimatedTime(estimate);
  backend->m_imageList = data.images;
  return backend;
}

ProcessImagesBackend* ProcessImagesBackend::createForPhotoStreaming(
    const edition::Capabilities& capabilities, const quarn::config::Config& config,
    const QString& cameraParametersFile, BusyStateController* busyStateController,
    const std::shared_ptr<ImageManager>& imageManager, ApplicationSettings& applicationSettings,
    ProgressService& bar, NotificationService& notices,
    application::mixpanel::MixpanelRecorder& usageEvents,
    std::unique_ptr<ProcessingSettings> settings, QObject* parent) {
  // Owned here until the pipeline is made, which may throw.
  auto backend = std::make_unique<ProcessImagesBackend>(
      capabilities, ProcessMode::PHOTO_STREAMING, busyStateController, imageManager,
      applicationSettings, bar, notices, usageEvents);
  backend->m_processingSettings =
      settings ? std::move(settings) : std::make_unique<ProcessingSettings>(capabilities);
  backend->m_worker->createPipeline(
      config, fileService::readXmlFromCameraParametersFile(cameraParametersFile));
  backend->setParent(parent);
  return backend.release();
}

ProcessImagesBackend* ProcessImagesBackend::createForPhotoStreaming(
    const edition::Capabilities& capabilities, std::unique_ptr<quarn::pipeline::Pipeline> pipeline,
    BusyStateController* busyStateController, const std::shared_ptr<ImageManager>& imageManager,
    ApplicationSettings& applicationSettings, ProgressService& bar, NotificationService& notices,
    application::mixpanel::MixpanelRecorder& usageEvents,
    std::unique_ptr<ProcessingSettings> settings, QObject* parent) {
  auto* backend = new ProcessImagesBackend(capabilities, ProcessMode::PHOTO_STREAMING,
                                           busyStateController, imageManager, applicationSettings,
                                           bar, notices, usageEvents, parent);
  backend->m_processingSettings =
      settings ? std::move(settings) : std::make_unique<ProcessingSettings>(capabilities);
  backend->m_worker->setPipeline(std::move(pipeline));
  return backend;
}

void ProcessImagesBackend::showPreProcessingWarnings(
    ProcessMode mode, ScanImagesBackend* scan, const QString& dataFolder,
    NotificationService& notices, application::mixpanel::MixpanelRecorder& usageEvents,
    std::function<void(application::Result)> callback) {
  if (mode == ProcessMode::PHOTO_STREAMING) {
    callback(application::Result::SUCCESS);
    return;
  }
  if (!scan || !scan->scanImagesSummary()) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "No image scan to process.";
    callback(application::Result::CANCELLED);
    return;
  }
  const ProcessingSettings* settings = scan->processingSettings();
  const lowDiskSpaceChecker::DiskSpaceCheckResult check =
      lowDiskSpaceChecker::hasSufficientDiskSpaceForImageProcessing(
          dataFolder, scan->scanImagesSummary()->fileSizeBytes(),
          settings ? settings->orthoMegapixelCap() : 0.0);
  if (importRun::refuseReadOnlyStorage(check, notices)) {
    callback(application::Result::CANCELLED);
    return;
  }
  if (check.sufficient) {
    callback(application::Result::SUCCESS);
    return;
  }
  showLowDiskSpaceWarning(notices, usageEvents, check.availableBytes, callback);
}

void ProcessImagesBackend::showLowDiskSpaceWarning(
    NotificationService& notices, application::mixpanel::MixpanelRecorder& usageEvents,
    qint64 availableBytes, const std::function<void(application::Result)>& callback) {
  NotificationData notice = notices.composeNotification(
      notification::Type::WARNING, notification::Code::LOW_DISK_SPACE_FOR_IMAGE_PROCESSING, 0);
  notice.message = notice.message.arg(helpers::formatDataSize(availableBytes, 1));
  notice.callbacks[notification::YES] = [callback] { callback(application::Result::SUCCESS); };
  notice.callbacks[notification::CANCEL] = [callback] { callback(application::Result::CANCELLED); };
  notices.show(notice);
  usageEvents.updateMixpanelEvent(
      application::mixpanel::MixpanelEventType::PROCESSING_FINISHED,
      application::mixpanel::MixpanelProperty::LOW_DISK_SPACE_WARNED_PROCESSING);
}

std::unique_ptr<ImageLayerItem> ProcessImagesBackend::startProcessing(
    const QString& projectId, const QSet<QString>& layerNames) {
  QUARN_LOG(LogLevel::DEBUG) << kPrefix
                             << "Starting processing, processMode = " << keyName(m_processMode);
  if (m_processing || !m_processingSettings) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "A backend runs once.";
    return nullptr;
  }
  m_layerNames = layerNames;

  // Empty for a project id that names no folder: then nothing is removed.
  const QString tempFolder =
      application::paths::Folders(m_applicationSettings).projectTempFolder(projectId);
  if (!tempFolder.isEmpty() && folderHasEntries(tempFolder)) {
    QUARN_LOG(LogLevel::INFO) << kPrefix << "Temporary folder '" << tempFolder.toStdString()
                              << "' is not empty. Starts cleanup existing temporary folder.";
    if (!QDir(tempFolder).removeRecursively()) {
      QUARN_LOG(LogLevel::WARNING) << kPrefix << "Could not remove existing temporary folder '"
                                   << tempFolder.toStdString() << "'. Image processing could fail.";
    }
  }
  if (tempFolder.isEmpty() || !fileService::ensureFolderExists(tempFolder)) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Temporary folder " << tempFolder.toStdString()
                               << " not found.";
    processingFinished(Ending::FAILED_NO_STORAGE_FOLDER);
    return nullptr;
  }
  m_projectId = projectId;
  m_applicationSettings.setLastLoadingProject(projectId);

  const QString orthoName = helpers::uniqueDisplayName(
      layerNames,
      helpers::imageLayerTypeName(application::ImageLayerType::ORTHOMOSAIC, m_capabilities), false);
  const QString elevationName = helpers::uniqueDisplayName(
      layerNames, helpers::imageLayerTypeName(application::ImageLayerType::DSM, m_capabilities),
      false);
  const QJsonObject options = m_processingSettings->toJsonObject();

  std::unique_ptr<ImageLayerItem> ortho =
      LayerService::createEmptyOrthomosaicLayer(m_capabilities, orthoName, m_imageManager, options);
  ortho->setProcessing(true);
  ortho->setLayerCreationType(application::LayerCreationType::PROCESSED);
  m_orthoLayer = ortho.get();
  m_elevationLayer = LayerService::createEmptyDSMLayer(
      m_capabilities, elevationName, m_imageManager, elevationColorMap(m_capabilities), options);
  const QString dataFolder = application::paths::Folders(m_applicationSettings).dataFolder();
  ortho->setDataFolder(dataFolder);
  m_elevationLayer->setDataFolder(dataFolder);

  m_worker->setWaitForImages(m_processMode == ProcessMode::PHOTO_STREAMING);
  setProcessImagesModel(new ProcessImagesModel(this));
  applyProcessingSettings(tempFolder);
  setProcessing(true);

  const bool fromScan = m_processMode == ProcessMode::FROM_IMAGE_SCAN;
  jobs::JobOptions ownBar;
  ownBar.progressMessage = m_worker->progressMessage(quarn::pipeline::PipelineState::START);
  ownBar.cancellable = true;
  // Photo streaming runs the bar unseen: only its cancel is offered.
  ownBar.barVisible = fromScan;
  ownBar.precalculatedTimeEstimation = fromScan;
  ownBar.bar = &m_bar;
  m_progress = std::make_unique<jobs::BarFeedback>(ownBar);
  m_startTime = QDateTime::currentDateTime();
  if (fromScan && m_busyStateController) {
    m_busyStateHandle = m_busyStateController->createNewBusyStateHandle();
    m_busyStateHandle->setBusyState(BusyStateController::BLOCKED);
  }

  helpers::progress::Config workerShare;
  workerShare.mode = helpers::progress::Config::Mode::PARTIAL;
  workerShare.progressFraction = kWorkerProgressShare;
  workerShare.bar = &m_bar;
  m_worker->start(workerShare);
  return ortho;
}

void ProcessImagesBackend::applyProcessingSettings(const QString& tilesFolderPath) {
  const ProcessingSettings& chosen = *m_processingSettings;
  ProcessImagesWorker::Settings run;
  const QString dataFolder = application::paths::Folders(m_applicationSettings).dataFolder();
  if (m_orthoLayer) run.orthoImagePath = dataFolder + m_orthoLayer->fileName();
  if (m_elevationLayer) run.elevationImagePath = dataFolder + m_elevationLayer->fileName();
  run.tilesFolderPath = tilesFolderPath;
  run.workflowType = chosen.workFlowType() != ProcessingSettings::WorkFlowType::FAST
                         ? quarn::pipeline::WorkflowType::ACCURATE
                         : quarn::pipeline::WorkflowType::STANDARD;
  run.orthoMaxSizeMPixels = chosen.orthoMegapixelCap();
  run.orthoMinGsd = chosen.enableOrthoMinGsd() ? chosen.orthoMinGsd() : 0.0;
  run.enableGPU = chosen.enableGPU();
  run.enableFullBlending = chosen.enableFullBlending();

  if (m_datasetReport) {
    const quarn::pipeline::DatasetReport& report = *m_datasetReport;
    const bool radiometryAvailable = report.radiometry.correctionPossible;
    run.rigAlignmentApplicable = report.rigRelativesCorrection;
    run.enableAlgorithmicRigRelativesCorrection = chosen.enableAlgorithmicRigRelativesCorrection();
    run.radiometryApplicable = radiometryAvailable;
    run.enableRadiometry = chosen.enableRadiometry();
    if (chosen.enableRadiometry() && radiometryAvailable &&
        report.radiometry.askForWeatherCondition) {
      run.weatherCondition = static_cast<int>(chosen.weatherConditionInQuarnFormat());
    }
    run.enablePanSharpening = report.panSharpeningPossible && chosen.enablePanSharpening();

    using application::mixpanel::MixpanelProperty;
    qRegisterMetaType<ProcessingSettings::WorkFlowType>();
    m_usageEvents.updateMixpanelEvent(
        application::mixpanel::MixpanelEventType::PROCESSING_FINISHED,
        {{MixpanelProperty::WEATHER_CONDITION, QVariant::fromValue(chosen.weatherCondition())},
         {MixpanelProperty::RADIOMETRY_SWITCH, chosen.enableRadiometry()},
         {MixpanelProperty::MIN_GSD_ENABLED, chosen.enableOrthoMinGsd()},
         {MixpanelProperty::MIN_GSD, run.orthoMinGsd},
         {MixpanelProperty::MAX_SIZE_MP, run.orthoMaxSizeMPixels},
         {MixpanelProperty::MAX_SIZE_MP_ENABLED, chosen.enableOrthoMaxSizeMPixels()},
         {MixpanelProperty::GPU_SWITCH, chosen.enableGPU()},
         {MixpanelProperty::WORKFLOW_TYPE, QString(keyName(chosen.workFlowType()))},
         {MixpanelProperty::PAN_SHARPENING_USED, run.enablePanSharpening},
         {MixpanelProperty::FULL_BLENDING, chosen.enableFullBlending()}});
    m_datasetReport.reset();
  }
  m_worker->setSettings(run);
}

std::unique_ptr<ScanImagesBackend> ProcessImagesBackend::createScanImagesBackend(
    const edition::Identity& identity, MapService& mapService, const quarn::config::Config& config,
    BusyStateController* busyStateController, QObject* parent) {
  auto scan = std::make_unique<ScanImagesBackend>(
      m_capabilities, identity, mapService, m_applicationSettings, m_bar, m_notices, m_usageEvents,
      config, application::paths::Folders(m_applicationSettings).cameraParametersFile(),
      std::move(m_processingSettings), busyStateController, false, parent);
  scan->addFilesOrFolder(m_imageList);
  return scan;
}

void ProcessImagesBackend::processPhotoStreamingImages(const QList<QUrl>& urls) {
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Adding " << urls.size() << " photo streaming images...";
  m_worker->processPhotoStreamingImages(urls);
}

void ProcessImagesBackend::finishPhotoStreaming() {
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Finishing photo streaming.";
  m_worker->setWaitForImages(false);
}

void ProcessImagesBackend::setProcessImagesModel(ProcessImagesModel* model) {
  if (model == m_model) return;
  if (m_model) {
    m_model->clear();
    m_model->deleteLater();
  }
  m_model = model;
  emit processImagesModelChanged();
}

void ProcessImagesBackend::addProcessedImage(ProcessImagesWorker::WorkerItem item, QImage qImage) {
  if (!m_worker || !m_worker->isProcessing() || !m_model || !m_orthoLayer) return;
  QUuid id = QUuid::fromString(QString::fromStdString(item.imageId));
  if (id.isNull()) id = QUuid::createUuid();
  const QString key = QString::fromStdString(item.imageId);
  const auto earlier = m_storedPreviews.constFind(key);
  if (earlier != m_storedPreviews.constEnd() && *earlier != application::Uuid(id)) {
    m_imageManager->removeQImage(*earlier, ImageManager::QImageRemovalMode::IMAGE_ONLY);
    m_previewImageIds.removeOne(*earlier);
  }
  m_storedPreviews.insert(key, id);
  m_imageManager->addQImage(id, qImage);
  if (!m_previewImageIds.contains(id)) m_previewImageIds.append(id);

  auto data = std::make_unique<MapImageData>();
  data->setZoomLevel(ProcessImagesWorker::kPreviewZoom);
  data->setCoordinate(item.coordinate);
  data->setTransform(item.transform);
  data->setVisible(item.visible);
  data->setImageSource(ImageProvider::imageSourceFromId(id));
  m_orthoLayer->extendBoundingBox(item.coordinate);
  m_model->addImage(std::move(data), item.imageId, id);
}

void ProcessImagesBackend::updateItemGeometry(ProcessImagesWorker::WorkerItem item) {
  if (!m_model) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Cannot update image geometry";
    return;
  }
  m_model->updateItemGeometry(item.imageId, item.transform, item.coordinate, item.visible);
}

void ProcessImagesBackend::setProcessing(bool processing) {
  if (processing == m_processing) return;
  m_processing = processing;
  emit processingChanged();
}

void ProcessImagesBackend::handleWorkerFinished(application::Result result) {
  QUARN_LOG(LogLevel::NOTICE) << kPrefix
                              << "Processing files finished with status: " << keyName(result);
  if (!m_processing) return;
  switch (result) {
    case application::Result::CANCELLED:
      processingFinished(Ending::CANCELLED_PROCESSING);
      return;
    case application::Result::FAILED:
    case application::Result::INCOMPLETE:
      m_failureCause = m_worker ? m_worker->failureCause() : QString();
      processingFinished(Ending::FAILED_PROCESSING);
      return;
    case application::Result::SUCCESS:
      break;
  }
  loadOutputs();
}

void ProcessImagesBackend::loadOutputs() {
  // Loading a raster reads its histogram, seconds for a float one: the
  // rasters are registered on the pool, with copies of what that needs, and
  // the layers filled here once they are.
  const QString orthoPath = m_orthoLayer ? m_worker->orthoImagePath() : QString();
  const QString elevationPath = m_elevationLayer ? m_worker->elevationModelImagePath() : QString();
  const application::Uuid orthoId = m_orthoLayer ? m_orthoLayer->id() : application::Uuid();
  const application::Uuid elevationId =
      m_elevationLayer ? m_elevationLayer->id() : application::Uuid();
  const std::shared_ptr<ImageManager> imageManager = m_imageManager;
  auto work = [orthoPath, elevationPath, orthoId, elevationId, imageManager] {
    LoadedOutputs loaded;
    loaded.ortho = !orthoPath.isEmpty() &&
                   LayerService::registerGeolocatedImage(orthoId, orthoPath, imageManager);
    loaded.elevation =
        loaded.ortho && !elevationPath.isEmpty() &&
        LayerService::registerGeolocatedImage(elevationId, elevationPath, imageManager);
    return loaded;
  };
  // A registration that threw loaded nothing.
  auto done = [this, orthoId](jobs::JobResult<LoadedOutputs> loaded) {
    m_loadingOutputs.reset();
    onOutputsLoaded(loaded.valueOr({}), orthoId);
  };
  m_loadingOutputs = jobs::runJob(this, std::move(work), std::move(done));
}

void ProcessImagesBackend::onOutputsLoaded(LoadedOutputs loaded, const application::Uuid& orthoId) {
  // The project may have dropped the orthomosaic meanwhile; its raster goes too.
  if (!m_orthoLayer && m_imageManager->hasGeoTiffImage(orthoId)) {
    m_imageManager->removeImageCompletely(orthoId);
  }
  if (!addOrthoImageToLayer(loaded.ortho)) {
    processingFinished(Ending::FAILED_ADDING_ORTHO_IMAGE_TO_LAYER);
    return;
  }
  if (!addElevationModelImageToLayer(loaded.elevation)) {
    processingFinished(Ending::FAILED_ADDING_ELEVATION_IMAGE_TO_LAYER);
    return;
  }
  recordOutputAnalytics();
  // Its pipeline is gone; it is deleted once its signal has returned.
  m_worker.release()->deleteLater();
  generateIndex();
}

void ProcessImagesBackend::markReflectanceTargets(const quarn::pipeline::ProcessReport& report) {
  if (m_orthoLayer) {
    m_orthoLayer->setReflectanceTargetsUsed(report.radiometryReport.reflectanceTargetsUsed);
  }
}

void ProcessImagesBackend::recordProcessReport(const quarn::pipeline::ProcessReport& report) {
  m_filesNotConnected = report.filesNotConnected;
  m_gpuNotUsed = import::gpuNotUsedText(report);
  using application::mixpanel::MixpanelEventType;
  using application::mixpanel::MixpanelProperty;
  const auto& radiometry = report.radiometryReport;
  const auto& stitching = report.stitchingReport;
  // The table has no order of its own: the first camera of the first rig speaks for it.
  QString correctionType;
  const quarn::geocamera::RigCameraId* first = nullptr;
  for (const auto& [camera, type] : radiometry.correctionTypes) {
    if (!first ||
        std::tie(camera.rigId, camera.cameraIndex) < std::tie(first->rigId, first->cameraIndex)) {
      first = &camera;
      correctionType = QString::fromStdString(type);
    }
  }
  // A single camera counts as a rig of its own, aligned with itself: only a
  // rig of several cameras has relatives to calibrate.
  const auto& rigs = report.rigRelativesOptimization;
  const bool rigRelativesCalibrated =
      rigs.computed && rigs.allRigsAligned &&
      std::any_of(rigs.alignedIdsPerRig.begin(), rigs.alignedIdsPerRig.end(),
                  [](const auto& rig) { return rig.second.size() > 1; });
  const auto megapixels = [](const Eigen::Vector2<std::int64_t>& dimensions) {
    return helpers::imageDimensionsToMegapixels(int(dimensions.x()), int(dimensions.y()));
  };
  m_usageEvents.updateMixpanelEvent(
      MixpanelEventType::PROCESSING_FINISHED,
      {{MixpanelProperty::CORRECTION_TYPE, correctionType},
       {MixpanelProperty::NUMBER_OF_DISCARDED_IMAGES, int(radiometry.numberOfDiscardedImages)},
       {MixpanelProperty::IS_REFLECTANCE_TARGET_USED, radiometry.reflectanceTargetsUsed},
       {MixpanelProperty::RIG_RELATIVE_CALIBRATION_USED, rigRelativesCalibrated},
       {MixpanelProperty::ORTHO_SIZE_WITHOUT_LIMITATION, megapixels(stitching.requestedDimensions)},
       {MixpanelProperty::SIZE_OF_LIMITATION, stitching.sizeLimitation},
       {MixpanelProperty::RTK_USED, report.rtkUsage.usedRatio > 0.0F},
       {MixpanelProperty::RTK_AVAILABLE, report.rtkUsage.metadataRatio > 0.0F},
       {MixpanelProperty::GPS_ACCURACY,
        (report.rtkUsage.medianAccuracyX + report.rtkUsage.medianAccuracyY) / 2.0F}});
  if (stitching.gpuRequested) {
    m_usageEvents.updateMixpanelEvent(
        MixpanelEventType::PROCESSING_FINISHED,
        {{MixpanelProperty::GPU_USED, stitching.gpuUsed},
         {MixpanelProperty::GPU_SELECTED_DEVICE, QString::fromStdString(stitching.gpuDevice)}});
    if (!stitching.gpuUsed) {
      m_usageEvents.updateMixpanelEvent(MixpanelEventType::PROCESSING_FINISHED,
                                        {{MixpanelProperty::GPU_FAILURE_REASON,
                                          QString::fromStdString(stitching.gpuFailureReason)}});
    }
  }
}

bool ProcessImagesBackend::addOrthoImageToLayer(bool registered) {
  if (!m_orthoLayer) return false;
  const auto code = placeOutput(*m_orthoLayer, registered);
  if (code == application::LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Failed to add ortho image layer: "
                               << m_orthoLayer->fileName().toStdString()
                               << ". Cannot load GeoTiffImage.";
  } else if (code == application::LayerServiceErrorCode::CANNOT_COMPUTE_HOMOGRAPHY) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Failed to add ortho image layer: "
                               << m_orthoLayer->fileName().toStdString()
                               << ". Cannot compute homography to plot image on the map.";
  }
  return code == application::LayerServiceErrorCode::NONE;
}

bool ProcessImagesBackend::addElevationModelImageToLayer(bool registered) {
  if (!m_elevationLayer) return false;
  const auto code = placeOutput(*m_elevationLayer, registered);
  if (code == application::LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Failed to generate surface model image layer: "
                               << m_elevationLayer->fileName().toStdString()
                               << ". Cannot load GeoTiffImage.";
  } else if (code == application::LayerServiceErrorCode::CANNOT_COMPUTE_HOMOGRAPHY) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Failed to generate surface model image layer: "
                               << m_elevationLayer->fileName().toStdString()
                               << ". Cannot compute homography to plot image on the map.";
  }
  return code == application::LayerServiceErrorCode::NONE;
}

application::LayerServiceErrorCode ProcessImagesBackend::placeOutput(ImageLayerItem& layer,
                                                                     bool registered) const {
  if (!registered) return application::LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE;
  return LayerService::placeImageLayerOnRegisteredImage(layer, m_imageManager);
}

void ProcessImagesBackend::recordOutputAnalytics() {
  using application::mixpanel::MixpanelEventType;
  using application::mixpanel::MixpanelProperty;
  using application::mixpanel::ValueSetMethod;
  const std::shared_ptr<GeoTiffImage> image =
      m_orthoLayer ? m_imageManager->getGeoTiffImage(m_orthoLayer->id()) : nullptr;
  const double seconds = double(m_startTime.secsTo(QDateTime::currentDateTime()));
  // The size as written: the composition's report may lack it.
  m_usageEvents.updateMixpanelEvent(
      MixpanelEventType::PROCESSING_FINISHED,
      {{MixpanelProperty::PROCESSING_TIME, seconds},
       {MixpanelProperty::MAP_GSD, image ? image->gsd() : 0.0},
       {MixpanelProperty::ORTHO_SIZE_WITH_LIMITATION,
        image ? helpers::imageDimensionsToMegapixels(int(image->cols()), int(image->rows()))
              : 0.0}});
  m_usageEvents.updateMixpanelEvent(
      MixpanelEventType::PROCESSING_FINISHED, MixpanelProperty::NEEDED_DISK_SPACE_ORTHO,
      QVariant::fromValue(fileService::fileSizeBytes(m_worker->orthoImagePath())),
      ValueSetMethod::SET);
  m_usageEvents.updateMixpanelEvent(
      MixpanelEventType::PROCESSING_FINISHED, MixpanelProperty::NEEDED_DISK_SPACE_ELEVATION_MODEL,
      QVariant::fromValue(fileService::fileSizeBytes(m_worker->elevationModelImagePath())),
      ValueSetMethod::SET);
}

void ProcessImagesBackend::generateIndex() {
  if (m_processMode == ProcessMode::FROM_IMAGE_SCAN) {
    QUARN_LOG(LogLevel::DEBUG) << kPrefix << "No index generation needed.";
    generateOverviews();
    return;
  }
  const auto index = quarn::agIndex::BuiltinIndex::NDVI;
  const QString indexName = helpers::nameForBuiltinIndex(index);
  const std::shared_ptr<GeoTiffImage> source =
      m_orthoLayer ? m_imageManager->getGeoTiffImage(m_orthoLayer->id()) : nullptr;
  if (!source || !source->isIndexAvailable(index)) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Unable to generate index " << indexName.toStdString()
                               << ", as it is not available.";
    processingFinished(Ending::FAILED_INDEX_GENERATION);
    return;
  }
  QUARN_LOG(LogLevel::NOTICE) << kPrefix << "Generating index layer " << indexName.toStdString();

  // The task works on copies, so that it needs nothing of the backend, which
  // may be gone before it ends.
  const QString dataFolder = application::paths::Folders(m_applicationSettings).dataFolder();
  const QString sourcePath = dataFolder + m_orthoLayer->fileName();
  const QString displayName = helpers::uniqueDisplayName(m_layerNames, indexName, false);
  const QJsonObject options = m_orthoLayer->processingOptions();
  const std::shared_ptr<ImageManager> imageManager = m_imageManager;
  QThread* target = thread();
  using IndexResult = IndexGeneratorBackend::LayerResult;
  const QPointer<ProcessImagesBackend> self(this);
  // The job's context is the image manager, which owns the index's image:
  // a layer made after the backend went must still go with its file. The
  // work holds the manager, so nothing cancels it, and the bar has no share
  // for it: it takes no feedback.
  jobs::runJob(
      imageManager.get(),
      [capabilities = m_capabilities, &usageEvents = m_usageEvents, sourcePath, index, displayName,
       dataFolder, options, imageManager, target] {
        return IndexGeneratorBackend::generateIndex(capabilities, usageEvents, sourcePath, index,
                                                    displayName, dataFolder, options, imageManager,
                                                    target, {});
      },
      [self, imageManager, dataFolder](jobs::JobResult<IndexResult> outcome) {
        // A generation that threw made no layer.
        const IndexResult result =
            outcome.valueOr(IndexResult{nullptr, application::Result::FAILED});
        if (self) {
          self->onIndexGenerated(result.layer, result.result);
          return;
        }
        // Nobody wants the layer any more: it goes with its file.
        std::unique_ptr<ImageLayerItem> unwanted(result.layer);
        if (!unwanted) return;
        if (imageManager->hasGeoTiffImage(unwanted->id())) {
          imageManager->removeImageCompletely(unwanted->id());
        }
        fileService::deleteUntrackedLayerRelatedFiles(dataFolder, unwanted->fileName());
      })
      .detach();
}

void ProcessImagesBackend::onIndexGenerated(ImageLayerItem* indexLayer,
                                            application::Result result) {
  QUARN_LOG(LogLevel::NOTICE) << kPrefix << "Index generation finished with status "
                              << keyName(result);
  m_indexLayer.reset(indexLayer);
  if (result == application::Result::SUCCESS && m_indexLayer) {
    generateOverviews();
  } else {
    processingFinished(Ending::FAILED_INDEX_GENERATION);
  }
}

void ProcessImagesBackend::generateOverviews() {
  ImageLayerItem* layer = layerToBeSelected();
  const std::shared_ptr<GeoTiffImage> image =
      layer ? m_imageManager->getGeoTiffImage(layer->id()) : nullptr;
  if (layer) {
    QUARN_LOG(LogLevel::NOTICE) << kPrefix << "Generating overviews for layer "
                                << layer->displayName().toStdString() << "...";
  }
  if (!image) {
    processingFinished(Ending::FAILED_OVERVIEWS_GENERATION);
    return;
  }
  QElapsedTimer timer;
  timer.start();
  if (m_progress) m_progress->feedback().setMessage(tr("Creating overviews…"));
  helpers::progress::Config overviewsShare;
  overviewsShare.mode = helpers::progress::Config::Mode::PARTIAL;
  overviewsShare.progressFraction = 1.0F - kWorkerProgressShare;
  overviewsShare.bar = &m_bar;
  const QPointer<ProcessImagesBackend> self(this);
  image->operateOnOverviews(
      overviewsShare,
      [self, &usageEvents = m_usageEvents, timer](application::Result result) {
        QUARN_LOG(LogLevel::NOTICE)
            << kPrefix << "Overviews generation finished with result = " << keyName(result);
        usageEvents.updateMixpanelEvent(
            application::mixpanel::MixpanelEventType::PROCESSING_FINISHED,
            {{application::mixpanel::MixpanelProperty::OVERVIEWS_GENERATION_TIME,
              double(timer.elapsed()) / 1000.0}});
        if (!self) return;
        switch (result) {
          case application::Result::SUCCESS:
            self->processingFinished(Ending::SUCCESS);
            break;
          case application::Result::CANCELLED:
            self->processingFinished(Ending::CANCELLED_OVERVIEWS_GENERATION);
            break;
          case application::Result::FAILED:
          case application::Result::INCOMPLETE:  // overviews left unfinished
            self->processingFinished(Ending::FAILED_OVERVIEWS_GENERATION);
            break;
        }
      },
      nullptr);
}

ImageLayerItem* ProcessImagesBackend::layerToBeSelected() const {
  return m_processMode == ProcessMode::PHOTO_STREAMING ? m_indexLayer.get() : m_orthoLayer.data();
}

void ProcessImagesBackend::processingFinished(Ending result) {
  QUARN_LOG(LogLevel::NOTICE) << kPrefix << "Processing finished with result = " << keyName(result);
  // Only this run's folder goes, and the record only while it names this
  // project: another operation may have recorded its own since.
  if (!m_projectId.isEmpty()) {
    application::paths::Folders(m_applicationSettings).removeProjectTempFolder(m_projectId);
    if (m_applicationSettings.getLastLoadingProject() == m_projectId) {
      m_applicationSettings.setLastLoadingProject(QString());
    }
  }
  if (m_busyStateHandle) m_busyStateHandle->setBusyState(BusyStateController::IDLE);
  m_busyStateHandle.reset();
  setProcessing(false);
  finishMixpanelProcessingEvent(result);
  // Completed after a success; stopped otherwise, also after a cancel.
  if (m_progress && result == Ending::SUCCESS) m_progress->finish();
  m_progress.reset();

  const bool fromScan = m_processMode == ProcessMode::FROM_IMAGE_SCAN;
  switch (result) {
    case Ending::SUCCESS:
      emitSuccess();
      return;
    case Ending::FAILED_OVERVIEWS_GENERATION:
      // The map is whole; only its overviews are missing.
      if (fromScan) {
        m_notices.showNotification(
            notification::Type::ERROR,
            notification::Code::OVERVIEWS_GENERATION_FOR_IMPORTING_IMAGES_FAILED);
      }
      if (layerToBeSelected()) {
        emitSuccess();
      } else {
        emitFailure(importRun::Outcome::FAILED_DO_NOTHING);
      }
      return;
    case Ending::CANCELLED_PROCESSING:
    case Ending::CANCELLED_OVERVIEWS_GENERATION:
      emitFailure(importRun::Outcome::CANCELLED);
      return;
    default:
      break;
  }
  if (!fromScan) {
    emitFailure(importRun::Outcome::FAILED_DO_NOTHING);
    return;
  }
  // The notice of the failure, with the cause the run's report gives first.
  const auto failureNotice = [this](notification::Code code) {
    NotificationData notice = m_notices.composeNotification(notification::Type::ERROR, code, 0);
    if (!m_failureCause.isEmpty()) {
      notice.message =
          m_failureCause.toHtmlEscaped() + QStringLiteral("<br/><br/>") + notice.message;
    }
    return notice;
  };
  // Discarding the project is offered only when the run was all it held.
  if (m_capabilities.projectsMadeByImport && m_layerNames.isEmpty()) {
    NotificationData question =
        failureNotice(notification::Code::PROCESSING_FILES_FAILED_EXPORT_LOGS);
    const QPointer<ProcessImagesBackend> self(this);
    question.callbacks[notification::YES] = [self] {
      if (self) self->emitFailure(importRun::Outcome::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS);
    };
    question.callbacks[notification::NO] = [self] {
      if (self) self->emitFailure(importRun::Outcome::FAILED_DELETE_PROJECT);
    };
    m_notices.show(question);
    return;
  }
  m_notices.show(failureNotice(notification::Code::PROCESSING_FILES_FAILED));
  emitFailure(importRun::Outcome::FAILED_DO_NOTHING);
}

void ProcessImagesBackend::finishMixpanelProcessingEvent(Ending result) const {
  using application::mixpanel::MixpanelEventType;
  using application::mixpanel::MixpanelProperty;
  const QString name = keyName(result);
  m_usageEvents.updateMixpanelEvent(MixpanelEventType::PROCESSING_FINISHED,
                                    {{MixpanelProperty::PROCESSING_STATUS, name}});
  if (result != Ending::SUCCESS) {
    m_usageEvents.updateMixpanelEvent(MixpanelEventType::PROCESSING_FINISHED,
                                      {{MixpanelProperty::FAILURE_REASON, name}});
  }
  m_usageEvents.finishMixpanelEvent(MixpanelEventType::PROCESSING_FINISHED);
}

void ProcessImagesBackend::emitFailure(importRun::Outcome result) {
  clear();
  emit processingImagesFinished(result, nullptr, nullptr, nullptr, nullptr);
}

void ProcessImagesBackend::emitSuccess() {
  using application::mixpanel::MixpanelEventType;
  if (m_capabilities.projectsMadeByImport) {
    m_usageEvents.updateMixpanelEvent(
        MixpanelEventType::PROJECT_CREATED,
        application::mixpanel::MixpanelProperty::PROJECT_CREATED_IMPORT_IMAGE);
    m_usageEvents.finishMixpanelEvent(MixpanelEventType::PROJECT_CREATED);
  }
  ImageLayerItem* selected = layerToBeSelected();
  if (m_orthoLayer) {
    const QDateTime justBefore = m_orthoLayer->metaData().creationDate().addMSecs(-1);
    for (ImageLayerItem* layer : {m_elevationLayer.get(), m_indexLayer.get()}) {
      if (!layer) continue;
      layer->setCreationDate(justBefore);
      layer->setLayerCreationType(application::LayerCreationType::PROCESSED);
    }
  }
  ImageLayerItem* ortho = m_orthoLayer.data();
  m_orthoLayer.clear();
  // The scan counted these images used: the map holds none of them.
  if (!m_filesNotConnected.empty()) {
    NotificationData notice = m_notices.composeNotification(
        notification::Type::WARNING, notification::Code::IMAGES_NOT_CONNECTED,
        static_cast<int>(m_filesNotConnected.size()));
    notice.message = notice.message.arg(
        QString::fromStdString(quarn::pipeline::firstNames(m_filesNotConnected, 3))
            .toHtmlEscaped());
    m_notices.show(notice);
  }
  // Otherwise only the log would say why the run took longer.
  if (!m_gpuNotUsed.isEmpty()) {
    NotificationData notice;
    notice.type = notification::Type::MESSAGE;
    notice.title = tr("Composed without the GPU");
    notice.message = m_gpuNotUsed;
    notice.options = notification::OK;
    m_notices.show(notice);
  }
  emit processingImagesFinished(importRun::Outcome::SUCCESS, ortho, m_elevationLayer.release(),
                                m_indexLayer.release(), selected);
}

void ProcessImagesBackend::clear() {
  if (m_model) {
    QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Clearing model images...";
    m_model->clear();
    m_model->deleteLater();
    m_model = nullptr;
    emit processImagesModelChanged();
    m_imageManager->removeQImages(m_previewImageIds, ImageManager::QImageRemovalMode::IMAGE_ONLY);
    m_previewImageIds.clear();
    m_storedPreviews.clear();
  }
  for (std::unique_ptr<ImageLayerItem>* owned : {&m_elevationLayer, &m_indexLayer}) {
    if (!*owned) continue;
    clearLayer(**owned);
    owned->reset();
  }
  if (m_orthoLayer) {
    clearLayer(*m_orthoLayer);
    m_orthoLayer.clear();
  }
}

void ProcessImagesBackend::clearLayer(ImageLayerItem& layer) {
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Clearing layer " << layer.displayName().toStdString();
  if (m_imageManager->hasGeoTiffImage(layer.id()))
    m_imageManager->removeImageCompletely(layer.id());
  if (!layer.fileName().isEmpty()) {
    fileService::deleteUntrackedLayerRelatedFiles(
        application::paths::Folders(m_applicationSettings).dataFolder(), layer.fileName());
  }
}
