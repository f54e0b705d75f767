#pragma once

// The controller of the PDF report panel: the layers that can go into the
// report, the user's report options, and the export, which runs the
// edition's report generator as a background job with the global progress,
// cancel, the result notice, the analytics event and the destination folder
// opened when a report was written.
//
// Threads: the main thread, apart from the generator's `generate`, which
// runs as the job's work once the statistics the report shows have settled
// here (their objects belong to this thread, which stores their results).
// Until then the controller holds the bar and takes its cancel; the job then
// drives the bar with the report's progress and takes its cancel. The job's
// work shares ownership of the generator, so neither a later export nor the
// controller's destruction pulls it away; a second export while one runs is
// refused.

#include <QColor>
#include <QMetaObject>
#include <QObject>
#include <QPageSize>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

#include "domain/core/entities/Project.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/core/services/job/BarFeedback.h"
#include "domain/core/services/map/MapService.h"
#include "domain/export/utils/ExportHelpers.h"
#include "domain/export/utils/ExportResult.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

class AbstractAsyncStatistics;
class BusyStateController;
class BusyStateHandle;
class CheckableItemModel;
class LayersListModel;
class NotificationService;
class PdfReportGenerator;
class ProgressService;

namespace application::exports {

class PdfController : public QObject {
  Q_OBJECT
  Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)
  Q_PROPERTY(BusyStateController* busyStateController READ busyStateController WRITE
                 setBusyStateController NOTIFY busyStateControllerChanged REQUIRED)
  Q_PROPERTY(ProgressService* progressService READ progressService WRITE setProgressService NOTIFY
                 progressServiceChanged REQUIRED)
  Q_PROPERTY(NotificationService* notificationService READ notificationService WRITE
                 setNotificationService NOTIFY notificationServiceChanged REQUIRED)
  Q_PROPERTY(application::mixpanel::MixpanelRecorder* usageEvents READ usageEvents WRITE
                 setUsageEvents NOTIFY usageEventsChanged REQUIRED)
  Q_PROPERTY(
      MapService* mapService READ mapService WRITE setMapService NOTIFY mapServiceChanged REQUIRED)
  Q_PROPERTY(LocalizationService* localizationService READ localizationService WRITE
                 setLocalizationService NOTIFY localizationServiceChanged REQUIRED)
  Q_PROPERTY(CheckableItemModel* layersToExportModel READ layersToExportModel CONSTANT)
  Q_PROPERTY(QString reportTitle READ reportTitle WRITE setReportTitle NOTIFY reportTitleChanged)
  Q_PROPERTY(QString reportDescription READ reportDescription WRITE setReportDescription NOTIFY
                 reportDescriptionChanged)
  Q_PROPERTY(int initialSelectedLayerIndex READ initialSelectedLayerIndex CONSTANT)
  Q_PROPERTY(bool includeAnnotations READ includeAnnotations NOTIFY includeAnnotationsChanged)
  Q_PROPERTY(bool includeBasemap READ includeBasemap NOTIFY includeBasemapChanged)
  Q_PROPERTY(bool controlAnnotationDisplayState READ controlAnnotationDisplayState WRITE
                 setControlAnnotationDisplayState NOTIFY controlAnnotationDisplayStateChanged)
  Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
  // Whether the project's layers have annotations, for the page's markers box.
  Q_PROPERTY(bool hasAnnotations READ hasAnnotations NOTIFY hasAnnotationsChanged)

 public:
  // Makes the report generator of one export, on the main thread, with the
  // export's bar and notices.
  using GeneratorFactory = std::function<std::unique_ptr<PdfReportGenerator>(
      const Project&, MapService&, ProgressService&, NotificationService&)>;

  explicit PdfController(QObject* parent = nullptr);
  // A running report goes on to its end without the controller, cancelled.
  ~PdfController() override;

