// The login and localization pages on screen (xvfb), bound to a real
// sign-in manager that talks to the cloud test server. The screenshots are
// kept in the build's "screenshots" folder.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "UiToolkit/theme/Fonts.h"
#include "UiToolkit/theme/Style.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/notificationservice/NotificationQml.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/notificationwindow/NotificationWindowBackend.h"
#include "domain/login/services/QmlRegistrator.h"
#include "domain/login/testing/SignInHarness.h"
#include "testing/JourneyTesting.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

using application::ApplicationPage;
using desktop::testing::findItem;
using login::testing::kEmail;
using login::testing::SignInHarness;

// Upper limit in milliseconds for one wait; a wait ends as soon as its condition holds, so only a
// failing test takes this long.
constexpr int kWaitMs = 20000;

// Runs real QML pages against the harness's manager. Tests store what they need, start the
// machine, then call show() and act through key and mouse events.
class LoginPages : public ::testing::Test {
 protected:
  // Runs once for the suite because style and type registrations are process-wide; Qt Quick
  // Controls takes its style only before the first Controls QML is loaded.
  static void SetUpTestSuite() {
    QQuickStyle::setStyle("Material");
    style::appendFontsDatabase(application::paths::fontsResourcesFolder());
    style::registerQmlTypes();
    notification::registerQmlTypes();
    notification::registerNotificationWindowQmlTypes();
    localization::registerQmlTypes();
    login::QmlRegistrator().registerTypes();
  }
  void SetUp() override {
    ASSERT_TRUE(m_harness.started());
    // The page service's part: the localization lists exist on their page.
    m_harness.makeManager();
    // Connected before the machine starts, so the localization service hears of every page,
    // including the one whose lists it has to fill.
    QObject::connect(&m_harness.manager(), &LoginManager::switchToPage, &m_harness.localization(),
                     &LocalizationService::onApplicationPageChanged);
  }

  // A window showing `page` bound to the manager, with the notification
  // dialog over its lower part.
  QQuickWindow* show(const QString& page) {
    // The context properties must be set before loadData(), because the loaders' onLoaded handlers
    // read them by name.
    m_engine.rootContext()->setContextProperty("shownManager", &m_harness.manager());
    m_engine.rootContext()->setContextProperty("shownLocalization", &m_harness.localization());
    m_engine.rootContext()->setContextProperty("shownNotices", &m_notices);
    // The page name replaces %1, so "Login" loads qrc:/Login.qml. The controller is assigned in
    // onLoaded, once the item exists, and the localization only to a page that declares such a
    // property.
    m_engine.loadData(QStringLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: 560; height: 560; visible: true; color: "#151515"
          Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            source: "qrc:/%1.qml"
            onLoaded: {
              item.loginController = shownManager
              if (item.hasOwnProperty("localization")) item.localization = shownLocalization
            }
          }
          Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 290
            source: "qrc:/qml/NotificationWindow.qml"
            onLoaded: item.backend = shownNotices
          }
        })")
                          .arg(page)
                          .toUtf8());
    // Broken QML leaves no root object, and show() then returns null, which each test asserts
    // against before using the window.
    if (m_engine.rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().last());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    return window;
  }
  QQuickItem* item(QQuickWindow* window, const QString& name) {
    return findItem(window->contentItem(), name);
  }
  // The notice's button showing `text`; null when none does.
  QQuickItem* noticeButton(QQuickWindow* window, const QString& text) {
    // Buttons are named notificationButton0, notificationButton1 and so on; the search ends at the
    // first missing number, so the numbering must have no gaps. Hidden buttons are passed over.
    for (int index = 0;
         QQuickItem* button = item(window, "notificationButton" + QString::number(index));
         ++index) {
      if (button->isVisible() && button->property("text").toString() == text) return button;
    }
    return nullptr;
  }
  // Sends real key events, so the page's own input handling runs. The assertion leaves only this
  // helper, not the calling test.
  void type(QQuickWindow* window, const QString& field, const QString& text) {
    QQuickItem* input = item(window, field);
    ASSERT_NE(input, nullptr);
    input->forceActiveFocus();
    // Characters outside Latin-1 would turn into 0 here, so the text must stay within that set.
    for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
  }
  void click(QQuickWindow* window, const QString& name) {
    QQuickItem* button = item(window, name);
    ASSERT_NE(button, nullptr);
    // The click goes to the window at the button's centre in scene coordinates, so an item lying
    // on top would receive it instead, just as for a user.
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
  }

  // The declaration order matters: m_notices is built from the harness and m_noticeSettings, and
  // m_engine comes last so that it is destroyed first, before the objects its QML refers to.
  SignInHarness m_harness{QCoreApplication::instance()};
  application::testing::MemorySettings m_noticeSettings;
  NotificationWindowBackend m_notices{m_harness.notices(), m_noticeSettings};
  QQmlApplicationEngine m_engine;
};

