/*
 * Lists the files that a layer, a boundary or a whole project names and adds up their sizes,
 * reading records and files without changing them. The work is done by listLayer, listBoundary and
 * listAttachments, which return names and put the sizes of existing files into a Counted hash that
 * the caller owns. The public functions create that hash and sum it at the end. For a project one
 * hash passes through all its items, so a file reached through several records is counted once.
 * Strategy and filter flags are handed down, and shouldIncludeType turns them into a yes or no for
 * one kind of file.
 */
#include "domain/core/services/project/ProjectFileInventory.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>

#include "Common/utils/Log.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/Attachment.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/project/ProjectGroups.h"
#include "domain/core/services/project/detail/AnnotationAttachments.h"
#include "domain/core/services/project/detail/StoredRecords.h"
#include "domain/storage/RecordJson.h"
#include "domain/storage/SerializerKeys.h"

namespace project::listFiles {

// With a filter of LAYER_DATA_FILES and SNAPSHOT_FILE (1 + 16 = 17), INCLUDE_FILTERED takes those
// two and refuses BOUNDARY_FILES, while EXCLUDE_FILTERED does the reverse. An empty filter
// therefore lists nothing with INCLUDE_FILTERED and every kind with EXCLUDE_FILTERED.
bool shouldIncludeType(QFlags<Strategy> strategy, QFlags<FilterType> filter, FilterType type) {
  const bool held = filter.testFlag(type);
  if (strategy.testFlag(INCLUDE_FILTERED) && held) return true;
  // With both flags set every kind is taken: a held one has already returned true above, and one
  // not held gives true here.
  if (strategy.testFlag(EXCLUDE_FILTERED)) return !held;
  return !strategy.testFlag(INCLUDE_FILTERED);
}

}  // namespace project::listFiles

