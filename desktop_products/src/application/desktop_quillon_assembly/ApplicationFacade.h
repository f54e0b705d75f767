#pragma once

// The one object through which QML reaches the application ("AppManager").
// It creates and owns the application-level services (notices, progress,
// media, busy state, overlay dialogs, map, cloud access, login, start page,
// pages, projects, settings), wires them together and runs what joins them:
// entering the start page after login, closing the user's record store after
// logout, keeping the basemap type in the settings, giving each opened
// project its processing service, and the start-of-session analytics and
// release notes. Main thread only.

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

// Complete types: the properties' pointer types are registered by the
// meta-object code.
#include "application/desktop_common/services/ApplicationPageService.h"
#include "application/desktop_common/services/ApplicationProjectsService.h"
#include "application/desktop_common/services/ApplicationSettingsService.h"
#include "application/desktop_common/settings/SettingsBase.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "application/desktop_quillon_assembly/QmlServices.h"
#include "application/desktop_quillon_assembly/entities/Product.h"
#include "domain/cloud/AuthenticationProviderInterface.h"
#include "domain/cloud/CloudAPIProviderInterface.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/Project.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationwindow/NotificationWindowBackend.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/services/pagecontrollers/MediaController.h"
#include "domain/core/services/progress/ProgressBackend.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/dashboard/services/Dashboard.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/login/helpers/CommandLineOptionsHelper.h"
#include "domain/login/services/LoginManager.h"

class ApplicationSettings;
class MixpanelService;
class NotificationService;
class ProgressService;
class UIApplication;

namespace core {
class DataStorageManager;
}

namespace cloud::services {
class AuthenticationService;
class CloudAPIProvider;
}  // namespace cloud::services

namespace application {

class ApplicationFacade : public QObject {
  Q_OBJECT
  Q_PROPERTY(Project* currentProject READ currentProject NOTIFY currentProjectChanged)
  Q_PROPERTY(Dashboard* dashboard READ dashboard CONSTANT)
  Q_PROPERTY(
      NotificationWindowBackend* notificationWindowBackend READ notificationWindowBackend CONSTANT)
  Q_PROPERTY(ProgressBackend* progressBackend READ progressBackend CONSTANT)
  Q_PROPERTY(MediaController* mediaController READ mediaController CONSTANT)
  Q_PROPERTY(OverlayController* overlayController READ overlayController CONSTANT)
  Q_PROPERTY(LoginManager* loginController READ loginController CONSTANT)
  Q_PROPERTY(BusyStateController* busyStateController READ busyStateController CONSTANT)
  Q_PROPERTY(LocalizationService* localizationService READ localizationService CONSTANT)
  Q_PROPERTY(MapService* mapService READ mapService CONSTANT)
  Q_PROPERTY(Product* product READ product NOTIFY productChanged)
  Q_PROPERTY(MeasurementSystemHelper* measurementSystemHelper READ measurementSystemHelper NOTIFY
                 measurementSystemHelperChanged)
  Q_PROPERTY(application::services::ApplicationPageService* pages READ pageService CONSTANT)
  Q_PROPERTY(
      application::services::ApplicationProjectsService* projects READ projectService CONSTANT)
  Q_PROPERTY(
      application::services::ApplicationSettingsService* settings READ settingsService CONSTANT)
  Q_PROPERTY(
      cloud::interfaces::CloudAPIProviderInterface* apiProvider READ cloudAPIProvider CONSTANT)
  Q_PROPERTY(
      cloud::interfaces::AuthenticationProviderInterface* authProvider READ authProvider CONSTANT)
  // What the window hands its pages, overlays and dialogs.
  Q_PROPERTY(application::QmlServices* services READ qmlServices CONSTANT)

 public:
  // Creates every service; `application` becomes the QObject parent. The
  // services keep their preferences in `settings`, read and store their
  // records through `storage`, show their work on `progress` and raise their
  // notices on `notices`; QML reads the edition `product`, whose account
  // pages then follow `settings`. All five must outlive the facade.
  ApplicationFacade(UIApplication* application, ApplicationSettings& settings, Product& product,
                    core::DataStorageManager& storage, ProgressService& progress,
                    NotificationService& notices);
  ~ApplicationFacade() override;

  // Once, from start-up: the connections that need the services complete
  // and the stored basemap type.
  void initialize();

