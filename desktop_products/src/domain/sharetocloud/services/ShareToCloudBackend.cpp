/*
 * Uploads chosen project layers and annotations as a cloud share, run as chained tasks in a
 * UIProcess. share() copies what the tasks need; start() then chains the disk space check, the
 * creation of the cloud record and, per layer, a conversion followed by an upload, while a last
 * chain writes the annotations and finalizes. The tasks share m_shareableProject, which holds the
 * record and its credentials, and m_uploads, which tracks the stored files. A running share that
 * fails or is cancelled passes through withdrawShare(), and each running share ends in endShare().
 */
#include "domain/sharetocloud/services/ShareToCloudBackend.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QSet>
#include <QTimer>

#include <exception>
#include <mutex>

#include "Common/imageio/include/imageio/RgbConverter.h"
#include "Common/imageio/include/imageio/TiffCopy.h"
#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/cloud/api/ShareToCloudAPI.h"
#include "domain/cloud/helpers/ShareStatus.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/AbstractProject.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/annotation/AnnotationHelper.h"
#include "domain/core/helpers/filesize/FileSizeEstimator.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/uiprocess/UIProcess.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"
#include "domain/sharetocloud/services/ShareUploads.h"

using application::ImageLayerType;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using quarn::log::LogLevel;

namespace {

constexpr const char* kPrefix = "Share To Brenmark: ";
const QString kAnnotationsFile = QStringLiteral("goemtries.geojson");
// How long a cancel sent without a caller waits for its answer at most.
constexpr int kDetachedCancelMs = 120000;

// Uses the enum's key as the name in usage events; a value without a key gives an empty string, as
// valueToKey() returns null for it.
QString kindName(ImageLayerType kind) {
  return QString::fromLatin1(QMetaEnum::fromType<ImageLayerType>().valueToKey(int(kind)));
}

// Lets work that outlives its task (an S3 transfer, a notice's answer) end
// the task or report progress only while the task waits for it: a cancel
// closes the gate, after which nothing reaches the task.
class TaskGate {
 public:
  static std::shared_ptr<TaskGate> open(UIProcessTask& task) {
    auto gate = std::shared_ptr<TaskGate>(new TaskGate(task));
    // Connected without a receiver object, so close() runs directly in the thread that emits
    // canceled. The lambda also keeps the gate alive as long as the connection exists.
    QObject::connect(&task, &UIProcessTask::canceled, [gate] { gate->close(); });
    return gate;
  }
  void finish(bool success) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_task == nullptr) return;
    UIProcessTask* task = m_task;
    // Cleared before the task is told, so the first answer wins: after YES on a notice, a later
    // CANCEL finds null and does nothing.
    m_task = nullptr;
    task->finish(success);
  }
  bool progress(float fraction) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Gives false once the gate is closed or finished, and the task's callback is then not called
    // at all.
    return m_task != nullptr && m_progress(fraction);
  }

 private:
  explicit TaskGate(UIProcessTask& task) : m_task(&task), m_progress(task.progressCallback()) {}
  // Waits for the mutex, so a finish() or progress() already under way completes before the gate
  // closes.
  void close() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_task = nullptr;
  }

  std::mutex m_mutex;
  UIProcessTask* m_task;
  std::function<bool(float)> m_progress;
};

}  // namespace

// The share client is held by shared pointer because withdrawShare() lets it outlive the backend.
// The estimator is a child of the backend, and its estimates are taken in the backend's own
// methods, not in the tasks.
ShareToCloudBackend::ShareToCloudBackend(
    AbstractProject* project, cloud::interfaces::CloudAPIProviderInterface* apiProvider,
    cloud::interfaces::AuthenticationProviderInterface* authProvider, ProgressService& bar,
    NotificationService& notices, application::mixpanel::MixpanelRecorder& usageEvents,
    BusyStateController* busyState, QObject* parent)
    : QObject(parent),
      m_project(project),
      m_bar(bar),
      m_notices(notices),
      m_usageEvents(usageEvents),
      m_busyState(busyState),
      m_apiProvider(apiProvider),
      m_shareToCloudApi(std::make_shared<cloud::api::ShareToCloudAPI>(authProvider)),
      m_fileSizeEstimator(new FileSizeEstimator(project, this)) {
  askIsOnline();
}

