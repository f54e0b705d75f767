/*
 * Imports one GeoTIFF as a new layer: it checks the file and the disk space, copies the file into
 * the data folder, stamps the layer type into the copy, loads it and builds its overviews. Each
 * step starts the next from its completion handler, and each ending goes through importFinished,
 * which clears the shared state, removes the files of a failed run and leads to the finished
 * signal. The copy and the loading run as background jobs held one after the other in m_copy,
 * while m_processing tells the destructor whether there is anything to undo. The user's cancel is
 * kept in m_progress and looked at between the steps. The source file is only read.
 */
#include "domain/import/ImportGeoTiffBackend.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QPointer>

#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/helpers/TrHelpers.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/FileCopy.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/FileFailure.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/core/services/job/BarFeedback.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/import/ReadOnlyStorageNotice.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

namespace {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using application::mixpanel::ValueSetMethod;
using quarn::log::LogLevel;

constexpr const char* kPrefix = "ImportGeoTiffBackend: ";
// The copy fills this share of the global bar; the overviews the rest.
constexpr float kCopyProgressShare = 0.34F;

// Works only for enums registered with Qt's meta-object system, such as those marked Q_ENUM or
// Q_ENUM_NS.
template <typename Enum>
const char* keyName(Enum value) {
  return QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
}

void setImportAction(application::mixpanel::MixpanelRecorder& usageEvents, const char* action) {
  usageEvents.updateMixpanelEvent(MixpanelEventType::IMPORT_GEOTIFF,
                                  {{MixpanelProperty::ACTION, QString(action)}});
}

// Best effort: a side file that cannot be written is logged and left out.
void addAuxiliaryContent(const QString& target, const QString& content) {
  if (content.isEmpty()) return;
  // GDAL reads a file of this name beside a raster as its extra metadata, so it has to be in place
  // before the copy is loaded.
  QFile file(target + ".aux.xml");
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix
                               << "could not create aux file: " << file.fileName().toStdString();
    return;
  }
  const QByteArray bytes = content.toUtf8();
  // QFile buffers its writes, so a full disk may show up only at the flush. A partial file is
  // removed because it would be read as broken metadata along with the image.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    file.close();
    file.remove();
    QUARN_LOG(LogLevel::ERROR) << kPrefix
                               << "could not write to aux file: " << file.fileName().toStdString();
  }
}

}  // namespace

using Ending = importEnding::GeoTiff;

// Starts nothing; importGeoTiff does. busyStateController may be null, and then no busy state is
// set. With suppressProgress the import shows no bar, sets no busy state and cannot be cancelled
// by the user.
ImportGeoTiffBackend::ImportGeoTiffBackend(
    const edition::Capabilities& capabilities, const std::shared_ptr<ImageManager>& imageManager,
    BusyStateController* busyStateController, ApplicationSettings& settings, ProgressService& bar,
    NotificationService& notices, application::mixpanel::MixpanelRecorder& usageEvents,
    const QString& projectId, bool suppressProgress, QObject* parent)
    : QObject(parent),
      m_imageManager(imageManager),
      m_busyStateController(busyStateController),
      m_settings(settings),
      m_folders(settings),
      m_bar(bar),
      m_notices(notices),
      m_usageEvents(usageEvents),
      m_capabilities(capabilities),
      m_projectId(projectId),
      m_suppressProgress(suppressProgress) {
  // Lets the result type travel through queued connections, which look it up by its registered
  // name.
  qRegisterMetaType<ImportGeoTiffResult>("ImportGeoTiffBackend::ImportGeoTiffResult");
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "GeoTIFF backend created.";
}

