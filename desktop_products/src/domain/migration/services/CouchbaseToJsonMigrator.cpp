/*
 * Copies each user's legacy database into a JSON store through a chain of tasks that run one after
 * another. openTarget prepares a staging folder, the copy steps transfer the records kind by kind,
 * and finish reads the staged store back before it is put in place. The steps of one folder share
 * a Chain with both stores and the ids saved so far. Each step runs inside guarded, so a failure
 * closes both stores and discards the staging folder. No step saves into the legacy store.
 */
#include "domain/migration/services/CouchbaseToJsonMigrator.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <exception>

#include "Common/utils/Log.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/services/uiprocess/UIProcess.h"
#include "domain/couchbase/CouchBaseStorage.h"
#include "domain/migration/services/detail/StagedJsonFolder.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace migration::services {

namespace {

using quarn::log::LogLevel;
using Storage = CouchbaseToJsonMigrator::Storage;

constexpr int kSteps = 11;

// The ids of each kind the chain saved, for the read-back.
struct Copied {
  // Each set is filled by the copy step of its kind and compared in readsBack; as sets they ignore
  // the order in which a store returns its records.
  QSet<QUuid> projects, layers, formulas, boundaries, clients, cropVarieties, cropTypes, farms,
      companies;
};

// Owned jointly by the task bodies of one folder, so both stores live until the last of these is
// gone.
struct Chain {
  Storage source;
  Storage target;
  QString folder;  // the record folder of the legacy database
  Copied copied;
};

std::string text(const QString& value) { return value.toStdString(); }

// Runs one step; a false, a throw or a legacy store that stopped answering
// fails it and drops the staged store, so nothing half made stays.
UIProcessTask::SyncBody guarded(const std::shared_ptr<Chain>& chain,
                                std::function<bool(Chain&)> step) {
  // The body owns the step and a share of the chain, because it runs after migrate has returned.
  return [chain, step = std::move(step)](UIProcessTask&) {
    bool ok = false;
    try {
      ok = step(*chain);
    } catch (const std::exception& error) {
      QUARN_LOG(LogLevel::ERROR) << "CouchbaseToJsonMigrator: step failed for "
                                 << text(chain->folder) << ": " << error.what();
    } catch (...) {
      QUARN_LOG(LogLevel::ERROR) << "CouchbaseToJsonMigrator: step failed for "
                                 << text(chain->folder);
    }
    if (!ok) {
      QUARN_LOG(LogLevel::ERROR) << "CouchbaseToJsonMigrator: migration failed for "
                                 << text(chain->folder);
      // Both stores are closed before the staging folder is discarded, so that no pending write of
      // the target lands in it afterwards. When finish is the step that failed, they have been
      // closed once already, so closing has to be repeatable.
      chain->source->closeStorage();
      chain->target->closeStorage();
      detail::discardStaging(chain->folder);
    }
    return ok;
  };
}

// Loads every record of a kind from the source and saves it into the target.
template <typename Record>
std::function<bool(Chain&)> copyStep(
    const char* message,
    std::vector<std::shared_ptr<Record>> (interfaces::storage::DataStorageInterface::*loadAll)(),
    bool (interfaces::storage::DataStorageInterface::*save)(const Record&),
    QSet<QUuid> Copied::*ids, std::function<void(Record&)> prepare = {}) {
  // Everything is captured by value because the step runs later. Of `message` only the pointer is
  // copied, so it has to be a string literal or live as long as the task.
  return [=](Chain& chain) {
    const auto records = ((*chain.source).*loadAll)();
    // A legacy store that cannot be read answers no records: not "none".
    if (!chain.source->isStorageOpened()) {
      QUARN_LOG(LogLevel::ERROR) << "CouchbaseToJsonMigrator: cannot read " << text(chain.folder);
      return false;
    }
    for (const auto& record : records) {
      // A null record is passed over without failing the step, and its id is not expected in the
      // read-back.
      if (!record) continue;
      QUARN_LOG(LogLevel::INFO) << message << text(record->getId().toString());
      // An empty function tests false, so kinds without a conversion are saved as loaded. The
      // change is made to the loaded record and reaches only the target.
      if (prepare) prepare(*record);
      if (!((*chain.target).*save)(*record)) {
        QUARN_LOG(LogLevel::ERROR)
            << "CouchbaseToJsonMigrator: could not save " << text(record->getId().toString());
        return false;
      }
      (chain.copied.*ids).insert(record->getId());
    }
    // A kind without records succeeds too and leaves its id set empty; the read-back then demands
    // that the new store has none of that kind either.
    return true;
  };
}

// migrateIfNeeded does not look at whether the legacy store opened; that failure surfaces here,
// before anything is staged.
bool openTarget(Chain& chain) {
  if (!chain.source->isStorageOpened()) {
    QUARN_LOG(LogLevel::ERROR) << "CouchbaseToJsonMigrator: cannot open " << text(chain.folder);
    return false;
  }
  const QString staging = detail::stagingFolder(chain.folder);
  QUARN_LOG(LogLevel::INFO) << "StorageMigrator: removing " << text(staging);
  // The order matters: the target is opened only on a staging folder that was prepared
  // successfully.
  return detail::prepareStaging(chain.folder) && chain.target->openStorage(staging);
}

// Compares ids, not contents, and in both directions: for saved ids A and B, a store returning
// only A fails, and so does one returning A, B and C.
template <typename Record>
bool holdsAll(const std::vector<std::shared_ptr<Record>>& records, const QSet<QUuid>& ids) {
  QSet<QUuid> loaded;
  for (const auto& record : records) loaded.insert(record->getId());
  return loaded == ids;
}

// Whether the written store, opened afresh, holds every record saved.
bool readsBack(Chain& chain) {
  const Copied& c = chain.copied;
  auto& t = *chain.target;
  // The chain of conditions stops at the first kind that differs. The store is closed again after
  // either result, before finish can put the folder in place.
  const bool same =
      t.openStorage(detail::stagingFolder(chain.folder)) &&
      holdsAll(t.loadProjects(), c.projects) && holdsAll(t.loadLayers(), c.layers) &&
      holdsAll(t.loadIndexFormulas(), c.formulas) && holdsAll(t.loadBoundaries(), c.boundaries) &&
      holdsAll(t.loadClients(), c.clients) && holdsAll(t.loadCropVarieties(), c.cropVarieties) &&
      holdsAll(t.loadCropTypes(), c.cropTypes) && holdsAll(t.loadFarms(), c.farms) &&
      holdsAll(t.loadCompanies(), c.companies);
  t.closeStorage();
  if (!same) {
    QUARN_LOG(LogLevel::ERROR) << "CouchbaseToJsonMigrator: the new store of " << text(chain.folder)
                               << " does not hold what was saved";
  }
  return same;
}

bool finish(Chain& chain) {
  // Built while the source is still open, for the log line at the end; value(0) yields an empty
  // string when there are no storage files.
  const QString path = chain.folder + "/" + chain.source->getStorageFiles().value(0);
  chain.source->closeStorage();
  chain.target->closeStorage();  // waits for the pending writes
  // The staged store is put in place only after the read-back has passed. A false from either call
  // goes back to guarded, which discards the staging folder.
  if (!readsBack(chain) || !detail::placeStagedStore(chain.folder)) return false;
  QUARN_LOG(LogLevel::INFO) << "StorageMigrator: migration finished for " << text(path);
  return true;
}

}  // namespace

