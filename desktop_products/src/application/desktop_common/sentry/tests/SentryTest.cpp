/*
 * Checks in-process what a crash report would say, without crashing: a test starts a reporter,
 * sends it messages or tags, and reads back the text through reportLines. The reporter chains to
 * the message handler it finds at construction, so tests that count forwarded messages install
 * countingHandler first. The handler, the report text and the signal actions are process-wide,
 * which is why each reporter lives in a scope of its own and the fixture puts the message handler
 * back.
 */
#include "application/desktop_common/sentry/Sentry.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <signal.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/sentry/tests/SentryFixture.h"
#include "domain/common/utils/Hardware.h"
#include "testing/QtPrinters.h"

namespace vlm::sentry {
namespace {

using testing::SentryTest;

// Atomic because messages arrive from several threads at once in messagesFromManyThreads. The
// count carries over between tests, so each one that reads it resets it first.
std::atomic<int> previousCalls{0};
void countingHandler(QtMsgType, const QMessageLogContext&, const QString&) { ++previousCalls; }

TEST(SentryRules, releaseRules) {
  struct Case {
    const char* version;
    bool development, candidate;
    const char* release;
  };
  // Only the plain version keeps its name and number in the release; each row with a dash or a
  // "dev" suffix collapses to 0.0.0-dev.
  const Case cases[] = {
      {"1.5.1", false, false, "abc-1.5.1"},
      {"1.5.1-rc1", true, true, "0.0.0-dev"},  // release candidates count as development builds
      {"1.5.1-dev", true, false, "0.0.0-dev"},
      {"1.5.1dev", true, false, "0.0.0-dev"},
      {"2.0-beta-2", true, false, "0.0.0-dev"},
      {"-", true, true, "0.0.0-dev"},          // empty parts count
      {"1.5.1-Dev", true, true, "0.0.0-dev"},  // "dev" is looked for case-sensitively
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    const ReleaseRules rules = releaseRules(c.version, "abc");
    EXPECT_EQ(rules.development, c.development);
    EXPECT_EQ(rules.releaseCandidate, c.candidate);
    EXPECT_EQ(rules.release, c.release);
  }
}

TEST(SentryRules, memoryTagInWholeGibibytes) {
  // The size is rounded down: 17179869184 is exactly 16 * 2^30, one byte less already gives 15GB,
  // and half a gibibyte gives 0GB.
  const std::pair<std::uint64_t, const char*> cases[] = {{17179869184ull, "16GB"},
                                                         {17179869183ull, "15GB"},
                                                         {0, "0GB"},
                                                         {25769803776ull, "24GB"},
                                                         {1ull << 29, "0GB"}};
  for (const auto& [bytes, tag] : cases) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(memoryTag(bytes), tag);
  }
}

TEST_F(SentryTest, tagsAndExtrasOfTheBuildAndTheMachine) {
  const Sentry reporter(settings());
  const QStringList lines = reportLines();
  const QString cpu = hardware::cpuInfo();
  const QStringList expected = {
      "release: quillon-1.5.1",
      "environment: VelmoraQuillon",
      QStringLiteral("tag commit: ") + QUARN_SOURCE_REVISION,
      "tag devbuild: no",
      "tag rcbuild: no",
      QStringLiteral("tag qt: ") + QT_VERSION_STR,
      "tag CPU: " + cpu,
      "tag RAM: " + memoryTag(hardware::totalRAMBytes()),
      "extra CPU: " + cpu,
  };
  // Comparing the whole list fixes the order of the lines too, and shows that a fresh reporter has
  // no process, application or GPU tags and no breadcrumbs.
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(QRegularExpression("^[0-9a-f]{10}$").match(QUARN_SOURCE_REVISION).hasMatch());

  const QFileInfo reports(folder());
  EXPECT_TRUE(reports.isDir());
  // Masks out the owner's bits: neither the group nor others may read or write the report folder.
  EXPECT_EQ(reports.permissions() &
                (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());
}

TEST_F(SentryTest, releaseRulesReachTheReport) {
  struct Case {
    const char* version;
    const char* release;
    const char* devbuild;
    const char* rcbuild;
  };
  for (const Case& c :
       {Case{"1.5.1", "release: quillon-1.5.1", "tag devbuild: no", "tag rcbuild: no"},
        Case{"1.5.1-rc1", "release: 0.0.0-dev", "tag devbuild: yes", "tag rcbuild: yes"},
        Case{"1.5.1-dev", "release: 0.0.0-dev", "tag devbuild: yes", "tag rcbuild: no"}}) {
    SCOPED_TRACE(c.version);
    // Destroyed at the end of each pass, so the next version starts with no other reporter alive.
    const Sentry reporter(settings(c.version));
    const QStringList lines = reportLines();
    EXPECT_TRUE(lines.contains(c.release));
    EXPECT_TRUE(lines.contains(c.devbuild));
    EXPECT_TRUE(lines.contains(c.rcbuild));
  }
}

TEST_F(SentryTest, developmentBuildsAlwaysLogWhatTheyRecord) {
  struct Case {
    const char* version;
    bool debug;
    bool logged;
  };
  // The last two rows leave debug off and still expect the notice; for a release version the
  // setting alone decides.
  for (const Case& c : {Case{"1.5.1", false, false}, Case{"1.5.1", true, true},
                        Case{"1.5.1-dev", false, true}, Case{"1.5.1-rc1", false, true}}) {
    SCOPED_TRACE(c.version);
    Sentry::Settings s = settings(c.version);
    s.debug = c.debug;
    // Declared before the reporter, so it is already capturing when the reporter starts and
    // outlives it.
    const quarn::testing::LogCapture log;
    Sentry reporter(s);
    reporter.setApplicationId("0123456789abcdef");
    EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE,
                        "Sentry: tag application.id = 0123456789abcdef") == 1,
              c.logged);
  }
}

