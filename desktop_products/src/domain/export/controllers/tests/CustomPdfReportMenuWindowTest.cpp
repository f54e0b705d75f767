// The settings page of customised PDF reports on screen (xvfb), bound to a
// real controller over the user's static-data folder. The screenshots are
// kept in the build's "screenshots" folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

#include "UiToolkit/theme/Style.h"
#include "application/desktop_common/registration/QmlRegistrator.h"
#include "application/desktop_common/services/ApplicationSettingsService.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/qml/QmlRegistrator.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/export/contactdetails/UserStaticDataController.h"
#include "domain/export/controllers/ExportControllersQml.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

using desktop::testing::findItem;

// The call matters more than the value: as a namespace-scope initialiser it runs before the tests
// start, so the surface format is chosen before a window exists.
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

// Each test gets its own temporary data folder, user id and in-memory settings. show() opens the
// page over them, type() edits it as a user would, and stored() reads the files back through a
// second controller, so a check on stored() tells what was written and not what the page holds in
// memory.
class CustomPdfReportMenu : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    QQuickStyle::setStyle("Material");
    // the file dialog keeps its last folder in the application's settings
    QCoreApplication::setOrganizationName("Velmora");
    style::registerQmlTypes();
    // The application's own registrations, of the types the page names among them.
    core::QmlRegistrator().registerTypes();
    application::QmlRegistrator().registerTypes();
    exportControllers::registerQmlTypes();
  }
  void SetUp() override {
    // The local data folder the settings name, in place of the user's.
    m_settings.write(
        ApplicationSettings::toString(ApplicationSettings::Section::DEVELOPMENT),
        ApplicationSettings::toString(ApplicationSettings::Key::CUSTOM_APP_LOCAL_DATA_FOLDER),
        m_local.path(), QString());
  }
  void TearDown() override {
    // The page holds plain pointers to the notices, recorder and settings service, so it goes
    // while they still exist. After a test that has reset the engine itself this does nothing.
    m_engine.reset();
  }

  QString localFolder() const { return m_settingsService.appLocalDataFolder(); }

  // The page in a window, for `userId`, with the test's notices, recorder and
  // settings service.
  QQuickWindow* show(const QString& userId) {
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->rootContext()->setContextProperty("shownUserId", userId);
    m_engine->rootContext()->setContextProperty("shownNotices", &m_notices);
    m_engine->rootContext()->setContextProperty("shownSettings", &m_settingsService);
    m_engine->rootContext()->setContextProperty(
        "shownUsageEvents",
        QVariant::fromValue<application::mixpanel::MixpanelRecorder*>(&m_usageEvents));
    m_engine->loadData(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: 340; height: 640; visible: true; color: "#202020"
          Loader {
            objectName: "pageLoader"
            x: 10; y: 10
            source: "qrc:/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml"
            onLoaded: {
              item.notificationService = shownNotices
              item.usageEvents = shownUsageEvents
              item.settings = shownSettings
              item.userId = shownUserId
            }
          }
        })");
    // Null means that the QML failed to load or that the window was not exposed or activated in
    // time; the tests assert on it before they look for an item.
    if (m_engine->rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().last());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    // Typed keys go to the focused item of an active window, so exposure alone is not enough for
    // type().
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window)) return nullptr;
    QTest::qWait(50);
    return window;
  }
  QQuickItem* item(QQuickWindow* window, const char* name) {
    return findItem(window->contentItem(), name);
  }
  UserStaticDataController* pageController(QQuickWindow* window) {
    return window->findChild<UserStaticDataController*>("userStaticDataController");
  }
  // Replaces the text of a field by typing, ending with Enter unless told.
  void type(QQuickWindow* window, const char* field, const QString& text, bool enter = true) {
    QQuickItem* it = item(window, field);
    // A failed assertion here leaves type() and not the test, which goes on with the field
    // unchanged.
    ASSERT_NE(it, nullptr);
    it->forceActiveFocus();
    // Without selecting and deleting the old text first, the typed text would be added to it.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Delete);
    // toLatin1() gives 0 for a character outside Latin-1, so the texts passed in have to stay
    // within it.
    for (const QChar c : text) QTest::keyClick(window, c.toLatin1());  // QWindow has no keyClicks
    if (enter) QTest::keyClick(window, Qt::Key_Return);
  }
  void shoot(QQuickWindow* window, const char* name) {
    QTest::qWait(100);
    EXPECT_FALSE(desktop::testing::saveScreenshot(name, desktop::testing::grab(*window)).isEmpty());
  }
  // The details as a fresh controller reads them from the user's files.
  std::unique_ptr<UserStaticDataController> stored() {
    auto controller = std::make_unique<UserStaticDataController>();
    // The folder is set before the user, so that the user's files are looked for in the test's
    // folder.
    controller->setAppLocalDataFolder(localFolder());
    EXPECT_TRUE(controller->setUserId(m_userId));
    return controller;
  }

  // gtest builds a new fixture for each test, so the id is new too and has no stored details
  // beforehand.
  const QString m_userId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  QTemporaryDir m_local;  // the application's local data folder
  NotificationService m_notices;
  application::mixpanel::testing::MixpanelEventRecorder m_usageEvents;
  application::testing::MemorySettings m_settings;
  ProgressService m_progress;
  // Built from the members above, which therefore have to stay declared before it.
  application::services::ApplicationSettingsService m_settingsService{
      nullptr,    m_settings, core::DataStorageManager::instance(),
      m_progress, m_notices,  m_usageEvents};
  // Declared last and so destroyed first, before the objects its page points to.
  std::unique_ptr<QQmlApplicationEngine> m_engine;
};

