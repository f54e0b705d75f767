// A project page in QML bound to an open project (xvfb): the layers list and
// the selected layer, the page mode, the tool buttons through the toolbar
// controller, a sidebar's page, the attachment viewer, and the left and right
// maps, screenshotted in DEFAULT, COMPARE (split) and ANNOTATE (from the
// default view and straight from COMPARE). The screenshots are kept in the
// build's "screenshots" folder.

#include <gtest/gtest.h>

#include <gdal_priv.h>

#include <QColor>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <string>

#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/map/MapQml.h"
#include "domain/core/services/pagecontrollers/MediaController.h"
#include "domain/core/services/pagecontrollers/ProjectSidebarController.h"
#include "domain/core/services/toolbar/ProjectToolbarController.h"
#include "testing/WindowTesting.h"

namespace {

using application::SidebarContent;
using Mode = application::ProjectState;

// The application's surface format, set before any window exists.
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

// These repeat the colours written in kPage and are compared with single screenshot pixels
// exactly, so a colour changed in one place has to change in the other.
const QColor kLeftMap("#e8e8e8");
const QColor kRightMap("#b0c4de");
const QColor kAnnotating("#ff9800");
const QColor kViewer("#101010");

// kPage prints the sidebar path as text and loads neither page; the tests compare only the
// strings.
constexpr char kAnnotationsPage[] = "qrc:/Sidebar/RightSidebar/Annotations.qml";
constexpr char kComparisonPage[] = "qrc:/Sidebar/LeftSidebar/Comparison.qml";

// Buttons carry the toolbar's identifiers: DEFAULT_VIEW 12, SPLIT_SCREEN 9,
// ANNOTATE_ADD_POINT 5.
const char* const kPage = R"(
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
  width: 900; height: 520; visible: true; color: "#202020"
  readonly property var modeNames: ({0: "DEFAULT", 4: "COMPARE", 7: "ANNOTATE"})
  property string processed: ""
  Connections {
    target: project.toolbarController
    function onButtonClickProcessed(buttonId) { processed = "" + buttonId }
  }

  Row {
    x: 230; y: 4; spacing: 6
    Repeater {
      model: [{name: "DEFAULT_VIEW", id: 12, mode: 0}, {name: "SPLIT_SCREEN", id: 9, mode: 4},
              {name: "ANNOTATE_ADD_POINT", id: 5, mode: 7}]
      delegate: Rectangle {
        objectName: "button " + modelData.name
        width: 150; height: 32; radius: 4
        color: project.projectState === modelData.mode ? "#3080ff" : "#404040"
        Text { anchors.centerIn: parent; text: modelData.name; color: "white"; font.pixelSize: 13 }
        MouseArea {
          anchors.fill: parent
          onClicked: project.toolbarController.buttonClicked(modelData.id)
        }
      }
    }
    Rectangle {
      objectName: "button photos"
      width: 90; height: 32; radius: 4; color: "#404040"
      Text { anchors.centerIn: parent; text: "Photos"; color: "white"; font.pixelSize: 13 }
      MouseArea { anchors.fill: parent; onClicked: media.showImagesWithMediaOverlay(null) }
    }
  }

  Column {
    x: 10; y: 44; spacing: 8; width: 210
    ListView {
      width: 210; height: 130; interactive: false
      model: project.layersModel
      currentIndex: project.layersModel.selectedIndex
      delegate: Rectangle {
        objectName: "layer " + displayName
        width: 210; height: 40
        color: ListView.isCurrentItem ? "#3080ff" : "#303030"
        Text {
          x: 8; width: parent.width - 16; anchors.verticalCenter: parent.verticalCenter
          text: displayName; color: "white"; font.pixelSize: 13; elide: Text.ElideRight
        }
        MouseArea { anchors.fill: parent; onClicked: project.setSelectedLayer(model.id) }
      }
    }
    Text {
      objectName: "mode"; color: "white"; font.pixelSize: 15
      text: modeNames[project.projectState] || ("" + project.projectState)
    }
    Text {
      objectName: "selected"; color: "white"; font.pixelSize: 13; width: 210; elide: Text.ElideRight
      text: project.selectedLayer ? project.selectedLayer.displayName : "none"
    }
    Text {
      objectName: "sidebar"; color: "#a0a0a0"; font.pixelSize: 11; width: 210; wrapMode: Text.WrapAnywhere
      text: sidebar.sidebarContentPath
    }
  }