TEST_F(SentryTest, breadcrumbsOfCriticalMessagesOnlyWithoutTheirText) {
  // Has to be in place before the reporter is constructed, or the reporter would forward to
  // another handler and the count would stay 0.
  qInstallMessageHandler(countingHandler);
  previousCalls = 0;
  const Sentry reporter(settings());
  const QMessageLogger logger("/src/app/Main.cpp", 42, "main", "default");
  logger.debug("secret debug text");
  logger.info("secret info text");
  logger.warning("secret warning text");
  logger.critical("access_token=secret critical text");
  EXPECT_EQ(previousCalls, 4);  // every message, once

  const QStringList lines = reportLines();
  const QStringList crumbs = linesStartingWith(lines, "breadcrumb ");
  ASSERT_EQ(crumbs.size(), 1);
  const QRegularExpression header("^breadcrumb (\\d+) type=error category=error level=error$");
  const QRegularExpressionMatch match = header.match(crumbs[0]);
  ASSERT_TRUE(match.hasMatch()) << crumbs[0].toStdString();
  // The breadcrumb's time is in whole seconds since the epoch; a minute of slack absorbs a slow
  // run.
  EXPECT_NEAR(match.captured(1).toLongLong(), QDateTime::currentSecsSinceEpoch(), 60);
  const int at = lines.indexOf(crumbs[0]);
  // Taking everything up to the end also proves that nothing follows the breadcrumb's four fields.
  // The path is cut down to its file name.
  EXPECT_EQ(lines.mid(at + 1), (QStringList{"  category: default", "  file: Main.cpp",
                                            "  function: main", "  line: 42"}));
  EXPECT_FALSE(
      QString::fromStdString(detail::CrashClient::instance().reportText()).contains("secret"));
}

TEST_F(SentryTest, aMessageWithoutContextMakesEmptyFields) {
  const Sentry reporter(settings());
  QMessageLogger().critical("no context");
  const QStringList lines = reportLines();
  // The empty fields keep the space after their colon, so reportLines does not skip them as empty
  // lines.
  EXPECT_EQ(lines.mid(lines.size() - 4),
            (QStringList{"  category: ", "  file: ", "  function: ", "  line: 0"}));
}

