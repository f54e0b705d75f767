/*
 * Runs a project's two index tools, the generator of built-in indices and the calculator for
 * custom formulas, and puts the layers they make into the project. Starting one tool drops the
 * other's backend, and the project state decides when a backend is made or dropped. Generating and
 * applying first check the disk space, then start a background job in two halves: `work` computes
 * with the backend and touches nothing of the service, while `done` takes the layers over, reports
 * failures, inserts what was made and drops the backend. The busy handle travels in `done` and so
 * lasts as long as the job needs it.
 */
#include "domain/core/services/indexservice/IndexService.h"

#include <QPointer>

#include <algorithm>
#include <memory>

#include "Common/utils/Log.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/AbstractProject.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/indexcalculator/IndexCalculatorBackend.h"
#include "domain/core/services/indexgenerator/IndexGeneratorBackend.h"
#include "domain/core/services/indexgenerator/IndexLayerOutput.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

using application::ProjectState;
using application::Result;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using application::mixpanel::ValueSetMethod;
using quarn::log::LogLevel;

namespace {

// Shared because the callbacks that capture the handle can be copied: it lives until the last copy
// of `done` is gone. Without a controller it is null, so test it before changing the state.
std::shared_ptr<BusyStateHandle> busyHandle(BusyStateController* controller,
                                            BusyStateController::BusyState state) {
  if (controller == nullptr) return nullptr;
  std::shared_ptr<BusyStateHandle> handle = controller->createNewBusyStateHandle();
  handle->setBusyState(state);
  return handle;
}

// Serves as the estimate for the size of one index raster. Without a source, a manager or a loaded
// image it gives 0, and the disk check is then asked for no space at all.
qint64 sourceFileBytes(AbstractProject& project, const ImageLayerItem* source) {
  const std::shared_ptr<ImageManager> manager = project.imageManager();
  const std::shared_ptr<GeoTiffImage> image =
      source && manager ? manager->getGeoTiffImage(source->id()) : nullptr;
  return image ? image->fileSizeBytes() : 0;
}

// Runs `proceed` at once when the check found enough space; otherwise shows
// the low-space warning, whose "Continue" runs it ("Cancel" does nothing),
// and records in the event's `warned` property that the user was warned.
void proceedWithEnoughDiskSpace(NotificationService& notices,
                                application::mixpanel::MixpanelRecorder& usageEvents,
                                const lowDiskSpaceChecker::DiskSpaceCheckResult& check,
                                notification::Code code, MixpanelEventType event,
                                MixpanelProperty warned, QObject* context,
                                const std::function<void()>& proceed) {
  // With enough space `proceed` runs before this function returns; otherwise it runs later, from
  // the notice, or not at all. Callers therefore put nothing after the call that counts on it
  // having run.
  if (check.sufficient) {
    proceed();
    return;
  }
  NotificationData notice = notices.composeNotification(notification::Type::WARNING, code, 0);
  // Fills the placeholder in the notice's text with the free space, not with the space needed.
  notice.message = notice.message.arg(helpers::formatDataSize(check.availableBytes, 1));
  // The user may answer long after this returns. `proceed` holds a plain pointer to the service,
  // so it may run only while the context still exists; a QPointer turns null when its object is
  // destroyed.
  const QPointer<QObject> guard(context);
  notice.callbacks[notification::YES] = [guard, proceed] {
    if (guard) proceed();
  };
  notices.show(notice);
  // Stands outside the callback, so the warning is recorded whichever way the user answers.
  usageEvents.updateMixpanelEvent(event, warned);
}

// Whether the index layer's raster has a value anywhere: its histogram,
// made when the raster was attached, counts its values.
bool hasValues(AbstractProject& project, const ImageLayerItem& item) {
  const std::shared_ptr<ImageManager> manager = project.imageManager();
  const std::shared_ptr<GeoTiffImage> image =
      manager ? manager->getGeoTiffImage(item.id()) : nullptr;
  if (!image) return true;  // nothing to tell by
  const auto buckets = image->histogram().buckets;
  // An empty bucket list counts as "no value", as any_of over nothing is false.
  return std::any_of(buckets.begin(), buckets.end(), [](unsigned long count) { return count > 0; });
}

// The error notice `code` with `message` in place of its own, which names
// no reason.
void showNoValueNotice(NotificationService& notices, notification::Code code,
                       const QString& message) {
  NotificationData notice = notices.composeNotification(notification::Type::ERROR, code, 0);
  notice.message = message;
  notices.show(notice);
}

}  // namespace

