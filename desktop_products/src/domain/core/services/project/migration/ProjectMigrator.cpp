/*
 * Runs the import from the disk check to the final cleanup, and keeps a list of undo actions that
 * makes it all or nothing up to one point. Files and records are written first, each adding an
 * action that removes it again; a failure or cancel runs these actions newest first. Once the
 * project record, log and snapshot steps are over, the list is dropped and the import stands. Only
 * then are legacy files deleted or moved, so the order of steps in migrateLocalProject must be
 * kept.
 */
#include "domain/core/services/project/migration/ProjectMigrator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <limits>

#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/services/FileCopy.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/JsonTextFiles.h"
#include "domain/core/services/project/ProjectGroups.h"
#include "domain/storage/DataStorageInterface.h"
#include "domain/storage/RecordJson.h"
#include "domain/storage/SerializerKeys.h"

namespace {

using quarn::log::LogLevel;

constexpr qint64 kMigrationReserveBytes = 524288000;  // 500 MiB

const std::string kPrefix = "Project Migration: ";

std::string text(const QString& value) { return value.toStdString(); }

QString idText(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }

// The group id of a project object's group value: the value itself when it
// is an id, else the group of that name.
QUuid resolveGroup(interfaces::storage::DataStorageInterface* store, const QJsonObject& project,
                   const helpers::serializers::ProjectGroupKeys& keys,
                   application::ProjectGroupType type) {
  // A value that does not parse as an identifier gives a null QUuid, which is what sends it to the
  // lookup by name.
  const QString value = project.value(keys.at(type)).toString();
  const QUuid id = QUuid::fromString(value);
  return id.isNull() ? globalDataService::getIdByName(store, type, value) : id;
}

}  // namespace

bool checkSpaceForMigration(const QString& storageFolder, const QString& projectFile) {
  qint64 total = 0;
  // Counts everything below the project file's folder, not only the files the import will copy. A
  // folder of 2,000,000,000 bytes therefore asks for 2,524,288,000 bytes on the storage volume.
  fileService::scanDirectory(
      QFileInfo(projectFile).absolutePath(), {},
      [&total](const QFileInfo& file) { total += file.size(); },
      fileService::ScanDirOptions::RECURSIVE);
  const qint64 required = total + kMigrationReserveBytes;
  const auto check = lowDiskSpaceChecker::hasSufficientDiskSpace(storageFolder, required);
  const std::string sizes = text(helpers::formatDataSize(check.availableBytes, 1)) +
                            " while required: " + text(helpers::formatDataSize(required, 1));
  if (!check.sufficient) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix
                               << "not enough disk space to perform project migration available: "
                               << sizes;
    return false;
  }
  QUARN_LOG(LogLevel::DEBUG)
      << kPrefix << "there is enough disk space to perform project migration available: " << sizes;
  return true;
}

ProjectMigrator::ProjectMigrator(std::shared_ptr<interfaces::storage::DataStorageInterface> store,
                                 const QString& storageFolder, const QString& projectName,
                                 const QString& projectId, MigrationMode mode,
                                 jobs::JobFeedback& feedback)
    : m_store(std::move(store)),
      m_projectName(projectName),
      m_projectId(projectId),
      m_storageFolder(storageFolder),
      m_dataFolder(application::paths::legacyDataFolder(storageFolder)),
      m_exportFolder(application::paths::legacyExportFolder(storageFolder)),
      m_logFolder(application::paths::legacyLogFolder(storageFolder)),
      m_mode(mode),
      m_feedback(feedback) {}

ProjectMigrator::~ProjectMigrator() = default;

// A cancel outranks the given status: a step that failed after the user cancelled is reported as
// CANCELED, not FAILED.
ProjectMigrator::ProjectMigrationStatus ProjectMigrator::getMigrationStatus(
    ProjectMigrationStatus status) const {
  return isCanceled() ? CANCELED : status;
}

