// Start-up on the application object itself, off screen, over a small main
// QML window: the order of the steps, the graphics notice, the single-
// instance lock, a main file that cannot be shown, sign-in by the command
// line against the cloud test server, the project file named on the
// command line or by a file-open event, and a damaged record store. CTest
// runs each case (each row of a parameterised table too) in a process of its
// own: the lock and the process-wide registrations stay for the life of a
// process.
#include "application/desktop_quillon_assembly/services/ApplicationInitializationService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/OneProcessor.h"
#include "application/desktop_common/QmlRegistratorInterface.h"
#include "application/desktop_common/entities/UIApplication.h"
#include "application/desktop_common/services/ApplicationPageService.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/ApplicationFacade.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/CloudSettings.h"
#include "domain/common/utils/Hardware.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/login/services/LoginManager.h"
#include "domain/login/testing/SignInHarness.h"
#include "domain/migration/services/MigrationService.h"
#include "domain/storage/testing/SampleRecords.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace {

using application::services::ApplicationInitializationService;
using quarn::log::LogLevel;

// Stands in for the edition's registrator. It counts its runs and lets a case look at the state of
// start-up at the moment the edition's types are registered.
class RegistratorSpy : public interfaces::qml::QmlRegistratorInterface {
 public:
  void registerTypes() override {
    // Counted before the hook runs, so a hook that reads runs already sees the current call.
    ++runs;
    // onRun is empty unless a case sets it, and calling an empty std::function throws, hence the
    // test.
    if (onRun) onRun();
  }
  int runs = 0;
  std::function<void()> onRun;
};

// A case may install another edition, then make the application with arguments, then call
// startUp(), which makes a plain application if there is none yet. init() returns before login, so
// the cases wait with QTRY macros, which keep the event loop turning while the later steps run.
class StartUp : public ::testing::Test {
 protected:
  StartUp() {
    // Off screen there is no OpenGL: Qt Quick draws in software.
    qputenv("QT_QUICK_BACKEND", "software");
    // The base constructor installs a default edition, so m_installed is set before
    // makeApplication() dereferences it. A case that wants another edition replaces this one
    // before its application exists.
    installEdition(std::make_unique<application::testing::TestEdition>());
  }
  // The order matters. The watcher goes first, so notices raised during teardown no longer reach
  // shown. The service goes before the application it works on. The record store belongs to a
  // process-wide manager and not to the fixture, so it is released by hand in between. If
  // startUp() never ran, the connection and the service are empty and the first two steps do
  // nothing.
  ~StartUp() override {
    QObject::disconnect(m_notices);
    m_service.reset();
    core::DataStorageManager::instance().releaseStorage();
    m_application.reset();
  }

  // The application object with `arguments` after the program name; made
  // once, before start-up.
  // `edition` is the edition the application is made with, and the
  // installed one.
  void installEdition(std::unique_ptr<application::testing::TestEdition> edition) {
    // The raw pointer is taken before the move, because the unique_ptr is null afterwards. Product
    // owns the edition from then on; m_installed only looks at it.
    m_installed = edition.get();
    Product::setInstance(std::move(edition));
  }
  const Product& installed() const { return *m_installed; }

  // Builds an argc and argv pair as main() would receive it. m_argv is appended to and not
  // cleared, so a fixture calls this at most once. For one argument "x", m_arguments holds two
  // entries, m_argv three with the closing null, and m_argc is 2.
  UIApplication& makeApplication(const QStringList& arguments = {}) {
    m_arguments = {QByteArrayLiteral("VelmoraQuillon")};
    for (const QString& argument : arguments) m_arguments.push_back(argument.toLocal8Bit());
    // The loop takes a reference on purpose: data() on a copy would detach it and yield a pointer
    // into a buffer that dies with the loop step.
    for (QByteArray& argument : m_arguments) m_argv.push_back(argument.data());
    m_argv.push_back(nullptr);
    // Qt's application classes take argc by reference and need argc and argv for their whole life.
    // Both are therefore members, declared before m_application so that they are destroyed after
    // it.
    m_argc = static_cast<int>(m_arguments.size());
    m_application =
        std::make_unique<UIApplication>(m_argc, m_argv.data(), m_settings, *m_installed);
    return *m_application;
  }

  // Called between the making of the service and init(), so that notices raised inside init() are
  // caught as well. The connection has no context object, so the destructor has to cut it through
  // m_notices.
  void watchNotices() {
    m_notices = QObject::connect(&m_service->notices(), &NotificationService::notificationChanged,
                                 [this](const NotificationDataPtr& notice) {
                                   // A null notice is left out because noticeOf() and countOf()
                                   // dereference each entry without a check.
                                   if (notice) shown.push_back(notice);
                                 });
  }

  // Writes the text to the same path at each call. WriteOnly truncates, so a second main file
  // replaces the first completely. The QFile closes on return, before init() reads the file. When
  // the file can't be opened the result is an empty URL.
  QUrl writeMainFile(const QByteArray& qml) {
    const QString path = m_folder.filePath("Main.qml");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(qml);
    return QUrl::fromLocalFile(path);
  }

  // Runs start-up and hands back init()'s answer: no value means the event loop should run, a
  // number is the exit code. A second call in one case keeps the application and replaces the
  // service, as the loop over broken main files does.
  std::optional<int> startUp(const QByteArray& mainFile, bool blacklisted = false) {
    if (!m_application) makeApplication();
    ApplicationInitializationService::Settings settings;
    settings.application = m_application.get();
    settings.mainQmlFile = writeMainFile(mainFile);
    settings.editionRegistrator = &edition;
    // The card is ignored, so the outcome of the graphics check depends on the case and not on the
    // machine the test runs on.
    settings.isBlacklisted = [blacklisted](const hardware::GraphicsCard&) { return blacklisted; };
    m_service = std::make_unique<ApplicationInitializationService>(std::move(settings));
    watchNotices();
    // The last moment to connect to the service's signals: init() may already start the migrations
    // before it returns.
    if (beforeInit) beforeInit(*m_service);
    return m_service->init();
  }

