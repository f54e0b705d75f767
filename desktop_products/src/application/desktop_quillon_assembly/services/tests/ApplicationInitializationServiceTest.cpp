// Start-up on the application object itself, off screen, over a small main
// QML window: what each stage leaves behind, the graphics notice, the
// single-instance lock and a main file that cannot be shown. CTest runs each
// case in a process of its own (the lock and the process-wide registrations
// stay for the life of a process).
#include "application/desktop_quillon_assembly/services/ApplicationInitializationService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/QmlRegistratorInterface.h"
#include "application/desktop_common/entities/UIApplication.h"
#include "application/desktop_common/services/ApplicationPageService.h"
#include "application/desktop_quillon_assembly/ApplicationFacade.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/common/utils/Hardware.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/services/notificationservice/NotificationService.h"

namespace {

using application::services::ApplicationInitializationService;
using quarn::log::LogLevel;

class RegistratorSpy : public interfaces::qml::QmlRegistratorInterface {
 public:
  void registerTypes() override { ++runs; }
  int runs = 0;
};

class StartUp : public ::testing::Test {
 protected:
  StartUp() {
    // Off screen there is no OpenGL: Qt Quick draws in software.
    qputenv("QT_QUICK_BACKEND", "software");
    application::testing::installTestEdition();
    m_application = std::make_unique<UIApplication>(m_argc, m_argv);
    watchNotices();
  }
  ~StartUp() override {
    QObject::disconnect(m_notices);
    m_service.reset();
    core::DataStorageManager::releaseStorage();
    m_application.reset();
  }

  void watchNotices() {
    m_notices = QObject::connect(NotificationService::instance(),
                                 &NotificationService::notificationChanged,
                                 [this](const NotificationDataPtr& notice) {
                                   if (notice) shown.push_back(notice);
                                 });
  }

  QUrl writeMainFile(const QByteArray& qml) {
    const QString path = m_folder.filePath("Main.qml");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(qml);
    return QUrl::fromLocalFile(path);
  }

  std::optional<int> startUp(const QByteArray& mainFile, bool blacklisted = false) {
    ApplicationInitializationService::Settings settings;
    settings.application = m_application.get();
    settings.mainQmlFile = writeMainFile(mainFile);
    settings.editionRegistrator = &edition;
    settings.isBlacklisted = [blacklisted](const hardware::GraphicsCard&) { return blacklisted; };
    m_service = std::make_unique<ApplicationInitializationService>(std::move(settings));
    return m_service->init();
  }

  NotificationDataPtr noticeOf(notification::Code code) const {
    for (const NotificationDataPtr& notice : shown) {
      if (notice->code == code) return notice;
    }
    return nullptr;
  }

  application::ApplicationFacade* facade() const { return m_service->applicationFacade(); }

  static constexpr const char* kWindow =
      "import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
      "Window { visible: true; width: 240; height: 160; color: \"#202020\" }\n";

  RegistratorSpy edition;
  std::vector<NotificationDataPtr> shown;

 private:
  int m_argc = 1;
  char m_program[16] = "VelmoraQuillon";
  char* m_argv[2] = {m_program, nullptr};
  QTemporaryDir m_folder;
  std::unique_ptr<UIApplication> m_application;
  std::unique_ptr<ApplicationInitializationService> m_service;
  QMetaObject::Connection m_notices;
};

TEST_F(StartUp, goesFromTheLibrariesToLoginWithTheLockHeld) {
  quarn::testing::LogCapture log(LogLevel::NOTICE);
  ASSERT_EQ(startUp(kWindow), std::nullopt);
  EXPECT_EQ(edition.runs, 1);

  // The engine sees the facade and the flags, and the text helpers.
  QQmlApplicationEngine* engine = facade()->application()->qmlEngine();
  ASSERT_NE(engine, nullptr);
  QQmlContext* context = engine->rootContext();
  EXPECT_EQ(context->contextProperty("AppManager").value<QObject*>(), facade());
  EXPECT_EQ(context->contextProperty("showWipUi"), QVariant(false));
  EXPECT_EQ(context->contextProperty("renderTestAnnotationsWip"), QVariant(false));
  EXPECT_NE(context->contextProperty("GpsPositioner").value<QObject*>(), nullptr);
  for (const char* name : {"noTr", "spaceNoTr", "spaceTr", "commaWithSpaceTr"}) {
    EXPECT_TRUE(engine->globalObject().property(name).isCallable()) << name;
  }
  EXPECT_TRUE(QDir(application::paths::appLocalDataFolder() + "DBS").exists());

  // The migration ends, the store is installed, the lock taken and login starts.
  QTRY_VERIFY_WITH_TIMEOUT(core::DataStorageManager::storage() != nullptr, 30000);
  QTRY_COMPARE_WITH_TIMEOUT(facade()->pageService()->page(), application::ApplicationPage::LOGIN,
                            30000);
  QLockFile other(application::paths::applicationLockFilePath());
  EXPECT_FALSE(other.tryLock(0));
  EXPECT_EQ(noticeOf(notification::Code::UNABLE_TO_START_SECOND_INSTANCE), nullptr);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Screen size: "), 1u);
}

TEST_F(StartUp, waitsOnABlacklistedCardUntilProceed) {
  ASSERT_EQ(startUp(kWindow, true), std::nullopt);
  const NotificationDataPtr notice =
      noticeOf(notification::Code::GRAPHICS_CONFIGURATION_NOT_SUPPORTED);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->type, notification::Type::WARNING);
  EXPECT_TRUE(notice->message.contains("Please close VelmoraQuillon")) << notice->message.toStdString();
  EXPECT_FALSE(notice->message.contains("%"));