  Item {
    id: maps
    x: 230; y: 44; width: 660; height: 466
    readonly property bool two: project.mapDisplayMode === 1 || project.mapDisplayMode === 2
    Loader {
      objectName: "left map"
      width: maps.two ? maps.width / 2 : maps.width; height: maps.height
      source: "qrc:/map/ProjectMap.qml"
      onLoaded: { item.position = 0; item.backgroundColor = "#e8e8e8"; item.mapService = theMapService }
    }
    Loader {
      objectName: "right map"
      x: maps.width / 2; width: maps.width / 2; height: maps.height
      visible: maps.two
      source: "qrc:/map/ProjectMap.qml"
      onLoaded: { item.position = 1; item.backgroundColor = "#b0c4de"; item.mapService = theMapService }
    }
    Rectangle {  // the split line of the SPLIT display
      visible: project.mapDisplayMode === 1
      x: maps.width / 2 - 2; width: 4; height: maps.height; color: "white"
    }
    Text {
      objectName: "left label"; x: 8; y: 8; font.pixelSize: 14
      text: project.selectedLayer ? project.selectedLayer.displayName : ""
    }
    Text {
      objectName: "right label"; x: maps.width / 2 + 8; y: 8; font.pixelSize: 14; visible: maps.two
      text: project.rightMapSelectedLayer ? project.rightMapSelectedLayer.displayName : ""
    }
    Rectangle {
      objectName: "annotating"
      visible: project.projectState === 7
      x: 8; y: maps.height - 48; width: 140; height: 40; radius: 6; color: "#ff9800"
      Text { anchors.centerIn: parent; text: "Annotating"; font.pixelSize: 14 }
    }
  }

  Rectangle {
    objectName: "viewer"
    anchors.fill: parent; color: "#101010"; visible: media.controlOverlayVisible
    Text { anchors.centerIn: parent; text: "Attachments"; color: "white"; font.pixelSize: 20 }
    MouseArea { anchors.fill: parent; onClicked: media.hideMediaOverlay() }
  }
}
)";

// Runs kPage against a real project with two image layers. Clicks enter through the window, pass
// through the toolbar or media controller to the project, and come back through QML bindings as
// texts, colours and visibility, which the tests read next to the project's own state. The sidebar
// is driven by the project's mode signal alone.
class ProjectPageWindowTest : public core::testing::ProjectFixture {
 protected:
  static void SetUpTestSuite() {
    map::initQmlResources();
    // Registers GDAL's raster drivers; without them it could not open the layers' files.
    GDALAllRegister();
    // What the application's QML registrators make known of these types.
    qRegisterMetaType<LayersListModel*>();
    qRegisterMetaType<AbstractLayerItem*>();
    qRegisterMetaType<ProjectToolbarController*>();
    qRegisterMetaType<AttachmentModel*>();
  }

  void SetUp() override {
    ProjectFixture::SetUp();
    // When this skips, the rest of the set-up does not run, so the layer and window pointers stay
    // null. GoogleTest still calls TearDown(), which then finds no root objects to delete.
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    const std::string data = folders().dataFolder().toStdString();
    QDir().mkpath(QString::fromStdString(data));
    Project& project = open();
    // The orthomosaic first: making it sets GDAL up.
    m_ortho =
        addImageLayer(project, QString::fromStdString(core::testing::brightonOrthomosaic(data)), 2);
    // Dated 2 January 2020, one day before the orthomosaic's 3 January, so the two differ in date
    // although they are added in the opposite order. The type is given outright instead of being
    // taken from the raster.
    m_dsm = addImageLayer(project, QString::fromStdString(core::testing::dsmCopy(data)), 1,
                          application::ImageLayerType::DSM);
    // The edition's sidebar controller shows a page per mode.
    QObject::connect(&project, &Project::projectStateChanged, &m_sidebar, [this](Mode, Mode mode) {
      // The second argument of the signal is the mode being entered. Modes without a page here
      // clear the path, which is why the tests expect an empty sidebar text in DEFAULT.
      if (mode == Mode::ANNOTATE)
        m_sidebar.setSidebarContent(SidebarContent::ANNOTATIONS, kAnnotationsPage);
      else if (mode == Mode::COMPARE)
        m_sidebar.setSidebarContent(SidebarContent::COMPARISON, kComparisonPage);
      else
        m_sidebar.clearSidebarContent();
    });
    // Comes after the connection above, so the sidebar follows this first change too, and before
    // the page loads, so its bindings start from a project in DEFAULT.
    project.setProjectState(Mode::DEFAULT);

    // The names have to exist before loadData(): the map loaders' onLoaded handlers use
    // theMapService once and are not run again if it appears later. The context does not own these
    // objects, so they must outlive the page.
    m_engine.rootContext()->setContextProperty("project", &project);
    m_engine.rootContext()->setContextProperty("sidebar", &m_sidebar);
    m_engine.rootContext()->setContextProperty("media", &m_media);
    m_engine.rootContext()->setContextProperty("theMapService", &m_map);
    m_engine.loadData(kPage);
    // A mistake in the QML text shows up here, since loading then leaves no root object.
    ASSERT_FALSE(m_engine.rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().first());
    ASSERT_NE(m_window, nullptr);
    // Clicks and screenshots need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
  }
  void TearDown() override {
    m_engine.clearComponentCache();
    // The page goes before the base class resets the project, because its bindings still refer to
    // the project and its models. rootObjects() returns a copy of the list, so deleting while
    // looping does not disturb the iteration.
    for (QObject* root : m_engine.rootObjects()) delete root;
    ProjectFixture::TearDown();
  }

