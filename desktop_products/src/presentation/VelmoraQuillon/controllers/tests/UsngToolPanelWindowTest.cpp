// The grid tool panel on screen over the real grid controller of an open
// project: the switches make and drop the grid engine, Go moves the map,
// and the cursor readout shows the controller's code.

#include <gtest/gtest.h>

#include <QQuickStyle>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <mutex>

#include "UiToolkit/theme/Style.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/usng/services/QmlRegistrator.h"
#include "presentation/VelmoraQuillon/controllers/UsngController.h"
#include "testing/LayoutChecking.h"
#include "testing/WindowTesting.h"

namespace {

using application::MapPosition;
using application::ProjectState;
using desktop::testing::findItem;
using quillon::controllers::UsngController;

// Loads the grid tool panel into a real window and drives it with mouse clicks against a live
// controller, project and map service. SetUp opens the project, connects the controller and then
// loads the QML. The cases find items by object name and check both what the panel shows and what
// the controller and the map service report. Controller, engine and window are made anew for each
// case.
class UsngToolPanelWindowTest : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    static std::once_flag once;
    // SetUp runs before each case, but the style and the QML types are set once per process, ahead
    // of the first QML load.
    std::call_once(once, [] {
      QQuickStyle::setStyle("Material");  // as the application shows it
      style::registerQmlTypes();
      usng::QmlRegistrator().registerTypes();
    });
    qRegisterMetaType<MapPosition>();
    Project& project = open();
    project.setProjectState(ProjectState::DEFAULT);
    controller.setProject(&project);
    controller.setMapService(&m_map);
    // Must precede loadData, since the Loader's onLoaded handler reads this name.
    engine.rootContext()->setContextProperty("usngController", &controller);
    engine.loadData(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: 480; height: 240; visible: true; color: "white"
          Loader {
            source: "qrc:/usng/UsngToolPanel.qml"
            onLoaded: { item.controller = usngController; item.mapHoverEnabled = true }
          }
        })");
    // A QML error leaves no root object, so this stops before last() is called on an empty list.
    ASSERT_FALSE(engine.rootObjects().isEmpty());
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  void TearDown() override {
    engine.rootContext()->setContextProperty("usngController", nullptr);
    ProjectFixture::TearDown();
  }

  QQuickItem* item(const char* name) const { return findItem(window->contentItem(), name); }
  // A failed ASSERT here returns from click only; the calling case runs on.
  void click(const char* name) {
    QQuickItem* target = item(name);
    ASSERT_NE(target, nullptr) << name;
    // Scene coordinates serve as window coordinates: a 40 by 30 item at (100, 10) is pressed at
    // (120, 25).
    const QPointF middle = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, middle.toPoint());
    QTest::qWait(20);
  }

  // Declared before the engine and so destroyed after it, which keeps the controller alive for the
  // QML bound to it.
  UsngController controller;
  QQmlApplicationEngine engine;
  QQuickWindow* window = nullptr;
};

TEST_F(UsngToolPanelWindowTest, thePanelDrivesTheGridAndTheMap) {
  click("usngGridButton");
  ASSERT_TRUE(controller.gridVisible());
  EXPECT_NE(controller.usngRenderBackend(), nullptr);
  EXPECT_TRUE(item("usngLabelsButton")->property("checked").toBool());

  // The readout shows the controller's code for the map centre.
  controller.setUsngCodeFromCursorPos(QGeoCoordinate(38.8895, -77.0352));
  QQuickItem* readout = item("usngCursorReference");
  ASSERT_NE(readout, nullptr);
  EXPECT_TRUE(readout->isVisible());
  EXPECT_EQ(readout->property("text").toString(), controller.cursorUsngCode());

  // Both spies are set up before the first press, and their counts run on over both presses.
  QSignalSpy centred(&m_map, &MapService::requestCenterMap);
  QSignalSpy moved(&m_map, &MapService::requestMoveMap);
  // Degrees, minutes and seconds: about 40.4461, -79.9822.
  item("usngGotoField")->setProperty("text", "40 26 46 N, 79 58 56 W");
  click("usngGoButton");
  EXPECT_EQ(centred.count(), 1);
  item("usngGotoField")->setProperty("text", "18S UJ 23487 06483");
  click("usngGoButton");
  EXPECT_EQ(moved.count(), 1);
  QTest::qWait(50);
  desktop::testing::saveScreenshot("UsngToolPanel_controller", desktop::testing::grab(*window));

  // The same button, pressed a second time, takes the grid away.
  click("usngGridButton");
  EXPECT_FALSE(controller.gridVisible());
  EXPECT_FALSE(controller.stringsVisible());
  EXPECT_FALSE(readout->isVisible());
}

// The go-to field is as wide as its hint, in each language's words.
TEST_F(UsngToolPanelWindowTest, theGoToHintIsReadWholeInEveryLanguage) {
  QQuickItem* field = item("usngGotoField");
  ASSERT_NE(field, nullptr);
  for (const char* hint : {"Enter GPS or USNG", "GPS oder USNG eingeben", "Введите GPS или USNG"}) {
    SCOPED_TRACE(hint);
    // The hint is set directly, so no translation needs to be loaded.
    field->setProperty("placeholderText", QString::fromUtf8(hint));
    QTest::qWait(50);  // laid out again
    const QStringList faults = desktop::testing::layoutFaults(item("usngToolPanel"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_GE(field->width(), 140);
  }
}

}  // namespace
