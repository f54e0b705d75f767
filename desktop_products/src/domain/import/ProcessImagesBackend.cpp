#include "domain/import/ProcessImagesBackend.h"

#include <QDir>
#include <QMetaEnum>

#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/Product.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/helpers/progress/ProgressUpdater.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/JsonTextFiles.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/mixpanel/helpers/MixpanelEventsHelper.h"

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

application::ColorMapSettings elevationColorMap() {
  application::ColorMapSettings settings;
  settings.colorMode = Product::isVelmoraQuillon() ? application::ColorMode::GRAYSCALE
                                                   : application::ColorMode::TURBO;
  settings.equalizationMode = application::ColorMapEqualizationMode::INVALID;
  settings.outOfBoundsMode = application::ColorMapOutOfBoundsMode::TRANSPARENT;
  return settings;
}

}  // namespace

ProcessImagesBackend::ProcessImagesBackend(ProcessMode mode,
                                           BusyStateController* busyStateController,
                                           const std::shared_ptr<ImageManager>& imageManager,
                                           QObject* parent)
    : QObject(parent),
      m_worker(std::make_unique<ProcessImagesWorker>()),
      m_busyStateController(busyStateController),
      m_imageManager(imageManager),
      m_processMode(mode) {
  connect(m_worker.get(), &ProcessImagesWorker::processingImagesFinished, this,
          &ProcessImagesBackend::handleWorkerFinished);
}

ProcessImagesBackend::~ProcessImagesBackend() {
  // The worker's destructor reports a running run cancelled; nobody is left
  // to hear it, and the bar of the run must go.
  if (m_worker) m_worker->disconnect(this);
  releaseRunState(application::Result::INCOMPLETE);
}

ProcessImagesBackend* ProcessImagesBackend::createFromImageScan(
    ScanImagesBackend* scan, BusyStateController* busyStateController,
    const std::shared_ptr<ImageManager>& imageManager, QObject* parent) {
  auto* backend = new ProcessImagesBackend(ProcessMode::FROM_IMAGE_SCAN, busyStateController,
                                           imageManager, parent);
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
    const quarn::config::Config& config, const QString& cameraParametersFile,
    BusyStateController* busyStateController, const std::shared_ptr<ImageManager>& imageManager,
    std::unique_ptr<ProcessingSettings> settings, QObject* parent) {
  // Owned here until the pipeline is made, which may throw.
  auto backend = std::make_unique<ProcessImagesBackend>(ProcessMode::PHOTO_STREAMING,
                                                        busyStateController, imageManager);
  backend->m_processingSettings =
      settings ? std::move(settings) : std::make_unique<ProcessingSettings>();
  backend->m_worker->createPipeline(
      config, fileService::readXmlFromCameraParametersFile(cameraParametersFile));
  backend->setParent(parent);
  return backend.release();
}

void ProcessImagesBackend::showPreProcessingWarnings(
    ProcessMode mode, ScanImagesBackend* scan, std::function<void(ShowWarningsResult)> callback) {
  if (mode == ProcessMode::PHOTO_STREAMING) {
    callback(ShowWarningsResult::CONTINUE);
    return;
  }
  if (!scan || !scan->scanImagesSummary()) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "No image scan to process.";
    callback(ShowWarningsResult::CANCEL);
    return;
  }
  const lowDiskSpaceChecker::DiskSpaceCheckResult check =
      lowDiskSpaceChecker::hasSufficientDiskSpaceForImageProcessing(
          scan->scanImagesSummary()->fileSizeBytes());
  if (check.sufficient) {
    callback(ShowWarningsResult::CONTINUE);
    return;
  }
  showLowDiskSpaceWarning(check.availableBytes, callback);
}

