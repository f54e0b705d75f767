// The snapshot panel beside the project map (QtLocation without basemap) on
// the application's OpenGL 4.1 core context: the frame the controller puts
// on the map, the grey around it, the corners the overlay writes back and
// the estimates the panel shows.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>

#include "UiToolkit/quickwidgets/QmlRegistrator.h"
#include "application/desktop_common/registration/QmlRegistrator.h"
#include "domain/core/qml/QmlRegistrator.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/export/controllers/SnapshotArea.h"
#include "domain/export/controllers/SnapshotController.h"
#include "domain/export/registration/QmlRegistrator.h"
#include "domain/export/services/testing/SnapshotProjectFixture.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"
#include "testing/WindowTesting.h"

namespace {

using application::exports::SnapshotArea;
using application::exports::SnapshotController;

// A namespace-scope initialiser runs before main(), so the surface format is in place before the
// application object and its first OpenGL context exist.
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

// Adds up the distances of the three channels, ignoring alpha, from 0 for equal colours to 765 for
// black against white. A limit of 6 thus allows about two levels per channel.
int difference(QRgb pixel, const QColor& colour) {
  return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
         std::abs(qBlue(pixel) - colour.blue());
}

class SnapshotWindowTest : public snapshotTesting::SnapshotProjectFixture {
 protected:
  // QML type registration holds for the whole process, so it is done once for the suite, before
  // any engine loads a page that imports the types.
  static void SetUpTestSuite() {
    // The application's own registrators, in its order.
    core::QmlRegistrator().registerTypes();
    application::QmlRegistrator().registerTypes();
    application::exports::QmlRegistrator().registerTypes();
    quick::widgets::QmlRegistrator().registerTypes();  // the pages' file dialogs
  }
  void SetUp() override {
    SnapshotProjectFixture::SetUp();
    if (IsSkipped()) return;
    // Without a map type the project map shows its "noBasemap" item, which the first test looks
    // up.
    m_map.setMapType(application::MapType::NONE);
  }
  void TearDown() override {
    // The engine owns the window and the panel with its controller, which point at the fixture's
    // project, map and services, so it has to go first.
    m_engine.reset();
    SnapshotProjectFixture::TearDown();
  }

  // Returns null if the QML doesn't load or the window isn't exposed in time, so callers must
  // assert the result. The engine keeps ownership of the window.
  QQuickWindow* show() {
    // The names must exist before loadData(), because the loaders below read them while the window
    // is being created.
    m_engine->rootContext()->setContextProperty("theMapService", &m_map);
    m_engine->rootContext()->setContextProperty("theProject", m_project.get());
    m_engine->rootContext()->setContextProperty("theBusyState", &m_busy);
    m_engine->rootContext()->setContextProperty("theBar", &m_progressService);
    m_engine->rootContext()->setContextProperty("theNotices", &m_noticeService);
    // Wrapped as a pointer to the base recorder, so QML receives that type and not the test's own
    // recorder class.
    m_engine->rootContext()->setContextProperty(
        "theUsage", QVariant::fromValue<application::mixpanel::MixpanelRecorder*>(&m_usageEvents));
    // setSource() passes the properties in as initial values, so the pages are never created
    // without them. It runs on completion because the overlay needs view.item, which the first
    // loader has created by then.
    m_engine->loadData(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: 1200; height: 800; visible: true
          // As in the project view: the map ends where the sidebar begins.
          Loader {
            id: view
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: sidebar.left }
            source: "qrc:/map/ProjectMap.qml"
            onLoaded: { item.position = 0; item.mapService = theMapService }
          }
          Loader {
            objectName: "overlay"
            Component.onCompleted: setSource("qrc:/Workspace/MapOverlays/SnapshotMapOverlay.qml",
                                             { map: view.item.map, project: theProject })
          }
          Loader {
            id: sidebar
            objectName: "sidebar"
            anchors.right: parent.right; width: 300; height: parent.height
            Component.onCompleted: setSource("qrc:/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml",
                                             { project: theProject, sidebarController: null, mapService: theMapService,
                                               settings: null, busyStateController: theBusyState,
                                               progressService: theBar,
                                               notificationService: theNotices,
                                               usageEvents: theUsage })
          }
        })");
    if (m_engine->rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().last());
    if (!window || !QTest::qWaitForWindowExposed(window)) return nullptr;
    return window;
  }

  std::unique_ptr<QQmlApplicationEngine> m_engine = std::make_unique<QQmlApplicationEngine>();
};

