/*
 * Runs the PDF report export: it builds a checklist of the project's layers, gathers the report
 * options and hands them to a generator picked by the edition. An export moves through two phases.
 * It first waits, under a progress bar of its own, until the statistics requested for the chosen
 * layers have settled, with the request parked in m_pending; a background job with a second bar
 * then writes the report. A cancel while waiting and the end of a job both pass through endExport,
 * which closes the usage event, shows the notices and tells QML, while an export that cannot be
 * set up ends in finishExportWithError. The project, map service, progress service, notices and
 * usage recorder must be set before doExport does anything.
 */
#include "domain/export/controllers/PdfController.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "Common/utils/Log.h"
#include "application/desktop_common/EnumConversions.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/qml/FileExtensionHelper.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/Project.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/AnnotationColorFilter.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/export/pdf/OstrelPdfReportGenerator.h"
#include "domain/export/pdf/PdfReportGenerator.h"
#include "domain/export/pdf/QuillonPdfReportGenerator.h"
#include "domain/export/utils/ExportNotices.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using quarn::log::LogLevel;

namespace application::exports {

namespace {

// Compared with the layer type cast to int in setExportableLayers; layers of this type are kept
// out of the checklist.
constexpr int kTargetedOperationLayerType = 12;

// The layer's annotation model, when it has one.
AnnotationModel* annotationModelOf(const AbstractLayerItem* layer) {
  // A null layer and a layer without a controller both give null here, so callers test just the
  // returned model.
  const AnnotationController* controller = layer ? layer->annotationController() : nullptr;
  return controller ? controller->annotationModel() : nullptr;
}

// The report of the running edition.
std::unique_ptr<PdfReportGenerator> editionReportGenerator(const Project& project,
                                                           MapService& mapService,
                                                           ProgressService& bar,
                                                           NotificationService& notices) {
  // MAP_BRIEF is also the edition for which doExportImpl insists on a title layer, so the two
  // conditions have to stay in step.
  if (project.capabilities().pdfReport == edition::PdfReport::MAP_BRIEF)
    return std::make_unique<QuillonPdfReportGenerator>(project, mapService, bar, notices);
  return std::make_unique<OstrelPdfReportGenerator>(project, mapService, bar, notices);
}

}  // namespace

PdfController::PdfController(QObject* parent)
    : QObject(parent),
      m_layersToExport(new CheckableItemModel(this)),
      m_generatorFactory(&editionReportGenerator) {
  // Connected first: the list is rebuilt before QML bindings on `project`
  // read initialSelectedLayerIndex.
  connect(
      this, &PdfController::projectChanged, this,
      [this] {
        // Sent for a null project too, since hasAnnotations() then turns false and bindings have
        // to hear of it.
        emit hasAnnotationsChanged();
        if (!m_project) return;
        setExportableLayers(m_project->layersModel());
        connectToAnnotationDisplayState();
      },
      Qt::DirectConnection);
  // Turning the control on picks up the current project's annotations at once; turning it off
  // reaches the early return there and leaves the include flag as it is.
  connect(this, &PdfController::controlAnnotationDisplayStateChanged, this,
          &PdfController::connectToAnnotationDisplayState);
}

PdfController::~PdfController() {
  // A running report's job is dropped with m_report: cancelled, it keeps the
  // generator to its end, leaves no file and stops its bar.
  // An export still waiting for its statistics stops its bar with
  // m_statisticsBar.
}

// The projectChanged emit runs the constructor's direct connection first, so the checklist is
// already rebuilt when title and description are taken from the new project. Setting null returns
// before that and keeps the previous title and description.
void PdfController::setProject(Project* project) {
  if (project == m_project) return;
  m_project = project;
  emit projectChanged();
  if (!m_project) return;
  setReportTitle(m_project->projectName());
  setReportDescription(m_project->projectDescription());
}

void PdfController::setBusyStateController(BusyStateController* controller) {
  if (controller == m_busyStateController) return;
  m_busyStateController = controller;
  emit busyStateControllerChanged();
}

void PdfController::setProgressService(ProgressService* service) {
  if (service == m_progressService) return;
  m_progressService = service;
  emit progressServiceChanged();
}

void PdfController::setNotificationService(NotificationService* notices) {
  if (notices == m_notificationService) return;
  m_notificationService = notices;
  emit notificationServiceChanged();
}

void PdfController::setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents) {
  if (usageEvents == m_usageEvents) return;
  m_usageEvents = usageEvents;
  emit usageEventsChanged();
}

