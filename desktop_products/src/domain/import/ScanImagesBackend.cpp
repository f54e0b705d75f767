/*
 * Turns the files and folders a user picks into an installed dataset report. startFileTask walks
 * them on a pool thread, onFileTaskFinished judges what was found, generateDatasetReport feeds the
 * images to the pipeline in a cancellable job, and completeScan installs the report through
 * updateDatasetReport, which refreshes the map, the models and the usage events. isBusy covers
 * both stages; an import that comes meanwhile waits in m_waitingImports until they are over.
 * takeProcessingData ends the cycle: it hands settings, report and pipeline on, and later calls
 * find them null.
 */
#include "domain/import/ScanImagesBackend.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

#include "Common/utils/Log.h"
#include "Velmora/radiometry/metadata/AlderwickPlusModel.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/services/JsonTextFiles.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/import/ImportAnalyticsEvents.h"
#include "domain/import/ScanAnalytics.h"
#include "domain/import/ScanReportTexts.h"
#include "domain/import/circles/CaptureEventCircleRenderBackend.h"
#include "domain/import/helpers/ProcessingOutputSizeEstimationModel.h"
#include "domain/import/helpers/ProcessingTimeEstimationModel.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

using quarn::log::LogLevel;
using scanImages::ScannedImageType;
using Extension = FileExtensionHelper::Extension;
using EntryType = ScanImagesSummaryModel::EntryType;

namespace {

constexpr const char* kPrefix = "ScanImagesBackend: ";
constexpr const char* kCaptureTimeFormat = "yyyy:MM:dd hh:mm:ss";

std::unique_ptr<quarn::pipeline::Pipeline> makePipeline(const quarn::config::Config& config,
                                                        const QString& cameraParametersFile) {
  const QString xml = fileService::readXmlFromCameraParametersFile(cameraParametersFile);
  return std::make_unique<quarn::pipeline::Pipeline>(quarn::pipeline::Settings(), config,
                                                     xml.toStdString());
}

// A set without images or with both types leaves both extensions allowed. The switch has no
// default, so a compiler that warns about missing cases points out a new type here.
Extension extensionFor(ScannedImageType type) {
  switch (type) {
    case ScannedImageType::TIF:
      return Extension::TIF;
    case ScannedImageType::JPG:
      return Extension::JPG;
    case ScannedImageType::NONE:
    case ScannedImageType::MIXED:
      break;
  }
  return Extension::TIF_AND_JPG;
}

// The context is fixed to "ScanImagesBackend", so the texts at the call sites need
// QT_TRANSLATE_NOOP with the same context for lupdate to find them. An n of -1 asks for no plural
// form.
QString trBackend(const char* text, int n = -1) {
  return QCoreApplication::translate("ScanImagesBackend", text, nullptr, n);
}

// Creates the model on first use, else clears it; true either way, as both
// change what the views show.
bool resetModel(ScanImagesSummaryModel*& model, QObject* parent) {
  // Later calls empty the same object instead of replacing it, so a pointer a view holds stays
  // valid. The parent owns the model.
  if (!model) {
    model = new ScanImagesSummaryModel(parent);
  } else {
    model->clear();
  }
  return true;
}

// Whether the file reads as one camera's thermal calibration file.
bool readsAsThermalCalibrationFile(const QString& path) {
  try {
    // An empty result counts as a failure too, but without the log line a thrown error gets.
    return !velmora::radiometry::optical::readAlderwickPlusModel(path.toStdString()).empty();
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << path.toStdString()
                               << " is not a calibration file: " << error.what();
    return false;
  }
}

// What both estimation models read of the settings and the summary.
template <typename Parameters>
Parameters estimationParameters(const ProcessingSettings& settings,
                                const ScanImagesSummary& summary) {
  // Parameters needs the five members set here; estimateProcessingTime adds imageCategory for the
  // time model.
  Parameters p;
  p.orthoMinGsd = settings.orthoMinGsd();
  p.accurateWorkflow = settings.workFlowType() == ProcessingSettings::WorkFlowType::ACCURATE;
  p.enableOrthoMinGsd = settings.enableOrthoMinGsd();
  // Divided as integers before the cast: 5000000 bytes give 4.0, and fewer than 1048576 bytes give
  // 0.0.
  p.datasetSizeMb = static_cast<double>(summary.fileSizeBytes() / 1048576);  // whole MiB
  p.numberOfImages = static_cast<double>(summary.numberOfImages());
  return p;
}

}  // namespace

