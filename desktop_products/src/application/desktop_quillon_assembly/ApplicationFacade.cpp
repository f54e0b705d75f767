/*
 * Builds the services of the desktop application, connects them and steers a user's session. The
 * constructor creates them in order of dependency and gathers them for QML; initialize must follow
 * to connect login, pages and map. Once login reaches the startup page, the user's record store is
 * opened, the session events are sent and the dashboard is shown; if the store cannot be opened,
 * project actions stay refused until a later login succeeds. When the current project changes, the
 * facade attaches processing and index services to it, and zonation where the edition has
 * management zones.
 */
#include "application/desktop_quillon_assembly/ApplicationFacade.h"

#include <QDateTime>
#include <QVariant>
#include <QVariantMap>

#include "Common/utils/Log.h"
#include "application/desktop_common/EnumConversions.h"
#include "application/desktop_common/entities/UIApplication.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/cloud/UserInfo.h"
#include "domain/cloud/services/AuthenticationService.h"
#include "domain/cloud/services/CloudAPIProvider.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/services/indexservice/IndexService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/ProjectDeletion.h"
#include "domain/core/services/project/ProjectRecovery.h"
#include "domain/import/ProcessingService.h"
#include "domain/mixpanel/services/MixpanelEventsStorage.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"
#include "domain/mixpanel/services/MixpanelService.h"
#include "domain/zonation/services/ZonationController.h"
#include "domain/zonation/services/ZonationLayerFactory.h"