void PdfController::setMapService(MapService* mapService) {
  if (mapService == m_mapService) return;
  m_mapService = mapService;
  emit mapServiceChanged();
}

void PdfController::setLocalizationService(LocalizationService* service) {
  if (service == m_localizationService) return;
  m_localizationService = service;
  emit localizationServiceChanged();
}

void PdfController::setReportTitle(const QString& title) {
  if (title == m_reportTitle) return;
  m_reportTitle = title;
  emit reportTitleChanged();
}

void PdfController::setReportDescription(const QString& description) {
  if (description == m_reportDescription) return;
  m_reportDescription = description;
  emit reportDescriptionChanged();
}

void PdfController::setControlAnnotationDisplayState(bool control) {
  if (control == m_controlAnnotationDisplayState) return;
  m_controlAnnotationDisplayState = control;
  emit controlAnnotationDisplayStateChanged();
}

void PdfController::setIncludeBasemap(bool includeBasemap) {
  if (includeBasemap == m_includeBasemap) return;
  m_includeBasemap = includeBasemap;
  emit includeBasemapChanged();
}

void PdfController::setIncludeAnnotations(bool includeAnnotations) {
  if (includeAnnotations == m_includeAnnotations) return;
  m_includeAnnotations = includeAnnotations;
  emit includeAnnotationsChanged();
}

// Keeps the list of picked colours, separate from the plain include flag. A colour is held at most
// once, so picking red twice and dropping it once leaves no red behind. In editions that report
// annotations by colour, an empty list means a report without annotations.
void PdfController::setIncludeAnnotations(bool includeAnnotations, const QColor& color) {
  if (!includeAnnotations) {
    m_annotationColors.removeAll(color);
  } else if (!m_annotationColors.contains(color)) {
    m_annotationColors.append(color);
  }
}

// Has to run before hasAnnotationsWithColor can find anything: that method counts a layer without
// a colour filter as having no match. It covers the layers checked at the time of the call, so
// layers checked later need another call.
void PdfController::calculateAnnotationsByColor() {
  for (AbstractLayerItem* layer : exportHelpers::extractLayersToExport(m_layersToExport)) {
    if (AnnotationModel* model = annotationModelOf(layer)) {
      model->createColorFilter();
      model->getColorFilter()->enterColorState();
    }
  }
}

// True as soon as one checked layer's filter holds the colour; with nothing checked it is false.
bool PdfController::hasAnnotationsWithColor(const QColor& color) const {
  const auto layers = exportHelpers::extractLayersToExport(m_layersToExport);
  return std::any_of(layers.begin(), layers.end(), [&color](const AbstractLayerItem* layer) {
    const AnnotationModel* model = annotationModelOf(layer);
    return model && model->getColorFilter() && model->getColorFilter()->hasColor(color);
  });
}

bool PdfController::hasAnnotations() const {
  const LayersListModel* layers = m_project ? m_project->layersModel() : nullptr;
  return layers && layers->totalNumberOfAnnotations() > 0;
}

// The index is a checklist row, not a row of the project's layer list, because the checklist
// leaves layers out. An index out of range is ignored, which also covers the -1 used when no row
// is selected.
void PdfController::setExportSelectedLayerIndex(int index) {
  if (!m_project || index < 0 || index >= m_layersToExport->rowCount()) return;
  const auto* layer = qobject_cast<AbstractLayerItem*>(m_layersToExport->getItem(index));
  if (layer) m_project->setSelectedLayer(layer->id());
}

void PdfController::setPaperSize(PaperSize paperSize) { m_paperSize = paperSize; }

void PdfController::setUseCustomizedContactDetails(bool useCustomizedContactDetails) {
  m_useCustomizedContactDetails = useCustomizedContactDetails;
}

