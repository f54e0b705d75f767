/*
 * Checks the wrapper that turns the progress of one stage, from 0 to 1, into progress of the whole
 * run and passes it to the caller's callback. The wrapper first places the fraction between the
 * given from and to, then maps it into the stage's share of the run, and returns the callback's
 * answer, where false means cancel.
 */
#include "Meridane/stitching/include/stitching/ProgressCallbackHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using quarn::stitching::ProgressCallbackHelper;
using quarn::stitching::ProgressStep;

TEST(ProgressCallbackHelper, stagesReportTheirShareOfTheRun) {
  struct Case {
    ProgressStep step;
    double from, to;
    float fraction;
    float reported;
  };
  // Stitching covers 0.1 to 1 of the run. In the last case half of the range 0.5 to 1 is 0.75, and
  // 0.1 + 0.9 * 0.75 = 0.775. Loading lies between the end of collection, 0.045, and the start of
  // solving, 0.09, so its middle is 0.0675.
  const Case cases[] = {
      {ProgressStep::STITCHING, 0.0, 1.0, 0.0f, 0.1f},
      {ProgressStep::STITCHING, 0.0, 1.0, 1.0f, 1.0f},
      {ProgressStep::COLOR_BALANCE_LOADING, 0.0, 1.0, 0.5f, 0.0675f},
      {ProgressStep::COLOR_BALANCE_COLLECTION, 0.0, 1.0, 1.0f, 0.045f},
      {ProgressStep::COLOR_BALANCE_SOLVING, 0.0, 1.0, 0.0f, 0.09f},
      {ProgressStep::STITCHING, 0.5, 1.0, 0.5f, 0.775f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    std::vector<float> reports;
    const auto stage = ProgressCallbackHelper::getStepCallback(
        [&reports](float fraction) {
          reports.push_back(fraction);
          return true;
        },
        c.step, c.from, c.to);
    EXPECT_TRUE(stage(c.fraction));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(reports[0], c.reported);
  }
}

TEST(ProgressCallbackHelper, answersComeBackAndAnEmptyCallbackNeverCancels) {
  const auto cancelling = ProgressCallbackHelper::getStepCallback(
      [](float) { return false; }, ProgressStep::STITCHING, 0.0, 1.0);
  EXPECT_FALSE(cancelling(0.3f));
  const auto empty = ProgressCallbackHelper::getStepCallback({}, ProgressStep::STITCHING, 0.0, 1.0);
  EXPECT_TRUE(empty(0.3f));
  // A step outside the known ones is refused when the wrapper is made, not at its first call, and
  // even if there is no callback to report to.
  EXPECT_THROW(ProgressCallbackHelper::getStepCallback({}, static_cast<ProgressStep>(4), 0.0, 1.0),
               std::out_of_range);
}

// The stage callback is used long after the caller's function object has gone, as when the
// caller passes a lambda straight in.
TEST(ProgressCallbackHelper, theStageCallbackOutlivesTheCallersFunction) {
  std::vector<float> reports;
  std::function<bool(float)> stage;
  {
    const std::function<bool(float)> temporary = [&reports](float fraction) {
      reports.push_back(fraction);
      return true;
    };
    stage = ProgressCallbackHelper::getStepCallback(temporary, ProgressStep::STITCHING, 0.0, 1.0);
  }
  std::function<bool(float)> overwrite = [](float) { return false; };  // reuses the storage
  // True together with a recorded value shows that the stage still runs the first function, as the
  // one stored afterwards returns false and records nothing.
  EXPECT_TRUE(stage(1.0f));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FLOAT_EQ(reports[0], 1.0f);
  EXPECT_FALSE(overwrite(0.0f));
}

}  // namespace
