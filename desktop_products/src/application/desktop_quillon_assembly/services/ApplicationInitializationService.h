#pragma once

// Brings the application up in a fixed order and takes it down again in the
// reverse one: the libraries, the settings clean-up, the record folder, the
// QML types, the facade with its services, the fonts, the QML engine and the
// main QML file, the command line, the graphics check, the storage
// migrations, the record store, the folders, the single-instance lock, login
// and a project file handed over by the command line or the operating
// system. init() returns before login; the later steps run from the event
// loop (the migration's end, the notices' buttons, the start page).
//
// Main thread only. Created by the application's main after UIApplication
// and destroyed before it; it works on the settings the application was
// made with.

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

#include "domain/core/ApplicationPaths.h"
#include "domain/migration/services/MigrationService.h"

namespace hardware {
class GraphicsCard;
}
namespace interfaces::qml {
class QmlRegistratorInterface;
}
namespace vlm::sentry {
class Sentry;
}
class NotificationService;
class QQuickWindow;
class UIApplication;

namespace application {
class ApplicationFacade;
}

namespace application::services {

class ApplicationInitializationService : public QObject {
  Q_OBJECT

 public:
  struct Settings {
    UIApplication* application = nullptr;
    QUrl mainQmlFile;
    // The edition's registrator: not owned, may be null.
    interfaces::qml::QmlRegistratorInterface* editionRegistrator = nullptr;
    // Whether the card has known faults; tests put their own rule here.
    std::function<bool(const hardware::GraphicsCard&)> isBlacklisted;
  };

  explicit ApplicationInitializationService(Settings&& settings);
  ~ApplicationInitializationService() override;

  // Runs the start-up steps up to the graphics check (and on into the
  // migrations when the card is fine). An exit code when start-up stops
  // early and the caller should end the process with it, after the normal
  // teardown: 1 when the main QML file could not be shown (errors, no root
  // object, a root that is not a window; with an ERROR line), 0 after the
  // help text, 1 after a command-line error. None when the event loop
  // should run.
  std::optional<int> init();

  UIApplication* application() const { return m_application; }
  // The application's notices, in the installed edition's wording; they
  // outlive the facade and every service it hands them to.
  NotificationService& notices() { return *m_notices; }
  ApplicationFacade* applicationFacade() const { return m_facade.get(); }
  // The storage migrations init runs before the record store is installed.
  migration::services::MigrationService& migration() { return m_migration; }

 private:
  // The folders of the application's settings, as they are now: the
  // command line may still change the settings' store.
  application::paths::Folders folders() const;
  void initLibs();
  void unloadLibs();
  void cleanUpApplicationSettings();
  void prepareApplicationPaths();
  void registerQmlTypes();
  void generateApplicationFacade();
  void setupFonts();
  void qmlEngineInitialize();
  void postQmlEngineInitialize();
  bool loadMainQmlFile();
  void logFirstFrameOfFirstPage(QQuickWindow* window);
  void updateSentryDefaultInfo();
  void showGraphicsConfigurationNotice(const hardware::GraphicsCard& card);
  void runMigrationIfNeeded();
  void onMigrationFinished(application::Result outcome);
  void autoLogin();
  void openProjectIfNeeded();
  void openProject(const QString& path);

  bool m_ready = false;
  UIApplication* m_application = nullptr;
  QUrl m_mainQmlFile;
  interfaces::qml::QmlRegistratorInterface* m_editionRegistrator = nullptr;
  std::function<bool(const hardware::GraphicsCard&)> m_isBlacklisted;
  std::unique_ptr<NotificationService> m_notices;
  std::unique_ptr<ApplicationFacade> m_facade;
  migration::services::MigrationService m_migration;
  std::unique_ptr<vlm::sentry::Sentry> m_sentry;
  // The one opening that waits for the start page.
  QMetaObject::Connection m_pendingOpening;
};

}  // namespace application::services
