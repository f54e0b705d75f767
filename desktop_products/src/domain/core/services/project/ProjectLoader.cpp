/*
 * Turns a stored project record into a live Project in stages. loadProject checks the record and
 * starts a job; loadProjectHelper fills the project on a pool thread through loadLayer and
 * loadBoundary; the job's end step finishes the loading and calls back. The order matters: the
 * helper gives the project to the main thread as its last act, and endLoadProject follows only
 * after that. In between, an owning pointer with its own deleter holds the project, so that a lost
 * receiver cannot leak it. A layer or boundary that fails is counted and the load goes on without
 * it.
 */
#include "domain/core/services/project/ProjectLoader.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

#include <memory>

#include "Common/utils/Log.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/edition/EditionIdentity.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectData.h"
#include "domain/core/entities/ProjectFactory.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/project/BoundaryService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/storage/Boundary.h"
#include "domain/storage/Layer.h"
#include "domain/storage/Project.h"

using application::LayerServiceErrorCode;
using application::ProjectVersion;
using quarn::log::LogLevel;

namespace projectService {
namespace {

// A record with this version gets the invalid-file notice; other versions out of range get the
// unsupported-version one.
constexpr int kNotAProject = -1;

// Both ends of the range count as supported.
bool isSupportedVersion(int version) {
  return version >= static_cast<int>(ProjectVersion::MINIMUM_SUPPORTED) &&
         version <= static_cast<int>(ProjectVersion::MAXIMUM_SUPPORTED);
}

void refuseVersion(NotificationService& notices, const edition::Identity& identity, int version) {
  if (version == kNotAProject) {
    NotificationData notice = notices.composeNotification(
        notification::Type::ERROR, notification::Code::INVALID_PROJECT_FILE, 0);
    // The placeholder takes the application's name here, but the edition's name in the version
    // notice below.
    notice.message = notice.message.arg(QCoreApplication::applicationName());
    notices.show(notice);
    return;
  }
  QUARN_LOG(LogLevel::WARNING) << "The following version of project is not supported for loading: "
                               << version;
  NotificationData notice = notices.composeNotification(
      notification::Type::WARNING, notification::Code::PROJECT_VERSION_NOT_SUPPORTED, 0);
  notice.message = notice.message.arg(identity.name);
  // The composed notice may bring its own actions; they are dropped so that OK has just the one
  // set here.
  notice.callbacks.clear();
  // The address is copied into the callback, because the user may press OK long after this call
  // and its identity reference are gone. With an empty address OK opens nothing.
  notice.callbacks[notification::OK] = [download = identity.versionUpdateDownloadUrl] {
    if (!download.isEmpty()) QDesktopServices::openUrl(download);
  };
  notices.show(notice);
}

// Joins the two as they are, so the folder has to end with its separator. Used for log lines only.
std::string path(const QString& dataFolder, const QString& name) {
  return (dataFolder + name).toStdString();
}

// The mark of an untaken project's hand-over to the main thread.
char kUntakenHandOver;

// A loaded project nobody took: a receiver destroyed before the end would
// leave it, with its items and workers, to nobody. Deleted on its own
// (main) thread, whichever thread lets go of it last: mostly the pool
// thread that built it, whose writes the main thread's deletion takes over
// (Qt's queue hands them over unseen by ThreadSanitizer; the functor reads
// its capture only after the mark).
struct CloseUntaken {
  void operator()(Project* project) const {
    QUARN_LOG(LogLevel::NOTICE) << "Load: the receiver is gone, the loaded project is closed";
    // The mark has to be set before the functor is queued, since the functor may start on the main
    // thread at once.
    velmora::sys::handOver(&kUntakenHandOver);
    // Queued even when the last owner lets go on the main thread, so the deletion runs from the
    // event loop and not inside the code that dropped the pointer.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [project] {
          velmora::sys::takeOver(&kUntakenHandOver);
          delete project;
        },
        Qt::QueuedConnection);
  }
};
using LoadedProject = std::unique_ptr<Project, CloseUntaken>;

}  // namespace