ScanImagesBackend::ScanImagesBackend(
    const edition::Capabilities& capabilities, const edition::Identity& identity,
    MapService& mapService, ApplicationSettings& applicationSettings, ProgressService& bar,
    NotificationService& notices, application::mixpanel::MixpanelRecorder& usageEvents,
    const quarn::config::Config& config, const QString& cameraParametersFile,
    std::unique_ptr<ProcessingSettings> processingSettings,
    BusyStateController* busyStateController, bool openSettingsAfterFirstReport, QObject* parent)
    : ScanImagesBackend(capabilities, identity, mapService, applicationSettings, bar, notices,
                        usageEvents, makePipeline(config, cameraParametersFile),
                        std::move(processingSettings), busyStateController,
                        openSettingsAfterFirstReport, parent) {}

// Takes a ready pipeline and owns it. Null processing settings are replaced by the initial ones
// for the edition, and without a busy state controller no busy state is reported. The destructor
// still uses the bar, so the bar must outlive the backend.
ScanImagesBackend::ScanImagesBackend(const edition::Capabilities& capabilities,
                                     const edition::Identity& identity, MapService& mapService,
                                     ApplicationSettings& applicationSettings, ProgressService& bar,
                                     NotificationService& notices,
                                     application::mixpanel::MixpanelRecorder& usageEvents,
                                     std::unique_ptr<quarn::pipeline::Pipeline> pipeline,
                                     std::unique_ptr<ProcessingSettings> processingSettings,
                                     BusyStateController* busyStateController,
                                     bool openSettingsAfterFirstReport, QObject* parent)
    : QObject(parent),
      m_capabilities(capabilities),
      m_identity(identity),
      m_circleRenderBackend(new CaptureEventCircleRenderBackend(mapService, this)),
      m_applicationSettings(applicationSettings),
      m_bar(bar),
      m_notices(notices),
      m_usageEvents(usageEvents),
      m_busyStateController(busyStateController),
      m_pipeline(std::move(pipeline)),
      m_processingSettings(processingSettings ? std::move(processingSettings)
                                              : std::make_unique<ProcessingSettings>(capabilities)),
      m_scanImagesSummary(new ScanImagesSummary(capabilities, this)),
      m_openSettingsAfterFirstReport(openSettingsAfterFirstReport) {
  qRegisterMetaType<ReflectanceTargetDetectionType>(
      "ScanImagesBackend::ReflectanceTargetDetectionType");
  qRegisterMetaType<ScannedImageType>("scanImages::ScannedImageType");
  qRegisterMetaType<application::Result>("application::Result");
  // setReflectanceTargetsUsed raises this signal too. The connections stay when takeProcessingData
  // passes the settings on: a later change then finds no report here, and updateWarningsModel
  // leaves an empty model.
  connect(m_processingSettings.get(), &ProcessingSettings::enableRadiometryChanged, this,
          &ScanImagesBackend::reflectanceTargetDetectionDescriptionChanged);
  connect(m_processingSettings.get(), &ProcessingSettings::enableRadiometryChanged, this,
          &ScanImagesBackend::updateWarningsModel);
}

// Ends what still runs before the members go. The scan is waited for because its work reads the
// pipeline by plain pointer and its completion uses the report, the models and the notices.
// m_pendingScanCompletion tells whether a scan's end is still due.
ScanImagesBackend::~ScanImagesBackend() {
  m_waitingImports.clear();  // a completion run below starts nothing new
  if (m_pendingScanCompletion) {
    // False when the work is over but its result was not delivered yet; the completion then
    // installs the report as after a normal scan. True is passed on as cancelled.
    const bool scanning = m_scanJob.isWorking();
    if (scanning) {
      QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Waiting for file scan to complete...";
      m_scanJob.cancel();
      m_scanJob.waitForFinished();
    }
    // The scan's end runs here, while all it touches is still there; the
    // job's own delivery of it goes with the handle.
    m_scanJob.reset();
    // Moved to a local, because completeScan clears the member and would otherwise destroy the
    // function while it runs.
    const std::function<void(bool)> completion = std::move(m_pendingScanCompletion);
    m_pendingScanCompletion = nullptr;
    completion(scanning);
  }
  m_fileTask.waitForFinished();  // the walk touches no backend state, but ends before it
  // A scan whose result goes unused leaves nothing on the bar, not even the
  // full bar a finish holds; a bar started since is someone else's.
  if (m_scanBarSession != 0) m_bar.stopSession(m_scanBarSession);
  m_processingSettings.reset();
  m_datasetReport.reset();
  m_pipeline.reset();
}

std::shared_ptr<BusyStateHandle> ScanImagesBackend::newBusyHandle() const {
  return m_busyStateController ? m_busyStateController->createNewBusyStateHandle() : nullptr;
}

// A scan counts until its completion has cleared m_pendingScanCompletion, not just until its work
// is done. Between the two stages the result is false, which lets onFileTaskFinished start the
// scan.
bool ScanImagesBackend::isBusy() const {
  return m_fileTaskRunning || static_cast<bool>(m_pendingScanCompletion);
}