ShareToCloudBackend::~ShareToCloudBackend() {
  if (!m_process || !m_process->isStarted()) return;
  // Stops the tasks and waits for them; the process reports nothing.
  m_process.reset();
  // As the process reports nothing once reset, onUploadFinished() does not run, and its clean-up
  // is done here. The withdrawal comes first, since endShare() wipes the credentials it copies.
  withdrawShare();
  endShare();
}

bool ShareToCloudBackend::isSharing() const { return m_process && m_process->isStarted(); }

// The answer arrives through a callback, so isOnline keeps its former value until then, and the
// signal is sent only on a change. Without a provider the value stays as it is.
void ShareToCloudBackend::askIsOnline() {
  if (m_apiProvider == nullptr) return;
  m_apiProvider->isAlive(this, [this](bool online) {
    if (online == m_isOnline) return;
    m_isOnline = online;
    emit isOnlineChanged();
  });
}

void ShareToCloudBackend::share(application::exports::ImageScale scale, const QString& name,
                                const QVector<AbstractLayerItem*>& layers,
                                AbstractLayerItem* annotationLayer) {
  // A share still running ends here, as a failed one.
  if (m_process && m_process->isStarted()) {
    // Resetting the process stops its tasks and waits for them, so none still reads the fields
    // that are overwritten below.
    m_process.reset();
    withdrawShare();
    endShare();
  }
  askIsOnline();
  m_imageScale = scale;
  m_layers = layers;
  m_annotationLayer = annotationLayer;

  // The tasks run on pool threads and work from these copies instead of the layer objects. Entries
  // that are not image layers are left out, and finalizeTask() later compares the number of
  // snapshots with the number of stored uploads.
  m_layerSnapshots.clear();
  for (AbstractLayerItem* layer : m_layers) {
    auto* image = qobject_cast<ImageLayerItem*>(layer);
    if (image == nullptr) continue;
    LayerSnapshot snapshot{image->id(), image->displayName(), image->fileName(),
                           image->imageLayerType()};
    // Without a raster the value range stays as LayerSnapshot initialises it.
    if (const auto raster = m_project->imageManager()->getGeoTiffImage(image->id())) {
      snapshot.minValue = raster->minValue();
      snapshot.maxValue = raster->maxValue();
    }
    snapshot.kindInLog = helpers::imageLayerTypeName(snapshot.kind, m_project->capabilities());
    m_layerSnapshots.append(snapshot);
  }
  snapshotAnnotations();
  // A new object per share: an upload of an earlier share that ends late reports to the object it
  // holds and cannot change the count of this one.
  m_uploads = std::make_shared<ShareUploads>();

  // Needs the scale, the layers and the snapshots set above, and must precede start(), because the
  // tasks update the event it creates.
  initMixpanelEvent();
  m_shareableProject.clear();
  m_shareableProject.setStartTime(QDateTime::currentDateTime());
  m_shareableProject.cloudData().desktopId = m_project->projectId();
  m_shareableProject.cloudData().name = name;

  // A folder of the share's own: processing uses the project's temporary
  // folder as well.
  const application::paths::Folders folders = m_project->folders();
  // Both folders are later joined to file names by plain concatenation, hence the trailing slash
  // on the share's own one.
  m_dataFolder = folders.dataFolder();
  m_tempFolder = folders.projectTempFolder(m_project->projectId()) + QStringLiteral("share/");
  // Removes whatever an earlier share left behind, so the folder holds files of this share only.
  QDir(m_tempFolder).removeRecursively();
  if (!fileService::ensureFolderExists(m_tempFolder)) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "could not create temporary project folder";
    m_tempFolder.clear();
  }
  if (m_tempFolder.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Failed to create temporary layer file path "
                               << m_tempFolder.toStdString();
    m_notices.showNotification(notification::Type::ERROR,
                               notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED);
    return;
  }
  start();
}