  Project* project() const { return m_project; }
  void setProject(Project* project);
  // The application's bar, notices and busy state, set by QML; each
  // outlives the controller. Without the bar or the notices nothing is
  // exported.
  BusyStateController* busyStateController() const { return m_busyStateController; }
  void setBusyStateController(BusyStateController* controller);
  ProgressService* progressService() const { return m_progressService; }
  void setProgressService(ProgressService* service);
  NotificationService* notificationService() const { return m_notificationService; }
  void setNotificationService(NotificationService* notices);
  // The application's recorder of usage events, set by QML; it outlives
  // the controller. Without it nothing is exported.
  application::mixpanel::MixpanelRecorder* usageEvents() const { return m_usageEvents; }
  void setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents);
  MapService* mapService() const { return m_mapService; }
  void setMapService(MapService* mapService);
  LocalizationService* localizationService() const { return m_localizationService; }
  void setLocalizationService(LocalizationService* service);
  CheckableItemModel* layersToExportModel() const { return m_layersToExport; }
  const QString& reportTitle() const { return m_reportTitle; }
  void setReportTitle(const QString& title);
  const QString& reportDescription() const { return m_reportDescription; }
  void setReportDescription(const QString& description);
  int initialSelectedLayerIndex() const { return m_initialSelectedLayerIndex; }
  bool includeAnnotations() const { return m_includeAnnotations; }
  bool includeBasemap() const { return m_includeBasemap; }
  bool controlAnnotationDisplayState() const { return m_controlAnnotationDisplayState; }
  void setControlAnnotationDisplayState(bool control);
  // From doExport until its result was handled.
  bool exporting() const { return m_pending != nullptr || m_reportRunning; }
  bool hasAnnotations() const;

  // Replaces the edition's generator, for tests.
  void setGeneratorFactory(GeneratorFactory factory) { m_generatorFactory = std::move(factory); }

  Q_INVOKABLE void setIncludeBasemap(bool includeBasemap);
  Q_INVOKABLE void calculateAnnotationsByColor();
  Q_INVOKABLE void setIncludeAnnotations(bool includeAnnotations);
  Q_INVOKABLE void setIncludeAnnotations(bool includeAnnotations, const QColor& color);
  Q_INVOKABLE bool hasAnnotationsWithColor(const QColor& color) const;
  Q_INVOKABLE void setExportSelectedLayerIndex(int index);
  Q_INVOKABLE void setPaperSize(application::exports::PaperSize paperSize);
  Q_INVOKABLE void setUseCustomizedContactDetails(bool useCustomizedContactDetails);
  Q_INVOKABLE void doExport(const QUrl& fileUrl);

 signals:
  void projectChanged();
  void busyStateControllerChanged();
  void progressServiceChanged();
  void notificationServiceChanged();
  void usageEventsChanged();
  void mapServiceChanged();
  void localizationServiceChanged();
  void reportTitleChanged();
  void reportDescriptionChanged();
  void includeAnnotationsChanged();
  void hasAnnotationsChanged();
  void includeBasemapChanged();
  void controlAnnotationDisplayStateChanged();
  void exportingChanged();

 private slots:
  void connectToAnnotationDisplayState();

 private:
  void setExportableLayers(LayersListModel* layers);
  // Null without a busy-state controller.
  std::shared_ptr<BusyStateHandle> newBusyHandle() const;
  void doExportImpl(const QUrl& url);
  void onCancel();
  void onStatisticsSettled();
  void onReportEnded(jobs::JobResult<ExportResult> outcome, const QUrl& destinationFolder);
  void cancelLayerRequests();
  // `endBar`: the controller still holds the bar, which it ends.
  void endExport(const ExportResult& result, const QUrl& destinationFolder, bool endBar);
  void finishExportWithError(const QString& message);
  // The bar of the statistics' wait and of the report's job.
  jobs::JobOptions exportBar() const;
  void endProgress();
  void startAnalytics(const QVector<AbstractLayerItem*>& layers, bool withAnnotations);
  void sendAnalytics(const ExportResult& result);

  QPointer<Project> m_project;
  BusyStateController* m_busyStateController = nullptr;
  ProgressService* m_progressService = nullptr;
  NotificationService* m_notificationService = nullptr;
  application::mixpanel::MixpanelRecorder* m_usageEvents = nullptr;
  QPointer<MapService> m_mapService;
  QPointer<LocalizationService> m_localizationService;
  CheckableItemModel* m_layersToExport;  // a child
  int m_initialSelectedLayerIndex = 0;
  QVector<QColor> m_annotationColors;
  bool m_includeAnnotations = true;
  bool m_controlAnnotationDisplayState = false;
  bool m_includeBasemap = true;
  bool m_useCustomizedContactDetails = false;
  QString m_reportTitle;
  QString m_reportDescription;
  PaperSize m_paperSize = PaperSize::A4;
  // The export's bar until its report's job takes it; its cancel ends the
  // export.
  std::unique_ptr<jobs::BarFeedback> m_statisticsBar;
  ProgressService* m_bar = nullptr;          // the export's, which outlives it
  NotificationService* m_notices = nullptr;  // the same
  QMetaObject::Connection m_annotationDisplayConnection;
  GeneratorFactory m_generatorFactory;
  std::shared_ptr<PdfReportGenerator> m_generator;  // shared with the running report
  // An export waiting for its statistics, before its report starts.
  struct PendingReport {
    QVector<AbstractLayerItem*> layers;
    QPageSize pageSize;
    QString filePath;
    QUrl destinationFolder;
    std::shared_ptr<BusyStateHandle> busy;
    std::vector<QPointer<AbstractAsyncStatistics>> awaited;  // still computing
  };
  void startReport(const PendingReport& report);
  std::unique_ptr<PendingReport> m_pending;
  jobs::JobHandle m_report;
  bool m_reportRunning = false;  // from the report's start until its end was handled
};

}  // namespace application::exports