namespace projectService {
namespace {

using namespace project::listFiles;
using quarn::log::LogLevel;
namespace keys = helpers::serializers;

// The size of each existing file examined, by absolute path, so that a file
// reached twice (two layers sharing a raster) counts once.
using Counted = QHash<QString, qint64>;

// Inserting an existing key replaces its value, so counting the same path again leaves the sum
// unchanged.
void count(Counted& counted, const QFileInfo& file) {
  counted.insert(file.absoluteFilePath(), file.size());
}

qint64 total(const Counted& counted) {
  qint64 sum = 0;
  for (const qint64 size : counted) sum += size;
  return sum;
}

AttachmentListResult listAttachments(const QString& annotationFilePath, QFlags<Strategy> strategy,
                                     Counted& counted) {
  AttachmentListResult result;
  fileService::LatLngGroup group;
  // An annotation file that cannot be parsed gives an empty result with hasMissingFiles still
  // false: it is unknown what it names.
  if (fileService::parseVectorFile(annotationFilePath, group, true) ==
      application::Result::FAILED) {
    return result;
  }
  const QString folder = QFileInfo(annotationFilePath).absolutePath() + '/';
  // A hash of its own makes result.size cover this annotation file's attachments alone, even those
  // `counted` already holds from another layer. The entries are merged into `counted` at the end.
  Counted own;
  detail::forEachAttachment(annotationFilePath, group,
                            [&](const QString& name, const QString& path) {
                              const QFileInfo file(folder + path);
                              // Listing and the missing flag are decided apart: a missing
                              // attachment is listed only on request, but sets hasMissingFiles
                              // either way, unless its type is unsupported.
                              if (file.exists() || strategy.testFlag(LIST_MISSING_FILES)) {
                                result.attachments.emplace_back(name, path);
                              }
                              if (file.exists()) {
                                count(own, file);
                              } else if (Attachment::getType(path) != Attachment::UNSUPPORTED) {
                                result.hasMissingFiles = true;
                              }
                              return true;
                            });
  result.size = total(own);
  for (auto it = own.cbegin(); it != own.cend(); ++it) counted.insert(it.key(), it.value());
  return result;
}

// The layer's files into `result`, their sizes into `counted`.
ItemListResult listLayer(const QString& dataFolder,
                         interfaces::storage::DataStorageInterface* store, const QString& layerId,
                         QFlags<Strategy> strategy, QFlags<FilterType> filter, Counted& counted) {
  ItemListResult result;
  const auto layer = detail::loadLayerOrLog(store, layerId);
  if (!layer) return result;
  const bool listMissing = strategy.testFlag(LIST_MISSING_FILES);

  const QString fileName = layer->getFileName();
  // The layer's JSON is taken only inside this branch. A filter that leaves out data files, or a
  // record without a data file name, gives an empty json, and listFilesFromProject then drops the
  // layer's record.
  if (shouldIncludeType(strategy, filter, LAYER_DATA_FILES) && !fileName.isEmpty()) {
    const QString path = fileService::dataFilePath(dataFolder, fileName);
    // A name that maps to no path counts as missing but is not listed, even with
    // LIST_MISSING_FILES, as there is no place in the Data folder it could stand for.
    if (path.isNull()) {
      result.hasMissingFiles = true;
    } else {
      const bool exists = QFileInfo::exists(path);
      if (exists) count(counted, QFileInfo(path));
      result.hasMissingFiles |= !exists;
      if (exists || listMissing) {
        result.files << fileName;
        result.json = keys::layerToJson(*layer);
      }
      // The suffix is added to the full name: "r.tif" has "r.tif.aux.xml". It is looked for even
      // if the raster is missing, and its own absence is no missing file, because the record does
      // not name it.
      const QFileInfo aux(path + ".aux.xml");
      if (aux.exists()) {
        count(counted, aux);
        result.files << fileName + ".aux.xml";
      }
    }
  }

  const QString annotationName = layer->getAnnotationFileName();
  const bool annotations = shouldIncludeType(strategy, filter, ANNOTATION_FILES);
  const bool attachments = shouldIncludeType(strategy, filter, ATTACHMENT_FILES);
  // Attachments are known only through the annotation file, so asking for either kind examines it.
  // With attachments alone its name is not listed, yet its size is counted and its absence sets
  // hasMissingFiles.
  if ((annotations || attachments) && !annotationName.isEmpty()) {
    const QString path = fileService::dataFilePath(dataFolder, annotationName);
    const bool exists = !path.isNull() && QFileInfo::exists(path);
    if (annotations && !path.isNull() && (exists || listMissing)) result.files << annotationName;
    result.hasMissingFiles |= !exists;
    if (exists) count(counted, QFileInfo(path));
    // A missing file names no attachments; reading it would only log.
    if (attachments && exists) {
      const AttachmentListResult listed = listAttachments(path, strategy, counted);
      for (const auto& attachment : listed.attachments) result.files << attachment.second;
      result.hasMissingFiles |= listed.hasMissingFiles;
    }
  }

  // No FilterType stands for the zones grid, so it is listed under any filter. It must be a
  // regular file; a missing one is passed over without setting hasMissingFiles, even with
  // LIST_MISSING_FILES.
  const QString zonesGrid = layer->targetedOperationsSettings().zonesGridFileName();
  if (!zonesGrid.isEmpty()) {
    const QFileInfo grid(fileService::dataFilePath(dataFolder, zonesGrid));
    if (!grid.filePath().isEmpty() && grid.isFile()) {
      result.files << zonesGrid;
      count(counted, grid);
    }
  }
  return result;
}

ItemListResult listBoundary(const QString& dataFolder,
                            interfaces::storage::DataStorageInterface* store,
                            const QString& boundaryId, QFlags<Strategy> strategy,
                            Counted& counted) {
  ItemListResult result;
  const auto boundary = detail::loadBoundaryOrLog(store, boundaryId);
  if (!boundary) return result;
  const QString fileName = boundary->getFileName();
  // A boundary that names no file is not missing one: the result stays empty, without the record's
  // JSON.
  if (fileName.isEmpty()) return result;
  const QString path = fileService::dataFilePath(dataFolder, fileName);
  const bool exists = !path.isNull() && QFileInfo::exists(path);
  result.hasMissingFiles = !exists;
  if (exists) count(counted, QFileInfo(path));
  // LIST_MISSING_FILES lets in a name whose file is absent, but not one that has no path in the
  // Data folder.
  if (exists || (!path.isNull() && strategy.testFlag(LIST_MISSING_FILES))) {
    result.files << fileName;
    result.json = keys::boundaryToJson(*boundary);
  }
  return result;
}

// Gives a single item a fresh hash. The sum is taken only after `list` has run, since that call
// fills the hash. listFilesFromProject does not use this, as it needs one hash across its items.
template <typename List>
ItemListResult withTotal(List list) {
  Counted counted;
  ItemListResult result = list(counted);
  result.size = total(counted);
  return result;
}

}  // namespace

ItemListResult listFilesFromLayer(const QString& dataFolder,
                                  interfaces::storage::DataStorageInterface* store,
                                  const QString& layerId, QFlags<Strategy> strategy,
                                  QFlags<FilterType> filter) {
  return withTotal([&](Counted& counted) {
    return listLayer(dataFolder, store, layerId, strategy, filter, counted);
  });
}

AttachmentListResult listAnnotationAttachments(const QString& annotationFilePath,
                                               QFlags<Strategy> strategy) {
  // The returned size comes from the hash inside listAttachments, so this one is needed only for
  // the call.
  Counted ignored;
  return listAttachments(annotationFilePath, strategy, ignored);
}

ItemListResult listFilesFromBoundary(const QString& dataFolder,
                                     interfaces::storage::DataStorageInterface* store,
                                     const QString& boundaryId, QFlags<Strategy> strategy) {
  return withTotal([&](Counted& counted) {
    return listBoundary(dataFolder, store, boundaryId, strategy, counted);
  });
}

ProjectListResult listFilesFromProject(const QString& dataFolder,
                                       interfaces::storage::DataStorageInterface* store,
                                       const QString& projectId, bool includeGroupNames,
                                       QFlags<Strategy> strategy, QFlags<FilterType> filter) {
  ProjectListResult result;
  const auto project = detail::loadProjectOrLog(store, projectId);
  if (!project) {
    result.loadFailed = true;
    return result;
  }
  QJsonObject json = keys::projectToJson(*project);
  if (includeGroupNames) {
    using application::ProjectGroupType;
    const keys::ProjectGroupKeys groupKeys = keys::projectGroupKeys();
    for (const ProjectGroupType type :
         {ProjectGroupType::CLIENT, ProjectGroupType::COMPANY, ProjectGroupType::CROP_TYPE,
          ProjectGroupType::CROP_VARIETY, ProjectGroupType::FARM}) {
      // Replaces the value under the group's key by its name. An id that loads no group gives an
      // empty text.
      json.insert(groupKeys.at(type),
                  globalDataService::getNameById(
                      store, type, projectService::getValueByProjectGroupType(project, type)));
    }
  }

  if (shouldIncludeType(strategy, filter, SNAPSHOT_FILE)) {
    const QString snapshot = application::paths::snapshotFileName(projectId);
    if (!snapshot.isEmpty()) {
      // The snapshot is listed but not put into `counted`, and its absence shows in
      // snapshotExists, not in hasMissingFiles.
      result.snapshotExists = QFileInfo::exists(dataFolder + snapshot);
      if (result.snapshotExists || strategy.testFlag(LIST_MISSING_FILES)) result.files << snapshot;
    }
  }

  // Shared by both loops: two layers naming the same 40 MB raster add 40 MB to the size, not 80.
  Counted counted;
  const auto gather = [&](const ItemListResult& item, QJsonArray& records) {
    result.files.unite(item.files);
    result.hasMissingFiles |= item.hasMissingFiles;
    // Items without JSON are left out, so the record arrays can be shorter than the id lists: of
    // three layer ids with one that cannot be loaded, two records remain.
    if (!item.json.isEmpty()) records.append(item.json);
  };
  QJsonArray layers;
  // The ids are read from `json` itself, so the arrays of records may be inserted under the same
  // keys only after both loops. No filter test is needed here, as listLayer tests its own kinds.
  for (const QJsonValue& id : json.value(keys::key(keys::Project::LAYERS)).toArray()) {
    gather(listLayer(dataFolder, store, id.toString(), strategy, filter, counted), layers);
  }
  QJsonArray boundaries;
  if (shouldIncludeType(strategy, filter, BOUNDARY_FILES)) {
    for (const QJsonValue& id : json.value(keys::key(keys::Project::BORDERS)).toArray()) {
      gather(listBoundary(dataFolder, store, id.toString(), strategy, counted), boundaries);
    }
  }
  // Inserted even when empty, so that no plain ids remain in the JSON for items that were filtered
  // out or not listed.
  json.insert(keys::key(keys::Project::BORDERS), boundaries);
  json.insert(keys::key(keys::Project::LAYERS), layers);
  json.insert(keys::key(keys::Project::EXPORTED), true);
  json.remove(keys::key(keys::DataItem::CHANNELS));

  result.name = json.value(keys::key(keys::Project::NAME)).toString();
  result.size = total(counted);
  result.json = json;
  return result;
}

QFileInfoList listLogFilesFromProject(const QString& logFolder, const QString& projectId) {
  if (!application::paths::isIdentifierText(projectId)) {
    QUARN_LOG(LogLevel::ERROR) << "Not listing the log files of '" << projectId.toStdString()
                               << "': not a project identifier";
    return {};
  }
  // The star allows more text after the identifier: for an identifier X both "X.log" and "X-2.log"
  // match.
  return fileService::listFiles(logFolder, {projectId + '*' + application::paths::logFileSuffix()});
}

}  // namespace projectService
