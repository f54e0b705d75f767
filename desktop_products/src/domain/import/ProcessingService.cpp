/*
 * Ties the open project's image scans and processing runs together: it owns one scan and one run
 * backend at a time and moves the project's state as they come and go. A scan that fails or is
 * cancelled sends the project back to IMPORT, and leaving the scan summary discards the scan. A
 * run starts once the pre-processing warnings are answered with SUCCESS, and its end comes back
 * through a queued signal to one handler, which either hands the layers to the project or undoes
 * the run. Scans are deleted through the event loop, run backends at once, and both changes are
 * signalled after the pointer has changed.
 */
#include "domain/import/ProcessingService.h"

#include <QMetaEnum>

#include "Common/utils/Log.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectData.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/import/ImportGeoTiffBackend.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/localization/services/LocalizationService.h"

namespace {

using quarn::log::LogLevel;

// Works for enums registered with Qt's meta-object system, since the name is looked up there.
template <typename Enum>
const char* keyName(Enum value) {
  return QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
}

QString nameOf(const ImageLayerItem* layer) {
  return layer ? layer->displayName() : QStringLiteral("null");
}

}  // namespace

ProcessingService::ProcessingService(Project* project, const Services& services)
    : ProcessingInterface(project), m_project(project), m_services(services) {
  // The run's finished signal is delivered through a queued connection, for which Qt must know the
  // pointer type by name to store the arguments.
  qRegisterMetaType<ImageLayerItem*>("ImageLayerItem*");
  connect(project, &Project::onObjectAboutToBeDestroyed, this,
          &ProcessingService::onProjectAboutToBeDestroyed);
  connect(project, &Project::projectStateChanged, this, &ProcessingService::onProjectStateChanged);
}

// The run backend goes first, with the members; the scan is a QObject child and goes afterwards,
// in the base destructor.
ProcessingService::~ProcessingService() = default;

// The busy state is passed as a pointer because it may be null; the dereferenced services must be
// set.
std::unique_ptr<ImportGeoTiffBackend> ProcessingService::makeGeoTiffImporter() const {
  return std::make_unique<ImportGeoTiffBackend>(
      m_project->capabilities(), m_project->imageManager(), m_services.busyState,
      *m_services.settings, *m_services.progress, *m_services.notices, *m_services.usageEvents,
      m_project->projectId(), false);
}

void ProcessingService::initScanImagesBackend() {
  std::unique_ptr<ProcessingSettings> settings;
  if (m_chosenOptions) {
    // The scan gets its own copy of the choices, so edits in its dialog reach the kept ones only
    // through keepChosenOptions. On the first scan the settings stay null and the options are
    // asked for.
    settings = std::make_unique<ProcessingSettings>(m_project->capabilities());
    settings->takeDialogChoices(*m_chosenOptions);
  }
  // Once chosen, the options are not asked for again after each scan.
  const bool askForOptions = !m_chosenOptions;
  setScanImagesBackend(new ScanImagesBackend(
      m_project->capabilities(), m_project->identity(), *m_services.map, *m_services.settings,
      *m_services.progress, *m_services.notices, *m_services.usageEvents, *m_services.configuration,
      m_project->folders().cameraParametersFile(), std::move(settings), m_services.busyState,
      askForOptions, this));
}

void ProcessingService::keepChosenOptions() {
  const ProcessingSettings* applied =
      m_scanImagesBackend ? m_scanImagesBackend->processingSettings() : nullptr;
  // Without a scan or settings the earlier choices stand.
  if (!applied) return;
  if (!m_chosenOptions)
    m_chosenOptions = std::make_unique<ProcessingSettings>(m_project->capabilities());
  m_chosenOptions->takeDialogChoices(*applied);
}

void ProcessingService::setScanImagesBackend(ScanImagesBackend* backend) {
  // Installing the current scan again must stop here, or the code below would schedule its
  // deletion and keep the pointer.
  if (backend == m_scanImagesBackend) return;
  if (m_scanImagesBackend) {
    // Cuts the old scan's outgoing signals, then the service's signals to it, so that nothing it
    // emits before its deferred deletion changes the project's state.
    m_scanImagesBackend->disconnect();
    disconnect(m_scanImagesBackend);
    m_scanImagesBackend->deleteLater();
  }
  m_scanImagesBackend = backend;
  if (backend) {
    connect(
        backend, &ScanImagesBackend::scanningImagesCompleted, this,
        [this](application::Result result) {
          // Other results leave the project's state alone.
          if (result == application::Result::FAILED || result == application::Result::CANCELLED) {
            m_project->setProjectState(application::ProjectState::IMPORT);
          }
        });
    connect(backend, &ScanImagesBackend::processingOptionsSaved, this, [this](bool saveSettings) {
      if (saveSettings) {
        keepChosenOptions();
      } else {
        m_project->setProjectState(application::ProjectState::IMPORT);
      }
    });
    if (m_services.localization) {
      // With the scan as receiver, Qt ends this connection when the scan is deleted.
      connect(m_services.localization, &LocalizationService::languageChanged, backend,
              &ScanImagesBackend::retranslate);
    }
  }
  emit scanImagesBackendChanged();
}

