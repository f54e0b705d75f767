#pragma once

// The one project open at a time and the user's project-level actions:
// creating an empty project, opening a stored or a legacy one, closing it
// with or without confirmation, deleting, renaming, describing and exporting
// projects, and checking names. QML reaches it as AppManager.projects.
//
// Ownership: the open project is a Qt child of the service until it is
// closed, when it goes to deleteLater after currentProjectChanged(nullptr).
// The collaborators are not owned and must outlive the service; the
// application may be null (then there is no configuration, QML engine or
// image provider to hand on, and triggerQuitApplication reaches nobody).
//
// Threads: main thread only. Loads and legacy imports are serialised by the
// loading lock, which is only ever tried, never waited for: a request made
// while another is pending is ignored with a WARNING line. A stored project
// is built in the project loader's background task, a legacy import runs as
// one task of the global thread pool; both report back on the main thread.

#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/ProjectDependencies.h"
#include "domain/core/services/project/migration/ProjectMigrator.h"

class ApplicationSettings;
class BusyStateController;
class Dashboard;
class LayerService;
class MapService;
class NotificationService;
class OverlayController;
class ProgressService;
class Project;
class UIApplication;

namespace application::mixpanel {
class MixpanelRecorder;
}

namespace edition {
struct Capabilities;
struct Identity;
}

namespace application::services {

class ApplicationPageService;

class ApplicationProjectsService : public QObject {
  Q_OBJECT
  // The open project, or null; the project view shows it.
  Q_PROPERTY(Project* currentProject READ currentProject NOTIFY currentProjectChanged)

 public:
  ApplicationProjectsService(UIApplication* application, Dashboard* dashboard,
                             BusyStateController* busyStateController,
                             OverlayController* overlayController, MapService* mapService,
                             ApplicationPageService& pageService, ApplicationSettings& settings,
                             core::DataStorageManager& storage, const LayerService& layers,
                             ProgressService& progress, NotificationService& notices,
                             application::mixpanel::MixpanelRecorder& usageEvents,
                             const edition::Capabilities& capabilities,
                             const edition::Identity& identity);
  ~ApplicationProjectsService() override;

  // Null while no project is open.
  Project* currentProject() const { return m_currentProject; }

  // A new project named "Unnamed map <n>" ("Unnamed project <n>" in the
  // agriculture edition) becomes the open project in its IMPORT state,
  // filed under the group record of `groupType` named exactly `groupValue`
  // when there is one. False, with STORAGE_FOLDER_NOT_FOUND, when the
  // storage folder cannot be made.
  Q_INVOKABLE bool createEmptyProject(
      application::ProjectGroupType groupType = application::ProjectGroupType::NONE,
      QString groupValue = QString());
  // Without an open project the application is asked to quit, whatever the
  // mode. In this edition a project without layers or still processing is
  // deleted rather than closed.
  Q_INVOKABLE void askCloseCurrentProject(
      application::ProjectCloseMode closeMode = application::ProjectCloseMode::PROJECT_ONLY,
      bool askForConfirmation = true);
  Q_INVOKABLE void askDeleteProject(QString projectIdOrLegacyProjectFilePath, QString name);
  // `projectId` is a record identifier (STORAGE_DOCUMENT) or the path of a
  // legacy project file (PROJECT_FILE), which is imported after the user
  // agrees. Ignored while another load or import is pending.
  Q_INVOKABLE void loadProject(
      QString projectId, application::ProjectType projectType,
      application::ProjectState projectState = application::ProjectState::DEFAULT);
  // The open project is renamed only when `id` is its own; any other id
  // renames the stored record. False for an unchanged name, an empty id, or
  // (with PROJECT_RENAME_FAILED) a record that is missing or not saved.
  Q_INVOKABLE bool renameProject(QString id, QString oldName, QString newName);
  // As renameProject; the failure notice is PROJECT_SET_DESCRIPTION_FAILED.
  Q_INVOKABLE bool setProjectDescription(QString projectId, QString oldDescription,
                                         QString newDescription);
  Q_INVOKABLE void exportProject(QString projectId, QUrl destinationPath);
  // The application's log and the project's logs, copied into a folder named
  // after the project inside `destinationPath`, for support.
  Q_INVOKABLE void exportLogs(QString projectId, QString projectName, QUrl destinationPath);
  // Whether another stored project has `name`, ignoring case.
  Q_INVOKABLE bool projectNameExists(QString name, QString projectId);

  // Makes `project` the open project (closing the one open before, if any)
  // and shows the PROJECT page.
  void connectProject(Project* project);
  // Requires an open project; the page is left to the caller.
  void closeCurrentProject();
  // Closes the open project, deletes it (after offering to export its logs
  // when `exportLogs`) and shows the DASHBOARD page.
  void deleteCurrentProject(bool exportLogs);
  // A legacy project's folder is deleted only when it holds that project
  // alone, else CANNOT_DELETE_PROJECT and the card stays; a stored project
  // loses its records and files, with CANNOT_DELETE_PROJECT_FILES listing
  // the files that stayed.
  void deleteProject(const QString& projectIdOrLegacyProjectFilePath, const QString& name);
  // The project is deleted whether a log destination is chosen or not.
  void askLogExportLocationAndDeleteProject(const QString& projectId, const QString& name);
  // Runs `onAccepted` at once, or after the user agreed to lose an
  // incomplete project, a running processing or an edit in progress.
  void askForClosing(std::function<void()> onAccepted, bool incomplete);
  // The project whose processing or import was cut off by the last stop is
  // offered for deletion, unless one of its layers has its data file; the
  // stored marker is cleared in every case.
  void deleteEmptyOrIncompleteProject();
  // For the Escape key: true when a mode of the open project was left.
  bool exitCurrentMode();
  ProjectDependencies generateProjectDependencies() const;

 signals:
  void currentProjectChanged(Project* project);
  void triggerQuitApplication();

 private:
  // The loading flows; each is entered with the loading lock held and
  // releases it when its request ends.
  void loadDBProject(const QString& projectId, application::ProjectState projectState);
  void loadLegacyProject(const QString& legacyProjectFilePath);
  void migrateLegacyProject(const QString& legacyProjectFilePath, const QString& name,
                            ProjectMigrator::MigrationMode mode);
  void loadStoredProject(const QString& projectId, application::ProjectState projectState,
                         bool migrated);
  void onMigrationFinished(ProjectMigrator::ProjectMigrationStatus status, const QString& projectId,
                           const QString& legacyProjectFilePath);

  // The overlay follows the open project's page mode; without a project
  // neither the overlay nor the map's hover stays on.
  void followCurrentProject(Project* project);
  void closeThenLeave(application::ProjectCloseMode closeMode);
  void deleteThenLeave(application::ProjectCloseMode closeMode);

  UIApplication* m_application;
  Dashboard* m_dashboard;
  BusyStateController* m_busyStateController;
  OverlayController* m_overlayController;
  MapService* m_mapService;
  ApplicationPageService& m_pageService;
  ApplicationSettings& m_settings;
  const application::paths::Folders m_folders;  // of m_settings
  core::DataStorageManager& m_storage;
  const LayerService& m_layers;
  ProgressService& m_progress;  // the bar of its projects and migrations
  NotificationService& m_notices;
  application::mixpanel::MixpanelRecorder& m_usageEvents;
  const edition::Capabilities& m_capabilities;  // of the edition, handed to its projects
  const edition::Identity& m_identity;          // of the edition, handed to its projects
  Project* m_currentProject = nullptr;
  QMutex m_loadingLock;
};

}  // namespace application::services