// Follows the annotation backend of the current project. The former connection is dropped first,
// so repeated calls or a change of project leave one connection, not several that would each
// signal. The include flag is then reset to whether the project has annotations, which overrides
// an earlier choice by the user.
void PdfController::connectToAnnotationDisplayState() {
  if (!m_project || !m_controlAnnotationDisplayState) return;
  QObject::disconnect(m_annotationDisplayConnection);
  if (AnnotationBackend* annotations = m_project->annotationBackend()) {
    m_annotationDisplayConnection =
        connect(annotations, &AnnotationBackend::annotationDisplayStateChanged, this,
                &PdfController::hasAnnotationsChanged);
  }
  setIncludeAnnotations(hasAnnotations());
}

// Rebuilds the checklist in one of two modes. Editions that start from the selected layer get
// every row unchecked and the selected layer's row as the initial one; the others get their
// orthomosaic layers checked and the last of these as the initial row. When nothing matches, the
// initial row is -1.
void PdfController::setExportableLayers(LayersListModel* layers) {
  QVector<CheckableItem> items;
  int selectedRow = -1;
  // Without a project the capabilities of noEdition() decide the mode, so the flag can be read in
  // either case.
  const bool fromOrthomosaic =
      !(m_project ? m_project->capabilities() : edition::noEdition()).exportStartsFromSelectedLayer;
  const AbstractLayerItem* selected = m_project ? m_project->selectedLayer() : nullptr;
  for (int row = 0; layers && row < layers->numLayers(); ++row) {
    AbstractLayerItem* layer = layers->getLayer(row);
    if (!layer || layer->layerType() == LayerType::INVALID || !layer->dataItemAvailable() ||
        static_cast<int>(layer->layerType()) == kTargetedOperationLayerType)
      continue;
    bool checked = false;
    if (fromOrthomosaic) {
      checked = helpers::isOrthomosaicLayer(layer);
      // The size before the append is the row this layer is about to get. With an invalid layer
      // first, then two orthomosaics, the skipped layer takes no row, the orthomosaics land on
      // rows 0 and 1, and selectedRow ends as 1.
      if (checked) selectedRow = items.size();
    } else if (selected && selected->id() == layer->id()) {
      selectedRow = items.size();
    }
    // The row carries the layer as a QObject pointer; setExportSelectedLayerIndex casts it back
    // from there.
    items.append(
        CheckableItem(layer->displayName(), checked, QVariant::fromValue<QObject*>(layer), true));
  }
  // Before the model's reset: QML bindings re-evaluated on the reset read it.
  m_initialSelectedLayerIndex = items.isEmpty() ? -1 : selectedRow;
  m_layersToExport->setItems(items);
}

// Returns without a notice when one of the needed services is missing, and with a log entry when
// an export is already under way. The local busy handle lives until this method returns; by then
// doExportImpl has taken a second handle for the pending report.
void PdfController::doExport(const QUrl& fileUrl) {
  if (!m_project || !m_mapService || !m_progressService || !m_notificationService || !m_usageEvents)
    return;
  if (exporting()) {
    QUARN_LOG(LogLevel::WARNING) << "Export: A PDF report is being exported; the new export "
                                    "is refused.";
    return;
  }
  if (m_project->capabilities().exportStartsFromSelectedLayer) m_project->setSelectedLayer(QUuid());
  // Blocks the project while the export is set up; the report holds its own.
  const std::shared_ptr<BusyStateHandle> setupBusy = newBusyHandle();
  if (setupBusy) setupBusy->setBusyState(BusyStateController::BLOCKED);

  // The bar and the notices are fixed for the length of this export, so a service swapped by QML
  // in the meantime does not split one export over two of them.
  m_bar = m_progressService;
  m_notices = m_notificationService;
  // Covers the wait for the statistics. Its cancel goes to onCancel, whereas a cancel during the
  // report itself belongs to the job's own bar.
  m_statisticsBar = std::make_unique<jobs::BarFeedback>(exportBar());
  connect(m_statisticsBar.get(), &jobs::BarFeedback::cancelled, this, &PdfController::onCancel);
  doExportImpl(
      FileExtensionHelper::appendDefaultSuffix(fileUrl, FileExtensionHelper::Extension::PDF));
}

std::shared_ptr<BusyStateHandle> PdfController::newBusyHandle() const {
  return m_busyStateController ? m_busyStateController->createNewBusyStateHandle() : nullptr;
}

