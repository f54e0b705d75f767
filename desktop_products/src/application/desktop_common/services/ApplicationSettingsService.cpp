/*
 * Reads and writes the user's choices through the settings object and turns a change of the
 * storage folder into a fixed sequence of steps. A folder from QML passes the URL check, the
 * refusal of volume roots and the free space test before changeStorageFolder builds the folder
 * tree in it. Success refills the dashboard, resumes logging and emits storageFolderChanged, to
 * which the service itself listens. That slot starts two record migrations one after the other,
 * their state held in a MigrationRun until the second has reported.
 */
#include "application/desktop_common/services/ApplicationSettingsService.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStorageInfo>
#include <QTimer>

#include <algorithm>

#include "Common/utils/Log.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/LoggingService.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/notificationservice/NotificationHandler.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/dashboard/services/Dashboard.h"
#include "domain/migration/services/BoundaryMigrator.h"
#include "domain/migration/services/MultiPolygonGeometryMigrator.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

using quarn::log::LogLevel;

namespace application::services {

// One pass over one store. The folder is kept as text because the setting may already name another
// folder when a migrator reports, and the log must name the one this run was started for.
struct ApplicationSettingsService::MigrationRun {
  std::shared_ptr<Migrator> boundary;
  std::shared_ptr<Migrator> multiPolygon;
  QString folder;
};

namespace {

// Dialogs and QML hand over only local-file URLs; anything else (a web
// address, "qrc:", an empty URL) would become an empty or made-up path.
bool isLocalFolderUrl(const QUrl& url, const char* what) {
  if (url.isValid() && url.isLocalFile() && !url.toLocalFile().isEmpty()) return true;
  QUARN_LOG(LogLevel::WARNING) << "Settings: " << what
                               << " ignored, not a local folder: " << url.toString().toStdString();
  return false;
}

// A root reached through a link is still the root of its volume.
bool isVolumeRoot(const QString& path) {
  // canonicalFilePath resolves links but is empty for a path that does not exist, so the plain
  // path is tested as well. The emptiness test matters because QDir of an empty string stands for
  // the current directory.
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return QDir(path).isRoot() || (!canonical.isEmpty() && QDir(canonical).isRoot());
}

}  // namespace

ApplicationSettingsService::ApplicationSettingsService(
    Dashboard* dashboard, ApplicationSettings& settings, core::DataStorageManager& storage,
    ProgressService& progress, NotificationService& notices,
    application::mixpanel::MixpanelRecorder& usageEvents)
    : m_dashboard(dashboard),
      m_settings(settings),
      m_folders(settings),
      m_storage(storage),
      m_progress(progress),
      m_notices(notices),
      m_usageEvents(usageEvents) {
  // The migrations hang on the signal, not on changeStorageFolder, so whatever emits
  // storageFolderChanged starts a run.
  connect(this, &ApplicationSettingsService::storageFolderChanged, this,
          &ApplicationSettingsService::onStorageFolderChanged);
}

ApplicationSettingsService::~ApplicationSettingsService() = default;

QUrl ApplicationSettingsService::storageFolder() const {
  return QUrl::fromLocalFile(m_folders.storageFolder());
}

QUrl ApplicationSettingsService::lastFileImportPath() const {
  return QUrl::fromLocalFile(m_settings.getLastFileImportPath());
}

void ApplicationSettingsService::setLastFileImportPath(const QUrl& url) {
  // An empty or unchanged URL ends here without a WARNING line or a signal, so a QML binding that
  // writes back the value it has just read causes no loop.
  if (url.isEmpty() || url == lastFileImportPath()) return;
  if (!isLocalFolderUrl(url, "last import folder")) return;
  m_settings.setLastFileImportPath(url.toLocalFile());
  emit lastFileImportPathChanged();
}

QUrl ApplicationSettingsService::lastExportPath() const {
  return QUrl::fromLocalFile(m_settings.getLastExportPath());
}

void ApplicationSettingsService::setLastExportPath(const QUrl& url) {
  if (url.isEmpty() || url == lastExportPath()) return;
  if (!isLocalFolderUrl(url, "last export folder")) return;
  m_settings.setLastExportPath(url.toLocalFile());
  emit lastExportPathChanged();
}

bool ApplicationSettingsService::isCurrentStorageFolderValid() const {
  return isValidStorageFolder(m_folders.storageFolder());
}

bool ApplicationSettingsService::isValidStorageFolder(const QString& path) {
  const QStorageInfo volume(path);
  // bytesAvailable counts what this user may still write, which can be less than the volume's free
  // bytes; a quota that leaves 0 makes the folder unusable here.
  return volume.isValid() && volume.bytesAvailable() > 0;
}

void ApplicationSettingsService::setStorageFolder(QUrl storageFolder) {
  if (!isLocalFolderUrl(storageFolder, "storage folder")) return;
  // Made absolute and normalised before the tests, so that the path tested is the path stored:
  // /data/maps/../store/ becomes /data/store.
  const QString path = QDir::cleanPath(QFileInfo(storageFolder.toLocalFile()).absoluteFilePath());
  // Before the space test, so that confirming its warning cannot choose a root.
  if (isVolumeRoot(path)) {
    notification::handler::showNotificationWithArgument(
        m_notices, notification::Code::CONFIRM_STORAGE_FOLDER_AT_ROOT,
        QDir::toNativeSeparators(path));
    return;
  }
  if (isValidStorageFolder(path)) {
    changeStorageFolder(path);
    return;
  }
  NotificationData warning = m_notices.composeNotification(
      notification::Type::WARNING, notification::Code::FAILED_TO_DETECT_DISK_SPACE, 0);
  // The answer may come long after this call, so the callback holds a copy of the path and a
  // guarded pointer: once the service is gone, OK does nothing. The space is not tested again, as
  // the user has accepted the warning.
  warning.callbacks.insert(
      {notification::OK, [service = QPointer<ApplicationSettingsService>(this), path] {
         if (service) service->changeStorageFolder(path);
       }});
  m_notices.show(warning);
}

void ApplicationSettingsService::changeStorageFolder(const QString& path) {
  // application::paths reads the folder from the process's settings, which
  // start-up hands in here.
  const QString previous = m_settings.getStorageFolder();
  // Tried before the setting is touched, so a folder that cannot be made leaves nothing to undo.
  bool built = fileService::ensureFolderExists(path);
  if (built) {
    // m_folders works from the settings, so the new path has to be in them before init() builds
    // the tree there.
    m_settings.setStorageFolder(path);
    built = m_folders.init();
    // The old folder stays in force, with its tree as it is: building it again
    // would empty its Temp, where a running job may keep its work.
    if (!built) m_settings.setStorageFolder(previous);
  }
  // Both failures end here with the previous folder in the settings: no refill of the dashboard,
  // no signal and so no migration.
  if (!built) {
    QUARN_LOG(LogLevel::ERROR) << "Settings: cannot build the application folders in "
                               << path.toStdString() << "; the storage folder stays "
                               << previous.toStdString();
    m_notices.showNotification(notification::Type::ERROR,
                               notification::Code::FAILED_TO_CREATE_APPLICATION_PATHS);
    return;
  }
  m_dashboard->setCanInteractWithProjects(true);
  m_dashboard->fillProjectModel();
  LoggingService::resumeApplicationLevelLogging(
      m_settings, QStringLiteral("Projects location changed to %1").arg(path));
  // The slot runs inside this emit, as sender and receiver are the same object, so the first
  // migration has been started by the time the usage event is recorded.
  emit storageFolderChanged();
  m_usageEvents.updateMixpanelEvent(
      application::mixpanel::MixpanelEventType::APP_SETTINGS_CLOSED,
      application::mixpanel::MixpanelProperty::PROJECT_LOCATION_CHANGED);
}

void ApplicationSettingsService::disableDialog(application::OverlayControllerDialog dialog,
                                               QString version) {
  m_settings.setDialogDisabled(dialog, version);
}

void ApplicationSettingsService::disableMessage(QString id, QString version) {
  m_settings.setMessageDisabled(id, version);
}

bool ApplicationSettingsService::messageDisabled(QString id, QString version) {
  return m_settings.messageDisabled(id, version);
}

// Virtual, like its multi-polygon counterpart, so that a derived class can put its own step into a
// run.
std::shared_ptr<ApplicationSettingsService::Migrator>
ApplicationSettingsService::makeBoundaryMigrator(Storage storage) const {
  return std::make_shared<migration::services::BoundaryMigrator>(m_progress, m_folders,
                                                                 std::move(storage));
}

std::shared_ptr<ApplicationSettingsService::Migrator>
ApplicationSettingsService::makeMultiPolygonMigrator(Storage storage) const {
  return std::make_shared<migration::services::MultiPolygonGeometryMigrator>(m_progress, m_folders,
                                                                             std::move(storage));
}

// Both migrators get the store that is current now. A run started by a later change has its own
// pair and may overlap with this one.
void ApplicationSettingsService::onStorageFolderChanged() {
  const Storage storage = m_storage.storage();
  m_migrationRuns.push_back(std::make_shared<MigrationRun>(
      MigrationRun{makeBoundaryMigrator(storage), makeMultiPolygonMigrator(storage),
                   m_folders.storageFolder()}));
  // The run is held by the list, not by the callbacks its migrators keep.
  MigrationRun* run = m_migrationRuns.back().get();
  run->boundary->migrateIfNeeded(this, [this, run](bool success) {
    if (!success) {
      QUARN_LOG(LogLevel::ERROR) << "BoundaryMigrator: data storage folder "
                                 << run->folder.toStdString() << " migration failed!";
    }
    // Started from the first step's report, so the two steps of a run follow each other. A failed
    // boundary step is logged and does not stop this one.
    run->multiPolygon->migrateIfNeeded(this, [this, run](bool success) {
      if (!success) {
        QUARN_LOG(LogLevel::ERROR) << "MultiPolygonGeomeetryMigrator: data storage folder "
                                   << run->folder.toStdString() << " migration failed!";
      }
      // Reached after success and failure alike; otherwise the run would stay in the list for the
      // life of the service.
      finishMigrationRun(run);
    });
  });
}

// Gives up the list's hold on the run from the event loop. With the service as the timer's
// context, nothing happens if it is destroyed first.
void ApplicationSettingsService::finishMigrationRun(const MigrationRun* run) {
  // Later: the migrators are still inside the call that reported.
  QTimer::singleShot(0, this, [this, run] {
    // Compared by address, since several runs may be pending and the one that ends need not be the
    // oldest.
    m_migrationRuns.remove_if([run](const auto& held) { return held.get() == run; });
  });
}

}  // namespace application::services