  // Nothing after the check happens before the answer.
  QTest::qWait(300);
  EXPECT_EQ(core::DataStorageManager::storage(), nullptr);
  EXPECT_EQ(facade()->pageService()->page(), application::ApplicationPage::INVALID);

  notice->callbacks.at(notification::OK)();
  QTRY_VERIFY_WITH_TIMEOUT(core::DataStorageManager::storage() != nullptr, 30000);
  QTRY_COMPARE_WITH_TIMEOUT(facade()->pageService()->page(), application::ApplicationPage::LOGIN,
                            30000);
}

TEST_F(StartUp, closesOnABlacklistedCardWithTheNormalExitCode) {
  ASSERT_EQ(startUp(kWindow, true), std::nullopt);
  const NotificationDataPtr notice =
      noticeOf(notification::Code::GRAPHICS_CONFIGURATION_NOT_SUPPORTED);
  ASSERT_NE(notice, nullptr);
  QTimer::singleShot(0, [notice] { notice->callbacks.at(notification::CANCEL)(); });
  EXPECT_EQ(QGuiApplication::exec(), 0);
  EXPECT_EQ(core::DataStorageManager::storage(), nullptr);
}

TEST_F(StartUp, refusesASecondInstanceBeforeLogin) {
  QLockFile first(application::paths::applicationLockFilePath());
  ASSERT_TRUE(first.tryLock(0));
  quarn::testing::LogCapture log(LogLevel::ERROR);
  ASSERT_EQ(startUp(kWindow), std::nullopt);
  QTRY_VERIFY_WITH_TIMEOUT(noticeOf(notification::Code::UNABLE_TO_START_SECOND_INSTANCE) != nullptr,
                           30000);
  const NotificationDataPtr notice = noticeOf(notification::Code::UNABLE_TO_START_SECOND_INSTANCE);
  EXPECT_EQ(notice->title, "Application already running");
  EXPECT_TRUE(notice->message.contains("'VelmoraQuillon' is already open"));
  EXPECT_EQ(log.count(LogLevel::ERROR, "Unable to obtain lock on application lock file "), 1u);
  QTest::qWait(300);
  EXPECT_EQ(facade()->pageService()->page(), application::ApplicationPage::INVALID);
}

struct BrokenMainFile {
  const char* name;
  QByteArray qml;
};

TEST_F(StartUp, endsWithOneWhenTheMainFileCannotBeShown) {
  const BrokenMainFile cases[] = {
      {"errors", "import QtQuick 2.15\nWindow { visible: true; noSuchProperty: 1 }\n"},
      {"not a window", "import QtQuick 2.15\nItem { width: 10; height: 10 }\n"},
      {"nothing", ""},
  };
  for (const BrokenMainFile& c : cases) {
    quarn::testing::LogCapture log(LogLevel::ERROR);
    EXPECT_EQ(startUp(c.qml), std::optional<int>(1)) << c.name;
    EXPECT_GE(log.count(LogLevel::ERROR, "cannot show the main QML file"), 1u) << c.name;
    EXPECT_EQ(core::DataStorageManager::storage(), nullptr) << c.name;
  }
}

}  // namespace