// Nothing is deleted here. The paths are only collected, so a legacy file shared by several layers
// can still be read until the import stands.
void ProjectMigrator::addItemForDeletion(const QString& path) {
  if (m_mode == MOVE) m_itemsForDeletion << path;
}

// To be called once the item exists, since the undo action deletes whatever is at that path. The
// path is captured by value because the action runs long after the caller has returned.
void ProjectMigrator::wrote(const QString& path) {
  onUndo([path] {
    const QFileInfo info(path);
    // A link to a folder is removed as a link; removing it recursively would reach into the folder
    // it points to.
    if (info.isDir() && !info.isSymLink()) {
      QDir(path).removeRecursively();
    } else {
      QFile::remove(path);
    }
  });
}

void ProjectMigrator::onUndo(std::function<void()> action) { m_undo.push_back(std::move(action)); }

void ProjectMigrator::undoWrites() {
  if (!m_undo.empty()) {
    QUARN_LOG(LogLevel::NOTICE) << kPrefix << "removing what the import of '" << text(m_projectName)
                                << "' wrote";
  }
  // Newest first, so a record goes before the records and files it refers to. The list is then
  // emptied, which makes a second call do nothing.
  for (auto action = m_undo.rbegin(); action != m_undo.rend(); ++action) (*action)();
  m_undo.clear();
}

void ProjectMigrator::increment(double step) const {
  if (m_reportProgress) m_feedback.advance(static_cast<float>(step));
}

bool ProjectMigrator::copyItem(const QString& from, const QString& to) {
  // Noted before the copy, so that a copy reported as successful although its source was missing
  // adds no undo action for a target it did not create.
  const bool existed = QFileInfo::exists(from);
  const auto result =
      fileService::copyFileOrFolder(from, to, fileService::ExistingFileHandling::FAIL, {});
  if (result != application::Result::SUCCESS) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Failed to copy/move project data from: '"
                               << text(from) << "' to: '" << text(to)
                               << "' file when migrating project: " << text(m_projectName);
    return false;
  }
  if (existed) wrote(to);
  return true;
}

QString ProjectMigrator::progressMessage(const edition::Capabilities& capabilities) {
  return capabilities.mapWording ? tr("Importing map…") : tr("Importing project…");
}

// The steps up to the clearing of the undo list can be taken back; those after it only log their
// failures and leave the returned status alone.
ProjectMigrator::ProjectMigrationStatus ProjectMigrator::migrateLocalProject(
    const QString& projectFile) {
  if (!checkSpaceForMigration(m_storageFolder, projectFile)) return NOT_ENOUGH_DISK_SPACE;
  m_feedback.showBar();

  const QString projectFolder = QFileInfo(projectFile).path() + "/";
  const QString legacyData = application::paths::legacyDataFolder(projectFolder);
  m_projectFileName = QFileInfo(projectFile).fileName();

  const ProjectMigrationStatus status =
      migrateDataFolderAndJson(projectFile, legacyData, 1.0);
  // GROUPS_MIGRATION_FAILED is let through on purpose: the records are stored then, and the status
  // is handed to the caller at the end. The data step has already undone its own writes when it
  // returns FAILED or CANCELED.
  if (status == FAILED || status == CANCELED) {
    m_feedback.markFailed();
    return getMigrationStatus(FAILED);
  }

  // Log and snapshot are optional: if either cannot be migrated, the import goes on.
  if (isCanceled() || !migrateLogFolder(projectFolder)) {
    QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Project logs will be moved to a backup folder.";
  }
  if (isCanceled() || !migrateSnapshot(projectFolder)) {
    QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Project snapshot will be moved to a backup folder.";
  }
  // The last cancel check of this method. A cancel during the log or snapshot step also ends up
  // here, and the undo list still holds the data step's files and records.
  if (isCanceled()) {
    // Cancelled before anything legacy was touched: the import is taken back
    // whole, the log file returns to the legacy folder.
    undoWrites();
    return CANCELED;
  }
  m_undo.clear();  // from here on the import stands

  if (m_mode == MOVE) {
    // The project file joins the files queued by the data step, and the call below deletes them
    // together. It is queued this late so that a failed or cancelled import can never include it.
    addItemForDeletion(QFileInfo(projectFile).absoluteFilePath());
    if (!removeMigratedFilesAndFolders(legacyData)) {
      QUARN_LOG(LogLevel::DEBUG)
          << kPrefix
          << "Project old data file will be moved to a backup folder. They were already migrated.";
    }
  }
  if (!migrateExportFolder(projectFolder)) {
    QUARN_LOG(LogLevel::DEBUG)
        << kPrefix
        << "Project export folder will be move to a backup folder. They were already migrated.";
  }
  // Must come last: it moves what is left of the legacy folder away, and the exports have to be
  // read from there first.
  if (m_mode == MOVE && !cleanupToBackupFolder(projectFolder)) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "Project: '" << text(m_projectName)
                                 << "' was migrated but some old data still remain in path: "
                                 << text(projectFolder);
  }
  return status;
}