// Copies the annotations up front so that the task writing them does not touch the model. With a
// layer but no model, m_hasAnnotations stays true and an empty group is written.
void ShareToCloudBackend::snapshotAnnotations() {
  m_hasAnnotations = m_annotationLayer != nullptr;
  m_annotations = {};
  m_annotationsWkt.clear();
  if (!m_hasAnnotations) return;
  AnnotationController* controller = m_annotationLayer->annotationController();
  AnnotationModel* model = controller ? controller->annotationModel() : nullptr;
  if (model == nullptr) return;
  auto group = model->toGeometryGroup(true);
  for (auto& geometry : group.geometries) {
    // Geometries judged too big are dropped without failing the share.
    if (!helpers::annotationHelper::isGeometryTooBig(geometry))
      m_annotations.geometries.push_back(std::move(geometry));
  }
  // Only an image layer with a raster gives a coordinate system; otherwise the WKT stays empty and
  // is passed on that way.
  if (auto* image = qobject_cast<ImageLayerItem*>(m_annotationLayer)) {
    if (const auto raster = image->getGeoTiffImage())
      m_annotationsWkt = raster->localCoordinates().getWkt(false);
  }
}

// Returns the layer's part of the whole and the estimated total. With estimates of 300 and 100 the
// total is 400 and the parts are 0.75 and 0.25. If the estimator is not ready, the total is zero
// or the layer is null, each layer counts the same: 0.25 with four layers.
QPair<float, float> ShareToCloudBackend::estimateLayerRatio(AbstractLayerItem* layer) const {
  const float total = calculateOverallSize();
  float ratio = m_layers.isEmpty() ? 1.0F : 1.0F / float(m_layers.size());
  if (m_fileSizeEstimator != nullptr && m_fileSizeEstimator->isReady() && total > 0.0F &&
      layer != nullptr) {
    const auto* image = qobject_cast<ImageLayerItem*>(layer);
    const bool rgb = image != nullptr && helpers::isOrthomosaicLayer(image->imageLayerType());
    ratio = m_fileSizeEstimator->estimate(
                layer->id(), application::exports::scaleFactor(m_imageScale), rgb, false) /
            total;
  }
  return {ratio, total};
}

// Sums the estimates of the chosen layers at the chosen scale. Null entries add nothing, and the
// annotation layer is not counted unless it is also among m_layers.
float ShareToCloudBackend::calculateOverallSize() const {
  if (m_fileSizeEstimator == nullptr) return 0.0F;
  float total = 0.0F;
  for (AbstractLayerItem* layer : m_layers) {
    if (layer == nullptr) continue;
    const auto* image = qobject_cast<ImageLayerItem*>(layer);
    const bool rgb = image != nullptr && helpers::isOrthomosaicLayer(image->imageLayerType());
    total += m_fileSizeEstimator->estimate(
        layer->id(), application::exports::scaleFactor(m_imageScale), rgb, false);
  }
  return total;
}