TEST_F(CustomPdfReportMenu, showsTheStoredDetailsAndSavesEdits) {
  {
    // The inner scope ends this controller before the page opens, so the texts seen on the page
    // come from the stored files.
    auto controller = stored();
    controller->userContactDetails()->setName("Ada Quillfeather");
    controller->userContactDetails()->setEmailAddress("ada@example.test");
    controller->userContactDetails()->setPhoneNumber("+44 1273 000000");
  }
  QQuickWindow* window = show(m_userId);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(pageController(window)->notices(), &m_notices);
  EXPECT_EQ(pageController(window)->usageEvents(), &m_usageEvents);
  EXPECT_EQ(item(window, "nameField")->property("text").toString(), "Ada Quillfeather");
  EXPECT_EQ(item(window, "emailField")->property("text").toString(), "ada@example.test");
  EXPECT_TRUE(item(window, "nameField")->isEnabled());
  EXPECT_FALSE(item(window, "emailError")->isVisible());
  EXPECT_TRUE(item(window, "addLogoButton")->isVisible());
  EXPECT_FALSE(item(window, "deleteLogoButton")->isVisible());
  shoot(window, "CustomPdfReportMenu_storedDetails");

  // Enter commits the text, so stored() finds it while the page is still open.
  type(window, "nameField", "Grace Harbourview");
  type(window, "addressField", "12 Harbour Row, Brighton");
  EXPECT_EQ(stored()->userContactDetails()->name(), "Grace Harbourview");
  EXPECT_EQ(stored()->userContactDetails()->address(), "12 Harbour Row, Brighton");

  // at most 40 characters of name and 60 of phone number
  type(window, "nameField", QString(50, 'n'));
  type(window, "phoneField", QString(70, '5'));
  // Input past the limit is cut and not refused: of 50 typed letters 40 are kept, and of 70 digits
  // 60.
  EXPECT_EQ(stored()->userContactDetails()->name(), QString(40, 'n'));
  EXPECT_EQ(stored()->userContactDetails()->phoneNumber(), QString(60, '5'));
}