void loadProject(const QString& projectId, application::ProjectState state,
                 const ProjectDependencies& dependencies, QObject* context,
                 std::function<void(Project*)> callback) {
  // Tested before the store is touched: without a receiver nothing is read and no notice is shown.
  if (!context || !callback) return;
  // The store can be null; the project then counts as not stored and the callback gets null.
  const auto store = dependencies.storage->storage();
  std::shared_ptr<data::storage::Project> record =
      store ? store->loadProject(QUuid::fromString(projectId)) : nullptr;
  if (!record) {
    callback(nullptr);
    return;
  }
  const int version = record->metaData().getVersion();
  if (!isSupportedVersion(version)) {
    // Callers may leave the identity out; the notice then uses the empty one instead of
    // dereferencing null.
    refuseVersion(*dependencies.notices,
                  dependencies.identity != nullptr ? *dependencies.identity : edition::noIdentity(),
                  version);
    callback(nullptr);
    return;
  }
  // The record and the dependencies are captured by value, because the task runs after this
  // function has returned. The services the dependencies point to are not copied and must outlive
  // the task.
  auto work = [record, dependencies](jobs::JobFeedback& feedback) {
    return LoadedProject(loadProjectHelper(record, dependencies, feedback));
  };
  // The end of loading enters the page mode, whose change and enter actions
  // reach the project's receivers and the map: on the main thread, here.
  auto done = [state, callback = std::move(callback)](jobs::JobResult<LoadedProject> loaded) {
    // A load that threw delivers no project, as one that is not stored.
    Project* project = loaded.hasValue() ? loaded.value().release() : nullptr;
    // The release above switched the closing deleter off, so from here the project belongs to the
    // callback's receiver. The loading ends first, so the callback sees a project already in the
    // mode asked for.
    if (project) {
      project->endLoadProject(state);
      QUARN_LOG(LogLevel::NOTICE) << "Load: Total time: " << project->projectOpenedDurationMs()
                                  << "ms";
    }
    callback(project);
  };
  jobs::JobOptions bar;
  // Missing capabilities give the project wording.
  const bool mapWording = dependencies.capabilities && dependencies.capabilities->mapWording;
  bar.progressMessage = mapWording
                            ? QCoreApplication::translate("projectService", "Loading map…")
                            : QCoreApplication::translate("projectService", "Loading project…");
  bar.bar = dependencies.progress;
  // The job's handle is not kept, so the caller cannot wait for the job through it; the life of
  // the context decides whether the end step still runs.
  jobs::runJob(context, std::move(work), std::move(done), bar).detach();
}

Project* loadProjectHelper(std::shared_ptr<data::storage::Project> record,
                           const ProjectDependencies& dependencies, jobs::JobFeedback& feedback) {
  // The project is created on the pool thread and belongs to it until the move at the end, so the
  // filling below may work on it directly.
  Project* project = ProjectFactory::generate(*record, dependencies);
  feedback.setProgress(0.0F);
  QUARN_LOG(LogLevel::NOTICE) << "Loading project with name " << record->getName().toStdString()
                              << " and id: " << record->getId().toString().toStdString();
  project->beginLoadProject();
  float reached = 0.1F;
  feedback.setProgress(reached);
  const int items = record->layers().size() + record->boundaries().size();
  // The items share the 0.9 left after the start. Three layers and one boundary give steps of
  // 0.225, so the bar goes 0.1, 0.325, 0.55, 0.775, 1.0. Without items the step is 0, which avoids
  // a division by zero, and the bar stays at 0.1.
  const float step = items > 0 ? 0.9F / static_cast<float>(items) : 0.0F;
  int failures = 0;
  const auto store = dependencies.storage->storage();
  for (const QUuid& id : record->layers()) {
    // An id whose record the store does not give is passed over and not counted as a failure, but
    // the bar still advances for it.
    if (const auto layer = store ? store->loadLayer(id) : nullptr) {
      if (!loadLayer(*layer, *dependencies.layers, project)) ++failures;
    }
    feedback.setProgress(reached += step);
  }
  for (const QUuid& id : record->boundaries()) {
    if (const auto boundary = store ? store->loadBoundary(id) : nullptr) {
      if (!loadBoundary(*boundary, project)) ++failures;
    }
    feedback.setProgress(reached += step);
  }
  // One notice carries the count for layers and boundaries together, so a project with many broken
  // files does not raise one notice per file.
  if (failures > 0) {
    dependencies.notices->showNotificationWithPlural(
        notification::Type::ERROR, notification::Code::PROJECT_LOAD_FAIL, failures);
  }
  // Qt lets an object be pushed to another thread only from the thread it lives in, so this has to
  // happen here and not in the end step. It comes last because this thread may not work on the
  // project afterwards.
  project->moveToThread(QCoreApplication::instance()->thread());
  return project;
}

