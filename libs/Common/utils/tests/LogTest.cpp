/*
 * Checks the logger in quarn::log: level names and threshold, line prefix, choice of output,
 * flushing and use from several threads. The logger's state is process-wide, so the fixture saves
 * it, directs output to m_out with the threshold at VERBOSE and only the LEVEL tag, and puts the
 * saved settings back afterwards. Tests change one setting from there, log through QUARN_LOG and
 * compare the exact text. Prefix tests mostly bypass the macro and call logPrefix with a fixed
 * file and line, often with a replaced clock so that times are predictable.
 */
#include "Common/utils/Log.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <locale>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "Common/utils/testing/SyncCountingStreamBuf.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

using quarn::log::LogLevel;
using quarn::log::LogTag;
namespace qlog = quarn::log;

// Snapshot of the state taken during static initialisation of this file,
// before any test has run: the defaults must hold from the start.
const LogLevel g_initialLevel = qlog::getLogLevel();
const std::vector<LogTag> g_initialTags = qlog::getLogTags();
const bool g_initialFlush = qlog::getFlushEveryLogMessage();

// Saves and restores the process-wide log state (threshold, tags, flush flag,
// clock) and captures output through a stream; restores std::cout output.
class LogTest : public ::testing::Test {
 protected:
  // The old values must be read before the first setter runs, or TearDown would restore the test's
  // own settings.
  void SetUp() override {
    m_level = qlog::getLogLevel();
    m_tags = qlog::getLogTags();
    m_flush = qlog::getFlushEveryLogMessage();
    qlog::setOutputStream(&m_out);
    // Lets all seven levels through, so a message is missing only where a test sets a stricter
    // threshold.
    qlog::setLogLevel(LogLevel::VERBOSE);
    qlog::setLogTags({LogTag::LEVEL});
    qlog::setFlushEveryLogMessage(false);
  }

  void TearDown() override {
    // Turns the logger away from m_out before the fixture, and the stream with it, is destroyed.
    // The former output is not saved: std::cout is selected whatever was in use before.
    qlog::setOutputStreamToStdCout();
    qlog::setLogLevel(m_level);
    qlog::setLogTags(m_tags);
    qlog::setFlushEveryLogMessage(m_flush);
    // Keeps a test's clock function from carrying over into later tests. TearDown also runs when
    // an ASSERT ends a test early.
    qlog::detail::setClockForTesting(nullptr);
  }

  // Builds the prefix in a stream of its own and leaves m_out alone. The size passed counts the
  // closing NUL, as sizeof of a literal does: "a/b/name" has 8 characters, so 9 is passed.
  std::string prefix(LogLevel level, const char* file = "a/b/name", int line = 42) {
    std::ostringstream s;
    qlog::logPrefix(level, file, std::char_traits<char>::length(file) + 1, line, s);
    return s.str();
  }

  // An ostringstream has no locking, so the tests with threads depend on the logger to serialise
  // its writes.
  std::ostringstream m_out;

 private:
  LogLevel m_level = LogLevel::NOTICE;
  std::vector<LogTag> m_tags;
  bool m_flush = false;
};

// 2024-05-01 14:03:22.045 UTC
constexpr long long kFixedMs = 1714572202045LL;
long long fixedClock() { return kFixedMs; }
// The same second as kFixedMs, but with 5 ms, a one-digit value for a three-digit field.
long long fiveMsClock() { return 1714572202005LL; }

// Counts the calls of midnightClock and also picks its answer, so a test must set it to 0 before
// installing that clock.
std::atomic<int> g_clockCalls{0};
// 2024-05-01 23:59:59.999 UTC at the first call, one day later at the next.
long long midnightClock() {
  // The old count decides: call 0 gives the last millisecond of May 1, any later call the same
  // time on May 2. A second read within one prefix therefore shows up as a changed date.
  const int call = g_clockCalls++;
  return call == 0 ? 1714607999999LL : 1714607999999LL + 86400000LL;
}

// Counts how often a log statement really evaluated its operand; the test resets it before use.
int g_evaluations = 0;
int costlyOperand() {
  ++g_evaluations;
  return 7;
}

// Number of open file descriptors of this process that refer to `path`.
int openDescriptorsOn(const std::string& path) {
  // The links in /proc hold resolved paths, so symbolic links in the given path must be resolved
  // too before comparing text. The weak form also accepts a path whose file does not exist.
  const std::string target = std::filesystem::weakly_canonical(path).string();
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    // A descriptor can vanish between listing and reading it. The error code overload turns that
    // into a skipped entry instead of an exception.
    const auto link = std::filesystem::read_symlink(entry.path(), ec);
    if (!ec && link.string() == target) {
      ++count;
    }
  }
  return count;
}

// Opens the file separately from the logger, so it sees only what the logger has already flushed.
// A file that cannot be opened gives an empty string.
std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// ---------------------------------------------------------------------------

