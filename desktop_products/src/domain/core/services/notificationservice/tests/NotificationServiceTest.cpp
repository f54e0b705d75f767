/*
 * Pins down what NotificationService emits and logs for a notice. Composing returns a record with
 * bare text and emits nothing; showing emits a separate copy through notificationChanged, puts the
 * code in front of errors and warnings, and logs one line at a level chosen by the type. Setting
 * passes the caller's pointer through, and hiding emits a null one. The fixture's tests read these
 * emissions back from a signal spy, while the threaded test connects its own receiver and has to
 * run the event loop before it can count anything.
 */
#include "domain/core/services/notificationservice/NotificationService.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <thread>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/services/notificationservice/NotificationHandler.h"
#include "testing/QtPrinters.h"

namespace {

using notification::Code;
using notification::Type;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

// A service of the emergency-response edition, with no edition installed.
class NotificationServiceTest : public ::testing::Test {
 protected:
  // The records emitted, in order.
  std::vector<NotificationDataPtr> shown(QSignalSpy& spy) {
    // The pointers are copied out of the spy, so the records outlive a later clear(). A hide shows
    // up here as a null entry and is not dropped.
    std::vector<NotificationDataPtr> records;
    for (const QList<QVariant>& arguments : spy) {
      records.push_back(arguments.at(0).value<NotificationDataPtr>());
    }
    return records;
  }
  // Declaration order matters: the service is built from the edition and the spy attaches to the
  // service, so each must exist before the next and is destroyed after it.
  application::testing::TestEdition m_edition;
  NotificationService m_service{m_edition.capabilities(), m_edition.identity()};
  QSignalSpy m_spy{&m_service, &NotificationService::notificationChanged};
};

TEST_F(NotificationServiceTest, prefixesAndLogLinesByType) {
  struct Case {
    Type type;
    Code code;
    const char* messageStart;  // the message as shown begins so
    LogLevel level;            // of the log line; CRITICAL: no line
    const char* logLine;
  };
  // The same code under two types shows that the type alone decides the prefix: EXPORT_INCOMPLETE
  // starts with "R0076: " as a WARNING but with the plain sentence as a MESSAGE, while the log
  // line names R0076 both times.
  const Case cases[] = {
      {Type::ERROR, Code::EXPORT_FAILED, "R0011: An error occurred while exporting.",
       LogLevel::ERROR, "Notification: Type: ERROR, Code: R0011: (EXPORT_FAILED)"},
      {Type::WARNING, Code::EXPORT_INCOMPLETE,
       "R0076: An error occurred while exporting. One or more items might be missing.",
       LogLevel::WARNING, "Notification: Type: WARNING, Code: R0076: (EXPORT_INCOMPLETE)"},
      {Type::MESSAGE, Code::EXPORT_INCOMPLETE, "An error occurred while exporting. One",
       LogLevel::NOTICE, "Notification: Type: MESSAGE, Code: R0076: (EXPORT_INCOMPLETE)"},
      {Type::QUESTION, Code::CONFIRM_CANCEL_PROCESSING, "Are you sure", LogLevel::NOTICE,
       "Notification: Type: QUESTION, Code: R0128: (CONFIRM_CANCEL_PROCESSING)"},
      {Type::ALERT, Code::STORAGE_MIGRATION_FAILED, "The migration", LogLevel::WARNING,
       "Notification: Type: ALERT, Code: R0159: (STORAGE_MIGRATION_FAILED)"},
      // A code without a name logs an empty name.
      {Type::ERROR, static_cast<Code>(63), "R0063: ", LogLevel::ERROR,
       "Notification: Type: ERROR, Code: R0063: ()"},
      {Type::INVALID, Code::EXPORT_FAILED, "An error", LogLevel::CRITICAL, ""},
      // A type from outside the enumeration (QML may send any number).
      {static_cast<Type>(42), Code::EXPORT_FAILED, "An error", LogLevel::CRITICAL, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logLine);
    // A fresh capture and a cleared spy for each case keep the counts at one; otherwise the second
    // case would already see two emissions.
    LogCapture log(LogLevel::DEBUG);
    m_spy.clear();
    m_service.showNotification(c.type, c.code);
    ASSERT_EQ(m_spy.count(), 1);
    const NotificationDataPtr record = shown(m_spy).front();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->message.startsWith(c.messageStart)) << record->message.toStdString();
    EXPECT_EQ(record->type, c.type);
    const auto lines = log.lines();
    // CRITICAL stands for "no line expected" in the table. Such a type is still emitted, without a
    // prefix, so only the log checks are skipped.
    if (c.level == LogLevel::CRITICAL) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].level, c.level);
    EXPECT_NE(lines[0].text.find(c.logLine), std::string::npos) << lines[0].text;
    // The message itself never reaches the log.
    EXPECT_EQ(lines[0].text.find("occurred"), std::string::npos);
  }
}