// Opens the usage event with a value for each property, some of which the tasks,
// onUploadFinished() and endShare() replace later.
void ShareToCloudBackend::initMixpanelEvent() {
  QSet<QString> shared;
  for (const LayerSnapshot& layer : m_layerSnapshots) shared.insert(kindName(layer.kind));
  QSet<QString> notShared;
  if (LayersListModel* model = m_project->layersModel()) {
    for (int row = 0; row < model->rowCount(); ++row) {
      const auto* image = qobject_cast<ImageLayerItem*>(model->getLayer(row));
      if (image == nullptr) continue;
      const QString kind = kindName(image->imageLayerType());
      // Compared by kind, not by layer: with one of two INDEX layers shared, INDEX counts as
      // exported and is not listed here.
      if (!shared.contains(kind)) notShared.insert(kind);
    }
  }
  // The status starts as FAILED, so a share ended by the destructor or by a new share, where no
  // outcome is set, is reported as failed. The time of 0 is replaced in endShare().
  m_usageEvents.initMixpanelEvent(
      MixpanelEventType::SHARE_TO_CLOUD,
      {{MixpanelProperty::LAYER_TYPES_NOT_EXPORTED, QStringList(notShared.values())},
       {MixpanelProperty::EXPORTED_LAYER_TYPES, QStringList(shared.values())},
       {MixpanelProperty::IMAGE_SCALE,
        QString::number(application::exports::scaleFactor(m_imageScale))},
       {MixpanelProperty::UPLOAD_SIZE, QString::number(calculateOverallSize())},
       {MixpanelProperty::UPLOAD_TIME, QStringLiteral("0")},
       {MixpanelProperty::CLOUD_PROJECT_ID, QString()},
       {MixpanelProperty::LOW_DISK_SPACE_WARNED_LAYER_EXPORT, false},
       {MixpanelProperty::UPLOAD_STATUS, QStringLiteral("FAILED")},
       {MixpanelProperty::PROJECT_ID, m_project->projectId()}});
}

// Builds the task graph and starts it. The layer tasks are not added here but from within the
// running process, once the cloud record exists.
void ShareToCloudBackend::start() {
  UIProcessConfiguration configuration;
  configuration.busyStateController = m_busyState;
  configuration.bar = &m_bar;
  configuration.message = tr("Uploading…");
  configuration.cancelNotificationCode =
      notification::Code::SHARE_TO_CLOUD_CONFIRM_CANCEL_UPLOADING;
  configuration.canCancel = true;
  configuration.busyState = BusyStateController::BLOCKED;
  m_process = std::make_unique<UIProcess>(std::move(configuration));
  connect(m_process.get(), &UIProcess::uiProcessFinished, this,
          &ShareToCloudBackend::onUploadFinished);
  UIProcess* process = m_process.get();

  // Read on pool threads: taken here, where the estimator lives.
  QVector<float> ratios;
  // Keeps one ratio per snapshot in the same order, as the lambda below uses one index for both
  // lists. A snapshot whose layer is not found gets the equal part.
  for (const LayerSnapshot& layer : m_layerSnapshots) {
    AbstractLayerItem* item = nullptr;
    for (AbstractLayerItem* candidate : m_layers) {
      if (candidate != nullptr && candidate->id() == layer.id) item = candidate;
    }
    ratios.append(estimateLayerRatio(item).first);
  }
  const auto needed = static_cast<qint64>(calculateOverallSize());

  auto storage =
      std::make_shared<UIProcessTask>(UITaskConfiguration{0.0F, true, true},
                                      UIProcessTask::AsyncBody([this, needed](UIProcessTask& task) {
                                        storageExamineTask(task, needed);
                                      }));
  // Creating the record has to come before the layer tasks: compressionTask() takes the
  // credentials, keys and post URLs from the record stored there.
  auto create = storage->thenAsync({0.0F, true, false},
                                   [this](UIProcessTask& task) { createProjectTask(task); });
  create->then({0.0F, false, true}, [this, process, ratios](UIProcessTask&) {
    for (int i = 0; i < m_layerSnapshots.size(); ++i) {
      // Copied into the lambda by value, so the task does not depend on this loop or on the list.
      const LayerSnapshot layer = m_layerSnapshots[i];
      // The leading numbers split the whole: 0.39 for conversion and 0.6 for upload, each times
      // the layer's ratio, plus 0.01 for the annotations. A layer with ratio 0.5 gets 0.195 and
      // 0.3; with ratios adding up to 1 the sum is 1.
      auto compression = std::make_shared<UIProcessTask>(
          UITaskConfiguration{0.39F * ratios[i], false, true},
          UIProcessTask::SyncBody(
              [this, layer](UIProcessTask& task) { return compressionTask(task, layer); }));
      compression->thenAsync({0.6F * ratios[i], false, true},
                             [this](UIProcessTask& task) { uploadFileTask(task); });
      // The process runs: the compressions start at once, side by side.
      process->addTask(compression, false);
    }
    return true;
  });
  process->addTask(storage, false);

  // The only chain added with true. It has to come after the uploads, because finalizeTask()
  // refuses if fewer files are stored than there are snapshots.
  auto annotations = std::make_shared<UIProcessTask>(
      UITaskConfiguration{0.01F, true, true}, UIProcessTask::SyncBody([this](UIProcessTask& task) {
        return generateAnnotationsGeoJsonTask(task);
      }));
  annotations->thenAsync({0.0F, true, true}, [this](UIProcessTask& task) { finalizeTask(task); });
  process->addTask(annotations, true);
  process->start();
}