// The project is the QObject parent, so the service is destroyed with it and the plain project
// pointer stays valid. The objects taken by reference have to outlive the service. The signal is
// matched by its text at run time: the argument types in SIGNAL and SLOT must keep the spelling of
// their declarations, as a mismatch gives a warning when running and no compile error.
IndexService::IndexService(AbstractProject* project, core::DataStorageManager& storage,
                           const application::paths::Folders& folders, ProgressService& progress,
                           NotificationService& notices,
                           application::mixpanel::MixpanelRecorder& usageEvents,
                           BusyStateController* busyState)
    : QObject(project),
      m_project(project),
      m_storage(storage),
      m_folders(folders),
      m_progress(progress),
      m_notices(notices),
      m_usageEvents(usageEvents),
      m_busyState(busyState) {
  // Connected by name: the project's own class declares the signal.
  connect(project,
          SIGNAL(projectStateChanged(application::ProjectState, application::ProjectState)), this,
          SLOT(onProjectStateChanged(application::ProjectState, application::ProjectState)));
}

IndexService::~IndexService() = default;

// The old state's tool is dropped before the new one is made. Entering INDEX creates the generator
// here, whereas the calculator is not created on a state change: initIndexCalculatorBackend makes
// it and then sets the state itself.
void IndexService::onProjectStateChanged(ProjectState oldState, ProjectState newState) {
  if (oldState == ProjectState::INDEX && m_generator) dropGenerator(true);
  if (newState == ProjectState::INDEX) initIndexGeneratorBackend();
  // Leaving the calculator without applying drops it, and with it its
  // preview; an apply run leaves the state itself and keeps the calculator
  // until the run ends.
  if (oldState == ProjectState::INDEX_CALCULATOR && newState != ProjectState::INDEX_CALCULATOR &&
      m_calculator && !m_applying) {
    dropCalculator(true);
  }
}

// Pass false for `notify` when a replacement follows at once, so that listeners get one signal and
// not two. Does nothing without a generator.
void IndexService::dropGenerator(bool notify) {
  if (m_generator == nullptr) return;
  // Cuts every connection from the backend's signals, so nothing it emits before its deletion
  // reaches a listener. Deletion is deferred because this can be called while one of the backend's
  // own functions is still on the stack.
  QObject::disconnect(m_generator, nullptr, nullptr, nullptr);
  m_generator->deleteLater();
  // Cleared before the signal, so a listener that asks for the backend gets null and not an object
  // about to be deleted.
  m_generator = nullptr;
  if (notify) emit indexGeneratorBackendChanged();
}

// Same steps and order as dropGenerator. It does not look at m_applying itself; the caller has to
// make sure that no apply run still works with the calculator.
void IndexService::dropCalculator(bool notify) {
  if (m_calculator == nullptr) return;
  QObject::disconnect(m_calculator, nullptr, nullptr, nullptr);
  m_calculator->deleteLater();
  m_calculator = nullptr;
  if (notify) emit indexCalculatorBackendChanged();
}

void IndexService::initIndexGeneratorBackend() {
  dropCalculator(true);
  setIndexGeneratorBackend(
      new IndexGeneratorBackend(m_project->layersModel(), m_project->selectedLayer(),
                                m_project->imageManager(), m_progress, m_usageEvents, this));
  // The backend picks its own source, which need not be the layer selected in the project, so the
  // project's selection is made to follow it.
  if (const ImageLayerItem* source = m_generator->selectedSourceLayer()) {
    m_project->selectAndCenterLayer(source->id());
  }
}

