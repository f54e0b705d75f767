// The share history page and the link popup on screen (xvfb), the history
// loaded from the cloud test server for a real project, and the popup as
// the share page opens it when a share has finished. The screenshots are
// kept in the build's "screenshots" folder.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml>

#include <optional>

#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/testing/CloudTestSession.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/qml/QmlRegistrator.h"
#include "domain/core/services/pagecontrollers/ProjectSidebarController.h"
#include "domain/export/registration/QmlRegistrator.h"
#include "domain/sharetocloud/api/ShareHistoryController.h"
#include "domain/sharetocloud/services/ShareToCloudBackend.h"
#include "testing/WindowTesting.h"

// The views are in a static library: their resource is pulled in by name.
namespace {

using cloud::testing::CloudTestServer;
using desktop::testing::findItem;

// Ordered neither by id nor by time, so the order on screen has to come from sorting. Share 12 has
// three links and two layers, share 3 one link and one layer, share 7 no layer name, so the rows
// also show what happens with fields left out.
const QByteArray kHistory = R"([
  {"id": 3, "name": "Harbour survey", "upload_time": "2026-10-02T08:15:00.000Z",
   "links": {"private_link": "https://brenmark.example/p/3"},
   "layer_name_ortho": "Harbour orthomosaic"},
  {"id": 12, "name": "Brighton beach, spring flight with a long name that is elided",
   "upload_time": "2026-12-20T14:40:00.000Z",
   "links": {"private_link": "https://brenmark.example/p/12",
             "readable_link": "https://brenmark.example/r/12",
             "writable_link": "https://brenmark.example/w/12"},
   "layer_name_ortho": "Brighton orthomosaic", "layer_name_dsm": "Brighton DSM"},
  {"id": 7, "name": "Field trial", "upload_time": "2026-11-11T10:00:00.000Z",
   "links": {"private_link": "https://brenmark.example/p/7"}}])";

// Gives each test a signed-in session on a local server and an empty slot for a QML engine. A test
// fills the slot itself, since the context properties it needs, such as the open project, exist
// only once the test has begun.
class ShareHistoryWindow : public core::testing::ProjectFixture {
 protected:
  static void SetUpTestSuite() {
    // Qt Quick Controls fixes its style when the first QML importing it is loaded, so this has to
    // come before any engine loads a page.
    QQuickStyle::setStyle("Material");
    // The application's own registrators, in its order.
    core::QmlRegistrator().registerTypes();
    application::exports::QmlRegistrator().registerTypes();  // the share history page
  }
  void SetUp() override {
    ProjectFixture::SetUp();
    ASSERT_TRUE(m_server.started());
    m_session.emplace(m_server);
    cloud::testing::setDevelopmentValue(application::testing::testEditionName(),
                                        QStringLiteral("ShareBase"), m_server.webBase());
    ASSERT_EQ(m_session->signIn(), cloud::AuthenticationStatus::SUCCESS);
  }
  void TearDown() override {
    // The QML goes first: its context holds plain pointers, among them the one to the session's
    // authentication, which is destroyed further down.
    m_engine.reset();
    cloud::testing::setDevelopmentValue(application::testing::testEditionName(),
                                        QStringLiteral("ShareBase"), QVariant());
    m_session.reset();
    ProjectFixture::TearDown();
  }

  // The history page of `project` in a window, made with the inputs the
  // sidebar frame gives it, once its answer is shown.
  QQuickWindow* showHistory(Project& project, const QByteArray& answer) {
    // Planned before `loadData` below, which creates the page and so sends the request this answer
    // is for. The path is spelled with its query, the space of the second status as %20.
    m_server.plan(QStringLiteral("/api/v2/shareables/?desktop_id=") + project.projectId() +
                      QStringLiteral("&status=Processed&status=In%20progress"),
                  {CloudTestServer::body(answer)});
    m_engine.emplace();
    // The context properties have to be in place before `loadData`, as the Loader reads them as
    // soon as it is completed.
    m_engine->rootContext()->setContextProperty("shownProject", &project);
    m_engine->rootContext()->setContextProperty("shownAuthProvider", &m_session->authentication());
    m_engine->rootContext()->setContextProperty("shownSidebar", &m_sidebar);
    // `setSource` hands the inputs over as initial properties, so the page has its project and
    // provider from the moment it is created. Setting the source alone would create it without
    // them.
    m_engine->loadData(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: 560; height: 640; visible: true; color: "white"
          // a sidebar's width; the popup opens over the whole window
          Loader {
            width: 360; height: parent.height
            Component.onCompleted: setSource("qrc:/sharetocloud/ShareHistory.qml", {
              project: shownProject, authProvider: shownAuthProvider,
              sidebarController: shownSidebar })
          }
        })");
    if (m_engine->rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
    if (window == nullptr) return nullptr;
    // The page asked for its history as it was made; the answer comes with
    // the event loop.
    QQuickItem* page = window->contentItem()->childItems().first()->childItems().value(0);
    // The Loader is the window's first item and the page the Loader's first child. `value(0)`
    // gives null when the page failed to load, so the caller's check for a null window reports it.
    auto* controller =
        page ? page->property("controller").value<ShareHistoryController*>() : nullptr;
    if (controller == nullptr) return nullptr;
    // Attached before the event loop runs again, so the signal cannot slip by between the page's
    // request and this spy.
    QSignalSpy loaded(controller, &ShareHistoryController::sharedProjectsChanged);
    if (!QTest::qWaitForWindowExposed(window)) return nullptr;
    // The answer may already have come while the window was being exposed. Calling `wait` then
    // would look for a second signal and time out, hence the check of the spy first.
    if (loaded.isEmpty() && !loaded.wait(20000)) return nullptr;
    // Gives the list time to create and place its rows after the model has changed, before a test
    // looks them up or takes a screenshot.
    QTest::qWait(200);
    return window;
  }