// Finishes at once if there is room. Otherwise the task stays open until the user answers the
// notice: YES continues the share, CANCEL fails the task.
void ShareToCloudBackend::storageExamineTask(UIProcessTask& task, qint64 neededBytes) {
  const auto check = lowDiskSpaceChecker::hasSufficientDiskSpace(m_tempFolder, neededBytes);
  if (check.sufficient) {
    task.finish(true);
    return;
  }
  // The notice can still be on screen after the task was cancelled, so its buttons reach the task
  // through a gate.
  auto gate = TaskGate::open(task);
  NotificationData notice = m_notices.composeNotification(
      notification::Type::WARNING, notification::Code::SHARE_TO_CLOUD_LOW_DISK_SPACE_DETECTED, 0);
  notice.message = notice.message.arg(helpers::formatDataSize(check.availableBytes, 1));
  notice.callbacks[notification::YES] = [gate] { gate->finish(true); };
  notice.callbacks[notification::CANCEL] = [gate] { gate->finish(false); };
  m_notices.show(notice);
  m_usageEvents.updateMixpanelEvent(MixpanelEventType::SHARE_TO_CLOUD,
                                    MixpanelProperty::LOW_DISK_SPACE_WARNED_LAYER_EXPORT);
}

void ShareToCloudBackend::createProjectTask(UIProcessTask& task) {
  m_shareToCloudApi->createProject(
      m_shareableProject.cloudData(), m_project->identity().name, task.context(),
      [this, &task](cloud::ShareToCloudStatus status,
                    const cloud::entities::ShareableProjectData& record) {
        if (cloud::helpers::status::isStatusOk(status)) {
          // From here on the record carries the id that withdrawShare() tests, so a later failure
          // also cancels the shareable.
          m_shareableProject.setCloudData(record);
          m_usageEvents.updateMixpanelEvent(MixpanelEventType::SHARE_TO_CLOUD,
                                            MixpanelProperty::CLOUD_PROJECT_ID, record.cloudId,
                                            application::mixpanel::ValueSetMethod::SET);
          task.finish(true);
          return;
        }
        // The status travels as text: onUploadFinished() turns the first message back into a
        // status to choose the notice.
        task.failureMessages().push_back(cloud::helpers::status::getCloudStatus(status));
        task.finish(false);
      });
}