// The generator goes first. When the state then changes away from INDEX, onProjectStateChanged
// finds none left and does not drop or signal a second time.
void IndexService::initIndexCalculatorBackend() {
  dropGenerator(true);
  setIndexCalculatorBackend(new IndexCalculatorBackend(
      m_project->layersModel(), m_project->selectedLayer(), m_project->imageManager(), m_storage,
      m_progress, m_notices, m_usageEvents, m_folders, this));
  // Set last, so that whatever reacts to the new state already finds the calculator in place.
  m_project->setProjectState(ProjectState::INDEX_CALCULATOR);
}

void IndexService::setIndexGeneratorBackend(IndexGeneratorBackend* backend) {
  // Without this return, setting the current backend again would schedule the very object being
  // kept for deletion.
  if (backend == m_generator) return;
  // No signal here: the one at the end covers both the removal and the new backend, and is sent
  // once the event info is set up.
  dropGenerator(false);
  m_generator = backend;
  if (m_generator) m_generator->initMixpanelEventInfo(m_project->projectId());
  emit indexGeneratorBackendChanged();
}

void IndexService::setIndexCalculatorBackend(IndexCalculatorBackend* backend) {
  if (backend == m_calculator) return;
  dropCalculator(false);
  m_calculator = backend;
  if (m_calculator) m_calculator->initMixpanelEventInfo(m_project->projectId());
  emit indexCalculatorBackendChanged();
}

void IndexService::setIndexGeneratorSelectedSourceLayer(int row) {
  if (m_generator == nullptr) return;
  m_generator->setSelectedSourceLayer(row);
  if (const ImageLayerItem* source = m_generator->selectedSourceLayer()) {
    m_project->selectAndCenterLayer(source->id());
  }
}

// Unlike the generator's counterpart, this leaves the project's selection and view as they are.
void IndexService::setIndexCalculatorSelectedSourceLayer(int row) {
  if (m_calculator) m_calculator->setSelectedSourceLayer(row);
}

void IndexService::generateIndices() {
  if (m_generator == nullptr) return;
  // One source size for each checked index: a source of 500 MB with three indices asks for 1500
  // MB. The product is computed in 64 bits, as the file size is a qint64.
  const qint64 needed = sourceFileBytes(*m_project, m_generator->selectedSourceLayer()) *
                        m_generator->numberOfIndiciesToGenerate();
  proceedWithEnoughDiskSpace(
      m_notices, m_usageEvents,
      lowDiskSpaceChecker::hasSufficientDiskSpaceForIndexGeneration(m_folders.dataFolder(), needed),
      notification::Code::LOW_DISK_SPACE_FOR_INDEX_GENERATION, MixpanelEventType::INDEX_GENERATION,
      MixpanelProperty::LOW_DISK_SPACE_WARNED_INDEX_GENERATION, this,
      [this] { generateIndicesImpl(); });
}