// Sets up the processing event before the files are looked at. addFilesOrFolder alone extends the
// import and leaves that event as it is.
void ScanImagesBackend::importFilesOrFolder(const QList<QUrl>& urls, int existingLayerCount,
                                            const QList<QVariant>& existingLayerTypes) {
  application::mixpanel::initProcessingFinishedMixpanelEvents(m_usageEvents, existingLayerCount,
                                                              existingLayerTypes);
  addFilesOrFolder(urls);
}

void ScanImagesBackend::addFilesOrFolder(const QList<QUrl>& urls) {
  if (urls.isEmpty()) return;
  if (isBusy()) {
    // Each call stays an entry of its own: two calls during a scan lead to two later walks, in the
    // order they came.
    m_waitingImports.append(urls);
    return;
  }
  startFileTask(urls);
}

void ScanImagesBackend::startFileTask(const QList<QUrl>& urls) {
  // Taken before the walk, so that onFileTaskFinished can tell whether it brought anything new.
  const qint64 countBefore = m_scanImagesSummary->numberOfImages();
  const std::shared_ptr<BusyStateHandle> busy = newBusyHandle();
  QUARN_LOG(LogLevel::NOTICE) << kPrefix << "Scanning " << urls.size() << " files or folder...";
  // INVALID sets no restriction. After a scan of one type the filter follows that type: once a TIF
  // set was scanned, a later folder is searched with the TIF filter.
  const Extension extension = m_allowedImageExtension == Extension::INVALID
                                  ? Extension::TIF_AND_JPG
                                  : m_allowedImageExtension;
  const QStringList filters = FileExtensionHelper::dirNameFilter(extension);
  m_fileTaskRunning = true;
  // Reported here, on the main thread: a report from the pool thread would
  // cross to the controller as a queued copy that Qt makes unseen by
  // ThreadSanitizer. The walk holds no handle, so none ends there either.
  if (busy) busy->setBusyState(BusyStateController::BUSY);
  // The lambda holds copies and no this, as it runs on another thread while the backend may
  // change.
  auto work = [urls, filters, capabilities = m_capabilities] {
    return ScanImagesSummary::collectFiles(urls, filters, capabilities);
  };
  // A walk that threw found nothing.
  using Files = ScanImagesSummary::ScannedFiles;
  auto done = [this, urls, countBefore, busy](jobs::JobResult<Files> files) {
    onFileTaskFinished(urls, countBefore, files.valueOr({}), busy);
  };
  m_fileTask = jobs::runJob(this, std::move(work), std::move(done));
}

// Decides what follows a walk. With both types in the set the user is asked, and
// restrictToScannedImageType goes on with the answer. Without images there is a notice and FAILED.
// A changed count starts the scan, and an unchanged one gives at most a notice: 40 images before
// and 55 after are scanned, 40 and 40 are not.
void ScanImagesBackend::onFileTaskFinished(const QList<QUrl>& urls, qint64 countBefore,
                                           const ScanImagesSummary::ScannedFiles& files,
                                           const std::shared_ptr<BusyStateHandle>& busy) {
  // Cleared before the rest, since generateDatasetReport refuses while isBusy is true.
  m_fileTaskRunning = false;
  m_fileTask.reset();
  m_scanImagesSummary->addScannedFiles(files);
  if (busy) busy->setBusyState(BusyStateController::IDLE);
  const ScannedImageType type = m_scanImagesSummary->scannedImageType();
  if (type == ScannedImageType::MIXED) {
    emit showRestrictScannedImageTypeDialog();
    startNextImport();
    return;
  }
  const qint64 count = m_scanImagesSummary->numberOfImages();
  if (count == 0) {
    m_notices.showNotification(notification::Type::ALERT,
                               notification::Code::FAILED_IMPORTING_IMAGE_FOLDER);
    emit scanningImagesCompleted(application::Result::FAILED);
  } else if (count != countBefore) {
    generateDatasetReport(type);
  } else {
    // One notice at most, for the first folder among the urls; files picked one by one that add
    // nothing pass without a notice.
    for (const QUrl& url : urls) {
      if (!QFileInfo(url.toLocalFile()).isDir()) continue;
      NotificationData notice = m_notices.composeNotification(
          notification::Type::ALERT, notification::Code::FAILED_IMPORTING_MORE_IMAGE_FOLDER, 0);
      notice.message = notice.message.arg(FileExtensionHelper::asString(m_allowedImageExtension));
      m_notices.show(notice);
      break;
    }
  }
  // Does nothing when a scan has just started; completeScan then takes the next import.
  startNextImport();
}

// Takes one import from the front; the end of that one calls this again, so the queue drains in
// order.
void ScanImagesBackend::startNextImport() {
  if (isBusy() || m_waitingImports.isEmpty()) return;
  startFileTask(m_waitingImports.takeFirst());
}

void ScanImagesBackend::restrictToScannedImageType(ScannedImageType type) {
  generateDatasetReport(type);
}