TEST(LogDefaults, StateBeforeAnyConfigurationHoldsFromStaticInitialisation) {
  // Compares the snapshots, not the live state, because other tests may have run first and changed
  // settings.
  EXPECT_EQ(g_initialLevel, LogLevel::NOTICE);
  EXPECT_EQ(g_initialTags, std::vector<LogTag>{LogTag::LEVEL});
  EXPECT_FALSE(g_initialFlush);
}

TEST(LogDefaults, DefaultGetters) {
  EXPECT_EQ(qlog::getLogLevelDefault(), LogLevel::NOTICE);
  EXPECT_EQ(qlog::getLogTagsDefault(), std::vector<LogTag>{LogTag::LEVEL});
}

// The numbers matter beyond their names: a lower value is more severe, and tests below cast plain
// integers from 0 to 6 to walk through the levels.
TEST(LogDefaults, EnumerationValues) {
  EXPECT_EQ(static_cast<int>(LogLevel::CRITICAL), 0);
  EXPECT_EQ(static_cast<int>(LogLevel::ERROR), 1);
  EXPECT_EQ(static_cast<int>(LogLevel::WARNING), 2);
  EXPECT_EQ(static_cast<int>(LogLevel::NOTICE), 3);
  EXPECT_EQ(static_cast<int>(LogLevel::INFO), 4);
  EXPECT_EQ(static_cast<int>(LogLevel::DEBUG), 5);
  EXPECT_EQ(static_cast<int>(LogLevel::VERBOSE), 6);
  EXPECT_EQ(sizeof(LogLevel), sizeof(int));
  EXPECT_EQ(static_cast<int>(LogTag::LEVEL), 0);
  EXPECT_EQ(static_cast<int>(LogTag::DATE), 1);
  EXPECT_EQ(static_cast<int>(LogTag::DATE_UTC), 2);
  EXPECT_EQ(static_cast<int>(LogTag::TIME), 3);
  EXPECT_EQ(static_cast<int>(LogTag::TIME_UTC), 4);
  EXPECT_EQ(static_cast<int>(LogTag::FILE_LINE), 5);
  EXPECT_EQ(sizeof(LogTag), sizeof(int));
}

TEST(LogLevelNames, ToString) {
  const std::vector<std::pair<LogLevel, std::string>> table = {
      {LogLevel::CRITICAL, "critical"},
      {LogLevel::ERROR, "error"},
      {LogLevel::WARNING, "warning"},
      {LogLevel::NOTICE, "notice"},
      {LogLevel::INFO, "info"},
      {LogLevel::DEBUG, "debug"},
      {LogLevel::VERBOSE, "verbose"},
      {static_cast<LogLevel>(7), "unknown"},
      {static_cast<LogLevel>(-1), "unknown"},
  };
  for (const auto& row : table) {
    EXPECT_EQ(qlog::toString(row.first), row.second);
  }
}

TEST(LogLevelNames, FromString) {
  // Case is ignored, but otherwise the whole text must match: no trimming (" info") and no short
  // forms ("warn"). Everything else, the empty string included, becomes NOTICE.
  const std::vector<std::pair<std::string, LogLevel>> table = {
      {"verbose", LogLevel::VERBOSE},   {"DEBUG", LogLevel::DEBUG},
      {"Info", LogLevel::INFO},         {"notice", LogLevel::NOTICE},
      {"warning", LogLevel::WARNING},   {"WaRnInG", LogLevel::WARNING},
      {"WARNING", LogLevel::WARNING},   {"error", LogLevel::ERROR},
      {"CRITICAL", LogLevel::CRITICAL}, {"", LogLevel::NOTICE},
      {"foo", LogLevel::NOTICE},        {" info", LogLevel::NOTICE},
      {"info ", LogLevel::NOTICE},      {"warn", LogLevel::NOTICE},
  };
  for (const auto& row : table) {
    EXPECT_EQ(qlog::fromString(row.first), row.second) << "text [" << row.first << "]";
  }
}

TEST(LogLevelNames, RoundTrip) {
  for (int i = 0; i <= 6; ++i) {
    const auto level = static_cast<LogLevel>(i);
    EXPECT_EQ(qlog::fromString(qlog::toString(level)), level);
  }
}

TEST_F(LogTest, LogLevelWritesUpperCaseNameAndNothingOutOfRange) {
  // The values 7 and -1 lie just outside the range. Here they write nothing, whereas toString
  // gives "unknown" for them.
  const std::vector<std::pair<int, std::string>> table = {
      {0, "CRITICAL"}, {1, "ERROR"},   {2, "WARNING"}, {3, "NOTICE"}, {4, "INFO"},
      {5, "DEBUG"},    {6, "VERBOSE"}, {7, ""},        {-1, ""},
  };
  for (const auto& row : table) {
    std::ostringstream s;
    qlog::logLevel(static_cast<LogLevel>(row.first), s);
    EXPECT_EQ(s.str(), row.second);
  }
}