  Project* currentProject() const;
  Dashboard* dashboard() const { return m_dashboard; }
  NotificationWindowBackend* notificationWindowBackend() const {
    return m_notificationWindowBackend;
  }
  ProgressBackend* progressBackend() const { return m_progressBackend; }
  ProgressService& progress() const { return m_progress; }
  NotificationService& notices() const { return m_notices; }
  MediaController* mediaController() const { return m_mediaController; }
  OverlayController* overlayController() const { return m_overlayController; }
  LoginManager* loginController() const { return m_loginManager; }
  BusyStateController* busyStateController() const { return m_busyStateController; }
  LocalizationService* localizationService() const;
  MapService* mapService() const { return m_mapService; }
  Product* product() const { return &m_product; }
  static MeasurementSystemHelper* measurementSystemHelper();
  services::ApplicationPageService* pageService() const { return m_pageService.get(); }
  services::ApplicationProjectsService* projectService() const { return m_projectsService.get(); }
  services::ApplicationSettingsService* settingsService() const { return m_settingsService.get(); }
  cloud::interfaces::CloudAPIProviderInterface* cloudAPIProvider() const;
  cloud::interfaces::AuthenticationProviderInterface* authProvider() const;
  // The sign-in options of the command line, which start-up fills before
  // the login manager starts.
  login::helpers::CommandLineOptionsHelper& signInOptions() { return m_signInOptions; }
  UIApplication* application() const { return m_application; }
  QmlServices* qmlServices() const { return m_qmlServices; }

  // Leaves the innermost mode: a cancellable progress first, then the open
  // project's mode, then the start page's sidebar.
  Q_INVOKABLE void exitCurrentMode();
  Q_INVOKABLE void askCloseApplication(bool askForConfirmation = true);

  void sendMixpanelSessionStartedEvents() const;
  void showReleaseNotesDialogIfApplicable();

 public slots:
  // After login (QML may call it too): acts only once the login machine is
  // at the start page, so that no page can skip the sign-in.
  void switchToStartupPage();

 signals:
  void currentProjectChanged(Project* project);
  void measurementSystemHelperChanged();
  void productChanged();
  void showSplashScreen();

 private:
  // Opens the installed store on the user's folder; false, with the store
  // closed and project actions refused, when that is not possible.
  bool openUserStore(const QString& userId);
  void refuseProjectActions();
  void allowProjectActionsAgain();
  void showOwnershipNotice();
  void attachProcessingService(Project* project);
  // The project's index tools, as QML reaches them through its custom
  // property "indices".
  void attachIndexService(Project* project);

  void attachZonation(Project* project);
  void onLogoffDone(bool success);
  void storeMapType();

  UIApplication* m_application;
  ApplicationSettings& m_settings;
  const application::paths::Folders m_folders;  // of m_settings
  Product& m_product;
  const edition::Identity m_identity;  // of m_product, handed to the services
  core::DataStorageManager& m_storage;
  ProgressService& m_progress;
  NotificationService& m_notices;
  MixpanelService& m_usageEvents;  // the application's; records and sends the usage events
  // Where the cloud services live, in the product's store; the sign-in
  // service hands it to the clients.
  common::helpers::CommonSettings m_development;
  Dashboard* m_dashboard = nullptr;
  NotificationWindowBackend* m_notificationWindowBackend = nullptr;
  ProgressBackend* m_progressBackend = nullptr;
  MediaController* m_mediaController = nullptr;
  login::helpers::CommandLineOptionsHelper m_signInOptions;
  LoginManager* m_loginManager = nullptr;
  BusyStateController* m_busyStateController = nullptr;
  OverlayController* m_overlayController = nullptr;
  MapService* m_mapService = nullptr;
  LayerService m_layers;  // read by the projects' loads
  std::unique_ptr<services::ApplicationPageService> m_pageService;
  std::unique_ptr<services::ApplicationProjectsService> m_projectsService;
  std::unique_ptr<services::ApplicationSettingsService> m_settingsService;
  std::unique_ptr<cloud::services::CloudAPIProvider> m_cloudAPIProvider;
  std::unique_ptr<cloud::services::AuthenticationService> m_authenticationService;
  // Set while project actions are refused because the user's store could not
  // be opened; holds whether they were allowed before.
  QmlServices* m_qmlServices = nullptr;  // a child, made last
  bool m_projectsRefusedForStore = false;
  bool m_projectsAllowedBeforeRefusal = true;
};

}  // namespace application
