// The notification dialog on screen (xvfb): an ERROR, a QUESTION with three
// custom buttons answered by keys, and a long rich-text MESSAGE whose link is
// caught by a test handler instead of a browser. The screenshots are kept in
// the build's "screenshots" folder.

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include "UiToolkit/theme/Fonts.h"
#include "UiToolkit/theme/Style.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/notificationservice/NotificationQml.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/notificationwindow/NotificationWindowBackend.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

using desktop::testing::findItem;
using notification::Option;
using notification::Type;

// Catches the links the dialog opens.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  // Addresses in the order they were opened, so a test can check both which link was followed and
  // that it was followed once.
  QList<QUrl> opened;
 public slots:
  // QDesktopServices calls this by the name given to setUrlHandler, so it must stay a slot called
  // "open" that takes one QUrl.
  void open(const QUrl& url) { opened.append(url); }
};

class NotificationDialog : public ::testing::Test {
 protected:
  // Once for the whole suite, since style, fonts and QML types are registered per process. The
  // style has to be chosen before the first QML file that uses Qt Quick Controls is loaded.
  static void SetUpTestSuite() {
    QQuickStyle::setStyle("Material");
    style::appendFontsDatabase(application::paths::fontsResourcesFolder());
    style::registerQmlTypes();
    notification::registerQmlTypes();
    notification::registerNotificationWindowQmlTypes();
  }
  // Catches the https scheme only, so links in these tests must use it. The handler is removed
  // after each test because m_urls dies with the fixture.
  void SetUp() override { QDesktopServices::setUrlHandler("https", &m_urls, "open"); }
  void TearDown() override { QDesktopServices::unsetUrlHandler("https"); }

  QQuickWindow* show(QSize size = QSize(540, 330)) {
    return desktop::testing::showInWindow(m_engine, "qrc:/qml/NotificationWindow.qml", &m_backend,
                                          size, "#202020");
  }
  // Wraps a copy, so a test can raise the same data several times and each time gives the service
  // a new notice object.
  void raise(const NotificationData& data) {
    m_notices.setNotification(std::make_shared<NotificationData>(data));
  }
  // Gives nullptr when no item has the name, which the tests also use to show that a button is
  // absent.
  QQuickItem* item(QQuickWindow* window, const QString& name) {
    return findItem(window->contentItem(), name);
  }

  QQmlApplicationEngine m_engine;
  application::testing::MemorySettings m_settings;
  NotificationService m_notices;  // the window's own
  NotificationWindowBackend m_backend{m_notices, m_settings};
  UrlCatcher m_urls;
};