// startFileTask reads this value for its name filter, so a change takes effect with the next walk.
void ScanImagesBackend::setAllowedImageExtension(Extension extension) {
  if (extension == m_allowedImageExtension) return;
  m_allowedImageExtension = extension;
  emit allowedImageExtensionChanged();
}

// Starts the scan of the summary's images and returns at once; the result arrives through
// completeScan. Without a pipeline, as after takeProcessingData, nothing happens. The order
// matters: the summary is restricted before its images are read, and m_pendingScanCompletion is
// set before the job starts, so isBusy is true from then on and the destructor can run the end
// itself.
void ScanImagesBackend::generateDatasetReport(ScannedImageType type) {
  if (!m_pipeline) return;
  if (isBusy()) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "A scan is running; the type choice waits for it.";
    return;
  }
  m_scanImagesSummary->restrictToScannedImageType(type);
  application::mixpanel::initImportedImagesScannedMixpanelEvent(m_usageEvents);
  // A copy of the list, so later changes to the summary do not reach the job.
  const QList<QUrl> images = m_scanImagesSummary->addedImages();
  setAllowedImageExtension(extensionFor(type));
  m_usageEvents.updateMixpanelEvent(application::mixpanel::MixpanelEventType::PROCESSING_FINISHED,
                                    application::mixpanel::MixpanelProperty::IMAGE_TYPE,
                                    QVariant::fromValue(type),
                                    application::mixpanel::ValueSetMethod::SET);

  const std::shared_ptr<BusyStateHandle> busy = newBusyHandle();
  m_pendingScanCompletion = [this, busy](bool cancelled) { completeScan(busy, cancelled); };
  if (busy) busy->setBusyState(BusyStateController::BUSY);

  // The work reads the pipeline of the backend, whose destructor waits for it.
  quarn::pipeline::Pipeline* pipeline = m_pipeline.get();
  auto work = [pipeline, images](jobs::JobFeedback& feedback) {
    QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Scanning thread started.";
    QElapsedTimer clock;
    clock.start();
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(images.size()));
    for (const QUrl& url : images) paths.push_back(url.toLocalFile().toStdString());
    pipeline->addImagePaths(paths, feedback.progressCallback());
    QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Adding files done, took " << clock.elapsed()
                               << " ms.";
  };
  // Whatever the job's end (the job logs a throw), the completion reads the
  // pipeline's report unless the scan was cancelled.
  auto done = [this](const jobs::JobResult<jobs::NoValue>& result) {
    if (!m_pendingScanCompletion) return;
    // A copy, because completeScan clears the member while this function is still running.
    const std::function<void(bool)> completion = m_pendingScanCompletion;
    completion(result.cancelled());
  };
  jobs::JobOptions options;
  options.progressMessage = tr("Scanning files…");
  options.cancellable = true;
  options.cancelNotificationCode = notification::Code::CONFIRM_CANCEL_PROCESSING;
  options.bar = &m_bar;
  m_scanJob = jobs::runJob(this, std::move(work), std::move(done), std::move(options));
  m_scanBarSession = m_bar.currentSession();  // the one the job has just started
}

// The end of a scan, reached from the job or from the destructor. The job handle, the busy state
// and the pending completion are cleared before the signals go out, so their slots see an idle
// backend. A cancelled scan leaves the installed report as it was.
void ScanImagesBackend::completeScan(const std::shared_ptr<BusyStateHandle>& busy, bool cancelled) {
  QUARN_LOG(LogLevel::NOTICE) << kPrefix
                              << (cancelled ? "Scanning files cancelled."
                                            : "Scanning files finished.");
  m_scanJob.reset();
  if (busy) busy->setBusyState(BusyStateController::IDLE);
  // Cleared first: what follows may start the next import.
  m_pendingScanCompletion = nullptr;
  if (!cancelled) updateDatasetReport(m_pipeline->getDatasetReport());
  emit scanningImagesCompleted(cancelled ? application::Result::CANCELLED
                                         : application::Result::SUCCESS);
  startNextImport();
}

void ScanImagesBackend::updateDatasetReport() {
  if (!m_pipeline) return;
  updateDatasetReport(m_pipeline->getDatasetReport());
}