  // Gives the first notice with this code in the order shown, or null when there has been none.
  // Later ones with the same code are seen only by countOf().
  NotificationDataPtr noticeOf(notification::Code code) const {
    for (const NotificationDataPtr& notice : shown) {
      if (notice->code == code) return notice;
    }
    return nullptr;
  }
  int countOf(notification::Code code) const {
    return static_cast<int>(std::count_if(shown.begin(), shown.end(),
                                          [code](const auto& n) { return n->code == code; }));
  }

  // Null before startUp() and also while init() has not yet made the facade. page() dereferences
  // the result, so it may be called only once the facade exists.
  application::ApplicationFacade* facade() const {
    return m_service ? m_service->applicationFacade() : nullptr;
  }
  application::ApplicationPage page() const { return facade()->pageService()->page(); }
  UIApplication& application() { return *m_application; }
  ApplicationSettings& settings() { return m_settings; }
  // Made anew at each call, so the paths follow the settings as they are at that moment and not as
  // they were when the fixture was built.
  application::paths::Folders settingsFolders() {
    return application::paths::Folders(m_settings);
  }
  QString folder() const { return m_folder.path(); }

  // A small main file that start-up accepts: its root is a Window, and it is visible so that a
  // first frame gets drawn.
  static constexpr const char* kWindow =
      "import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
      "Window { visible: true; width: 240; height: 160; color: \"#202020\" }\n";

  // Handed to the service as a plain pointer that it doesn't own. It lives in the fixture, and the
  // destructor ends the service first.
  RegistratorSpy edition;
  std::vector<NotificationDataPtr> shown;
  // Sees the service between its making and init.
  std::function<void(ApplicationInitializationService&)> beforeInit;

 private:
  std::vector<QByteArray> m_arguments;
  std::vector<char*> m_argv;
  int m_argc = 0;
  QTemporaryDir m_folder;
  // The application's settings: the platform store, which the sign-in
  // harness fills, through an object of the test's own. Every case installs
  // an edition of the test edition's name.
  ApplicationSettings m_settings{application::testing::testEditionName()};
  // Not owned: the installed edition belongs to Product. It is set by installEdition() only.
  const Product* m_installed = nullptr;
  std::unique_ptr<UIApplication> m_application;
  std::unique_ptr<ApplicationInitializationService> m_service;
  QMetaObject::Connection m_notices;
};

// Whether `lines` hold each of `steps` in this order (each step is a part of
// a line; other lines may come between).
::testing::AssertionResult inOrder(const std::vector<std::string>& lines,
                                   const std::vector<std::string>& steps) {
  // Index of the first line not used yet. With lines "a", "b", "c" and steps "a", "c" it goes from
  // 0 to 1, passes over "b" and ends at 3, a success. With steps "c", "a" it stands at 3 after
  // "c", so "a" is reported as missing.
  std::size_t next = 0;
  for (const std::string& step : steps) {
    while (next < lines.size() && lines[next].find(step) == std::string::npos) ++next;
    if (next == lines.size()) return ::testing::AssertionFailure() << "missing or out of order: "
                                                                   << step;
    // Moves past the matched line, so one line can't serve two steps: a step named twice needs two
    // lines.
    ++next;
  }
  return ::testing::AssertionSuccess();
}

// Takes a copy of the texts captured so far, without their levels. Lines logged later aren't in
// it, so it is called after the wait for the last step of interest.
std::vector<std::string> textsOf(const quarn::testing::LogCapture& log) {
  std::vector<std::string> texts;
  for (const auto& line : log.lines()) texts.push_back(line.text);
  return texts;
}