void IndexService::generateIndicesImpl() {
  // Checked again because the user may press "Continue" after the generator has been dropped.
  if (m_generator == nullptr) return;
  const auto busy = busyHandle(m_busyState, BusyStateController::BLOCKED);
  // Copied into a local so that `work` captures the backend and not the service, whose members
  // belong to this thread.
  IndexGeneratorBackend* generator = m_generator;
  const QString data = m_folders.dataFolder();
  // A snapshot taken before the job starts, so `work` never reads the project's layers while they
  // may change here. Unique names are worked out against this set.
  const QSet<QString> names = m_project->layerNames();
  QThread* target = thread();
  // Each run is bound to the service alone: it ends with it.
  auto work = [=](jobs::JobFeedback& feedback) {
    return generator->generateIndices(data, data, names, target, feedback);
  };
  auto done = [this, busy](jobs::JobResult<IndexGeneratorBackend::LayersResult> outcome) {
    // A run that threw made nothing; one cancelled before it began, neither.
    const IndexGeneratorBackend::LayersResult result =
        outcome.valueOr({{}, outcome.cancelled() ? Result::SUCCESS : Result::FAILED});
    // Comes before anything else reads the layers, since `work` filled them on the job's thread.
    for (ImageLayerItem* item : result.layers) velmora::sys::takeOver(item);
    // INCOMPLETE counts as an error too: with two of three indices made, the user sees the notice
    // and still gets the two layers. A cancelled run reports SUCCESS with no layers, so it passes
    // both blocks in silence.
    if (result.result != Result::SUCCESS) {
      m_notices.showNotification(notification::Type::ERROR,
                                 notification::Code::GENERATE_INDICES_FAILED);
    }
    // An incomplete run still inserts the layers it made: they are the
    // user's and their rasters are written.
    if (!result.layers.isEmpty()) {
      const int n = result.layers.size();
      m_usageEvents.updateMixpanelEvent(MixpanelEventType::PROJECT_CLOSED,
                                        MixpanelProperty::NUMBER_OF_CREATED_DATA_UNITS, n,
                                        ValueSetMethod::ADD);
      m_usageEvents.updateMixpanelEvent(MixpanelEventType::PROJECT_CLOSED,
                                        MixpanelProperty::NUMBER_OF_BUILTIN_INDICES_GENERATED, n,
                                        ValueSetMethod::ADD);
      if (m_generator) {
        m_usageEvents.updateMixpanelEvent(
            MixpanelEventType::PROJECT_CLOSED, MixpanelProperty::NAMES_OF_BUILTIN_INDICES_GENERATED,
            m_generator->namesOfIndicesToGenerate(), ValueSetMethod::SET);
      }
      // The run made the alphabetically last index first; the layers go in
      // in that order, and the one made last (NDVI of NDVI and VARI) is
      // selected.
      for (ImageLayerItem* item : result.layers) {
        item->setLayerCreationType(application::LayerCreationType::PROCESSED);
      }
      // From here on the project has the layers. The creation type is set beforehand, so that it
      // is right when the insertion becomes known.
      m_project->insertLayers(result.layers);
      m_project->selectAndCenterLayer(result.layers.back()->id());
    }
    // Dropped before the state leaves INDEX, so onProjectStateChanged has nothing left to drop and
    // the change is signalled once.
    dropGenerator(true);
    m_project->setProjectState(ProjectState::DEFAULT);
  };
  jobs::runJob(this, std::move(work), std::move(done), generator->generateJobOptions()).detach();
}

void IndexService::previewCustomIndex() {
  if (m_calculator == nullptr) return;
  const auto busy = busyHandle(m_busyState, BusyStateController::BUSY);
  // `done` can run after the user has left the calculator, when the backend may be gone. It asks
  // the backend for the reason only through this guarded pointer and falls back to the general
  // notice.
  const QPointer<IndexCalculatorBackend> previewed(m_calculator);
  IndexCalculatorBackend* calculator = m_calculator;
  QThread* target = thread();
  auto work = [=] { return calculator->generatePreview(target); };
  // With this local `done` needs no pointer to the service; tr() is static and needs none either.
  NotificationService* notices = &m_notices;
  auto done = [busy, previewed, notices](jobs::JobResult<bool> outcome) {
    // A run that threw has no value and counts as false, like a preview that failed. On success
    // there is nothing to do here.
    if (!outcome.valueOr(false)) {
      if (previewed && previewed->previewHadNoValue()) {
        showNoValueNotice(*notices, notification::Code::FAILED_TO_GENERATE_INDEX_CALCULATOR_PREVIEW,
                          tr("The formula gives no value on any pixel of the layer, as when it "
                             "divides by zero everywhere."));
      } else {
        notices->showNotification(notification::Type::ERROR,
                                  notification::Code::FAILED_TO_GENERATE_INDEX_CALCULATOR_PREVIEW);
      }
    }
  };
  jobs::runJob(this, std::move(work), std::move(done)).detach();
}

