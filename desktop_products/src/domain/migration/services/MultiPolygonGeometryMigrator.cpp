#include "domain/migration/services/MultiPolygonGeometryMigrator.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <exception>

#include "Common/utils/Log.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/helpers/GeometryAttributes.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileCopy.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/uiprocess/UIProcess.h"
#include "domain/migration/services/detail/MigratedFileLedger.h"
#include "domain/migration/services/detail/VectorFileFormat.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace migration::services {

namespace detail {

// What the tasks of one run share: the paths already listed, the dated
// backup folder and the ledger of written files.
struct MultiPolygonRun {
  explicit MultiPolygonRun(const QString& backupRoot)
      : backupFolder(backupRoot + "/" +
                     QDateTime::currentDateTime().toString(Qt::ISODateWithMs).replace(':', '_')),
        ledger(backupRoot + "/migrated.txt") {}
  QSet<QString> listed;  // touched by the analysis task only
  QString backupFolder;
  MigratedFileLedger ledger;
};

}  // namespace detail

namespace {

using quarn::log::LogLevel;
using Group = MultiPolygonGeometryMigrator::Group;

const QString kBackupFolder = QStringLiteral("backup_migrated_multipolygon");

std::string text(const QString& value) { return value.toStdString(); }

#define V20_LOG(level) QUARN_LOG(level) << "MultiPolygonGeometryMigrator: "

// Sets the highest and lowest outer vertex on every area of the group.
void addHighestLowestPoints(Group& group) {
  using quarn::geometry::GeometryType;
  for (auto& geometry : group.geometries) {
    if (geometry.type != GeometryType::Polygon && geometry.type != GeometryType::MultiPolygon)
      continue;
    const auto [highest, lowest] = helpers::coordinates::highestLowestPointsFromGeoCoordinates(
        helpers::coordinates::toGeoCoordinates(helpers::coordinates::toPolygons(geometry)));
    geometry::addHighestLowestPointAttributes(highest, lowest, geometry);
  }
}

UITaskConfiguration taskConfiguration(float weight) {
  UITaskConfiguration configuration;
  configuration.progressFraction = weight;
  configuration.isMandatoryTask = false;
  configuration.isCancellable = true;
  return configuration;
}

// A task body that counts a throw as a failure.
UIProcessTask::SyncBody guarded(std::function<bool()> body) {
  return [body = std::move(body)](UIProcessTask&) {
    try {
      return body();
    } catch (const std::exception& error) {
      V20_LOG(LogLevel::ERROR) << "step failed: " << error.what();
    } catch (...) {
      V20_LOG(LogLevel::ERROR) << "step failed";
    }
    return false;
  };
}

// Rewrites the backed-up files of `dataFolder` in place; false when one is
// left neither rewritten nor as it was.
bool rewrite(const QStringList& files, const std::vector<Group>& groups, const QString& dataFolder,
             const std::shared_ptr<detail::MultiPolygonRun>& run) {
  bool intact = true;
  for (int i = 0; i < files.size(); ++i) {
    const QString& path = files[i];
    const QString name = QFileInfo(path).fileName();
    const QString backup = run->backupFolder + "/" + name;
    if (!QFileInfo::exists(backup)) {
      V20_LOG(LogLevel::WARNING) << "Backup file " << text(backup)
                                 << " is not exist. Cannot continue saving geometry attributes for "
                                    "MultiPolygon.";
      continue;
    }
    Group group = groups[static_cast<std::size_t>(i)];
    addHighestLowestPoints(group);
    fileService::warnWhenOverwritingExistingDataFile(path, dataFolder);
    if (detail::writeVectorFileLike(path, group) == application::Result::SUCCESS) {
      if (!run->ledger.record(path)) {
        V20_LOG(LogLevel::WARNING) << "could not record " << text(name) << " as migrated";
      }
      continue;
    }
    V20_LOG(LogLevel::WARNING)
        << "Failed to save the highest point and the lowest point attributes in " << text(name)
        << " for MultiPolygon geometries.";
    // The writers replace a file only once the new one is whole; the
    // original is checked all the same and brought back when it differs.
    if (detail::MigratedFileLedger::digest(path) == detail::MigratedFileLedger::digest(backup))
      continue;
    V20_LOG(LogLevel::INFO) << "Restore backup file...";
    if (fileService::copyReplace(backup, path, {}) != application::Result::SUCCESS) {
      V20_LOG(LogLevel::NOTICE) << "Could not restore MultiPolygon geometry file " << text(name);
      intact = false;
    }
  }
  return intact;
}

}  // namespace

