/*
 * The code brings the application up in a fixed order and takes it down again. init() sets up
 * libraries, settings, folders and QML types, creates the facade, then builds the engine that
 * exposes it and loads the main window. From there the start continues through callbacks: the
 * graphics notice, if one is needed, leads to the storage migrations, and their end installs the
 * record store, starts the login and opens a project file that was handed over. m_ready marks the
 * end of that chain; until then a new project path is only kept by the application. An edition has
 * to be installed as the product instance before the service is constructed.
 */
#include "application/desktop_quillon_assembly/services/ApplicationInitializationService.h"

#include <QFileInfo>
#include <QJSEngine>
#include <QLockFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QThreadPool>

#include <utility>

#include "Common/coordinates/Gdal.h"
#include "Common/utils/Log.h"
#include "Common/utils/ResourcePaths.h"
#include "UiToolkit/appwidgets/QmlRegistrator.h"
#include "UiToolkit/quickwidgets/QmlRegistrator.h"
#include "UiToolkit/theme/Fonts.h"
#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/ioimage/setup/Init.h"
#include "Velmora/radiometry/optical/Correction.h"
#include "Velmora/sys/System.h"
#include "application/desktop_common/EnumConversions.h"
#include "application/desktop_common/entities/UIApplication.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/qml/QmlTrHelperObject.h"
#include "application/desktop_common/registration/QmlRegistrator.h"
#include "application/desktop_common/sentry/Sentry.h"
#include "application/desktop_common/services/ApplicationPageService.h"
#include "application/desktop_common/services/ApplicationProjectsService.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "application/desktop_quillon_assembly/ApplicationFacade.h"
#include "application/desktop_quillon_assembly/entities/Product.h"
#include "domain/common/utils/Hardware.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/qml/QmlRegistrator.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/gps/GpsPositioner.h"
#include "domain/core/services/image/ImageProvider.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/project/ProjectLoader.h"
#include "domain/dashboard/services/Dashboard.h"
#include "domain/dashboard/services/QmlRegistrator.h"
#include "domain/export/registration/QmlRegistrator.h"
#include "domain/import/QmlRegistrator.h"
#include "domain/login/helpers/CommandLineOptionsHelper.h"
#include "domain/login/services/LoginManager.h"
#include "domain/login/services/QmlRegistrator.h"
#include "domain/migration/services/BoundaryMigrator.h"
#include "domain/migration/services/CouchbaseToJsonMigrator.h"
#include "domain/migration/services/MigrationService.h"
#include "domain/migration/services/MultiPolygonGeometryMigrator.h"
#include "domain/mixpanel/services/MixpanelService.h"
#include "domain/usng/services/QmlRegistrator.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace application::services {

namespace {

using quarn::log::LogLevel;

// One line per start-up step, so that a start that hangs or fails shows how
// far it came.
void logStep(const char* step) { QUARN_LOG(LogLevel::DEBUG) << "Start-up: " << step; }

// The registrator is a temporary, so it needs a default constructor and must not be needed after
// registerTypes() returns. The name serves only the log.
template <typename Registrator>
void registerTypesOf(const char* name) {
  Registrator().registerTypes();
  QUARN_LOG(LogLevel::DEBUG) << "Start-up: QML types of " << name << " registered";
}

}  // namespace

// Product::instance() is dereferenced while the members are initialised, so the edition must
// already be installed. The notification service is created here and lent to the facade later by
// reference; the destructor resets the facade in its body, before this member goes away. Without a
// check in the settings, the graphics card's own verdict is used.
ApplicationInitializationService::ApplicationInitializationService(Settings&& settings)
    : m_application(settings.application),
      m_mainQmlFile(std::move(settings.mainQmlFile)),
      m_editionRegistrator(settings.editionRegistrator),
      m_isBlacklisted(
          settings.isBlacklisted
              ? std::move(settings.isBlacklisted)
              : [](const hardware::GraphicsCard& card) { return card.isBlacklisted(); }),
      m_notices(std::make_unique<NotificationService>(Product::instance()->capabilities(),
                                                      Product::instance()->identity())) {
  if (m_application != nullptr) {
    // A path handed over before storage and login are ready is picked up by
    // the migration's end instead.
    connect(m_application, &UIApplication::importProjectPathChanged, this, [this] {
      // A path that arrives earlier is not lost: onMigrationFinished() reads the application's
      // current path itself just before it sets the flag.
      if (m_ready) openProjectIfNeeded();
    });
  }
  vlm::sentry::Sentry::Settings crashSettings;
  crashSettings.environment = Product::instance()->name();
  crashSettings.releaseName = Product::instance()->name();
  crashSettings.debug = false;
  m_sentry = std::make_unique<vlm::sentry::Sentry>(crashSettings);
}