// Sets up the generator and parks the request until the statistics are there. The usage event is
// opened before the first exit, because both error exits go through finishExportWithError, which
// updates and closes that event.
void PdfController::doExportImpl(const QUrl& url) {
  const QVector<AbstractLayerItem*> layers =
      exportHelpers::extractSotredLayersToExport(m_layersToExport);
  QUARN_LOG(LogLevel::NOTICE) << "Export: Starting export of type "
                              << enumeratorName(ExportType::PDF_REPORT).toStdString();
  const QPageSize pageSize = toQPageSize(m_paperSize);
  const edition::Capabilities& edition = m_project->capabilities();
  // By colour, the picked colours decide and the include flag is not looked at: two picked colours
  // give true even if the flag is false.
  const bool withAnnotations =
      edition.reportAnnotationsByColour ? !m_annotationColors.isEmpty() : m_includeAnnotations;
  startAnalytics(layers, withAnnotations);

  std::unique_ptr<PdfReportGenerator> generator =
      m_generatorFactory ? m_generatorFactory(*m_project, *m_mapService, *m_bar, *m_notices)
                         : nullptr;
  if (!generator) {
    finishExportWithError(QStringLiteral("Export: There is no PDF report for this edition."));
    return;
  }
  generator->withBasemap(m_includeBasemap);
  generator->setTitle(m_reportTitle);
  generator->setDescription(m_reportDescription);
  generator->withAnnotations(withAnnotations);
  generator->setUseCustomizedContactDetails(m_useCustomizedContactDetails);
  generator->setAnnotationsColorVector(m_annotationColors);
  // Checked before m_generator and m_pending are set, so a refusal here leaves no half-started
  // export to undo.
  if (edition.pdfReport == edition::PdfReport::MAP_BRIEF && !generator->selectTitleLayer(layers)) {
    finishExportWithError(
        QStringLiteral("Export: Cannot not select title layer for pdf title page."));
    return;
  }
  // Kept as a member during the wait; startReport copies the pointer into the job, which then
  // keeps the generator alive by itself.
  m_generator = std::move(generator);

  auto pending = std::make_unique<PendingReport>();
  pending->layers = layers;
  pending->pageSize = pageSize;
  pending->filePath = url.toLocalFile();
  // The folder named in the final notice: for a file such as /out/map.pdf it is /out, and a path
  // that is itself a folder is used unchanged.
  pending->destinationFolder =
      QFileInfo(pending->filePath).isDir()
          ? url
          : QUrl::fromLocalFile(QFileInfo(pending->filePath).absolutePath());
  pending->busy = newBusyHandle();
  pending->awaited = PdfReportGenerator::requestStatistics(layers);
  // Must be in place before the connections below, since onStatisticsSettled returns at once when
  // there is no pending report.
  m_pending = std::move(pending);
  for (const QPointer<AbstractAsyncStatistics>& statistics : m_pending->awaited) {
    connect(statistics, &AbstractAsyncStatistics::readyChanged, this,
            &PdfController::onStatisticsSettled);
    // Qt clears QPointers before it emits destroyed, so a deleted statistics object already reads
    // as null in the slot and counts as settled. Without this connection its deletion would leave
    // the export waiting.
    connect(statistics, &QObject::destroyed, this, &PdfController::onStatisticsSettled);
  }
  emit exportingChanged();
  // Called directly because no signal will come if nothing was requested or everything is ready
  // already; the report then starts right here.
  onStatisticsSettled();
}

// Runs on each change of an awaited statistics object and starts the report when the last one has
// settled. Settled means ready, deleted or no longer requested, so statistics that were given up
// do not hold the export back.
void PdfController::onStatisticsSettled() {
  if (!m_pending) return;
  auto& awaited = m_pending->awaited;
  // Moves those still being waited for to the front and returns the start of the settled rest.
  // From A ready, B waiting, C deleted it makes B, A, C with the iterator at A; A and C are
  // erased, and B keeps the report waiting.
  const auto settled = std::stable_partition(
      awaited.begin(), awaited.end(), [](const QPointer<AbstractAsyncStatistics>& statistics) {
        return !statistics.isNull() && !statistics->ready() && statistics->statisticsRequested();
      });
  // Disconnected before the erase, while the pointers are still at hand; a deleted object has no
  // connection left to cut.
  for (auto it = settled; it != awaited.end(); ++it) {
    if (*it) disconnect(*it, nullptr, this, nullptr);
  }
  awaited.erase(settled, awaited.end());
  if (!awaited.empty()) return;
  // Taking the report out empties m_pending before the job starts, so a later call of this slot
  // returns at its first line and cannot start a second report.
  const std::unique_ptr<PendingReport> report = std::move(m_pending);
  startReport(*report);
}

