/*
 * Checks the timer for one scope, the keyed timer that sums intervals and prints a summary, and
 * the process-wide list of statistics functions. Timers report when they are destroyed, so many
 * tests put them in inner braces and look at the captured log after the closing brace. Waits give
 * lower bounds for the measured times, never upper ones, which keeps the tests independent of
 * machine load. Registered statistics functions stay for the life of the process, so the last
 * tests have to allow for earlier registrations.
 */
#include "Common/utils/Stopwatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <regex>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "Common/utils/Log.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/SyncCountingStreamBuf.h"

namespace {

using quarn::log::LogLevel;
using quarn::utils::MultiStopwatchLogger;
using quarn::utils::StopwatchLogger;
namespace qlog = quarn::log;

// Captures every log line of a test.
class StopwatchTest : public ::testing::Test {
 protected:
  // Returns a fresh copy at each call, so a result taken earlier does not follow later log lines
  // or a clear().
  std::vector<std::pair<LogLevel, std::string>> messages() const {
    std::vector<std::pair<LogLevel, std::string>> result;
    for (const auto& line : m_log.lines()) result.emplace_back(line.level, line.text);
    return result;
  }

  quarn::testing::LogCapture m_log{LogLevel::VERBOSE};
};

// Checks one elapsed-time message: the number decides which ending it has.
void expectElapsedMessage(const std::string& text, const std::string& name) {
  std::smatch match;
  // The name goes into the pattern unescaped, so it must hold no regex metacharacters. The number
  // may be in exponent form, such as 1e-05, because very short scopes produce tiny values.
  const std::regex pattern("INFO: " + name + " took ([0-9.e+-]+) ms(\\.|! Wow, that's fast!)\n");
  ASSERT_TRUE(std::regex_match(text, match, pattern)) << text;
  const double ms = std::stod(match[1]);
  EXPECT_GE(ms, 0.0);
  // Exactly 0.01 ms still counts as fast: 0.005 and 0.01 take the long ending, 0.02 the plain full
  // stop.
  if (ms > 0.01) {
    EXPECT_EQ(match[2], ".") << text;
  } else {
    EXPECT_EQ(match[2], "! Wow, that's fast!") << text;
  }
}

// Spins on the steady clock, the one that is never set back, and so returns no earlier than the
// given time. The cast turns fractional milliseconds into whole clock ticks.
void busyWaitMs(double ms) {
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double, std::milli>(ms));
  while (std::chrono::steady_clock::now() < end) {
  }
}

// ---- StopwatchLogger -------------------------------------------------------------

TEST_F(StopwatchTest, StopwatchLoggerLogsStartAndElapsed) {
  { StopwatchLogger watch("scope", true); }
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[0], std::make_pair(LogLevel::INFO, std::string("INFO: scope -started-.\n")));
  expectElapsedMessage(messages()[1].second, "scope");
}

TEST_F(StopwatchTest, StopwatchLoggerWithoutStartMessage) {
  { StopwatchLogger watch("quiet start", false); }
  ASSERT_EQ(messages().size(), 1u);
  expectElapsedMessage(messages()[0].second, "quiet start");
}

TEST_F(StopwatchTest, StopwatchLoggerLongScopeUsesPlainEnding) {
  {
    StopwatchLogger watch("long", false);
    busyWaitMs(2.0);
  }
  ASSERT_EQ(messages().size(), 1u);
  // The match results keep iterators into this string, so it needs a name and has to live as long
  // as they are read.
  const std::string text = messages()[0].second;
  std::smatch match;
  ASSERT_TRUE(std::regex_match(text, match, std::regex("INFO: long took ([0-9.]+) ms\\.\n")))
      << text;
  EXPECT_GE(std::stod(match[1]), 2.0);
}

TEST_F(StopwatchTest, StopwatchLoggerSilentBelowInfoThreshold) {
  // NOTICE ranks above INFO, so both the start line and the elapsed line are dropped.
  qlog::setLogLevel(LogLevel::NOTICE);
  { StopwatchLogger watch("hidden", true); }
  EXPECT_TRUE(messages().empty());
}

// ---- MultiStopwatchLogger: arithmetic -----------------------------------------

TEST_F(StopwatchTest, GetOfUnknownOrNeverStoppedKeyIsZero) {
  MultiStopwatchLogger logger("t", false);
  EXPECT_EQ(logger.get("unknown"), 0.0);
  logger.start("running");
  // An interval counts only once it is stopped; a running key reads as zero.
  EXPECT_EQ(logger.get("running"), 0.0);
  EXPECT_TRUE(logger.getDurationForAllKeys().empty());
}

