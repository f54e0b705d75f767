// The global progress bar on screen (xvfb): 42 % with its message and
// remaining time, and the cancel button that asks the cancel question. The
// screenshots are kept in the build's "screenshots" folder.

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
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/notificationservice/NotificationQml.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressBackend.h"
#include "domain/core/services/progress/ProgressQml.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

using desktop::testing::findItem;

// Shows the real bar in a window for a backend of its own, made afresh for each test; the style,
// fonts and QML types are set up once for the whole suite.
class ProgressBarWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Qt Quick Controls takes its style when the controls are first loaded, so this precedes any
    // QML.
    QQuickStyle::setStyle("Material");
    style::appendFontsDatabase(application::paths::fontsResourcesFolder());
    style::registerQmlTypes();
    progress::registerQmlTypes();
    notification::registerQmlTypes();
  }

  QQuickWindow* show() {
    return desktop::testing::showInWindow(m_engine, "qrc:/qml/GlobalProgressBar.qml", &m_backend,
                                          QSize(500, 76), "#121212");
  }

  // The time the first test's backend reads through its clock; the test moves it by hand, so the
  // remaining time does not depend on how fast the machine is.
  qint64 m_nowMs = 0;
  NotificationService m_notices;  // where the cancel question is asked
  ProgressBackend m_backend{m_notices};
  // Declared last and so destroyed first: the QML goes while the backend it shows still exists.
  QQmlApplicationEngine m_engine;
};

TEST_F(ProgressBarWindow, theBarAt42PercentAndItsCancelQuestion) {
  // Installed before the start, so that the bar begins at 0 ms on this clock.
  m_backend.setClockForTesting([this] { return m_nowMs; });
  m_backend.startProgress(true, true);
  m_backend.setProgressMessage("Exporting");
  // At a steady pace, 42 % in 300 s leaves 300 * 0.58 / 0.42, about 414 s or 6.9 minutes, which
  // the text expected below gives as 6.
  m_nowMs = 300000;
  m_backend.setProgress(0.42F);
  QQuickWindow* window = show();
  ASSERT_NE(window, nullptr);
  const QImage shot = desktop::testing::grab(*window);
  EXPECT_FALSE(desktop::testing::saveScreenshot("progress-bar-42", shot).isEmpty());

  QQuickItem* text = findItem(window->contentItem(), "progressText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->property("text").toString(), "Exporting | 42% (about 6 min(s) remaining)");
  QQuickItem* bar = findItem(window->contentItem(), "progressBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->property("value").toFloat(), 0.42F);
  QQuickItem* cancel = findItem(window->contentItem(), "cancelButton");
  ASSERT_NE(cancel, nullptr);
  ASSERT_TRUE(cancel->isVisible());

  QSignalSpy notices(&m_notices, &NotificationService::notificationChanged);
  // The click needs window coordinates, not those of the button. The point serves for the second
  // click too, as "No" leaves the bar in place.
  const QPointF centre = cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2));
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
  // Asserted before at(0), which must not be reached with an empty list.
  ASSERT_EQ(notices.count(), 1);
  const auto question = notices.at(0).at(0).value<NotificationDataPtr>();
  ASSERT_TRUE(question);
  EXPECT_EQ(question->code, notification::Code::CONFIRM_CANCEL_PROCESSING);
  EXPECT_EQ(question->type, notification::Type::QUESTION);
  EXPECT_EQ(question->title, "Confirm to cancel processing");

  // "No" keeps the bar; "Yes" cancels and hides it.
  question->callbacks.at(notification::NO)();
  EXPECT_TRUE(m_backend.isVisible());
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
  ASSERT_EQ(notices.count(), 2);
  // Made only after "No" was answered, so the one signal counted belongs to "Yes".
  QSignalSpy cancelled(&m_backend, &ProgressBackend::progressCancelled);
  notices.at(1).at(0).value<NotificationDataPtr>()->callbacks.at(notification::YES)();
  EXPECT_EQ(cancelled.count(), 1);
  // Lets the event loop run, so that the window can follow the backend before its items are looked
  // at.
  QTest::qWait(20);
  EXPECT_FALSE(findItem(window->contentItem(), "progressText")->parentItem()->isVisible());
}

TEST_F(ProgressBarWindow, aBarThatCannotBeCancelledHasNoButton) {
  m_backend.startProgress(false, true);
  m_backend.setProgressMessage("Generating overviews");
  // With nothing done yet there is no pace to reckon from: the text expected below ends at "0%",
  // without a remaining time.
  m_backend.setProgress(0.0F);
  QQuickWindow* window = show();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(
      desktop::testing::saveScreenshot("progress-bar-no-cancel", desktop::testing::grab(*window))
          .isEmpty());
  // The button still exists in the item tree and is merely invisible; findItem has to find it for
  // this line to work.
  EXPECT_FALSE(findItem(window->contentItem(), "cancelButton")->isVisible());
  EXPECT_EQ(findItem(window->contentItem(), "progressText")->property("text").toString(),
            "Generating overviews | 0%");
}

// What QML may send: the enumerations by name, and values no enumerator or
// no number has, which change nothing.
TEST_F(ProgressBarWindow, qmlReachesTheEnumerationsAndBadValuesChangeNothing) {
  // Gives the bar a known value and its cancel question, against which the bad calls below are
  // measured.
  m_backend.startProgress(true, true);
  m_backend.setProgress(0.3F);
  // Set before loading, because Component.onCompleted uses the name while the document is being
  // loaded.
  m_engine.rootContext()->setContextProperty("progressBackend", &m_backend);
  m_engine.loadData(R"(
    import QtQuick 2.15
    import com.velmora.Backend 1.0
    QtObject {
      property int error: Notification.Type.ERROR
      property int question: Notification.Type.QUESTION
      property int code: Notification.Code.CONFIRM_CANCEL_PROCESSING
      property int yes: Notification.YES
      Component.onCompleted: {
        progressBackend.setProgress(NaN)
        progressBackend.incrementProgress(Infinity)
        progressBackend.setCancelNotificationCode(63)
        progressBackend.setCancelNotificationCode(-12)
      }
    })");
  // A root object exists only if the import and the document were accepted; without this check a
  // failed load would leave nothing to read.
  ASSERT_EQ(m_engine.rootObjects().size(), 1);
  QObject* values = m_engine.rootObjects().first();
  // The numbers themselves are checked, so renumbering an enumerator fails here even though QML
  // uses the names.
  EXPECT_EQ(values->property("error").toInt(), 0);
  EXPECT_EQ(values->property("question").toInt(), 3);
  EXPECT_EQ(values->property("code").toInt(), 128);
  EXPECT_EQ(values->property("yes").toInt(), 2);
  EXPECT_FLOAT_EQ(m_backend.value(), 0.3F);
  EXPECT_EQ(m_backend.cancelNotificationCode(), notification::Code::CONFIRM_CANCEL_PROCESSING);
}

}  // namespace
