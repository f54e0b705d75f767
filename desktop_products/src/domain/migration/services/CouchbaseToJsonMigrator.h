#pragma once

// Format step V11: copies every user's legacy document database
// ("DBS/<user>/DB/db.sqlite3") into a JSON record store in the same folder,
// one progress process with one chain of steps per database, chains side by
// side on the pool. The legacy database is only read: its files stay
// byte for byte as they were.
//
// Each store is built in a staging folder and put in place only when every
// record was loaded, saved and read back (detail/StagedJsonFolder.h); a
// folder that already holds a JSON store is done and never touched again,
// so a lost history line cannot refill a store that has moved on. A failed
// load or save fails the step and leaves no store behind.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "domain/migration/services/MigratorImplInterface.h"
#include "domain/storage/DataStorageInterface.h"

class ProgressService;
class UIProcess;

namespace migration::services {

class CouchbaseToJsonMigrator : public QObject,
                                public common::interfaces::migration::MigratorImplInterface {
  Q_OBJECT

 public:
  using Storage = std::shared_ptr<interfaces::storage::DataStorageInterface>;

  // `appLocalDataFolder` holds the "DBS" folder; the work shows on `bar`.
  CouchbaseToJsonMigrator(ProgressService& bar, QString appLocalDataFolder);
  ~CouchbaseToJsonMigrator() override;

  application::ProjectVersion getVersion() override { return application::ProjectVersion::V11; }
  void migrateIfNeeded(QObject* context, std::function<void(bool)> done) override;

  // True when the folder holds "db.sqlite3" and no JSON record store (after
  // finishing a placement that a crash interrupted).
  bool isMigrationNeeded(QString databaseFolder) const;

  // Appends the copy chain of one database to the current process: the
  // source opened on its folder, the target an unopened JSON store.
  void migrate(Storage source, Storage target, float weight);

 private:
  ProgressService& m_bar;  // outlives the migrator
  QString m_dbsFolder;
  std::unique_ptr<UIProcess> m_process;
};

}  // namespace migration::services