TEST_F(NotificationDialog, anErrorShowsItsIconTitleAndCode) {
  NotificationData data;
  data.type = Type::ERROR;
  data.title = "Export failed";
  data.message = "R0011: The layer could not be written to <b>/data/out.tif</b>.";
  data.options = notification::OK;
  raise(data);
  QQuickWindow* window = show(QSize(540, 200));
  ASSERT_NE(window, nullptr);
  const QImage shot = desktop::testing::grab(*window);
  EXPECT_FALSE(desktop::testing::saveScreenshot("notification-error", shot).isEmpty());
  QQuickItem* icon = item(window, "notificationIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->property("source").toUrl(), QUrl("qrc:/images/error.svg"));
  EXPECT_EQ(icon->property("status").toInt(), 1);  // Image.Ready
  EXPECT_EQ(icon->width(), 20);
  // Three pixels in from the left edge at half height lies on the coloured disc but clear of the
  // sign in it. Scene coordinates serve directly as pixels of the screenshot, which needs a device
  // pixel ratio of 1.
  const QPointF corner = icon->mapToScene(QPointF(3, icon->height() / 2));  // beside the glyph
  EXPECT_EQ(shot.pixelColor(corner.toPoint()), QColor("#D93636"));
  EXPECT_EQ(item(window, "notificationTitle")->property("text").toString(), "Export failed");
  ASSERT_NE(item(window, "notificationButton0"), nullptr);
  EXPECT_EQ(item(window, "notificationButton0")->property("text").toString(), "OK");
  // Buttons are numbered from 0, so a missing number 1 means that OK is the only one.
  EXPECT_EQ(item(window, "notificationButton1"), nullptr);
}

TEST_F(NotificationDialog, keysAnswerAQuestionWithThreeButtons) {
  std::vector<Option> answers;
  NotificationData data;
  data.type = Type::QUESTION;
  data.title = "Replace the existing layers?";
  data.message = "Two layers of this map have the same names as the imported ones.";
  data.buttons = {{notification::CANCEL, "Keep both"},
                  {notification::NO, "Skip"},
                  {notification::YES, "Replace"}};
  // Each button gets an action that records its own option. The option is captured by value, since
  // the loop variable is gone when the action runs; answers by reference, since it outlives the
  // dialog's use of it.
  for (const Option option : {notification::CANCEL, notification::NO, notification::YES}) {
    data.callbacks.insert({option, [&answers, option] { answers.push_back(option); }});
  }
  raise(data);
  QQuickWindow* window = show(QSize(540, 220));
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(
      desktop::testing::saveScreenshot("notification-question", desktop::testing::grab(*window))
          .isEmpty());
  QQuickItem* root = item(window, "notificationWindow");
  ASSERT_NE(root, nullptr);
  // Counted from 0, so 2 is the last of the three buttons, "Replace".
  EXPECT_EQ(root->property("preselected").toInt(), 2);
  EXPECT_TRUE(item(window, "notificationButton2")->property("highlighted").toBool());
  EXPECT_EQ(item(window, "notificationIcon")->property("source").toUrl(),
            QUrl("qrc:/images/question.svg"));

  QTest::keyClick(window, Qt::Key_Return);  // the last button
  ASSERT_EQ(answers, std::vector<Option>{notification::YES});
  EXPECT_FALSE(m_backend.visible());

  raise(data);
  // Lets the event loop run so that the dialog has taken up the new notice before the key arrives.
  QTest::qWait(20);
  QTest::keyClick(window, Qt::Key_Escape);  // the first button
  EXPECT_EQ(answers.back(), notification::CANCEL);

  raise(data);
  QTest::qWait(20);
  // A new notice starts at the last button again: from 2, four Tabs give 0, 1, 2 and 0.
  for (const int expected : {0, 1, 2, 0}) {  // Tab moves on and wraps
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(root->property("preselected").toInt(), expected);
  }
  QTest::keyClick(window, Qt::Key_Enter);
  EXPECT_EQ(answers.back(), notification::CANCEL);
  // Needed beside the check above: Escape had already left CANCEL as the last answer, so only the
  // count of three shows that Enter answered too.
  EXPECT_EQ(answers.size(), 3u);
}

TEST_F(NotificationDialog, aLongRichMessageWrapsAndItsLinksOpenOutside) {
  NotificationData data;
  data.type = Type::MESSAGE;
  data.title = "Processing finished";
  data.message =
      "The map of <b>42 images</b> is ready. The orthomosaic covers 12.4 ha at 2.1 cm per "
      "pixel; the elevation model and the index layers follow when their overviews are built. "
      "Read <a href=\"https://example.invalid/guide\">the guide to the results</a> for what the "
      "layers show and how to export them, or keep working while the rest is prepared in the "
      "background.";
  data.linkText = "Learn more";
  // Differs from the address inside the message, so the check below can tell which of the two
  // links was opened.
  data.linkUrl = QUrl("https://example.invalid/more");
  data.options = notification::OK;
  raise(data);
  QQuickWindow* window = show(QSize(540, 330));
  ASSERT_NE(window, nullptr);
  const QImage shot = desktop::testing::grab(*window);
  EXPECT_FALSE(desktop::testing::saveScreenshot("notification-message", shot).isEmpty());
  QQuickItem* root = item(window, "notificationWindow");
  // The window is 540 wide, but the dialog keeps to between 350 and 500; a long text must
  // therefore grow in height instead.
  EXPECT_LE(root->width(), 500);
  EXPECT_GE(root->width(), 350);
  QQuickItem* icon = item(window, "notificationIcon");
  EXPECT_EQ(icon->width(), 24);
  QQuickItem* message = item(window, "notificationMessage");
  ASSERT_NE(message, nullptr);
  EXPECT_GT(message->height(), 60);  // wrapped over several lines

  QQuickItem* link = item(window, "notificationLink");
  ASSERT_TRUE(link != nullptr && link->isVisible());
  // The click needs window coordinates, so the centre is mapped from the link's own; this holds
  // wherever the wrapped message pushes the link.
  const QPointF centre = link->mapToScene(QPointF(link->width() / 2, link->height() / 2));
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
  // Exactly one entry: the click opened the address once and did not touch the link in the text.
  ASSERT_EQ(m_urls.opened, QList<QUrl>{QUrl("https://example.invalid/more")});
  EXPECT_TRUE(m_backend.visible());  // the backend is not told
}

}  // namespace

#include "NotificationWindowTest.moc"
