#include "application/desktop_common/entities/UIApplication.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileOpenEvent>
#include <QFileSelector>
#include <QLockFile>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlFileSelector>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

#include <unistd.h>

#include "Common/utils/Log.h"
#include "Common/utils/ProductInfo.h"
#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/base/CommandLineOperation.h"
#include "domain/core/testing/ScopedBackgroundService.h"
#include "domain/mixpanel/services/MixpanelService.h"

namespace {

using quarn::log::LogLevel;
using quarn::testing::LogCapture;

// The process's arguments for one application object, kept alive as long as
// it is: Qt holds on to argc and argv.
class Arguments {
 public:
  explicit Arguments(const QStringList& arguments) {
    m_texts.push_back("uiapplication_tests");
    for (const QString& argument : arguments) m_texts.push_back(argument.toStdString());
    for (std::string& text : m_texts) m_pointers.push_back(text.data());
    m_pointers.push_back(nullptr);
    m_count = static_cast<int>(m_texts.size());
  }
  int& count() { return m_count; }
  char** vector() { return m_pointers.data(); }

 private:
  std::vector<std::string> m_texts;
  std::vector<char*> m_pointers;
  int m_count = 0;
};

// What a piece of code wrote to standard output or standard error.
class CapturedStream {
 public:
  explicit CapturedStream(std::FILE* stream) : m_stream(stream) {
    std::fflush(m_stream);
    m_saved = dup(fileno(m_stream));
    m_file = std::tmpfile();
    dup2(fileno(m_file), fileno(m_stream));
  }
  ~CapturedStream() { restore(); }
  QString text() {
    restore();
    std::rewind(m_file);
    QByteArray bytes;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
      bytes.append(buffer, static_cast<int>(n));
    return QString::fromLocal8Bit(bytes);
  }

 private:
  void restore() {
    if (m_saved < 0) return;
    std::fflush(m_stream);
    dup2(m_saved, fileno(m_stream));
    close(m_saved);
    m_saved = -1;
  }
  std::FILE* m_stream;
  std::FILE* m_file = nullptr;
  int m_saved = -1;
};

class UIApplicationTest : public ::testing::Test {
 protected:
  // The settings store is named after the installed edition: the one the
  // applications are made with.
  void SetUp() override {
    auto edition = std::make_unique<application::testing::TestEdition>();
    m_edition = edition.get();
    Product::setInstance(std::move(edition));
  }
  void TearDown() override {
    m_application.reset();
    m_arguments.reset();
    Product::setInstance(nullptr);
  }

  UIApplication& start(const QStringList& arguments = {}) {
    m_application.reset();
    m_arguments = std::make_unique<Arguments>(arguments);
    m_application =
        std::make_unique<UIApplication>(m_arguments->count(), m_arguments->vector(), m_settings,
                                        *m_edition);
    return *m_application;
  }