ApplicationInitializationService::~ApplicationInitializationService() {
  // QML first (it binds to the facade's services), then the services, then
  // the libraries they used.
  if (m_application != nullptr) m_application->setQmlEngine(nullptr);
  m_facade.reset();
  // The helper is a shared instance that this service does not own, so the pointers given to it in
  // generateApplicationFacade() are withdrawn here.
  MeasurementSystemHelper::instance()->useSettings(nullptr);
  MeasurementSystemHelper::instance()->useCapabilities(nullptr);
  unloadLibs();
  // The crash reporter goes last, so it still exists while the facade and the libraries are being
  // shut down.
  m_sentry.reset();
}

// Returns a value only when the process should end: 1 if the main window cannot be shown, or the
// code the command line asks for. An empty result means that start-up goes on, although the
// migrations and the login may still be running or waiting for the user's answer. The service
// needs an application here, even though its constructor accepts null.
std::optional<int> ApplicationInitializationService::init() {
  initLibs();
  logStep("libraries initialised");
  // Obsolete keys go before anything below reads the settings, including the folders used in the
  // next step.
  cleanUpApplicationSettings();
  logStep("obsolete settings removed");
  prepareApplicationPaths();
  logStep("record folder prepared");
  registerQmlTypes();
  // The facade has to exist before the engine is set up, because the engine's root context is
  // given a pointer to it.
  generateApplicationFacade();
  logStep("application facade created");
  setupFonts();
  logStep("fonts set up");
  qmlEngineInitialize();
  logStep("QML engine initialised");
  postQmlEngineInitialize();
  logStep("application facade initialised");
  // The window comes before the command line and the graphics check, so that the notices raised
  // from here on have a main QML file already loaded.
  if (!loadMainQmlFile()) return 1;
  logStep("main QML file loaded");
  // The sign-in options of the login module join the command line first.
  m_application->addCommandLineOptions(m_facade->signInOptions().getCommandLineOptions());
  // An option that ends the program stops the start here, before any migration touches the stored
  // data.
  if (const std::optional<int> stop = m_application->parseCommandLineOptions()) return stop;
  logStep("command line applied");

  const hardware::GraphicsCard card = hardware::GraphicsCard::current();
  updateSentryDefaultInfo();
  // On an unsupported card the migrations wait for the user's consent, which arrives through the
  // notice's callback. Just one of the two branches starts them in a given run.
  if (m_isBlacklisted(card)) {
    showGraphicsConfigurationNotice(card);
  } else {
    runMigrationIfNeeded();
  }
  return std::nullopt;
}

// The folders are built from the current settings on each call and not kept, so a change of the
// settings shows in the next call.
application::paths::Folders ApplicationInitializationService::folders() const {
  return application::paths::Folders(m_application->settings());
}

void ApplicationInitializationService::initLibs() {
  // Qt 5 sizes its pool by the machine's processors: under taskset or a container's cpuset the
  // background work would start more threads than there are processors to run them.
  QThreadPool::globalInstance()->setMaxThreadCount(
      static_cast<int>(velmora::sys::system::usableProcessors()));
  velmora::ioimage::init();
  velmora::radiometry::optical::init();
  velmora::gdal::setDataDirectory(quarn::utils::gdalResourcePath());
  quarn::gdal::setProjShareDir(quarn::utils::projResourcePath());
  // GDAL's and PROJ's messages (a point outside a projection's domain while
  // the map moves) belong in the log, not on the terminal.
  quarn::gdal::logGdalMessages();
}

