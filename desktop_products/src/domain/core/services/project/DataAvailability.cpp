#include "domain/core/services/project/DataAvailability.h"

#include <QFileInfo>
#include <QJsonArray>

#include "Common/utils/Log.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/models/Attachment.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/project/detail/AnnotationAttachments.h"
#include "domain/storage/RecordJson.h"
#include "domain/storage/SerializerKeys.h"

namespace projectService {
namespace {

using quarn::log::LogLevel;
namespace keys = helpers::serializers;

std::shared_ptr<interfaces::storage::DataStorageInterface> store() {
  return core::DataStorageManager::storage();
}

// A named data file that is not there; a name that is not bare is refused
// (logged) and so not there either.
bool dataFileMissing(const QString& fileName) {
  if (fileName.isEmpty()) return false;
  const QString path = fileService::dataFilePath(fileName);
  return path.isNull() || !QFileInfo::exists(path);
}

}  // namespace

bool hasUnavailableDataItems(const QString& projectId) {
  const auto storage = store();
  const auto project = storage ? storage->loadProject(QUuid::fromString(projectId)) : nullptr;
  if (!project) {
    QUARN_LOG(LogLevel::ERROR)
        << "When listing project files, error during loading json for project : "
        << projectId.toStdString();
    return false;
  }
  const QJsonObject json = keys::projectToJson(*project);
  for (const QJsonValue& id : json.value(keys::key(keys::Project::LAYERS)).toArray()) {
    if (layerHasUnavailableDataItems(id.toString())) return true;
  }
  for (const QJsonValue& id : json.value(keys::key(keys::Project::BORDERS)).toArray()) {
    if (boundaryHasUnavailableDataItems(id.toString())) return true;
  }
  return false;
}

bool layerHasUnavailableDataItems(const QString& layerId) {
  const auto storage = store();
  const auto layer = storage ? storage->loadLayer(QUuid::fromString(layerId)) : nullptr;
  if (!layer) {
    QUARN_LOG(LogLevel::ERROR) << "listFilesFromLayer: Error during loading JSON for layer "
                               << layerId.toStdString();
    return false;
  }
  return dataFileMissing(layer->getFileName()) ||
         annotationsHasUnavailableDataItems(layer->getAnnotationFileName());
}

bool annotationsHasUnavailableDataItems(const QString& annotationFileName) {
  if (annotationFileName.isEmpty()) return false;
  if (dataFileMissing(annotationFileName)) return true;
  return annotationAttachmentsHasUnavailableDataItems(
      fileService::dataFilePath(annotationFileName));
}

bool annotationAttachmentsHasUnavailableDataItems(const QString& annotationFilePath) {
  fileService::LatLngGroup group;
  if (fileService::parseVectorFileMetaData(annotationFilePath, group) ==
      application::Result::FAILED) {
    return false;
  }
  const QString folder = QFileInfo(annotationFilePath).absolutePath() + '/';
  bool missing = false;
  detail::forEachAttachment(annotationFilePath, group, [&](const QString&, const QString& path) {
    missing =
        !QFileInfo::exists(folder + path) && Attachment::getType(path) != Attachment::UNSUPPORTED;
    return !missing;
  });
  return missing;
}

bool boundaryHasUnavailableDataItems(const QString& boundaryId) {
  const auto storage = store();
  const auto boundary = storage ? storage->loadBoundary(QUuid::fromString(boundaryId)) : nullptr;
  if (!boundary) {
    QUARN_LOG(LogLevel::ERROR) << "listFilesFromBoundary: Error during loading JSON for boundary "
                               << boundaryId.toStdString();
    return false;
  }
  return dataFileMissing(boundary->getFileName());
}

}  // namespace projectService
