/*
 * Runs the life of the open project, from creating, loading or importing it to renaming,
 * exporting, closing and deleting it. A created or loaded project passes through connectProject,
 * which closes the one shown before, takes ownership and announces the change;
 * followCurrentProject hears it first and brings the map and the overlay into line. Closing and
 * deletion meet in closeCurrentProject, which lets go of the project before its files may be
 * removed. Loading is guarded by m_loadingLock, taken in loadProject and held across questions,
 * background work and callbacks until the path taken has ended. Callbacks that can outlive the
 * service hold a QPointer to it, or are tied to it as their context object.
 */
#include "application/desktop_common/services/ApplicationProjectsService.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGeoShape>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QSet>
#include <QTimer>
#include <QUuid>

#include "Common/utils/Log.h"
#include "application/desktop_common/entities/UIApplication.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/services/ApplicationPageService.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/LoggingService.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectData.h"
#include "domain/core/entities/ProjectFactory.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/boundary/BoundaryBackend.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageProvider.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationHandler.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/services/project/ProjectDeletion.h"
#include "domain/core/services/project/ProjectLoader.h"
#include "domain/dashboard/services/Dashboard.h"
#include "domain/dashboard/services/DashboardBackend.h"
#include "domain/export/LogFileExporter.h"
#include "domain/export/ProjectExporter.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"
#include "domain/storage/GroupRecords.h"
#include "domain/storage/Layer.h"
#include "domain/storage/Project.h"
#include "domain/storage/ValueConversions.h"

