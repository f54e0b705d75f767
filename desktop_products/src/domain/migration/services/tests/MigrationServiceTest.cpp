#include "domain/migration/services/MigrationService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <stdexcept>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/RunAsUnprivileged.h"
#include "domain/core/services/notificationservice/NotificationService.h"

namespace migration::services {
namespace {

using application::ProjectVersion;
using application::Result;

// A step that records its calls in `calls` and answers `result`, at once or
// from the event loop; `throws` makes it throw before answering.
class FakeMigrator : public QObject, public common::interfaces::migration::MigratorImplInterface {
 public:
  FakeMigrator(ProjectVersion version, std::vector<int>* calls, bool result = true,
               bool async = false, bool throws = false)
      : m_version(version), m_calls(calls), m_result(result), m_async(async), m_throws(throws) {}

  ProjectVersion getVersion() override { return m_version; }
  void migrateIfNeeded(QObject* context, std::function<void(bool)> done) override {
    m_calls->push_back(static_cast<int>(m_version));
    if (m_throws) throw std::runtime_error("step broke");
    if (m_async) {
      QTimer::singleShot(0, context, [done, result = m_result] { done(result); });
    } else {
      done(m_result);
    }
  }

 private:
  ProjectVersion m_version;
  std::vector<int>* m_calls;
  bool m_result, m_async, m_throws;
};

class MigrationServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qRegisterMetaType<Result>();  // for the spies on finished
    ASSERT_TRUE(m_folder.isValid());
    service()->clearMigratorMap();
  }
  void TearDown() override { service()->clearMigratorMap(); }