// Shared by the statistics' bar and the report's bar, so that the change from one to the other
// keeps message and cancel question the same.
jobs::JobOptions PdfController::exportBar() const {
  return {tr("Exporting…"), true, notification::Code::CONFIRM_CANCEL_PROCESSING, m_bar};
}

void PdfController::startReport(const PendingReport& report) {
  // The job opens a bar of its own with the same message and question, and
  // its cancel reaches the report alone; the statistics' bar, taken over,
  // goes without a trace.
  m_reportRunning = true;
  // The job captures copies and not the controller: the pending report is destroyed as soon as
  // onStatisticsSettled returns, and the job can outlive both. Just the end handler, which is
  // given this object as its context, uses the controller.
  m_report = jobs::runJob(
      this,
      [generator = m_generator, layers = report.layers, pageSize = report.pageSize,
       filePath = report.filePath, busy = report.busy](jobs::JobFeedback& feedback) {
        return generator->generate(layers, pageSize, filePath, busy, feedback);
      },
      [this, folder = report.destinationFolder](jobs::JobResult<ExportResult> outcome) {
        onReportEnded(std::move(outcome), folder);
      },
      exportBar());
  m_statisticsBar.reset();
}

// Goes by the boxes checked now, not by the layers the export began with. Layers that are not
// image layers are passed over.
void PdfController::cancelLayerRequests() {
  for (AbstractLayerItem* layer : exportHelpers::extractLayersToExport(m_layersToExport)) {
    if (ImageLayerItem* image = qobject_cast<ImageLayerItem*>(layer))
      image->cancelAllAsyncRequests();
  }
}

// Ends an export that is still waiting for statistics. The pending report and the generator are
// dropped before endExport, so nothing of this export is left when exportingChanged goes out.
void PdfController::onCancel() {
  QUARN_LOG(LogLevel::NOTICE) << "Export cancelled";
  cancelLayerRequests();
  if (!m_pending) return;
  // No report runs yet: the export ends here, with nothing written.
  for (const QPointer<AbstractAsyncStatistics>& statistics : m_pending->awaited) {
    // The statistics objects live on and may be awaited by a later export; a connection left here
    // would then call the slot twice for one change.
    if (statistics) disconnect(statistics, nullptr, this, nullptr);
  }
  m_pending.reset();
  m_generator.reset();
  endExport(ExportResult(Result::CANCELLED), QUrl(), true);
}

// Does nothing when the bar is gone already, as it is once startReport has handed over to the
// job's bar.
void PdfController::endProgress() {
  if (m_statisticsBar) m_statisticsBar->finish();
  m_statisticsBar.reset();
}

void PdfController::onReportEnded(jobs::JobResult<ExportResult> outcome,
                                  const QUrl& destinationFolder) {
  // Cleared first, so that listeners to the exportingChanged sent by endExport find the report no
  // longer running.
  m_reportRunning = false;
  m_generator.reset();
  if (outcome.cancelled()) {
    QUARN_LOG(LogLevel::NOTICE) << "Export cancelled";
    cancelLayerRequests();
  }
  // A report that returned tells its own end, a late cancel included; one
  // cancelled before it began or one that threw tells none.
  const ExportResult result = outcome.hasValue()    ? outcome.value()
                              : outcome.cancelled() ? ExportResult(Result::CANCELLED)
                                                    : ExportResult(Result::FAILED);
  // The job has closed its own bar, and the statistics' bar went in startReport, so there is none
  // to end here.
  endExport(result, destinationFolder, false);
}