namespace application::services {

namespace {

using Store = interfaces::storage::DataStorageInterface;

namespace privateScope {

// The first free "Unnamed map <n>" where the edition speaks of maps
// ("Unnamed project <n>" otherwise), counting from 1 as a user counts, and
// comparing names in lower case.
QString generateProjectName(Store* store, bool mapWording) {
  // Without a store the set stays empty, so the first number is free. With "unnamed map 1" and
  // "Unnamed Map 3" stored, 1 is taken and the result is "Unnamed map 2": gaps are filled.
  QSet<QString> taken;
  if (store) {
    for (const auto& record : store->loadProjects()) taken.insert(record->getName().toLower());
  }
  // The macro only marks the literals for the translation tools. Its context must stay the same as
  // the one passed to translate below, or the lookup finds no translation.
  const char* pattern = mapWording ? QT_TRANSLATE_NOOP("privateScope", "Unnamed map %1")
                                   : QT_TRANSLATE_NOOP("privateScope", "Unnamed project %1");
  const QString translated = QCoreApplication::translate("privateScope", pattern);
  for (quint64 n = 1; n < 4294967295ULL; ++n) {
    const QString candidate = translated.arg(n);
    if (!taken.contains(candidate.toLower())) return candidate.simplified();
  }
  // Reached only when no number below the limit is free; the caller then gets a null string as the
  // name.
  return {};
}

// The complete base name of `name`, numbered when a stored project has it.
QString makeProjectNameUnique(Store* store, const QString& name) {
  // Names keep their case here, unlike in generateProjectName, because the set is handed on as it
  // is. Without a store it is empty and nothing counts as taken.
  QSet<QString> taken;
  if (store) {
    for (const auto& record : store->loadProjects()) taken.insert(record->getName());
  }
  return helpers::uniqueDisplayName(taken, QFileInfo(name).completeBaseName(), false);
}

}  // namespace privateScope

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using quarn::log::LogLevel;

// The log stream is fed standard strings; the conversion yields UTF-8, so names outside ASCII
// survive.
std::string text(const QString& value) { return value.toStdString(); }

// Texts that come from users or the disk are shown as written, never as
// markup of the notice's rich text.
void showError(NotificationService& notices, notification::Code code, const QString& argument) {
  notification::handler::showNotificationWithArgument(notices, code, argument.toHtmlEscaped());
}

// For messages with two placeholders. Both values are escaped one by one, before they are put into
// the message.
void showError(NotificationService& notices, notification::Code code, const QString& first,
               const QString& second) {
  notices.show(notification::handler::composeNotificationWithArguments(
      notices, notification::Type::ERROR, code, first.toHtmlEscaped(), second.toHtmlEscaped()));
}

// Sets a callback for YES alone, so any other answer runs nothing from here. A caller that must
// also react to a refusal, as loadLegacyProject must to release its lock, has to compose its
// question itself.
void askQuestion(NotificationService& notices, notification::Code code,
                 std::function<void()> onYes) {
  NotificationData question = notices.composeNotification(notification::Type::QUESTION, code, 0);
  question.callbacks[notification::YES] = std::move(onYes);
  notices.show(question);
}

// Null both without a dashboard and when the dashboard has no backend, so callers need a single
// test.
DashboardBackend* dashboardBackend(Dashboard* dashboard) {
  return dashboard ? dashboard->dashboardBackend() : nullptr;
}

// Compares the parsed identifiers, so braces or the case of hex digits make no difference. Text
// that is no UUID parses to the null identifier; the first test keeps two such texts from counting
// as the same project.
bool sameId(const QString& a, const QString& b) {
  const QUuid id(a);
  return !id.isNull() && id == QUuid(b);
}

// Gives null without a store or when the text is no UUID, for example the path of a legacy project
// file. A record that is not null therefore also proves that the store is there, which callers
// rely on when they use the store afterwards.
std::shared_ptr<data::storage::Project> loadRecord(Store* store, const QString& projectId) {
  const QUuid id(projectId);
  return store && !id.isNull() ? store->loadProject(id) : nullptr;
}

// Whether one of the record's layers has its data file in the Data folder:
// work that finished, even if a later step was cut off.
bool hasLayerWithDataFile(Store& store, const data::storage::Project& record,
                          const QString& dataFolder) {
  for (const QUuid& layerId : record.layers()) {
    const auto layer = store.loadLayer(layerId);
    // A stored name that is more than a bare file name could lead out of the Data folder, so such
    // a layer is skipped, not looked up.
    if (!layer || !fileService::isBareFileName(layer->getFileName())) continue;
    if (QFileInfo(fileService::dataFilePath(dataFolder, layer->getFileName())).isFile()) {
      return true;
    }
  }
  return false;
}

// The identifier of the group record of `type` named exactly `name`; null
// when there is none.
template <typename Records>
QUuid idNamed(const Records& records, const QString& name) {
  // The first match wins and case matters: "north" does not find "North". Null records are passed
  // over.
  for (const auto& record : records) {
    if (record && record->getName() == name) return record->getId();
  }
  return {};
}

// Links the record to a group that already exists. An unknown name leaves the record as it was and
// creates no group. Only the object in memory changes, so the caller has to store it afterwards.
void fileUnderGroup(Store* store, data::storage::Project& record, ProjectGroupType type,
                    const QString& name) {
  if (!store) return;
  switch (type) {
    case ProjectGroupType::FARM:
      if (const QUuid id = idNamed(store->loadFarms(), name); !id.isNull()) record.setFarm(id);
      break;
    case ProjectGroupType::CLIENT:
      if (const QUuid id = idNamed(store->loadClients(), name); !id.isNull()) record.setClient(id);
      break;
    case ProjectGroupType::COMPANY:
      if (const QUuid id = idNamed(store->loadCompanies(), name); !id.isNull())
        record.setCompany(id);
      break;
    case ProjectGroupType::CROP_TYPE:
      if (const QUuid id = idNamed(store->loadCropTypes(), name); !id.isNull())
        record.setCropType(id);
      break;
    case ProjectGroupType::CROP_VARIETY:
      if (const QUuid id = idNamed(store->loadCropVarieties(), name); !id.isNull())
        record.setCropVariety(id);
      break;
    case ProjectGroupType::NONE:
      break;
  }
}

}  // namespace

ApplicationProjectsService::ApplicationProjectsService(
    UIApplication* application, Dashboard* dashboard, BusyStateController* busyStateController,
    OverlayController* overlayController, MapService* mapService,
    ApplicationPageService& pageService, ApplicationSettings& settings,
    core::DataStorageManager& storage, const LayerService& layers, ProgressService& progress,
    NotificationService& notices, application::mixpanel::MixpanelRecorder& usageEvents,
    const edition::Capabilities& capabilities, const edition::Identity& identity)
    : m_application(application),
      m_dashboard(dashboard),
      m_busyStateController(busyStateController),
      m_overlayController(overlayController),
      m_mapService(mapService),
      m_pageService(pageService),
      m_settings(settings),
      m_folders(settings),
      m_storage(storage),
      m_layers(layers),
      m_progress(progress),
      m_notices(notices),
      m_usageEvents(usageEvents),
      m_capabilities(capabilities),
      m_identity(identity) {
  // First, so that the map and the overlay see a change of project before
  // every receiver the facade connects later.
  connect(this, &ApplicationProjectsService::currentProjectChanged, this,
          &ApplicationProjectsService::followCurrentProject);
  // Without an application object, no receiver for the quit request is connected here.
  if (m_application) {
    connect(this, &ApplicationProjectsService::triggerQuitApplication, m_application,
            &UIApplication::quitApplication);
  }
}

ApplicationProjectsService::~ApplicationProjectsService() {
  // A request may still be pending (a question unanswered, an import
  // running): its completion finds the service gone and touches nothing.
  m_loadingLock.tryLock();
  // A mutex must not be destroyed while locked. The attempt above takes the lock if it was free
  // and fails if a request still holds it, so it is locked in both cases and this unlock is valid.
  m_loadingLock.unlock();
}

ProjectDependencies ApplicationProjectsService::generateProjectDependencies() const {
  // Read on every call: start-up makes the QML engine after the services.
  ProjectDependencies dependencies;
  dependencies.overlayController = m_overlayController;
  dependencies.busyStateController = m_busyStateController;
  dependencies.mapService = m_mapService;
  // Null without an application object, so whoever receives the dependencies cannot count on an
  // engine.
  dependencies.qmlEngine = m_application ? m_application->qmlEngine() : nullptr;
  dependencies.settings = &m_settings;
  dependencies.storage = &m_storage;
  dependencies.layers = &m_layers;
  dependencies.progress = &m_progress;
  dependencies.notices = &m_notices;
  dependencies.usageEvents = &m_usageEvents;
  dependencies.capabilities = &m_capabilities;
  dependencies.identity = &m_identity;
  return dependencies;
}

// Creates, opens, files and stores a project, in that order. The folder check comes before
// anything is made, so a false result leaves no project behind and the open one untouched.
bool ApplicationProjectsService::createEmptyProject(ProjectGroupType groupType,
                                                    QString groupValue) {
  if (!fileService::ensureFolderExists(m_folders.storageFolder())) {
    m_notices.showNotification(notification::Type::ERROR,
                               notification::Code::STORAGE_FOLDER_NOT_FOUND);
    return false;
  }
  const QUuid id = QUuid::createUuid();
  Project* project = ProjectFactory::generate(
      id, privateScope::generateProjectName(m_storage.storage().get(), m_capabilities.mapWording),
      generateProjectDependencies());

  const bool madeByImport = m_capabilities.projectsMadeByImport;
  // Where projects are made by import, the event is opened with PROJECT_CREATED_EMPTY false and
  // stays open. Elsewhere it is opened with true and finished a few lines below.
  m_usageEvents.initMixpanelEvent(MixpanelEventType::PROJECT_CREATED,
                                  {{MixpanelProperty::PROJECT_ID, project->projectId()},
                                   {MixpanelProperty::PROJECT_CREATED_EMPTY, !madeByImport},
                                   {MixpanelProperty::PROJECT_CREATED_IMPORT_IMAGE, false},
                                   {MixpanelProperty::PROJECT_CREATED_IMPORT_GEOTIFF, false},
                                   {MixpanelProperty::LOW_DISK_SPACE_WARNED_GEOTIFF_IMPORT, false},
                                   {MixpanelProperty::NEEDED_DISK_SPACE_GEOTIFF_IMPORT, 0}});
  // Otherwise the event waits for the first import, which completes it.
  if (!madeByImport) m_usageEvents.finishMixpanelEvent(MixpanelEventType::PROJECT_CREATED);

  // Must come before the state change and the storing: it connects the overlay to the project's
  // state signal and this service to its failure signals, so neither a mode change nor a failed
  // save goes unheard.
  connectProject(project);
  project->setProjectState(ProjectState::IMPORT);
  // The group is set on the project's own storage object before storeProject, so that the first
  // save already contains it.
  fileUnderGroup(m_storage.storage().get(), project->projectData()->storageObject(), groupType,
                 groupValue);
  // Stored at once, so that its card and its name count from now on.
  project->storeProject();
  return true;
}

// Makes the project the current one. The order matters: the old project is closed first, then the
// member is set and the signals are connected, and the change is announced last, so receivers meet
// a project that is fully wired.
void ApplicationProjectsService::connectProject(Project* project) {
  // Connecting the current project a second time would double its signal connections and close it
  // first, so that case is left alone, as is null.
  if (!project || project == m_currentProject) return;
  // One project is open at a time: the one shown so far is closed, not left
  // alive unseen.
  if (m_currentProject) closeCurrentProject();

  m_currentProject = project;
  // From here the service owns the project: it goes with the service unless closeCurrentProject
  // deletes it earlier.
  project->setParent(this);
  // Taken back in closeCurrentProject under the same event type and property; the two calls have
  // to stay paired, or the identifier would outlast the open project.
  m_usageEvents.addAutoGeneratedMixpanelProperty(
      MixpanelEventType::NONE, {MixpanelProperty::PROJECT_ID, project->projectId()});

  // The signal's own argument becomes exportLogs, because a default argument of the slot does not
  // count in such a connection.
  connect(project, &Project::triggerDeleteProject, this,
          &ApplicationProjectsService::deleteCurrentProject);
  // The raw pointer can be captured because the project is itself the sender: the connection ends
  // with it, or earlier when closeCurrentProject disconnects it. The name is read when the failure
  // occurs, so a project renamed meanwhile is reported under its new name.
  connect(project, &Project::onStoreProjectFailed, this, [this, project] {
    showError(m_notices, notification::Code::FAILED_SAVE_PROJECT, project->projectName());
  });
  connect(project, &Project::onStoreBoundaryFailed, this, [this](const QString& boundaryName) {
    showError(m_notices, notification::Code::FAILED_SAVE_BOUNDARY, boundaryName);
  });
  connect(project, &Project::onStoreLayerFaield, this, [this](const QString& layerName) {
    showError(m_notices, notification::Code::FAILED_SAVE_LAYER, layerName);
  });
  connect(project, &Project::onLayerRemoveFromStorageFailed, this,
          [this](const QString& layerName) {
            showError(m_notices, notification::Code::CANNOT_DELETE_ITEM, layerName);
          });

  // Done before the page is switched and the change announced, so that both find the image
  // provider already pointing at this project's images.
  if (m_application && m_application->imageProvider()) {
    m_application->imageProvider()->setCurrentImageManager(project->imageManager());
  }
  m_pageService.setPage(ApplicationPage::PROJECT);
  emit currentProjectChanged(project);
}

// Receives null on closing and the new project on opening. When one project replaces another it
// runs twice, first with null, so the map and the overlay pass through INVALID between the two.
void ApplicationProjectsService::followCurrentProject(Project* project) {
  if (m_mapService) m_mapService->onCurrentProjectChanged(project);
  if (!project) {
    if (m_overlayController)
      m_overlayController->onProjectStateChanged(ProjectState::INVALID, ProjectState::INVALID);
    if (m_mapService)
      m_mapService->onProjectStateChanged(ProjectState::INVALID, ProjectState::INVALID);
    return;
  }
  if (!m_overlayController) return;
  // Lasts until closeCurrentProject disconnects the project from the overlay. A new project
  // arrives with every opening, so connections do not pile up.
  connect(project, &Project::projectStateChanged, m_overlayController,
          &OverlayController::onProjectStateChanged);
  // A stored project entered its first mode before it was handed over.
  m_overlayController->onProjectStateChanged(ProjectState::INVALID, project->projectState());
}

// Detaches the open project, saves the map position and announces that nothing is open. It does
// not ask, change the page or touch the stored record; its callers do that.
void ApplicationProjectsService::closeCurrentProject() {
  if (!m_currentProject) {
    QUARN_LOG(LogLevel::WARNING) << "Store: No project is open to close.";
    return;
  }
  Project* project = m_currentProject;
  const QString name = project->projectName();
  QUARN_LOG(LogLevel::DEBUG) << "Store: Closing project " << text(name) << "...";
  m_folders.removeProjectTempFolder(project->projectId());
  // The viewport comes through a callback, possibly after the project is gone. The callback
  // therefore captures the settings alone and nothing of the project.
  if (m_mapService) {
    m_mapService->invokeOnViewportReceived(
        MapPosition::LEFT, this,
        [settings = &m_settings](const QGeoShape& viewport, const QSize&, const QGeoCoordinate&,
                                 double) { settings->setLastMapCenter(viewport.center()); });
  }
  // Nothing the closed project still says reaches this service or the
  // overlay while it waits for deletion.
  project->disconnect(this);
  if (m_overlayController) project->disconnect(m_overlayController);
  // Not a plain delete: closing can be set off by the project's own triggerDeleteProject signal,
  // and the object has to survive until control is back in the event loop.
  project->deleteLater();
  // Cleared before the signal, so that a receiver that calls back into this service finds no open
  // project.
  m_currentProject = nullptr;
  emit currentProjectChanged(nullptr);
  m_usageEvents.removeAutoGeneratedMixpanelProperty(MixpanelEventType::NONE,
                                                    MixpanelProperty::PROJECT_ID);
  // Log messages go back to the application level now that the project is closed; a failed load in
  // loadStoredProject ends with the same step.
  LoggingService::resumeApplicationLevelLogging(
      m_settings, QStringLiteral("Project '%1' was closed").arg(name));
  QUARN_LOG(LogLevel::DEBUG) << "Store: Closing project " << text(name) << " finished.";
}

// With no project open there is nothing to close or ask, and the request becomes a request to
// quit, whatever the close mode says.
void ApplicationProjectsService::askCloseCurrentProject(ProjectCloseMode closeMode,
                                                        bool askForConfirmation) {
  if (!m_currentProject) {
    emit triggerQuitApplication();
    return;
  }
  // Where projects are made by import, one without a finished import is deleted, not closed. With
  // 0 layers, or 3 layers and work still running, it is incomplete; with 3 layers and no work it
  // is closed normally. In other editions this is false even for an empty project.
  const bool incomplete = m_capabilities.projectsMadeByImport &&
                          (m_currentProject->numLayers() == 0 || m_currentProject->isProcessing());
  const QPointer<ApplicationProjectsService> self(this);
  // The verdict is taken before the question and carried along, so the answer does what the
  // question announced. The guarded pointer covers an answer that arrives after the service has
  // gone.
  auto leave = [self, incomplete, closeMode] {
    if (!self) return;
    if (incomplete) {
      self->deleteThenLeave(closeMode);
    } else {
      self->closeThenLeave(closeMode);
    }
  };
  if (askForConfirmation) {
    askForClosing(leave, incomplete);
  } else {
    leave();
  }
}

void ApplicationProjectsService::closeThenLeave(ProjectCloseMode closeMode) {
  // The answer may come after the project was closed some other way; then neither the page changes
  // nor the application quits.
  if (!m_currentProject) return;
  closeCurrentProject();
  if (closeMode == ProjectCloseMode::PROJECT_ONLY) {
    m_pageService.setPage(ApplicationPage::DASHBOARD);
  } else {
    emit triggerQuitApplication();
  }
}

void ApplicationProjectsService::deleteThenLeave(ProjectCloseMode closeMode) {
  if (!m_currentProject) return;
  deleteCurrentProject(false);
  // deleteCurrentProject has already switched to the dashboard, so only the wish to quit is left
  // to handle.
  if (closeMode == ProjectCloseMode::PROJECT_AND_APPLICATION) emit triggerQuitApplication();
}

// Puts at most one question, for the first reason that applies: an incomplete project, running
// work, an annotation being edited, a boundary being edited. When none applies, onAccepted runs at
// once, before this method returns.
void ApplicationProjectsService::askForClosing(std::function<void()> onAccepted, bool incomplete) {
  if (incomplete) {
    askQuestion(m_notices, notification::Code::CONFIRM_DISCARD_UNSAVED_PROJECT,
                std::move(onAccepted));
    return;
  }
  if (!m_currentProject) {
    onAccepted();
    return;
  }
  if (m_currentProject->isProcessing()) {
    askQuestion(m_notices, notification::Code::CONFIRM_CANCEL_PROCESSING, std::move(onAccepted));
    return;
  }
  // The backends report the chosen option, whatever it is, so consent has to be filtered out here.
  // onAccepted is copied, not moved, because the path without an open edit still calls it below.
  auto onYes = [onAccepted](notification::Option option) {
    if (option == notification::YES) onAccepted();
  };
  AnnotationBackend* annotations = m_currentProject->annotationBackend();
  if (annotations && annotations->editingAnnotation()) {
    annotations->askForCancel(onYes);
    return;
  }
  BoundaryBackend* boundaries = m_currentProject->boundaryBackend();
  // A boundary can be edited in its geometry or in its content; either is enough to ask.
  if (!boundaries ||
      (!boundaries->editingBoundaryGeometry() && !boundaries->editingBoundaryContent())) {
    onAccepted();
    return;
  }
  boundaries->askForCancel(onYes);
}

// Closes the open project and then deletes it from store and disk. With exportLogs the deletion
// waits for a file dialog, yet the dashboard is shown without waiting.
void ApplicationProjectsService::deleteCurrentProject(bool exportLogs) {
  if (!m_currentProject) {
    QUARN_LOG(LogLevel::WARNING) << "Store: No project is open to delete.";
    return;
  }
  // Copied before closing, since the member is null afterwards and the deletion still needs both
  // values.
  const QString id = m_currentProject->projectId();
  const QString name = m_currentProject->projectName();
  closeCurrentProject();
  if (exportLogs) {
    askLogExportLocationAndDeleteProject(id, name);
  } else {
    deleteProject(id, name);
  }
  m_pageService.setPage(ApplicationPage::DASHBOARD);
}

void ApplicationProjectsService::askDeleteProject(QString projectIdOrLegacyProjectFilePath,
                                                  QString name) {
  m_usageEvents.updateMixpanelEvent(MixpanelEventType::PROJECT_SETTINGS_CLOSED,
                                    MixpanelProperty::PROJECT_DELETED);
  NotificationData question = m_notices.composeNotification(
      notification::Type::QUESTION, notification::Code::CONFIRM_DELETE_PROJECT, 0);
  question.message = question.message.arg(name.toHtmlEscaped());
  const QPointer<ApplicationProjectsService> self(this);
  // The open project (its menu asks too) is closed before its files go.
  question.callbacks[notification::YES] = [self, projectIdOrLegacyProjectFilePath, name] {
    if (!self) return;
    // Compared when the answer arrives, not when the question is put, because another project may
    // have been opened or closed in between.
    if (self->m_currentProject &&
        self->m_currentProject->projectId() == projectIdOrLegacyProjectFilePath) {
      self->deleteCurrentProject(false);
    } else {
      self->deleteProject(projectIdOrLegacyProjectFilePath, name);
    }
  };
  m_notices.show(question);
}

// Takes either the identifier of a stored project or the path of a legacy project file. A path
// does not parse as a UUID, so the null identifier tells the two apart. A target that is neither
// skips the deletion steps and only loses its dashboard entry.
void ApplicationProjectsService::deleteProject(const QString& projectIdOrLegacyProjectFilePath,
                                               const QString& name) {
  QUARN_LOG(LogLevel::DEBUG) << "Store: Deleting project " << text(name)
                             << " from database and disk.";
  const QString& target = projectIdOrLegacyProjectFilePath;
  const QUuid id(target);
  if (id.isNull() && fileService::isLegacyProject(target, m_identity.projectFileSuffix)) {
    // For a target /maps/north/a.p this is /maps/north: the whole folder is deleted, not just the
    // file.
    const QString folder = QFileInfo(target).absolutePath();
    // The folder of a project file may be the user's own folder with other
    // work in it: only a folder that is nothing but the project goes.
    if (!holdsOnlyLegacyProject(target)) {
      QUARN_LOG(LogLevel::WARNING)
          << "Store: The folder " << text(folder) << " holds more than the project " << text(name)
          << "; it is not deleted.";
      showError(m_notices, notification::Code::CANNOT_DELETE_PROJECT, name);
      return;
    }
    // This failure and the refusal above return before the dashboard is told, so the project stays
    // listed for as long as its folder exists.
    if (!fileService::deleteDirectory(folder)) {
      showError(m_notices, notification::Code::CANNOT_DELETE_PROJECT, name);
      return;
    }
  } else if (!id.isNull() && loadRecord(m_storage.storage().get(), target)) {
    // Collects what could not be removed and shows it in a single notice, one entry per line.
    // Unlike the legacy case this does not return, so the dashboard entry goes even if some files
    // stay behind.
    QStringList failed;
    projectService::deleteProject(m_storage.storage().get(), target, name, m_folders, failed,
                                  m_notices);
    if (!failed.isEmpty()) {
      showError(m_notices, notification::Code::CANNOT_DELETE_PROJECT_FILES, failed.join('\n'));
    }
  }
  if (DashboardBackend* backend = dashboardBackend(m_dashboard)) backend->deleteProject(target);
}

// All three ways lead to deleteProject: at once without an overlay to show the dialog, after the
// export when a destination is chosen, and without logs through the dialog's second callback. The
// dialog chooses where logs go; it is no second chance to keep the project.
void ApplicationProjectsService::askLogExportLocationAndDeleteProject(const QString& projectId,
                                                                      const QString& name) {
  if (!m_overlayController) {
    deleteProject(projectId, name);
    return;
  }
  const QPointer<ApplicationProjectsService> self(this);
  m_overlayController->showFileDialog(
      [self, projectId, name](const QUrl& destination) {
        if (!self) return;
        // The deletion is passed on as the export's follow-up, so that the project's files are not
        // removed while its logs are still being exported.
        logFileExporter::exportLogs(self->m_folders, projectId, name, destination,
                                    self->m_busyStateController, self->m_notices,
                                    [self, projectId, name] {
                                      if (self) self->deleteProject(projectId, name);
                                    });
      },
      [self, projectId, name] {
        if (self) self->deleteProject(projectId, name);
      });
}

// Deals with a project whose loading or creation was recorded in the settings as unfinished. One
// with a finished layer is kept; otherwise the user decides whether its logs are saved before it
// is deleted.
void ApplicationProjectsService::deleteEmptyOrIncompleteProject() {
  const QString projectId = m_settings.getLastLoadingProject();
  // Cleared before anything else can return or fail, so that the same project is not brought up
  // again at the next call.
  m_settings.setLastLoadingProject(QString());
  if (projectId.isEmpty()) return;
  const auto store = m_storage.storage();
  const auto record = loadRecord(store.get(), projectId);
  if (!record) return;
  const QString name = record->getName();
  // The store can be dereferenced here because loadRecord gives a record only when there is a
  // store.
  if (hasLayerWithDataFile(*store, *record, m_folders.dataFolder())) {
    QUARN_LOG(LogLevel::WARNING) << "Store: The work on project " << text(name)
                                 << " was cut off, but it has finished layers; it is kept.";
    return;
  }
  NotificationData notice = m_notices.composeNotification(
      notification::Type::ERROR, notification::Code::PROJECT_CREATION_FAILED_EXPORT_LOGS, 0);
  notice.message = notice.message.arg(name.toHtmlEscaped());
  const QPointer<ApplicationProjectsService> self(this);
  // Both answers delete the project: YES offers to export the logs first, NO deletes straight
  // away.
  notice.callbacks[notification::YES] = [self, projectId, name] {
    if (self) self->askLogExportLocationAndDeleteProject(projectId, name);
  };
  notice.callbacks[notification::NO] = [self, projectId, name] {
    if (self) self->deleteProject(projectId, name);
  };
  m_notices.show(notice);
}

// Returns true when the new name was passed to the open project or saved to a stored record. An
// unchanged name or an empty identifier gives false without a notice, as there is nothing to do.
bool ApplicationProjectsService::renameProject(QString id, QString oldName, QString newName) {
  if (oldName == newName || id.isEmpty()) return false;
  // The open project is renamed through its live object. Changing only a separately loaded record
  // would leave that object with the old name.
  if (m_currentProject && sameId(id, m_currentProject->projectId())) {
    m_currentProject->setProjectName(newName);
  } else {
    const auto store = m_storage.storage();
    const auto record = loadRecord(store.get(), id);
    // Stays false when the record is missing as well as when saving fails, so both end in the same
    // notice. The store is used only once a record was found, which implies that it exists.
    bool saved = false;
    if (record) {
      record->setName(newName);
      saved = store->saveProject(*record);
    }
    if (!saved) {
      showError(m_notices, notification::Code::PROJECT_RENAME_FAILED, oldName, newName);
      return false;
    }
  }
  // Reached only after the failure return above has been ruled out, so the card does not show a
  // name that a stored record failed to take.
  if (DashboardBackend* backend = dashboardBackend(m_dashboard))
    backend->renameProject(id, newName);
  m_usageEvents.updateMixpanelEvent(MixpanelEventType::PROJECT_SETTINGS_CLOSED,
                                    MixpanelProperty::PROJECT_RENAMED);
  return true;
}

// Follows the same two ways as renameProject, live object or stored record, and updates the
// dashboard last, but records no usage event.
bool ApplicationProjectsService::setProjectDescription(QString projectId, QString oldDescription,
                                                       QString newDescription) {
  if (oldDescription == newDescription || projectId.isEmpty()) return false;
  if (m_currentProject && sameId(projectId, m_currentProject->projectId())) {
    m_currentProject->setProjectDescription(newDescription);
  } else {
    const auto store = m_storage.storage();
    const auto record = loadRecord(store.get(), projectId);
    bool saved = false;
    if (record) {
      record->setDescription(newDescription);
      saved = store->saveProject(*record);
    }
    if (!saved) {
      showError(m_notices, notification::Code::PROJECT_SET_DESCRIPTION_FAILED, newDescription);
      return false;
    }
  }
  if (DashboardBackend* backend = dashboardBackend(m_dashboard)) {
    backend->setProjectDescription(projectId, newDescription);
  }
  return true;
}

void ApplicationProjectsService::exportProject(QString projectId, QUrl destinationPath) {
  // With a project open, that project serves as context even if a different one is exported; the
  // context then lives only until the open project is closed and deleted.
  QObject* context = m_currentProject ? static_cast<QObject*>(m_currentProject) : this;
  projectExporter::exportProject(m_storage.storage().get(), projectId, destinationPath, m_folders,
                                 m_identity.projectFileSuffix, context, m_busyStateController,
                                 &m_progress, m_notices, m_usageEvents, {});
}

void ApplicationProjectsService::exportLogs(QString projectId, QString projectName,
                                            QUrl destinationPath) {
  // No follow-up is passed, so the project stays, unlike in askLogExportLocationAndDeleteProject.
  logFileExporter::exportLogs(m_folders, projectId, projectName, destinationPath,
                              m_busyStateController, m_notices, nullptr);
}

// Ignores case: "North Field" collides with a stored "north field". The project's own record is
// left out, so it may keep its name or change only its case. An empty projectId gives the null
// identifier, which excludes no record that has a proper one.
bool ApplicationProjectsService::projectNameExists(QString name, QString projectId) {
  const auto store = m_storage.storage();
  if (!store) return false;
  const QUuid ownId(projectId);
  const QString lowered = name.toLower();
  for (const auto& record : store->loadProjects()) {
    if (record->getId() != ownId && record->getName().toLower() == lowered) return true;
  }
  return false;
}

// Goes back one step, innermost first: annotation editing, boundary editing, the project's mode,
// then the project itself. True means that the step was dealt with inside the project; false means
// that none is open or that closing it was requested.
bool ApplicationProjectsService::exitCurrentMode() {
  if (!m_currentProject) return false;
  AnnotationBackend* annotations = m_currentProject->annotationBackend();
  if (annotations && annotations->exitCurrentState()) return true;
  BoundaryBackend* boundaries = m_currentProject->boundaryBackend();
  if (boundaries && boundaries->exitCurrentState()) return true;
  const ProjectState state = m_currentProject->projectState();
  // While the calculator is busy the request is swallowed: true is returned although nothing
  // changes, so the mode is not left under running work.
  if (state == ProjectState::INDEX_CALCULATOR && m_busyStateController &&
      m_busyStateController->isBusy()) {
    return true;
  }
  // Where projects are made by import, IMPORT counts as a resting mode like DEFAULT, and going
  // back from it asks to close the project. In other editions IMPORT is left through
  // goToNextProjectState.
  const bool importIsHome = m_capabilities.projectsMadeByImport && state == ProjectState::IMPORT;
  if (state != ProjectState::DEFAULT && !importIsHome) {
    m_currentProject->goToNextProjectState();
    return true;
  }
  askCloseCurrentProject(ProjectCloseMode::PROJECT_ONLY, true);
  return false;
}

// Loading: stored projects and the import of legacy ones.

void ApplicationProjectsService::loadProject(QString projectId, ProjectType projectType,
                                             ProjectState projectState) {
  // Does not wait: a load ends through callbacks, and blocking the thread that has to deliver them
  // would never end. Once taken, the lock must be released exactly once on every path, often long
  // after this method has returned.
  if (!m_loadingLock.tryLock()) {
    QUARN_LOG(LogLevel::WARNING) << "Ignoring a request to load a project '" << text(projectId)
                                 << "' while an other project is already loading";
    return;
  }
  switch (projectType) {
    // Here projectId carries the path of the project file, not an identifier.
    case ProjectType::PROJECT_FILE:
      loadLegacyProject(projectId);
      return;
    case ProjectType::STORAGE_DOCUMENT:
      loadDBProject(projectId, projectState);
      return;
    // The other two cases return because their own paths release the lock; only this one falls
    // through to the unlock below.
    case ProjectType::INVALID:
      break;
  }
  QUARN_LOG(LogLevel::ERROR) << "Invalid project type, could not load project " << text(projectId);
  m_loadingLock.unlock();
}

void ApplicationProjectsService::loadDBProject(const QString& projectId,
                                               ProjectState projectState) {
  loadStoredProject(projectId, projectState, false);
}

// Expects m_loadingLock to be held and releases it when the load completes, whether or not a
// project came out. The migrated flag only adds a log line on failure.
void ApplicationProjectsService::loadStoredProject(const QString& projectId,
                                                   ProjectState projectState, bool migrated) {
  // Shared, because the completion callback may be copied; the handle goes with the last copy.
  // Without a controller it stays empty and nothing is blocked.
  std::shared_ptr<BusyStateHandle> busy;
  if (m_busyStateController) {
    busy = m_busyStateController->createNewBusyStateHandle();
    busy->setBusyState(BusyStateController::BLOCKED);
  }
  // The completion holds the busy handle: the interface stays blocked until
  // the load has ended. It never runs once the service is gone.
  projectService::loadProject(
      projectId, projectState, generateProjectDependencies(), this,
      [this, busy, migrated](Project* project) {
        // The project open so far is closed only now, inside connectProject. A failed load
        // therefore leaves it open.
        if (project) {
          connectProject(project);
          if (project->numAvailableLayers() > 0) {
            // Selecting needs a layer whose data is there; the count alone does not promise an
            // item in the list, hence the second test.
            if (AbstractLayerItem* item = project->layersModel()->firstLayerWithAvailableDataItem())
              project->selectAndCenterLayer(item->id());
          }
        } else {
          if (migrated) {
            QUARN_LOG(LogLevel::ERROR)
                << "Failed to load project for migrating project to new storage format.";
          }
          LoggingService::resumeApplicationLevelLogging(m_settings,
                                                        QStringLiteral("Project loading failed"));
        }
        // Comes last, so that no second load can start while the new project is still being
        // connected and centred.
        m_loadingLock.unlock();
      });
}

// Asks before importing and returns with the lock still held. CANCEL releases it; the other two
// answers pass it on to the migration.
void ApplicationProjectsService::loadLegacyProject(const QString& legacyProjectFilePath) {
  const QString name = privateScope::makeProjectNameUnique(
      m_storage.storage().get(), QFileInfo(legacyProjectFilePath).completeBaseName());
  // A last check after the numbering: if the store still reports the name as present, the import
  // is refused and the lock released, since no later step would do it.
  if (projectService::projectExists(m_storage.storage().get(), name)) {
    showError(m_notices, notification::Code::PROJECT_ALREADY_EXISTS_WILL_NOT_BE_IMPORTED, name);
    m_loadingLock.unlock();
    return;
  }
  NotificationData question = m_notices.composeNotification(
      notification::Type::QUESTION, notification::Code::CONFIRM_PROJECT_FILE_IMPORT, 0);
  // Both values go into one call because Qt then replaces the placeholders in a single pass. With
  // two calls in a row, a project name containing "%2" would be mistaken for a placeholder.
  question.message = question.message.arg(name.toHtmlEscaped(),
                                          QCoreApplication::applicationName().toHtmlEscaped());
  const QPointer<ApplicationProjectsService> self(this);
  question.callbacks[notification::CANCEL] = [self] {
    if (self) self->m_loadingLock.unlock();
  };
  // The question closes before the import starts to block the interface.
  const auto migrateLater = [self, legacyProjectFilePath,
                             name](ProjectMigrator::MigrationMode mode) {
    if (!self) return;
    // The service is the timer's context object, so the inner callback does not run once the
    // service is destroyed; that is why it uses self without testing it again.
    QTimer::singleShot(100, self.data(), [self, legacyProjectFilePath, name, mode] {
      self->migrateLegacyProject(legacyProjectFilePath, name, mode);
    });
  };
  // The answers pick the mode: YES copies the legacy project, while YES_TO_ALL here means moving
  // it and has nothing to do with several projects.
  question.callbacks[notification::YES] = [migrateLater] { migrateLater(ProjectMigrator::COPY); };
  question.callbacks[notification::YES_TO_ALL] = [migrateLater] {
    migrateLater(ProjectMigrator::MOVE);
  };
  m_notices.show(question);
}

// Runs the migration as a background job and hands its status to onMigrationFinished. The loading
// lock stays held throughout.
void ApplicationProjectsService::migrateLegacyProject(const QString& legacyProjectFilePath,
                                                      const QString& name,
                                                      ProjectMigrator::MigrationMode mode) {
  // Chosen before the job starts, so that the migrator writes under the same identifier that
  // onMigrationFinished later loads.
  const QString projectId = helpers::toString(QUuid::createUuid());
  std::shared_ptr<BusyStateHandle> busy;
  if (m_busyStateController) {
    busy = m_busyStateController->createNewBusyStateHandle();
    busy->setBusyState(BusyStateController::BLOCKED);
  }
  using Status = ProjectMigrator::ProjectMigrationStatus;
  const QString storageFolder = m_folders.storageFolder();
  // Captures values and a shared store, never the service, so the work does not depend on the
  // service while it runs.
  auto work = [store = m_storage.storage(), storageFolder, legacyProjectFilePath, name, projectId,
               mode](jobs::JobFeedback& feedback) {
    ProjectMigrator migrator(store, storageFolder, name, projectId, mode, feedback);
    // The annotation files are converted only after a successful migration, and a failure there
    // turns the whole result into FAILED, so that a project with unconverted annotations is not
    // opened.
    Status status = migrator.migrateLocalProject(legacyProjectFilePath);
    if (status == ProjectMigrator::SUCCESS &&
        !migrator.migrateAnnotationFormatFromJsonToGeojson()) {
      QUARN_LOG(LogLevel::ERROR) << "Migration of annotations' file format to GeoJSON failed.";
      status = ProjectMigrator::FAILED;
    }
    return status;
  };
  // The completion carries the busy handle, which goes with it: when it has
  // run, or with the service. A migration that threw failed.
  auto done = [this, busy, projectId, legacyProjectFilePath](jobs::JobResult<Status> migrated) {
    onMigrationFinished(migrated.valueOr(ProjectMigrator::FAILED), projectId,
                        legacyProjectFilePath);
  };
  // The migrator shows the bar once its disk check has passed.
  jobs::JobOptions bar;
  bar.progressMessage = ProjectMigrator::progressMessage(m_capabilities);
  bar.cancellable = true;
  bar.bar = &m_progress;
  bar.barWhenAsked = true;
  jobs::runJob(this, std::move(work), std::move(done), bar).detach();
}

// Decides who releases the loading lock. SUCCESS returns early because the load it starts will do
// so; every other status breaks out to the unlock at the end. A new status that returns early
// would have to release it itself, or later loads would be ignored.
void ApplicationProjectsService::onMigrationFinished(ProjectMigrator::ProjectMigrationStatus status,
                                                     const QString& projectId,
                                                     const QString& legacyProjectFilePath) {
  switch (status) {
    case ProjectMigrator::SUCCESS:
      // That load releases the lock.
      loadStoredProject(projectId, ProjectState::DEFAULT, true);
      return;
    case ProjectMigrator::NOT_ENOUGH_DISK_SPACE:
      QUARN_LOG(LogLevel::ERROR)
          << "Not enough empty space to perform project import or migration.";
      showError(m_notices,
                notification::Code::NOT_ENOUGH_EMPTY_SPACE_ON_DISK_FOR_IMPORT_OR_MIGRATION,
                legacyProjectFilePath);
      break;
    // A failure of the groups alone still means that the project is not loaded; the user gets a
    // notice of its own for it.
    case ProjectMigrator::GROUPS_MIGRATION_FAILED:
      QUARN_LOG(LogLevel::WARNING)
          << "Failed to migrate one or more of the project groups to storage format.";
      m_notices.showNotification(notification::Type::ERROR,
                                 notification::Code::FAILED_MIGRATING_PROJECT_GROUPS);
      break;
    // Cancelling gets a log line but no notice.
    case ProjectMigrator::CANCELED:
      QUARN_LOG(LogLevel::WARNING) << "Migration has been canceled!";
      break;
    // Shares its branch with default, so a status not listed here is also reported as a failure
    // and still reaches the unlock.
    case ProjectMigrator::FAILED:
    default:
      QUARN_LOG(LogLevel::ERROR) << "Failed to import or migrate project.";
      showError(m_notices, notification::Code::FAILED_PROJECT_IMPORT_OR_MIGRATION,
                legacyProjectFilePath);
      break;
  }
  m_loadingLock.unlock();
}

}  // namespace application::services