// The libraries are finalised in the reverse order of initLibs(): the optical correction first,
// then the image library it was initialised after.
void ApplicationInitializationService::unloadLibs() {
  quarn::gdal::osrCleanup();
  velmora::radiometry::optical::finalize();
  velmora::ioimage::finalize();
}

void ApplicationInitializationService::cleanUpApplicationSettings() {
  m_application->settings().removeObsoleteKeys();
}

void ApplicationInitializationService::prepareApplicationPaths() {
  // Not checked here: the migration and the record store report a folder
  // they cannot use.
  fileService::ensureFolderExists(folders().appLocalDataFolder() + QStringLiteral("/DBS"));
}

void ApplicationInitializationService::registerQmlTypes() {
  registerTypesOf<core::QmlRegistrator>("core::QmlRegistrator");
  // The edition object, which pages take as their `product`, and the
  // application the window reads as AppManager.
  qmlRegisterUncreatableType<Product>("com.velmora.Backend", 1, 0, "Product", QString());
  qmlRegisterUncreatableType<ApplicationFacade>("com.velmora.Backend", 1, 0, "ApplicationFacade",
                                                QString());
  // The edition's own types are optional; null means that there are none to register.
  if (m_editionRegistrator != nullptr) {
    m_editionRegistrator->registerTypes();
    logStep("QML types of the edition registered");
  }
  registerTypesOf<application::QmlRegistrator>("application::QmlRegistrator");
  registerTypesOf<dashboard::QmlRegistrator>("dashboard::QmlRegistrator");
  registerTypesOf<login::QmlRegistrator>("login::QmlRegistrator");
  registerTypesOf<application::exports::QmlRegistrator>("application::exports::QmlRegistrator");
  registerTypesOf<application::imports::QmlRegistrator>("application::imports::QmlRegistrator");
  registerTypesOf<usng::QmlRegistrator>("usng::QmlRegistrator");
  registerTypesOf<quick::widgets::QmlRegistrator>("quick::widgets::QmlRegistrator");
  registerTypesOf<quick::app_widgets::QmlRegistrator>("quick::app_widgets::QmlRegistrator");
}

void ApplicationInitializationService::generateApplicationFacade() {
  ApplicationSettings& settings = m_application->settings();
  auto positioner = std::make_unique<GpsPositioner>(settings);
  // The plain pointer is taken before the move, because the unique pointer is null afterwards. The
  // map service receives it below.
  GpsPositioner* device = positioner.get();
  GpsPositioner::setInstance(std::move(positioner));
  MeasurementSystemHelper::instance()->useSettings(&settings);
  // The helper keeps working with this edition's capability table by address, so the edition must
  // stay installed until the destructor withdraws it.
  MeasurementSystemHelper::instance()->useCapabilities(&Product::instance()->capabilities());
  m_facade = std::make_unique<ApplicationFacade>(m_application, settings, *Product::instance(),
                                                 core::DataStorageManager::instance(),
                                                 *ProgressService::instance(), *m_notices);
  // The map service follows the device once a project is open.
  m_facade->mapService()->setPositioner(device);
  // A machine may report no primary screen; then only this log line is left out.
  if (QScreen* screen = helpers::primaryScreen()) {
    const QSize size = screen->size();
    const QRect available = screen->availableGeometry();
    QUARN_LOG(LogLevel::NOTICE) << "Screen size: " << size.width() << "x" << size.height()
                                << ", available " << available.width() << "x"
                                << available.height()
                                << "Device pixel ratio: " << helpers::screenDevicePixelRatio();
  }
}

void ApplicationInitializationService::setupFonts() {
  // With the option missing from the configuration the default is false, so the bundled fonts are
  // loaded. If that fails, the error is logged and the start continues.
  if (m_application->config()->getAs<bool>("theme", "use_system_fonts", false)) return;
  const QString folder = application::paths::fontsResourcesFolder();
  if (!style::appendFontsDatabase(folder)) {
    QUARN_LOG(LogLevel::ERROR) << "Could not load fonts from: " << folder.toStdString();
  }
}