TEST_F(StartUp, runsItsStepsInOrder) {
  quarn::testing::LogCapture log(LogLevel::DEBUG);
  // The edition's types come after the core's and before the facade.
  std::size_t registeredBeforeEdition = 0;
  // The four flags and counts start with the values that fail the checks below. If a hook is never
  // called, its expectation fails instead of passing unnoticed.
  bool facadeBeforeEdition = true;
  edition.onRun = [&] {
    registeredBeforeEdition = log.count(LogLevel::DEBUG, "Start-up: QML types of ");
    facadeBeforeEdition = facade() != nullptr;
  };
  // The record store comes after the migrations; login after the lock.
  bool storeBeforeMigration = true;
  bool lockFreeOnLoginPage = true;
  // Context object of the connections below. It is declared after the locals their lambdas write
  // to, so it is destroyed first and the connections end before those locals do.
  QObject watch;
  beforeInit = [&](ApplicationInitializationService& service) {
    QObject::connect(
        &service.migration(), &migration::services::MigrationService::finished, &watch, [&] {
          storeBeforeMigration = core::DataStorageManager::instance().storage() != nullptr;
          // Connected only when the migrations end, because beforeInit runs before there is a
          // facade whose page service could be watched. Login comes after the migrations, so the
          // change to the login page is still ahead.
          QObject::connect(
              facade()->pageService(), &application::services::ApplicationPageService::pageChanged,
              &watch, [&] {
                // A second QLockFile on the same path can't be locked while the first is held,
                // even within one process, so this probes the application's own lock. A timeout of
                // 0 means it doesn't wait. Should it succeed, the lock is given back when the slot
                // returns.
                QLockFile other(
                    settingsFolders().applicationLockFilePath(installed().name()));
                if (page() == application::ApplicationPage::LOGIN)
                  lockFreeOnLoginPage = other.tryLock(0);
              });
        });
  };

  // The main file reads what start-up put in the engine before loading it.
  ASSERT_EQ(startUp("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                    "Window {\n"
                    "  visible: true; width: 240; height: 160\n"
                    "  readonly property bool sawServices: AppManager !== null\n"
                    "      && AppManager.pages !== null && AppManager.projects !== null\n"
                    "      && AppManager.settings !== null && AppManager.loginController !== null\n"
                    "      && AppManager.dashboard !== null && AppManager.progressBackend !== null\n"
                    "  readonly property bool sawGps: GpsPositioner !== null\n"
                    "  readonly property string texts: noTr('a') + spaceNoTr() + spaceTr()\n"
                    "      + commaWithSpaceTr() + 'b'\n"
                    "}\n"),
            std::nullopt);
  // Turns the event loop until the login page shows. The hooks for the migration's end and the
  // page change have run by then, so their results can be read below.
  QTRY_COMPARE_WITH_TIMEOUT(page(), application::ApplicationPage::LOGIN, 30000);

  EXPECT_EQ(edition.runs, 1);
  // One line at that point means that only the core's registrator had reported before the
  // edition's ran.
  EXPECT_EQ(registeredBeforeEdition, 1u);
  EXPECT_FALSE(facadeBeforeEdition);
  EXPECT_FALSE(storeBeforeMigration);
  EXPECT_FALSE(lockFreeOnLoginPage);
  EXPECT_NE(core::DataStorageManager::instance().storage(), nullptr);

  QQmlApplicationEngine* engine = application().qmlEngine();
  ASSERT_NE(engine, nullptr);
  ASSERT_EQ(engine->rootObjects().size(), 1);
  QObject* window = engine->rootObjects().first();
  EXPECT_TRUE(window->property("sawServices").toBool());
  EXPECT_TRUE(window->property("sawGps").toBool());
  // The joined text is "a", two spaces, a comma, a space and "b". A helper that returned nothing,
  // or a space too many, would change it.
  EXPECT_EQ(window->property("texts").toString(), "a  , b");
  // The QML name refers to the very facade the service owns, not to another object of its type.
  EXPECT_EQ(engine->rootContext()->contextProperty("AppManager").value<QObject*>(), facade());

  EXPECT_TRUE(inOrder(textsOf(log),
                      {"Start-up: libraries initialised", "Start-up: obsolete settings removed",
                       "Start-up: record folder prepared",
                       "Start-up: QML types of core::QmlRegistrator registered",
                       "Start-up: QML types of the edition registered",
                       "Start-up: QML types of application::QmlRegistrator registered",
                       "Start-up: QML types of dashboard::QmlRegistrator registered",
                       "Start-up: QML types of login::QmlRegistrator registered",
                       "Start-up: QML types of application::exports::QmlRegistrator registered",
                       "Start-up: QML types of application::imports::QmlRegistrator registered",
                       "Start-up: QML types of usng::QmlRegistrator registered",
                       "Start-up: QML types of quick::widgets::QmlRegistrator registered",
                       "Start-up: QML types of quick::app_widgets::QmlRegistrator registered",
                       "Screen size: ", "Start-up: application facade created",
                       "Start-up: fonts set up", "Start-up: QML engine initialised",
                       "Start-up: application facade initialised",
                       "Start-up: main QML file loaded", "Start-up: command line applied",
                       "Start-up: storage migrations started",
                       "Start-up: storage migrations finished, succeeded",
                       "Start-up: record store installed", "Start-up: single-instance lock taken",
                       "LoginManager: Starting...", "Start-up: ready"}));
  // inOrder() lets other lines pass between the steps, so it wouldn't notice an extra registrator.
  // The count does: nine named registrators and the edition's make 10.
  EXPECT_EQ(log.count(LogLevel::DEBUG, "Start-up: QML types of "), 10u);
  // Once, when the first page is drawn.
  QTRY_COMPARE_WITH_TIMEOUT(log.count(LogLevel::NOTICE, "Start-up: first frame of page LOGIN shown"),
                            1u, 10000);
  // Gives later frames time to be drawn. The prefix below leaves out the page's name, so a second
  // line for another page would be counted too.
  QTest::qWait(300);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Start-up: first frame of page "), 1u);
}

TEST_F(StartUp, goesFromTheLibrariesToLoginWithTheLockHeld) {
  quarn::testing::LogCapture log(LogLevel::NOTICE);
  // No exit code only says that the event loop should run. Store, lock and login are still to come
  // and are waited for below.
  ASSERT_EQ(startUp(kWindow), std::nullopt);
  EXPECT_EQ(edition.runs, 1);

  // The engine sees the facade, the GPS positioner and the text helpers.
  QQmlApplicationEngine* engine = facade()->application()->qmlEngine();
  ASSERT_NE(engine, nullptr);
  QQmlContext* context = engine->rootContext();
  EXPECT_EQ(context->contextProperty("AppManager").value<QObject*>(), facade());
  EXPECT_NE(context->contextProperty("GpsPositioner").value<QObject*>(), nullptr);
  // The helpers are properties of the engine's global object and not of the root context, which is
  // why QML can call them without a qualifier.
  for (const char* name : {"noTr", "spaceNoTr", "spaceTr", "commaWithSpaceTr"}) {
    EXPECT_TRUE(engine->globalObject().property(name).isCallable()) << name;
  }
  // Checked without turning the event loop first: the record folder is prepared inside init().
  EXPECT_TRUE(QDir(settingsFolders().appLocalDataFolder() + "DBS").exists());

  // The migration ends, the store is installed, the lock taken and login starts.
  QTRY_VERIFY_WITH_TIMEOUT(core::DataStorageManager::instance().storage() != nullptr, 30000);
  QTRY_COMPARE_WITH_TIMEOUT(facade()->pageService()->page(), application::ApplicationPage::LOGIN,
                            30000);
  QLockFile other(settingsFolders().applicationLockFilePath(installed().name()));
  EXPECT_FALSE(other.tryLock(0));
  // The failed tryLock() alone would also fit a lock held by someone else. Without this notice it
  // is the application under test that holds it.
  EXPECT_EQ(noticeOf(notification::Code::UNABLE_TO_START_SECOND_INSTANCE), nullptr);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Screen size: "), 1u);
}

// Qt alone would give the pool a thread per processor of the machine.
TEST_F(StartUp, sizesTheThreadPoolByTheProcessorsItMayUseAndStillReachesLogin) {
  // Bound before startUp(), because the pool is sized during start-up. The assertion below keeps
  // the case from judging the pool size on a machine where the binding didn't work.
  const velmora::sys::testing::BoundToOneProcessor processor;
  ASSERT_TRUE(processor.bound());
  ASSERT_EQ(startUp(kWindow), std::nullopt);
  EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), 1);
  // A single pool thread is the tightest setting: a start-up step that kept it busy while waiting
  // for other pool work would never get to login.
  QTRY_COMPARE_WITH_TIMEOUT(page(), application::ApplicationPage::LOGIN, 30000);
}