TEST_F(StopwatchTest, StopReturnsIntervalAndAccumulates) {
  MultiStopwatchLogger logger("t", false);
  logger.start("k");
  busyWaitMs(1.0);
  const double first = logger.stop("k");
  EXPECT_GE(first, 1.0);
  // stop() returns the interval just closed, while get() returns the sum of all closed intervals
  // of the key.
  EXPECT_DOUBLE_EQ(logger.get("k"), first);
  logger.start("k");
  const double second = logger.stop("k");
  EXPECT_GE(second, 0.0);
  EXPECT_DOUBLE_EQ(logger.get("k"), first + second);
  EXPECT_TRUE(messages().empty());
}

TEST_F(StopwatchTest, StopOfKeyNotRunningRecordsNothing) {
  MultiStopwatchLogger logger("t", false);
  EXPECT_EQ(logger.stop("never"), 0.0);
  EXPECT_EQ(logger.get("never"), 0.0);
  logger.start("k");
  const double once = logger.stop("k");
  // A second stop without a start in between returns 0 and leaves the sum as it was.
  EXPECT_EQ(logger.stop("k"), 0.0);
  EXPECT_DOUBLE_EQ(logger.get("k"), once);
}

TEST_F(StopwatchTest, StartingRunningKeyKeepsFirstStart) {
  MultiStopwatchLogger logger("t", false);
  logger.start("k");
  busyWaitMs(2.0);
  // The repeated start is reported, even by a quiet logger, but does not reset the clock. The
  // interval therefore still includes the 2 ms wait above.
  logger.start("k");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].second, "INFO: Another stopwatch for key k already exists!\n");
  EXPECT_GE(logger.stop("k"), 2.0);
}

TEST_F(StopwatchTest, RepeatedStepListedOnceWithSum) {
  MultiStopwatchLogger logger("t", false);
  { auto step = logger.newStep("a"); }
  const double afterFirst = logger.get("a");
  { auto step = logger.newStep("a"); }
  const double afterSecond = logger.get("a");
  EXPECT_GE(afterSecond, afterFirst);
  logger.start("a");
  const double third = logger.stop("a");
  // Steps and direct start/stop calls feed the same sum for a key.
  EXPECT_DOUBLE_EQ(logger.get("a"), afterSecond + third);
  const auto all = logger.getDurationForAllKeys();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].first, "a");
  EXPECT_DOUBLE_EQ(all[0].second, logger.get("a"));
}

TEST_F(StopwatchTest, StepOrderIsFirstNewStepOrder) {
  MultiStopwatchLogger logger("t", false);
  { auto s = logger.newStep("zeta"); }
  { auto s = logger.newStep("alpha"); }
  { auto s = logger.newStep("zeta"); }
  { auto s = logger.newStep("mid"); }
  logger.start("direct");  // start/stop do not touch the step order
  logger.stop("direct");
  const auto all = logger.getDurationForAllKeys();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].first, "zeta");
  EXPECT_EQ(all[1].first, "alpha");
  EXPECT_EQ(all[2].first, "mid");
  for (const auto& entry : all) {
    EXPECT_DOUBLE_EQ(entry.second, logger.get(entry.first));
  }
  EXPECT_GT(logger.get("direct"), -1.0);
}

TEST_F(StopwatchTest, SecondNewStepWhileRunningIsListedOnce) {
  MultiStopwatchLogger logger("t", false);
  {
    auto outer = logger.newStep("k");
    // Both objects share one key, and locals are destroyed in reverse order, so this one ends
    // before outer does.
    auto again = logger.newStep("k");
  }
  EXPECT_EQ(logger.getDurationForAllKeys().size(), 1u);
}

TEST_F(StopwatchTest, StopwatchConstructedDirectlyDoesNotTouchStepOrder) {
  MultiStopwatchLogger logger("t", false);
  { MultiStopwatchLogger::Stopwatch watch(logger, "k", false); }
  // A key enters the ordered list through newStep(), not through the Stopwatch itself; its time is
  // recorded under the key all the same.
  EXPECT_TRUE(logger.getDurationForAllKeys().empty());
  EXPECT_GE(logger.get("k"), 0.0);
}

TEST_F(StopwatchTest, NestedStepsAccumulateIndependently) {
  MultiStopwatchLogger logger("t", false);
  {
    auto outer = logger.newStep("outer");
    busyWaitMs(1.0);
    {
      auto inner = logger.newStep("inner");
      busyWaitMs(1.0);
    }
  }
  EXPECT_GE(logger.get("inner"), 1.0);
  // The outer interval encloses the inner one plus the first wait of 1 ms, and time spent in an
  // inner step is not deducted from the outer.
  EXPECT_GE(logger.get("outer"), logger.get("inner") + 1.0);
}

