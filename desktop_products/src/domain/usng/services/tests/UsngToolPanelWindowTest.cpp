// The grid tool panel on screen over recording grid tools: the go-to field's validity, error and
// submission, the switches, the colour picker and the cursor readout.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <mutex>

#include "UiToolkit/theme/Style.h"
#include "domain/usng/services/QmlRegistrator.h"
#include "domain/usng/services/tests/RecordingUsngController.h"
#include "testing/WindowTesting.h"

namespace {

using desktop::testing::findItem;

// Puts the real panel in a window and drives it with mouse and key events; the controller is a
// recording one, whose state tells the tests what the panel asked for. An assertion that fails in
// SetUp keeps the test body from running, so tests use window and panel unchecked.
class UsngToolPanelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static std::once_flag once;
    std::call_once(once, [] {
      style::registerQmlTypes();
      usng::QmlRegistrator().registerTypes();
    });
  }

  void SetUp() override {
    controller.setColor(QColor("#0091ea"));
    // Has to precede loadData, since the onLoaded handler assigns this context property to the
    // panel.
    engine.rootContext()->setContextProperty("controller", &controller);
    engine.loadData(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: 480; height: 240; visible: true; color: "white"
          Loader {
            source: "qrc:/usng/UsngToolPanel.qml"
            onLoaded: { item.controller = controller; item.mapHoverEnabled = true }
          }
        })");
    ASSERT_FALSE(engine.rootObjects().isEmpty());
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    panel = findItem(window->contentItem(), "usngToolPanel");
    ASSERT_NE(panel, nullptr);
  }

  QQuickItem* item(const char* name) const { return findItem(window->contentItem(), name); }
  // Clicks the middle of the item in window coordinates, so whatever lies on top there gets the
  // event, as with a real mouse. The item must be visible and laid out. A missing item fails here
  // but ends just this helper, not the calling test.
  void click(const char* name) {
    QQuickItem* target = item(name);
    ASSERT_NE(target, nullptr) << name;
    const QPointF middle = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, middle.toPoint());
    QTest::qWait(20);
  }

  usng::testing::RecordingUsngController controller;  // outlives the pages
  QQmlApplicationEngine engine;
  QQuickWindow* window = nullptr;
  QQuickItem* panel = nullptr;
};

TEST_F(UsngToolPanelTest, theGoToFieldValidatesTrimmedTextAndSubmitsItWhenValid) {
  const struct {
    const char* text;
    // The two flags are not opposites: blank text shows no error and still cannot be submitted,
    // while 90 30 00 N is 90.5 degrees, past the pole, and is an error.
    bool error;
    bool go;
  } cases[] = {
      {"", false, false},
      {"   ", false, false},
      {"  18s uj 23487 06483 ", false, true},
      {"45.5, -73.2", false, true},
      {"40 26 46 N, 79 58 56 W", false, true},
      {"91, 0", true, false},
      {"90 30 00 N, 10 00 00 E", true, false},
      {"hello", true, false},
  };
  QQuickItem* field = item("usngGotoField");
  ASSERT_NE(field, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    field->setProperty("text", QString::fromUtf8(c.text));
    EXPECT_EQ(item("usngGotoError")->isVisible(), c.error);
    EXPECT_EQ(item("usngGoButton")->isEnabled(), c.go);
  }

  field->setProperty("text", "  18s uj 23487 06483 ");
  desktop::testing::saveScreenshot("UsngToolPanel_valid", desktop::testing::grab(*window));
  click("usngGoButton");
  // The blanks are trimmed, the lower-case letters kept.
  EXPECT_EQ(controller.lastGoto, "18s uj 23487 06483");
  field->setProperty("text", "45.5, -73.2");
  // Key events go to the item with focus, and the click on the button may have taken it from the
  // field.
  field->forceActiveFocus();
  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_EQ(controller.lastGoto, "45.5, -73.2");
  // Enter on an invalid text submits nothing.
  field->setProperty("text", "hello");
  QTest::keyClick(window, Qt::Key_Return);
  // One from the button and one from Return; the invalid text added none.
  EXPECT_EQ(controller.gotoCount, 2);
  desktop::testing::saveScreenshot("UsngToolPanel_invalid", desktop::testing::grab(*window));
}

TEST_F(UsngToolPanelTest, switchesColourAndTheCursorReadout) {
  click("usngGridButton");
  EXPECT_TRUE(controller.gridVisible());
  click("usngLabelsButton");
  EXPECT_TRUE(controller.stringsVisible());
  click("usngLabelsButton");
  EXPECT_FALSE(controller.stringsVisible());

  click("usngColourButton");
  QQuickItem* swatch = item("usngColour2");
  ASSERT_NE(swatch, nullptr);
  // Read from the swatch, so the test holds for whatever palette the panel offers.
  const QColor picked = swatch->property("color").value<QColor>();
  // click() computes its target from the item's size, so the popup has to be laid out first.
  EXPECT_TRUE(QTest::qWaitFor([&] { return swatch->isVisible() && swatch->width() > 0; }, 2000));
  QTest::qWait(300);  // the popup's opening transition
  click("usngColour2");
  EXPECT_EQ(controller.color(), picked);

  // The readout shows while the grid is on, the map reports the cursor and
  // there is a reference.
  QQuickItem* readout = item("usngCursorReference");
  ASSERT_NE(readout, nullptr);
  // The grid and the hover flag are on here; only the reference is missing.
  EXPECT_FALSE(readout->isVisible());
  controller.setCursorUsngCode(
      "18S UJ 234<font color=\"#888888\">87</font> 064<font color=\"#888888\">83</font>");
  EXPECT_TRUE(readout->isVisible());
  EXPECT_TRUE(item("usngCursorHeading")->isVisible());
  QTest::qWait(50);
  desktop::testing::saveScreenshot("UsngToolPanel_readout", desktop::testing::grab(*window));
  panel->setProperty("mapHoverEnabled", false);
  EXPECT_FALSE(readout->isVisible());
  panel->setProperty("mapHoverEnabled", true);
  // Hovering is restored first, so that switching the grid off is the one thing that can hide the
  // readout.
  click("usngGridButton");
  EXPECT_FALSE(controller.gridVisible());
  EXPECT_FALSE(readout->isVisible());
}

}  // namespace