TEST_F(StartUp, waitsOnABlacklistedCardUntilProceed) {
  // init() gives no exit code although start-up is held up: the notice's buttons need a running
  // event loop to be answered.
  ASSERT_EQ(startUp(kWindow, true), std::nullopt);
  const NotificationDataPtr notice =
      noticeOf(notification::Code::GRAPHICS_CONFIGURATION_NOT_SUPPORTED);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->type, notification::Type::WARNING);
  EXPECT_TRUE(notice->message.contains("Please close VelmoraQuillon")) << notice->message.toStdString();
  // A percent sign left in the text would be a placeholder that nobody filled in.
  EXPECT_FALSE(notice->message.contains("%"));

  // Nothing after the check happens before the answer.
  QTest::qWait(300);
  // No record store and no page after 300 ms of event loop: neither the migrations' follow-up nor
  // login has gone ahead without the user's answer.
  EXPECT_EQ(core::DataStorageManager::instance().storage(), nullptr);
  EXPECT_EQ(facade()->pageService()->page(), application::ApplicationPage::INVALID);

  // Presses the notice's button as the user would. The rest of start-up hangs on this callback, so
  // the store and the login page can appear only after it.
  notice->callbacks.at(notification::OK)();
  QTRY_VERIFY_WITH_TIMEOUT(core::DataStorageManager::instance().storage() != nullptr, 30000);
  QTRY_COMPARE_WITH_TIMEOUT(facade()->pageService()->page(), application::ApplicationPage::LOGIN,
                            30000);
}

TEST_F(StartUp, closesOnABlacklistedCardWithTheNormalExitCode) {
  ASSERT_EQ(startUp(kWindow, true), std::nullopt);
  const NotificationDataPtr notice =
      noticeOf(notification::Code::GRAPHICS_CONFIGURATION_NOT_SUPPORTED);
  ASSERT_NE(notice, nullptr);
  // Queued to run once exec() is turning, because Qt ignores a request to quit made before the
  // loop runs. The lambda holds its own copy of the notice pointer.
  QTimer::singleShot(0, [notice] { notice->callbacks.at(notification::CANCEL)(); });
  EXPECT_EQ(QGuiApplication::exec(), 0);
  // Closing skips the rest of start-up, so the record store was never installed.
  EXPECT_EQ(core::DataStorageManager::instance().storage(), nullptr);
}

TEST_F(StartUp, refusesASecondInstanceBeforeLogin) {
  // Plays the instance that is already running. It is a local of the test body, so the lock stays
  // held until the case ends.
  QLockFile first(settingsFolders().applicationLockFilePath(installed().name()));
  ASSERT_TRUE(first.tryLock(0));
  quarn::testing::LogCapture log(LogLevel::ERROR);
  ASSERT_EQ(startUp(kWindow), std::nullopt);
  QTRY_VERIFY_WITH_TIMEOUT(noticeOf(notification::Code::UNABLE_TO_START_SECOND_INSTANCE) != nullptr,
                           30000);
  const NotificationDataPtr notice = noticeOf(notification::Code::UNABLE_TO_START_SECOND_INSTANCE);
  EXPECT_EQ(notice->title, "Application already running");
  EXPECT_TRUE(notice->message.contains("'VelmoraQuillon' is already open"));
  EXPECT_EQ(log.count(LogLevel::ERROR, "Unable to obtain lock on application lock file "), 1u);
  // The notice alone doesn't prove that start-up stopped. The extra wait would let a login that
  // went on regardless show its page.
  QTest::qWait(300);
  EXPECT_EQ(facade()->pageService()->page(), application::ApplicationPage::INVALID);
}

struct BrokenMainFile {
  const char* name;
  QByteArray qml;
};

// Covers the three ways listed: a file with QML errors, a root that isn't a window, and an empty
// file. Each has to end in exit code 1 and an ERROR line.
TEST_F(StartUp, endsWithOneWhenTheMainFileCannotBeShown) {
  const BrokenMainFile cases[] = {
      {"errors", "import QtQuick 2.15\nWindow { visible: true; noSuchProperty: 1 }\n"},
      {"not a window", "import QtQuick 2.15\nItem { width: 10; height: 10 }\n"},
      {"nothing", ""},
  };
  for (const BrokenMainFile& c : cases) {
    // Made anew in each round, so a line left by an earlier file can't satisfy the count for this
    // one.
    quarn::testing::LogCapture log(LogLevel::ERROR);
    EXPECT_EQ(startUp(c.qml), std::optional<int>(1)) << c.name;
    EXPECT_GE(log.count(LogLevel::ERROR, "cannot show the main QML file"), 1u) << c.name;
    // The main file is loaded before the migrations start, so a failure here must leave the record
    // store uninstalled.
    EXPECT_EQ(core::DataStorageManager::instance().storage(), nullptr) << c.name;
  }
}

// The application's notices, which the facade hands out, speak as the
// installed edition does: in its wording, with links to its pages.
TEST_F(StartUp, noticesSpeakAsTheInstalledEdition) {
  auto quillon = std::make_unique<application::testing::TestEdition>();
  quillon->contactSupport = QUrl(QStringLiteral("https://support.example/"));
  // Replaces the default edition before startUp() makes the application, which is handed whatever
  // edition is installed at that time.
  installEdition(std::move(quillon));
  // An empty main file ends start-up early, which is enough here: the facade is made before the
  // main file is loaded, so its notices can be used without going through login.
  ASSERT_EQ(startUp(""), std::optional<int>(1));
  const NotificationService& notices = facade()->notices();
  EXPECT_EQ(notices
                .composeNotification(notification::Type::QUESTION,
                                     notification::Code::CONFIRM_DELETE_PROJECT, 0)
                .title,
            "Confirm to delete map");
  EXPECT_EQ(notices
                .composeNotification(notification::Type::ALERT,
                                     notification::Code::STORAGE_MIGRATION_FAILED, 0)
                .linkUrl,
            QUrl(QStringLiteral("https://support.example/")));
}

