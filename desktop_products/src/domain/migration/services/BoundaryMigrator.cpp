/*
 * Replaces boundaries whose file holds several areas, in two phases. The walk in migrateIfNeeded
 * opens a store for each record folder, parses the file of each boundary its projects list and
 * queues a task for those that need splitting. The queued tasks then write the new files and
 * records through split. The walk and the tasks of one folder share a BoundaryFolder, whose
 * pending count decides who finishes the store and moves the old files. The process starts after
 * the whole walk, and its result reaches the caller through the done callback.
 */
#include "domain/migration/services/BoundaryMigrator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <atomic>
#include <exception>
#include <mutex>

#include "Common/utils/Log.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/helpers/GeometryAttributes.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/uiprocess/UIProcess.h"
#include "domain/migration/services/detail/VectorFileFormat.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace migration::services {

namespace detail {

// The store of one record folder and what its split tasks share: one lock
// per project, so that one project is changed by one task at a time, the
// old boundaries whose files go to the backup, and the count of tasks still
// to run. The last of them makes the store's changes durable (closing a
// store the walk opened, reopening a given one) before any old file moves,
// so that a crash never leaves a stored record whose file is gone.
struct BoundaryFolder {
  BoundaryMigrator::Storage store;
  bool walkOpened = false;
  std::mutex mutex;  // guards the locks and the list of old boundaries
  // Shared pointers, because a std::mutex can be neither copied nor moved while QHash needs values
  // it can copy.
  QHash<QUuid, std::shared_ptr<std::mutex>> projectLocks;
  std::vector<std::shared_ptr<data::storage::Boundary>> replaced;
  // The walk adds one for itself and queueSplit one per task; each gives its one back through
  // taskEnded.
  std::atomic<int> pending{0};

  // An unknown project gets a null entry from operator[], filled before the return, so callers
  // asking for the same project share one mutex. The returned pointer lets a caller hold that
  // mutex after the table lock is released.
  std::shared_ptr<std::mutex> lockOf(const QUuid& project) {
    std::lock_guard<std::mutex> lock(mutex);
    auto& entry = projectLocks[project];
    if (!entry) entry = std::make_shared<std::mutex>();
    return entry;
  }
  void split(std::shared_ptr<data::storage::Boundary> old) {
    std::lock_guard<std::mutex> lock(mutex);
    replaced.push_back(std::move(old));
  }
  void taskEnded(const std::function<void(const data::storage::Boundary&)>& backUp) {
    // The decrement is atomic, so exactly one caller sees zero. It may read `replaced` without the
    // mutex, because each task adds its boundary before it gives up its count.
    if (--pending != 0) return;
    if (walkOpened) {
      store->closeStorage();
    } else if (!replaced.empty()) {
      // A given store in which nothing was split is left untouched; otherwise it is reopened on
      // its own path, so its owner still finds it open.
      store->openStorage(store->getStoragePath());
    }
    for (const auto& old : replaced) backUp(*old);
  }
};

}  // namespace detail

namespace {

using quarn::log::LogLevel;
using Group = BoundaryMigrator::Group;

const QString kBackupFolder = QStringLiteral("backup_migrated_boundaries");

std::string text(const QString& value) { return value.toStdString(); }
std::string text(const QUuid& id) { return id.toString().toStdString(); }

#define V12_LOG(level) QUARN_LOG(level) << "BoundaryMigrator: "

// What a split wrote, taken back in reverse when a later part fails.
class Undo {
 public:
  void add(std::function<void()> action) { m_actions.push_back(std::move(action)); }
  void run() {
    // With two areas, a failure at the very end restores the project, then removes record 2,
    // record 1, file 2 and file 1, so the project stops listing the records before they go.
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) (*it)();
    m_actions.clear();
  }

 private:
  std::vector<std::function<void()>> m_actions;
};