void ApplicationInitializationService::qmlEngineInitialize() {
  auto* engine = new QQmlApplicationEngine();
  // The application receives the engine before anything is set on it, and the destructor later
  // clears it through the same call, ahead of the facade that the root context refers to.
  m_application->setQmlEngine(engine);
  engine->addImportPath(QStringLiteral(":/."));

  auto* imageProvider = new ImageProvider();
  // The engine takes ownership of the provider. The pointer passed to the application in the next
  // step is therefore valid only as long as the engine lives.
  engine->addImageProvider(ImageProvider::imageProviderId(), imageProvider);
  m_application->setImageProvider(imageProvider);

  m_application->updateQmlFileSelector();

  QQmlContext* context = engine->rootContext();
  if (context == nullptr) return;
  // Context properties are set before the main file is loaded, so its bindings find them on their
  // first evaluation. The context does not own the objects, which have to outlive the engine.
  context->setContextProperty(QStringLiteral("AppManager"), m_facade.get());
  context->setContextProperty(QStringLiteral("GpsPositioner"), GpsPositioner::instance());

  const QJSValue helper = engine->newQObject(m_application->qmlTrHelperHolder());
  QJSValue global = engine->globalObject();
  // Each function is copied from the helper object to the global object, so QML can call noTr(...)
  // in any file without naming the helper.
  for (const char* name : {"noTr", "spaceNoTr", "spaceTr", "commaWithSpaceTr"}) {
    global.setProperty(QString::fromLatin1(name), helper.property(QString::fromLatin1(name)));
  }
}

void ApplicationInitializationService::postQmlEngineInitialize() {
  // The facade is initialised first, because the usage events below are given the cloud provider
  // that it returns.
  m_facade->initialize();
  MeasurementSystemHelper::instance()->connectLocalizationService(
      m_application->localizationService());
  m_application->usageEvents().initalize(m_facade->cloudAPIProvider());
}

// Loads the main file and accepts it only if its first root object is a window. The engine's
// warnings are collected during the load and written to the log as errors when it fails, after the
// line that states the reason.
bool ApplicationInitializationService::loadMainQmlFile() {
  QQmlApplicationEngine* engine = m_application->qmlEngine();
  QStringList errors;
  const auto connection = connect(engine, &QQmlApplicationEngine::warnings, this,
                                  [&errors](const QList<QQmlError>& warnings) {
                                    for (const QQmlError& warning : warnings) {
                                      errors << warning.toString();
                                    }
                                  });
  engine->load(m_mainQmlFile);
  // The handler refers to a local list, so it must not outlive this function. Warnings that come
  // later are not collected here.
  disconnect(connection);

  // Without a window nobody could see or end the application: a broken main
  // file ends the process instead of leaving it running unseen.
  const QList<QObject*> roots = engine->rootObjects();
  QString failure;
  if (roots.isEmpty()) {
    failure = QStringLiteral("no root object");
  } else if (qobject_cast<QQuickWindow*>(roots.first()) == nullptr) {
    // A main file whose root is, say, a plain Item loads without an error but shows nothing, so it
    // is treated as a failure too.
    failure = QStringLiteral("the root object is not a window");
  }
  if (failure.isEmpty()) {
    // The static cast relies on the check above: an empty failure text means that the first root
    // was found to be a window.
    logFirstFrameOfFirstPage(static_cast<QQuickWindow*>(roots.first()));
    return true;
  }
  QUARN_LOG(LogLevel::ERROR) << "Application: cannot show the main QML file "
                             << m_mainQmlFile.toString().toStdString() << ": "
                             << failure.toStdString();
  for (const QString& error : errors) QUARN_LOG(LogLevel::ERROR) << error.toStdString();
  return false;
}