// Start-up signed in against the cloud test server: its authority joins the
// compiled-in ones (a resource of its own under ":/certs", made with rcc
// before the facade loads the authorities), every base points at it, and
// the account's localization is stored, so that a sign-in goes straight to
// the start page.
class SignedInStartUp : public StartUp {
 protected:
  // Holds a space and the characters + & %, which a form body has to encode. A mistake in the
  // encoding would make the sign-in fail.
  static inline const QString kPassword = QStringLiteral("correct horse+&%");

  // Runs after the base constructor and before any application exists, so the clients made during
  // start-up find the test server's addresses already in the settings.
  SignedInStartUp() {
    login::testing::forgetStoredSignIn(settings());
    cloud::testing::useBase(settings().editionName(), m_server.webBase());
    // Three seconds, set through the same development values as the server's address.
    cloud::testing::setDevelopmentValue(settings().editionName(),
                                        QStringLiteral("LivenessTimeoutMs"), 3000);
    login::testing::storeLocalizationFor(settings(), login::testing::completeAccount());
  }
  // The values live in the platform's settings store, which outlasts the process, so a later case
  // would otherwise start with this server's address or a remembered sign-in. This body runs
  // before the base destructor ends the service, one more reason why the cases call settle()
  // first.
  ~SignedInStartUp() override {
    for (const char* key : {"StagingServers", "WebBase", "SatelliteBase", "LivenessTimeoutMs"}) {
      cloud::testing::setDevelopmentValue(settings().editionName(), QString::fromLatin1(key),
                                          QVariant());
    }
    cloud::common::CloudSettings(settings().editionName()).clearOAuth2Token();
    login::testing::forgetStoredSignIn(settings());
  }

  // These checks stand here because GoogleTest's ASSERT macros can't be used in a constructor.
  // When one fails the test body is skipped. The authority must be registered before startUp(),
  // since the facade loads the authorities.
  void SetUp() override {
    ASSERT_TRUE(m_server.started());
    ASSERT_TRUE(m_server.addUser(login::testing::kEmail, kPassword));
    ASSERT_TRUE(trustServerAuthority());
  }

  // A password file with `permissions` in the test's folder.
  QString writePasswordFile(QFile::Permissions permissions) {
    const QString path = folder() + "/password";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    // The line end is written as an editor would leave it. Rows that sign in with this file show
    // that it isn't taken as part of the password.
    file.write(kPassword.toUtf8() + "\n");
    file.close();
    // Set explicitly after writing, so the mode is the row's and doesn't depend on the process's
    // umask.
    file.setPermissions(permissions);
    return path;
  }

  // Counts the sign-in attempts that reached the server, so a case can tell a refused start from
  // one that tried.
  int tokenRequests() const { return m_server.requests(login::testing::kTokenPath).size(); }

  // Waits until the start page's requests have been answered: a facade
  // destroyed while they run would leave replies in flight.
  void settle() {
    // No count is ever -1, so there is at least one wait, even with no requests. It stops when two
    // looks 250 ms apart agree: counts of 3, 5 and 5 end it at the third look. After 40 rounds,
    // about ten seconds, it returns even if requests still arrive.
    int before = -1;
    for (int i = 0; i < 40 && before != m_server.requests().size(); ++i) {
      before = m_server.requests().size();
      QTest::qWait(250);
    }
  }

  // Whether a log line holds the password, plain or percent-encoded.
  static ::testing::AssertionResult passwordInClear(const quarn::testing::LogCapture& log) {
    // Three spellings are looked for: the plain text, the percent-encoded one, where a space is
    // %20, and the form-body one, where it is a plus sign.
    const std::vector<std::string> secrets = {
        kPassword.toStdString(), QUrl::toPercentEncoding(kPassword).toStdString(),
        QString::fromLatin1(QUrl::toPercentEncoding(kPassword)).replace("%20", "+").toStdString()};
    for (const auto& line : log.lines()) {
      for (const std::string& secret : secrets) {
        // Finding it counts as success here, so callers write EXPECT_FALSE, and a failure then
        // prints the offending line.
        if (line.text.find(secret) != std::string::npos)
          return ::testing::AssertionSuccess() << line.text;
      }
    }
    return ::testing::AssertionFailure();
  }

  cloud::testing::CloudTestServer m_server;

 private:
  // Builds a binary resource with rcc and registers it in this process. False at any step fails
  // SetUp().
  bool trustServerAuthority() {
    // Put beside the .qrc file, because rcc looks up relative file names from that file's folder.
    // The alias then gives it the path ":/certs/cloud-test-server.pem".
    const QString pem = m_resources.filePath("server.pem");
    if (!QFile::copy(m_server.certificatePath(), pem)) return false;
    QFile qrc(m_resources.filePath("authority.qrc"));
    if (!qrc.open(QIODevice::WriteOnly)) return false;
    qrc.write("<RCC><qresource prefix=\"/certs\">"
              "<file alias=\"cloud-test-server.pem\">server.pem</file></qresource></RCC>\n");
    // Closing flushes the text to disk; rcc, a separate process, might otherwise read an
    // incomplete file.
    qrc.close();
    const QString rcc = m_resources.filePath("authority.rcc");
    QProcess compiler;
    // QUARN_RCC is a string literal supplied by the build. The --binary option makes a file that
    // can be registered at run time, in place of C++ source to compile in.
    compiler.start(QStringLiteral(QUARN_RCC),
                   {QStringLiteral("--binary"), QStringLiteral("-o"), rcc, qrc.fileName()});
    // waitForFinished() is false both when rcc couldn't be started and when it ran for more than
    // 30 seconds.
    if (!compiler.waitForFinished(30000) || compiler.exitCode() != 0) return false;
    return QResource::registerResource(rcc);
  }

  QTemporaryDir m_resources;
};