// Puts a new report in place of the old one, in an order the steps depend on. The unprocessed
// files and the acquisition time come before the models, estimates and usage events that read
// them, and the errors model comes before importedDataHasError, which counts its rows.
void ScanImagesBackend::updateDatasetReport(const quarn::pipeline::DatasetReport& report) {
  const bool firstReport = !m_datasetReport;
  // The first report sets the defaults; later ones, from added or removed images, leave the user's
  // choices alone. Radiometry starts on when correction is possible and no correction type is
  // inconsistent.
  if (firstReport && m_processingSettings) {
    m_processingSettings->setEnableAlgorithmicRigRelativesCorrection(report.rigRelativesCorrection);
    m_processingSettings->setEnableRadiometry(
        report.radiometry.correctionPossible &&
        report.radiometry.inconsistentCorrectionTypes.empty());
    // GPU use the user turned off stays off.
    m_processingSettings->setEnableGPU(report.gpuAllowed && m_processingSettings->enableGPU());
  }
  // The map gets the new copy before the old one goes.
  auto installed = std::make_unique<quarn::pipeline::DatasetReport>(report);
  m_circleRenderBackend->setDatasetReport(installed.get());
  m_datasetReport = std::move(installed);
  m_unprocessedFiles = m_scanImagesSummary->extractUnprocessedFiles(*m_datasetReport);
  updateAcquisition(*m_datasetReport);

  emit datasetReportChanged();
  emit reflectanceTargetDetectionDescriptionChanged();
  updateWarningsModel();
  updateErrorsModel();
  updateAnalytics();

  // Opens the settings after the first report alone, and not when the errors model has an entry.
  if (firstReport && m_capabilities.processingSettingsAfterFirstScan &&
      m_openSettingsAfterFirstReport && !importedDataHasError()) {
    emit showProcessingSettings();
  }
  if (!report.radiometry.inconsistentCorrectionTypes.empty()) {
    m_notices.showNotification(notification::Type::WARNING,
                               notification::Code::INCONSISTENT_CORRECTION_TYPE);
  }
}

// Finds the earliest and latest capture time, in whatever order the captures come, and passes on
// the midpoint and the span. Captures at 10:00:00 and 10:20:00 span 1200 seconds, so the midpoint
// is 10:10:00; a single valid time gives a span of 0.
void ScanImagesBackend::updateAcquisition(const quarn::pipeline::DatasetReport& report) {
  QDateTime start;
  QDateTime end;
  for (const auto& capture : report.captures) {
    // A camera without a clock writes "0000:00:00 00:00:00", which parses to
    // nothing: such times take no part.
    const QDateTime time =
        QDateTime::fromString(QString::fromStdString(capture.dateTime), kCaptureTimeFormat);
    if (!time.isValid()) continue;
    if (!start.isValid() || time < start) start = time;
    if (!end.isValid() || time > end) end = time;
  }
  // Without a valid time the summary keeps the values it had.
  if (!start.isValid()) return;
  const qint64 spanSeconds = start.secsTo(end);
  m_scanImagesSummary->setAcquisitionInformation(start.toSecsSinceEpoch() + spanSeconds / 2,
                                                 static_cast<float>(spanSeconds));
}

// Hands over settings, report and pipeline, and leaves their members null. No scan may be running,
// as its completion reads m_pipeline. Afterwards new scans and removals do nothing, the
// availability queries give false and the estimates 0. The circles drop their plain pointer to the
// report before it moves, and the signals come last, so their slots see the emptied state. The
// summary stays, and its images are copied out.
ScanProcessingData ScanImagesBackend::takeProcessingData() {
  m_circleRenderBackend->setDatasetReport(nullptr);  // processing takes the events off the map
  ScanProcessingData data;
  data.processingSettings = std::move(m_processingSettings);
  data.datasetReport = std::move(m_datasetReport);
  m_unprocessedFiles.clear();
  data.pipeline = std::move(m_pipeline);
  data.images = m_scanImagesSummary->addedImages();
  emit processingSettingsChanged();
  emit datasetReportChanged();
  return data;
}

bool ScanImagesBackend::importedDataHasError() const {
  return m_errorsModel && m_errorsModel->rowCount() > 0;
}

// Like the other availability queries, false while there is no report: before the first scan and
// after takeProcessingData.
bool ScanImagesBackend::radiometryAvailable() const {
  return m_datasetReport && m_datasetReport->radiometry.correctionPossible;
}

bool ScanImagesBackend::rigRelativesAvailable() const {
  return m_datasetReport && m_datasetReport->rigRelativesCorrection;
}

// The correction can be available without a camera rig; the switch needs both.
bool ScanImagesBackend::rigRelativesSwitchable() const {
  return rigRelativesAvailable() && m_datasetReport->cameraRig;
}

bool ScanImagesBackend::gpuProcessingAvailable() const {
  return m_datasetReport && m_datasetReport->gpuAllowed;
}

// radiometryAvailable comes first, as it also proves that the report is there.
bool ScanImagesBackend::askForWeatherCondition() const {
  return radiometryAvailable() && m_datasetReport->radiometry.askForWeatherCondition;
}

bool ScanImagesBackend::panSharpeningIsPossible() const {
  return m_datasetReport && m_datasetReport->panSharpeningPossible;
}

