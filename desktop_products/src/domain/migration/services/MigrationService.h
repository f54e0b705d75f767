#pragma once

// Brings the stored data of every user up to the current format before any
// record store is opened: runs, in ascending version order, each registered
// step whose version the history file (MigrationHistory.h) does not list,
// records each success in the file at once, and reports the outcome once
// through finished().
//
// Start-up makes one and runs it; main thread, no lock. A step's `done` may
// come before its migrateIfNeeded returns, so the run may go on inside it.

#include <QObject>
#include <QString>

#include <map>
#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/migration/services/MigrationHistory.h"
#include "domain/migration/services/MigratorImplInterface.h"

class NotificationService;

namespace migration::services {

class MigrationService : public QObject {
  Q_OBJECT

 public:
  using Migrator = std::shared_ptr<common::interfaces::migration::MigratorImplInterface>;

  MigrationService() = default;

  // The first migrator of a version stays; later ones are dropped.
  void registerMigrator(Migrator migrator);
  void clearMigratorMap();

  // Runs the pending steps for the application-local data folder; with
  // `checkCornerCases`, first stops (finished(SUCCESS), the notice that quits,
  // raised on `notices`) when a legacy database exists that V11 never
  // migrated. Always ends in exactly one finished().
  void migrateIfNeeded(QString appLocalDataFolder, bool checkCornerCases,
                       NotificationService& notices);

  bool isMigrationNeeded(application::ProjectVersion version) const;
  const MigrationHistory& history() const { return m_history; }

 signals:
  // SUCCESS when every pending step succeeded, there was nothing to do or
  // the legacy database was caught; FAILED when a step failed.
  void finished(application::Result outcome);

 private:
  void readHistory();
  bool catchCornerCases(const QString& folder, NotificationService& notices);
  void migrate();
  void onMigratorDone(int version, bool success);
  bool rewriteHistory();

  std::map<int, Migrator> m_migrators;
  std::map<int, Migrator>::iterator m_current = m_migrators.end();
  MigrationHistory m_history;
  QString m_folder;
  // Counts runs, so that a `done` of an earlier run changes nothing.
  quint64 m_run = 0;
};

}  // namespace migration::services
