/*
 * Sends what the user picked on the import page down one of two paths. Images and folders go to
 * the processing service's scan backend once the project's state has moved to the scan summary. A
 * GeoTIFF is first opened to read its bands, and only a file whose bands suit a map layer gets an
 * importer, which answers through its finished signal. That answer inserts the layer, sets the
 * project's next state or asks for the project's deletion. The project is held by a guarded
 * pointer and checked again when the answer arrives, since it may close while an import runs.
 */
#include "presentation/VelmoraQuillon/controllers/ImportImagesController.h"

#include <exception>

#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/utils/Log.h"
#include "application/desktop_common/qml/FileExtensionHelper.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectCapabilities.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/import/ProcessingService.h"
#include "domain/import/ScanImagesBackend.h"

namespace quillon::controllers {

namespace {

using application::ImportImagesMode;
using application::ProjectState;
using quarn::log::LogLevel;
using Code = importRun::Outcome;
using Extension = FileExtensionHelper::Extension;

constexpr const char* kPrefix = "ImportImagesController: ";

// The image files a scan takes in the edition.
Extension scannedImages(const edition::Capabilities& capabilities) {
  // The dialog filter and the button caption both take their extensions from here, so the two keep
  // naming the same files.
  return capabilities.scanAcceptsTiff ? Extension::TIF_AND_JPG : Extension::JPG;
}

// What the TIFF file itself holds: its bands (no alpha derived from a no-data
// value) and whether they are 32-bit floats. No bands, with an error line,
// when it cannot be read. The user named the file, so only the GeoTIFF
// driver may open it.
struct TiffKind {
  // Zero fits neither import branch, so an unreadable file ends in the same notice as an
  // unsuitable one.
  int bands = 0;
  bool floating = false;
};

TiffKind kindOf(const QString& path) {
  using quarn::imageio::OpenMode;
  try {
    // The reader lives only inside this block, so it is gone before an importer is given the same
    // path.
    const quarn::imageio::TiffReader reader(path.toStdString(), true, OpenMode::USER_GEOTIFF);
    return {static_cast<int>(reader.bandsOriginal().size()),
            reader.storageType() == quarn::image::StorageType::FLOAT32};
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << "Failure while reading file's metadata.: " << error.what();
    return {};
  }
}

}  // namespace

ImportImagesController::ImportImagesController(QObject* parent) : QObject(parent) {}

// The disconnect has to come first: the importer member is destroyed before the QObject base drops
// its connections, so a finished signal sent during the cancelling would otherwise reach a
// controller already partly torn down.
ImportImagesController::~ImportImagesController() {
  // A running import is cancelled by its destructor; it reports to no one.
  if (m_geoTiffImporter) m_geoTiffImporter->disconnect(this);
}

Project* ImportImagesController::project() const { return m_project; }

ProcessingService* ImportImagesController::processingService() const { return m_processingService; }

void ImportImagesController::setProject(Project* project) {
  if (m_project == project) return;
  m_project = project;
  emit projectChanged();
}

void ImportImagesController::setProcessingService(ProcessingService* service) {
  if (m_processingService == service) return;
  m_processingService = service;
  emit processingServiceChanged();
}

// Held as a plain pointer, unlike the project and the service, so the object must stay alive for
// as long as it is set here.
void ImportImagesController::setNotificationService(NotificationService* notices) {
  if (m_notices == notices) return;
  m_notices = notices;
  emit notificationServiceChanged();
}

// FOLDER shares the empty list with INVALID here, while getExtensionsCaption treats it like
// IMAGES.
QStringList ImportImagesController::getNameFilters(ImportImagesMode mode) const {
  switch (mode) {
    case ImportImagesMode::GEO_TIFF:
      return {tr("TIFF image") + FileExtensionHelper::fileDialogNameFilter(Extension::TIF)};
    case ImportImagesMode::IMAGES: {
      const edition::Capabilities& capabilities = capabilitiesOf(m_project);
      return {(capabilities.scanAcceptsTiff ? tr("Allowed images") : tr("JPEG images")) +
              FileExtensionHelper::fileDialogNameFilter(scannedImages(capabilities))};
    }
    default:
      return {};
  }
}

QString ImportImagesController::getExtensionsCaption(ImportImagesMode mode) const {
  switch (mode) {
    case ImportImagesMode::GEO_TIFF:
      return FileExtensionHelper::asString(Extension::TIF);
    case ImportImagesMode::IMAGES:
    case ImportImagesMode::FOLDER:
      return FileExtensionHelper::asString(scannedImages(capabilitiesOf(m_project)));
    default:
      return {};
  }
}

void ImportImagesController::import(ImportImagesMode mode, const QList<QUrl>& urls) {
  // The check for an empty list also covers the calls to urls.first() further down.
  if (mode == ImportImagesMode::INVALID || urls.isEmpty()) return;
  if (mode == ImportImagesMode::IMAGES || mode == ImportImagesMode::FOLDER) {
    importFilesOrFolder(urls);
    return;
  }
  if (!m_project) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "No project to import the GeoTIFF into.";
    return;
  }
  // Only the first URL counts for a GeoTIFF; further ones are ignored.
  const TiffKind kind = kindOf(urls.first().toLocalFile());
  // The float test matters for a single band only: four float bands still go this way, with the
  // type left to the importer. One 16-bit integer band matches neither branch and ends in the
  // notice.
  if (kind.bands >= 2) {
    importGeoTiff(urls.first(), application::ImageLayerType::INVALID);
    return;
  }
  // One band of floats is how elevation models come, from this application
  // and from others alike, whose files say nothing of the band's meaning.
  if (kind.bands == 1 && kind.floating) {
    importGeoTiff(urls.first(), application::ImageLayerType::DSM);
    return;
  }
  // One band of another kind, or no TIFF that can be read: no map layer.
  if (m_notices) {
    m_notices->showNotification(notification::Type::ALERT,
                                notification::Code::FAILED_IMPORTING_ONE_BAND_IMAGE);
  }
}