void ProcessingService::setProcessImagesBackend(std::unique_ptr<ProcessImagesBackend> backend) {
  if (backend.get() == m_processImagesBackend.get()) return;
  m_processImagesBackend = std::move(backend);
  if (m_processImagesBackend) {
    // Queued: the backend is destroyed here, never inside its own signal.
    connect(m_processImagesBackend.get(), &ProcessImagesBackend::processingImagesFinished, this,
            &ProcessingService::onProcessingImagesFinished, Qt::QueuedConnection);
  }
  emit processImagesBackendChanged();
}

void ProcessingService::startProcessing(bool isPhotoStreaming) {
  // The answer may come after the service is gone; the guarded pointer then reads null and no run
  // starts.
  const QPointer<ProcessingService> self(this);
  ProcessImagesBackend::showPreProcessingWarnings(
      isPhotoStreaming ? ProcessImagesBackend::ProcessMode::PHOTO_STREAMING
                       : ProcessImagesBackend::ProcessMode::FROM_IMAGE_SCAN,
      m_scanImagesBackend, m_project->folders().dataFolder(), *m_services.notices,
      *m_services.usageEvents, [self, isPhotoStreaming](application::Result answer) {
        QUARN_LOG(LogLevel::DEBUG)
            << "Project: Pre-processing warnings done, result = " << keyName(answer);
        if (self && answer == application::Result::SUCCESS) self->startRun(isPhotoStreaming);
      });
}

void ProcessingService::startRun(bool isPhotoStreaming) {
  std::unique_ptr<ProcessImagesBackend> backend;
  if (isPhotoStreaming) {
    backend.reset(ProcessImagesBackend::createForPhotoStreaming(
        m_project->capabilities(), *m_services.configuration,
        m_project->folders().cameraParametersFile(), m_services.busyState,
        m_project->imageManager(), *m_services.settings, *m_services.progress, *m_services.notices,
        *m_services.usageEvents, nullptr));
  } else {
    // The scan can be dropped between the request and the user's answer to the warnings.
    if (!m_scanImagesBackend) {
      QUARN_LOG(LogLevel::ERROR) << "Project: No image scan to process.";
      return;
    }
    backend.reset(ProcessImagesBackend::createFromImageScan(
        m_project->capabilities(), m_scanImagesBackend, m_services.busyState,
        m_project->imageManager(), *m_services.settings, *m_services.progress, *m_services.notices,
        *m_services.usageEvents, this));
    // Must follow the creation of the backend, which reads the scan: when this leaves
    // SCAN_IMAGES_SUMMARY, onProjectStateChanged discards the scan.
    m_project->setProjectState(application::ProjectState::DEFAULT);
  }
  // Installed before the start, so that the finished signal is already connected when the run
  // begins.
  setProcessImagesBackend(std::move(backend));
  m_project->setIsProcessing(true);
  std::unique_ptr<ImageLayerItem> layer = m_processImagesBackend->startProcessing(
      m_project->projectId(), m_project->projectData()->layerNames());
  if (layer) {
    // The id is read before release() gives the layer away, and the selection follows the
    // insertion.
    const QUuid id = layer->id();
    m_project->insertLayerIntoModel(layer.release());
    m_project->setSelectedLayer(id);
  }
}