// Writes a temporary TIFF of one layer and leaves the upload parameters in task.result for the
// upload task chained to it. An orthomosaic is converted to 8-bit RGBA using its value range;
// other kinds are copied at the chosen scale.
bool ShareToCloudBackend::compressionTask(UIProcessTask& task, const LayerSnapshot& layer) {
  const bool ortho = layer.kind == ImageLayerType::ORTHOMOSAIC;
  const QString source = m_dataFolder + layer.fileName;
  // Named by id: a display name may hold "/" or "..".
  const QString target = m_tempFolder + layer.id.toString(QUuid::WithoutBraces) +
                         (ortho ? QStringLiteral(".rgb.tif") : QStringLiteral(".data.tif"));
  const double scale = application::exports::scaleFactor(m_imageScale);
  bool converted = false;
  // A conversion error is caught here and ends as a failed task, just like a false return.
  try {
    converted = ortho ? quarn::imageio::convertToRGBAU8(target.toStdString(), source.toStdString(),
                                                        {layer.minValue, layer.maxValue},
                                                        task.progressCallback(), true, scale,
                                                        quarn::imageio::OverviewsMode::NONE)
                      : quarn::imageio::copyImageTiff(target.toStdString(), source.toStdString(),
                                                      task.progressCallback(), scale,
                                                      quarn::imageio::OverviewsMode::NONE);
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "could not convert the "
                                 << layer.kindInLog.toStdString() << " layer: " << error.what();
  }
  if (!converted) {
    // A conversion that stopped midway may leave a partial file.
    QFile::remove(target);
    return false;
  }

  auto& data = m_shareableProject.cloudData();
  const auto& credentials = data.multipartCredentials;
  const QString id = layer.id.toString(QUuid::WithoutBraces);
  QString key;
  QString postUrl;
  // Each kind has its own fields in the record, its own object key and its own post URL. The ids
  // and names set here reach the service with finalizeProject().
  switch (layer.kind) {
    case ImageLayerType::ORTHOMOSAIC:
      m_shareableProject.setOrthoLayerFilePath(target);
      data.orthoLayerUuid = id;
      data.orthoLayerName = layer.displayName;
      key = credentials.orthoKey;
      postUrl = data.orthoLayerPostUrl;
      break;
    case ImageLayerType::INDEX:
      m_shareableProject.setIndexLayerFilePath(target);
      data.indexLayerUuid = id;
      data.indexLayerName = layer.displayName;
      key = credentials.ndviKey;
      postUrl = data.indexLayerPostUrl;
      break;
    case ImageLayerType::DSM:
      m_shareableProject.setDSMLayerFilePath(target);
      data.dsmLayerUuid = id;
      data.dsmLayerName = layer.displayName;
      key = credentials.dsmKey;
      postUrl = data.dsmLayerPostUrl;
      break;
    // Other kinds have no place in the record. The path then stays empty in the result, the upload
    // task fails on it, and the share is not finalized.
    default:
      break;
  }
  QUARN_LOG(LogLevel::NOTICE) << kPrefix << "The temporary " << layer.kindInLog.toStdString()
                              << " layer successfully created.";
  const bool known = layer.kind == ImageLayerType::ORTHOMOSAIC ||
                     layer.kind == ImageLayerType::INDEX || layer.kind == ImageLayerType::DSM;
  // The order is a contract with uploadFileTask(), which requires eight entries and reads the
  // object key at index 5 and the file path at index 6.
  task.result =
      QStringList{credentials.accessKeyId,    credentials.secretAccessKey, credentials.sessionToken,
                  credentials.region,         credentials.bucket,          key,
                  known ? target : QString(), known ? postUrl : QString()};
  return true;
}

// Takes its input from the result of the compression task before it, and fails if that is missing,
// too short or has no file path.
void ShareToCloudBackend::uploadFileTask(UIProcessTask& task) {
  UIProcessTask* parent = task.parentTask();
  const QStringList* entries = parent ? std::get_if<QStringList>(&parent->result) : nullptr;
  if (entries == nullptr || entries->size() < 8 || entries->at(6).isEmpty()) {
    task.finish(false);
    return;
  }
  // A copy is needed because entries points into the parent's result, which is overwritten next.
  const QStringList list = *entries;
  // The credentials are not kept in the report.
  parent->result = false;
  auto gate = TaskGate::open(task);
  // The transfer may end after the backend: it reaches only what it holds.
  std::shared_ptr<ShareUploads> uploads = m_uploads;
  // Registered before the transfer begins, so that whenSettled() in withdrawShare() knows of this
  // key even if the share is stopped right away.
  uploads->started(list.at(5));
  m_shareToCloudApi->uploadFileToAWS(
      list, task.context(),
      [uploads, gate](bool ok) {
        // Recorded before the task ends, because finalizeTask() may run next and reads the stored
        // count. It is also recorded after a cancel, when the gate no longer passes anything on,
        // so the withdrawal can proceed.
        uploads->ended(ok);
        gate->finish(ok);
      },
      [gate](float fraction) { return gate->progress(fraction); });
}

