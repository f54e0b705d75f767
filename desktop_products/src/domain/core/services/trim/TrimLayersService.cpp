/*
 * Offers the image layers that the selected boundary touches as a check list and trims the checked
 * ones in a background job. A change of boundary refills the list and the total size through
 * offerLayersToTrim. doTrim starts the usage event, compares that size with the free space and
 * reaches doTrimImpl either directly or through the warning's YES callback. doTrimImpl packs a
 * request and a context for trimLayers on the worker, and finishRun then brings the outcome into
 * the project. The flag in m_running is shared with the job's end and keeps a second run out until
 * that end is through.
 */
#include "domain/core/services/trim/TrimLayersService.h"

#include <QCoreApplication>

#include <atomic>

#include "Common/utils/Log.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "application/desktop_common/EnumConversions.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/AbstractProject.h"
#include "domain/core/models/BoundaryFilterModel.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListFilterModel.h"
#include "domain/core/models/SortedDisplayNamesModel.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/trim/TrimOffer.h"
#include "domain/core/services/trim/TrimRun.h"
#include "domain/core/services/trim/TrimmedLayerFile.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

namespace core::services {

using application::Result;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using application::mixpanel::ValueSetMethod;
using quarn::log::LogLevel;

namespace {

QVector<const ImageLayerItem*> imageLayersOf(const LayersListFilterModel& layers) {
  QVector<const ImageLayerItem*> items;
  // Pointers are passed on unchecked, null ones included, because offerLayersToTrim logs and skips
  // those.
  for (int row = 0; row < layers.rowCount(); ++row) items.push_back(layers.getImageLayer(row));
  return items;
}

QUuid selectedLayerIdOf(const LayersListFilterModel& layers) {
  const ImageLayerItem* selected = layers.selectedImageLayer();
  // With no layer selected the null id matches no layer that has a real id, so the check list
  // starts with nothing checked.
  return selected ? selected->id() : QUuid();
}

// Runs on the worker after each layer.
void sendMixpanelEvent(application::mixpanel::MixpanelRecorder& usageEvents, bool success,
                       application::ImageLayerType type, const QString& filePath) {
  // A failed layer only raises the failure counter. Its type and file size are left out, so the
  // other figures describe trimmed layers alone.
  if (!success) {
    usageEvents.updateMixpanelEvent(MixpanelEventType::LAYER_TRIMED,
                                    MixpanelProperty::NUMBER_OF_TRIMMING_FAILED, 1,
                                    ValueSetMethod::ADD);
    return;
  }
  // APPEND_UNIQUE keeps one entry per type: two trimmed DSM layers and one INDEX layer give two
  // types here, while the counter below reaches 3.
  usageEvents.updateMixpanelEvent(MixpanelEventType::LAYER_TRIMED,
                                  MixpanelProperty::TRIMED_LAYER_TYPES,
                                  application::enumeratorName(type), ValueSetMethod::APPEND_UNIQUE);
  usageEvents.updateMixpanelEvent(MixpanelEventType::LAYER_TRIMED,
                                  MixpanelProperty::NUMBER_OF_TRIMED_LAYER, 1, ValueSetMethod::ADD);
  // The size is read from the new raster, so this must run after the file was written. trimLayers
  // calls layerDone after the raster step for that reason.
  usageEvents.updateMixpanelEvent(MixpanelEventType::LAYER_TRIMED,
                                  MixpanelProperty::NEEDED_DISK_SPACE_TRIMMING,
                                  fileService::fileSizeBytes(filePath), ValueSetMethod::ADD);
}

void showTrimFailed(NotificationService& notices, const QStringList& failedLayers) {
  NotificationData notice = notices.composeNotification(notification::Type::ERROR,
                                                        notification::Code::TRIM_LAYERS_FAILED, 0);
  // The list is empty when the run failed before it reached a layer, for example without a
  // boundary or when the job threw. The notice then shows its standard message alone.
  if (!failedLayers.isEmpty()) {
    // The message is rich text; layer names are the user's own text.
    notice.message += "<br>" + failedLayers.join(", ").toHtmlEscaped();
  }
  notices.show(notice);
}

// The end of a run, on the main thread.
void finishRun(AbstractProject* project, NotificationService& notices, const TrimRunResult& run,
               const QString& dataFolder, const std::shared_ptr<ImageManager>& imageManager) {
  // Pairs with the handOver that trimLayers makes for each layer it returns. It comes before any
  // other use of the layers, also on the path that deletes them.
  for (ImageLayerItem* layer : run.layers) velmora::sys::takeOver(layer);
  if (project == nullptr) {
    // With the project gone nobody else owns these layers. The files go first, because
    // discardTrimmedLayerFiles still needs the layer item.
    for (ImageLayerItem* layer : run.layers) {
      trimmedLayerFile::discardTrimmedLayerFiles(layer, dataFolder, imageManager);
      delete layer;
    }
    return;
  }
  // An incomplete run still adds the layers it made: their rasters are
  // written and they are the user's.
  if (!run.layers.isEmpty()) project->insertLayers(run.layers);
  // INCOMPLETE and FAILED both raise the notice. A cancelled run reports SUCCESS with no layers,
  // so it passes here silently and still moves the project to its next state.
  if (run.result != Result::SUCCESS) showTrimFailed(notices, run.failedLayers);
  project->goToNextProjectState();
}

}  // namespace

TrimLayersService::TrimLayersService(AbstractProject* project,
                                     const application::paths::Folders& folders,
                                     ProgressService& bar, NotificationService& notices,
                                     application::mixpanel::MixpanelRecorder& usageEvents,
                                     BusyStateController* busyState, QObject* parent)
    : QObject(parent),
      m_project(project),
      m_usageEvents(usageEvents),
      m_folders(folders),
      m_bar(bar),
      m_notices(notices),
      m_busyState(busyState),
      m_layersToTrim(new CheckableItemModel(this)),
      m_boundaryFilter(std::make_unique<BoundaryFilterModel>(project->boundaryModel(), nullptr)),
      m_sortedBoundaries(
          std::make_unique<SortedDisplayNamesModel>(m_boundaryFilter.get(), nullptr)),
      m_layersFilter(
          std::make_unique<LayersListFilterModel>(project->layersModel(), project->selectedLayer(),
                                                  LayersListFilterModel::IMAGE_LAYERS, nullptr)) {
  // Registered under the service's own scope as well, since the alias in the class gives the type
  // a second name that Qt's name lookup would not connect with the first.
  qRegisterMetaType<TrimLayerData>("core::services::TrimLayersService::TrimLayerData");
  // The accepted types are set before the first item is selected, so that the selection is made
  // among the boundaries this mode accepts.
  m_boundaryFilter->addAcceptedGeometryType(geometry::VisualGeometryType::BOUNDARY);
  m_boundaryFilter->addAcceptedGeometryType(geometry::VisualGeometryType::UNSET);
  m_boundaryFilter->setSelectedOrFirstItem();
  connect(m_boundaryFilter.get(), &AbstractLayerItemFilterModel::selectedIndexChanged, this,
          [this] { extractLayersToTrim(m_boundaryFilter->selectedBoundary()); });
  // The selection above was made before the signal was connected, so the list has to be filled
  // once by hand. Later changes arrive through the connection.
  extractLayersToTrim(m_boundaryFilter->selectedBoundary());
}

TrimLayersService::~TrimLayersService() {
  m_usageEvents.finishMixpanelEvent(MixpanelEventType::LAYER_TRIMED);
}

SortedDisplayNamesModel* TrimLayersService::sortedBoundaryModel() const {
  return m_sortedBoundaries.get();
}

void TrimLayersService::extractLayersToTrim(const BoundaryItem* boundary) {
  const std::shared_ptr<ImageManager> images = m_project ? m_project->imageManager() : nullptr;
  // Happens once the project is deleted, as m_project is a QPointer, or when it has no image
  // manager. The old list and size stay and no signal is sent.
  if (!images) return;
  const std::optional<TrimOffer> offer = offerLayersToTrim(
      imageLayersOf(*m_layersFilter), selectedLayerIdOf(*m_layersFilter), boundary, *images);
  if (!offer) return;
  // Size and entries come from the same offer and are replaced together, so the disk check in
  // doTrim matches the list on screen. An offer without entries also lands here and empties the
  // list.
  m_totalSizeBytes = offer->totalSizeBytes;
  m_layersToTrim->setItems(offer->entries);
  emit layersToTrimModelChanged();
}

QUuid TrimLayersService::layerId(int row) const {
  if (!m_layersToTrim->isIndexValid(row)) return {};
  const QVariant reference =
      m_layersToTrim->data(m_layersToTrim->index(row), CheckableItemModel::ItemReference);
  // A reference of another type gives a null id, the same answer as for an invalid row.
  return reference.canConvert<TrimLayerData>() ? reference.value<TrimLayerData>().id : QUuid();
}

QUuid TrimLayersService::boundaryId(int) const {
  const BoundaryItem* boundary = m_boundaryFilter->selectedBoundary();
  return boundary ? boundary->id() : QUuid();
}

bool TrimLayersService::boundaryIntersectsLayer(const BoundaryItem* boundary,
                                                const LayersListFilterModel* layers,
                                                const std::shared_ptr<ImageManager>& imageManager) {
  if (boundary == nullptr || layers == nullptr || !imageManager) return false;
  const std::optional<TrimOffer> offer =
      offerLayersToTrim(imageLayersOf(*layers), {}, boundary, *imageManager);
  return offer && !offer->entries.isEmpty();
}

void TrimLayersService::initMixpanelEventInfo() {
  // The counters start at 0 and the type list empty because later updates add to them. With two
  // layers trimmed and one failed, the event ends with 2 and 1.
  m_usageEvents.initMixpanelEvent(
      MixpanelEventType::LAYER_TRIMED,
      {{MixpanelProperty::PROJECT_ID, m_project ? m_project->projectId() : QString()},
       {MixpanelProperty::TRIMED_LAYER_TYPES, QStringList()},
       {MixpanelProperty::NUMBER_OF_TRIMED_LAYER, 0},
       {MixpanelProperty::NUMBER_OF_TRIMMING_FAILED, 0},
       {MixpanelProperty::LOW_DISK_SPACE_WARNED_TRIMMING, false},
       {MixpanelProperty::NEEDED_DISK_SPACE_TRIMMING, 0}});
}

bool TrimLayersService::refusedWhileRunning() const {
  // The flag is a plain bool without a lock: it is read here and written in doTrimImpl and in the
  // end of the job, which are all on the main thread.
  if (!*m_running) return false;
  QUARN_LOG(LogLevel::WARNING) << "Trim: a trim is running; another one is not started";
  return true;
}

void TrimLayersService::doTrim() {
  // The project's gone: there is nothing to trim, nor anywhere to ask.
  if (!m_project || refusedWhileRunning()) return;
  // Started before the disk check so that the warning below is recorded in the same event.
  // doTrimImpl does not start it again when it is called from the callback.
  initMixpanelEventInfo();
  const lowDiskSpaceChecker::DiskSpaceCheckResult check =
      lowDiskSpaceChecker::hasSufficientDiskSpaceForTrimming(m_folders.dataFolder(),
                                                             m_totalSizeBytes);
  if (check.sufficient) {
    doTrimImpl();
    return;
  }
  NotificationData notice = m_notices.composeNotification(
      notification::Type::WARNING, notification::Code::LOW_DISK_SPACE_FOR_TRIMMING, 0);
  notice.message = notice.message.arg(trimmedLayerFile::lowSpaceNoticeSize(check));
  // The notice can outlive the service, so its callback holds a guarded pointer and does nothing
  // once the service is deleted.
  const QPointer<TrimLayersService> guard(this);
  // Only YES gets a callback here. Any other answer leaves the run unstarted and the running flag
  // untouched.
  notice.callbacks[notification::YES] = [guard] {
    if (guard) guard->doTrimImpl();
  };
  m_notices.show(notice);
  m_usageEvents.updateMixpanelEvent(MixpanelEventType::LAYER_TRIMED,
                                    MixpanelProperty::LOW_DISK_SPACE_WARNED_TRIMMING);
}

void TrimLayersService::doTrimImpl() {
  // The low-space warning may be answered while a run started meanwhile.
  if (!m_project || refusedWhileRunning()) return;
  // The worker reads only this copy: the lists stay editable on this thread.
  const TrimRequest request =
      makeTrimRequest(*m_layersToTrim, m_boundaryFilter->selectedBoundary());

  // Stays empty without a busy state controller. Otherwise the end callback holds a copy, which
  // keeps the handle alive after this method returns.
  std::shared_ptr<BusyStateHandle> busy;
  if (m_busyState) {
    busy = m_busyState->createNewBusyStateHandle();
    busy->setBusyState(BusyStateController::BUSY);
  }

  TrimRunContext context;
  context.dataFolder = m_folders.dataFolder();
  // A snapshot of the names in use now. trimLayers adds the names it gives out to its own copy.
  context.takenNames = m_project->layerNames();
  context.projectThread = m_project->thread();
  context.imageManager = m_project->imageManager();
  context.capabilities = m_project->capabilities();
  // Captures the recorder itself and not the service, because the worker may call this after the
  // service was deleted.
  context.layerDone = [&usageEvents = m_usageEvents](const TrimLayerData& layer, bool trimmed,
                                                     const QString& path) {
    sendMixpanelEvent(usageEvents, trimmed, layer.imageLayerType, path);
  };
  jobs::JobOptions bar;
  bar.progressMessage = tr("Trimming…");
  bar.cancellable = true;
  bar.bar = &m_bar;

  // The end needs only the project, which may be gone by then, so the run is
  // bound to the application, not to the service; the busy state lasts
  // until the run has ended.
  const QPointer<AbstractProject> project = m_project;
  *m_running = true;
  // The running flag is raised before the job starts and lowered as the last step of its end, so a
  // new run is also refused while finishRun is still inserting layers or showing the notice.
  jobs::runJob(
      QCoreApplication::instance(),
      [request, context](jobs::JobFeedback& feedback) {
        TrimRunResult run = trimLayers(request, context, feedback);
        // INCOMPLETE counts as failed for the job too. The result is returned all the same, as it
        // carries the layers that were made and the names of those that were not.
        if (run.result != Result::SUCCESS) feedback.markFailed();
        return run;
      },
      [project, notices = &m_notices, busy, running = m_running, folder = context.dataFolder,
       images = context.imageManager](jobs::JobResult<TrimRunResult> outcome) {
        // Cancelled before it began, the run made nothing; one that threw
        // failed.
        TrimRunResult empty;
        // A fresh TrimRunResult says FAILED, which would raise a failure notice for a job
        // cancelled before it began. That case is therefore turned into SUCCESS.
        empty.result = outcome.failed() ? Result::FAILED : Result::SUCCESS;
        finishRun(project.data(), *notices, outcome.hasValue() ? outcome.value() : empty, folder,
                  images);
        *running = false;
      },
      std::move(bar))
      .detach();
}

}  // namespace core::services