// The service returns the layer together with an error code. Codes that break out of the switch
// lead on to the insertion; those that return false are counted by loadProjectHelper.
bool loadLayer(const data::storage::Layer& layer, const LayerService& layers, Project* project) {
  const QString dataFolder = project->folders().dataFolder();
  auto loaded =
      layers.loadLayer(project->capabilities(), dataFolder, layer, project->imageManager());
  switch (loaded.second) {
    case LayerServiceErrorCode::NONE:
      break;
    case LayerServiceErrorCode::PARSE_ANNOTATION_FILE_FAILED:
      // The layer service marks the annotation file unreadable, so nothing
      // writes over it: the layer itself is whole.
      QUARN_LOG(LogLevel::ERROR) << "Failed to parse annotation file: "
                                 << path(dataFolder, layer.getAnnotationFileName())
                                 << " for layer: " << path(dataFolder, layer.getFileName());
      break;
    case LayerServiceErrorCode::PARSE_SHAPE_FILE_ERROR:
      QUARN_LOG(LogLevel::ERROR) << "Failed to load layer: "
                                 << path(dataFolder, layer.getFileName());
      return false;
    case LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE:
      QUARN_LOG(LogLevel::ERROR) << "Failed to read the raster of layer: "
                                 << path(dataFolder, layer.getFileName());
      return false;
    case LayerServiceErrorCode::CANNOT_COMPUTE_HOMOGRAPHY:
      QUARN_LOG(LogLevel::ERROR) << "Failed to place the raster of layer on the map: "
                                 << path(dataFolder, layer.getFileName());
      return false;
  }
  // The pointer is tested apart from the code, so that a null layer never reaches the model
  // whatever the code says.
  if (!loaded.first) return false;
  // After release() nothing here deletes the layer; the project has to take it over.
  project->insertLayerIntoModel(loaded.first.release());
  return true;
}

bool loadBoundary(const data::storage::Boundary& boundary, Project* project) {
  const QString dataFolder = project->folders().dataFolder();
  auto loaded = boundary::loadBoundary(dataFolder, boundary);
  // Unlike for layers, a failed parse does not end the loading here: the boundary is logged and
  // still added, as is one that lost its holes.
  switch (loaded.result) {
    case boundary::ShapeFileErrorCode::NONE:
    case boundary::ShapeFileErrorCode::PARSE_INCOMPLETE:
      break;
    case boundary::ShapeFileErrorCode::PARSE_FAILED:
      QUARN_LOG(LogLevel::WARNING)
          << "Failed to load boundary: " << path(dataFolder, boundary.getFileName());
      break;
    case boundary::ShapeFileErrorCode::HOLES_REMOVED:
      QUARN_LOG(LogLevel::WARNING)
          << "Holes removed during loading boundary: " << path(dataFolder, boundary.getFileName());
      break;
    // Other codes keep the boundary out without a log line of their own; they show only in the
    // failure count.
    default:
      return false;
  }
  if (!loaded.boundary) return false;
  project->projectData()->addItem(loaded.boundary.release());
  return true;
}

// QFileInfo gives the part after the last dot without the dot, so it is put back before comparing:
// "field.abc" gives ".abc" and matches the suffix ".abc", while "field.ABC" does not.
bool isProjectFile(const QString& path, const QString& suffix) {
  return !suffix.isEmpty() && "." + QFileInfo(path).suffix() == suffix;
}

}  // namespace projectService