// Stops whatever step is running and waits for it before removing files, since a job still writing
// could otherwise recreate or hold them. No finished signal goes out from here.
ImportGeoTiffBackend::~ImportGeoTiffBackend() {
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Destroying GeoTIFF backend...";
  // m_copy holds the copy job first and the loading job later, so this branch covers both.
  if (m_processing && m_copy.isWorking()) {
    // The loading of a finished copy does not look at its cancel; it ends soon.
    QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Cancelling and waiting for copying to finish...";
    m_copy.cancel();
    m_copy.waitForFinished();
    QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Copying finished.";
  } else if (m_processing && m_layer) {
    // With no job working, a layer without finished overviews means that their generation may
    // still be running.
    const std::shared_ptr<GeoTiffImage> image = m_imageManager->getGeoTiffImage(m_layer->id());
    if (image && !image->hasOverviews()) {
      QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Waiting for overviews generation to complete...";
      image->blockingCancelOverviewsGeneration();
      QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Overviews generation completed.";
    }
  }
  // An import cut short by the destruction leaves no bar, busy state or
  // file behind.
  if (m_processing) {
    // importFinished clears m_processing, so none of this runs after an import that reached its
    // ending.
    m_progress.reset();
    if (m_busyStateHandle) m_busyStateHandle->setBusyState(BusyStateController::IDLE);
    // Cleared only while it still names this project, as in importFinished.
    if (m_settings.getLastLoadingProject() == m_projectId) {
      m_settings.setLastLoadingProject(QString());
    }
    removeImportedFiles();
  }
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "GeoTIFF backend destroyed.";
}

// Entry point. It returns before the import is over: the answer comes as finished, or as
// cannotDetermineLayerType when the type is unclear. An INVALID type asks for the type to be read
// from the file. existingLayerNames serves to find a free layer name and, on failure, to tell
// whether the project had layers before.
void ImportGeoTiffBackend::importGeoTiff(const QString& filePath,
                                         const QSet<QString>& existingLayerNames,
                                         application::ImageLayerType type,
                                         const QString& auxiliaryContent) {
  QUARN_LOG(LogLevel::NOTICE) << kPrefix << "Importing GeoTIFF image " << filePath.toStdString()
                              << "...";
  if (m_processing) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "An import is already running.";
    return;
  }
  m_auxiliaryContent = auxiliaryContent;
  m_geoTiffPath = filePath;
  m_existingLayerNames = existingLayerNames;
  // The action starts as "failure", so the event counts as one unless a later step changes it.
  m_usageEvents.initMixpanelEvent(MixpanelEventType::IMPORT_GEOTIFF,
                                  {{MixpanelProperty::PROJECT_ID, m_projectId},
                                   {MixpanelProperty::IMPORTED_LAYER_TYPE, QString("INVALID")},
                                   {MixpanelProperty::ACTION, QString("failure")}});

  const QFileInfo info(filePath);
  if (!info.exists() || !info.isFile() || !info.isReadable()) {
    QUARN_LOG(LogLevel::ERROR) << "File does not exist or not readable.";
    importFinished(Ending::FAILED_COPY_FILE);
    return;
  }
  // A type given by the caller is taken as it is; the file is read only when there is none.
  if (type == application::ImageLayerType::INVALID) {
    const std::optional<application::ImageLayerType> read =
        ImageLayerItem::fetchTypeFromTiff(filePath);
    // No value means that the type could not be read at all, which ends the import. A type that
    // was read but is ambiguous leads to the question below.
    if (!read) {
      importFinished(Ending::FAILED_COPY_FILE);
      return;
    }
    // A single band may be an elevation or an index: the user says which.
    if (*read == application::ImageLayerType::ORTHOMOSAIC) type = *read;
  }
  m_usageEvents.updateMixpanelEvent(
      MixpanelEventType::IMPORT_GEOTIFF,
      {{MixpanelProperty::IMPORTED_LAYER_TYPE, QString(keyName(type))}});
  // This is a pause and not an ending: importFinished is not called and nothing has been copied.
  // m_processing is still false, so the caller can call importGeoTiff again with the type the user
  // picked.
  if (type == application::ImageLayerType::INVALID) {
    setImportAction(m_usageEvents, "cancel");
    QUARN_LOG(LogLevel::NOTICE) << "Cannot unambigiously determine layer type for file.";
    emit cannotDetermineLayerType();
    return;
  }
  setImportAction(m_usageEvents, "continue");
  m_imageLayerType = type;
  checkDiskSpace();
}