TEST_F(SentryTest, atMostAThousandBreadcrumbsTheOldestDropped) {
  const Sentry reporter(settings());
  // The line number serves as a serial number: of 1005 messages the first five are pushed out,
  // leaving 6 to 1005.
  for (int line = 1; line <= 1005; ++line)
    QMessageLogger("a.cpp", line, "f", "default").critical("x");
  const QStringList lines = reportLines();
  EXPECT_EQ(linesStartingWith(lines, "breadcrumb ").size(), 1000);
  const QStringList numbers = linesStartingWith(lines, "  line: ");
  ASSERT_EQ(numbers.size(), 1000);
  EXPECT_EQ(numbers.front(), "  line: 6");
  EXPECT_EQ(numbers.back(), "  line: 1005");
}

TEST_F(SentryTest, messagesFromManyThreads) {
  qInstallMessageHandler(countingHandler);
  previousCalls = 0;
  const Sentry reporter(settings());
  std::vector<std::thread> threads;
  // Four threads of 200 messages make 800, which stays below the limit of 1000, so a missing
  // breadcrumb means a lost update and not a dropped one.
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 200; ++i) QMessageLogger("t.cpp", i, "f", "default").critical("x");
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(previousCalls, 800);
  EXPECT_EQ(linesStartingWith(reportLines(), "breadcrumb ").size(), 800);
}

TEST_F(SentryTest, activeProcessesAndIdentifiers) {
  Sentry reporter(settings());
  const auto processTag = [] { return linesStartingWith(reportLines(), "tag process"); };
  // The namespace is stripped before names are compared, so both calls name the same process and
  // it is listed once.
  reporter.addActiveProcess("a::Stitch");
  reporter.addActiveProcess("b::Stitch");
  EXPECT_EQ(processTag(), QStringList{"tag process: Stitch"});
  reporter.removeActiveProcess("Missing");
  EXPECT_EQ(processTag(), QStringList{"tag process: Stitch"});
  // One removal is enough after two additions, and its namespace need not match: names are not
  // counted.
  reporter.removeActiveProcess("quarn::Stitch");
  EXPECT_TRUE(processTag().isEmpty());
  reporter.addActiveProcess("Stitch");
  reporter.addActiveProcess("Export");
  // Names appear in the order they were added, not sorted.
  EXPECT_EQ(processTag(), QStringList{"tag process: Stitch, Export"});

  reporter.setApplicationId("4f1c");
  reporter.setGpuInformation();  // no window in this test: the empty card
  const QStringList lines = reportLines();
  for (const char* line : {"tag application.id: 4f1c", "tag gpu.renderer: ", "tag gpu.vendor: ",
                           "tag gpu.opengl: ", "extra GPU:   "}) {
    EXPECT_TRUE(lines.contains(line)) << line;
  }
}

TEST_F(SentryTest, aSecondReporterKeepsTheFirstPredecessor) {
  qInstallMessageHandler(countingHandler);
  previousCalls = 0;
  { const Sentry first(settings()); }
  // The first reporter's message handler is still installed at this point. Taking it for the
  // predecessor would make the handler forward to itself instead of reaching countingHandler once.
  const Sentry second(settings());
  qWarning("once");
  EXPECT_EQ(previousCalls, 1);
}

TEST_F(SentryTest, closingRemovesTheCrashHandlerAndDropsBreadcrumbs) {
  struct sigaction before {};
  // With a null new action, sigaction only reads the one in force.
  sigaction(SIGSEGV, nullptr, &before);
  qInstallMessageHandler(countingHandler);
  previousCalls = 0;
  {
    const Sentry reporter(settings());
    struct sigaction during {};
    sigaction(SIGSEGV, nullptr, &during);
    EXPECT_NE(during.sa_sigaction, before.sa_sigaction);
    // Without this flag the handler would run on the crashing thread's own stack, which a stack
    // overflow leaves no room on.
    EXPECT_TRUE(during.sa_flags & SA_ONSTACK);
  }
  struct sigaction after {};
  sigaction(SIGSEGV, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
  // The message handler stays and still passes every message on.
  qCritical("after");
  EXPECT_EQ(previousCalls, 1);
  // The message sent after closing was forwarded but not recorded, and the tags are gone along
  // with the breadcrumbs.
  EXPECT_EQ(detail::CrashClient::instance().reportText(), "");
}

}  // namespace
}  // namespace vlm::sentry