  CloudTestServer m_server;
  std::optional<cloud::testing::CloudTestSession> m_session;
  // Holds the content the page last asked for.
  ProjectSidebarController m_sidebar{nullptr};
  std::optional<QQmlApplicationEngine> m_engine;
};

TEST_F(ShareHistoryWindow, listsTheUploadsNewestFirstWithTheirLayers) {
  Project& project = open();
  QQuickWindow* window = showHistory(project, kHistory);
  ASSERT_NE(window, nullptr);
  QQuickItem* list = findItem(window->contentItem(), QStringLiteral("historyList"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->property("count").toInt(), 3);
  EXPECT_FALSE(findItem(window->contentItem(), QStringLiteral("emptyHistoryLabel"))->isVisible());
  QQuickItem* link = findItem(window->contentItem(), QStringLiteral("historyLinkField"));
  ASSERT_NE(link, nullptr);
  // The field found is the top row's. Share 12 stands second in the answer but has the highest id,
  // so a list left unsorted would show p/3 here.
  EXPECT_EQ(link->property("text").toString(), QStringLiteral("https://brenmark.example/p/12"));
  EXPECT_FALSE(
      desktop::testing::saveScreenshot("share-history", desktop::testing::grab(*window)).isEmpty());

  // The first link opens the popup with that share's three links.
  const QPointF centre = link->mapToScene(QPointF(link->width() / 2, link->height() / 2));
  // The click is sent to the window at the field's centre in scene coordinates, so it passes
  // through normal event delivery and would miss a field that is hidden or covered.
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
  QTest::qWait(400);
  // Searched among the QObject children rather than the visual items, as a popup need not be an
  // item itself.
  QObject* popup = window->findChild<QObject*>(QStringLiteral("linkPopup"));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->property("visible").toBool());
  // The answer's `writable_link` is what the popup calls the editable link.
  EXPECT_EQ(popup->property("editableLinkUrl").toString(),
            QStringLiteral("https://brenmark.example/w/12"));
  EXPECT_FALSE(
      desktop::testing::saveScreenshot("share-history-links", desktop::testing::grab(*window))
          .isEmpty());
}

TEST_F(ShareHistoryWindow, anEmptyHistorySaysSo) {
  Project& project = open();
  // An empty list is still a loaded answer: the controller signals it, and `showHistory` relies on
  // that signal to return a window.
  QQuickWindow* window = showHistory(project, "[]");
  ASSERT_NE(window, nullptr);
  QQuickItem* empty = findItem(window->contentItem(), QStringLiteral("emptyHistoryLabel"));
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->isVisible());
  EXPECT_FALSE(
      desktop::testing::saveScreenshot("share-history-empty", desktop::testing::grab(*window))
          .isEmpty());
}

TEST_F(ShareHistoryWindow, theBackActionAndEscReturnToTheSharePage) {
  Project& project = open();
  QQuickWindow* window = showHistory(project, "[]");
  ASSERT_NE(window, nullptr);
  const auto sharePage = application::SidebarContent::SHARE_TO_CLOUD;
  QQuickItem* back = findItem(window->contentItem(), QStringLiteral("backButton"));
  ASSERT_NE(back, nullptr);
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                    back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint());
  EXPECT_EQ(m_sidebar.sidebarContent(), sharePage);
  // Cleared so that Esc has to set the share page anew. With the value left from the click, the
  // last check would pass even if the key did nothing.
  m_sidebar.clearSidebarContent();
  // The page is still there to take the key, since the Loader in this window is not bound to the
  // sidebar's content.
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_EQ(m_sidebar.sidebarContent(), sharePage);
}