TEST_F(LoginPages, loginPagePrefillsTheEmailAndWaitsForAPassword) {
  // Stored before the machine starts, as an earlier run would have left it; the manager reads it
  // from these settings.
  m_harness.settings().setUserEmail(kEmail);
  ASSERT_TRUE(m_harness.startAndWait());
  QQuickWindow* window = show("Login");
  ASSERT_NE(window, nullptr);
  QQuickItem* button = item(window, "loginButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(item(window, "emailField")->property("text").toString(), kEmail);
  EXPECT_FALSE(button->property("enabled").toBool());
  // One character is enough: the page asks only that the password is not empty and leaves judging
  // it to the service.
  type(window, "passwordField", "x");
  EXPECT_TRUE(button->property("enabled").toBool());
  EXPECT_FALSE(
      desktop::testing::saveScreenshot("login-page", desktop::testing::grab(*window)).isEmpty());

  // An address it does not accept.
  item(window, "emailField")->setProperty("text", "pilot@example");
  // The password field still holds "x", so the address alone disables the button.
  EXPECT_FALSE(button->property("enabled").toBool());
}

TEST_F(LoginPages, wrongPasswordShowsTheNoticeAndEmptiesThePassword) {
  m_harness.settings().setUserEmail(kEmail);
  ASSERT_TRUE(m_harness.startAndWait());
  QQuickWindow* window = show("Login");
  ASSERT_NE(window, nullptr);
  type(window, "passwordField", "wrong horse");
  QSignalSpy shown(&m_notices, &NotificationWindowBackend::visibleChanged);
  click(window, "loginButton");
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_notices.visible(); }, kWaitMs));
  // The notice and the return to the login page are awaited separately, since neither implies that
  // the other has already happened.
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_harness.manager().canLogin(); }, kWaitMs));
  QTest::qWait(50);  // the notice's icon loads asynchronously
  // Taken once and reused, so the saved screenshot and the colour check below look at the same
  // frame.
  const QImage shot = desktop::testing::grab(*window);
  EXPECT_FALSE(desktop::testing::saveScreenshot("login-wrong-password", shot).isEmpty());
  EXPECT_EQ(m_harness.record->notices,
            QStringList{"ERROR AUTHENTICATION_FAILED_INVALID_CREDENTIALS"});
  EXPECT_EQ(item(window, "emailField")->property("text").toString(), kEmail);
  // Emptied through the manager's clearPassword signal, while the e-mail above stays for the next
  // try.
  EXPECT_TRUE(item(window, "passwordField")->property("text").toString().isEmpty());
  QQuickItem* notice = item(window, "notificationWindow");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  // The notice lies over the page: its icon's colour at the icon's place.
  QQuickItem* icon = item(window, "notificationIcon");
  ASSERT_NE(icon, nullptr);
  // Three units inside the icon's left edge at half its height. The scene point serves directly as
  // an image pixel, which holds at a device pixel ratio of 1.
  const QPointF beside = icon->mapToScene(QPointF(3, icon->height() / 2));
  EXPECT_EQ(shot.pixelColor(beside.toPoint()), QColor("#D93636"));
}