void ProcessImagesBackend::showLowDiskSpaceWarning(
    qint64 availableBytes, const std::function<void(ShowWarningsResult)>& callback) {
  NotificationData notice = NotificationService::composeNotification(
      notification::Type::WARNING, notification::Code::LOW_DISK_SPACE_FOR_IMAGE_PROCESSING, 0);
  notice.message = notice.message.arg(helpers::formatDataSize(availableBytes, 1));
  notice.callbacks[notification::YES] = [callback] { callback(ShowWarningsResult::CONTINUE); };
  notice.callbacks[notification::CANCEL] = [callback] { callback(ShowWarningsResult::CANCEL); };
  NotificationService::showNotification(notice);
  application::mixpanel::updateMixpanelEvent(
      application::mixpanel::MixpanelEventType::PROCESSING_FINISHED,
      application::mixpanel::MixpanelProperty::LOW_DISK_SPACE_WARNED_PROCESSING);
}

std::unique_ptr<ImageLayerItem> ProcessImagesBackend::startProcessing(
    const QString& projectId, const QSet<QString>& layerNames) {
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Starting processing, processMode = "
                             << keyName(m_processMode);
  if (m_processing || !m_processingSettings) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "A backend runs once.";
    return nullptr;
  }

  // Empty for a project id that names no folder: then nothing is removed.
  const QString tempFolder = application::paths::projectTempFolder(projectId);
  if (!tempFolder.isEmpty() && folderHasEntries(tempFolder)) {
    QUARN_LOG(LogLevel::INFO) << kPrefix << "Temporary folder '" << tempFolder.toStdString()
                              << "' is not empty. Starts cleanup existing temporary folder.";
    if (!QDir(tempFolder).removeRecursively()) {
      QUARN_LOG(LogLevel::WARNING) << kPrefix << "Could not remove existing temporary folder '"
                                   << tempFolder.toStdString()
                                   << "'. Image processing could fail.";
    }
  }
  if (tempFolder.isEmpty() || !fileService::ensureFolderExists(tempFolder)) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Temporary folder " << tempFolder.toStdString()
                               << " not found.";
    endRunWithoutLayers(InternalResult::FAILED_NO_STORAGE_FOLDER);
    return nullptr;
  }
  ApplicationSettings::instance()->setLastLoadingProject(projectId);

  const QString orthoName = helpers::uniqueDisplayName(
      layerNames, helpers::imageLayerTypeName(application::ImageLayerType::ORTHOMOSAIC), false);
  const QString elevationName = helpers::uniqueDisplayName(
      layerNames, helpers::imageLayerTypeName(application::ImageLayerType::DSM), false);
  const QJsonObject options = m_processingSettings->toJsonObject();

  std::unique_ptr<ImageLayerItem> ortho =
      LayerService::instance()->createEmptyOrthomosaicLayer(orthoName, m_imageManager, options);
  ortho->setProcessing(true);
  ortho->setLayerCreationType(application::LayerCreationType::PROCESSED);
  m_orthoLayer = ortho.get();
  m_layerNames = layerNames;
  m_elevationLayer = LayerService::instance()->createEmptyDSMLayer(
      elevationName, m_imageManager, elevationColorMap(), options);

  m_worker->setWaitForImages(m_processMode == ProcessMode::PHOTO_STREAMING);
  applyProcessingSettings(tempFolder);
  setProcessing(true);

  const bool fromScan = m_processMode == ProcessMode::FROM_IMAGE_SCAN;
  helpers::progress::Config ownBar;
  ownBar.mode = helpers::progress::Config::Mode::GLOBAL;
  ownBar.progressFraction = 1.0F;
  m_progressUpdater = helpers::progress::ProgressUpdater::create(ownBar);
  helpers::progress::ProgressBarFlags flags(helpers::progress::CAN_CANCEL_PROGRESS);
  if (fromScan) {
    flags |= helpers::progress::IS_PROGRESS_BAR_VISIBLE;
    flags |= helpers::progress::USE_PRECALCULATED_TIME_ESTIMATION;
  }
  m_progressUpdater->startGlobalProgress(QString(), flags);
  m_startTime = QDateTime::currentDateTime();
  if (fromScan && m_busyStateController) {
    m_busyStateHandle = m_busyStateController->createNewBusyStateHandle();
    m_busyStateHandle->setBusyState(BusyStateController::BLOCKED);
  }

  helpers::progress::Config workerShare;
  workerShare.mode = helpers::progress::Config::Mode::PARTIAL;
  workerShare.progressFraction = kWorkerProgressShare;
  m_worker->start(workerShare);
  return ortho;
}