void ApplicationInitializationService::logFirstFrameOfFirstPage(QQuickWindow* window) {
  // The moment the user first sees a page rather than the splash: what a
  // start is timed to.
  services::ApplicationPageService* pages = m_facade->pageService();
  // The connection is held in a shared pointer because the lambda needs the handle that connect()
  // returns only after the lambda has been created. The lambda copies the pointer, and the handle
  // is filled in before the signal can use it.
  auto reached = std::make_shared<QMetaObject::Connection>();
  *reached = connect(pages, &services::ApplicationPageService::firstPageReached, this,
                     [this, window, pages, reached] {
                       // Disconnecting at once makes this a one-time step, so going to another
                       // page later does not start a second measurement.
                       disconnect(*reached);
                       auto swapped = std::make_shared<QMetaObject::Connection>();
                       // The name is taken now and copied into the next lambda, so the log names
                       // the first page even if another one is current when its frame appears.
                       const QString page = application::applicationPageToString(pages->page());
                       // Swapped on the render thread: several calls may be
                       // queued before the first one disconnects.
                       auto shown = std::make_shared<bool>(false);
                       *swapped = connect(window, &QQuickWindow::frameSwapped, this,
                                          [swapped, shown, page] {
                                            disconnect(*swapped);
                                            // With two calls queued, the first finds false, sets
                                            // true and writes the line, while the second finds
                                            // true and returns.
                                            if (std::exchange(*shown, true)) return;
                                            QUARN_LOG(LogLevel::NOTICE)
                                                << "Start-up: first frame of page "
                                                << page.toStdString() << " shown";
                                          });
                     });
}

void ApplicationInitializationService::updateSentryDefaultInfo() {
  m_sentry->setGpuInformation();
  m_sentry->setApplicationId(m_application->settings().getOrCreateApplicationId());
}

void ApplicationInitializationService::showGraphicsConfigurationNotice(
    const hardware::GraphicsCard& card) {
  NotificationData notice = m_facade->notices().composeNotification(
      notification::Type::WARNING, notification::Code::GRAPHICS_CONFIGURATION_NOT_SUPPORTED, 0);
  // The four values are filled in by a single call, which replaces all markers in one pass. In a
  // chain of calls, a card name that happened to contain "%2" would be taken for a marker.
  notice.message = notice.message.arg(card.vendor(), card.renderer(), card.version(),
                                      Product::instance()->name());
  // The notice does not block: init() returns while it is open, and the start resumes from this
  // callback. Cancelling quits before the stored data has been touched.
  notice.callbacks[notification::OK] = [this] { runMigrationIfNeeded(); };
  notice.callbacks[notification::CANCEL] = [] { QCoreApplication::quit(); };
  m_facade->notices().show(notice);
}

void ApplicationInitializationService::runMigrationIfNeeded() {
  using namespace migration::services;
  // The slot is connected before the migrations start, so it is also reached if they finish within
  // the call below. The unique connection keeps the slot from running twice for one signal.
  connect(&m_migration, &MigrationService::finished, this,
          &ApplicationInitializationService::onMigrationFinished, Qt::UniqueConnection);
  const application::paths::Folders folders = this->folders();
  const QString folder = folders.appLocalDataFolder();
  ProgressService& bar = m_facade->progress();
  // The migrators are all registered before migrateIfNeeded() is called, and they report to the
  // facade's one progress service.
  m_migration.registerMigrator(std::make_shared<CouchbaseToJsonMigrator>(bar, folder));
  m_migration.registerMigrator(std::make_shared<BoundaryMigrator>(bar, folders, folder));
  m_migration.registerMigrator(
      std::make_shared<MultiPolygonGeometryMigrator>(bar, folders, folder));
  // Logged before the call, so a migration that hangs still leaves this line as the last one from
  // the start-up.
  logStep("storage migrations started");
  m_migration.migrateIfNeeded(folder, false, m_facade->notices());
}

