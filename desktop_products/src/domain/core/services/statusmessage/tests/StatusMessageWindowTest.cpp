// The status strip on screen (xvfb): a WARNING message with its colour and
// icon, and the INFO colour of a strip without a model. The screenshots are
// kept in the build's "screenshots" folder.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include "UiToolkit/theme/DarkPalette.h"
#include "UiToolkit/theme/Fonts.h"
#include "UiToolkit/theme/Style.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/statusmessage/StatusMessageService.h"
#include "domain/core/services/statusmessage/StatusMessageWindowBackend.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

using statusMessage::Code;

// Renders the strip in a real window and judges it by pixels and by items found by name. The
// sampled positions only fit the 470 by 80 window that show() asks for: y 40 is its middle.
// barColor reads a single pixel and iconInk counts bright ones.
class StatusStrip : public ::testing::Test {
 protected:
  // Runs once, before the first test. The style has to be chosen before any QML that uses the
  // controls is loaded, and the types must be registered before a document imports them.
  static void SetUpTestSuite() {
    QQuickStyle::setStyle("Material");
    style::appendFontsDatabase(application::paths::fontsResourcesFolder());
    style::registerQmlTypes();
    statusMessage::registerQmlTypes();
  }

  // A window with the strip, bound to `backend` (null: no model).
  QQuickWindow* show(StatusMessageWindowBackend* backend) {
    return desktop::testing::showInWindow(m_engine, "qrc:/qml/StatusMessageWindow.qml", backend,
                                          QSize(470, 80), "#303030");
  }

  // Pixels close to `color` in the bar (left of the icon, mid height).
  static QColor barColor(const QImage& shot) { return shot.pixelColor(14, 40); }
  // Light pixels where the icon stands.
  static int iconInk(const QImage& shot) {
    // Looks at a square of 20 by 20 pixels, x 20 to 39 and y 30 to 49, so the count lies between 0
    // and 400. A pixel counts when its grey value exceeds 200 of 255.
    int count = 0;
    for (int y = 30; y < 50; ++y) {
      for (int x = 20; x < 40; ++x) count += qGray(shot.pixel(x, y)) > 200 ? 1 : 0;
    }
    return count;
  }

  // Belongs to the fixture, so each test has its own engine, and it outlives the source and
  // backend that are local to the test body.
  QQmlApplicationEngine m_engine;
};

TEST_F(StatusStrip, aWarningShowsItsColourIconAndTexts) {
  StatusMessageService source;
  StatusMessageWindowBackend backend(source);
  // Shown before the window exists: the backend already holds the record, so the strip must take
  // it from the first reading of the properties, not from a change signal.
  source.showMessage(
      StatusMessageService::composeMessage(Code::BOUNDARY_TOO_LARGE_FOR_SATELLITE_DOWNLOAD));
  QQuickWindow* window = show(&backend);
  ASSERT_NE(window, nullptr);
  const QImage shot = desktop::testing::grab(*window);
  EXPECT_FALSE(desktop::testing::saveScreenshot("status-strip-warning", shot).isEmpty());
  EXPECT_EQ(barColor(shot), QColor("#E08A00"));
  // More than 15 of the 400 pixels must be bright; an icon that failed to draw would leave the
  // bar's colour there.
  EXPECT_GT(iconInk(shot), 15);
  auto* title = desktop::testing::findItem(window->contentItem(), "statusTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->property("text").toString(), "Area is too large for satellite download");
  auto* icon = desktop::testing::findItem(window->contentItem(), "statusIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->property("source").toUrl(), QUrl("qrc:/statusmessage/images/warning.svg"));
  EXPECT_EQ(icon->property("status").toInt(), 1);  // Image.Ready

  // Withdrawn: the strip goes.
  source.hideMessage();
  // Runs the event loop briefly so the QML side can react before it is read.
  QTest::qWait(20);
  // The strip is reached as the icon's parent, so moving the icon in the QML to another parent
  // changes what is checked here.
  auto* strip = qobject_cast<QQuickItem*>(icon->parentItem());
  ASSERT_NE(strip, nullptr);
  EXPECT_FALSE(strip->isVisible());
}

TEST_F(StatusStrip, withoutAModelTheStripIsEmptyInTheInfoColour) {
  QQuickWindow* window = show(nullptr);
  ASSERT_NE(window, nullptr);
  const QImage shot = desktop::testing::grab(*window);
  EXPECT_FALSE(desktop::testing::saveScreenshot("status-strip-info-without-model", shot).isEmpty());
  EXPECT_EQ(barColor(shot), DarkPalette::getPrimaryBlue());
  EXPECT_GT(iconInk(shot), 15);
  auto* text = desktop::testing::findItem(window->contentItem(), "statusText");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->property("text").toString().isEmpty());
  auto* icon = desktop::testing::findItem(window->contentItem(), "statusIcon");
  EXPECT_EQ(icon->property("source").toUrl(), QUrl("qrc:/statusmessage/images/info-16.svg"));
  // The enumerations as QML reads them.
  QQmlComponent component(&m_engine);
  // Assigning the enumeration values to int properties lets the test read back the numbers QML
  // sees. A misspelt or unregistered name would not give 1.
  component.setData(R"(
    import QtQuick 2.15
    import com.velmora.Backend 1.0
    QtObject { property int warning: StatusMessage.Type.WARNING
               property int code: StatusMessage.Code.BOUNDARY_TOO_LARGE_FOR_SATELLITE_DOWNLOAD })",
                    QUrl());
  // create() hands the object to the caller, hence the unique_ptr; it returns null when the
  // document has errors.
  std::unique_ptr<QObject> values(component.create());
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->property("warning").toInt(), 1);
  EXPECT_EQ(values->property("code").toInt(), 1);
}

TEST_F(StatusStrip, anErrorAndATypeFromOutsideTheEnumeration) {
  StatusMessageService source;
  StatusMessageWindowBackend backend(source);
  StatusMessageData error;
  error.title = "Upload stopped";
  error.message = "The connection was lost.";
  error.type = statusMessage::Type::ERROR;
  source.showMessage(error);
  QQuickWindow* window = show(&backend);
  ASSERT_NE(window, nullptr);
  QImage shot = desktop::testing::grab(*window);
  EXPECT_FALSE(desktop::testing::saveScreenshot("status-strip-error", shot).isEmpty());
  EXPECT_EQ(barColor(shot), QColor("#D93636"));
  // A number no type has is drawn as INFO.
  error.type = static_cast<statusMessage::Type>(9);
  // Only the type differs from the record before, so the title and message setters stay silent
  // while the type and visibility signals go out.
  source.showMessage(error);
  // Leaves time for the new colour to be drawn before the second grab.
  QTest::qWait(50);
  shot = desktop::testing::grab(*window);
  EXPECT_EQ(barColor(shot), DarkPalette::getPrimaryBlue());
}

}  // namespace