TEST_F(LogTest, SetAndGetThreshold) {
  for (int i = 0; i <= 6; ++i) {
    qlog::setLogLevel(static_cast<LogLevel>(i));
    EXPECT_EQ(qlog::getLogLevel(), static_cast<LogLevel>(i));
  }
}

TEST_F(LogTest, DefaultLineFormat) {
  QUARN_LOG(LogLevel::WARNING) << "text " << 12;
  EXPECT_EQ(m_out.str(), "WARNING: text 12\n");
}

TEST_F(LogTest, MessagesAboveThresholdAreDroppedAndOperandsNotEvaluated) {
  qlog::setLogLevel(LogLevel::NOTICE);
  g_evaluations = 0;
  // INFO (4) is above the threshold NOTICE (3), so the whole stream expression must be skipped,
  // function call included.
  QUARN_LOG(LogLevel::INFO) << "x" << costlyOperand();
  QUARN_LOG(LogLevel::VERBOSE) << costlyOperand();
  EXPECT_EQ(g_evaluations, 0);
  EXPECT_EQ(m_out.str(), "");

  // A level equal to the threshold still passes; only greater numbers are dropped.
  QUARN_LOG(LogLevel::NOTICE) << costlyOperand();
  QUARN_LOG(LogLevel::CRITICAL) << costlyOperand();
  EXPECT_EQ(g_evaluations, 2);
  EXPECT_EQ(m_out.str(), "NOTICE: 7\nCRITICAL: 7\n");
}

TEST_F(LogTest, LevelArgumentIsAnExpression) {
  qlog::setLogLevel(LogLevel::INFO);
  // The level may be a run-time variable: DEBUG (5) is dropped at threshold INFO (4), and the same
  // variable set to INFO is kept.
  LogLevel level = LogLevel::DEBUG;
  QUARN_LOG(level) << "dropped";
  level = LogLevel::INFO;
  QUARN_LOG(level) << "kept";
  EXPECT_EQ(m_out.str(), "INFO: kept\n");
}

TEST_F(LogTest, StatementIsSafeInUnbracedIfElse) {
  int elseTaken = 0;
  // If the macro ended in an open if, the else below would attach to it and elseTaken would stay
  // 0. The false round must reach the else exactly once.
  for (bool condition : {true, false}) {
    if (condition)
      QUARN_LOG(LogLevel::ERROR) << "then";
    else
      ++elseTaken;
  }
  EXPECT_EQ(elseTaken, 1);
  EXPECT_EQ(m_out.str(), "ERROR: then\n");
}

TEST_F(LogTest, ThrowingOperandPropagatesAndDropsMessage) {
  auto thrower = []() -> int { throw std::runtime_error("boom"); };
  // The exception leaves the log statement, and neither the prefix nor the "a" may reach the
  // output. The message after it shows that no half-built text or held lock remains.
  EXPECT_THROW(QUARN_LOG(LogLevel::ERROR) << "a" << thrower(), std::runtime_error);
  EXPECT_EQ(m_out.str(), "");
  QUARN_LOG(LogLevel::ERROR) << "after";
  EXPECT_EQ(m_out.str(), "ERROR: after\n");
}

TEST_F(LogTest, TextWithNewlinesStaysOneMessage) {
  std::vector<std::pair<LogLevel, std::string>> received;
  std::function<void(LogLevel, const std::string&)> callback =
      [&](LogLevel level, const std::string& text) { received.emplace_back(level, text); };
  qlog::setOutputCallback(&callback);
  QUARN_LOG(LogLevel::INFO) << "line1\nline2";
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].first, LogLevel::INFO);
  // One call with one prefix: the inner newline is passed on as text and a single newline is added
  // at the end.
  EXPECT_EQ(received[0].second, "INFO: line1\nline2\n");
}

// A global C++ locale with ',' as decimal point and '.' grouping.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // One character with the value 3, not the digit '3': groups of three digits, repeated.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(LogTest, NumbersUseClassicLocaleFormatting) {
  QUARN_LOG(LogLevel::ERROR) << 1234567 << " " << 1.5;
  // A new stream takes the global locale when it is constructed, so the second message would
  // change its format unless the logger sets the classic one. The locale object owns the facet,
  // hence no delete.
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  // The tag puts a line number, itself a formatted number, into the second prefix. The expectation
  // computes it as its own line minus 2, so no line may be added or removed between the next log
  // statement and that check. The old locale is restored before checking, so a failure cannot
  // affect other tests.
  qlog::setLogTags({LogTag::FILE_LINE});
  QUARN_LOG(LogLevel::ERROR) << 1234567 << " " << 1.5;
  std::locale::global(previous);
  EXPECT_EQ(m_out.str(), "ERROR: 1234567 1.5\n[LogTest.cpp:" + std::to_string(__LINE__ - 2) +
                             "]: 1234567 1.5\n");
}