// The common end of cancelled, failed and finished exports. An incomplete report counts as
// exported: it gets the folder notice and moves the project on like a full one. A cancelled one
// has the files it lists deleted. exportingChanged comes last, when files, notices and project
// state are settled.
void PdfController::endExport(const ExportResult& result, const QUrl& destinationFolder,
                              bool endBar) {
  sendAnalytics(result);
  if (endBar) endProgress();
  exportNotices::showFinishNotices(*m_notices, result.result, result.messages);
  if (result == Result::SUCCESS || result == Result::INCOMPLETE) {
    exportNotices::showExportedTo(*m_notices, destinationFolder.toLocalFile());
    // The project may have been set to null while the report ran, hence the check.
    if (m_project) m_project->goToNextProjectState();
  } else if (result == Result::CANCELLED) {
    for (const QString& file : result.files) fileService::deleteFile(file);
  }
  emit exportingChanged();
}

// For failures during set-up, before a pending report exists and before exportingChanged was sent;
// so it sends no such signal either. It needs the usage event and m_notices, which doExport and
// startAnalytics have set by then.
void PdfController::finishExportWithError(const QString& message) {
  QUARN_LOG(LogLevel::ERROR) << message.toStdString();
  sendAnalytics(ExportResult(Result::FAILED));
  m_notices->showNotification(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
  endProgress();
}

// Opens the usage event that sendAnalytics later completes. Types are listed once per list, but
// one type can stand in both: with two layers of the same type and one of them checked, it is in
// exported and in notExported, and the layer count is 1.
void PdfController::startAnalytics(const QVector<AbstractLayerItem*>& layers,
                                   bool withAnnotations) {
  QStringList exported;
  QStringList notExported;
  for (AbstractLayerItem* layer : exportHelpers::extractAllExportableLayers(m_layersToExport)) {
    QStringList& list = layers.contains(layer) ? exported : notExported;
    const QString type = enumeratorName(layer->layerType());
    if (!list.contains(type)) list.append(type);
  }
  // Result, page count and file size are starting values. The result is overwritten at the end of
  // the export in each case, the other two just after a success.
  m_usageEvents->initMixpanelEvent(
      MixpanelEventType::ITEMS_EXPORTED,
      {{MixpanelProperty::EXPORT_TYPE, enumeratorName(ExportType::PDF_REPORT)},
       {MixpanelProperty::EXPORTED_LAYER_TYPES, exported},
       {MixpanelProperty::LAYER_TYPES_NOT_EXPORTED, notExported},
       {MixpanelProperty::EXPORT_PAGE_SIZE, QPageSize::key(toQPageSize(m_paperSize).id())},
       {MixpanelProperty::EXPORT_ANNOTATIONS, withAnnotations},
       {MixpanelProperty::EXPORT_CUSTOM_PDF, m_useCustomizedContactDetails},
       {MixpanelProperty::EXPORTED_PAGES_COUNT, 0},
       {MixpanelProperty::EXPORTED_FILE_SIZE, 0},
       {MixpanelProperty::EXPORTED_LAYERS_COUNT, layers.size()},
       {MixpanelProperty::EXPORT_RESULT, QStringLiteral("SUCCESS")}});
}

// Expects the event opened by startAnalytics. Size and pages are filled in for a full success that
// lists a file, and the size is that of the first file; an incomplete, failed or cancelled export
// keeps the zeros.
void PdfController::sendAnalytics(const ExportResult& result) {
  using application::mixpanel::ValueSetMethod;
  m_usageEvents->updateMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED,
                                     MixpanelProperty::EXPORT_RESULT, enumeratorName(result.result),
                                     ValueSetMethod::SET);
  if (result.result == Result::SUCCESS && !result.files.isEmpty()) {
    m_usageEvents->updateMixpanelEvent(
        MixpanelEventType::ITEMS_EXPORTED, MixpanelProperty::EXPORTED_FILE_SIZE,
        helpers::formatDataSize(QFileInfo(result.files.first()).size(), 1), ValueSetMethod::SET);
    m_usageEvents->updateMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED,
                                       MixpanelProperty::EXPORTED_PAGES_COUNT, result.pagesCount,
                                       ValueSetMethod::SET);
  }
  m_usageEvents->finishMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED);
}

}  // namespace application::exports