// Decides between three ways on: refuse a read-only volume, copy at once, or ask the user. When it
// asks, the function returns and the import waits for one of the two callbacks.
void ImportGeoTiffBackend::checkDiskSpace() {
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Checking for low disk space...";
  const qint64 size = fileService::fileSizeBytes(m_geoTiffPath);
  // The overviews are counted along with the file, as both end up on the data folder's volume.
  const lowDiskSpaceChecker::DiskSpaceCheckResult check =
      lowDiskSpaceChecker::hasSufficientDiskSpaceForImportingGeoTiff(
          m_folders.dataFolder(), size, ImageLayerItem::overviewFileBytes(m_geoTiffPath));
  // The project event is touched only in editions where an import creates the project.
  if (m_capabilities.projectsMadeByImport) {
    m_usageEvents.updateMixpanelEvent(MixpanelEventType::PROJECT_CREATED,
                                      MixpanelProperty::NEEDED_DISK_SPACE_GEOTIFF_IMPORT,
                                      QVariant::fromValue(check.neededBytes), ValueSetMethod::SET);
  }
  // Comes before the space check because no answer about free space would make a read-only volume
  // writable.
  if (importRun::refuseReadOnlyStorage(check, m_notices)) {
    importFinished(Ending::REFUSED_READ_ONLY_STORAGE);
    return;
  }
  if (check.sufficient) {
    copyGeoTiffToDataFolder();
    return;
  }
  NotificationData notice = m_notices.composeNotification(
      notification::Type::WARNING, notification::Code::LOW_DISK_SPACE_FOR_GEOTIFF_IMPORT, 0);
  // The needed size fills the first placeholder and the available size the second.
  notice.message = notice.message.arg(helpers::formatDataSize(check.neededBytes, 1),
                                      helpers::formatDataSize(check.availableBytes, 1));
  // The notice can outlive the backend, so the callbacks hold a guarded pointer and do nothing
  // once it is gone.
  const QPointer<ImportGeoTiffBackend> self(this);
  notice.callbacks[notification::YES] = [self] {
    if (self) self->copyGeoTiffToDataFolder();
  };
  notice.callbacks[notification::CANCEL] = [self] {
    if (self) self->importFinished(Ending::CANCELLED_LOW_DISK_SPACE_CHECK);
  };
  m_notices.show(notice);
  if (m_capabilities.projectsMadeByImport) {
    m_usageEvents.updateMixpanelEvent(MixpanelEventType::PROJECT_CREATED,
                                      MixpanelProperty::LOW_DISK_SPACE_WARNED_GEOTIFF_IMPORT, 1,
                                      ValueSetMethod::ADD);
  }
}

