/*
 * Checks how a fraction reported inside one step is mapped into that step's share of the whole
 * run, and how the time spent per step is gathered and logged. Each enum gets its titles and start
 * fractions from a ProgressStepsTable specialisation, and Recorder stands in for the caller's
 * progress function. The statistics outlive the ProgressSteps objects, so the tests let those
 * objects go out of scope first and then read the figures back from captured log lines.
 */
#include "Common/utils/ProgressCallback.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Common/utils/testing/LogCapture.h"

// Step sets of the tests, one per test so that their statistics stay apart.
enum class Survey { Load, Match, Adjust };
enum class Other { Only };
enum class Timed { First, Second, Third };

namespace quarn::utils {

// A row gives only the start of its step; the end is the start of the next row, or 1 for the last.
// Here load covers 0 to 0.2, match 0.2 to 0.7 and adjust 0.7 to 1, so the starts have to ascend.
template <>
struct ProgressStepsTable<Survey> {
  static constexpr const char* title = "survey";
  static constexpr std::array<ProgressStep<Survey>, 3> rows = {{{Survey::Load, "load", 0.0f},
                                                                {Survey::Match, "match", 0.2f},
                                                                {Survey::Adjust, "adjust", 0.7f}}};
};

template <>
struct ProgressStepsTable<Other> {
  static constexpr const char* title = "other";
  static constexpr std::array<ProgressStep<Other>, 1> rows = {{{Other::Only, "only", 0.0f}}};
};

template <>
struct ProgressStepsTable<Timed> {
  static constexpr const char* title = "timed";
  static constexpr std::array<ProgressStep<Timed>, 3> rows = {{{Timed::First, "first", 0.0f},
                                                               {Timed::Second, "second", 0.1f},
                                                               {Timed::Third, "third", 0.5f}}};
};

namespace {

using log::LogLevel;

struct Recorder {
  std::vector<float> reports;
  bool answer = true;
  // The returned function holds a pointer to this Recorder, which must therefore outlive it and
  // stay in place. The answer is read at each call, so it can still be changed afterwards.
  std::function<bool(float)> function() {
    return [this](float p) {
      reports.push_back(p);
      return answer;
    };
  }
};

TEST(NestedProgress, mapsTheFractionIntoItsRangeAndPassesTheAnswer) {
  struct Case {
    float start, width, p, expected;
  };
  // The expected value is start + width * p: 0.2 + 0.5 * 0.4 = 0.4, and in the last row 0.5 + 0.25
  // * 2 = 1.
  const Case cases[] = {{0.0f, 1.0f, 0.5f, 0.5f},
                        {0.2f, 0.5f, 0.0f, 0.2f},
                        {0.2f, 0.5f, 1.0f, 0.7f},
                        {0.2f, 0.5f, 0.4f, 0.4f},
                        {0.5f, 0.25f, 2.0f, 1.0f}};  // not clamped
  for (const Case& c : cases) {
    Recorder recorder;
    EXPECT_TRUE(nestedProgress(recorder.function(), c.start, c.width)(c.p));
    ASSERT_EQ(recorder.reports.size(), 1u);
    EXPECT_FLOAT_EQ(recorder.reports[0], c.expected) << c.start << " " << c.width << " " << c.p;
  }
  Recorder refusing;
  refusing.answer = false;
  EXPECT_FALSE(nestedProgress(refusing.function(), 0.0f, 1.0f)(0.3f));
  // An empty outer function yields an empty result, not a wrapper that would fail when called.
  EXPECT_FALSE(nestedProgress({}, 0.0f, 1.0f));
}

TEST(ProgressSteps, eachStepReportsFromItsStartToTheNextStepsStart) {
  Recorder recorder;
  ProgressSteps<Survey> steps(recorder.function());
  for (const Survey step : {Survey::Load, Survey::Match, Survey::Adjust}) {
    const auto progress = steps.start(step);
    EXPECT_TRUE(recorder.reports.empty() || recorder.reports.size() % 2 == 0)
        << "starting a step reports nothing";
    progress(0.0f);
    progress(1.0f);
  }
  // Inner boundaries appear twice, as the end of one step and the start of the next.
  const std::vector<float> expected = {0.0f, 0.2f, 0.2f, 0.7f, 0.7f, 1.0f};
  ASSERT_EQ(recorder.reports.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FLOAT_EQ(recorder.reports[i], expected[i]) << i;
  }
}

TEST(ProgressSteps, withoutAProgressFunctionTheStepsHaveNone) {
  ProgressSteps<Survey> steps({});
  EXPECT_FALSE(steps.start(Survey::Match));
  // The value 7 has no row in the table, and the lookup throws even when there is no progress
  // function to serve.
  EXPECT_THROW(steps.start(static_cast<Survey>(7)), std::invalid_argument);
}

// Lines of the step statistics at any level (other code of the process may
// have registered statistics of its own).
std::size_t statisticsLines(const testing::LogCapture& log) {
  std::size_t count = 0;
  for (const auto& line : log.lines()) {
    // Matches both the heading of a step set and the lines of its single steps.
    if (line.text.find("step stats for ") != std::string::npos ||
        line.text.find(", actual = ") != std::string::npos) {
      ++count;
    }
  }
  return count;
}

TEST(ProgressSteps, statisticsAreLoggedOncePerStepSetAtDebugOnly) {
  testing::LogCapture log(LogLevel::VERBOSE);
  {
    ProgressSteps<Survey> survey({});
    for (const Survey step : {Survey::Load, Survey::Match, Survey::Adjust}) survey.start(step);
  }
  {
    ProgressSteps<Other> other({});
    other.start(Other::Only);
  }
  // The capture accepts VERBOSE lines, so the silence comes from the statistics themselves and not
  // from the log threshold.
  logAllProgressStepsStats(LogLevel::VERBOSE);
  EXPECT_EQ(statisticsLines(log), 0u) << "nothing below DEBUG";

  logAllProgressStepsStats(LogLevel::DEBUG);
  EXPECT_EQ(log.count(LogLevel::DEBUG, "step stats for survey"), 1u);
  EXPECT_EQ(log.count(LogLevel::DEBUG, "step stats for other"), 1u);
  EXPECT_EQ(log.count(LogLevel::DEBUG, "match: 0.2, actual = "), 1u);
  EXPECT_EQ(log.count(LogLevel::DEBUG, "only: 0, actual = 0"), 1u);

  log.clear();
  log::setLogLevel(LogLevel::INFO);
  logAllProgressStepsStats(LogLevel::DEBUG);
  EXPECT_EQ(statisticsLines(log), 0u) << "nothing when the threshold is above DEBUG";
}

// The "actual" figure of each step of one step set, in table order.
std::vector<double> actualFigures(const testing::LogCapture& log, const std::string& title) {
  std::vector<double> figures;
  bool inSet = false;
  for (const std::string& text : log.texts(LogLevel::DEBUG)) {
    if (text.find("step stats for ") != std::string::npos) {
      // Each heading switches collecting on or off, so figures of other step sets in the same log
      // are passed over.
      inSet = text.find("step stats for " + title) != std::string::npos;
      continue;
    }
    const auto at = text.find("actual = ");
    // The searched text is 9 characters long; "match: 0.2, actual = 0.25" gives 0.25.
    if (inSet && at != std::string::npos) figures.push_back(std::stod(text.substr(at + 9)));
  }
  return figures;
}

TEST(ProgressSteps, runsEndingOnManyThreadsAddUpAndUnfinishedRunsCountNot) {
  using namespace std::chrono_literals;
  testing::LogCapture log(LogLevel::DEBUG);
  {
    // Started but not finished: left out of the statistics.
    ProgressSteps<Timed> unfinished({});
    // Were these 50 ms counted for the first step, the second would start at about 50 / (50 + 160)
    // = 0.24 of the summed time and miss its limit of 0.1 below.
    unfinished.start(Timed::First);
    std::this_thread::sleep_for(50ms);
  }
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([] {
      for (int run = 0; run < 5; ++run) {
        // The last step has no successor to end it, so its time runs until this object is
        // destroyed at the end of the loop body.
        ProgressSteps<Timed> steps({});
        steps.start(Timed::First);
        steps.start(Timed::Second);
        std::this_thread::sleep_for(2ms);
        steps.start(Timed::Third);
        std::this_thread::sleep_for(2ms);
      }
    });
  }
  // All 40 runs must have ended before the statistics are read.
  for (std::thread& thread : threads) thread.join();
  logAllProgressStepsStats(LogLevel::DEBUG);
  const std::vector<double> actual = actualFigures(log, "timed");
  ASSERT_EQ(actual.size(), 3u);
  EXPECT_LT(actual[0], 0.05);
  EXPECT_LT(actual[1], 0.1);
  // Half of each run's time lies before its third step.
  EXPECT_GT(actual[2], 0.35);
  EXPECT_LT(actual[2], 0.65);
}

}  // namespace
}  // namespace quarn::utils