// The user's way: the unconfirmed account's notice over the login page, its
// Resend Email pressed once the sign-in has been forgotten.
TEST_F(LoginPages, resendEmailOnTheUnconfirmedAccountsNoticeReachesTheService) {
  // Complete except for the confirmation, so nothing else in the record can be the cause of the
  // failure.
  QJsonObject account = login::testing::completeAccount();
  account["is_confirmed"] = false;
  m_harness.server().setAccount(QJsonDocument(account).toJson(QJsonDocument::Compact));
  m_harness.settings().setUserEmail(kEmail);
  ASSERT_TRUE(m_harness.startAndWait());
  QQuickWindow* window = show("Login");
  ASSERT_NE(window, nullptr);
  type(window, "passwordField", login::testing::kPassword);
  click(window, "loginButton");
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_notices.visible(); }, kWaitMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_harness.manager().canLogin(); }, kWaitMs));
  ASSERT_EQ(m_harness.record->notices, QStringList{"ERROR LOGIN_FAILED_UNCONFIRMED_ACCOUNT"});
  // The stored token is already gone before the button is pressed, so the bearer token checked
  // below cannot come from the settings.
  EXPECT_TRUE(
      cloud::entities::OAuth2Token::readFromSettings(application::testing::testEditionName())
          .accessToken()
          .isEmpty());
  ASSERT_FALSE(m_harness.issuedSecrets.isEmpty());

  m_harness.markRequests();
  ASSERT_TRUE(desktop::testing::clickOn(desktop::testing::waitForStill(
      [&] { return noticeButton(window, QStringLiteral("Resend Email")); })));
  ASSERT_TRUE(m_harness.waitForRequest(login::testing::kResendPath));
  const QJsonObject sent = m_harness.server().requests(login::testing::kResendPath).last();
  EXPECT_EQ(sent["headers"]["Authorization"].toString(),
            "Bearer " + m_harness.issuedSecrets.front());
  // The service's 200 shows nothing.
  (void)QTest::qWaitFor([&] { return m_harness.record->notices.size() > 1; }, 2000);
  EXPECT_EQ(m_harness.record->notices, QStringList{"ERROR LOGIN_FAILED_UNCONFIRMED_ACCOUNT"});
  EXPECT_FALSE(m_notices.visible());
}

TEST_F(LoginPages, localizationPageListsTheChoicesAndApplies) {
  ASSERT_TRUE(m_harness.startAndWait());
  ASSERT_TRUE(m_harness.signInAndWait(kEmail, login::testing::kPassword));
  ASSERT_EQ(m_harness.record->pages.last(), ApplicationPage::LOCALIZATION);
  QQuickWindow* window = show("Localization");
  ASSERT_NE(window, nullptr);
  for (const char* box : {"languageBox", "countryBox", "unitsBox"}) {
    SCOPED_TRACE(box);
    ASSERT_NE(item(window, box), nullptr);
    // More than one entry shows that the lists were filled through the page connection made in
    // SetUp().
    EXPECT_GT(item(window, box)->property("count").toInt(), 1);
    // A box with nothing selected would report -1.
    EXPECT_GE(item(window, box)->property("currentIndex").toInt(), 0);
  }
  EXPECT_TRUE(item(window, "logoutButton")->property("enabled").toBool());
  EXPECT_FALSE(
      desktop::testing::saveScreenshot("localization-page", desktop::testing::grab(*window))
          .isEmpty());
  // Created before the click, because applying passes through the version check and the start page
  // only follows later.
  QSignalSpy startup(&m_harness.manager(), &LoginManager::switchedToStartupPage);
  click(window, "applyButton");
  ASSERT_TRUE(startup.wait(kWaitMs));
  EXPECT_TRUE(m_harness.localization().userLocalizationSettingsValid());
}

}  // namespace