// --- tags --------------------------------------------------------------------

TEST_F(LogTest, GetLogTagsReturnsCopyInOrder) {
  const std::vector<LogTag> tags = {LogTag::FILE_LINE, LogTag::LEVEL, LogTag::DATE};
  qlog::setLogTags(tags);
  EXPECT_EQ(qlog::getLogTags(), tags);
}

TEST_F(LogTest, SetLogTagsKeepsFirstSix) {
  const std::vector<LogTag> eight = {LogTag::LEVEL, LogTag::DATE,     LogTag::DATE_UTC,
                                     LogTag::TIME,  LogTag::TIME_UTC, LogTag::FILE_LINE,
                                     LogTag::LEVEL, LogTag::LEVEL};
  qlog::setLogTags(eight);
  // The two surplus tags are cut off without an error, and the six kept stay in their given order.
  EXPECT_EQ(qlog::getLogTags(), std::vector<LogTag>(eight.begin(), eight.begin() + 6));
}

TEST_F(LogTest, NoTagsGivesBareText) {
  qlog::setLogTags({});
  EXPECT_TRUE(qlog::getLogTags().empty());
  // With an empty list even the closing ": " is omitted, unlike a list that holds only an unknown
  // tag.
  EXPECT_EQ(prefix(LogLevel::INFO), "");
  QUARN_LOG(LogLevel::ERROR) << "bare";
  EXPECT_EQ(m_out.str(), "bare\n");
}

TEST_F(LogTest, FileLineTag) {
  qlog::setLogTags({LogTag::FILE_LINE});
  // The name starts after the last separator, and both slash and backslash count as separators,
  // even mixed in one path.
  EXPECT_EQ(prefix(LogLevel::INFO, "a/b/name", 42), "[name:42]: ");
  EXPECT_EQ(prefix(LogLevel::INFO, "a\\b\\name", 42), "[name:42]: ");
  EXPECT_EQ(prefix(LogLevel::INFO, "a/b\\name", 42), "[name:42]: ");
  EXPECT_EQ(prefix(LogLevel::INFO, "name", 42), "[name:42]: ");
  // A path that ends in a separator leaves an empty name, but the line number is still written.
  EXPECT_EQ(prefix(LogLevel::INFO, "/abs/dir/", 7), "[:7]: ");
  EXPECT_EQ(prefix(LogLevel::INFO, "x/y.cpp", 1234567), "[y.cpp:1234567]: ");
}

TEST_F(LogTest, FileLineTagTwiceAndFromStatement) {
  qlog::setLogTags({LogTag::FILE_LINE, LogTag::FILE_LINE});
  // Tags are joined by one space, and ": " follows only the last one.
  EXPECT_EQ(prefix(LogLevel::INFO, "a/b/name", 42), "[name:42] [name:42]: ");

  qlog::setLogTags({LogTag::FILE_LINE});
  // Holds the number of the line directly below, so the log statement must stay there with nothing
  // in between.
  const int line = __LINE__ + 1;
  QUARN_LOG(LogLevel::ERROR) << "here";
  EXPECT_EQ(m_out.str(), "[LogTest.cpp:" + std::to_string(line) + "]: here\n");
}

TEST_F(LogTest, FileLineUsesLiteralSize) {
  qlog::setLogTags({LogTag::FILE_LINE});
  // The size argument bounds the path (the literal's size including NUL).
  const char path[] = "dir/file.cpp";
  std::ostringstream s;
  // sizeof(path) is 13: 12 characters and the NUL. The NUL must not appear in the name.
  qlog::logPrefix(LogLevel::INFO, path, sizeof(path), 3, s);
  EXPECT_EQ(s.str(), "[file.cpp:3]: ");
}

TEST_F(LogTest, UtcTimeAndDateTagsWithFixedClock) {
  qlog::detail::setClockForTesting(&fixedClock);
  qlog::setLogTags({LogTag::DATE_UTC, LogTag::TIME_UTC, LogTag::LEVEL});
  // The tags appear in list order; dates and times get brackets, the level does not.
  EXPECT_EQ(prefix(LogLevel::INFO), "[2024-05-01] [14:03:22.045T+0000] INFO: ");
}

TEST_F(LogTest, FiveMillisecondsPrintWithZeroFill) {
  qlog::detail::setClockForTesting(&fiveMsClock);
  qlog::setLogTags({LogTag::TIME_UTC});
  // 5 ms must print as .005; without the zero fill it would read as half a second.
  EXPECT_EQ(prefix(LogLevel::INFO), "[14:03:22.005T+0000]: ");
}