// A QUESTION logs at NOTICE, which a WARNING threshold drops, so of the two notices shown only the
// second leaves a line.
TEST_F(NotificationServiceTest, logLinesRespectTheThreshold) {
  LogCapture log(LogLevel::WARNING);
  m_service.showNotification(Type::QUESTION, Code::CONFIRM_DELETE_PROJECT);
  m_service.showNotification(Type::WARNING, Code::EXPORT_INCOMPLETE);
  EXPECT_EQ(log.lines().size(), 1U);
  EXPECT_EQ(log.count(LogLevel::WARNING, "EXPORT_INCOMPLETE"), 1U);
}

TEST_F(NotificationServiceTest, eachShowEmitsAnIndependentCopy) {
  // The last argument is the plural count; 0 is passed for texts that have no count.
  NotificationData data = m_service.composeNotification(Type::ERROR, Code::EXPORT_FAILED, 0);
  int answered = 0;
  data.callbacks.insert({notification::YES, [&] { ++answered; }});
  data.callbacks.insert({notification::YES, [&] { answered += 100; }});  // the first stays
  m_service.show(data);
  m_service.show(data);
  const auto records = shown(m_spy);
  ASSERT_EQ(records.size(), 2U);
  // The pointers are compared, not the contents: each show has to allocate its own record, so that
  // a receiver changing one cannot alter the other.
  EXPECT_NE(records[0], records[1]);
  EXPECT_EQ(records[0]->message, records[1]->message);
  // The caller's record is left as it was.
  EXPECT_EQ(data.message, "An error occurred while exporting.");
  // Both copies carry the callable inserted first, and it counts in the same captured variable.
  // One call on one copy gives 1; had the second insert replaced the first, it would give 100.
  records[1]->callbacks.at(notification::YES)();
  EXPECT_EQ(answered, 1);
}

TEST_F(NotificationServiceTest, setEmitsThePointerAsItIsAndHideEmitsNone) {
  auto record = std::make_shared<NotificationData>(
      m_service.composeNotification(Type::ERROR, Code::EXPORT_FAILED, 0));
  m_service.setNotification(record);
  // The capture starts after setNotification, so the empty log at the end speaks for hide() alone.
  LogCapture log(LogLevel::DEBUG);
  m_service.hide();
  const auto records = shown(m_spy);
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0], record);
  // No "R0011: " here although the type is ERROR: the prefix belongs to the show calls, and a
  // record that is set keeps its text.
  EXPECT_EQ(records[0]->message, "An error occurred while exporting.");
  EXPECT_FALSE(records[1]);
  EXPECT_TRUE(log.lines().empty());
}

// With no translator installed Qt still replaces %n by the number, but cannot choose a plural
// form, so the "(s)" of the source text stays.
TEST_F(NotificationServiceTest, pluralsCountWithoutATranslation) {
  m_service.showNotificationWithPlural(Type::ERROR, Code::PROJECT_LOAD_FAIL, 3);
  const auto records = shown(m_spy);
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0]->message, "R0079: 3 layer(s) or boundary(s) could not be loaded.");
  EXPECT_EQ(records[0]->title, "Failed to load map");
}

TEST_F(NotificationServiceTest, anArgumentFillsTheFirstPlaceholder) {
  // The argument itself contains "%2" to prove that inserted text is left alone and not taken for
  // another placeholder. The helper takes no type; the record comes out as an ERROR.
  notification::handler::showNotificationWithArgument(m_service, Code::EXPORT_FAILED_WITH_MESSAGE,
                                                      "disk full %2");
  const auto records = shown(m_spy);
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0]->type, Type::ERROR);
  EXPECT_EQ(records[0]->message, "R0155: An error occurred while exporting. disk full %2");
}