  QQuickItem* item(const QString& name) const {
    // Looks up the objectName set in kPage, such as "button SPLIT_SCREEN" or "layer " followed by
    // the display name. A miss fails the test without stopping it, so callers check for null.
    QQuickItem* found = desktop::testing::findItem(m_window->contentItem(), name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  QString text(const QString& name) const {
    QQuickItem* found = item(name);
    // A missing item also gives an empty string, but item() has by then recorded a failure, so a
    // check for an empty text cannot hide it.
    return found ? found->property("text").toString() : QString();
  }
  void click(const QString& name) {
    QQuickItem* target = item(name);
    if (!target) return;
    // The click goes to the window at the item's centre, so whatever lies on top there receives
    // it. For the 150 by 32 DEFAULT_VIEW button at (230, 4) that is (305, 20).
    const QPointF centre(target->width() / 2, target->height() / 2);
    QTest::mouseClick(m_window, Qt::LeftButton, {}, target->mapToScene(centre).toPoint());
    // Lets queued events run, so that bindings and delegates have caught up before the next check.
    QTest::qWait(50);
  }
  QImage grabAndKeep(const char* name) {
    QTest::qWait(200);  // the maps settle
    const QImage shot = desktop::testing::grab(*m_window);
    EXPECT_FALSE(desktop::testing::saveScreenshot(name, shot).isEmpty());
    return shot;
  }
  // The colour inside the map area, in its left and right halves.
  static QColor leftHalf(const QImage& shot) { return shot.pixelColor(400, 300); }
  // The map area runs from x 230 to 890, so its halves meet at 560, with 400 to the left and 750
  // to the right. Height 300 stays clear of the labels at the top and the badge at the bottom.
  // With a single map both points lie on the left map, which then fills the whole width.
  static QColor rightHalf(const QImage& shot) { return shot.pixelColor(750, 300); }

  ImageLayerItem* m_dsm = nullptr;
  ImageLayerItem* m_ortho = nullptr;
  ProjectSidebarController m_sidebar{nullptr};
  MediaController m_media{nullptr};
  // Declared after the two controllers and so destroyed before them, and before the fixture's
  // services in the base class.
  QQmlApplicationEngine m_engine;
  // The engine's root object, deleted in TearDown().
  QQuickWindow* m_window = nullptr;
};

// One continuous walk through the modes, in which each step starts from what the step before left
// on screen; moving or removing a step changes what the later ones test.
TEST_F(ProjectPageWindowTest, modesOnScreen) {
  // DEFAULT: one map; the clicked layer is selected and shown on it.
  click("layer " + m_ortho->displayName());
  EXPECT_EQ(m_project->selectedLayer(), m_ortho);
  QImage shot = grabAndKeep("project-page-default");
  EXPECT_EQ(text("mode"), "DEFAULT");
  EXPECT_EQ(text("selected"), m_ortho->displayName());
  EXPECT_EQ(text("left label"), m_ortho->displayName());
  EXPECT_EQ(leftHalf(shot), kLeftMap);
  // The right half shows the left map's colour because the second map is hidden and the first
  // takes its place.
  EXPECT_EQ(rightHalf(shot), kLeftMap);
  EXPECT_TRUE(text("sidebar").isEmpty());

  // COMPARE, split: the right map shows the elevation layer.
  click("button SPLIT_SCREEN");
  shot = grabAndKeep("project-page-compare-split");
  EXPECT_EQ(text("mode"), "COMPARE");
  // CompareState::init() sets DOUBLE, so SPLIT here shows that the button's own display choice
  // holds after the mode was entered.
  EXPECT_EQ(m_project->mapDisplayMode(), application::MapDisplayMode::SPLIT);
  // The page keeps the identifier as text, so "9" is turned back into a number before it is
  // compared.
  EXPECT_EQ(m_window->property("processed").toInt(),
            int(application::ProjectToolbarButtonId::SPLIT_SCREEN));
  // The project has only two layers and the orthomosaic is selected on the left, which leaves the
  // elevation layer for the right.
  EXPECT_EQ(text("right label"), m_dsm->displayName());
  EXPECT_EQ(leftHalf(shot), kLeftMap);
  EXPECT_EQ(rightHalf(shot), kRightMap);
  EXPECT_EQ(text("sidebar"), kComparisonPage);

  // ANNOTATE, from the default view: one map, with the annotation tools.
  click("button DEFAULT_VIEW");
  // Leaving COMPARE resets the display in the state's destructor; the button pressed next
  // therefore starts from one map.
  EXPECT_EQ(m_project->mapDisplayMode(), application::MapDisplayMode::NORMAL);
  click("button ANNOTATE_ADD_POINT");
  shot = grabAndKeep("project-page-annotate");
  EXPECT_EQ(text("mode"), "ANNOTATE");
  EXPECT_EQ(m_project->mapDisplayMode(), application::MapDisplayMode::NORMAL);
  EXPECT_EQ(rightHalf(shot), kLeftMap);
  QQuickItem* badge = item("annotating");
  ASSERT_NE(badge, nullptr);
  // The badge starts at (238, 462): 230 + 8 across and 44 + 466 - 48 down. The point (4, 20)
  // inside it lands on (242, 482), near the left edge at half height, away from both the rounded
  // corners and the centred text.
  EXPECT_EQ(shot.pixelColor(badge->mapToScene(QPointF(4, 20)).toPoint()), kAnnotating);
  EXPECT_EQ(text("sidebar"), kAnnotationsPage);

  // The attachment viewer covers the page until it is clicked away.
  click("button photos");
  shot = grabAndKeep("project-page-attachments");
  EXPECT_EQ(m_media.state(), application::MediaControllerState::IMAGE);
  // The viewer fills the window, so the map's sample point now shows its colour; the caption sits
  // around the window's centre, well to the left of x 750.
  EXPECT_EQ(rightHalf(shot), kViewer);
  // The viewer is the last child of the window and lies over everything, so its own mouse area
  // gets this click and not the page underneath.
  click("viewer");
  EXPECT_FALSE(m_media.controlOverlayVisible());
  shot = grabAndKeep("project-page-annotate-again");
  EXPECT_EQ(rightHalf(shot), kLeftMap);

  // Leaves ANNOTATE by the toolbar, which also has to clear the sidebar page again.
  click("button DEFAULT_VIEW");
  EXPECT_EQ(text("mode"), "DEFAULT");
  EXPECT_TRUE(text("sidebar").isEmpty());
}

// One click on the annotating button while the maps are compared: one map,
// the button lit, the annotation page and the point being placed.
TEST_F(ProjectPageWindowTest, annotatingStraightFromTheComparison) {
  click("layer " + m_ortho->displayName());
  click("button SPLIT_SCREEN");
  // Asserted, not merely expected: without a running comparison the click below would test an
  // ordinary change from DEFAULT.
  ASSERT_EQ(text("mode"), "COMPARE");
  ASSERT_EQ(text("right label"), m_dsm->displayName());

  click("button ANNOTATE_ADD_POINT");
  const QImage shot = grabAndKeep("project-page-annotate-from-compare");
  EXPECT_EQ(text("mode"), "ANNOTATE");
  QQuickItem* button = item("button ANNOTATE_ADD_POINT");
  ASSERT_NE(button, nullptr);
  // The button's colour is bound to the project's mode and turns to this blue only while the mode
  // is 7, ANNOTATE.
  EXPECT_EQ(button->property("color").value<QColor>(), QColor("#3080ff"));
  EXPECT_EQ(text("sidebar"), kAnnotationsPage);
  // No DEFAULT step lies between the two modes here, so this and the next check depend on
  // CompareState's destructor putting back the single map and dropping the comparison layers.
  EXPECT_EQ(m_project->mapDisplayMode(), application::MapDisplayMode::NORMAL);
  EXPECT_EQ(m_project->rightMapSelectedLayer(), nullptr);
  EXPECT_EQ(rightHalf(shot), kLeftMap);
  QQuickItem* badge = item("annotating");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(shot.pixelColor(badge->mapToScene(QPointF(4, 20)).toPoint()), kAnnotating);
  // The mode alone says only that annotating was entered. These two checks show that the same
  // click also began adding, and with a point.
  EXPECT_EQ(m_project->annotationBackend()->annotationState(), application::AnnotationState::ADD);
  EXPECT_EQ(m_project->annotationBackend()->addedGeometryType(), application::GeometryType::POINT);
  // The layer chosen at the start stays selected through both mode changes.
  EXPECT_EQ(text("selected"), m_ortho->displayName());
}

}  // namespace