// The logger's flag is the default for its steps, and the second argument of newStep() overrides
// it in either direction for one step. The flag alone decides whether a summary is written at
// destruction.
TEST_F(StopwatchTest, StepLoggingFollowsFlag) {
  {
    MultiStopwatchLogger verbose("v", true);
    { auto step = verbose.newStep("logged"); }
    { auto step = verbose.newStep("not logged", false); }
    ASSERT_EQ(messages().size(), 1u);
    expectElapsedMessage(messages()[0].second, "logged");
    // Cleared while the logger is still alive, so that its closing summary is the only line left
    // to count.
    m_log.clear();
  }
  ASSERT_EQ(messages().size(), 1u);  // the summary at destruction
  EXPECT_EQ(messages()[0].first, LogLevel::NOTICE);
  m_log.clear();
  {
    MultiStopwatchLogger quiet("q", false);
    { auto step = quiet.newStep("silent"); }
    { auto step = quiet.newStep("loud", true); }
    ASSERT_EQ(messages().size(), 1u);
    expectElapsedMessage(messages()[0].second, "loud");
    m_log.clear();
  }
  EXPECT_TRUE(messages().empty());  // no summary from a quiet logger
}

// ---- MultiStopwatchLogger: summary --------------------------------------------

TEST_F(StopwatchTest, SummaryWithoutKeys) {
  MultiStopwatchLogger logger("Empty", false);
  logger.printLog();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].first, LogLevel::NOTICE);
  EXPECT_EQ(messages()[0].second,
            "NOTICE: Empty timing summary\n\nTotal time                    0 min 0 s\n\n");
}

TEST_F(StopwatchTest, SummaryFormatAndArithmetic) {
  MultiStopwatchLogger logger("Run", false);
  // Longer than the 30 columns of the key field, so its number follows without any blank.
  const std::string longKey(34, 'L');
  {
    auto s = logger.newStep("a");
    busyWaitMs(1.0);
  }
  { auto s = logger.newStep("b"); }
  { auto s = logger.newStep(longKey); }
  logger.printLog();
  ASSERT_EQ(messages().size(), 1u);
  const std::string text = messages()[0].second;

  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "NOTICE: Run timing summary");
  std::getline(lines, line);
  EXPECT_EQ(line, "");

  double sum = 0.0;
  for (const std::string& key : {std::string("a"), std::string("b"), longKey}) {
    std::getline(lines, line);
    std::smatch match;
    // Short keys are filled up to 30 columns: "a" is followed by 29 blanks.
    const std::string padding = key.size() < 30 ? std::string(30 - key.size(), ' ') : std::string();
    ASSERT_TRUE(std::regex_match(line, match, std::regex(key + padding + "(\\d+\\.\\d{6}) s")))
        << line;
    const double seconds = std::stod(match[1]);
    // Keys are summed in milliseconds and printed in seconds with six decimals, so rounding may
    // cost half a unit of the last digit. For example, 1.2345678 ms prints as 0.001235 s, which is
    // off by about 4.3e-7.
    EXPECT_NEAR(seconds, logger.get(key) / 1000.0, 5e-7);
    sum += logger.get(key) / 1000.0;
  }
  std::getline(lines, line);
  std::smatch match;
  // The count in braces applies to the blank before it: 10 characters of text and 20 blanks fill
  // the same 30 columns as a key.
  ASSERT_TRUE(
      std::regex_match(line, match, std::regex("Total time {20}(\\d+) min (\\d+\\.\\d{6}) s")))
      << line;
  EXPECT_EQ(match[1], "0");
  // The printed total is compared with the sum of the unrounded values, so the rounding errors of
  // the single lines do not add up.
  EXPECT_NEAR(std::stod(match[2]), sum, 5e-7);
  std::getline(lines, line);
  EXPECT_EQ(line, "");  // the log suffix after the summary's own newline
  EXPECT_FALSE(std::getline(lines, line));
  // The text ends with the summary newline and the suffix newline.
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
}

TEST_F(StopwatchTest, SummaryBelowThresholdStillFlushes) {
  quarn::testing::SyncCountingStreamBuf buf;
  std::ostream stream(&buf);
  qlog::setOutputStream(&stream);
  qlog::setLogLevel(LogLevel::WARNING);
  MultiStopwatchLogger logger("t", false);
  { auto s = logger.newStep("a"); }
  logger.printLog();
  EXPECT_EQ(buf.str(), "");
  // The summary's text is held back by the threshold, yet the stream is flushed once. The step
  // before it causes no flush, or the count would be higher.
  EXPECT_EQ(buf.syncs(), 1);

  qlog::setLogLevel(LogLevel::NOTICE);
  logger.printLog();
  EXPECT_NE(buf.str().find("t timing summary"), std::string::npos);
  EXPECT_GE(buf.syncs(), 2);
  qlog::setOutputCallback(nullptr);
}