void ProcessImagesBackend::applyProcessingSettings(const QString& tilesFolderPath) {
  const ProcessingSettings& chosen = *m_processingSettings;
  ProcessImagesWorker::Settings run;
  const QString dataFolder = application::paths::dataFolder();
  if (m_orthoLayer) run.orthoImagePath = dataFolder + m_orthoLayer->fileName();
  if (m_elevationLayer) run.elevationImagePath = dataFolder + m_elevationLayer->fileName();
  run.tilesFolderPath = tilesFolderPath;
  run.workflowType = chosen.workFlowType() != ProcessingSettings::WorkFlowType::FAST
                         ? quarn::pipeline::WorkflowType::ACCURATE
                         : quarn::pipeline::WorkflowType::STANDARD;
  run.orthoMaxSizeMPixels =
      chosen.enableOrthoMaxSizeMPixels() ? chosen.orthoMaxSizeMPixels() : 0.0;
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
    application::mixpanel::updateMixpanelEvent(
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
    MapService& mapService, const quarn::config::Config& config,
    BusyStateController* busyStateController, QObject* parent) {
  auto scan = std::make_unique<ScanImagesBackend>(
      mapService, config, application::paths::cameraParametersFile(),
      std::move(m_processingSettings), busyStateController, false, parent);
  scan->addFilesOrFolder(m_imageList);
  return scan;
}

void ProcessImagesBackend::processPhotoStreamingImages(const QList<QUrl>& urls) {
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Adding " << urls.size()
                             << " photo streaming images...";
  m_worker->processPhotoStreamingImages(urls);
}

void ProcessImagesBackend::finishPhotoStreaming() {
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Finishing photo streaming.";
  m_worker->setWaitForImages(false);
}

void ProcessImagesBackend::setProcessing(bool processing) {
  if (processing == m_processing) return;
  m_processing = processing;
  emit processingChanged();
}

void ProcessImagesBackend::releaseRunState(application::Result result) {
  if (m_progressUpdater) m_progressUpdater->stopGlobalProgress(result);
  m_progressUpdater.reset();
  if (m_busyStateHandle) m_busyStateHandle->setBusyState(BusyStateController::IDLE);
  m_busyStateHandle.reset();
}

void ProcessImagesBackend::handleWorkerFinished(application::Result result) {
  if (!m_processing) return;
  if (result == application::Result::CANCELLED) {
    endRunWithoutLayers(InternalResult::CANCELLED_PROCESSING);
  } else {
    // The outputs are not loaded into the layers here yet, so even a run
    // that wrote them ends without layers.
    endRunWithoutLayers(InternalResult::FAILED_PROCESSING);
  }
}

void ProcessImagesBackend::endRunWithoutLayers(InternalResult internalResult) {
  const bool cancelled = internalResult == InternalResult::CANCELLED_PROCESSING ||
                         internalResult == InternalResult::CANCELLED_OVERVIEWS_GENERATION;
  QUARN_LOG(cancelled ? LogLevel::NOTICE : LogLevel::ERROR)
      << kPrefix << "Processing ended: " << keyName(internalResult);
  releaseRunState(cancelled ? application::Result::CANCELLED : application::Result::FAILED);
  setProcessing(false);
  m_elevationLayer.reset();
  emit processingImagesFinished(cancelled ? Result::CANCELLED : Result::FAILED_DO_NOTHING, nullptr,
                                nullptr, nullptr, nullptr);
}