void IndexService::applyCustomIndex() {
  if (m_calculator == nullptr) return;
  // A formula makes a single raster, so one source size is enough, without the factor
  // generateIndices uses.
  const qint64 needed = sourceFileBytes(*m_project, m_calculator->selectedSourceLayer());
  proceedWithEnoughDiskSpace(m_notices, m_usageEvents,
                             lowDiskSpaceChecker::hasSufficientDiskSpaceForIndexCalculation(
                                 m_folders.dataFolder(), needed),
                             notification::Code::LOW_DISK_SPACE_FOR_INDEX_CALCULATION,
                             MixpanelEventType::CUSTOM_INDEX_GENERATION,
                             MixpanelProperty::LOW_DISK_SPACE_WARNED_INDEX_CALCULATION, this,
                             [this] { applyCustomIndexImpl(); });
}

void IndexService::applyCustomIndexImpl() {
  if (m_calculator == nullptr) return;
  const auto busy = busyHandle(m_busyState, BusyStateController::IDLE);
  // Must be set before the state changes. The change reaches onProjectStateChanged, which drops
  // the calculator unless this flag is set, and `work` is about to use that calculator.
  m_applying = true;
  m_project->setProjectState(ProjectState::DEFAULT);
  if (busy) busy->setBusyState(BusyStateController::BUSY);
  IndexCalculatorBackend* calculator = m_calculator;
  const QSet<QString> names = m_project->layerNames();
  QThread* target = thread();
  auto work = [=](jobs::JobFeedback& feedback) {
    return calculator->saveCustomIndex(names, target, feedback);
  };
  auto done = [this, busy](jobs::JobResult<IndexCalculatorBackend::LayerResult> outcome) {
    // A cancel before the work began ends as one during it: no layer, no notice.
    const IndexCalculatorBackend::LayerResult result =
        outcome.valueOr({nullptr, outcome.cancelled() ? Result::SUCCESS : Result::FAILED});
    if (result.layer) velmora::sys::takeOver(result.layer);
    // Of the four outcomes, SUCCESS without a layer is the cancel: it matches no branch and goes
    // straight to the clean-up at the end.
    if (result.result != Result::SUCCESS) {
      m_notices.showNotification(notification::Type::ERROR,
                                 notification::Code::FAILED_TO_SAVE_CUSTOM_INDEX);
    } else if (result.layer && !hasValues(*m_project, *result.layer)) {
      // A formula without a value anywhere (a division by zero
      // everywhere) makes no layer, and is not stored.
      QUARN_LOG(LogLevel::ERROR) << "Index calculator: The custom index has no value on any pixel";
      // The files go before the layer, as the call needs the layer to know which ones are its own.
      // The layer was never inserted into the project, so it is still this callback's to delete.
      indexLayerOutput::discardIndexLayerFiles(result.layer, m_folders.dataFolder(),
                                               m_project->imageManager());
      delete result.layer;
      showNoValueNotice(m_notices, notification::Code::FAILED_TO_SAVE_CUSTOM_INDEX,
                        tr("The formula gives no value on any pixel of the layer, as when it "
                           "divides by zero everywhere. No layer was made."));
    } else if (result.layer) {
      m_usageEvents.updateMixpanelEvent(MixpanelEventType::PROJECT_CLOSED,
                                        MixpanelProperty::NUMBER_OF_CREATED_DATA_UNITS, 1,
                                        ValueSetMethod::ADD);
      // The formula is stored only at this point, once a layer with values exists, so failed,
      // cancelled and valueless runs leave no entry.
      if (m_calculator) m_calculator->saveCustomIndexToDatabase();
      result.layer->setLayerCreationType(application::LayerCreationType::PROCESSED);
      m_project->insertLayers({result.layer});
      m_project->selectAndCenterLayer(result.layer->id());
    }
    // Cleared on every outcome; left set, it would keep the next calculator from being dropped
    // when the user leaves it without applying. The calculator kept for this run is then dropped
    // here, since the state change did not do it.
    m_applying = false;
    dropCalculator(true);
  };
  jobs::runJob(this, std::move(work), std::move(done), calculator->saveJobOptions()).detach();
}