  // Runs the event loop until it ends, for at most `ms`; false when it did not end by itself.
  bool runUntilQuit(int ms = 10000) {
    bool timedOut = false;
    QTimer::singleShot(ms, m_application.get(), [&] {
      timedOut = true;
      QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return !timedOut;
  }

  // The settings of every application the test makes, in memory.
  application::testing::MemorySettings m_settings;
  const Product* m_edition = nullptr;
  std::unique_ptr<Arguments> m_arguments;
  std::unique_ptr<UIApplication> m_application;
};

TEST_F(UIApplicationTest, takesItsNamesAndIconFromTheEdition) {
  UIApplication& app = start();
  EXPECT_EQ(QCoreApplication::applicationName(), "VelmoraQuillon");
  EXPECT_EQ(QCoreApplication::applicationVersion(), m_edition->displayVersionString());
  EXPECT_EQ(QCoreApplication::organizationName(), "Velmora");
  EXPECT_EQ(QCoreApplication::organizationDomain(), Product::defaultOrganizationDomain());
  EXPECT_EQ(quarn::product_info::getApplicationName(), "VelmoraQuillon");
  EXPECT_EQ(QString::fromStdString(quarn::product_info::getFormattedVersionString()),
            QCoreApplication::applicationVersion());
  EXPECT_NE(app.localizationService(), nullptr);
  EXPECT_NE(app.qmlTrHelperHolder(), nullptr);
}

TEST_F(UIApplicationTest, productNamesCanBeSetBeforeTheApplicationExists) {
  // `main` names the application before logging starts, for the log folder.
  const application::testing::TestEdition ostrel("VelmoraOstrel",
                                                 application::ProductId::VELMORAOSTREL);
  UIApplication::setProductRelatedProperties(ostrel);
  EXPECT_EQ(QCoreApplication::applicationName(), "VelmoraOstrel");
  EXPECT_EQ(QCoreApplication::organizationName(), "Velmora");
}

TEST_F(UIApplicationTest, appliesTheCommandLine) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString configFile = folder.filePath("extra.cfg");
  QFile file(configFile);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[fromfile]\nkey = 7\n");
  file.close();

  struct Case {
    const char* what;
    QStringList arguments;
    std::function<void(UIApplication&)> check;
  };
  const std::vector<Case> cases = {
      {"a config value carries its line breaks as \\n",
       {"-c", "[theme]\\nuse_system_fonts = 1"},
       [](UIApplication& app) {
         EXPECT_TRUE(app.config()->getAs<bool>("theme", "use_system_fonts", false));
       }},
      {"config values apply in command-line order",
       {"--config", "[a]\\nk = first", "-c", "[a]\\nk = second"},
       [](UIApplication& app) { EXPECT_EQ(app.config()->getAsString("a", "k", ""), "second"); }},
      {"a config file is read",
       {"-f", configFile},
       [](UIApplication& app) { EXPECT_EQ(app.config()->getAs<int>("fromfile", "key", 0), 7); }},
      {"the settings suffix is stored unchanged",
       {"--settingsSuffix", "Test Suffix"},
       [](UIApplication& app) {
         EXPECT_EQ(app.settings().settingsSuffix(), "Test Suffix");
         app.settings().setSettingsSuffix(QString());
       }},
      {"the first positional argument is the project file",
       {"/data/first.qln", "/data/second.qln"},
       [](UIApplication& app) { EXPECT_EQ(app.importProjectPath(), "/data/first.qln"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIApplication& app = start(c.arguments);
    QSignalSpy pathChanged(&app, &UIApplication::importProjectPathChanged);
    EXPECT_EQ(app.parseCommandLineOptions(), std::nullopt);
    c.check(app);
    EXPECT_EQ(pathChanged.count(), app.importProjectPath().isEmpty() ? 0 : 1);
  }
}

TEST_F(UIApplicationTest, theLogLevelWordIsCheckedAndHiddenFromHelp) {
  const LogLevel before = quarn::log::getLogLevel();
  for (const char* word : {"debug", "DEBUG", "Debug"}) {
    SCOPED_TRACE(word);
    quarn::log::setLogLevel(LogLevel::NOTICE);
    start({"--log-level", word}).parseCommandLineOptions();
    EXPECT_EQ(quarn::log::getLogLevel(), LogLevel::DEBUG);
  }
  {
    LogCapture log(LogLevel::WARNING);
    start({"-l", "notice"}).parseCommandLineOptions();
    EXPECT_EQ(log.count(LogLevel::WARNING, "Unknown log level provided : notice"), 1u);
    EXPECT_EQ(quarn::log::getLogLevel(), LogLevel::WARNING);
  }
  quarn::log::setLogLevel(before);

  // Descriptions are wrapped to the terminal's width.
  const QString help = start().helpText().simplified();
  for (const char* listed : {"--settingsSuffix", "--config", "--config-file", "project-file",
                             "--help", "Open the project of the supplied .qln project file."}) {
    EXPECT_TRUE(help.contains(listed)) << listed;
  }
  EXPECT_FALSE(help.contains("log-level"));
  EXPECT_FALSE(help.contains("--version"));
}

TEST_F(UIApplicationTest, helpAndCommandLineErrorsEndStartUpWithoutEndingTheProcess) {
  struct Case {
    QStringList arguments;
    int exitCode;
    bool toStandardOutput;
    const char* text;
  };
  const Case cases[] = {
      {{"--help"}, 0, true, "--settingsSuffix"},
      {{"-h"}, 0, true, "--config-file"},
      {{"--help-all"}, 0, true, "--settingsSuffix"},
      {{"--no-such-option"}, 1, false, "Unknown option 'no-such-option'."},
      {{"--config"}, 1, false, "Missing value after '--config'."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    UIApplication& app = start(c.arguments);
    CapturedStream stream(c.toStandardOutput ? stdout : stderr);
    EXPECT_EQ(app.parseCommandLineOptions(), c.exitCode);
    const QString text = stream.text();
    EXPECT_TRUE(text.contains(c.text)) << text.toStdString();
    if (c.toStandardOutput) {
      EXPECT_FALSE(text.contains("log-level"));
    }
  }
}

TEST_F(UIApplicationTest, aDuplicatedOptionIsLoggedAndItsHandlerStillRuns) {
  UIApplication& app = start({"--config", "[a]\\nk = v"});
  LogCapture log(LogLevel::ERROR);
  QStringList seen;
  app.addCommandLineOption(
      {QCommandLineOption("config", "again", "again-value"),
       [&](const QStringList& values) { seen = values; }});
  EXPECT_EQ(log.count(LogLevel::ERROR, "Duplicated command line option again-value"), 1u);
  EXPECT_EQ(app.parseCommandLineOptions(), std::nullopt);
  EXPECT_EQ(seen, QStringList({"[a]\\nk = v"}));
  EXPECT_EQ(app.config()->getAsString("a", "k", ""), "v");

  // Once the event loop runs, a duplicate ends it with -1.
  QTimer::singleShot(0, &app, [&] {
    app.addCommandLineOption({QCommandLineOption("config-file", "again", "late"), {}});
  });
  QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(99); });
  EXPECT_EQ(QCoreApplication::exec(), -1);
}

TEST_F(UIApplicationTest, addedOptionsGetEveryValueInOrder) {
  UIApplication& app = start({"--login::username", "one", "--extra", "b", "--extra", "c"});
  QStringList extra;
  QStringList user;
  app.addCommandLineOptions(
      {{QCommandLineOption("extra", "", "value"), [&](const QStringList& v) { extra = v; }},
       {QCommandLineOption("login::username", "", "name"), [&](const QStringList& v) { user = v; }}});
  EXPECT_EQ(app.parseCommandLineOptions(), std::nullopt);
  EXPECT_EQ(extra, QStringList({"b", "c"}));
  EXPECT_EQ(user, QStringList({"one"}));
}

TEST_F(UIApplicationTest, anUnreadableConfigFileIsLoggedAndStartUpGoesOn) {
  UIApplication& app = start({"-f", "/nonexistent/folder/options.cfg", "-c", "[a]\\nk = 1"});
  LogCapture log(LogLevel::ERROR);
  EXPECT_EQ(app.parseCommandLineOptions(), std::nullopt);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Couldn't read file /nonexistent/folder/options.cfg"), 1u);
  EXPECT_EQ(app.config()->getAsString("a", "k", ""), "1");
}

TEST_F(UIApplicationTest, theProjectPathChangesOnlyWhenItDiffers) {
  UIApplication& app = start({"/data/map.qln"});
  QSignalSpy changed(&app, &UIApplication::importProjectPathChanged);
  app.parseCommandLineOptions();
  app.setImportProjectPath("/data/map.qln");
  EXPECT_EQ(changed.count(), 1);

  // The operating system asks to open a file: accepted whether or not it changes anything.
  struct Case {
    QUrl url;
    QString path;
    int changes;
  };
  const Case cases[] = {{QUrl::fromLocalFile("/data/other.qln"), "/data/other.qln", 2},
                        {QUrl::fromLocalFile("/data/other.qln"), "/data/other.qln", 2},
                        {QUrl("https://example.org/remote.qln"), "/data/other.qln", 2},
                        {QUrl::fromLocalFile("/data/map.qln"), "/data/map.qln", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url.toString().toStdString());
    QFileOpenEvent event(c.url);
    EXPECT_TRUE(QCoreApplication::sendEvent(&app, &event));
    EXPECT_EQ(app.importProjectPath(), c.path);
    EXPECT_EQ(changed.count(), c.changes);
  }
}

TEST_F(UIApplicationTest, theLockFileIsOneObjectHeldForTheApplicationsLife) {
  UIApplication& app = start();
  std::shared_ptr<QLockFile> lock = app.lockFile();
  ASSERT_TRUE(lock);
  EXPECT_EQ(app.lockFile(), lock);
  ASSERT_TRUE(lock->tryLock(0));
  const QString path =
      application::paths::Folders(m_settings).applicationLockFilePath(m_edition->name());
  EXPECT_TRUE(QFileInfo::exists(path));
  {
    QLockFile second(path);
    EXPECT_FALSE(second.tryLock(0));
  }
  lock.reset();  // the application keeps its reference
  EXPECT_TRUE(QFileInfo::exists(path));
  m_application.reset();
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(UIApplicationTest, aNewEngineReplacesTheOldOneAndGetsTheFileSelectors) {
  UIApplication& app = start();
  auto* first = new QQmlApplicationEngine;
  QPointer<QQmlApplicationEngine> firstAlive = first;
  app.setQmlEngine(first);
  EXPECT_EQ(app.qmlEngine(), first);
  app.updateQmlFileSelector();
  EXPECT_EQ(QQmlFileSelector::get(first)->selector()->extraSelectors(),
            QStringList({"VelmoraQuillon", "linux"}));

  auto* second = new QQmlApplicationEngine;
  QPointer<QQmlApplicationEngine> secondAlive = second;
  app.setQmlEngine(second);
  EXPECT_TRUE(firstAlive.isNull());
  app.setQmlEngine(nullptr);
  EXPECT_TRUE(secondAlive.isNull());
  EXPECT_EQ(app.qmlEngine(), nullptr);
}

TEST_F(UIApplicationTest, takesOneCommandLineOperationAndRunsItOnTheProject) {
  UIApplication& app = start({"--export-all"});
  auto run = [](data::common::CommandLineOperation& operation, QObject* target) {
    operation.setProperty("target", QVariant::fromValue(target));
    operation.finish();
  };
  auto operation = std::make_shared<data::common::CommandLineOperation>("export-all", run);
  auto other = std::make_shared<data::common::CommandLineOperation>("other", run);
  EXPECT_FALSE(app.addCommandLineOperations({operation, other}));
  EXPECT_FALSE(app.addCommandLineOperations({}));
  EXPECT_TRUE(app.addCommandLineOperations({operation}));
  EXPECT_FALSE(app.addCommandLineOperations({other}));
  EXPECT_EQ(app.parseCommandLineOptions(), std::nullopt);
  EXPECT_TRUE(app.hasCommandLineOperations());

  QSignalSpy finished(&app, &UIApplication::commandLineOperationRunningFinished);
  app.runCommandLineOperations(nullptr);
  EXPECT_EQ(finished.count(), 1);

  // Without its switch on the command line the operation is held but not asked for.
  UIApplication& plain = start();
  EXPECT_TRUE(plain.addCommandLineOperations({other}));
  plain.parseCommandLineOptions();
  EXPECT_FALSE(plain.hasCommandLineOperations());
}

// The background service's timer runs on the event loop of the application
// that exists when it is made.
TEST_F(UIApplicationTest, quittingWaitsForTheBackgroundWork) {
  class Handler : public core::helpers::AsyncTaskHandlerInterface {};
  UIApplication& app = start();
  core::services::testing::ScopedBackgroundService background;
  app.setBackgroundService(&background.service());
  auto handler = std::make_shared<Handler>();
  handler->running = true;
  QObject owner;
  background.service().registerAsyncHandler(handler, &owner);

  QSignalSpy waiting(&app, &UIApplication::startWaitingForAllTasksFinished);
  LogCapture log(LogLevel::NOTICE);
  QTimer::singleShot(0, &app, [&] { app.quitApplication(); });
  // The work sees the stop request a little later and ends.
  QTimer::singleShot(300, &app, [&] {
    EXPECT_TRUE(handler->stopRequested.load());
    handler->running = false;
  });
  EXPECT_TRUE(runUntilQuit());
  EXPECT_EQ(waiting.count(), 1);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "BackgroundService is still running, waiting for finish"),
            1u);
  EXPECT_FALSE(background.service().isRunning());
}

TEST_F(UIApplicationTest, quittingEndsTheSessionAndTheLoopOnTheNextTurn) {
  namespace mixpanel = application::mixpanel;
  UIApplication& app = start();
  app.usageEvents().initMixpanelEvent(mixpanel::MixpanelEventType::SESSION_ENDED,
                                      {{mixpanel::MixpanelProperty::SESSION_DURATION, -1}});
  EXPECT_TRUE(app.sessionStart().isNull());
  app.startSession();
  EXPECT_LE(qAbs(app.sessionStart().secsTo(QDateTime::currentDateTime())), 1);

  QStringList eventNames;
  QVariant duration;
  const QMetaObject::Connection recording =
      QObject::connect(&app.usageEvents(), &MixpanelService::eventReceived,
                       [&](const QString& name, const QMultiMap<QString, QVariant>& properties) {
                         eventNames << name;
                         duration = properties.value("SESSION_DURATION");
                       });
  QSignalSpy waiting(&app, &UIApplication::startWaitingForAllTasksFinished);
  LogCapture log(LogLevel::NOTICE);
  bool stillRunning = false;
  QTimer::singleShot(0, &app, [&] {
    app.quitApplication();
    stillRunning = true;  // the loop ends only on its next turn
  });
  EXPECT_TRUE(runUntilQuit());
  EXPECT_TRUE(stillRunning);
  EXPECT_EQ(waiting.count(), 0);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Quitting application..."), 1u);
  QObject::disconnect(recording);
  ASSERT_EQ(eventNames.size(), 1);
  EXPECT_TRUE(eventNames.first().contains("SESSION_ENDED"));
  EXPECT_EQ(duration, QVariant(0));
}

}  // namespace