MultiPolygonGeometryMigrator::MultiPolygonGeometryMigrator(
    ProgressService& bar, const application::paths::Folders& folders,
    const QString& appLocalDataFolder)
    : m_bar(bar),
      m_folders(folders),
      m_store(std::make_shared<json_storage::JsonStorage>(json_storage::JsonStorage::ENCODED_JSON)),
      m_databasePath(QDir::cleanPath(appLocalDataFolder) + "/DBS/"),
      m_ownsStore(true) {}

MultiPolygonGeometryMigrator::MultiPolygonGeometryMigrator(
    ProgressService& bar, const application::paths::Folders& folders,
    std::shared_ptr<interfaces::storage::DataStorageInterface> store)
    : m_bar(bar),
      m_folders(folders),
      m_store(std::move(store)),
      m_databasePath(m_store ? m_store->getStoragePath() : QString()),
      m_ownsStore(false) {}

MultiPolygonGeometryMigrator::~MultiPolygonGeometryMigrator() = default;

bool MultiPolygonGeometryMigrator::isMigrationNeeded(quarn::geometry::GeometryType type) const {
  return type == quarn::geometry::GeometryType::MultiPolygon;
}

void MultiPolygonGeometryMigrator::migrateIfNeeded(QObject* context,
                                                   std::function<void(bool)> done) {
  UIProcessConfiguration configuration;
  configuration.bar = &m_bar;
  configuration.message = tr("Migrating…");
  configuration.cancelNotificationCode = notification::Code::NONE;
  configuration.canCancel = false;
  m_process = std::make_unique<UIProcess>(std::move(configuration));
  m_run =
      std::make_shared<detail::MultiPolygonRun>(m_folders.storageFolder() + "/" + kBackupFolder);
  UIProcess* process = m_process.get();
  connect(process, &UIProcess::uiProcessFinished, context, [process, done] {
    const bool success = process->report().resultCode() == application::Result::SUCCESS;
    V20_LOG(LogLevel::INFO) << "process finished with " << success;
    done(success);
  });
  m_process->addTask(taskConfiguration(0.0F), guarded([this] { return analyse(); }));
  m_process->start();
}

bool MultiPolygonGeometryMigrator::analyse() {
  m_run->ledger.load();
  // A given store is one record folder, whatever its path looks like.
  const bool single = !m_ownsStore;
  // Without a store or a folder there is nothing to walk.
  const QStringList folders =
      !m_store || m_databasePath.isEmpty() ? QStringList()
      : single                             ? QStringList{m_databasePath}
                                           : QDir(m_databasePath)
                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  const auto share = static_cast<float>(1.0 / std::max(1, static_cast<int>(folders.size())));
  const QString data = m_folders.dataFolder();
  for (const QString& entry : folders) {
    const QString folder = single ? m_databasePath : m_databasePath + entry + "/DB/";
    if (!m_store->isStorageOpened()) m_store->openStorage(folder);
    V20_LOG(LogLevel::INFO) << "analyzing " << text(folder)
                            << " Status: " << m_store->isStorageOpened();
    QStringList files;
    std::vector<Group> groups;
    for (const auto& layer : m_store->loadLayers()) {
      if (!layer) {
        V20_LOG(LogLevel::WARNING) << " is invalid layer.";
      } else if (fileService::isBareFileName(layer->getAnnotationFileName())) {
        updateMigrationGeometryLists(data + layer->getAnnotationFileName(), files, groups);
      }
    }
    for (const auto& boundary : m_store->loadBoundaries()) {
      if (!boundary || !fileService::isBareFileName(boundary->getFileName())) {
        V20_LOG(LogLevel::WARNING)
            << text(boundary ? boundary->getFileName() : QString()) << " is invalid boundary.";
        continue;
      }
      updateMigrationGeometryLists(data + boundary->getFileName(), files, groups);
    }
    if (files.isEmpty()) {
      V20_LOG(LogLevel::NOTICE) << "skips the migrating!";
      V20_LOG(LogLevel::DEBUG) << "Number of files to migrate: " << files.size()
                               << " Number of geometryGroups: " << groups.size();
    } else {
      V20_LOG(LogLevel::NOTICE) << "start migrating annotation/boundary geometries.";
      migrate(files, groups, share, single);
    }
    if (m_ownsStore) m_store->closeStorage();
  }
  return true;
}

