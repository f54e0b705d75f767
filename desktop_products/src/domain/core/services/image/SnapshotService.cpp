/*
 * Turns a change in the project's available image layers into a new snapshot picture. A refresh
 * chooses a layer, requestGenerateSnapshot asks for its raster's overviews, and their success
 * leads to generateAndSaveSnapshot, which starts the pool job. Both of these look the image up by
 * layer id, so a layer whose image was removed meanwhile ends the chain quietly. A refresh asked
 * for during loading is only remembered, and refreshSkippedWhileLoading makes up for it.
 */
#include "domain/core/services/image/SnapshotService.h"

#include <QPointer>
#include <QThread>

#include "Common/utils/Log.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/image/SnapshotLayerChoice.h"
#include "domain/core/services/image/SnapshotWriter.h"
#include "domain/storage/ValueConversions.h"

using quarn::log::LogLevel;

namespace {

constexpr char kPrefix[] = "SnapshotService Request: ";

}  // namespace

SnapshotService::SnapshotService(Project* project, ProgressService& bar,
                                 NotificationService& notices, BusyStateController* busy,
                                 QObject* parent)
    : QObject(parent),
      m_project(project),
      m_bar(bar),
      m_notices(notices),
      m_busy(busy),
      m_writer(std::make_shared<SnapshotWriter>()) {
  connect(project, &Project::numAvailableImageLayersChanged, this,
          &SnapshotService::refreshProjectSnapshot);
}

SnapshotService::~SnapshotService() {
  // Only the last job is waited for. Detached ones hold their own writer and image through their
  // captures and need nothing of the service.
  m_lastTask.cancel();
  m_lastTask.waitForFinished();
}

void SnapshotService::refreshProjectSnapshot() {
  // Set on every call, so a refresh that goes through clears an earlier mark, while one repeated
  // before loading has ended leaves it set for the next attempt.
  m_refreshSkipped = m_project->loadingInProgress();
  if (m_refreshSkipped) return;
  LayersListModel* layers = m_project->layersModel();
  ImageLayerItem* layer = layers ? chooseSnapshotLayer(*layers) : nullptr;
  if (!layer) {
    // Clearing also supersedes a rendering still under way, which could otherwise put back the
    // picture just deleted.
    requestClearSnapshot(m_project->projectId());
    QUARN_LOG(LogLevel::WARNING) << kPrefix << " no valid layer is found for shapshot generation!";
    return;
  }
  const QString filePath = m_project->folders().snapshotFilePath(m_project->projectId());
  if (filePath.isEmpty()) return;
  helpers::progress::Config config;
  config.mode = helpers::progress::Config::Mode::GLOBAL;
  config.progressFraction = 1.0F;
  config.bar = &m_bar;
  requestGenerateSnapshot(layer->id(), filePath, config);
}

void SnapshotService::refreshSkippedWhileLoading() {
  // Asked from another thread, the refresh runs on the service's.
  if (QThread::currentThread() != thread()) {
    // Called by name, Qt makes the queued call in its own code, and the mark
    // hands over what the loading thread wrote: ThreadSanitizer sees neither
    // the functor Qt would copy nor Qt's queue.
    velmora::sys::handOver(this);
    QMetaObject::invokeMethod(this, "refreshSkippedWhileLoading", Qt::QueuedConnection);
    return;
  }
  velmora::sys::takeOver(this);
  if (m_refreshSkipped) refreshProjectSnapshot();
}

void SnapshotService::requestGenerateSnapshot(const QUuid& layerId, const QString& filePath,
                                              const helpers::progress::Config& progressConfig) {
  const std::shared_ptr<ImageManager> manager = m_project->imageManager();
  if (!manager) return;
  const std::shared_ptr<GeoTiffImage> image = manager->getGeoTiffImage(layerId);
  if (!image) return;
  const std::string id = helpers::toStdString(layerId);
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Received generate snapshot request for layer " << id
                             << " in " << filePath.toStdString();
  // The callback may come after the service is gone; the guard is null by then, and the callback
  // does nothing.
  QPointer<SnapshotService> guard(this);
  image->operateOnOverviews(
      progressConfig,
      [guard, layerId, filePath, id](application::Result result) {
        if (!guard) return;
        // Only success goes on to render; the other results leave the picture on disk as it is.
        switch (result) {
          case application::Result::SUCCESS:
            QUARN_LOG(LogLevel::DEBUG)
                << kPrefix << "Processing generate snapshot request for layer " << id
                << ". Overviews available.";
            guard->generateAndSaveSnapshot(layerId, filePath);
            break;
          case application::Result::FAILED:
            QUARN_LOG(LogLevel::DEBUG)
                << kPrefix << "Discarding generate snapshot request for layer: " << id
                << ". Overviews generation failed.";
            break;
          case application::Result::CANCELLED:
            QUARN_LOG(LogLevel::DEBUG)
                << kPrefix << "Discarding generate snapshot request for layer: " << id
                << ". Overviews generation cancelled.";
            break;
          case application::Result::INCOMPLETE:
            break;
        }
      },
      &m_notices);
}

void SnapshotService::generateAndSaveSnapshot(const QUuid& layerId, const QString& filePath) {
  const std::shared_ptr<ImageManager> manager = m_project->imageManager();
  if (!m_busy || !manager) return;
  // The completion callback below captures the handle without using it, which keeps it alive until
  // the job has reported back; nothing here resets the busy state explicitly.
  const std::shared_ptr<BusyStateHandle> handle = m_busy->createNewBusyStateHandle();
  const std::shared_ptr<GeoTiffImage> image = manager->getGeoTiffImage(layerId);
  if (!image) return;
  const std::string id = helpers::toStdString(layerId);
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Starting snapshot generation for layer " << id;
  handle->setBusyState(BusyStateController::BUSY);

  // A superseded rendering ends on its own, still bound to the service.
  m_lastTask.detach();
  // The ticket is drawn here and not in the job, so that tickets follow the order of these calls
  // and not the order in which pool threads get to run. A rendering that holds ticket 3 is out of
  // date once this returns 4.
  const SnapshotWriter::Ticket ticket = m_writer->start();
  m_lastTask = jobs::runJob(
      this,
      [writer = m_writer, image, layerId, filePath, ticket] {
        // The job works on captured copies and shared pointers, so the image stays alive even when
        // its layer is removed during the read.
        writer->render(*image, layerId, filePath, ticket);
      },
      [image, handle, id](jobs::JobResult<jobs::NoValue>) {
        QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Generated snapshot for layerId " << id;
      });
}

void SnapshotService::requestClearSnapshot(const QString& projectId) {
  const QString filePath = m_project->folders().snapshotFilePath(projectId);
  if (!filePath.isEmpty()) m_writer->remove(filePath);
}