TEST_F(CustomPdfReportMenu, anInvalidEmailAddressIsShownAndNotStored) {
  QQuickWindow* window = show(m_userId);
  ASSERT_NE(window, nullptr);
  type(window, "emailField", "grace.example.test");
  EXPECT_TRUE(item(window, "emailError")->isVisible());
  EXPECT_EQ(item(window, "emailError")->property("text").toString(),
            "Please enter a valid email address.");
  // The user is new, so an empty address shows that the rejected text did not reach the files.
  EXPECT_TRUE(stored()->userContactDetails()->emailAddress().isEmpty());
  shoot(window, "CustomPdfReportMenu_invalidEmail");

  // The two leading blanks and the trailing one are dropped before the address is stored, and a
  // valid address takes the message away.
  type(window, "emailField", "  grace@example.test ");
  EXPECT_FALSE(item(window, "emailError")->isVisible());
  EXPECT_EQ(stored()->userContactDetails()->emailAddress(), "grace@example.test");
}

TEST_F(CustomPdfReportMenu, closingThePageWritesWhatWasTyped) {
  QQuickWindow* window = show(m_userId);
  ASSERT_NE(window, nullptr);
  type(window, "addressField", "1 Pier Approach", false);
  // Without Enter the text is in the field alone and not yet in the files.
  EXPECT_TRUE(stored()->userContactDetails()->address().isEmpty());
  // Destroying the engine destroys the page, which is how the test closes it. The temporary folder
  // belongs to the fixture and outlives the page, so the files can still be read.
  m_engine.reset();
  EXPECT_EQ(stored()->userContactDetails()->address(), "1 Pier Approach");
}

TEST_F(CustomPdfReportMenu, fieldsWaitForAUser) {
  QQuickWindow* window = show(QString());
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(item(window, "nameField")->isEnabled());
  EXPECT_FALSE(item(window, "addLogoButton")->isEnabled());
  shoot(window, "CustomPdfReportMenu_noUser");
}

TEST_F(CustomPdfReportMenu, logoPreviewAndDeletion) {
  QTemporaryDir sources;
  ASSERT_TRUE(sources.isValid());
  QImage logo(300, 120, QImage::Format_RGB32);
  logo.fill(QColor("#084564"));
  // The painter is a temporary that ends with this statement, so it has let go of the image before
  // the image is saved.
  QPainter(&logo).fillRect(20, 20, 260, 80, QColor("#E5A13A"));
  const QString logoPath = sources.filePath("logo.png");
  ASSERT_TRUE(logo.save(logoPath));

  QQuickWindow* window = show(m_userId);
  ASSERT_NE(window, nullptr);
  UserStaticDataController* controller = pageController(window);
  ASSERT_NE(controller, nullptr);
  // Called directly in place of choosing a file in the dialog.
  controller->saveLogoFile(QUrl::fromLocalFile(logoPath));
  QQuickItem* preview = item(window, "logoPreview");
  EXPECT_EQ(preview->property("source").toString(), controller->logoFilePath());
  QTRY_COMPARE_WITH_TIMEOUT(preview->property("status").toInt(), 1, 5000);  // Image.Ready
  EXPECT_TRUE(item(window, "deleteLogoButton")->isVisible());
  EXPECT_FALSE(item(window, "addLogoButton")->isVisible());
  shoot(window, "CustomPdfReportMenu_logo");

  // Emits the button's signal by name, without a mouse. The checks that follow do not wait, so the
  // deletion has to be done when the call returns.
  QMetaObject::invokeMethod(item(window, "deleteLogoButton"), "clicked");
  EXPECT_TRUE(controller->logoFilePath().isEmpty());
  EXPECT_TRUE(item(window, "addLogoButton")->isVisible());
  // A fresh controller finds no logo name either, so the deletion reached the files and not just
  // the open page.
  EXPECT_TRUE(stored()->userContactDetails()->logoFileName().isEmpty());
}

}  // namespace