CouchbaseToJsonMigrator::CouchbaseToJsonMigrator(ProgressService& bar, QString appLocalDataFolder)
    : m_bar(bar), m_dbsFolder(appLocalDataFolder + "/DBS/") {}

CouchbaseToJsonMigrator::~CouchbaseToJsonMigrator() = default;

// More than a plain query: recoverStagedStore runs before holdsStore is asked. A folder without a
// db.sqlite3 file has nothing to migrate and is left alone before that.
bool CouchbaseToJsonMigrator::isMigrationNeeded(QString databaseFolder) const {
  if (!QFileInfo(databaseFolder + "/db.sqlite3").isFile()) return false;
  if (!detail::recoverStagedStore(databaseFolder)) return true;  // the chain fails and says why
  // The temporary JsonStorage is never opened; it only supplies the file names by which an
  // existing JSON store is recognised.
  return !detail::holdsStore(
      databaseFolder,
      json_storage::JsonStorage(json_storage::JsonStorage::ENCODED_JSON).getStorageFiles());
}

void CouchbaseToJsonMigrator::migrateIfNeeded(QObject* context, std::function<void(bool)> done) {
  UIProcessConfiguration configuration;
  configuration.bar = &m_bar;
  configuration.message = tr("Migrating…");
  configuration.cancelNotificationCode = notification::Code::NONE;
  configuration.canCancel = false;
  configuration.busyState = BusyStateController::BLOCKED;
  m_process = std::make_unique<UIProcess>(std::move(configuration));

  UIProcess* process = m_process.get();
  // The lambda holds a plain pointer because m_process owns the process. The callback is tied to
  // `context`, so it is not called once that object is gone.
  connect(process, &UIProcess::uiProcessFinished, context, [process, done] {
    const bool success = process->report().resultCode() == application::Result::SUCCESS;
    QUARN_LOG(LogLevel::INFO) << "CouchbaseToJsonMigrator: process finished with " << success;
    done(success);
  });

  const QStringList users =
      QDir(m_dbsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  if (!users.isEmpty()) {
    // Each user folder weighs the same whether or not it needs migrating: with four users a
    // migrated folder counts 0.25 even if the other three are skipped. The check above keeps the
    // divisor from being zero.
    const auto weight = static_cast<float>(1.0 / users.size());
    for (const QString& user : users) {
      const QString folder = m_dbsFolder + user + "/DB/";
      if (!isMigrationNeeded(folder)) continue;
      QUARN_LOG(LogLevel::NOTICE) << "CouchbaseToJsonMigrator: start migrating " << text(folder);
      auto source = std::make_shared<couchbase::CouchBaseStorage>();
      source->openStorage(folder);  // a failure fails the chain's first step
      migrate(source,
              std::make_shared<json_storage::JsonStorage>(json_storage::JsonStorage::ENCODED_JSON),
              weight);
    }
  }
  // Started even when no folder needed migrating, because `done` is called only from the finished
  // signal.
  process->start();
}

// Builds the chain of one folder without running any of it. The folder is taken from the source's
// own path, so openStorage must have been called on the source before.
void CouchbaseToJsonMigrator::migrate(Storage source, Storage target, float weight) {
  using Store = interfaces::storage::DataStorageInterface;
  auto chain = std::make_shared<Chain>();
  chain->source = std::move(source);
  chain->target = std::move(target);
  // cleanPath drops the trailing slash of ".../DB/", so finish can append "/" and a file name.
  chain->folder = QDir::cleanPath(chain->source->getStoragePath());

  const float share = weight / static_cast<float>(kSteps);
  // Each task gets a configuration of its own, differing only in its share of the progress.
  auto step = [](float fraction) {
    UITaskConfiguration configuration;
    configuration.progressFraction = fraction;
    configuration.isMandatoryTask = true;  // a failed step ends the chain
    configuration.isCancellable = true;
    return configuration;
  };

  // Every then() hangs the next step on the task returned before it, so `task` must be reassigned
  // each time. Without that, two steps would follow the same predecessor and finish could close
  // the stores while a copy is still due.
  auto task = m_process->addTask(step(0.0F), guarded(chain, openTarget));
  // The legacy store keeps field sizes in hectares, the JSON store in m².
  auto toSquareMetres = [](data::storage::Project& project) {
    project.setFieldSize(MeasurementSystemHelper::hectaresToArea(project.getFieldSize()));
  };
  task = task->then(step(share),
                    guarded(chain, copyStep<data::storage::Project>(
                                       "StorageMigrator: migrating project ", &Store::loadProjects,
                                       &Store::saveProject, &Copied::projects, toSquareMetres)));
  task = task->then(step(share),
                    guarded(chain, copyStep<data::storage::Layer>(
                                       "StorageMigrator: migrating layer ", &Store::loadLayers,
                                       &Store::saveLayer, &Copied::layers)));
  task = task->then(step(share), guarded(chain, copyStep<data::storage::IndexFormula>(
                                                    "StorageMigrator: migrating index formula ",
                                                    &Store::loadIndexFormulas,
                                                    &Store::saveIndexFormula, &Copied::formulas)));
  task = task->then(step(share),
                    guarded(chain, copyStep<data::storage::Boundary>(
                                       "StorageMigrator: migrating border ", &Store::loadBoundaries,
                                       &Store::saveBoundary, &Copied::boundaries)));
  task = task->then(step(share),
                    guarded(chain, copyStep<data::storage::Client>(
                                       "StorageMigrator: migrating client ", &Store::loadClients,
                                       &Store::saveClient, &Copied::clients)));
  task = task->then(
      step(share),
      guarded(chain, copyStep<data::storage::CropVariety>(
                         "StorageMigrator: migrating crop variety ", &Store::loadCropVarieties,
                         &Store::saveCropVariety, &Copied::cropVarieties)));
  task = task->then(step(share), guarded(chain, copyStep<data::storage::CropType>(
                                                    "StorageMigrator: migrating crop type ",
                                                    &Store::loadCropTypes, &Store::saveCropType,
                                                    &Copied::cropTypes)));
  task = task->then(
      step(share), guarded(chain, copyStep<data::storage::Farm>("StorageMigrator: migrating farm ",
                                                                &Store::loadFarms, &Store::saveFarm,
                                                                &Copied::farms)));
  task = task->then(step(share),
                    guarded(chain, copyStep<data::storage::Company>(
                                       "StorageMigrator: migrating company ", &Store::loadCompanies,
                                       &Store::saveCompany, &Copied::companies)));
  // Has to stay last: it closes the source, and its read-back expects the id sets of all the copy
  // steps to be complete.
  task->then(step(share), guarded(chain, finish));
}

}  // namespace migration::services
