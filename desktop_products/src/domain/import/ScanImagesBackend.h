#pragma once

// One import of drone images into an open project, from the dropped files to
// the hand-over to processing. The dropped files are walked on a pool task
// and merged into the summary on the main thread; the chosen images go to
// the pipeline on a second pool task under the global progress bar; the
// dataset report it builds is kept, drawn as capture events, and turned into
// warnings, errors, estimates and usage events.
//
// Threads: the object lives on the main thread. Only the file walk and the
// pipeline's intake run on the pool; each comes back through a watcher whose
// context is the backend. One task runs at a time: an import dropped while a
// task runs waits for it, and removing capture events while a task runs is
// refused, with a log line only. The destructor cancels a running scan and
// waits for it, and clears the last scan's bar while no other has started.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/utils/Config.h"
#include "Meridane/pipeline/scan/DatasetReport.h"
#include "Meridane/pipeline/states/Pipeline.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/qml/FileExtensionHelper.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/edition/EditionIdentity.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/import/ProcessingSettings.h"
#include "domain/import/ScanImagesEnums.h"
#include "domain/import/ScanImagesSummary.h"
#include "domain/import/ScanImagesSummaryModel.h"

class ApplicationSettings;
class BusyStateController;
class BusyStateHandle;
class CaptureEventCircleRenderBackend;
class MapService;
class NotificationService;

namespace application::mixpanel {
class MixpanelRecorder;
}
class ProgressService;

// What processing takes from a scan.
struct ScanProcessingData {
  std::unique_ptr<ProcessingSettings> processingSettings;
  std::unique_ptr<quarn::pipeline::DatasetReport> datasetReport;  // may be null
  std::unique_ptr<quarn::pipeline::Pipeline> pipeline;
  QList<QUrl> images;
};

class ScanImagesBackend : public QObject {
  Q_OBJECT
  Q_PROPERTY(FileExtensionHelper::Extension allowedImageExtension READ allowedImageExtension NOTIFY
                 allowedImageExtensionChanged)
  Q_PROPERTY(ScanImagesSummary* scanImagesSummary READ scanImagesSummary CONSTANT)
  Q_PROPERTY(ScanImagesSummaryModel* warningsModel READ warningsModel NOTIFY warningsModelChanged)
  Q_PROPERTY(ScanImagesSummaryModel* errorsModel READ errorsModel NOTIFY errorsModelChanged)
  Q_PROPERTY(bool datasetReportAvailable READ datasetReportAvailable NOTIFY datasetReportChanged)
  Q_PROPERTY(bool importedDataHasError READ importedDataHasError NOTIFY errorsModelChanged)
  Q_PROPERTY(
      QString reflectanceTargetDetectionDescription READ reflectanceTargetDetectionDescription
          NOTIFY reflectanceTargetDetectionDescriptionChanged)
  Q_PROPERTY(QString alderwickThermDatFileName READ alderwickThermDatFileName CONSTANT)
  Q_PROPERTY(CaptureEventCircleRenderBackend* circleRenderBackend READ circleRenderBackend CONSTANT)
  Q_PROPERTY(ProcessingSettings* processingSettings READ processingSettings NOTIFY
                 processingSettingsChanged)

 public:
  enum class ReflectanceTargetDetectionType {
    NONE = 0,
    ALL_CAMERAS = 1,
    SOME_BUT_NOT_ALL_CAMERAS = 2,
    ALL_CAMERAS_BUT_MISSING_REFLECTANCE = 3,
    ALL_CAMERAS_BUT_SOME_INCOMPATIBLE = 4,
    ALL_CAMERAS_BUT_SOME_BAD_EXPOSURE = 5
  };
  Q_ENUM(ReflectanceTargetDetectionType)
  enum class ReflectanceTargetType { NONE = 0, CUSTOM = 1, AIRCALIB = 2, MICASENSE = 3 };
  Q_ENUM(ReflectanceTargetType)

  static constexpr const char* kAlderwickThermDatFileName = "alderwick_therm.dat";

  // The pipeline is built from default settings, the configuration and the
  // text of the camera parameters file (none when empty or unreadable).
  // Without settings, default ones are made. The map service, on whose left
  // map the capture events are drawn, and the application settings (the
  // notices switched off), the bar the scan shows on, the notices it raises
  // and the recorder of its usage events must outlive the backend, as the
  // edition's capabilities must (its identity, which names the product and
  // the learn-more link of the reports, is copied); the busy-state
  // controller may be null and is not owned.
  ScanImagesBackend(const edition::Capabilities& capabilities, const edition::Identity& identity,
                    MapService& mapService, ApplicationSettings& applicationSettings,
                    ProgressService& bar, NotificationService& notices,
                    application::mixpanel::MixpanelRecorder& usageEvents,
                    const quarn::config::Config& config, const QString& cameraParametersFile,
                    std::unique_ptr<ProcessingSettings> processingSettings,
                    BusyStateController* busyStateController, bool openSettingsAfterFirstReport,
                    QObject* parent = nullptr);
  // The same over a pipeline the caller made.
  ScanImagesBackend(const edition::Capabilities& capabilities, const edition::Identity& identity,
                    MapService& mapService, ApplicationSettings& applicationSettings,
                    ProgressService& bar, NotificationService& notices,
                    application::mixpanel::MixpanelRecorder& usageEvents,
                    std::unique_ptr<quarn::pipeline::Pipeline> pipeline,
                    std::unique_ptr<ProcessingSettings> processingSettings,
                    BusyStateController* busyStateController, bool openSettingsAfterFirstReport,
                    QObject* parent = nullptr);
  ~ScanImagesBackend() override;