// ---- progress-step statistics -------------------------------------------------------

std::mutex g_statsMutex;
// Pairs of function id and level in the order of the calls, guarded by g_statsMutex.
std::vector<std::pair<int, LogLevel>> g_statsCalls;
std::atomic<int> g_laterCalls{0};
std::atomic<int> g_threadRegisteredCalls{0};

// Registrations cannot be taken back, so a static initialiser makes them once per process. With
// --gtest_repeat a second round would otherwise record six calls where the test expects three.
void registerTestFunctionsOnce() {
  static const bool registered = []() {
    for (int id = 0; id < 3; ++id) {
      quarn::utils::registerProgessStepsStatsLog([id](LogLevel level) {
        std::lock_guard<std::mutex> lock(g_statsMutex);
        g_statsCalls.emplace_back(id, level);
      });
    }
    // A function may log and register another function: it runs outside the mutex.
    quarn::utils::registerProgessStepsStatsLog([](LogLevel level) {
      QUARN_LOG(level) << "stats of id 3";
      static std::once_flag once;
      // Without the flag, every statistics run would add one more function to the list.
      std::call_once(once, []() {
        quarn::utils::registerProgessStepsStatsLog([](LogLevel) { ++g_laterCalls; });
      });
    });
    return true;
  }();
  (void)registered;
}

TEST_F(StopwatchTest, ProgressStepsStatsRespectThresholdAndOrder) {
  registerTestFunctionsOnce();
  {
    std::lock_guard<std::mutex> lock(g_statsMutex);
    g_statsCalls.clear();
  }
  qlog::setLogLevel(LogLevel::INFO);
  // The threshold is tested before the functions are called: they are not run at all, rather than
  // run with their output discarded.
  quarn::utils::logAllProgressStepsStats(LogLevel::DEBUG);
  {
    std::lock_guard<std::mutex> lock(g_statsMutex);
    EXPECT_TRUE(g_statsCalls.empty());
  }
  EXPECT_TRUE(messages().empty());

  // One threshold equals the requested level and the other lies below it; both must let the call
  // through. The second pass also reaches the function that was registered during the first.
  for (LogLevel threshold : {LogLevel::DEBUG, LogLevel::VERBOSE}) {
    {
      std::lock_guard<std::mutex> lock(g_statsMutex);
      g_statsCalls.clear();
    }
    m_log.clear();
    qlog::setLogLevel(threshold);
    // Called while the mutex is free, because the registered functions lock it themselves and
    // std::mutex is not recursive. The lock is taken afterwards to read the result.
    quarn::utils::logAllProgressStepsStats(LogLevel::DEBUG);
    std::lock_guard<std::mutex> lock(g_statsMutex);
    ASSERT_EQ(g_statsCalls.size(), 3u);
    for (int id = 0; id < 3; ++id) {
      EXPECT_EQ(g_statsCalls[static_cast<std::size_t>(id)], std::make_pair(id, LogLevel::DEBUG));
    }
    // Only the function with id 3 writes a line; the others just count or record.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].second, "DEBUG: stats of id 3\n");
  }
  // The function registered from inside a call is called from the next run on.
  EXPECT_GE(g_laterCalls.load(), 1);
}

TEST_F(StopwatchTest, ProgressStepsRegistrationFromThreads) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 10;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([]() {
      for (int i = 0; i < kPerThread; ++i) {
        quarn::utils::registerProgessStepsStatsLog([](LogLevel) { ++g_threadRegisteredCalls; });
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  // Registrations are never removed: count those of earlier runs (--gtest_repeat) too.
  static int registeredSoFar = 0;
  // Grows by 80 in each round, so a second round in the same process expects 160 calls.
  registeredSoFar += kThreads * kPerThread;
  // Reset after the joins, so that the count covers exactly the one statistics run that follows.
  g_threadRegisteredCalls = 0;
  quarn::utils::logAllProgressStepsStats(LogLevel::CRITICAL);
  EXPECT_EQ(g_threadRegisteredCalls.load(), registeredSoFar);
}

TEST(StopwatchDeathTest, EmptyProgressStepFunctionThrowsBadFunctionCall) {
  // Run in a child process: the list has no removal, an empty function
  // would make every later call in this process throw.
  EXPECT_EXIT(
      {
        quarn::utils::registerProgessStepsStatsLog(std::function<void(LogLevel)>());
        try {
          quarn::utils::logAllProgressStepsStats(LogLevel::CRITICAL);
        } catch (const std::bad_function_call&) {
          // Leaves the child at once, without static destructors or exit handlers. Code 0 stands
          // for the expected exception; returning normally from the statistics call leads to code
          // 1.
          std::_Exit(0);
        }
        std::_Exit(1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
