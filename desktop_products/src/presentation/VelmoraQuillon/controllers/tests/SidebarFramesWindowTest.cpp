// The left and right sidebar frames of the project view on screen over an
// open project: their width follows the collapsed flag, their loader the
// page path, and a loaded page gets the frame's controller, through which
// it switches the sidebar's content.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <optional>

#include "application/desktop_quillon_assembly/QmlServices.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "presentation/VelmoraQuillon/controllers/ProjectLeftSidebarController.h"
#include "presentation/VelmoraQuillon/controllers/ProjectRightSidebarController.h"
#include "presentation/VelmoraQuillon/controllers/tests/ProjectViewQmlTypes.h"
#include "testing/WindowTesting.h"

namespace {

using application::ProjectState;
using application::SidebarContent;
using desktop::testing::findItem;
using quillon::controllers::ProjectLeftSidebarController;
using quillon::controllers::ProjectRightSidebarController;

class SidebarFramesWindowTest : public core::testing::ProjectFixture {
 protected:
  static void SetUpTestSuite() {
    QQuickStyle::setStyle("Material");
    quillon::controllers::testing::registerProjectViewQmlTypes();
  }
  void SetUp() override {
    ProjectFixture::SetUp();
    m_project = &open();
    m_project->setProjectState(ProjectState::DEFAULT);
    m_engine.emplace();
    m_engine->rootContext()->setContextProperty("openProject", m_project);
    m_engine->rootContext()->setContextProperty("pageServices", &m_services);
    m_engine->loadData(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: 960; height: 640; visible: true; color: "white"
          Row {
            anchors.fill: parent
            Loader {
              height: parent.height
              source: "qrc:/Sidebar/ProjectLeftSidebar.qml"
              onLoaded: { item.height = Qt.binding(function() { return height }); item.services = pageServices; item.project = openProject }
            }
            Rectangle { width: 240; height: parent.height; color: "#9ccc65" }
            Loader {
              height: parent.height
              source: "qrc:/Sidebar/ProjectRightSidebar.qml"
              onLoaded: { item.height = Qt.binding(function() { return height }); item.services = pageServices; item.project = openProject }
            }
          }
        })");
    ASSERT_FALSE(m_engine->rootObjects().isEmpty());
    window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    left = findItem(window->contentItem(), "projectLeftSidebar");
    right = findItem(window->contentItem(), "projectRightSidebar");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    leftController = left->property("controller").value<ProjectLeftSidebarController*>();
    rightController = right->property("controller").value<ProjectRightSidebarController*>();
    ASSERT_NE(leftController, nullptr);
    ASSERT_NE(rightController, nullptr);
  }
  void TearDown() override {
    m_engine.reset();
    ProjectFixture::TearDown();
  }
  static QString loaderSource(QQuickItem* frame) {
    QQuickItem* loader = findItem(frame, "sidebarPageLoader");
    return loader ? loader->property("source").toUrl().toString() : QString("none");
  }

  // What the project view hands its frames: no services, and the edition
  // without boundaries, zones or formulas.
  static edition::Capabilities plainEdition() {
    edition::Capabilities capabilities;
    capabilities.customIndexFormulas = false;
    capabilities.fieldBoundaries = false;
    capabilities.managementZones = false;
    return capabilities;
  }
  application::QmlServices m_services{{}, plainEdition()};
  Project* m_project = nullptr;
  std::optional<QQmlApplicationEngine> m_engine;
  QQuickWindow* window = nullptr;
  QQuickItem* left = nullptr;
  QQuickItem* right = nullptr;
  ProjectLeftSidebarController* leftController = nullptr;
  ProjectRightSidebarController* rightController = nullptr;
};

TEST_F(SidebarFramesWindowTest, framesFollowTheProjectAndHandTheirControllerToPages) {
  EXPECT_EQ(leftController->project(), m_project);
  EXPECT_EQ(rightController->project(), m_project);
  // The right sidebar starts collapsed once it has a project; the left one
  // names no page in the default state and takes no room from the map.
  EXPECT_EQ(loaderSource(left), "");
  EXPECT_EQ(left->width(), 0);
  EXPECT_EQ(right->width(), 0);
  EXPECT_FALSE(right->isVisible());

  // Exporting opens the right sidebar on the export menu's path.
  m_project->setProjectState(ProjectState::EXPORT);
  EXPECT_GT(right->width(), 0);
  EXPECT_EQ(loaderSource(right), "qrc:/Sidebar/RightSidebar/Export/ExportMenu.qml");

  // The share page gets the right controller and switches back through it.
  rightController->setSidebarContent(SidebarContent::SHARE_TO_CLOUD);
  QTest::qWait(200);
  QQuickItem* page = findItem(right, "shareToCloudPage");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->property("sidebarController").value<QObject*>(), rightController);
  EXPECT_FALSE(desktop::testing::saveScreenshot("SidebarFrames_share",
                                                desktop::testing::grab(*window))
                   .isEmpty());
  QQuickItem* back = findItem(page, "shareBackButton");
  ASSERT_NE(back, nullptr);
  const QPointF middle = back->mapToScene(QPointF(back->width() / 2, back->height() / 2));
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, middle.toPoint());
  QTest::qWait(50);
  EXPECT_EQ(rightController->sidebarContent(), SidebarContent::EXPORT_LAYERS);

  // The share history, a page of another module, goes back to the share
  // page through the same controller.
  rightController->setSidebarContent(SidebarContent::SHARE_HISTORY);
  QTest::qWait(200);
  EXPECT_EQ(loaderSource(right), "qrc:/sharetocloud/ShareHistory.qml");
  QQuickItem* historyBack = findItem(right, "backButton");
  ASSERT_NE(historyBack, nullptr);
  QTest::mouseClick(
      window, Qt::LeftButton, Qt::NoModifier,
      historyBack->mapToScene(QPointF(historyBack->width() / 2, historyBack->height() / 2))
          .toPoint());
  QTest::qWait(50);
  EXPECT_EQ(rightController->sidebarContent(), SidebarContent::SHARE_TO_CLOUD);

  // Leaving the export state collapses it again; the left one follows the
  // state, expanding on a page and staying shut while collapsed.
  m_project->setProjectState(ProjectState::DEFAULT);
  EXPECT_EQ(right->width(), 0);
  m_project->setProjectState(ProjectState::COMPARE);
  EXPECT_EQ(loaderSource(left), "qrc:/Sidebar/LeftSidebar/Comparison.qml");
  EXPECT_GT(left->width(), 0);
  leftController->setSidebarCollapsed(true);
  EXPECT_EQ(left->width(), 0);
}

// The right sidebar makes a page named while it is collapsed (the layer page
// is named again on every layer selection) only once it opens, and keeps it
// while it is shut again.
TEST_F(SidebarFramesWindowTest, theRightPageIsMadeWhenTheSidebarOpens) {
  const QString menu = QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportMenu.qml");
  ASSERT_TRUE(rightController->sidebarCollapsed());
  rightController->setSidebarContent(SidebarContent::EXPORT_LAYERS);
  EXPECT_EQ(rightController->sidebarContentPath(), menu);
  EXPECT_EQ(loaderSource(right), "");
  EXPECT_EQ(right->property("page").value<QObject*>(), nullptr);

  rightController->setSidebarCollapsed(false);
  EXPECT_EQ(loaderSource(right), menu);
  QObject* page = right->property("page").value<QObject*>();
  EXPECT_NE(page, nullptr);
  rightController->setSidebarCollapsed(true);
  EXPECT_EQ(right->property("page").value<QObject*>(), page);
}

}  // namespace