TEST_F(LogTest, LocalTimeAndDateTagsFormat) {
  qlog::detail::setClockForTesting(&fixedClock);
  qlog::setLogTags({LogTag::DATE, LogTag::TIME, LogTag::LEVEL});
  const std::string text = prefix(LogLevel::INFO);
  // Date, hour and offset depend on the machine's time zone, so they are matched only by form. The
  // milliseconds can be fixed at .045 because a zone offset does not shift them.
  EXPECT_TRUE(std::regex_match(
      text, std::regex(R"(\[\d{4}-\d\d-\d\d\] \[\d\d:\d\d:\d\d\.045T[+-]\d{4}\] INFO: )")))
      << text;
}

TEST_F(LogTest, SystemClockTimeTagFormat) {
  qlog::setLogTags({LogTag::TIME_UTC, LogTag::DATE_UTC});
  const std::string text = prefix(LogLevel::INFO);
  EXPECT_TRUE(std::regex_match(
      text, std::regex(R"(\[\d\d:\d\d:\d\d\.\d{3}T\+0000\] \[\d{4}-\d\d-\d\d\]: )")))
      << text;
}

TEST_F(LogTest, ClockReadOncePerPrefix) {
  g_clockCalls = 0;
  qlog::detail::setClockForTesting(&midnightClock);
  qlog::setLogTags({LogTag::DATE_UTC, LogTag::DATE_UTC, LogTag::TIME_UTC});
  // Three tags need the time here. Reading the clock for each would print the second date as
  // 2024-05-02.
  EXPECT_EQ(prefix(LogLevel::INFO), "[2024-05-01] [2024-05-01] [23:59:59.999T+0000]: ");
  EXPECT_EQ(g_clockCalls.load(), 1);
}

TEST_F(LogTest, ClockNotReadWithoutDateOrTimeTag) {
  g_clockCalls = 0;
  qlog::detail::setClockForTesting(&midnightClock);
  qlog::setLogTags({LogTag::LEVEL, LogTag::FILE_LINE});
  prefix(LogLevel::INFO);
  // Neither tag in the list needs the time, so the clock must not be touched at all.
  EXPECT_EQ(g_clockCalls.load(), 0);
}

TEST_F(LogTest, OutOfRangeLevelWithLevelTagContributesEmptyString) {
  qlog::detail::setClockForTesting(&fixedClock);
  qlog::setLogTags({LogTag::DATE_UTC, LogTag::LEVEL, LogTag::TIME_UTC});
  // Two spaces in a row: the empty level still has the separators on both of its sides.
  EXPECT_EQ(prefix(static_cast<LogLevel>(7)), "[2024-05-01]  [14:03:22.045T+0000]: ");
}

TEST_F(LogTest, UnknownTagWritesOnlyItsSeparator) {
  qlog::setLogTags({LogTag::LEVEL, static_cast<LogTag>(9), LogTag::LEVEL});
  // Same rule for an unknown tag: "INFO", a space, nothing, a space, "INFO".
  EXPECT_EQ(prefix(LogLevel::INFO), "INFO  INFO: ");
  qlog::setLogTags({static_cast<LogTag>(9)});
  EXPECT_EQ(prefix(LogLevel::INFO), ": ");
}

TEST_F(LogTest, ApplicationTagsLineFormat) {
  qlog::setLogTags({LogTag::DATE, LogTag::TIME, LogTag::LEVEL});
  QUARN_LOG(LogLevel::INFO) << "hello";
  EXPECT_TRUE(std::regex_match(
      m_out.str(),
      std::regex(R"(\[\d{4}-\d\d-\d\d\] \[\d\d:\d\d:\d\d\.\d{3}T[+-]\d{4}\] INFO: hello\n)")))
      << m_out.str();
}

TEST_F(LogTest, LogSuffixWritesNewlineAndFlushes) {
  std::ostringstream s;
  s << "abc";
  qlog::logSuffix(s);
  EXPECT_EQ(s.str(), "abc\n");
}

// --- outputs and flushing ----------------------------------------------------

TEST_F(LogTest, FlushPolicyWithoutFlushEveryMessage) {
  quarn::testing::SyncCountingStreamBuf buf;
  std::ostream stream(&buf);
  qlog::setOutputStream(&stream);

  // Levels 4 to 6 (INFO, DEBUG, VERBOSE) are written without a flush, while 0 to 3 flush once per
  // message, which gives the 4 syncs counted below.
  for (int i = 4; i <= 6; ++i) {
    QUARN_LOG(static_cast<LogLevel>(i)) << "low";
  }
  EXPECT_EQ(buf.syncs(), 0);
  for (int i = 0; i <= 3; ++i) {
    QUARN_LOG(static_cast<LogLevel>(i)) << "high";
  }
  EXPECT_EQ(buf.syncs(), 4);
  EXPECT_EQ(buf.str(),
            "INFO: low\nDEBUG: low\nVERBOSE: low\nCRITICAL: high\nERROR: high\n"
            "WARNING: high\nNOTICE: high\n");
}