// Splits one boundary; false, with everything undone, when any part fails.
bool split(interfaces::storage::DataStorageInterface& store, const QString& data,
           const QUuid& projectId, const data::storage::Boundary& old, const Group& group) {
  // The suffix starts at the first dot of the file name, so "a.b.shp" gives "b.shp"; the names of
  // the new files are built with it.
  const QString extension = QFileInfo(data + old.getFileName()).completeSuffix();
  Undo undo;

  // 1. Every new file.
  std::vector<std::unique_ptr<data::storage::Boundary>> records;
  int counter = 0;
  for (const auto& geometry : group.geometries) {
    auto record = std::make_unique<data::storage::Boundary>(nullptr);
    record->setId(QUuid::createUuid());
    V12_LOG(LogLevel::INFO) << "create single shapefile " << text(record->getId());
    QString name = geometry::extractNameAttribute(geometry);
    // The counter advances only for areas without a name: from an old boundary "Field", areas
    // named "", "East" and "" become "Field0", "East" and "Field1".
    if (name.isEmpty()) name = old.getName() + QString::number(counter++);
    record->setName(name);
    record->setFileName(
        fileService::buildFileName(application::LayerType::BORDER, record->getId(), extension));
    const QString path = data + record->getFileName();
    Group single;
    single.geometries.push_back(geometry);
    if (detail::writeVectorFileLike(path, single) != application::Result::SUCCESS) {
      V12_LOG(LogLevel::WARNING) << "failed to write shapefile " << text(record->getFileName());
      // The undo for this file is added only after a successful write, so what a failed write left
      // behind is removed here.
      QFile::remove(path);
      undo.run();
      return false;
    }
    undo.add([path] { QFile::remove(path); });
    records.push_back(std::move(record));
  }

  // 2. The new records, then the project that lists them instead of the old.
  for (const auto& record : records) {
    if (!store.saveBoundary(*record)) {
      V12_LOG(LogLevel::WARNING) << "could not store boundary " << text(record->getId());
      undo.run();
      return false;
    }
    undo.add([&store, id = record->getId()] { store.removeBoundary(id); });
  }
  // Loaded here, under the project's lock, and not handed over from the walk, because an earlier
  // split may have changed the list. If the project listed A and B and A became A1 and A2, the
  // task for B must start from A1, A2 and B; a copy from the walk would bring A back.
  const auto stored = store.loadProject(projectId);
  if (!stored) {
    V12_LOG(LogLevel::WARNING) << "found invalid project data.";
    undo.run();
    return false;
  }
  // Loaded records are the store's own objects: changed on copies.
  data::storage::Project before(nullptr), after(nullptr);
  before.assign(*stored);
  after.assign(*stored);
  after.removeBoundary(old.getId());
  for (const auto& record : records) after.addBoundary(record->getId());
  if (!store.saveProject(after)) {
    V12_LOG(LogLevel::WARNING) << "could not store project " << text(projectId);
    undo.run();
    return false;
  }
  // Capturing `before` by reference works because the actions run only inside this function; on
  // success they are dropped unrun.
  undo.add([&store, &before] { store.saveProject(before); });

  // 3. Only now the old record goes.
  if (!store.removeBoundary(old.getId())) {
    V12_LOG(LogLevel::WARNING) << "could not remove boundary " << text(old.getId());
    undo.run();
    return false;
  }
  return true;
}

// Moves the old data file into the backup folder; it stays in the Data
// folder when that cannot be done.
void backUp(const application::paths::Folders& folders, const data::storage::Boundary& old) {
  const QString folder = folders.storageFolder() + "/" + kBackupFolder;
  if (!QDir(folder).mkpath(".")) {
    V12_LOG(LogLevel::WARNING) << "Could not create " << text(kBackupFolder) << " folder. "
                               << text(old.getFileName())
                               << " will remain in the Data storage folder.";
    return;
  }
  const QString target = QFileInfo(folder).absoluteFilePath() + "/" + old.getFileName();
  // An existing file of the same name in the backup folder is never overwritten. The records are
  // already changed by now, so a failed move is only logged and does not fail the step.
  if (QFileInfo::exists(target) ||
      !QFile::rename(folders.dataFolder() + old.getFileName(), target)) {
    V12_LOG(LogLevel::NOTICE) << "Could not backup original multi-shapefile (boundary '"
                              << text(old.getId()) << "' was migrated).";
    return;
  }
  V12_LOG(LogLevel::INFO) << "original multi-shapefile " << text(old.getFileName())
                          << " is stored in the " << text(kBackupFolder) << " folder.";
}

}  // namespace

BoundaryMigrator::BoundaryMigrator(ProgressService& bar, const application::paths::Folders& folders,
                                   const QString& appLocalDataFolder)
    : m_bar(bar), m_folders(folders), m_walkRoot(QDir::cleanPath(appLocalDataFolder) + "/DBS/") {}

// The walk root is read from the member m_storage, since the parameter has been moved from; this
// relies on m_storage being declared before m_walkRoot. A null store gives an empty root, and so
// nothing to walk.
BoundaryMigrator::BoundaryMigrator(ProgressService& bar, const application::paths::Folders& folders,
                                   Storage storage)
    : m_bar(bar),
      m_folders(folders),
      m_storage(std::move(storage)),
      m_walkRoot(m_storage ? m_storage->getStoragePath() : QString()) {}

// Defined here because the header only forward-declares UIProcess, and destroying the unique_ptr
// needs the complete type.
BoundaryMigrator::~BoundaryMigrator() = default;

bool BoundaryMigrator::isMigrationNeeded(QFlags<boundary::ShapeFileErrorCode> flags,
                                         int count) const {
  if (count < 2) return false;
  return flags.testFlag(boundary::ShapeFileErrorCode::PARSE_INCOMPLETE) ||
         flags.testFlag(boundary::ShapeFileErrorCode::NONE);
}

