/*
 * Pins down how progress fractions reach a user function and how its answer comes back. The bundle
 * maps a step's fraction linearly into the range set by newStep, passes it on through update,
 * callback or the functor, and remembers a false answer. The Ceres adapter turns iteration numbers
 * into fractions and the answer into a solver return code. A Recorder stands in for the user
 * function in most tests.
 */
#include "Meridane/bundle/src/PercentageCallback.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace quarn::bundle {
namespace {

// Records the fractions reported and answers from a list (true past its end).
struct Recorder {
  std::vector<float> reports;
  std::vector<bool> answers;
  std::function<bool(float)> function() {
    // The lambda keeps a pointer to this Recorder, so the Recorder must outlive the progress
    // object and stay where it is.
    return [this](float fraction) {
      reports.push_back(fraction);
      // The report is already stored, so size() - 1 is its own index: with answers = {false} the
      // first report gets false and the second gets true.
      return reports.size() <= answers.size() ? answers[reports.size() - 1] : true;
    };
  }
};

// Longer than the report interval of 0.1 s.
void waitPastTheInterval() { std::this_thread::sleep_for(std::chrono::milliseconds(120)); }

TEST(PercentageCallbackBundle, mapsStepFractionsWithoutClamping) {
  struct Case {
    float begin, end, p, expected;
  };
  // Expected is begin + p * (end - begin): 0.2 + 1.5 * 0.4 = 0.8, and 0.6 + 0.25 * (-0.4) = 0.5.
  const Case cases[] = {
      {0.0f, 1.0f, 0.3f, 0.3f},   // the initial step reports p itself
      {0.2f, 0.6f, 0.5f, 0.4f},   //
      {0.2f, 0.6f, 1.5f, 0.8f},   // beyond the step
      {0.6f, 0.2f, 0.25f, 0.5f},  // a step that maps downwards
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    for (const bool asPair : {false, true}) {
      Recorder recorder;
      PercentageCallbackBundle progress(recorder.function());
      if (asPair) {
        progress.newStep(std::make_pair(c.begin, c.end));
      } else {
        progress.newStep(c.begin, c.end);
      }
      EXPECT_TRUE(progress.getFunctor()(c.p));
      ASSERT_EQ(recorder.reports.size(), 1u) << "a new object reports at once";
      EXPECT_FLOAT_EQ(recorder.reports[0], c.expected);
    }
  }
}

TEST(PercentageCallbackBundle, reportsAtMostEveryTenthOfASecond) {
  Recorder recorder;
  recorder.answers = {false};
  PercentageCallbackBundle progress(recorder.function());
  EXPECT_FALSE(progress.update(0.1f));
  EXPECT_TRUE(progress.wasCancelled());
  // From here the recorder would answer true, so a false result below can come only from the
  // remembered stop, which must outlast both a new step and the interval.
  recorder.answers.clear();
  progress.newStep(0.0f, 1.0f);
  EXPECT_FALSE(progress.update(0.2f)) << "a stop is not taken back";
  waitPastTheInterval();
  EXPECT_FALSE(progress.update(0.3f));
  EXPECT_TRUE(progress.wasCancelled());
  EXPECT_EQ(recorder.reports.size(), 1u);
}

TEST(PercentageCallbackBundle, throttledUpdatesAnswerTrueWithoutAsking) {
  Recorder recorder;
  PercentageCallbackBundle progress(recorder.function());
  EXPECT_TRUE(progress.update(0.1f));
  EXPECT_TRUE(progress.update(0.2f));
  EXPECT_EQ(recorder.reports, std::vector<float>{0.1f});
  waitPastTheInterval();
  EXPECT_TRUE(progress.update(0.3f));
  EXPECT_EQ(recorder.reports, (std::vector<float>{0.1f, 0.3f}));
  EXPECT_FALSE(progress.wasCancelled());
}

TEST(PercentageCallbackBundle, emptyFunctionAlwaysGoesOn) {
  // Calling an empty std::function throws, so both paths have to check for it first.
  PercentageCallbackBundle progress({});
  EXPECT_TRUE(progress.update(0.5f));
  EXPECT_TRUE(progress.callback(0.5f));
  EXPECT_FALSE(progress.wasCancelled());
}

TEST(PercentageCallbackBundle, callbackReportsAtOnceAndRestartsTheInterval) {
  Recorder recorder;
  PercentageCallbackBundle progress(recorder.function());
  EXPECT_TRUE(progress.callback(0.7f));
  EXPECT_TRUE(progress.callback(0.8f));
  EXPECT_TRUE(progress.update(0.9f)) << "within 0.1 s of the last report";
  EXPECT_EQ(recorder.reports, (std::vector<float>{0.7f, 0.8f}));
}

TEST(PercentageCallbackCeres, iterationsFollowTheLogarithmicCurve) {
  struct Case {
    int iteration;
    float expected;
  };
  // The values fit log(1 + 0.8 i) / log(81): iteration 10 gives log 9 / log 81 = 0.5. Iteration
  // 150 lies past the limit of 100 and goes above 1 unclamped.
  const Case cases[] = {{0, 0.0f}, {10, 0.5f}, {50, 0.8451f}, {100, 1.0f}, {150, 1.0913f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iteration);
    Recorder recorder;
    // A new callback for each case keeps the report interval from swallowing a report.
    PercentageCallbackCeres callback(100, recorder.function());
    ceres::IterationSummary summary;
    summary.iteration = c.iteration;
    EXPECT_EQ(callback(summary), ceres::SOLVER_CONTINUE);
    ASSERT_EQ(recorder.reports.size(), 1u);
    EXPECT_NEAR(recorder.reports[0], c.expected, 2e-4);
  }
}

TEST(PercentageCallbackCeres, falseAnswerAborts) {
  PercentageCallbackCeres callback(100, [](float) { return false; });
  EXPECT_EQ(callback(ceres::IterationSummary()), ceres::SOLVER_ABORT);
}

}  // namespace
}  // namespace quarn::bundle
