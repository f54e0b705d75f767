/*
 * Drives the backend through a NotificationService with settings held in memory, with no QML
 * involved. Notices enter by setNotification and leave by hide or by clicked, and the tests then
 * read the backend's properties. The first fixture covers the order of notices, the choice of
 * buttons, the actions and the stored "do not show again". The second adds a translation built on
 * the spot and a LocalizationService, to see the standard buttons follow a language switch.
 */
#include "domain/core/services/notificationwindow/NotificationWindowBackend.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/localization/services/LocalizationService.h"
#include "testing/TestTranslations.h"

namespace {

using notification::Code;
using notification::Option;
using notification::Type;

// Gives a plain MESSAGE with one OK button unless told otherwise; the message text derives from
// the title, so "A" carries "A message".
NotificationDataPtr notice(const QString& title, notification::Options options = notification::OK) {
  auto data = std::make_shared<NotificationData>();
  data->title = title;
  data->message = title + " message";
  data->type = Type::MESSAGE;
  data->options = options;
  return data;
}

void raise(NotificationService& notices, const NotificationDataPtr& data) {
  notices.setNotification(data);
}

// The backend hands out plain QObject pointers, as QML needs them, so each is cast back to read
// its text. The order of the list is the order on screen.
QStringList titles(const NotificationWindowBackend& backend) {
  QStringList texts;
  for (QObject* button : backend.buttons()) {
    texts << qobject_cast<NotificationWindowButton*>(button)->title();
  }
  return texts;
}

class NotificationWindowBackendTest : public ::testing::Test {
 protected:
  application::testing::MemorySettings m_settings;
  NotificationService m_notices;
  // Declared last, so it is built after the settings and the service it refers to and destroyed
  // before them.
  NotificationWindowBackend m_backend{m_notices, m_settings};
};

TEST_F(NotificationWindowBackendTest, waitingNoticesComeNewestFirst) {
  raise(m_notices, notice("A"));
  raise(m_notices, notice("B"));
  raise(m_notices, notice("C"));
  // The title before any answer is the first entry, so three clicks give four entries: A was shown
  // at once, C is the newest waiting, B follows, and the empty title means nothing is left.
  QStringList shown{m_backend.title()};
  for (int i = 0; i < 3; ++i) {
    m_backend.clicked(notification::OK);
    shown << m_backend.title();
  }
  EXPECT_EQ(shown, (QStringList{"A", "C", "B", ""}));
  EXPECT_FALSE(m_backend.visible());
}

TEST_F(NotificationWindowBackendTest, aWithdrawalClosesAndTheWaitingStay) {
  raise(m_notices, notice("A"));
  raise(m_notices, notice("B"));
  QSignalSpy visibleSpy(&m_backend, &NotificationWindowBackend::visibleChanged);
  // Unlike an answer, a withdrawal does not bring up the next notice: B keeps waiting behind a
  // closed dialog.
  m_notices.hide();
  EXPECT_FALSE(m_backend.visible());
  // setVisible signals even when the value stays the same, so this pins the number of signals for
  // one withdrawal, not the number of changes.
  EXPECT_EQ(visibleSpy.count(), 2);
  EXPECT_EQ(m_backend.title(), "");
  EXPECT_EQ(m_backend.type(), Type::MESSAGE);  // the type stays
  // With nothing shown, D goes straight to the dialog although B came earlier; B gets its turn
  // once D is answered.
  raise(m_notices, notice("D"));
  EXPECT_EQ(m_backend.title(), "D");
  m_backend.clicked(notification::OK);
  EXPECT_EQ(m_backend.title(), "B");
}

TEST_F(NotificationWindowBackendTest, standardButtonsInTheirOrder) {
  struct Case {
    notification::Options options;
    QStringList expected;
  };
  // The order comes from the fixed list of standard buttons, not from the way the flags are
  // combined: YES | NO still gives No before Yes. NONE gives a notice with no button at all.
  const Case cases[] = {
      {notification::YES | notification::NO, {"No", "Yes"}},
      {notification::OK | notification::CANCEL, {"Cancel", "OK"}},
      {notification::YES | notification::CANCEL, {"Cancel", "Yes"}},
      {notification::YES | notification::NO | notification::YES_TO_ALL | notification::CANCEL,
       {"Cancel", "No", "Yes to all", "Yes"}},
      {notification::NONE, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.join(',').toStdString());
    raise(m_notices, notice("N", c.options));
    EXPECT_EQ(titles(m_backend), c.expected);
    // Closes the notice before the next case; otherwise the next one would only wait, and the
    // buttons read would still be those of this case.
    m_notices.hide();
  }
}

TEST_F(NotificationWindowBackendTest, customButtonsWithoutTheNonePairs) {
  NotificationDataPtr data = notice("Custom");
  // The notice still has its default option OK, yet no OK button is expected: custom pairs replace
  // the standard buttons, and a pair with NONE is left out.
  data->buttons = {{notification::CANCEL, "Keep"},
                   {notification::NONE, "Hidden"},
                   {notification::YES, "Replace"},
                   {notification::YES_TO_ALL, "Replace all"}};
  raise(m_notices, data);
  EXPECT_EQ(titles(m_backend), (QStringList{"Keep", "Replace", "Replace all"}));
}

TEST_F(NotificationWindowBackendTest, anExternalLinkRunsItsActionAndKeepsTheNotice) {
  int linked = 0;
  int confirmed = 0;
  NotificationDataPtr data = notice("Linked");
  data->callbacks.insert({notification::EXTERNAL_LINK, [&] { ++linked; }});
  // Raises a notice from inside an action. If the action ran before the waiting notice was taken
  // up, "From the action" would be shown first and the check for "Waiting" would fail.
  data->callbacks.insert({notification::OK, [&] {
                            ++confirmed;
                            raise(m_notices, notice("From the action"));
                          }});
  raise(m_notices, data);
  raise(m_notices, notice("Waiting"));
  m_backend.clicked(notification::EXTERNAL_LINK);
  EXPECT_EQ(linked, 1);
  EXPECT_EQ(m_backend.title(), "Linked");
  // The action runs once the waiting notice is up; its own notice waits.
  m_backend.clicked(notification::OK);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(m_backend.title(), "Waiting");
  m_backend.clicked(notification::OK);
  EXPECT_EQ(m_backend.title(), "From the action");
}

TEST_F(NotificationWindowBackendTest, aTickedBoxStoresTheCodeWhenAnswered) {
  const Code code = Code::CONFIRM_MULTIPOLYGON_METADATA_NOT_INHERITED_BY_DESCENDANTS;
  NotificationDataPtr data = notice("Q", notification::YES | notification::NO);
  data->code = code;
  data->canDisable = true;
  raise(m_notices, data);
  EXPECT_TRUE(m_backend.canDisableNotification());
  // Ticked and unticked again: only the state of the box at the moment of the answer counts, so
  // nothing is stored.
  m_backend.setNotificationDisabled(true);
  m_backend.setNotificationDisabled(false);
  m_backend.clicked(notification::YES);
  EXPECT_FALSE(m_settings.notificationDisabled(code, QString()));

  raise(m_notices, data);
  EXPECT_FALSE(m_backend.notificationDisabled());
  m_backend.setNotificationDisabled(true);
  // NO stores the code just as YES would; the request does not depend on which answer was given.
  m_backend.clicked(notification::NO);
  // Asks by the key text itself, "n_" and the name of the code, so a changed key form fails here
  // even if the lookup by code still agrees with itself.
  EXPECT_TRUE(m_settings.notificationDisabled(
      "n_CONFIRM_MULTIPOLYGON_METADATA_NOT_INHERITED_BY_DESCENDANTS"));
}

TEST_F(NotificationWindowBackendTest, anAnswerWithNothingShownIsIgnored) {
  // Set up before the clicks so that it hears them: a stray answer must be silent as well as
  // without effect.
  const quarn::testing::LogCapture log;
  m_backend.clicked(notification::OK);
  m_backend.clicked(notification::EXTERNAL_LINK);
  EXPECT_FALSE(m_backend.visible());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(NotificationWindowBackendTest, theCancelQuestion) {
  std::vector<Option> answers;
  const auto callback = [&answers](Option option) { answers.push_back(option); };
  {
    // The inner scope limits the capture to the call with NONE, which must answer YES before it
    // returns and raise and log nothing.
    const quarn::testing::LogCapture log(quarn::log::LogLevel::VERBOSE);
    notification::handler::showWarningNotificationOnCancel(m_notices, callback, Code::NONE);
    EXPECT_TRUE(log.lines().empty());
  }
  EXPECT_EQ(answers, std::vector<Option>{notification::YES});
  EXPECT_FALSE(m_backend.visible());
  QCoreApplication::processEvents();  // the copy travels queued when raised elsewhere
  notification::handler::showWarningNotificationOnCancel(
      m_notices, callback, Code::CONFIRM_MULTIPOLYGON_METADATA_NOT_INHERITED_BY_DESCENDANTS);
  QCoreApplication::processEvents();
  ASSERT_TRUE(m_backend.visible());
  EXPECT_EQ(m_backend.type(), Type::QUESTION);
  m_backend.clicked(notification::NO);
  // The YES is left from the call with NONE; the question added exactly one answer.
  EXPECT_EQ(answers, (std::vector<Option>{notification::YES, notification::NO}));
}

// A translation of the button texts made by the test, in the language path.
class NotificationWindowLanguageTest : public ::testing::Test {
 protected:
  // Runs after the fixture's members are built, so the language path and the product are in place
  // for the switch in each test, not for the construction of m_localization. Only OK and Cancel
  // are translated, the two buttons these tests show.
  void SetUp() override {
    m_qm = desktop::testing::buildTranslation(
        m_folder.path(), "app_de_DE",
        {NOTIFICATION_WINDOW_SOURCE_DIR "/NotificationWindowButton.cpp"}, "de_DE",
        {{"OK", {"[de] OK"}}, {"Cancel", {"[de] Cancel"}}});
    qputenv("VELMORA_LANGUAGE_PATH", m_folder.path().toLatin1());
    Product::setInstance(std::make_unique<application::testing::TestEdition>(
        "VelmoraQuillon", application::ProductId::VELMORAQUILLON));
  }
  // The environment variable and the product instance belong to the whole process. The language
  // goes back to NONE first, while both are still set, so that later tests start without this
  // translation.
  void TearDown() override {
    m_localization.switchLanguageWithoutSave(localization::Language::NONE);
    qunsetenv("VELMORA_LANGUAGE_PATH");
    Product::setInstance(nullptr);
  }

  QTemporaryDir m_folder;
  QString m_qm;
  LocalizationService m_localization{application::testing::testEditionName(),
                                     QCoreApplication::instance()};
  application::testing::MemorySettings m_settings;
  NotificationService m_notices;
  NotificationWindowBackend m_backend{m_notices, m_localization, m_settings};
};

TEST_F(NotificationWindowLanguageTest, aSwitchRetranslatesTheStandardButtons) {
  ASSERT_FALSE(m_qm.isEmpty());
  // The switch comes before any notice, so this shows that buttons made later use the new
  // language.
  m_localization.switchLanguageWithoutSave(localization::Language::DE_DE);
  raise(m_notices, notice("N"));
  EXPECT_EQ(titles(m_backend), QStringList{"[de] OK"});
}

TEST_F(NotificationWindowLanguageTest, aSwitchWhileANoticeIsShownRebuildsItsButtons) {
  ASSERT_FALSE(m_qm.isEmpty());
  raise(m_notices, notice("N", notification::OK | notification::CANCEL));
  // A QPointer turns null when its object is destroyed, so the check after the switch proves that
  // the old buttons are deleted, not merely taken off the list.
  QList<QPointer<QObject>> before;
  for (QObject* button : m_backend.buttons()) before << button;
  QSignalSpy spy(&m_backend, &NotificationWindowBackend::buttonsChanged);
  m_localization.switchLanguageWithoutSave(localization::Language::DE_DE);
  // The whole list is exchanged under one signal, so QML rebuilds its row of buttons once.
  EXPECT_EQ(spy.count(), 1);
  for (const QPointer<QObject>& button : before) EXPECT_TRUE(button.isNull());
  EXPECT_EQ(titles(m_backend), (QStringList{"[de] Cancel", "[de] OK"}));
  // The notice's own texts stay in the language they were composed in.
  EXPECT_EQ(m_backend.title(), "N");
}

}  // namespace