// Writes the annotations as GeoJSON, then reads the file back into the record, so they travel with
// finalizeProject() and not as a separate upload. A share without annotations passes straight
// through.
bool ShareToCloudBackend::generateAnnotationsGeoJsonTask(UIProcessTask&) {
  if (!m_hasAnnotations) return true;
  const QString path = m_tempFolder + kAnnotationsFile;
  const bool written = fileService::writeGeoJson(path, m_annotations, m_annotationsWkt) ==
                       application::Result::SUCCESS;
  if (!written) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  m_shareableProject.cloudData().annotations = file.readAll();
  m_shareableProject.cloudData().coordinateSystem = QString::fromStdString(m_annotationsWkt);
  return true;
}

void ShareToCloudBackend::finalizeTask(UIProcessTask& task) {
  // Layer tasks may fail without stopping the process: a shareable with a
  // layer missing is cancelled, never finalized.
  if (m_uploads->storedCount() < m_layerSnapshots.size()) {
    QUARN_LOG(LogLevel::NOTICE) << kPrefix << "not every layer was uploaded; not finalized";
    task.finish(false);
    return;
  }
  m_shareToCloudApi->finalizeProject(
      m_shareableProject.cloudData(), task.context(),
      [this, &task](cloud::ShareToCloudStatus status,
                    const cloud::entities::ShareableProjectData& record) {
        const bool ok = cloud::helpers::status::isStatusOk(status);
        if (ok) {
          // The returned record replaces the old one, and onUploadFinished() sends out the links
          // found in it.
          m_shareableProject.setCloudData(record);
        } else {
          task.failureMessages().push_back(cloud::helpers::status::getCloudStatus(status));
        }
        task.finish(ok);
      });
}

// Runs when the process ends by itself or by the user's cancel. It sets the outcome in the usage
// event, withdraws a share that did not succeed, and leaves the common clean-up to endShare().
void ShareToCloudBackend::onUploadFinished() {
  const UIProcessReport report = m_process->report();
  switch (report.resultCode()) {
    case application::Result::SUCCESS: {
      QUARN_LOG(LogLevel::NOTICE) << kPrefix
                                  << "Uploading layers to Brenmark successfully finished.";
      m_usageEvents.updateMixpanelEvent(MixpanelEventType::SHARE_TO_CLOUD,
                                        MixpanelProperty::UPLOAD_STATUS, QStringLiteral("SUCCESS"),
                                        application::mixpanel::ValueSetMethod::SET);
      const auto& data = m_shareableProject.cloudData();
      emit shared(data.privateLink, data.publicLink, data.editableLink);
      break;
    }
    case application::Result::FAILED:
    case application::Result::INCOMPLETE: {
      withdrawShare();
      // Only the first message counts. Without one, as when a layer is missing in finalizeTask(),
      // the status is FAILED and the general notice is shown.
      const cloud::ShareToCloudStatus status =
          report.failureMessages.empty()
              ? cloud::ShareToCloudStatus::FAILED
              : cloud::helpers::status::getDesktopStatus(report.failureMessages.front());
      m_usageEvents.updateMixpanelEvent(
          MixpanelEventType::SHARE_TO_CLOUD, MixpanelProperty::UPLOAD_STATUS,
          QString::fromLatin1(
              QMetaEnum::fromType<cloud::ShareToCloudStatus>().valueToKey(int(status))),
          application::mixpanel::ValueSetMethod::SET);
      m_notices.showNotification(notification::Type::ERROR,
                                 status == cloud::ShareToCloudStatus::ALLOWANCE_EXCEEDED
                                     ? notification::Code::SHARE_TO_CLOUD_ALLOWANCE_EXCEEDED
                                     : notification::Code::SHARE_TO_CLOUD_UPLOAD_FAILED);
      break;
    }
    case application::Result::CANCELLED:
      // The user asked for this end, so no error notice follows.
      withdrawShare();
      m_usageEvents.updateMixpanelEvent(MixpanelEventType::SHARE_TO_CLOUD,
                                        MixpanelProperty::UPLOAD_STATUS, QStringLiteral("CANCELED"),
                                        application::mixpanel::ValueSetMethod::SET);
      break;
    default:
      break;
  }
  endShare();
}