  // Opens the import's usage event with the project's layers, then adds the
  // files.
  void importFilesOrFolder(const QList<QUrl>& urls, int existingLayerCount,
                           const QList<QVariant>& existingLayerTypes);
  Q_INVOKABLE void addFilesOrFolder(const QList<QUrl>& urls);
  Q_INVOKABLE void restrictToScannedImageType(scanImages::ScannedImageType type);
  // Installs a fresh report of the pipeline; nothing once handed over.
  Q_INVOKABLE void updateDatasetReport();
  Q_INVOKABLE void removeHighlightedCaptureEvents();
  Q_INVOKABLE void removeSelectedCaptureEvent();
  // Copies the chosen calibration file beside the images of the camera with
  // this serial number, when it reads as one; see the log for why not.
  Q_INVOKABLE void setAlderwickThermDatFilePath(const QUrl& fileUrl, const QString& serialNumber);

  // Moves settings, report and pipeline out; the backend is an empty shell
  // afterwards.
  ScanProcessingData takeProcessingData();

  FileExtensionHelper::Extension allowedImageExtension() const { return m_allowedImageExtension; }
  void setAllowedImageExtension(FileExtensionHelper::Extension extension);
  ScanImagesSummary* scanImagesSummary() const { return m_scanImagesSummary; }
  ScanImagesSummaryModel* warningsModel() const { return m_warningsModel; }
  ScanImagesSummaryModel* errorsModel() const { return m_errorsModel; }
  bool datasetReportAvailable() const { return m_datasetReport != nullptr; }
  bool importedDataHasError() const;
  QString reflectanceTargetDetectionDescription() const;
  QString alderwickThermDatFileName() const { return kAlderwickThermDatFileName; }
  CaptureEventCircleRenderBackend* circleRenderBackend() const { return m_circleRenderBackend; }
  ProcessingSettings* processingSettings() const { return m_processingSettings.get(); }
  const quarn::pipeline::DatasetReport* datasetReport() const { return m_datasetReport.get(); }
  // Whether a file walk or a scan runs.
  bool isBusy() const;

  bool radiometryAvailable() const;
  bool rigRelativesAvailable() const;
  bool rigRelativesSwitchable() const;
  bool gpuProcessingAvailable() const;
  bool askForWeatherCondition() const;
  bool panSharpeningIsPossible() const;
  ReflectanceTargetDetectionType reflectanceTargetDetectionType() const;

  double estimateProcessingTime() const;
  double estimateOutputSize() const;

  QString unsupportedCameraSummary() const;
  QString imagesWithoutGPSSummary() const;
  QString unprocessedFilesSummary(const QSet<QString>& files) const;
  QString bandConfigurationSummary() const;

 public slots:
  void retranslate();

 signals:
  void processingSettingsChanged();
  void allowedImageExtensionChanged();
  void datasetReportChanged();
  void reflectanceTargetDetectionDescriptionChanged();
  void warningsModelChanged();
  void errorsModelChanged();
  void scanningImagesCompleted(application::Result result);
  void showRestrictScannedImageTypeDialog();
  void showProcessingSettings();
  void processingOptionsSaved(bool saveSettings);

 private slots:
  void generateDatasetReport(scanImages::ScannedImageType type);
  void updateDatasetReport(const quarn::pipeline::DatasetReport& report);

 private:
  void startFileTask(const QList<QUrl>& urls);
  void onFileTaskFinished(const QList<QUrl>& urls, qint64 countBefore,
                          const ScanImagesSummary::ScannedFiles& files,
                          const std::shared_ptr<BusyStateHandle>& busy);
  void completeScan(const std::shared_ptr<BusyStateHandle>& busy, bool cancelled);
  void startNextImport();
  void askRemoveImagePaths(const std::vector<std::string>& paths);
  void removeImagePaths(const std::vector<std::string>& paths);
  void updateAcquisition(const quarn::pipeline::DatasetReport& report);
  void updateWarningsModel();
  void updateErrorsModel();
  void updateAnalytics();
  std::shared_ptr<BusyStateHandle> newBusyHandle() const;

  FileExtensionHelper::Extension m_allowedImageExtension = FileExtensionHelper::Extension::INVALID;
  const edition::Capabilities& m_capabilities;
  const edition::Identity m_identity;  // names the product and links of the reports
  CaptureEventCircleRenderBackend* m_circleRenderBackend = nullptr;
  ApplicationSettings& m_applicationSettings;
  ProgressService& m_bar;
  NotificationService& m_notices;
  application::mixpanel::MixpanelRecorder& m_usageEvents;
  BusyStateController* m_busyStateController = nullptr;
  std::unique_ptr<quarn::pipeline::Pipeline> m_pipeline;
  std::unique_ptr<quarn::pipeline::DatasetReport> m_datasetReport;
  QSet<QString> m_unprocessedFiles;  // of the installed report, computed once per report
  std::unique_ptr<ProcessingSettings> m_processingSettings;
  ScanImagesSummary* m_scanImagesSummary = nullptr;
  ScanImagesSummaryModel* m_warningsModel = nullptr;
  ScanImagesSummaryModel* m_errorsModel = nullptr;
  jobs::JobHandle m_scanJob;  // the scan of the found images
  quint64 m_scanBarSession = 0;  // the bar of the last scan; 0 before any
  jobs::JobHandle m_fileTask;
  bool m_fileTaskRunning = false;
  QList<QList<QUrl>> m_waitingImports;  // dropped while a task ran, in order
  std::function<void(bool cancelled)> m_pendingScanCompletion;
  bool m_openSettingsAfterFirstReport = false;
};
