#include "domain/migration/services/MigrationService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <exception>

#include "Common/utils/Log.h"
#include "domain/core/services/notificationservice/NotificationService.h"

namespace migration::services {

void MigrationService::registerMigrator(Migrator migrator) {
  if (!migrator) return;
  const int version = static_cast<int>(migrator->getVersion());
  m_migrators.emplace(version, std::move(migrator));
}

void MigrationService::clearMigratorMap() {
  m_migrators.clear();
  m_current = m_migrators.end();
}

void MigrationService::migrateIfNeeded(QString appLocalDataFolder, bool checkCornerCases,
                                       NotificationService& notices) {
  ++m_run;
  if (m_migrators.empty()) {
    emit finished(application::Result::SUCCESS);
    return;
  }
  m_folder = std::move(appLocalDataFolder);
  m_current = m_migrators.begin();
  readHistory();
  if (checkCornerCases && catchCornerCases(m_folder, notices)) {
    emit finished(application::Result::SUCCESS);
    return;
  }
  migrate();
}

bool MigrationService::isMigrationNeeded(application::ProjectVersion version) const {
  return m_history.count(static_cast<int>(version)) == 0;
}

void MigrationService::readHistory() {
  readMigrationHistory(migrationHistoryPath(m_folder), m_history);
}

bool MigrationService::catchCornerCases(const QString& folder, NotificationService& notices) {
  const QDir dbs(folder + "/DBS/");
  QString legacyDatabase;
  for (const QString& user :
       dbs.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    const QString path = dbs.path() + "/" + user + "/DB/db.sqlite3";
    if (QFileInfo::exists(path)) {
      legacyDatabase = path;
      break;
    }
  }
  if (m_history.count(static_cast<int>(application::ProjectVersion::V11)) != 0) return false;
  if (legacyDatabase.isEmpty()) return false;

  NotificationData notice = notices.composeNotification(
      notification::Type::ALERT, notification::Code::COUCHBASE_DB_USE_ATTEMPT, 0);
  notice.callbacks.clear();
  notice.callbacks.emplace(notification::OK, [] { QCoreApplication::exit(-1); });
  notices.show(notice);
  return true;
}

void MigrationService::migrate() {
  while (m_current != m_migrators.end() && m_history.count(m_current->first) != 0) ++m_current;
  if (m_current == m_migrators.end()) {
    rewriteHistory();
    emit finished(application::Result::SUCCESS);
    return;
  }
  const int version = m_current->first;
  const quint64 run = m_run;
  // A migrator that calls back twice, or after a new run began, is ignored.
  auto called = std::make_shared<bool>(false);
  auto done = [this, version, run, called](bool success) {
    if (*called || run != m_run) {
      QUARN_LOG(quarn::log::LogLevel::ERROR)
          << "MigrationService: ignoring a repeated or late result of migrator " << version;
      return;
    }
    *called = true;
    onMigratorDone(version, success);
  };
  try {
    m_current->second->migrateIfNeeded(this, done);
  } catch (const std::exception& error) {
    QUARN_LOG(quarn::log::LogLevel::ERROR)
        << "MigrationService: migrator " << version << " threw: " << error.what();
    done(false);
  } catch (...) {
    QUARN_LOG(quarn::log::LogLevel::ERROR) << "MigrationService: migrator " << version << " threw";
    done(false);
  }
}

void MigrationService::onMigratorDone(int version, bool success) {
  if (!success) {
    QUARN_LOG(quarn::log::LogLevel::ERROR) << "MigrationService: migrator failed!";
    emit finished(application::Result::FAILED);
    return;
  }
  m_history.emplace(version, QDateTime::currentSecsSinceEpoch());
  // Stored at once, so that a later failure or a crash cannot make this
  // step run again over data that has moved on.
  rewriteHistory();
  ++m_current;
  migrate();
}

bool MigrationService::rewriteHistory() {
  return writeMigrationHistory(migrationHistoryPath(m_folder), m_history);
}

}  // namespace migration::services