TEST_F(LogTest, FlushPolicyWithFlushEveryMessage) {
  quarn::testing::SyncCountingStreamBuf buf;
  std::ostream stream(&buf);
  qlog::setOutputStream(&stream);
  qlog::setFlushEveryLogMessage(true);
  EXPECT_TRUE(qlog::getFlushEveryLogMessage());

  QUARN_LOG(LogLevel::INFO) << "a";
  EXPECT_EQ(buf.syncs(), 1);
  // NOTICE would flush even without the flag. The count rises by one, not two, so both reasons
  // together still cause a single flush.
  QUARN_LOG(LogLevel::NOTICE) << "b";
  EXPECT_EQ(buf.syncs(), 2);
  QUARN_LOG(LogLevel::VERBOSE) << "c";
  EXPECT_EQ(buf.syncs(), 3);

  qlog::setFlushEveryLogMessage(false);
  EXPECT_FALSE(qlog::getFlushEveryLogMessage());
  QUARN_LOG(LogLevel::INFO) << "d";
  // With the flag off again INFO is back to no flush, so the count stays at 3.
  EXPECT_EQ(buf.syncs(), 3);
}

TEST_F(LogTest, ExplicitFlushFlushesSelectedStream) {
  quarn::testing::SyncCountingStreamBuf buf;
  std::ostream stream(&buf);
  qlog::setOutputStream(&stream);
  qlog::flush();
  EXPECT_EQ(buf.syncs(), 1);
}

TEST_F(LogTest, FlushAfterCallbackDoesNothing) {
  quarn::testing::SyncCountingStreamBuf buf;
  std::ostream stream(&buf);
  qlog::setOutputStream(&stream);
  int calls = 0;
  std::function<void(LogLevel, const std::string&)> callback = [&](LogLevel, const std::string&) {
    ++calls;
  };
  qlog::setOutputCallback(&callback);
  // Choosing a callback gives up the stream, so flush() must reach neither the old buffer nor the
  // callback. The one call counted comes from the message below.
  qlog::flush();
  QUARN_LOG(LogLevel::ERROR) << "to callback";
  EXPECT_EQ(buf.syncs(), 0);
  EXPECT_EQ(buf.str(), "");
  EXPECT_EQ(calls, 1);
}

TEST_F(LogTest, CallbackReceivesLevelAndCompleteLine) {
  std::vector<std::pair<LogLevel, std::string>> received;
  std::function<void(LogLevel, const std::string&)> callback =
      [&](LogLevel level, const std::string& text) { received.emplace_back(level, text); };
  qlog::setOutputCallback(&callback);
  QUARN_LOG(LogLevel::DEBUG) << "one";
  QUARN_LOG(LogLevel::CRITICAL) << "two";
  ASSERT_EQ(received.size(), 2u);
  // The level arrives as a separate value, and the text is the finished line with prefix and
  // newline.
  EXPECT_EQ(received[0], std::make_pair(LogLevel::DEBUG, std::string("DEBUG: one\n")));
  EXPECT_EQ(received[1], std::make_pair(LogLevel::CRITICAL, std::string("CRITICAL: two\n")));
  EXPECT_EQ(m_out.str(), "");
}

TEST_F(LogTest, SelectingStreamForgetsCallback) {
  int calls = 0;
  std::function<void(LogLevel, const std::string&)> callback = [&](LogLevel, const std::string&) {
    ++calls;
  };
  qlog::setOutputCallback(&callback);
  // The output selected last wins; the callback must not be called in addition.
  qlog::setOutputStream(&m_out);
  QUARN_LOG(LogLevel::ERROR) << "stream";
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(m_out.str(), "ERROR: stream\n");
}

TEST_F(LogTest, EmptyCallbackThrowsBadFunctionCallAndReleasesMutex) {
  // The pointer passed is not null, but the function behind it has no target. Calling it throws,
  // and the exception comes out of the log statement.
  std::function<void(LogLevel, const std::string&)> empty;
  qlog::setOutputCallback(&empty);
  EXPECT_THROW(QUARN_LOG(LogLevel::ERROR) << "x", std::bad_function_call);
  // The mutex was released: switching and logging still work.
  qlog::setOutputStream(&m_out);
  QUARN_LOG(LogLevel::ERROR) << "after";
  EXPECT_EQ(m_out.str(), "ERROR: after\n");
}

TEST_F(LogTest, NullStreamDropsMessagesSilently) {
  // A null stream is accepted and means no output. CRITICAL takes the flushing path, INFO the
  // other, and flush() is called directly, so each of them has to cope with null.
  qlog::setOutputStream(nullptr);
  QUARN_LOG(LogLevel::CRITICAL) << "gone";
  QUARN_LOG(LogLevel::INFO) << "gone";
  qlog::flush();
  EXPECT_EQ(m_out.str(), "");
}