ScanImagesBackend::ReflectanceTargetDetectionType
ScanImagesBackend::reflectanceTargetDetectionType() const {
  if (!radiometryAvailable()) return ReflectanceTargetDetectionType::NONE;
  // The pipeline's number is checked before the cast: 3 goes through, 0 and 6 become NONE.
  const int value = static_cast<int>(m_datasetReport->radiometry.reflectanceTargetDetection);
  return value >= 1 && value <= 5 ? static_cast<ReflectanceTargetDetectionType>(value)
                                  : ReflectanceTargetDetectionType::NONE;
}

double ScanImagesBackend::estimateProcessingTime() const {
  if (!m_processingSettings) return 0.0;
  auto p = estimationParameters<import::ProcessingTimeEstimationModel::ProcessingParameters>(
      *m_processingSettings, *m_scanImagesSummary);
  // A TIF set is category 0, anything else 1.
  p.imageCategory = m_scanImagesSummary->scannedImageType() == ScannedImageType::TIF ? 0 : 1;
  return import::ProcessingTimeEstimationModel::estimate(p);
}

double ScanImagesBackend::estimateOutputSize() const {
  if (!m_processingSettings) return 0.0;
  return import::ProcessingOutputSizeEstimationModel::estimateUpperSizeBoundary(
      estimationParameters<import::ProcessingOutputSizeEstimationModel::ProcessingParameters>(
          *m_processingSettings, *m_scanImagesSummary));
}

// Called from updateDatasetReport when the new report is in place, as it reads m_datasetReport
// without a test. The estimates use the settings, which a first report has just adjusted.
void ScanImagesBackend::updateAnalytics() {
  import::ScanFigures figures;
  figures.numberOfImages = m_scanImagesSummary->numberOfImages();
  figures.fileSizeBytes = m_scanImagesSummary->fileSizeBytes();
  figures.acquisitionStart = m_scanImagesSummary->acquisitionStartDate();
  figures.acquisitionDurationSeconds = m_scanImagesSummary->acquisitionDurationSeconds();
  figures.fileExtensions = m_scanImagesSummary->scannedImageFileExtensions();
  figures.multipleFolders = m_scanImagesSummary->importedImagesFromMultipleFolder();
  figures.unprocessedFiles = static_cast<int>(m_unprocessedFiles.size());
  figures.processingTimeEstimate = estimateProcessingTime();
  figures.outputSizeEstimate = estimateOutputSize();
  import::updateScanAnalytics(m_usageEvents, *m_datasetReport, figures,
                              QVariant::fromValue(reflectanceTargetDetectionType()));
}

void ScanImagesBackend::removeSelectedCaptureEvent() {
  askRemoveImagePaths(m_circleRenderBackend->getSelectedEventFileNames());
}

void ScanImagesBackend::removeHighlightedCaptureEvents() {
  askRemoveImagePaths(m_circleRenderBackend->getHighlightedEventFileNames());
}

// Asks before images are removed, unless the user has turned the question off; then they go at
// once. The paths are fixed here, so a new selection on the map before the answer does not change
// what is removed.
void ScanImagesBackend::askRemoveImagePaths(const std::vector<std::string>& paths) {
  // While files are scanned nothing is removed and nothing asked; the window
  // has no place for a passing hint.
  if (isBusy() || !m_pipeline) {
    QUARN_LOG(LogLevel::INFO) << kPrefix << "images not removed while files are being scanned";
    return;
  }
  if (m_applicationSettings.notificationDisabled(notification::Code::CONFIRM_REMOVE_IMAGE_FILES,
                                                 QString())) {
    removeImagePaths(paths);
    return;
  }
  NotificationData question = m_notices.composeNotification(
      notification::Type::QUESTION, notification::Code::CONFIRM_REMOVE_IMAGE_FILES,
      static_cast<int>(paths.size()));
  // The answer may come after the backend is gone.
  const QPointer<ScanImagesBackend> self(this);
  // removeImagePaths tests the state again, since a scan may have started while the question was
  // open.
  question.callbacks[notification::YES] = [self, paths] {
    if (self) self->removeImagePaths(paths);
  };
  question.canDisable = true;
  m_notices.show(question);
}

// The summary and the pipeline must lose the same paths, since the models compare figures of both.
// The new report is then installed without a scan job. An empty list changes nothing.
void ScanImagesBackend::removeImagePaths(const std::vector<std::string>& paths) {
  if (paths.empty() || !m_pipeline || isBusy()) return;
  m_scanImagesSummary->removeFiles(paths);
  m_pipeline->removeImagePaths(paths);
  updateDatasetReport(m_pipeline->getDatasetReport());
}