void ApplicationInitializationService::onMigrationFinished(application::Result outcome) {
  const bool success = outcome == application::Result::SUCCESS;
  QUARN_LOG(LogLevel::DEBUG) << "Start-up: storage migrations finished, "
                             << (success ? "succeeded" : "failed");
  if (!success) {
    NotificationData notice = m_facade->notices().composeNotification(
        notification::Type::ALERT, notification::Code::STORAGE_MIGRATION_FAILED, 0);
    // After a failed migration the start goes no further: no record store is installed, nobody is
    // signed in, and m_ready stays false, so project paths handed over later are not opened. The
    // notice's OK ends the program.
    notice.callbacks[notification::OK] = [] { QCoreApplication::quit(); };
    m_facade->notices().show(notice);
    return;
  }
  // The store is installed only once the migrations have succeeded, and before the login and the
  // opening of a project below.
  core::DataStorageManager::instance().setupStorage(
      new json_storage::JsonStorage(json_storage::JsonStorage::ENCODED_JSON));
  logStep("record store installed");
  // Folders that cannot be created do not stop the start. The user can still sign in, but the
  // dashboard does not let them work with projects.
  if (!folders().init()) {
    m_facade->dashboard()->setCanInteractWithProjects(false);
    m_facade->notices().showNotification(notification::Type::ERROR,
                                         notification::Code::FAILED_TO_CREATE_APPLICATION_PATHS);
  }
  // The login starts first, because opening a project depends on whether the start page has been
  // reached. If it has been, the project opens at once; otherwise it waits for the page.
  autoLogin();
  openProjectIfNeeded();
  // Set last, so a path that changes during the two calls above does not trigger the constructor's
  // handler as well.
  m_ready = true;
  logStep("ready");
}

void ApplicationInitializationService::autoLogin() {
  const std::shared_ptr<QLockFile> lock = m_application->lockFile();
  // A lock is stale only when its writer no longer runs, never by its age.
  lock->setStaleLockTime(0);
  // A wait of zero returns immediately, so a second instance does not hold up its window. Only the
  // holder of the lock starts the login.
  if (lock->tryLock(0)) {
    logStep("single-instance lock taken");
    m_facade->loginController()->start();
    return;
  }
  QUARN_LOG(LogLevel::ERROR)
      << "Application: Unable to obtain lock on application lock file "
      << folders().applicationLockFilePath(Product::instance()->name()).toStdString();
  NotificationData notice = m_facade->notices().composeNotification(
      notification::Type::ERROR, notification::Code::UNABLE_TO_START_SECOND_INSTANCE, 0);
  notice.message = notice.message.arg(Product::instance()->name());
  // The second instance stays open with its notice until the user confirms it, and then quits.
  notice.callbacks[notification::OK] = [] { QCoreApplication::quit(); };
  m_facade->notices().show(notice);
  // Started from a file manager or the dock, this window opens behind the
  // running instance's, and its one notice would go unseen.
  if (QQmlApplicationEngine* engine = m_application->qmlEngine()) {
    for (QObject* root : engine->rootObjects()) {
      // Root objects need not be windows, so those that are not are passed over.
      if (auto* window = qobject_cast<QWindow*>(root)) {
        window->raise();
        window->requestActivate();
      }
    }
  }
}

// Opens the path handed to the application, now or once the start page has been reached. An empty
// path, or one that the project file check turns down for this edition's suffix, is ignored
// without a message.
void ApplicationInitializationService::openProjectIfNeeded() {
  const QString path = m_application->importProjectPath();
  if (path.isEmpty() ||
      !projectService::isProjectFile(path, Product::instance()->projectFileSuffix()))
    return;
  LoginManager* login = m_facade->loginController();
  if (login->hasReachedStartupPage()) {
    openProject(path);
    return;
  }
  // Only the last path handed over before the start page is opened.
  disconnect(m_pendingOpening);
  m_pendingOpening =
      connect(login, &LoginManager::switchedToStartupPage, this, [this, path] {
        // The start page can be reached again later in the session; without this the same project
        // would be opened each time.
        disconnect(m_pendingOpening);
        openProject(path);
      });
}

void ApplicationInitializationService::openProject(const QString& path) {
  const QFileInfo file(path);
  // The path may have been waiting for the start page, so its existence is checked only now, at
  // the time of opening. A link whose target is gone counts as missing.
  if (!file.exists()) {
    QUARN_LOG(LogLevel::ERROR) << "can't import/migrate project file that doesn't exist: "
                               << path.toStdString();
    return;
  }
  // A folder named like a project file is not one: the loader would read
  // whatever lies in it.
  if (!file.isFile()) {
    QUARN_LOG(LogLevel::ERROR) << "can't import/migrate project file that is not a regular file: "
                               << path.toStdString();
    return;
  }
  m_facade->projectService()->loadProject(path, application::ProjectType::PROJECT_FILE,
                                          application::ProjectState::DEFAULT);
}

}  // namespace application::services