struct CommandLineSignIn {
  const char* name;
  // The test also fills in {missing}, {email} and {password}.
  QStringList arguments;  // "{file}": a password file of `permissions`
  QFile::Permissions permissions;
  bool reachesStartPage;
  const char* line;  // a line the start leaves (any level); "" for none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the row's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const CommandLineSignIn& row, std::ostream* out) { *out << row.name; }

class CommandLineSignInTest : public SignedInStartUp,
                              public ::testing::WithParamInterface<CommandLineSignIn> {};

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
// Differs from the owner-only mode by read access alone: others may not write, and the file has to
// be refused all the same.
constexpr QFile::Permissions kWorldReadable =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

TEST_P(CommandLineSignInTest, signsInOrStaysOnTheLoginPage) {
  const CommandLineSignIn& row = GetParam();
  // Written before the arguments are put together, because they contain its path.
  const QString passwordFile = writePasswordFile(row.permissions);
  ASSERT_FALSE(passwordFile.isEmpty());
  QStringList arguments;
  // Each argument is copied and its placeholders replaced, so "--login::password-file={file}"
  // becomes the option with the real path. The password is filled in last, so none of the other
  // replacements touches its text.
  for (const QString& argument : row.arguments) {
    arguments << QString(argument)
                     .replace("{file}", passwordFile)
                     .replace("{missing}", folder() + "/no-such-file")
                     .replace("{email}", login::testing::kEmail)
                     .replace("{password}", kPassword);
  }
  // Starts before the application is made and at the most detailed level the test uses, so that
  // the final search for the password also covers the handling of the command line.
  quarn::testing::LogCapture log(LogLevel::VERBOSE);
  makeApplication(arguments);
  ASSERT_EQ(startUp(kWindow), std::nullopt);

  if (row.reachesStartPage) {
    QTRY_COMPARE_WITH_TIMEOUT(page(), application::ApplicationPage::DASHBOARD, 30000);
    EXPECT_EQ(tokenRequests(), 1);
  } else {
    QTRY_COMPARE_WITH_TIMEOUT(page(), application::ApplicationPage::LOGIN, 30000);
    // The login page also shows on the way to a sign-in, so being there once proves little. A
    // second later a sign-in that was under way would have sent its request.
    QTest::qWait(1000);
    EXPECT_EQ(page(), application::ApplicationPage::LOGIN);
    // A refused password file must stop the sign-in before it reaches the server, not lead to an
    // attempt with an empty password.
    EXPECT_EQ(tokenRequests(), 0);
  }
  settle();
  // An empty step would match whatever line comes first, so a row without a line skips the check.
  if (*row.line != '\0') {
    EXPECT_TRUE(inOrder(textsOf(log), {row.line}));
  }
  EXPECT_FALSE(passwordInClear(log));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineSignInTest,
    ::testing::Values(
        CommandLineSignIn{"UsernameThenPasswordFile",
                          {"--login::username", "{email}", "--login::password-file", "{file}"},
                          kOwnerOnly, true, "Start-up: command line applied"},
        CommandLineSignIn{"PasswordFileThenUsername",
                          {"--login::password-file={file}", "--login::username={email}"},
                          kOwnerOnly, true, "Start-up: command line applied"},
        CommandLineSignIn{"PasswordOnTheLine",
                          {"--login::username", "{email}", "--login::password", "{password}"},
                          kOwnerOnly, true, "a password given on the command line is visible"},
        CommandLineSignIn{"MissingPasswordFile",
                          {"--login::username", "{email}", "--login::password-file", "{missing}"},
                          kOwnerOnly, false, "refused: No such file or directory"},
        CommandLineSignIn{"WorldReadablePasswordFile",
                          {"--login::username", "{email}", "--login::password-file", "{file}"},
                          kWorldReadable, false, "refused: other users may read or change it"}),
    [](const auto& info) { return std::string(info.param.name); });

// The facade's cloud clients sign in and ask for the latest release as the
// installed edition: with its client id and its product code.
TEST_F(SignedInStartUp, theCloudIsAskedAsTheInstalledEdition) {
  // This local hides the fixture's registrator of the same name; startUp() still passes the
  // member.
  auto edition = std::make_unique<application::testing::TestEdition>();
  edition->client = QStringLiteral("harbour-client");
  // The path is built here because it asks the edition for its product code, and the next
  // statement moves the edition away.
  const QString release =
      "/rest/license_manager/v4/product_release/" + edition->productCode() + "/latest/";
  installEdition(std::move(edition));
  makeApplication({"--login::username", login::testing::kEmail, "--login::password", kPassword});
  ASSERT_EQ(startUp(kWindow), std::nullopt);
  QTRY_COMPARE_WITH_TIMEOUT(page(), application::ApplicationPage::DASHBOARD, 30000);
  settle();
  // Read after settle(), so that the request for the latest release has had time to arrive as
  // well.
  const auto tokens = m_server.requests(login::testing::kTokenPath);
  ASSERT_EQ(tokens.size(), 1);
  QString clientId;
  // The server records a form as a list of name and value pairs, so the field is searched for by
  // name and doesn't depend on its position.
  for (const QJsonValue& field : tokens[0]["form"].toArray()) {
    if (field.toArray()[0].toString() == "client_id") clientId = field.toArray()[1].toString();
  }
  EXPECT_EQ(clientId, "harbour-client");
  EXPECT_EQ(m_server.requests(release).size(), 1);
}

// How a project file reaches the application.
enum class Delivery {
  COMMAND_LINE,
  EVENT_BEFORE_START_UP,  // a file-open event before init()
  EVENT_ON_START_PAGE,    // a file-open event once signed in
  EVENTS_ON_LOGIN_PAGE,   // two file-open events while the login page shows, then sign-in
};

struct ProjectFileRow {
  const char* name;
  Delivery delivery;
  // "Gone.qln" is the name that is never created; "Folder.qln" is a folder with the right suffix.
  const char* path;     // in the test's folder; "Survey.qln" exists as a file
  bool opened;          // the import question is shown for it, once
  const char* errorLine;  // "" for none
};

void PrintTo(const ProjectFileRow& row, std::ostream* out) { *out << row.name; }

class ProjectFileTest : public SignedInStartUp,
                        public ::testing::WithParamInterface<ProjectFileRow> {
 protected:
  // sendEvent() delivers at once and takes no ownership, so the event can live on the stack. Only
  // the application object is needed, which lets a case send one before there is a service.
  void sendFileOpen(const QString& path) {
    QFileOpenEvent event(QUrl::fromLocalFile(path));
    QCoreApplication::sendEvent(&application(), &event);
  }
  // Looks at the first import question only. The test adds countOf() to rule out a second one.
  bool askedToImport(const QString& name) const {
    const NotificationDataPtr question = noticeOf(notification::Code::CONFIRM_PROJECT_FILE_IMPORT);
    return question != nullptr && question->message.contains(name);
  }
};

TEST_P(ProjectFileTest, opensOnlyARegularFileWithTheEditionsSuffix) {
  const ProjectFileRow& row = GetParam();
  // The files and folders the rows name.
  for (const char* name : {"Survey.qln", "Survey.QLN", "Survey.txt", "Earlier.qln"}) {
    // The files are empty: these cases end at the import question and never read a project.
    QFile file(folder() + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QDir(folder()).mkdir("Folder.qln"));
  const QString path = folder() + "/" + row.path;
  const QString passwordFile = writePasswordFile(kOwnerOnly);

  QStringList arguments;
  // Without credentials the start stays on the login page, where this row needs it. The other rows
  // sign in by themselves.
  if (row.delivery != Delivery::EVENTS_ON_LOGIN_PAGE) {
    arguments << "--login::username" << login::testing::kEmail << "--login::password-file"
              << passwordFile;
  }
  // Added after the options, so it stands alone and can't be taken for the value of one of them.
  if (row.delivery == Delivery::COMMAND_LINE) arguments << path;
  quarn::testing::LogCapture log(LogLevel::ERROR);
  makeApplication(arguments);
  // The application exists but the service doesn't. The path has to be kept until start-up can use
  // it, which the row's expected question proves.
  if (row.delivery == Delivery::EVENT_BEFORE_START_UP) sendFileOpen(path);
  ASSERT_EQ(startUp(kWindow), std::nullopt);

  if (row.delivery == Delivery::EVENTS_ON_LOGIN_PAGE) {
    QTRY_COMPARE_WITH_TIMEOUT(page(), application::ApplicationPage::LOGIN, 30000);
    // Two openings arrive while no one is signed in. Neither may ask yet, and after the sign-in
    // only the later one may: the second replaces the first in the one place for a waiting
    // opening.
    sendFileOpen(folder() + "/Earlier.qln");
    sendFileOpen(path);
    QTest::qWait(200);
    EXPECT_EQ(noticeOf(notification::Code::CONFIRM_PROJECT_FILE_IMPORT), nullptr);
    facade()->loginController()->userEnteredCredentials(login::testing::kEmail, kPassword);
  }
  QTRY_COMPARE_WITH_TIMEOUT(page(), application::ApplicationPage::DASHBOARD, 30000);
  if (row.delivery == Delivery::EVENT_ON_START_PAGE) sendFileOpen(path);

  if (row.opened) {
    // completeBaseName() drops only the last suffix, so for "Survey.qln" the question must contain
    // "Survey".
    QTRY_VERIFY_WITH_TIMEOUT(askedToImport(QFileInfo(path).completeBaseName()), 10000);
  }
  // Gives a question that shouldn't appear, or appears twice, the time to do so before it is
  // counted.
  settle();
  EXPECT_EQ(countOf(notification::Code::CONFIRM_PROJECT_FILE_IMPORT), row.opened ? 1 : 0);
  EXPECT_FALSE(askedToImport("Earlier"));
  if (*row.errorLine == '\0') {
    // The text is the common start of both error lines. Rows with another suffix, capitals
    // included, expect neither a question nor an error: such a path is passed over silently.
    EXPECT_EQ(log.count(LogLevel::ERROR, "can't import/migrate project file"), 0u);
  } else {
    EXPECT_EQ(log.count(LogLevel::ERROR, row.errorLine + path.toStdString()), 1u);
  }
}

// Both messages begin with the words the test looks for when no error is expected, so a change to
// that wording must be made in all three places.
constexpr const char* kMissing = "can't import/migrate project file that doesn't exist: ";
constexpr const char* kNotAFile = "can't import/migrate project file that is not a regular file: ";

INSTANTIATE_TEST_SUITE_P(
    Rows, ProjectFileTest,
    ::testing::Values(
        ProjectFileRow{"CommandLineFile", Delivery::COMMAND_LINE, "Survey.qln", true, ""},
        ProjectFileRow{"CommandLineFolder", Delivery::COMMAND_LINE, "Folder.qln", false,
                       kNotAFile},
        ProjectFileRow{"CommandLineSuffixInCapitals", Delivery::COMMAND_LINE, "Survey.QLN", false,
                       ""},
        ProjectFileRow{"CommandLineOtherSuffix", Delivery::COMMAND_LINE, "Survey.txt", false, ""},
        ProjectFileRow{"CommandLineMissingFile", Delivery::COMMAND_LINE, "Gone.qln", false,
                       kMissing},
        ProjectFileRow{"EventBeforeStartUp", Delivery::EVENT_BEFORE_START_UP, "Survey.qln", true,
                       ""},
        ProjectFileRow{"EventOnTheStartPage", Delivery::EVENT_ON_START_PAGE, "Survey.qln", true,
                       ""},
        ProjectFileRow{"EventOnTheStartPageFolder", Delivery::EVENT_ON_START_PAGE, "Folder.qln",
                       false, kNotAFile},
        ProjectFileRow{"EventOnTheStartPageMissingFile", Delivery::EVENT_ON_START_PAGE,
                       "Gone.qln", false, kMissing},
        ProjectFileRow{"EventsOnTheLoginPageOpenTheLast", Delivery::EVENTS_ON_LOGIN_PAGE,
                       "Survey.qln", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged projects.json of the signed-in user.
struct DamagedStoreRow {
  const char* name;
  bool withBackup;
  // Gets the current content of projects.json and returns what is to be written in its place.
  std::function<QByteArray(const QByteArray&)> damage;
};

void PrintTo(const DamagedStoreRow& row, std::ostream* out) { *out << row.name; }

class DamagedStoreTest : public SignedInStartUp,
                         public ::testing::WithParamInterface<DamagedStoreRow> {};

// Stores a project and its layer as an earlier run would have, damages projects.json and then
// starts signed in. With a backup the project must come back from it; without one the file is set
// aside and the project rebuilt from its layer.
TEST_P(DamagedStoreTest, isRestoredOrSetAsideAndStartUpGoesOn) {
  const DamagedStoreRow& row = GetParam();
  // The application's names place the user's folder: the application first.
  makeApplication({"--login::username", login::testing::kEmail, "--login::password-file",
                   writePasswordFile(kOwnerOnly)});
  // Must equal the id of the server's user, as it names the folder the application opens after the
  // sign-in.
  const QUuid userId("7d0f2c1e-5a4b-4c3d-9e8f-0a1b2c3d4e5f");  // the server's user
  const QString store = settingsFolders().dbFolder(userId.toString(QUuid::WithoutBraces));
  const std::shared_ptr<data::storage::Project> project = data::storage::testing::sampleProject(1);
  // The project's layer, with its raster in the Data folder.
  const std::shared_ptr<data::storage::Layer> layer = data::storage::testing::sampleLayer(1);
  // The rebuilt project is later compared by this layer's id, so the sample project has to list it
  // from the start.
  ASSERT_TRUE(project->layers().contains(layer->getId()));
  ASSERT_TRUE(QDir().mkpath(settingsFolders().dataFolder()));
  {
    QFile raster(settingsFolders().dataFolder() + layer->getFileName());
    ASSERT_TRUE(raster.open(QIODevice::WriteOnly));
    raster.write("raster");
  }
  {
    // A storage object of the test's own writes the records. It is closed before start-up, so the
    // application opens a finished store.
    json_storage::JsonStorage records(json_storage::JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(records.openStorage(store));
    ASSERT_TRUE(records.saveProject(*project));
    ASSERT_TRUE(records.saveLayer(*layer));
    records.closeStorage();
  }
  const QString file = store + "/projects.json";
  const QString backup = store + "/.projects.json.backup";
  // QFileInfo gives size 0 for a missing file, so this checks both that the saves left a backup
  // and that it isn't empty.
  ASSERT_TRUE(QFileInfo(backup).size() > 0);
  if (!row.withBackup) {
    ASSERT_TRUE(QFile::remove(backup));
  }
  // Kept outside the block, because the file set aside is compared with exactly these bytes at the
  // end.
  QByteArray damaged;
  {
    QFile projects(file);
    ASSERT_TRUE(projects.open(QIODevice::ReadWrite));
    damaged = row.damage(projects.readAll());
    // Shrinking the open file also moves the position back to 0, so the write starts at the
    // beginning and leaves no gap and no old tail.
    projects.resize(0);
    projects.write(damaged);
  }

  // Starts only now, so the lines of the preparation above can't satisfy the counts below.
  quarn::testing::LogCapture log(LogLevel::VERBOSE);
  ASSERT_EQ(startUp(kWindow), std::nullopt);
  QTRY_COMPARE_WITH_TIMEOUT(page(), application::ApplicationPage::DASHBOARD, 30000);
  settle();

  const auto store_ = core::DataStorageManager::instance().storage();
  ASSERT_NE(store_, nullptr);
  if (row.withBackup) {
    EXPECT_GE(log.count(LogLevel::CRITICAL, "Going to restore from the backup"), 1u);
    // The name is compared too: a project with the right id but without its data wouldn't be a
    // restoration.
    const auto restored = store_->loadProject(project->getId());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->getName(), project->getName());
  } else {
    EXPECT_GE(log.count(LogLevel::CRITICAL, "moved the unreadable file " + file.toStdString()),
              1u);
    // The part after the hyphen varies, so the file is found by pattern. Exactly one is expected:
    // more would mean the file was set aside repeatedly.
    const QStringList aside =
        QDir(store).entryList({"projects.json.unreadable-*"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(store + "/" + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);  // byte for byte
    // The user is told where it went, the project comes back from its layer,
    // and a new one can be stored.
    const NotificationDataPtr told = noticeOf(notification::Code::FAILED_OPENING_DATABASE);
    ASSERT_NE(told, nullptr);
    // The message must carry the full path, since that is how the user can find the data that was
    // set aside.
    EXPECT_TRUE(told->message.contains(store + "/" + aside.first())) << told->message.toStdString();
    const auto projects = store_->loadProjects();
    ASSERT_EQ(projects.size(), 1u);
    EXPECT_EQ(projects[0]->layers(), QVector<QUuid>{layer->getId()});
    EXPECT_TRUE(store_->saveProject(*data::storage::testing::sampleProject(2)));
  }
  if (row.withBackup) {
    // A successful restoration loses nothing, so the user isn't troubled with a notice.
    EXPECT_EQ(noticeOf(notification::Code::FAILED_OPENING_DATABASE), nullptr);
  }
  EXPECT_EQ(noticeOf(notification::Code::FAILED_TO_CREATE_APPLICATION_PATHS), nullptr);
  EXPECT_FALSE(passwordInClear(log));
}

// Keeps the first half, rounded down: 101 bytes become 50. The beginning looks right and only the
// end is missing, as after an interrupted write.
QByteArray truncated(const QByteArray& bytes) { return bytes.left(bytes.size() / 2); }
// Ignores the content it is given, so the file is unreadable from its first character on.
QByteArray notJson(const QByteArray&) { return "this is not a record array\n"; }

INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedStoreTest,
    ::testing::Values(DamagedStoreRow{"TruncatedWithBackup", true, truncated},
                      DamagedStoreRow{"NotJsonWithBackup", true, notJson},
                      DamagedStoreRow{"TruncatedWithoutBackup", false, truncated},
                      DamagedStoreRow{"NotJsonWithoutBackup", false, notJson}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