// Copies the calibration file the user picked into the folder of the first image found for the
// camera with this serial number, then updates that camera's warning. It ends with a log line and
// no copy when the camera is not found, the file does not read as a calibration file or the target
// is there already.
void ScanImagesBackend::setAlderwickThermDatFilePath(const QUrl& fileUrl,
                                                     const QString& serialNumber) {
  const QString source = fileUrl.toLocalFile();
  QUARN_LOG(LogLevel::NOTICE) << kPrefix << "User selected " << kAlderwickThermDatFileName
                              << " for " << serialNumber.toStdString() << " at "
                              << source.toStdString();
  QString folder;
  if (m_datasetReport) {
    const std::string serial = serialNumber.toStdString();
    for (const auto& capture : m_datasetReport->captures) {
      // Camera i belongs to file i; captures where the two lists differ in length cannot be paired
      // and are left out.
      if (capture.cameras.empty() || capture.cameras.size() != capture.filePaths.size()) continue;
      for (std::size_t i = 0; i < capture.cameras.size() && folder.isEmpty(); ++i) {
        if (capture.cameras[i].description.serialNumber == serial) {
          folder = QFileInfo(QString::fromStdString(capture.filePaths[i])).dir().path();
        }
      }
      if (!folder.isEmpty()) break;
    }
  }
  if (folder.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR)
        << kPrefix
        << "Unable to find the directory which contains the images for the Alderwick+ camera "
           "with serial number "
        << serialNumber.toStdString();
    return;
  }
  const QString target = folder + "/" + kAlderwickThermDatFileName;
  // A copy under a temporary name, renamed into place only when whole; the
  // rename fails, like the copy, when the target exists.
  const QString partial = target + ".part";
  // The tests run from left to right and stop at the first failure, so a wrong file or an existing
  // target means that nothing is copied.
  const bool copied = readsAsThermalCalibrationFile(source) && !QFileInfo::exists(target) &&
                      QFile::copy(source, partial) && QFile::rename(partial, target);
  if (!copied) {
    QFile::remove(partial);
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Unable to copy " << source.toStdString() << " to "
                               << folder.toStdString();
    return;
  }
  if (!m_pipeline) return;
  // Read to check that the pipeline now finds the file; this report is not installed.
  const quarn::pipeline::DatasetReport fresh = m_pipeline->getDatasetReport();
  const auto& missing = fresh.radiometry.missingThermalFileSerials;
  if (std::find(missing.begin(), missing.end(), serialNumber.toStdString()) != missing.end()) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << kAlderwickThermDatFileName
                               << " is still missing after copying it.";
    return;
  }
  if (m_warningsModel) m_warningsModel->updateItem(serialNumber, QString());
}

QString ScanImagesBackend::reflectanceTargetDetectionDescription() const {
  // Radiometry that is possible but turned off gives no text either, so the description goes with
  // the switch.
  if (!radiometryAvailable() || !m_processingSettings ||
      !m_processingSettings->enableRadiometry()) {
    return {};
  }
  return import::reflectanceTargetDetectionText(
      static_cast<int>(m_datasetReport->radiometry.reflectanceTargetDetection));
}

QString ScanImagesBackend::unsupportedCameraSummary() const {
  return m_datasetReport ? import::unsupportedCameraSummary(*m_datasetReport) : QString();
}

QString ScanImagesBackend::imagesWithoutGPSSummary() const {
  return m_datasetReport ? import::imagesWithoutGpsSummary(*m_datasetReport) : QString();
}

QString ScanImagesBackend::unprocessedFilesSummary(const QSet<QString>& files) const {
  return m_datasetReport ? import::unprocessedFilesSummary(files) : QString();
}

QString ScanImagesBackend::bandConfigurationSummary() const {
  return m_datasetReport ? import::bandConfigurationSummary(*m_datasetReport) : QString();
}

// The models hold finished texts, translated when the entries were added, so a language change has
// to rebuild them.
void ScanImagesBackend::retranslate() {
  updateWarningsModel();
  updateErrorsModel();
  emit reflectanceTargetDetectionDescriptionChanged();
}

