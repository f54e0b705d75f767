/*
 * Answers whether named files are present by going from a stored record to the disk. The project
 * check walks the ids of its layers and then its boundaries and hands each id to the matching item
 * check; a layer check goes on to its annotation file and from there to the attachments that file
 * names. The checks stop at the first missing file, so the cheap existence tests come before the
 * parsing of an annotation file. Nothing is cached, so an answer holds only for the moment of the
 * call.
 */
#include "domain/core/services/project/DataAvailability.h"

#include <QFileInfo>
#include <QJsonArray>

#include "domain/core/models/Attachment.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/project/detail/AnnotationAttachments.h"
#include "domain/core/services/project/detail/StoredRecords.h"
#include "domain/storage/RecordJson.h"
#include "domain/storage/SerializerKeys.h"

namespace projectService {
namespace {

namespace keys = helpers::serializers;

// A named data file that is not there; a name that is not bare is refused
// (logged) and so not there either.
bool dataFileMissing(const QString& dataFolder, const QString& fileName) {
  // An empty name means the record names no file, so nothing can be missing. This must come before
  // the path is built, so that an item without a file is not reported.
  if (fileName.isEmpty()) return false;
  const QString path = fileService::dataFilePath(dataFolder, fileName);
  // A null path stands for a refused name and is tested first, so the disk is asked only about
  // paths inside the folder.
  return path.isNull() || !QFileInfo::exists(path);
}

}  // namespace

bool hasUnavailableDataItems(const QString& dataFolder,
                             interfaces::storage::DataStorageInterface* store,
                             const QString& projectId) {
  const auto project = detail::loadProjectOrLog(store, projectId);
  if (!project) return false;
  const QJsonObject json = keys::projectToJson(*project);
  // The ids are read from the project's JSON form; an absent list converts to an empty array and
  // the loop is skipped.
  for (const QJsonValue& id : json.value(keys::key(keys::Project::LAYERS)).toArray()) {
    if (layerHasUnavailableDataItems(dataFolder, store, id.toString())) return true;
  }
  for (const QJsonValue& id : json.value(keys::key(keys::Project::BORDERS)).toArray()) {
    if (boundaryHasUnavailableDataItems(dataFolder, store, id.toString())) return true;
  }
  return false;
}

bool layerHasUnavailableDataItems(const QString& dataFolder,
                                  interfaces::storage::DataStorageInterface* store,
                                  const QString& layerId) {
  const auto layer = detail::loadLayerOrLog(store, layerId);
  if (!layer) return false;
  // The data file is tested first: when it is missing, the annotation file is not opened at all.
  return dataFileMissing(dataFolder, layer->getFileName()) ||
         annotationsHasUnavailableDataItems(dataFolder, layer->getAnnotationFileName());
}

bool annotationsHasUnavailableDataItems(const QString& dataFolder,
                                        const QString& annotationFileName) {
  if (annotationFileName.isEmpty()) return false;
  if (dataFileMissing(dataFolder, annotationFileName)) return true;
  // Past the check above, the name is known to be bare and the file to exist, so a full path can
  // be built for the parser.
  return annotationAttachmentsHasUnavailableDataItems(
      fileService::dataFilePath(dataFolder, annotationFileName));
}

bool annotationAttachmentsHasUnavailableDataItems(const QString& annotationFilePath) {
  fileService::LatLngGroup group;
  if (fileService::parseVectorFileMetaData(annotationFilePath, group) ==
      application::Result::FAILED) {
    return false;
  }
  // Attachment paths are resolved against the annotation file's own folder: for "/p/Data/a.json"
  // the attachment "b.jpg" is looked up as "/p/Data/b.jpg".
  const QString folder = QFileInfo(annotationFilePath).absolutePath() + '/';
  bool missing = false;
  detail::forEachAttachment(annotationFilePath, group, [&](const QString&, const QString& path) {
    // Assigned anew on each call, so the false returned below must end the walk at the first
    // missing file; a later attachment that exists would otherwise reset the answer.
    missing =
        !QFileInfo::exists(folder + path) && Attachment::getType(path) != Attachment::UNSUPPORTED;
    return !missing;
  });
  return missing;
}

bool boundaryHasUnavailableDataItems(const QString& dataFolder,
                                     interfaces::storage::DataStorageInterface* store,
                                     const QString& boundaryId) {
  const auto boundary = detail::loadBoundaryOrLog(store, boundaryId);
  if (!boundary) return false;
  return dataFileMissing(dataFolder, boundary->getFileName());
}

}  // namespace projectService