// Creates the layer before copying because the name of the target file comes from the layer. Until
// the import succeeds the layer belongs to this object, and any other ending destroys it.
void ImportGeoTiffBackend::copyGeoTiffToDataFolder() {
  // baseName stops at the first dot, so "field.v2.tif" gives "field", which is then made unique
  // among the existing names.
  const QString name =
      helpers::uniqueDisplayName(m_existingLayerNames, QFileInfo(m_geoTiffPath).baseName(), false);
  // A layer of no type takes the one stamped into the copy; the emergency
  // edition's orthomosaics are made as such from the start.
  const bool orthomosaic = m_imageLayerType == application::ImageLayerType::ORTHOMOSAIC;
  m_layer = m_capabilities.geoTiffOrthomosaicTypedAtOnce && orthomosaic
                ? LayerService::createEmptyOrthomosaicLayer(m_capabilities, name, m_imageManager,
                                                            QJsonObject())
                : LayerService::createEmptyInvalidLayer(m_capabilities, name, m_imageManager);
  m_layer->setDataFolder(m_folders.dataFolder());
  const QString target = targetPath();
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Copying file " << m_geoTiffPath.toStdString() << " to "
                             << m_layer->fileName().toStdString() << "...";
  // Stays set while the import runs; importFinished and the destructor clear it. A value left
  // behind thus names an import that reached neither.
  m_settings.setLastLoadingProject(m_projectId);

  // Left at its defaults when progress is suppressed, so the job then gets no bar.
  jobs::JobOptions copyShare;
  if (!m_suppressProgress) {
    // Covers the whole import: this object holds the bar and the cancel button from the copy to
    // the end of the overviews, while copyShare below is just the first part of it.
    jobs::JobOptions ownBar;
    ownBar.progressMessage = tr("Importing GeoTIFF…");
    ownBar.cancellable = true;
    ownBar.cancelNotificationCode = notification::Code::CONFIRM_CANCEL_PROCESSING;
    ownBar.bar = &m_bar;
    // Its cancel reaches the copy, a step of it; every later step checks it
    // before it starts.
    m_progress = std::make_unique<jobs::BarFeedback>(ownBar);
    connect(m_progress.get(), &jobs::BarFeedback::cancelled, this,
            [] { QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Cancelling the import..."; });
    // The handle is kept as a member because the state has to last beyond this function, until the
    // import ends.
    if (m_busyStateController) {
      m_busyStateHandle = m_busyStateController->createNewBusyStateHandle();
      m_busyStateHandle->setBusyState(BusyStateController::BUSY);
    }
    copyShare.bar = &m_bar;
    // The copy moves the bar from 0 to 0.34, and generateOverviews fills the remaining 0.66.
    copyShare.barShare = kCopyProgressShare;
  }
  // Set before the job starts, so that a second importGeoTiff is refused and the destructor knows
  // there is work to undo.
  m_processing = true;

  // The task reads only its own copies; the import's cancel reaches it
  // through the job.
  const QString source = m_geoTiffPath;
  // Source and target are captured by value because this runs in the background while the members
  // belong to the object's own thread.
  auto work = [source, target](jobs::JobFeedback& feedback) {
    return fileService::blockwiseCopyFile(source, target, feedback.progressCallback());
  };
  // A copy that threw is no copy; one cancelled before it began is a cancel.
  auto done = [this](jobs::JobResult<application::ResultWrapper> copied) {
    onCopyFinished(copied.valueOr(application::ResultWrapper(
        copied.cancelled() ? application::Result::CANCELLED : application::Result::FAILED)));
  };
  m_copy = jobs::runJob(this, std::move(work), std::move(done), copyShare);
}

// Turns the result of the copy into the next step or an ending. The original wrapper is kept
// beside the adjusted result, since the reason for a failure is read from it.
void ImportGeoTiffBackend::onCopyFinished(const application::ResultWrapper& copied) {
  application::Result result = copied.result;
  QUARN_LOG(LogLevel::DEBUG) << kPrefix
                             << "Copying file thread finished, copy result = " << keyName(result);
  // Frees the member for the loading job that addImageToLayer puts there.
  m_copy.reset();
  // A cancel that came after the last block was copied still counts.
  if (result == application::Result::SUCCESS && cancelRequested()) {
    result = application::Result::CANCELLED;
  }
  switch (result) {
    case application::Result::SUCCESS:
      addImageToLayer();
      return;
    case application::Result::CANCELLED:
      importFinished(Ending::CANCELLED_COPY_FILE);
      return;
    case application::Result::FAILED:
    case application::Result::INCOMPLETE:  // a copy cut short is no copy
      // A full volume gets an ending of its own because its message tells the user to free space
      // and does not blame the file.
      importFinished(fileService::failedFor(copied, fileService::ReasonForFailure::NO_SPACE_LEFT,
                                            QFileInfo(targetPath()).absolutePath())
                         ? Ending::FAILED_NO_SPACE_FOR_COPY
                         : Ending::FAILED_COPY_FILE);
      return;
  }
}

// The side file and the type stamp are written before the loading starts, because the loading
// reads the file as it is then. The stamp goes into the copy and never into the user's file.
void ImportGeoTiffBackend::addImageToLayer() {
  const QString target = targetPath();
  addAuxiliaryContent(target, m_auxiliaryContent);
  if (!ImageLayerItem::writeTypeToTiff(target, m_imageLayerType)) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Could not embed layer type into geotiff.";
    // A copy without its type is of no use. If deleting it fails here, importFinished tries again
    // through removeImportedFiles.
    if (!fileService::deleteFile(target)) {
      QUARN_LOG(LogLevel::ERROR) << kPrefix << "Could not remove geotiff: " << target.toStdString()
                                 << " for which type assignement failed.";
    }
    importFinished(Ending::FAILED_ADD_IMAGE_TO_LAYER);
    return;
  }
  // Loading the copy reads its histogram, which may take seconds: on the
  // pool, with copies of what it needs; the destructor waits for it.
  const application::Uuid id = m_layer->id();
  // The shared pointer keeps the image manager alive for as long as the job runs.
  const std::shared_ptr<ImageManager> imageManager = m_imageManager;
  auto work = [id, target, imageManager] {
    return LayerService::registerGeolocatedImage(id, target, imageManager)
               ? application::Result::SUCCESS
               : application::Result::FAILED;
  };
  auto done = [this](jobs::JobResult<application::Result> registered) {
    // Without this reset the destructor could take its job branch while the overviews are being
    // built, and not stop them.
    m_copy.reset();
    // A job that threw has no value and counts as a failed registration.
    onImageRegistered(registered.valueOr(application::Result::FAILED) ==
                      application::Result::SUCCESS);
  };
  // Runs without bar options, so a cancel does not interrupt it; onImageRegistered looks at the
  // cancel afterwards.
  m_copy = jobs::runJob(this, std::move(work), std::move(done));
}

// Continues once the loading job is over. A cancel is checked first and wins over a failed
// registration, so the user gets no error for an import they stopped.
void ImportGeoTiffBackend::onImageRegistered(bool registered) {
  if (cancelRequested()) {
    importFinished(Ending::CANCELLED_OVERVIEWS_GENERATION);
    return;
  }
  // A failed registration is given the matching error code, so both kinds of failure share the
  // branch below.
  const application::LayerServiceErrorCode code =
      registered ? LayerService::placeImageLayerOnRegisteredImage(*m_layer, m_imageManager)
                 : application::LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE;
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Added image to layer, error = " << keyName(code);
  if (code != application::LayerServiceErrorCode::NONE) {
    importFinished(Ending::FAILED_ADD_IMAGE_TO_LAYER);
    return;
  }
  // The type is read from the layer and not from m_imageLayerType, since the layer may have taken
  // it from the stamp. An orthomosaic keeps its default colours.
  if (m_layer->imageLayerType() == application::ImageLayerType::DSM) {
    m_layer->colorMapData()->setMode(application::ColorMode::TURBO);
  } else if (m_layer->imageLayerType() == application::ImageLayerType::INDEX) {
    m_layer->colorMapData()->setMode(application::ColorMode::RED_GREEN);
  }
  generateOverviews();
}

// Last step. Nothing waits here: the result arrives in the callback, which ends the import.
void ImportGeoTiffBackend::generateOverviews() {
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Generating overviews for layer "
                             << m_layer->displayName().toStdString() << "...";
  const std::shared_ptr<GeoTiffImage> image = m_imageManager->getGeoTiffImage(m_layer->id());
  // The image was registered a step earlier but can be missing from the manager by now.
  if (!image) {
    importFinished(Ending::FAILED_OVERVIEWS_GENERATION);
    return;
  }
  if (!m_suppressProgress) {
    m_bar.setProgressMessage(tr("Creating overviews…"));
  }
  helpers::progress::Config share;
  share.mode = helpers::progress::Config::Mode::PARTIAL;
  // 1 - 0.34 leaves 0.66 of the bar for this step; a suppressed import passes no share and no bar.
  share.progressFraction = m_suppressProgress ? 0.0F : 1.0F - kCopyProgressShare;
  share.bar = m_suppressProgress ? nullptr : &m_bar;
  const QPointer<ImportGeoTiffBackend> self(this);
  image->operateOnOverviews(
      share,
      [self](application::Result result) {
        QUARN_LOG(LogLevel::NOTICE)
            << kPrefix << "Overviews generation finished with result = " << keyName(result);
        // The callback may come after the backend is gone, and then there is nothing left to
        // finish.
        if (!self) return;
        // Also a cancel that came after the overviews were built.
        if (self->cancelRequested()) result = application::Result::CANCELLED;
        switch (result) {
          case application::Result::SUCCESS:
            self->importFinished(Ending::SUCCESS);
            break;
          case application::Result::CANCELLED:
            self->importFinished(Ending::CANCELLED_OVERVIEWS_GENERATION);
            break;
          case application::Result::FAILED:
          case application::Result::INCOMPLETE:  // overviews left unfinished
            self->importFinished(Ending::FAILED_OVERVIEWS_GENERATION);
            break;
        }
      },
      nullptr);
}

// Common ending of every import that got past the choice of type. It first clears the shared
// state, then either hands over the layer or removes what was made. Each path emits finished, but
// where the user is asked about the project the signal waits for the answer.
void ImportGeoTiffBackend::importFinished(Ending result) {
  QUARN_LOG(LogLevel::NOTICE) << kPrefix
                              << "GeoTIFF import finished with result = " << keyName(result);
  // The record only while it names this project: another operation may have
  // recorded its own since.
  if (m_settings.getLastLoadingProject() == m_projectId) {
    m_settings.setLastLoadingProject(QString());
  }
  // Cleared before any signal, so that a receiver may start another import at once and a later
  // destruction does not clean up again.
  m_processing = false;
  if (m_busyStateHandle) m_busyStateHandle->setBusyState(BusyStateController::IDLE);
  m_busyStateHandle.reset();
  m_copy.reset();

  if (result == Ending::SUCCESS) {
    // finish() completes the bar; the reset alone would only stop it.
    if (m_progress) m_progress->finish();
    m_progress.reset();
    // ADD raises a running count, since one project may see several imports before it is closed.
    m_usageEvents.updateMixpanelEvent(MixpanelEventType::PROJECT_CLOSED,
                                      MixpanelProperty::NUMBER_OF_CREATED_DATA_UNITS, 1,
                                      ValueSetMethod::ADD);
    m_usageEvents.finishMixpanelEvent(MixpanelEventType::IMPORT_GEOTIFF);
    if (m_capabilities.projectsMadeByImport) {
      m_usageEvents.updateMixpanelEvent(MixpanelEventType::PROJECT_CREATED,
                                        MixpanelProperty::PROJECT_CREATED_IMPORT_GEOTIFF, 1,
                                        ValueSetMethod::ADD);
      m_usageEvents.finishMixpanelEvent(MixpanelEventType::PROJECT_CREATED);
    }
    // release() passes ownership of the layer to the receiver, which has to delete it. From here
    // on this object no longer knows the layer.
    emit finished({m_layer.release(), importRun::Outcome::SUCCESS});
    return;
  }

  m_progress.reset();  // stops the bar
  // Has to come before m_layer is reset, because the layer's id and file name tell what to remove.
  // An import that ended before the copy has no layer, and then nothing is removed.
  removeImportedFiles();
  m_layer.reset();

  // Cancelled endings and the refused read-only volume finish without an error notice.
  switch (result) {
    case Ending::CANCELLED_COPY_FILE:
    case Ending::CANCELLED_OVERVIEWS_GENERATION:
    case Ending::CANCELLED_LOW_DISK_SPACE_CHECK:
    case Ending::REFUSED_READ_ONLY_STORAGE:  // its notice is shown
      setImportAction(m_usageEvents, "cancelled");
      m_usageEvents.finishMixpanelEvent(MixpanelEventType::IMPORT_GEOTIFF);
      emit finished({nullptr, importRun::Outcome::CANCELLED});
      return;
    // Has its own notice and never offers to delete the project. The copied file is already gone,
    // as after any other failure.
    case Ending::FAILED_OVERVIEWS_GENERATION:
      setImportAction(m_usageEvents, "failure");
      m_usageEvents.finishMixpanelEvent(MixpanelEventType::IMPORT_GEOTIFF);
      m_notices.showNotification(
          notification::Type::ERROR,
          notification::Code::OVERVIEWS_GENERATION_FOR_IMPORTING_IMAGES_FAILED);
      emit finished({nullptr, importRun::Outcome::FAILED_DO_NOTHING});
      return;
    // Left for the code below are a failed copy, a full volume and an image that could not be
    // added to its layer.
    default:
      break;
  }
  setImportAction(m_usageEvents, "failure");
  m_usageEvents.finishMixpanelEvent(MixpanelEventType::IMPORT_GEOTIFF);
  // Deleting the project is offered only when the import was to be its
  // first layer; earlier layers are never thrown away with it.
  const bool offerDeletion = m_capabilities.projectsMadeByImport && m_existingLayerNames.isEmpty();
  if (result == Ending::FAILED_NO_SPACE_FOR_COPY) {
    showNoSpaceFailure(offerDeletion);
  } else {
    showFailure(offerDeletion);
  }
}

// Without the offer, finished goes out as soon as the notice is shown. With it, the signal waits
// until the user answers.
void ImportGeoTiffBackend::showFailure(bool offerDeletion) {
  NotificationData notice = m_notices.composeNotification(
      notification::Type::ERROR,
      offerDeletion ? notification::Code::FAILED_IMPORT_GEOTIFF_EXPORT_LOGS
                    : notification::Code::FAILED_IMPORT_GEOTIFF,
      0);
  notice.message = notice.message.arg(m_geoTiffPath);
  if (offerDeletion) {
    const QPointer<ImportGeoTiffBackend> self(this);
    // Both answers delete the project; YES exports the logs as well.
    notice.callbacks[notification::YES] = [self] {
      if (self)
        emit self->finished({nullptr, importRun::Outcome::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS});
    };
    notice.callbacks[notification::NO] = [self] {
      if (self) emit self->finished({nullptr, importRun::Outcome::FAILED_DELETE_PROJECT});
    };
    m_notices.show(notice);
    return;
  }
  m_notices.show(notice);
  emit finished({nullptr, importRun::Outcome::FAILED_DO_NOTHING});
}

// Names the volume that is full, not the file: the file is not at fault, and
// the user must free space there or choose another storage folder. With
// nothing to analyse, no log files are offered.
void ImportGeoTiffBackend::showNoSpaceFailure(bool offerDeletion) {
  NotificationData notice = m_notices.composeNotification(
      notification::Type::ERROR,
      notification::Code::NOT_ENOUGH_EMPTY_SPACE_ON_DISK_FOR_IMPORT_OR_MIGRATION, 0);
  // arg() fills only the template. The failure text is appended afterwards, so a percent sign in
  // the folder's path is not taken for a placeholder.
  notice.message = notice.message.arg(QFileInfo(m_geoTiffPath).fileName()) + spaceTr() +
                   fileService::getFailureMessage(fileService::ReasonForFailure::NO_SPACE_LEFT,
                                                  m_folders.storageFolder());
  if (!offerDeletion) {
    m_notices.show(notice);
    emit finished({nullptr, importRun::Outcome::FAILED_DO_NOTHING});
    return;
  }
  const QPointer<ImportGeoTiffBackend> self(this);
  // A single button: OK deletes the project, and finished is held back until it is pressed.
  notice.callbacks[notification::OK] = [self] {
    if (self) emit self->finished({nullptr, importRun::Outcome::FAILED_DELETE_PROJECT});
  };
  m_notices.show(notice);
}

// Needs m_layer for the id and the file name, and does nothing without it. Callers make sure that
// no job is still writing to the target.
void ImportGeoTiffBackend::removeImportedFiles() {
  if (!m_layer) return;
  // The image is known to the manager only after a successful registration; a copy that was cut
  // short is left to the file deletion below.
  if (m_imageManager->hasGeoTiffImage(m_layer->id())) {
    m_imageManager->removeImageCompletely(m_layer->id());
  }
  fileService::deleteUntrackedLayerRelatedFiles(m_folders.dataFolder(), m_layer->fileName());
}

// Always false when progress is suppressed, as there is no m_progress then. Once m_progress is
// reset the cancel is forgotten, so this has to be asked before importFinished.
bool ImportGeoTiffBackend::cancelRequested() const {
  return m_progress && m_progress->feedback().isCancelled();
}

// Valid only while m_layer is set. The two parts are joined without a separator, so dataFolder()
// has to end with one.
QString ImportGeoTiffBackend::targetPath() const {
  return m_folders.dataFolder() + m_layer->fileName();
}