// Builds the list anew from the report, the settings and the unprocessed files. Cameras and files
// are warned about when a part of them fails; when all do, updateErrorsModel has the entry.
// Without a report the emptied model is still announced, so old entries vanish from view.
void ScanImagesBackend::updateWarningsModel() {
  bool changed = resetModel(m_warningsModel, this);
  if (!m_datasetReport) {
    if (changed) emit warningsModelChanged();
    return;
  }
  const quarn::pipeline::DatasetReport& report = *m_datasetReport;
  // These entries depend on the radiometry switch; changing it runs this method through
  // enableRadiometryChanged.
  if (m_processingSettings && m_processingSettings->enableRadiometry()) {
    for (const std::string& serial : report.radiometry.missingThermalFileSerials) {
      const QString serialText = QString::fromStdString(serial);
      m_warningsModel->addItem(
          trBackend(QT_TRANSLATE_NOOP("ScanImagesBackend", "alderwick_therm.dat is missing.")),
          EntryType::ALDERWICK_THERM_DAT_MISSING,
          trBackend(
              QT_TRANSLATE_NOOP(
                  "ScanImagesBackend",
                  "The %1 file is missing for the Alderwick+ camera with serial number '%2' in "
                  "your dataset. Please copy that file into your dataset directory or click on "
                  "locate, the app will copy it for you."))
              .arg(kAlderwickThermDatFileName, serialText.toHtmlEscaped()),
          serialText);
    }
  }
  const auto unsupported = std::count_if(report.cameras.begin(), report.cameras.end(),
                                         [](const auto& camera) { return !camera.supported; });
  // Some but not all: 1 of 3 unsupported cameras warns here, 3 of 3 are an error in
  // updateErrorsModel. The cast keeps the comparison between signed numbers.
  if (unsupported > 0 && unsupported < static_cast<long>(report.cameras.size())) {
    m_warningsModel->addItem(
        trBackend(QT_TRANSLATE_NOOP("ScanImagesBackend",
                                    "One or more cameras are not supported at this time.")),
        EntryType::UNSUPPORTED_CAMERAS,
        unsupportedCameraSummary() + "<br/>" + import::customCameraSupportText(m_identity.name) +
            "<br/><br/>",
        m_identity.unsupportedCamerasLearnMoreUrl);
  }
  if (!report.captures.empty() && !report.capturesWithoutGps.empty()) {
    m_warningsModel->addItem(
        trBackend(QT_TRANSLATE_NOOP("ScanImagesBackend", "Images without GPS data.")),
        EntryType::TEXT, imagesWithoutGPSSummary(), QVariant());
  }
  const QString bands = bandConfigurationSummary();
  if (!bands.isEmpty()) {
    m_warningsModel->addItem(
        trBackend(QT_TRANSLATE_NOOP("ScanImagesBackend", "Band configuration warning.")),
        EntryType::TEXT, bands, QVariant());
  }
  // Again a part: 2 of 10 files unprocessed give a warning, 10 of 10 an error instead.
  if (!m_unprocessedFiles.isEmpty() &&
      m_scanImagesSummary->numberOfImages() > m_unprocessedFiles.size()) {
    m_warningsModel->addItem(
        trBackend(QT_TRANSLATE_NOOP("ScanImagesBackend",
                                    "Some files in your dataset could not be processed.")),
        EntryType::TEXT, unprocessedFilesSummary(m_unprocessedFiles), QVariant());
  }
  emit warningsModelChanged();
}

// Collects the failures that concern the whole dataset. An entry here makes importedDataHasError
// true, which keeps the settings from opening after the first report. Apart from the two camera
// cases the checks are independent, so several entries can appear together.
void ScanImagesBackend::updateErrorsModel() {
  bool changed = resetModel(m_errorsModel, this);
  if (!m_datasetReport) {
    if (changed) emit errorsModelChanged();
    return;
  }
  const quarn::pipeline::DatasetReport& report = *m_datasetReport;
  bool allUnsupported = false;
  // Tested before none_of, which is true for an empty list and would call missing cameras
  // unsupported.
  if (report.cameras.empty()) {
    m_errorsModel->addItem(
        trBackend(QT_TRANSLATE_NOOP("ScanImagesBackend", "No cameras were detected.")),
        EntryType::TEXT, QString(), QVariant());
  } else if (std::none_of(report.cameras.begin(), report.cameras.end(),
                          [](const auto& camera) { return camera.supported; })) {
    m_errorsModel->addItem(
        trBackend(QT_TRANSLATE_NOOP("ScanImagesBackend",
                                    "Your camera(s) is not supported at this time.")) +
            "<br/><br/>" + unsupportedCameraSummary(),
        EntryType::TEXT, QString(), QVariant());
    allUnsupported = true;
  }
  // Also true when there are no captures, as 0 equals 0.
  if (report.capturesWithoutGps.size() == report.captures.size()) {
    m_errorsModel->addItem(trBackend(QT_TRANSLATE_NOOP("ScanImagesBackend",
                                                       "No GPS information found in your images.")),
                           EntryType::TEXT, QString(), QVariant());
  }
  if (m_scanImagesSummary->numberOfImages() == m_unprocessedFiles.size()) {
    m_errorsModel->addItem(
        trBackend(QT_TRANSLATE_NOOP("ScanImagesBackend", "No image was processed.")),
        EntryType::TEXT, QString(), QVariant());
  }
  // Added last, because the space above it depends on the rows so far: two breaks after the camera
  // error alone, three when another error stands there as well.
  if (allUnsupported) {
    const QString lead = m_errorsModel->rowCount() >= 2 ? "<br/><br/><br/>" : "<br/><br/>";
    m_errorsModel->addItem(lead + import::customCameraSupportText(m_identity.name) + "<br/>",
                           EntryType::UNSUPPORTED_CAMERAS, QString(),
                           m_identity.unsupportedCamerasLearnMoreUrl);
  }
  emit errorsModelChanged();
}