void MultiPolygonGeometryMigrator::updateMigrationGeometryLists(const QString& path,
                                                                QStringList& files,
                                                                std::vector<Group>& groups) {
  if (!QFileInfo::exists(path)) {
    V20_LOG(LogLevel::NOTICE) << "file '" << text(path) << "' doesn't exist.";
    return;
  }
  if (m_run && m_run->listed.contains(path)) return;
  if (m_run && m_run->ledger.isUnchangedSinceWritten(path)) {
    V20_LOG(LogLevel::DEBUG) << "already migrated: " << text(path);
    return;
  }
  Group group;
  if (fileService::parseVectorFile(path, group, true) == application::Result::FAILED) {
    V20_LOG(LogLevel::NOTICE) << "could not parese " << text(path);
    return;
  }
  for (const auto& geometry : group.geometries) {
    if (!isMigrationNeeded(geometry.type)) continue;
    if (m_run) m_run->listed.insert(path);
    files << path;
    groups.push_back(std::move(group));
    return;
  }
}

void MultiPolygonGeometryMigrator::migrate(const QStringList& files, std::vector<Group>& groups,
                                           float share, bool singleFolder) {
  const float weight = singleFolder ? share * 0.5F : share / 3.0F;
  auto run = m_run;
  const QString data = m_folders.dataFolder();
  UIProcess* process = m_process.get();
  m_process->addTask(
      taskConfiguration(weight), guarded([=] {
        if (!QDir().mkpath(run->backupFolder)) {
          V20_LOG(LogLevel::WARNING) << "Could not create " << text(kBackupFolder) << " folder.";
          return false;
        }
        QStringList backedUp;
        std::vector<Group> backedUpGroups;
        for (int i = 0; i < files.size(); ++i) {
          const QString target = run->backupFolder + "/" + QFileInfo(files[i]).fileName();
          // Never over an earlier backup: each run has its own folder, each file
          // comes once.
          if (fileService::copyFileOrFolder(files[i], target,
                                            fileService::ExistingFileHandling::FAIL,
                                            {}) != application::Result::SUCCESS ||
              !QFileInfo::exists(target)) {
            V20_LOG(LogLevel::NOTICE) << "Could not backup original MultiPolygon geometry file. "
                                      << text(QFileInfo(files[i]).fileName());
            continue;
          }
          backedUp << files[i];
          backedUpGroups.push_back(groups[static_cast<std::size_t>(i)]);
        }
        process->addTask(taskConfiguration(weight), guarded([=] {
                           if (!QFileInfo(run->backupFolder).isDir()) {
                             V20_LOG(LogLevel::WARNING)
                                 << "Backup folder " << text(kBackupFolder)
                                 << " is not exist. Cannot continue saving geometry attributes for "
                                    "MultiPolygon.";
                             return false;
                           }
                           return rewrite(backedUp, backedUpGroups, data, run);
                         }));
        return true;
      }));
}

}  // namespace migration::services