namespace application {

using quarn::log::LogLevel;
using services::ApplicationPageService;
using services::ApplicationProjectsService;
using services::ApplicationSettingsService;

namespace {

// Busy states are combined after this delay, so that short work shows no
// busy indicator.
constexpr int kBusyStateDelayMs = 250;

}  // namespace

// Objects created with this as parent are deleted by QObject after the destructor body, hence
// after the services held in unique_ptr, which are released there. m_development is built from
// m_identity, so m_identity has to be declared before it in the class.
ApplicationFacade::ApplicationFacade(UIApplication* application, ApplicationSettings& settings,
                                     Product& product, core::DataStorageManager& storage,
                                     ProgressService& progress, NotificationService& notices)
    : QObject(application),
      m_application(application),
      m_settings(settings),
      m_folders(settings),
      m_product(product),
      m_identity(product.identity()),
      m_storage(storage),
      m_progress(progress),
      m_notices(notices),
      m_usageEvents(application->usageEvents()),
      m_development(m_identity.name) {
  m_product.useSettings(&m_settings);
  LocalizationService& localization = *application->localizationService();
  m_notificationWindowBackend =
      new NotificationWindowBackend(m_notices, localization, m_settings, this);
  m_progressBackend = new ProgressBackend(m_notices, this);
  m_mediaController = new MediaController(this);
  m_busyStateController = new BusyStateController(kBusyStateDelayMs, this);
  m_overlayController = new OverlayController(this);
  m_mapService = new MapService(m_settings, this);
  // Stored zone layers load through their own factory in either edition.
  ZonationLayerFactory::registerWith(m_layers);
  // Comes before the API provider, which takes its pointer, and the login manager, which takes
  // both.
  m_authenticationService =
      std::make_unique<cloud::services::AuthenticationService>(m_identity.clientId, m_development);
  m_cloudAPIProvider = std::make_unique<cloud::services::CloudAPIProvider>(
      m_authenticationService.get(), m_identity);
  m_loginManager =
      new LoginManager(*application->config(), localization, m_settings, m_busyStateController,
                       m_cloudAPIProvider.get(), m_authenticationService.get(), m_signInOptions,
                       m_usageEvents, m_notices, m_product, this);
  m_dashboard = new Dashboard(localization, m_settings, m_storage, m_notices, m_usageEvents,
                              m_product.capabilities(), this);
  // The projects service below takes the page service by reference, so the page service has to
  // exist first and be released after it.
  m_pageService = std::make_unique<ApplicationPageService>(m_dashboard);
  m_projectsService = std::make_unique<ApplicationProjectsService>(
      application, m_dashboard, m_busyStateController, m_overlayController, m_mapService,
      *m_pageService, m_settings, m_storage, m_layers, m_progress, m_notices, m_usageEvents,
      m_product.capabilities(), m_identity);
  // After the map service and the overlay controller, which the projects
  // service connected first, and before QML (initialize).
  connect(m_projectsService.get(), &ApplicationProjectsService::currentProjectChanged, this,
          &ApplicationFacade::attachProcessingService);
  connect(m_projectsService.get(), &ApplicationProjectsService::currentProjectChanged, this,
          &ApplicationFacade::attachIndexService);

  // The zonation mode is the agriculture edition's.
  if (m_product.capabilities().managementZones) {
    connect(m_projectsService.get(), &ApplicationProjectsService::currentProjectChanged, this,
            &ApplicationFacade::attachZonation);
  }
  m_settingsService = std::make_unique<ApplicationSettingsService>(
      m_dashboard, m_settings, m_storage, m_progress, m_notices, m_usageEvents);
  connect(application, &UIApplication::startWaitingForAllTasksFinished, this,
          &ApplicationFacade::showSplashScreen);

  // Filled at the end, when the services it points to exist. A service added to the set must be
  // assigned before QmlServices is constructed from it.
  QmlServices::Set pageServices;
  pageServices.loginController = m_loginManager;
  pageServices.localization = &localization;
  pageServices.dashboard = m_dashboard;
  pageServices.pages = m_pageService.get();
  pageServices.projects = m_projectsService.get();
  pageServices.settings = m_settingsService.get();
  pageServices.mapService = m_mapService;
  pageServices.mediaController = m_mediaController;
  pageServices.busyStateController = m_busyStateController;
  pageServices.progressBackend = m_progressBackend;
  pageServices.progressService = &m_progress;
  pageServices.notificationService = &m_notices;
  pageServices.usageEvents = &m_usageEvents;
  pageServices.overlayController = m_overlayController;
  pageServices.notificationWindowBackend = m_notificationWindowBackend;
  pageServices.measurementSystem = measurementSystemHelper();
  pageServices.gpsPositioner = GpsPositioner::instance();
  pageServices.apiProvider = cloudAPIProvider();
  pageServices.authProvider = authProvider();
  pageServices.product = &m_product;
  m_qmlServices = new QmlServices(pageServices, m_product.capabilities(), this);
}

ApplicationFacade::~ApplicationFacade() {
  // Services released below may still finish analytics events (a project
  // open at the end is closed with the projects service): those must wait
  // offline instead of being sent through the provider released first.
  m_usageEvents.stopProcessing();
  m_usageEvents.initalize(nullptr);
  m_authenticationService.reset();
  m_cloudAPIProvider.reset();
  // From here on the release runs against the order of creation: the projects service works with
  // the page service and so goes before it.
  m_settingsService.reset();
  m_projectsService.reset();
  m_pageService.reset();
  // The edition outlives the facade; the settings need not.
  m_product.useSettings(nullptr);
}

// Second stage of the setup, to be called once: a second call would repeat the connections, and
// their slots would then run twice per signal.
void ApplicationFacade::initialize() {
  m_progress.initialize(m_progressBackend);
  connect(m_loginManager, &LoginManager::switchToStartupPage, this,
          &ApplicationFacade::switchToStartupPage);
  connect(m_loginManager, &LoginManager::switchToPage, m_pageService.get(),
          &ApplicationPageService::setPage);
  connect(m_loginManager, &LoginManager::logoffDone, this, &ApplicationFacade::onLogoffDone);
  // The stored type is applied before the change signal is connected, so restoring it does not
  // write it straight back to the settings.
  m_mapService->setMapType(m_settings.getMapType());
  connect(m_mapService, &MapService::mapTypeChanged, this, &ApplicationFacade::storeMapType);
  connect(localizationService(), &LocalizationService::measurementSystemChanged, this,
          &ApplicationFacade::measurementSystemHelperChanged);
  // The queued connection below has to copy the page into an event, which Qt can do only for a
  // type registered under the name used in the signal.
  qRegisterMetaType<ApplicationPage>("application::ApplicationPage");
  connect(m_pageService.get(), &ApplicationPageService::pageChanged, localizationService(),
          &LocalizationService::onApplicationPageChanged, Qt::QueuedConnection);
  // Connected after the attach slots of the constructor. Slots run in the order of connection, so
  // whoever listens to the facade finds the project's services already attached.
  connect(m_projectsService.get(), &ApplicationProjectsService::currentProjectChanged, this,
          &ApplicationFacade::currentProjectChanged);
}

Project* ApplicationFacade::currentProject() const { return m_projectsService->currentProject(); }

LocalizationService* ApplicationFacade::localizationService() const {
  return m_application->localizationService();
}

MeasurementSystemHelper* ApplicationFacade::measurementSystemHelper() {
  return MeasurementSystemHelper::instance();
}

cloud::interfaces::CloudAPIProviderInterface* ApplicationFacade::cloudAPIProvider() const {
  return m_cloudAPIProvider.get();
}

cloud::interfaces::AuthenticationProviderInterface* ApplicationFacade::authProvider() const {
  return m_authenticationService.get();
}

// Runs when login reports the startup page. The order matters: the user's store is opened first,
// because the session events count the projects in it and the dashboard is set up after it.
void ApplicationFacade::switchToStartupPage() {
  if (!m_loginManager->hasReachedStartupPage()) {
    QUARN_LOG(LogLevel::WARNING)
        << "ApplicationFacade: Startup page requested before login reached it; ignored.";
    return;
  }
  const cloud::entities::UserInfo userInfo = m_loginManager->userInfo();
  m_application->startSession();
  const QString userId = userInfo.uuid();
  QUARN_LOG(LogLevel::NOTICE) << "ApplicationFacade: Startup page reached for user "
                              << userId.toStdString();
  const bool storeOpened = openUserStore(userId);
  // Set before the first session event, so that stored events go under this user's name and not
  // under that of a user signed in before.
  application::mixpanel::setStorageBaseFilename(userId.toUtf8().toStdString());
  sendMixpanelSessionStartedEvents();
  m_dashboard->initializeDashboardBackend();
  if (!m_settings.checkUserAcceptedProjectsOwnership()) {
    showOwnershipNotice();
  }
  m_pageService->setPage(ApplicationPage::DASHBOARD);
  // Without the user's records the cut-off project cannot be found, and
  // its marker must stay for a start that can.
  if (storeOpened) m_projectsService->deleteEmptyOrIncompleteProject();
  showReleaseNotesDialogIfApplicable();
}

// Returns true only when the user's records are open. An empty folder name, a missing storage and
// a failed opening end alike: whatever was open is closed, project actions are refused and the
// user is told.
bool ApplicationFacade::openUserStore(const QString& userId) {
  // Empty for a user id that is no identifier text: it must not name a path.
  const QString folder = m_folders.dbFolder(userId);
  const auto storage = m_storage.storage();
  bool opened = false;
  if (!folder.isEmpty()) {
    QUARN_LOG(LogLevel::NOTICE) << "ApplicationFacade: opening db: " << folder.toStdString();
    // The storage is tested first, so a missing one counts as a failed opening and is not
    // dereferenced.
    opened = storage && storage->openStorage(folder);
  }
  if (opened) {
    allowProjectActionsAgain();
    // Before anything lists the projects: an unreadable record file is told,
    // and lost projects are made again from their layers.
    projectService::recoverSetAsideRecords(*storage, m_folders.dataFolder(), m_notices);
    return true;
  }
  QUARN_LOG(LogLevel::ERROR) << "ApplicationFacade: cannot open the record store of user '"
                             << userId.toStdString() << "'"
                             << (storage ? "" : ": no record store installed");
  // Whatever was open before (another user's records) must not stay readable.
  if (storage) storage->closeStorage();
  refuseProjectActions();
  m_notices.showNotification(notification::Type::ERROR,
                             notification::Code::FAILED_TO_CREATE_APPLICATION_PATHS);
  return false;
}

// Remembers the dashboard's state at the first refusal only. If two logins in a row fail, the
// second would find false and remember that, and projects would stay locked after a later login
// that succeeds.
void ApplicationFacade::refuseProjectActions() {
  if (!m_projectsRefusedForStore) {
    m_projectsAllowedBeforeRefusal = m_dashboard->canInteractWithProjects();
    m_projectsRefusedForStore = true;
  }
  m_dashboard->setCanInteractWithProjects(false);
}

// Does nothing unless the store caused a refusal. If interaction was already off before it, the
// remembered false is put back, and projects stay locked.
void ApplicationFacade::allowProjectActionsAgain() {
  if (!m_projectsRefusedForStore) return;
  m_projectsRefusedForStore = false;
  // A refusal for another reason (the folder tree) outlives the store's.
  m_dashboard->setCanInteractWithProjects(m_projectsAllowedBeforeRefusal);
}

// Acceptance is stored by the OK callback alone, so a notice left without OK comes back at the
// next startup page.
void ApplicationFacade::showOwnershipNotice() {
  NotificationData notice = m_notices.composeNotification(
      notification::Type::MESSAGE, notification::Code::NOTIFY_USER_OWNERSHIP_OF_PROJECTS, 0);
  // The callback captures the settings and not the facade. It can therefore run after the facade
  // is gone, but the settings must still exist then.
  ApplicationSettings* settings = &m_settings;
  notice.callbacks.insert(
      {notification::Option::OK, [settings] { settings->setUserAcceptedProjectsOwnership(); }});
  m_notices.show(notice);
}

// SESSION_STARTED and APPLICATION_UPDATED are begun and finished at once, while SESSION_ENDED is
// left open here. Without a record store, the number of dashboard projects is reported as 0.
void ApplicationFacade::sendMixpanelSessionStartedEvents() const {
  using namespace application::mixpanel;
  const auto storage = m_storage.storage();
  const int dashboardProjects = storage ? static_cast<int>(storage->loadProjects().size()) : 0;
  const int emptyProjects = projectService::emptyProjectCount(storage.get());
  m_usageEvents.initMixpanelEvent(
      MixpanelEventType::SESSION_STARTED,
      {{MixpanelProperty::SESSION_START_DATE, QVariant(QDateTime::currentDateTimeUtc())},
       {MixpanelProperty::NUMBER_OF_EMPTY_PROJECTS, QVariant(emptyProjects)},
       {MixpanelProperty::NUMBER_OF_DASHBOARD_PROJECTS, QVariant(dashboardProjects)}});
  m_usageEvents.finishMixpanelEvent(MixpanelEventType::SESSION_STARTED);

  const QString storedVersion = m_settings.lastApplicationVersion();
  const QString runningVersion = m_product.displayVersionString();
  // Any difference counts, so going back to an older release is reported as an update too.
  if (storedVersion != runningVersion) {
    m_usageEvents.initMixpanelEvent(
        MixpanelEventType::APPLICATION_UPDATED,
        {{MixpanelProperty::APPLICATION_UPDATE_DATE, QVariant(QDateTime::currentDateTimeUtc())},
         {MixpanelProperty::OLD_APPLICATION_VERSION, QVariant(storedVersion)},
         {MixpanelProperty::NEW_APPLICATION_VERSION, QVariant(runningVersion)}});
    m_usageEvents.finishMixpanelEvent(MixpanelEventType::APPLICATION_UPDATED);
    // Stored after the event has taken the old version. At the next start of the same release both
    // texts are equal, so neither the event nor the reset of the application id is repeated.
    m_settings.setLastApplicationVersion(runningVersion);
    m_settings.resetApplicationId();
  }
  // Finished, with the session's length, when the application quits.
  m_usageEvents.initMixpanelEvent(MixpanelEventType::SESSION_ENDED,
                                  {{MixpanelProperty::SESSION_DURATION, QVariant(0)}});
}

// Shows the notes only for the EN_US language, when the product names a version for them and that
// version has not been shown before. It is marked as shown on opening, whether or not the user
// reads it.
void ApplicationFacade::showReleaseNotesDialogIfApplicable() {
  if (m_overlayController->dialog() == OverlayControllerDialog::RELEASE_NOTES) return;
  if (LocalizationService::language() != localization::Language::EN_US) return;
  const QString version = m_product.releaseNotesVersion();
  if (version.isEmpty()) return;
  if (m_settings.dialogDisabled(OverlayControllerDialog::RELEASE_NOTES, version)) {
    return;
  }
  m_overlayController->showDialog(OverlayControllerDialog::RELEASE_NOTES, QVariantMap());
  // Once per version: the next start of the same release shows nothing.
  m_settings.setDialogDisabled(OverlayControllerDialog::RELEASE_NOTES, version);
}

void ApplicationFacade::attachProcessingService(Project* project) {
  // The signal also arrives when a project is closed, with a null project; there is nothing to
  // attach to then.
  if (project == nullptr || m_projectsService->currentProject() == nullptr) return;
  // The service is handed over as a pointer inside a QVariant, and registering the pointer type
  // under this name lets it be found by name at run time.
  qRegisterMetaType<ProcessingService*>("ProcessingService*");
  ProcessingService::Services services;
  services.map = m_mapService;
  services.settings = &m_settings;
  services.progress = &m_progress;
  services.notices = &m_notices;
  services.localization = localizationService();
  services.busyState = m_busyStateController;
  services.configuration = m_application->config();
  services.usageEvents = &m_usageEvents;
  auto* processing = new ProcessingService(project, services);
  // The property name is the key under which the service is looked up on the project, so renaming
  // it here means renaming it wherever it is read.
  project->setCustomProperty(QStringLiteral("processing"), QVariant::fromValue(processing));
}

// Works like attachProcessingService, under the key "indices". The two slots do not use each
// other's result.
void ApplicationFacade::attachIndexService(Project* project) {
  if (project == nullptr || m_projectsService->currentProject() == nullptr) return;
  qRegisterMetaType<IndexService*>("IndexService*");
  auto* indices = new IndexService(project, m_storage, m_folders, m_progress, m_notices,
                                   m_usageEvents, m_busyStateController);
  project->setCustomProperty(QStringLiteral("indices"), QVariant::fromValue(indices));
}

// Connected only where the edition has management zones. Unlike the two services above, no custom
// property is set here; the rest is left to ZonationController::attach.
void ApplicationFacade::attachZonation(Project* project) {
  if (project == nullptr || m_projectsService->currentProject() == nullptr) return;
  ZonationController::attach(project, *m_application->config(), m_progress, m_notices,
                             m_usageEvents);
}

// A failed logoff changes nothing, and the user's records stay open. After a successful one the
// store is closed, so that they cannot be read until the next login opens a store.
void ApplicationFacade::onLogoffDone(bool success) {
  if (!success) return;
  using namespace application::mixpanel;
  m_usageEvents.updateMixpanelEvent(MixpanelEventType::APP_SETTINGS_CLOSED,
                                    MixpanelProperty::LOGOUT);
  if (const auto storage = m_storage.storage()) storage->closeStorage();
  QUARN_LOG(LogLevel::NOTICE) << "ApplicationFacade: Logging out done.";
}

// The signal's slot takes no value, so the type is read back from the map service, which already
// holds the new one.
void ApplicationFacade::storeMapType() {
  const MapType type = m_mapService->mapType();
  QUARN_LOG(LogLevel::DEBUG) << "Map type stored in settings: "
                             << enumeratorName(type).toStdString();
  m_settings.setMapType(type);
}

// Leaves one thing per call, from the innermost outwards: first a visible progress that can be
// cancelled, then a mode of the project, then one of the dashboard. A progress that cannot be
// cancelled does not block the call, which goes on to the project.
void ApplicationFacade::exitCurrentMode() {
  if (m_progressBackend->isVisible() && m_progressBackend->canCancelProgress()) {
    m_progressBackend->askCancelProgress();
  } else if (!m_projectsService->exitCurrentMode()) {
    m_dashboard->exitCurrentMode();
  }
}

// Closes nothing itself. The request goes through the projects service, so the current project is
// dealt with before the application ends.
void ApplicationFacade::askCloseApplication(bool askForConfirmation) {
  m_projectsService->askCloseCurrentProject(ProjectCloseMode::PROJECT_AND_APPLICATION,
                                            askForConfirmation);
}

}  // namespace application