TEST_F(ShareHistoryWindow, publicChoicesNeedTheirOwnLinks) {
  Project& project = open();
  QQuickWindow* window = showHistory(project, "[]");
  ASSERT_NE(window, nullptr);
  QObject* popup = window->findChild<QObject*>(QStringLiteral("linkPopup"));
  ASSERT_NE(popup, nullptr);
  // The arguments are the private, public and editable link and the project's name. The first two
  // are equal on purpose. Each is wrapped in a QVariant, the type a QML function without declared
  // types takes when invoked from C++.
  QMetaObject::invokeMethod(popup, "showTripleLinksAndProject",
                            Q_ARG(QVariant, QStringLiteral("https://brenmark.example/p/1")),
                            Q_ARG(QVariant, QStringLiteral("https://brenmark.example/p/1")),
                            Q_ARG(QVariant, QStringLiteral("https://brenmark.example/w/1")),
                            Q_ARG(QVariant, QStringLiteral("Dunes")));
  QTest::qWait(400);
  auto* publicChoice = popup->findChild<QQuickItem*>(QStringLiteral("publicChoice"));
  auto* editableChoice = popup->findChild<QQuickItem*>(QStringLiteral("editableChoice"));
  auto* linkField = popup->findChild<QQuickItem*>(QStringLiteral("linkField"));
  ASSERT_TRUE(publicChoice && editableChoice && linkField);
  EXPECT_FALSE(publicChoice->isEnabled());  // the same as the private link
  EXPECT_TRUE(editableChoice->isEnabled());
  EXPECT_EQ(linkField->property("text").toString(), QStringLiteral("https://brenmark.example/p/1"));
  // Checked through its property instead of a click, so this tests how the field follows the
  // choice: from p/1 to w/1.
  editableChoice->setProperty("checked", true);
  EXPECT_EQ(linkField->property("text").toString(), QStringLiteral("https://brenmark.example/w/1"));
  EXPECT_FALSE(
      desktop::testing::saveScreenshot("share-link-choices", desktop::testing::grab(*window))
          .isEmpty());
}

TEST_F(ShareHistoryWindow, aFinishedShareOpensThePopupWithItsLinks) {
  Project& project = open();
  // No share runs here, so the backend does without a cloud provider. The test raises `shared`
  // itself and looks at what the popup makes of it.
  ShareToCloudBackend backend(&project, nullptr, &m_session->authentication(), m_progressService,
                              m_noticeService, m_usageEvents, &m_busy);
  m_engine.emplace();
  m_engine->rootContext()->setContextProperty("shareBackend", &backend);
  // The window does the share page's part: it passes the three links on in the signal's order and
  // adds the project's name, which the signal does not carry. The object name set on loading is
  // what the lookup below uses.
  m_engine->loadData(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      Window {
        width: 560; height: 640; visible: true; color: "white"
        Loader {
          id: popupLoader
          anchors.fill: parent
          source: "qrc:/sharetocloud/UploadFinishPopup.qml"
          onLoaded: { item.objectName = "sharePopup"; item.height = 400 }
        }
        Connections {
          target: shareBackend
          function onShared(privateLink, publicLink, editableLink) {
            popupLoader.item.showTripleLinksAndProject(privateLink, publicLink, editableLink,
                                                        "Beach")
          }
        }
      })");
  ASSERT_FALSE(m_engine->rootObjects().isEmpty());
  auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
  ASSERT_TRUE(window != nullptr && QTest::qWaitForWindowExposed(window));
  // The QML side lives on this thread, so its handler has run when the emit returns. The wait
  // after it is for the popup to open.
  emit backend.shared(QStringLiteral("https://brenmark.example/p/57"),
                      QStringLiteral("https://brenmark.example/r/57"),
                      QStringLiteral("https://brenmark.example/w/57"));
  QTest::qWait(400);
  QObject* popup = window->findChild<QObject*>(QStringLiteral("sharePopup"));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->property("visible").toBool());
  EXPECT_EQ(popup->property("projectName").toString(), QStringLiteral("Beach"));
  auto* publicChoice = popup->findChild<QQuickItem*>(QStringLiteral("publicChoice"));
  auto* linkField = popup->findChild<QQuickItem*>(QStringLiteral("linkField"));
  ASSERT_TRUE(publicChoice && linkField);
  // The popup starts with the private link, p/57, and changes to r/57 once the public choice is
  // checked.
  EXPECT_EQ(linkField->property("text").toString(),
            QStringLiteral("https://brenmark.example/p/57"));
  publicChoice->setProperty("checked", true);
  EXPECT_EQ(linkField->property("text").toString(),
            QStringLiteral("https://brenmark.example/r/57"));
  EXPECT_FALSE(
      desktop::testing::saveScreenshot("share-finished-links", desktop::testing::grab(*window))
          .isEmpty());
}

}  // namespace