void BoundaryMigrator::migrateIfNeeded(QObject* context, std::function<void(bool)> done) {
  UIProcessConfiguration configuration;
  configuration.bar = &m_bar;
  configuration.message = tr("Migrating…");
  configuration.cancelNotificationCode = notification::Code::NONE;
  configuration.canCancel = false;
  m_process = std::make_unique<UIProcess>(std::move(configuration));
  UIProcess* process = m_process.get();
  // Connected before the start so that the signal cannot be missed. With `context` as receiver, Qt
  // drops the connection when that object is destroyed, and `done` is then not called.
  connect(process, &UIProcess::uiProcessFinished, context, [process, done] {
    const bool success = process->report().resultCode() == application::Result::SUCCESS;
    V12_LOG(LogLevel::INFO) << "process finished with " << success;
    done(success);
  });

  // A given store is one record folder, whatever its path looks like.
  const bool single = m_storage != nullptr;
  // Without a folder (a given store that is none) there is nothing to walk.
  const QStringList folders =
      m_walkRoot.isEmpty() ? QStringList()
      : single             ? QStringList{m_walkRoot}
                           : QDir(m_walkRoot)
                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  // Progress is divided evenly by folder, then by boundary: four folders get 0.25 each, and a
  // folder with five boundaries gives each split 0.05. The lower bound of 1 in both divisions
  // covers empty folders and an empty list.
  const auto folderShare = static_cast<float>(1.0 / std::max(1, static_cast<int>(folders.size())));
  const QString data = m_folders.dataFolder();
  for (const QString& name : folders) {
    auto folder = std::make_shared<detail::BoundaryFolder>();
    folder->store =
        single
            ? m_storage
            : std::make_shared<json_storage::JsonStorage>(json_storage::JsonStorage::ENCODED_JSON);
    folder->walkOpened = !single;
    folder->store->openStorage(single ? m_walkRoot : m_walkRoot + name + "/DB/");
    const auto share = static_cast<float>(
        folderShare / std::max<std::size_t>(folder->store->loadBoundaries().size(), 1));
    ++folder->pending;  // held by the walk until its end
    for (const auto& project : folder->store->loadProjects()) {
      if (!project) {
        V12_LOG(LogLevel::WARNING) << "found invalid project data.";
        continue;
      }
      for (const QUuid& id : project->boundaries()) {
        const auto record = folder->store->loadBoundary(id);
        if (!record) {
          V12_LOG(LogLevel::WARNING) << text(id) << " is invalid boundary";
          continue;
        }
        // The name is joined to the Data folder for reading and later for the move to the backup,
        // so one that is not a bare file name is skipped.
        if (!fileService::isBareFileName(record->getFileName())) continue;
        Group group;
        const auto flags =
            boundary::ensureExistsAndParseShapeFile(data + record->getFileName(), group, true);
        if (!isMigrationNeeded(flags, static_cast<int>(group.geometries.size()))) continue;
        V12_LOG(LogLevel::NOTICE) << "start migrating " << text(id);
        queueSplit(folder, project->getId(), record, group, share);
      }
    }
    // Gives up the walk's hold. With no split queued the count drops from 1 to 0 and a store the
    // walk opened closes at once; with two queued it drops from 3 to 2 and the last task finishes
    // the store.
    folder->taskEnded([this](const data::storage::Boundary& done) { backUp(m_folders, done); });
  }
  m_process->start();
}

void BoundaryMigrator::queueSplit(const std::shared_ptr<detail::BoundaryFolder>& folder,
                                  const QUuid& projectId,
                                  std::shared_ptr<data::storage::Boundary> record,
                                  const Group& group, float share) {
  UITaskConfiguration configuration;
  configuration.progressFraction = share;
  configuration.isMandatoryTask = false;
  configuration.isCancellable = true;
  // Counted before the task is added, so a task can never give back a count that was not yet taken
  // and finish the store early.
  ++folder->pending;
  // The task works on its own copy, because the loaded record belongs to the store and split
  // removes it from there.
  auto old = std::make_shared<data::storage::Boundary>(nullptr);
  old->assign(*record);
  const application::paths::Folders folders = m_folders;
  m_process->addTask(std::move(configuration), [folders, folder, projectId, old,
                                                group](UIProcessTask&) {
    bool ok = false;
    // An exception becomes a failed split, so the task still reaches taskEnded; otherwise the
    // count would stay above zero and the folder would never be finished.
    try {
      const auto lock = folder->lockOf(projectId);
      // Held to the end of the try block only, so closing the store and moving files happen
      // without the project's lock.
      std::lock_guard<std::mutex> guard(*lock);
      ok = split(*folder->store, folders.dataFolder(), projectId, *old, group);
    } catch (const std::exception& error) {
      V12_LOG(LogLevel::ERROR) << "split failed: " << error.what();
    }
    if (ok) folder->split(old);
    folder->taskEnded([&folders](const data::storage::Boundary& done) { backUp(folders, done); });
    return ok;
  });
}

}  // namespace migration::services