void ImportImagesController::importFilesOrFolder(const QList<QUrl>& urls) {
  if (!m_project || !m_processingService) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "No project or processing service to scan with.";
    return;
  }
  // Read before the state changes, so nothing that a listener does in answer to the new state
  // shows up in the list.
  const QVariantList containedTypes = m_project->containedImageLayerTypes();
  m_project->setProjectState(ProjectState::SCAN_IMAGES_SUMMARY);
  // The backend has to be initialised before it is fetched; the pointer is borrowed for this call
  // and not kept.
  m_processingService->initScanImagesBackend();
  ScanImagesBackend* scan = m_processingService->scanImagesBackend();
  if (!scan) return;
  scan->importFilesOrFolder(urls, m_project->numLayers(), containedTypes);
}

void ImportImagesController::importGeoTiff(const QUrl& url, application::ImageLayerType type) {
  if (!m_project || !m_processingService) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix
                                 << "No project or processing service to import the GeoTIFF with.";
    return;
  }
  // Must come before the assignment below, which destroys whatever importer is still held. After a
  // finished import the pointer is already null, because onGeoTiffImported lets go of it.
  if (m_geoTiffImporter && m_geoTiffImporter->isProcessing()) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix
                                 << "A GeoTIFF import still runs; the new one is refused.";
    return;
  }
  m_geoTiffImporter = m_processingService->makeGeoTiffImporter();
  // Connected before the start, so that even a result reported from within importGeoTiff is
  // received.
  connect(m_geoTiffImporter.get(), &ImportGeoTiffBackend::finished, this,
          &ImportImagesController::onGeoTiffImported);
  // Keep this the last use of the importer: if it finishes during the call, onGeoTiffImported has
  // already emptied the pointer.
  m_geoTiffImporter->importGeoTiff(url.toLocalFile(), m_project->layerNames(), type, QString());
}

void ImportImagesController::onGeoTiffImported(
    const ImportGeoTiffBackend::ImportGeoTiffResult& result) {
  // The importer is still inside its own signal: let it go later.
  if (m_geoTiffImporter) m_geoTiffImporter.release()->deleteLater();
  if (!m_project) {
    // The layer comes with the result and belongs to this handler until a project takes it, so
    // without a project it is deleted here; deleting null does nothing.
    delete result.layer;
    return;
  }
  // There is no default label: an outcome added to the enum needs its own case, or the project's
  // state stays as it was.
  switch (result.result) {
    case Code::SUCCESS: {
      ImageLayerItem* layer = result.layer;
      if (!layer) break;
      // The id is copied while the layer is still ours. After the insertion the project is asked
      // for the layer by id, and the old pointer is not used again.
      const QUuid id = layer->id();
      m_project->insertLayerIntoModel(layer);  // the project takes it
      const AbstractLayerItem* inserted = m_project->abstractLayerItem(id);
      // The map moves only to a layer that the project really holds and whose data is available.
      if (inserted && inserted->dataItemAvailable()) m_project->selectAndCenterLayer(id);
      m_project->setProjectState(ProjectState::DEFAULT);
      break;
    }
    // Cancelling leads back to the import page, which ProjectLeftSidebarController shows for this
    // state; the failures below leave the import instead.
    case Code::CANCELLED:
      m_project->setProjectState(ProjectState::IMPORT);
      break;
    case Code::FAILED_DO_NOTHING:
      m_project->setProjectState(ProjectState::DEFAULT);
      break;
    case Code::FAILED_DELETE_PROJECT:
      // The state is set before the deletion is asked for, because a listener may act on the
      // signal at once; the project is not touched after it. The flag is false here and true for
      // the outcome that also exports the logs.
      m_project->setProjectState(ProjectState::DEFAULT);
      emit m_project->triggerDeleteProject(false);
      break;
    case Code::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS:
      m_project->setProjectState(ProjectState::DEFAULT);
      emit m_project->triggerDeleteProject(true);
      break;
  }
}

}  // namespace quillon::controllers