TEST_F(LogTest, StdCoutOutput) {
  std::ostringstream captured;
  std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
  qlog::setOutputStreamToStdCout();
  QUARN_LOG(LogLevel::WARNING) << "on cout";
  // Must happen before captured is destroyed, or std::cout would write to a buffer that no longer
  // exists. Doing it before the check also lets a failure report reach the real output.
  std::cout.rdbuf(old);
  EXPECT_EQ(captured.str(), "WARNING: on cout\n");
}

TEST_F(LogTest, RotatedFileOutputWritesAndSwitchingAwayClosesFile) {
  const velmora::sys::testing::TemporaryFolder dir;
  qlog::setFlushEveryLogMessage(false);
  // The limit of 1 MiB is far above what is written, so no rotation happens in this test.
  qlog::setOutputStreamToRotatedFile(dir.path(), "app.log", 1 << 20, 3);
  const std::string path = dir.path() + "/app.log";
  EXPECT_FALSE(std::filesystem::exists(path));  // nothing opened yet

  QUARN_LOG(LogLevel::INFO) << "first";
  QUARN_LOG(LogLevel::DEBUG) << "second";
  // Flushed after every message whatever the flag.
  EXPECT_EQ(readWhole(path), "INFO: first\nDEBUG: second\n");
  // The file stays open between messages. readWhole has closed its own stream by now and does not
  // count.
  EXPECT_EQ(openDescriptorsOn(path), 1);
  EXPECT_EQ(m_out.str(), "");

  qlog::setOutputStreamToStdCout();
  EXPECT_EQ(openDescriptorsOn(path), 0);
}

TEST_F(LogTest, RotatedFileOutputRotatesBySize) {
  const velmora::sys::testing::TemporaryFolder dir;
  // Each message has 17 bytes. After one the file is below 20, so a second is added; at 34 the
  // next message starts a new file. Five messages are thus split 2, 2 and 1.
  qlog::setOutputStreamToRotatedFile(dir.path(), "app", 20, 2);
  for (int i = 0; i < 5; ++i) {
    QUARN_LOG(LogLevel::ERROR) << "message " << i;  // 17 bytes each
  }
  qlog::setOutputStream(&m_out);
  EXPECT_EQ(readWhole(dir.path() + "/app.log"), "ERROR: message 4\n");
  // Index 0 is the most recent old file and higher numbers are older. The name "app" was given
  // without an extension, yet the files end in ".log".
  EXPECT_EQ(readWhole(dir.path() + "/app.0.log"), "ERROR: message 2\nERROR: message 3\n");
  EXPECT_EQ(readWhole(dir.path() + "/app.1.log"), "ERROR: message 0\nERROR: message 1\n");
}

TEST_F(LogTest, RotatedFileInMissingFolderDropsSilently) {
  const velmora::sys::testing::TemporaryFolder dir;
  // The folder is not created on demand: messages and flush() have no effect and throw nothing.
  qlog::setOutputStreamToRotatedFile(dir.path() + "/missing", "app.log", 1000, 1);
  QUARN_LOG(LogLevel::ERROR) << "dropped";
  qlog::flush();
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/missing"));
}

TEST_F(LogTest, SwitchingRotatedFileToOtherRotatedFile) {
  const velmora::sys::testing::TemporaryFolder dir;
  qlog::setOutputStreamToRotatedFile(dir.path(), "one.log", 1000, 1);
  QUARN_LOG(LogLevel::ERROR) << "1";
  // Replacing one rotated file by another must close the first as well, not only a change to a
  // different kind of output.
  qlog::setOutputStreamToRotatedFile(dir.path(), "two.log", 1000, 1);
  EXPECT_EQ(openDescriptorsOn(dir.path() + "/one.log"), 0);
  QUARN_LOG(LogLevel::ERROR) << "2";
  // A null callback serves as one more switch, which closes two.log. Nothing is logged while it is
  // selected.
  qlog::setOutputCallback(nullptr);
  EXPECT_EQ(openDescriptorsOn(dir.path() + "/two.log"), 0);
  EXPECT_EQ(readWhole(dir.path() + "/one.log"), "ERROR: 1\n");
  EXPECT_EQ(readWhole(dir.path() + "/two.log"), "ERROR: 2\n");
}

// --- concurrency -------------------------------------------------------------