// Composed, not shown: the caller attaches its answers first. A placeholder
// inside the first argument is not filled by the second.
TEST_F(NotificationServiceTest, twoArgumentsFillBothPlaceholdersWithoutShowing) {
  // Filling one argument after the other would turn "1.5 GB %2" into "1.5 GB 200 MB", because the
  // second pass would also find the inserted "%2". Both have to be filled in a single pass.
  const NotificationData data = notification::handler::composeNotificationWithArguments(
      m_service, Type::QUESTION, Code::LOW_DISK_SPACE_FOR_PROJECT_EXPORT, "1.5 GB %2", "200 MB");
  EXPECT_EQ(data.type, Type::QUESTION);
  EXPECT_EQ(data.code, Code::LOW_DISK_SPACE_FOR_PROJECT_EXPORT);
  EXPECT_TRUE(data.message.contains("Exporting the map needs 1.5 GB %2 of storage space."))
      << data.message.toStdString();
  EXPECT_TRUE(data.message.contains("200 MB")) << data.message.toStdString();
  EXPECT_FALSE(data.message.contains("%1"));
  EXPECT_EQ(m_spy.count(), 0);
}

TEST_F(NotificationServiceTest, theOldDataNoticeFillsItsOwnPlaceholders) {
  const NotificationData data =
      m_service.composeNotification(Type::ALERT, Code::COUCHBASE_DB_USE_ATTEMPT, 0);
  EXPECT_EQ(data.message.count("VelmoraQuillon"), 2);
  EXPECT_TRUE(data.message.contains("older than version 1.11.0"));
  EXPECT_TRUE(data.message.contains("install version 2.2.0"));
  // No percent sign may remain, which covers every placeholder whatever its number.
  EXPECT_FALSE(data.message.contains('%'));
}

// Notices raised on other threads reach the main thread, all of them and in
// each thread's order. (No QSignalSpy here: it records on the emitting thread.)
// Plain threads, so that the thread build checks the notices' hand-over.
TEST(NotificationThreads, noticesFromOtherThreadsArriveInTheirThreadsOrder) {
  constexpr int kThreads = 8;
  constexpr int kNotices = 1000;
  LogCapture log(LogLevel::ERROR);
  std::vector<std::vector<int>> received(kThreads);
  QObject receiver;
  NotificationService service;
  // The receiver lives in the test's thread, so an emission from a worker is queued to it and the
  // lambda runs here. That is why `received` needs no lock.
  QObject::connect(&service, &NotificationService::notificationChanged, &receiver,
                   [&](const NotificationDataPtr& record) {
                     EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
                     // The title carries the sender and its counter: "3 17" appends 17 to
                     // received[3].
                     const QStringList parts = record->title.split(' ');
                     received[parts[0].toUInt()].push_back(parts[1].toInt());
                   });
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &service] {
      for (int i = 0; i < kNotices; ++i) {
        NotificationData data;
        data.type = Type::ERROR;
        data.code = Code::EXPORT_FAILED;
        data.title = QStringLiteral("%1 %2").arg(t).arg(i);
        service.show(data);
      }
    });
  }
  // Joining first means every emission has been made before the queue is drained. The workers do
  // not wait for delivery, so this cannot deadlock.
  for (std::thread& thread : threads) thread.join();
  int total = 0;
  // The loop ends when all 8000 notices are in or after 1000 rounds, so a lost notice fails the
  // test instead of hanging it. The total is counted afresh each round.
  for (int round = 0; round < 1000 && total < kThreads * kNotices; ++round) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    total = 0;
    for (const auto& thread : received) total += static_cast<int>(thread.size());
  }
  ASSERT_EQ(total, kThreads * kNotices);
  for (int t = 0; t < kThreads; ++t) {
    SCOPED_TRACE(t);
    for (int i = 0; i < kNotices; ++i) ASSERT_EQ(received[t][i], i);
  }
  // The log lines are written on the worker threads, so this also checks that none is lost when
  // eight threads log at once.
  EXPECT_EQ(log.count(LogLevel::ERROR, "(EXPORT_FAILED)"),
            static_cast<std::size_t>(kThreads * kNotices));
}

}  // namespace