void ProcessingService::onProcessingImagesFinished(importRun::Outcome result,
                                                   ImageLayerItem* orthoLayer,
                                                   ImageLayerItem* elevationModelLayer,
                                                   ImageLayerItem* indexLayer,
                                                   ImageLayerItem* layerToBeSelected) {
  QUARN_LOG(LogLevel::NOTICE) << "Project: Processing images completed  with result = "
                              << keyName(result);
  QUARN_LOG(LogLevel::DEBUG) << "  Layers: Ortho = " << nameOf(orthoLayer).toStdString()
                             << ", Elevation = " << nameOf(elevationModelLayer).toStdString()
                             << ", Index = " << nameOf(indexLayer).toStdString();
  m_project->setIsProcessing(false);

  if (result != importRun::Outcome::SUCCESS) {
    removeProcessingLayer();
    switch (result) {
      case importRun::Outcome::FAILED_DELETE_PROJECT:
      case importRun::Outcome::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS:
        dropProcessImagesBackend();
        // Sends true for FAILED_DELETE_PROJECT_AND_EXPORT_LOGS and false for
        // FAILED_DELETE_PROJECT. The backend is already gone, and no member is touched after the
        // signal, whose receivers may delete the project and this service with it.
        emit m_project->triggerDeleteProject(
            result == importRun::Outcome::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS);
        return;
      case importRun::Outcome::CANCELLED:
        // Null when called from onProjectAboutToBeDestroyed: the layer has been removed, but no
        // new scan is made and the state stays.
        if (!m_processImagesBackend) return;
        // The run's backend rebuilds the scan, so it is dropped afterwards; the summary state
        // comes last, when the scan is in place.
        setScanImagesBackend(m_processImagesBackend
                                 ->createScanImagesBackend(m_project->identity(), *m_services.map,
                                                           *m_services.configuration,
                                                           m_services.busyState, this)
                                 .release());
        dropProcessImagesBackend();
        m_project->setProjectState(application::ProjectState::SCAN_IMAGES_SUMMARY);
        return;
      default:
        dropProcessImagesBackend();
        return;
    }
  }

  // Read before the backend is dropped below; a null backend counts as no photo streaming.
  const bool photoStreaming =
      m_processImagesBackend &&
      m_processImagesBackend->processMode() == ProcessImagesBackend::ProcessMode::PHOTO_STREAMING;
  // The service takes the layers over from the backend here: the ones not
  // yet in the project go into its model.
  if (!photoStreaming) {
    // Outside photo streaming the ortho layer is already in the project and just stops showing as
    // processing; in photo streaming it is taken out of the project data.
    if (orthoLayer) orthoLayer->setProcessing(false);
    if (elevationModelLayer) m_project->insertLayerIntoModel(elevationModelLayer);
    if (indexLayer) m_project->insertLayerIntoModel(indexLayer);
  } else {
    if (orthoLayer) m_project->projectData()->removeItem(orthoLayer->id());
    if (indexLayer) m_project->insertLayerIntoModel(indexLayer);
    if (elevationModelLayer) m_project->insertLayerIntoModel(elevationModelLayer);
  }
  // Follows the insertions, since the layer is looked up by id.
  if (layerToBeSelected) m_project->selectAndCenterLayer(layerToBeSelected->id());
  dropProcessImagesBackend();
  // Listeners already find processImagesBackend() null here.
  emit processingCompleted();
}

void ProcessingService::onProjectStateChanged(application::ProjectState oldState,
                                              application::ProjectState /*newState*/) {
  // The cancelled path of a run enters the summary rather than leaving it, so its rebuilt scan is
  // kept.
  if (oldState == application::ProjectState::SCAN_IMAGES_SUMMARY && m_scanImagesBackend) {
    discardScan();
  }
}

void ProcessingService::discardScan() {
  m_scanImagesBackend->disconnect();
  disconnect(m_scanImagesBackend);
  // Deferred because this can run inside the scan's own signal: a failed scan sets IMPORT, and
  // that state change leads here.
  m_scanImagesBackend->deleteLater();
  m_scanImagesBackend = nullptr;
  emit scanImagesBackendChanged();
}

void ProcessingService::dropProcessImagesBackend() {
  // Destroys the backend immediately, so this must not be called from within one of its signals.
  m_processImagesBackend.reset();
  emit processImagesBackendChanged();
}

// Removes the layer at row 0. The selection moves away first: with one row to a null id, with
// three to the next layer that has data available. No model or no layers means nothing to do.
void ProcessingService::removeProcessingLayer() {
  LayersListModel* model = m_project->layersModel();
  AbstractLayerItem* first = model ? model->getLayer(0) : nullptr;
  if (!first) return;
  m_project->setSelectedLayer(model->rowCount() > 1 ? model->nextLayerItemWithAvailableDataItem(0)
                                                    : QUuid());
  m_project->projectData()->removeItem(first->id());
}

void ProcessingService::onProjectAboutToBeDestroyed() {
  if (!m_processImagesBackend) return;
  // Dropped first, so that the direct call below clears the processing flag, removes the layer and
  // then stops at the null check of the CANCELLED case.
  dropProcessImagesBackend();
  onProcessingImagesFinished(importRun::Outcome::CANCELLED, nullptr, nullptr, nullptr, nullptr);
}