TEST_F(LogTest, ConcurrentLinesNeverInterleaveOnStream) {
  qlog::setLogTags({LogTag::LEVEL, LogTag::TIME_UTC});
  constexpr int kThreads = 8;
  constexpr int kMessages = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t]() {
      for (int i = 0; i < kMessages; ++i) {
        // Alternates a level that flushes with one that does not, so both paths compete for the
        // stream.
        QUARN_LOG(i % 2 == 0 ? LogLevel::INFO : LogLevel::NOTICE)
            << "thread " << t << " message " << i << " "
            << std::string(40, static_cast<char>('a' + t));
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  std::istringstream lines(m_out.str());
  std::string line;
  // One letter plus 39 repeats of the same letter makes the 40 written. The back reference \4
  // fails if another thread's letters are mixed in. A single digit is enough for the thread number
  // because there are 8 threads.
  const std::regex pattern(
      R"((INFO|NOTICE) \[\d\d:\d\d:\d\d\.\d{3}T\+0000\]: thread (\d) message (\d+) ([a-h])\4{39})");
  // Pairs of thread and message number. Together with the plain count of 4000 this finds both lost
  // and doubled lines.
  std::set<std::pair<int, int>> seen;
  int count = 0;
  while (std::getline(lines, line)) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, pattern)) << line;
    const int thread = std::stoi(match[2]);
    EXPECT_EQ(match[4].str()[0], static_cast<char>('a' + thread));
    seen.emplace(thread, std::stoi(match[3]));
    ++count;
  }
  EXPECT_EQ(count, kThreads * kMessages);
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kMessages));
}

// A test's log capture changes the tags while background work logs: every
// line has one whole list, the old or the new.
TEST_F(LogTest, TagsChangedWhileThreadsLogGiveEachLineOneWholeList) {
  const std::vector<LogTag> shortList{LogTag::LEVEL};
  const std::vector<LogTag> longList{LogTag::FILE_LINE, LogTag::FILE_LINE, LogTag::FILE_LINE};
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&stop]() {
      // Runs at least 500 times even if stop is set early, and goes on while the tags are still
      // changing. Four threads therefore give the minimum of 2000 lines checked at the end.
      for (int i = 0; i < 500 || !stop; ++i) QUARN_LOG(LogLevel::INFO) << "line";
    });
  }
  for (int i = 0; i < 2000; ++i) qlog::setLogTags(i % 2 == 0 ? longList : shortList);
  stop = true;
  for (auto& thread : threads) thread.join();

  // Accepts either one level or exactly three file tags. A line with a mix or only part of the
  // long list, such as one file tag, matches neither.
  const std::regex pattern(R"(INFO: line|(\[LogTest\.cpp:\d+\] ){2}\[LogTest\.cpp:\d+\]: line)");
  std::istringstream lines(m_out.str());
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ASSERT_TRUE(std::regex_match(line, pattern)) << line;
    ++count;
  }
  EXPECT_GE(count, 2000);
}

TEST_F(LogTest, ConcurrentCallbackCallsAreSerialised) {
  std::atomic<int> inside{0};
  std::atomic<int> maxInside{0};
  std::vector<std::string> lines;
  std::function<void(LogLevel, const std::string&)> callback = [&](LogLevel,
                                                                   const std::string& text) {
    const int now = ++inside;
    int expected = maxInside.load();
    // Raises maxInside to now unless it is already that high. A failed exchange loads the current
    // value into expected, so the loop ends once another thread has stored a larger one.
    while (now > expected && !maxInside.compare_exchange_weak(expected, now)) {
    }
    // The vector has no lock of its own, so this is correct only because the logger runs one
    // callback at a time.
    lines.push_back(text);
    --inside;
  };
  qlog::setOutputCallback(&callback);
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t) {
    threads.emplace_back([t]() {
      for (int i = 0; i < 300; ++i) {
        QUARN_LOG(LogLevel::DEBUG) << t << ":" << i;
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  // Makes the logger let go of the callback before the locals that it captures go out of scope.
  qlog::setOutputStream(&m_out);
  EXPECT_EQ(maxInside.load(), 1);
  // Six threads with 300 messages each: serialising the calls must not lose any.
  EXPECT_EQ(lines.size(), 6u * 300u);
}

TEST_F(LogTest, ThresholdChangesWhileOtherThreadsLog) {
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&stop]() {
      while (!stop) {
        QUARN_LOG(LogLevel::DEBUG) << "x";
      }
    });
  }
  for (int i = 0; i < 1000; ++i) {
    // DEBUG (5) is dropped at NOTICE (3) and passes at VERBOSE (6), so the filter flips while the
    // threads are logging.
    qlog::setLogLevel(i % 2 == 0 ? LogLevel::NOTICE : LogLevel::VERBOSE);
  }
  stop = true;
  for (auto& thread : threads) {
    thread.join();
  }
  qlog::setOutputStream(nullptr);
  std::istringstream lines(m_out.str());
  std::string line;
  // How many lines get through depends on timing and may be zero, so only their form is checked: a
  // message is either absent or complete.
  while (std::getline(lines, line)) {
    ASSERT_EQ(line, "DEBUG: x");
  }
}

}  // namespace