TEST_F(SnapshotWindowTest, theFrameLeavesEightPixelsAroundTheMapBesideTheSidebarAndWritesItsCorners) {
  QQuickWindow* window = show();
  ASSERT_NE(window, nullptr);
  auto* map = desktop::testing::findItem(window->contentItem(), "noBasemap");
  ASSERT_NE(map, nullptr);
  // The map is reached through its child, as the parent carries mapReady and toCoordinate().
  QQuickItem* mapItem = map->parentItem();
  ASSERT_TRUE(QTest::qWaitFor([&] { return mapItem->property("mapReady").toBool(); }, 5000));
  auto* panel = desktop::testing::findItem(window->contentItem(), "exportSnapshotOptions");
  ASSERT_NE(panel, nullptr);
  auto* controller = panel->property("controller").value<SnapshotController*>();
  ASSERT_NE(controller, nullptr);
  SnapshotArea* area = controller->snapshotArea();
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(m_project->mapOverlayController()->isSnapshotExportMode());

  // The sidebar lies beside the map here, not over it, so nothing is subtracted for it. The map is
  // 1200 - 300 = 900 wide, and the frame 900 - 16 = 884.
  EXPECT_EQ(controller->menuWidth(), 0);
  EXPECT_EQ(area->originInPixels(), QPoint(8, 8));
  EXPECT_EQ(area->sizeInPixels(), QSize(884, 784));
  // The controller sets the frame in pixels; the overlay converts it to coordinates later, so the
  // corners have to be waited for.
  ASSERT_TRUE(QTest::qWaitFor([&] { return area->bottomRightCorner().isValid(); }, 5000));

  // Asks the map itself for the coordinate, as an independent check on the overlay. The false
  // turns off clipping to the viewport.
  const auto coordinateAt = [&](QPointF pixel) {
    QGeoCoordinate coordinate;
    QMetaObject::invokeMethod(mapItem, "toCoordinate", Q_RETURN_ARG(QGeoCoordinate, coordinate),
                              Q_ARG(QPointF, pixel), Q_ARG(bool, false));
    return coordinate;
  };
  // The distance is in metres, so the corners must agree within a centimetre. The far corner is 8
  // + 884 = 892 and 8 + 784 = 792.
  EXPECT_LT(area->topLeftCorner().distanceTo(coordinateAt({8, 8})), 0.01);
  EXPECT_LT(area->bottomRightCorner().distanceTo(coordinateAt({892, 792})), 0.01);
  EXPECT_EQ(controller->viewRegion().topLeft(), area->topLeftCorner());
  EXPECT_GT(controller->maxSize().width(), 0);

  // The panel shows the controller's estimates.
  auto* dimensions = desktop::testing::findItem(window->contentItem(), "snapshotDimensions");
  ASSERT_NE(dimensions, nullptr);
  EXPECT_EQ(dimensions->property("text").toString(), controller->estimatedDimensions());
  EXPECT_TRUE(controller->estimatedDimensions().endsWith("pixels"));
  EXPECT_NE(controller->estimatedDimensions(), "-1 x -1 pixels");

  QTest::qWait(200);
  const QImage frame = desktop::testing::grab(*window);
  desktop::testing::saveScreenshot("Snapshot_frame", frame);
  const qreal ratio = frame.devicePixelRatio();
  // Positions are in logical pixels, while the grabbed image holds device pixels. At a ratio of 2,
  // (450, 400) is read at (900, 800).
  const auto pixel = [&](int x, int y) { return frame.pixel(int(x * ratio), int(y * ratio)); };
  const QColor background("#e8e8e8");
  struct Case {
    const char* where;
    int x, y;
    bool grey;
  };
  // The frame spans 8 to 892 across and 8 to 792 down. The grey points lie in the 8-pixel margin
  // around it; x = 896 falls between the frame's edge and the sidebar at 900.
  const Case cases[] = {{"inside", 450, 400, false},   {"inside, near the corner", 20, 20, false},
                        {"left of the frame", 3, 400, true}, {"above the frame", 450, 3, true},
                        {"below the frame", 450, 796, true}, {"between frame and sidebar", 896, 400, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const QRgb shown = pixel(c.x, c.y);
    if (c.grey) {
      // Outside the frame the background must be clearly tinted, by more than 50 levels per
      // channel on average; inside it must be left as it is.
      EXPECT_GT(difference(shown, background), 150);
    } else {
      EXPECT_LE(difference(shown, background), 6);
    }
  }
  // A dash at the top-left corner, a gap after it.
  EXPECT_LE(difference(pixel(10, 8), QColor("#303030")), 6);
  // Two pixels along the top edge is still dash and eleven is already gap, so the pattern has to
  // start at the corner.
  EXPECT_LE(difference(pixel(19, 8), background), 6);
}

TEST_F(SnapshotWindowTest, theFrameGoesWithTheProject) {
  QQuickWindow* window = show();
  ASSERT_NE(window, nullptr);
  auto* overlay = desktop::testing::findItem(window->contentItem(), "snapshotMapOverlay");
  ASSERT_NE(overlay, nullptr);
  // The overlay must be seen first, or its disappearance below would prove nothing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->isVisible(); }, 5000));
  auto* panel = desktop::testing::findItem(window->contentItem(), "exportSnapshotOptions");
  ASSERT_NE(panel, nullptr);
  // Clearing the panel's property reaches the controller at once, so the project is checked
  // without waiting. The overlay follows the project's property and may hide a little later.
  panel->setProperty("project", QVariant::fromValue<QObject*>(nullptr));
  EXPECT_FALSE(m_project->customProperties()->value("snapshotArea").isValid());
  EXPECT_FALSE(m_project->mapOverlayController()->isSnapshotExportMode());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !overlay->isVisible(); }, 5000));
  auto* dimensions = desktop::testing::findItem(window->contentItem(), "snapshotDimensions");
  ASSERT_NE(dimensions, nullptr);
  // With no project the text is empty, not the placeholder used for an unknown size.
  EXPECT_EQ(dimensions->property("text").toString(), QString());
  QTest::qWait(400);  // the switches' animations
  desktop::testing::saveScreenshot("Snapshot_noProject", desktop::testing::grab(*window));
}

}  // namespace