ProjectMigrator::ProjectMigrationStatus ProjectMigrator::migrateDataFolderAndJson(
    const QString& projectFile, const QString& legacyDataFolder, double progressShare) {
  // The project file is checked before anything is written.
  const QJsonDocument document = fileService::readJson(projectFile);
  if (!document.isObject()) {
    QUARN_LOG(LogLevel::ERROR)
        << kPrefix
        << "Failed to migrate project to new storage format reason invalid project file.";
    return FAILED;
  }
  QJsonObject json = document.object();
  // A file without a version counts as version 0 and is accepted.
  if (json.value("version").toInt(0) >
      static_cast<int>(application::ProjectVersion::MAXIMUM_SUPPORTED)) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix
                               << "Failed to migrate project with higher vesion than current.";
    return FAILED;
  }
  if (!QFileInfo(m_dataFolder).isDir() && !QDir().mkpath(m_dataFolder)) {
    QUARN_LOG(LogLevel::ERROR)
        << kPrefix
        << "Failed to migrate project to new storage format reason could not "
           "create all projects Data Folder.";
    return FAILED;
  }
  const auto& store = m_store;
  if (!store) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "no record store to migrate project into: "
                               << text(m_projectName);
    return FAILED;
  }

  m_reportProgress = std::abs(progressShare) > std::numeric_limits<double>::min();
  // One of five equal parts: the two migrateLayers calls, saving the layers, saving the
  // boundaries, and the project record. A share of 1.0 gives 0.2 for each; a share of 0 switches
  // reporting off.
  const double phase = m_reportProgress ? progressShare * 0.2 : 0.0;
  // From here on every early return must go through this, or files and records already written
  // would stay behind. The returns above need no undo, as no file or record has been written yet.
  auto fail = [this](ProjectMigrationStatus status) {
    undoWrites();
    return getMigrationStatus(status);
  };

  // Shared by both calls and complete before the first layer is saved, so a layer can refer to a
  // source layer that comes later in the list.
  QHash<QUuid, QUuid> idMap;
  const auto [borders, bordersOk] = migrateLayers(
      idMap, legacyDataFolder,
      json.value(helpers::serializers::key(helpers::serializers::Project::BORDERS)).toArray(),
      phase);
  if (!bordersOk) return fail(FAILED);
  const auto [layers, layersOk] = migrateLayers(
      idMap, legacyDataFolder,
      json.value(helpers::serializers::key(helpers::serializers::Project::LAYERS)).toArray(),
      phase);
  if (!layersOk) return fail(FAILED);

  QStringList newLayerIds;
  for (const QJsonValue& value : layers) {
    if (isCanceled()) break;
    auto layer = helpers::serializers::jsonToLayer(value.toObject());
    // An unreadable layer is left out of the new project and does not fail the import.
    if (!layer->isValid()) {
      QUARN_LOG(LogLevel::ERROR) << "Failed to read a layer data while migrating project: "
                                 << text(m_projectName);
      continue;
    }
    QString indexName = layer->getImageIndexName();
    // The name is passed by reference and may come back changed, so it is set on the layer again
    // below.
    if (!migrateCustomIndex(indexName, layer->getImageIndexFormula())) return fail(FAILED);
    layer->setImageIndexName(indexName);
    // A source layer that is not in the map yields a null id, so no legacy id is carried into the
    // new record.
    layer->setSourceLayerUuid(idMap.value(layer->getSourceLayerUuid()));
    newLayerIds << idText(layer->getId());
    if (!store->saveLayer(*layer)) {
      QUARN_LOG(LogLevel::ERROR) << "Failed to save layer '" << text(layer->getName())
                                 << "' while migrating project: " << text(m_projectName);
      return fail(FAILED);
    }
    // Registered only after the save succeeded. The action holds its own shared pointer to the
    // store, and the id by value.
    onUndo([store, id = layer->getId()] { store->removeLayer(id); });
    // With a phase of 0.2 and four layers, each saved layer advances the bar by 0.05. An empty
    // list never gets here, so there is no division by zero.
    increment(phase / layers.size());
  }

  QStringList newBoundaryIds;
  for (const QJsonValue& value : borders) {
    if (isCanceled()) break;
    auto boundary = helpers::serializers::jsonToBoundary(value.toObject());
    if (!boundary->isValid()) {
      QUARN_LOG(LogLevel::ERROR) << "Failed to read a boundary data while migrating project:"
                                 << text(m_projectName);
      continue;
    }
    newBoundaryIds << idText(boundary->getId());
    if (!store->saveBoundary(*boundary)) {
      QUARN_LOG(LogLevel::ERROR) << "Failed to save boundary '" << text(boundary->getName())
                                 << "' while migrating project: " << text(m_projectName);
      return fail(FAILED);
    }
    onUndo([store, id = boundary->getId()] { store->removeBoundary(id); });
    increment(phase / borders.size());
  }
  // Both loops above merely stop on a cancel; this check turns the partial result into a full
  // undo.
  if (isCanceled()) return fail(CANCELED);

  // Runs before the project object is built and the groups are resolved, because it takes `json`
  // by reference and may change it. A false result does not stop the import; it only selects the
  // status returned at the end.
  const bool groupsOk = migrateGroups(json);
  auto project = helpers::serializers::jsonToProject(json);
  const auto keys = helpers::serializers::projectGroupKeys();
  using application::ProjectGroupType;
  project->setClient(resolveGroup(store.get(), json, keys, ProjectGroupType::CLIENT));
  project->setCompany(resolveGroup(store.get(), json, keys, ProjectGroupType::COMPANY));
  project->setCropType(resolveGroup(store.get(), json, keys, ProjectGroupType::CROP_TYPE));
  project->setCropVariety(resolveGroup(store.get(), json, keys, ProjectGroupType::CROP_VARIETY));
  project->setFarm(resolveGroup(store.get(), json, keys, ProjectGroupType::FARM));
  project->setName(m_projectName);
  // Drops whatever lists came from the legacy file, so that the project refers only to the layers
  // and boundaries saved above.
  project->clearLayers();
  project->clearBoundaries();
  for (const QString& id : newLayerIds) project->addLayer(QUuid::fromString(id));
  for (const QString& id : newBoundaryIds) project->addBoundary(QUuid::fromString(id));
  project->setId(QUuid::fromString(m_projectId));

  if (isCanceled()) return fail(CANCELED);
  if (!store->saveProject(*project)) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "Failed save newly migrated file into storage: "
                               << text(m_projectName);
    return fail(FAILED);
  }
  // Still needed after success: migrateLocalProject can be cancelled during the log or snapshot
  // step and then removes this record too.
  onUndo([store, id = project->getId()] { store->removeProject(id); });
  increment(phase);
  return groupsOk ? SUCCESS : GROUPS_MIGRATION_FAILED;
}
