#pragma once

// The user's application-wide choices that QML pages change directly: the
// data storage folder, the folders the import and export dialogs start in,
// and the messages and dialogs the user asked not to see again. The values
// live in the ApplicationSettings handed in; this service keeps no copy. The
// storage folder is the application folders' (application::paths) of those
// settings. QML sees folders as local-file URLs and hands back only
// local-file URLs. Main thread only.

#include <QObject>
#include <QString>
#include <QUrl>

#include <list>
#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/migration/services/MigratorImplInterface.h"
#include "domain/storage/DataStorageInterface.h"

class ApplicationSettings;
class Dashboard;
class NotificationService;
class ProgressService;

namespace application::mixpanel {
class MixpanelRecorder;
}

namespace core {
class DataStorageManager;
}

namespace application::services {

class ApplicationSettingsService : public QObject {
  Q_OBJECT
  Q_PROPERTY(QUrl storageFolder READ storageFolder NOTIFY storageFolderChanged)
  Q_PROPERTY(QString appLocalDataFolder READ appLocalDataFolder CONSTANT)
  Q_PROPERTY(QUrl lastFileImportPath READ lastFileImportPath WRITE setLastFileImportPath NOTIFY
                 lastFileImportPathChanged)
  Q_PROPERTY(
      QUrl lastExportPath READ lastExportPath WRITE setLastExportPath NOTIFY lastExportPathChanged)
  Q_PROPERTY(bool validStorageFolder READ isCurrentStorageFolderValid NOTIFY storageFolderChanged)

 public:
  // `settings`, `storage` (whose store a new storage folder migrates),
  // `progress` (the migrations' bar) and `notices` (the folder change's
  // questions and failures) must outlive the service.
  ApplicationSettingsService(Dashboard* dashboard, ApplicationSettings& settings,
                             core::DataStorageManager& storage, ProgressService& progress,
                             NotificationService& notices,
                             application::mixpanel::MixpanelRecorder& usageEvents);
  ~ApplicationSettingsService() override;

  QUrl storageFolder() const;
  // The folder of the per-user data (a local path ending in "/"); it does
  // not change while the application runs.
  QString appLocalDataFolder() const { return m_folders.appLocalDataFolder(); }
  QUrl lastFileImportPath() const;
  void setLastFileImportPath(const QUrl& url);
  QUrl lastExportPath() const;
  void setLastExportPath(const QUrl& url);

  bool isCurrentStorageFolderValid() const;
  // Usable when its volume is known and has bytes free for this user.
  static bool isValidStorageFolder(const QString& path);

  // Asks first on a volume without free space; refuses a volume's root.
  Q_INVOKABLE void setStorageFolder(QUrl storageFolder);
  Q_INVOKABLE void disableDialog(application::OverlayControllerDialog dialog,
                                 QString version = QString());
  Q_INVOKABLE void disableMessage(QString id, QString version = QString());
  Q_INVOKABLE bool messageDisabled(QString id, QString version = QString());

 signals:
  void storageFolderChanged();
  void lastFileImportPathChanged();
  void lastExportPathChanged();

 protected:
  using Migrator = common::interfaces::migration::MigratorImplInterface;
  using Storage = std::shared_ptr<interfaces::storage::DataStorageInterface>;

  // The two format steps a new storage folder goes through, in this order.
  virtual std::shared_ptr<Migrator> makeBoundaryMigrator(Storage storage) const;
  virtual std::shared_ptr<Migrator> makeMultiPolygonMigrator(Storage storage) const;

 private slots:
  // Brings the records of the new folder to the current format.
  void onStorageFolderChanged();

 private:
  struct MigrationRun;

  void changeStorageFolder(const QString& path);
  void finishMigrationRun(const MigrationRun* run);

  Dashboard* m_dashboard;
  ApplicationSettings& m_settings;
  const application::paths::Folders m_folders;  // of m_settings
  core::DataStorageManager& m_storage;
  ProgressService& m_progress;  // the bar of the storage migrations
  NotificationService& m_notices;
  application::mixpanel::MixpanelRecorder& m_usageEvents;
  // Runs whose last step has not reported yet, oldest first.
  std::list<std::shared_ptr<MigrationRun>> m_migrationRuns;
};

}  // namespace application::services