  MigrationService* service() { return &m_service; }
  QString folder() const { return m_folder.path(); }
  QString historyFile() const { return folder() + "/DBS/.migration"; }
  void makeDbs() const { ASSERT_TRUE(QDir().mkpath(folder() + "/DBS")); }
  void writeHistory(const QByteArray& text) const {
    makeDbs();
    QFile file(historyFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray readHistory() const {
    QFile file(historyFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  void add(ProjectVersion version, bool result = true, bool async = false, bool throws = false) {
    service()->registerMigrator(
        std::make_shared<FakeMigrator>(version, &m_calls, result, async, throws));
  }
  // Runs and waits for finished(); the values it was emitted with.
  QList<Result> run(bool corner = false) {
    QSignalSpy spy(service(), &MigrationService::finished);
    service()->migrateIfNeeded(folder(), corner, m_notices);
    if (spy.isEmpty()) spy.wait(5000);
    QCoreApplication::processEvents();
    QList<Result> values;
    for (const auto& arguments : spy) values << arguments.at(0).value<Result>();
    return values;
  }
  // The versions of the history file, in file order.
  std::vector<int> storedVersions() const {
    std::vector<int> versions;
    for (const auto& [version, seconds] : parseMigrationHistory(readHistory())) {
      versions.push_back(version);
    }
    return versions;
  }

  std::vector<int> m_calls;
  NotificationService m_notices;  // where the run raises its notice

 private:
  QTemporaryDir m_folder;
  MigrationService m_service;
};

TEST(MigrationHistoryTest, ReadingRules) {
  struct Case {
    const char* text;
    MigrationHistory expected;
  } cases[] = {
      {"11|100\n12|200\n", {{11, 100}, {12, 200}}},
      {"20|5\n11|7\n", {{11, 7}, {20, 5}}},          // any order in, ascending out
      {"11|100\n11|999\n", {{11, 100}}},             // the first line of a version wins
      {"11\n\n|\n", {{0, 0}}},                       // one part skipped; "|" is 0 at 0
      {"abc|def\n", {{0, 0}}},                       // non-numbers read as 0
      {"12|\n", {{12, 0}}},                          // version with no time
      {"11|100|extra|x\n", {{11, 100}}},             // parts after the second ignored
      {"11|100\r\n12|200", {{11, 100}, {12, 200}}},  // CRLF, no final line feed
      {"-3|18446744073709551615\n", {{-3, -1}}},     // unsigned 64 bits kept bitwise
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseMigrationHistory(c.text), c.expected) << c.text;
  }
  EXPECT_EQ(formatMigrationHistory({{20, 5}, {11, 7}}), QByteArray("11|7\n20|5\n"));
}

TEST_F(MigrationServiceTest, NoMigratorsFinishAtOnceTouchingNothing) {
  makeDbs();
  QSignalSpy spy(service(), &MigrationService::finished);
  service()->migrateIfNeeded(folder(), true, m_notices);
  ASSERT_EQ(spy.size(), 1);  // during the call
  EXPECT_EQ(spy.at(0).at(0).value<Result>(), Result::SUCCESS);
  EXPECT_FALSE(QFile::exists(historyFile()));
}

TEST_F(MigrationServiceTest, RunsPendingStepsAscendingAndStampsEach) {
  makeDbs();
  add(ProjectVersion::V20, true, true);
  add(ProjectVersion::V11);
  add(ProjectVersion::V12, true, true);
  add(ProjectVersion::V12, false);  // a second V12 is dropped
  EXPECT_EQ(run(), QList<Result>{Result::SUCCESS});
  EXPECT_EQ(m_calls, (std::vector<int>{11, 12, 20}));
  EXPECT_EQ(storedVersions(), (std::vector<int>{11, 12, 20}));
  EXPECT_FALSE(service()->isMigrationNeeded(ProjectVersion::V12));
  EXPECT_TRUE(service()->isMigrationNeeded(ProjectVersion::V10));

  // A second start runs nothing and keeps the stamps.
  const QByteArray before = readHistory();
  m_calls.clear();
  EXPECT_EQ(run(), QList<Result>{Result::SUCCESS});
  EXPECT_TRUE(m_calls.empty());
  EXPECT_EQ(readHistory(), before);
}

TEST_F(MigrationServiceTest, KnownStepsAreSkippedAndTheFileNormalised) {
  writeHistory("20|5\n7|3\n20|9\n11|1\n");
  add(ProjectVersion::V11);
  add(ProjectVersion::V20);
  add(ProjectVersion::V12);
  EXPECT_EQ(run(), QList<Result>{Result::SUCCESS});
  EXPECT_EQ(m_calls, std::vector<int>{12});
  const auto history = parseMigrationHistory(readHistory());
  EXPECT_EQ(history.at(7), 3);  // no migrator for 7: kept
  EXPECT_EQ(history.at(11), 1);
  EXPECT_EQ(history.at(20), 5);  // the first line of 20 won
  EXPECT_TRUE(readHistory().startsWith("7|3\n11|1\n12|"));
}

// A failure stops the run; the successes before it stay recorded, so they
// do not run again over data that later steps or the user changed.
TEST_F(MigrationServiceTest, FailureKeepsEarlierSuccessesAndStopsTheRest) {
  makeDbs();
  quarn::testing::LogCapture log(quarn::log::LogLevel::ERROR);
  struct Case {
    bool async, throws;
  } cases[] = {{false, false}, {true, false}, {false, true}};
  for (const Case& c : cases) {
    QFile::remove(historyFile());
    service()->clearMigratorMap();
    m_calls.clear();
    add(ProjectVersion::V11);
    add(ProjectVersion::V12, false, c.async, c.throws);
    add(ProjectVersion::V20);
    EXPECT_EQ(run(), QList<Result>{Result::FAILED}) << c.async << c.throws;
    EXPECT_EQ(m_calls, (std::vector<int>{11, 12}));
    EXPECT_EQ(storedVersions(), std::vector<int>{11});

    m_calls.clear();
    service()->clearMigratorMap();
    add(ProjectVersion::V11);
    add(ProjectVersion::V12);
    add(ProjectVersion::V20);
    EXPECT_EQ(run(), QList<Result>{Result::SUCCESS});
    EXPECT_EQ(m_calls, (std::vector<int>{12, 20}));
  }
  EXPECT_EQ(log.count(quarn::log::LogLevel::ERROR, "MigrationService: migrator failed!"), 3U);
}

TEST_F(MigrationServiceTest, UnreadableHistoryRunsEverythingAndLogs) {
  quarn::testing::LogCapture log(quarn::log::LogLevel::ERROR);
  add(ProjectVersion::V11);  // no DBS folder: nothing to read or write
  EXPECT_EQ(run(), QList<Result>{Result::SUCCESS});
  EXPECT_EQ(m_calls, std::vector<int>{11});
  EXPECT_GE(log.count(quarn::log::LogLevel::ERROR, "MigrationService: could not open marker file!"),
            1U);
  EXPECT_FALSE(QFile::exists(historyFile()));
}

// A history that cannot be replaced stays as it was: the new text goes to a
// temporary file first, and the old file is never truncated.
TEST_F(MigrationServiceTest, UnwritableHistoryKeepsTheOldFile) {
  writeHistory("11|1\n");
  QFile::setPermissions(folder(), QFileDevice::Permissions(0x7777));
  QFile::setPermissions(folder() + "/DBS", QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadOther | QFileDevice::ExeOther);
  const auto result = velmora::sys::testing::runAsUnprivileged([&] {
    MigrationHistory history;
    return readMigrationHistory(historyFile(), history) && history == MigrationHistory{{11, 1}} &&
           !writeMigrationHistory(historyFile(), {{11, 1}, {12, 2}});
  });
  QFile::setPermissions(folder() + "/DBS",
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no unprivileged user";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
  EXPECT_EQ(readHistory(), QByteArray("11|1\n"));
}

TEST_F(MigrationServiceTest, LegacyDatabaseWithoutV11StopsWithTheNotice) {
  ASSERT_TRUE(QDir().mkpath(folder() + "/DBS/b-user/DB"));
  QFile(folder() + "/DBS/b-user/DB/db.sqlite3").open(QIODevice::WriteOnly);
  add(ProjectVersion::V11);
  std::vector<NotificationData> shown;
  auto connection =
      QObject::connect(&m_notices, &NotificationService::notificationChanged,
                       [&](const NotificationDataPtr& data) { shown.push_back(*data); });

  EXPECT_EQ(run(true), QList<Result>{Result::SUCCESS});
  EXPECT_TRUE(m_calls.empty());
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].type, notification::Type::ALERT);
  EXPECT_EQ(shown[0].code, notification::Code::COUCHBASE_DB_USE_ATTEMPT);
  ASSERT_EQ(shown[0].callbacks.size(), 1U);
  EXPECT_EQ(shown[0].callbacks.begin()->first, notification::OK);
  EXPECT_EQ(readHistory(), QByteArray());  // read (created empty), never written

  // Without the check, or with V11 recorded, the run goes on silently.
  EXPECT_EQ(run(false), QList<Result>{Result::SUCCESS});
  EXPECT_EQ(m_calls, std::vector<int>{11});
  m_calls.clear();
  service()->clearMigratorMap();
  add(ProjectVersion::V12);
  EXPECT_EQ(run(true), QList<Result>{Result::SUCCESS});
  EXPECT_EQ(m_calls, std::vector<int>{12});
  EXPECT_EQ(shown.size(), 1U);
  QObject::disconnect(connection);
}

}  // namespace
}  // namespace migration::services