// Ends the usage event and clears what the share left on disk and in memory. It must follow
// withdrawShare(), which still needs the credentials wiped here.
void ShareToCloudBackend::endShare() {
  m_usageEvents.updateMixpanelEvent(
      MixpanelEventType::SHARE_TO_CLOUD, MixpanelProperty::UPLOAD_TIME,
      QString::number(m_shareableProject.getStartTime().secsTo(QDateTime::currentDateTime())),
      application::mixpanel::ValueSetMethod::SET);
  m_usageEvents.finishMixpanelEvent(MixpanelEventType::SHARE_TO_CLOUD);
  // QDir takes an empty path as the working directory, so the check keeps that from being deleted.
  if (!m_tempFolder.isEmpty()) QDir(m_tempFolder).removeRecursively();
  m_shareableProject.cloudData().multipartCredentials.wipe();
}

// Takes back a share in the cloud without blocking: it waits for running uploads, removes the
// stored objects, then cancels the shareable. The callbacks capture no backend pointer, so the
// steps can go on after the backend is gone.
void ShareToCloudBackend::withdrawShare() {
  const cloud::entities::ShareableProjectData& data = m_shareableProject.cloudData();
  if (data.id <= 0) return;  // no shareable: no credentials, nothing uploaded
  // The cancel needs the shareable's number alone; the credentials go to the
  // removal only and are wiped once it has taken them.
  cloud::entities::ShareableProjectData shareable;
  shareable.id = data.id;
  // A copy of its own, because the caller wipes the record's credentials in endShare() right after
  // this returns.
  auto credentials =
      std::make_shared<cloud::entities::MultipartCredentials>(data.multipartCredentials);
  // A share stopped with its project still takes its objects and its
  // shareable down. The context holds the client until the cancel's answer.
  auto* context = new QObject;
  auto api = m_shareToCloudApi;
  connect(context, &QObject::destroyed, [api] { Q_UNUSED(api) });
  const auto cancel = [api, context, shareable] {
    // The time runs from the sending of the cancel, not from the wait for uploads. With context as
    // receiver, the timer's call is dropped if the answer has already deleted it.
    QTimer::singleShot(kDetachedCancelMs, context, &QObject::deleteLater);
    api->cancelProject(shareable, context, [context](cloud::ShareToCloudStatus status) {
      if (status == cloud::ShareToCloudStatus::FAILED) {
        QUARN_LOG(LogLevel::WARNING) << kPrefix << "the share project could not be canceled";
      } else {
        QUARN_LOG(LogLevel::NOTICE) << kPrefix << " Share project canceled";
      }
      context->deleteLater();
    });
  };
  // Uploads still running may yet store their objects: the removal waits
  // for them, and the cancel for the removal, as it ends the credentials.
  m_uploads->whenSettled([api, context, credentials, cancel](QStringList keys) {
    if (keys.isEmpty()) {
      credentials->wipe();
      // Queued to the context, so the cancel and its timer run in the thread the context lives in,
      // whichever thread reports here.
      QMetaObject::invokeMethod(context, cancel, Qt::QueuedConnection);
      return;
    }
    api->removeFromAWS(*credentials, keys, [context, cancel](bool removed) {
      if (!removed) {
        QUARN_LOG(LogLevel::WARNING)
            << kPrefix << "the uploaded layers could not be removed from the bucket";
      }
      // The cancel is sent even if the removal failed, so the shareable does not stay because of
      // leftover objects.
      QMetaObject::invokeMethod(context, cancel, Qt::QueuedConnection);
    });
    credentials->wipe();
  });
}
