/*
 * Runs BarFeedback against the fixture's progress service and backend, and checks both what
 * reaches the bar and what comes back from it. Steps report through feedback(), and a cancel asked
 * of the backend returns as the cancelled signal and as isCancelled(). The cases cover a normal, a
 * failed and a cancelled end, a job that takes the bar while steps wait, and options the
 * constructor refuses. Checks of the bar come after qWaitFor or processEvents(), so that queued
 * updates are in before values are compared.
 */
#include "domain/core/services/job/BarFeedback.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>

#include "domain/core/services/job/tests/JobBarFixture.h"
#include "domain/core/services/progress/ProgressService.h"

namespace {

using jobs::BarFeedback;

// An upper bound only: qWaitFor returns as soon as its condition holds, so a passing run does not
// last this long.
constexpr int kWithinMs = 30000;

class BarFeedbackTest : public JobBarFixture {
 protected:
  // All work started with these options shares the fixture's one bar, which lets the tests set
  // steps and a job against each other.
  jobs::JobOptions options() {
    return {QStringLiteral("Exporting"), true, notification::Code::NONE, &progress};
  }
};

TEST_F(BarFeedbackTest, stepsReachTheBarAndFinishCompletesIt) {
  struct Case {
    const char* what;
    bool markFailed;
    bool completed;
  };
  const Case cases[] = {{"finished", false, true}, {"marked failed", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew in each pass, since both cases use the same backend and the count has to start at
    // zero.
    QSignalSpy stopped(&backend, &ProgressBackend::progressStopped);
    BarFeedback steps(options());
    steps.feedback().advance(0.25F);
    steps.feedback().setMessage(QStringLiteral("Writing"));
    // The second pass finds the bar at 1.0 from the first, so reaching 0.25 also shows that new
    // steps start over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return backend.value() == 0.25F; }, kWithinMs));
    EXPECT_TRUE(backend.isVisible());
    EXPECT_TRUE(backend.canCancelProgress());
    EXPECT_EQ(backend.message(), "Writing");
    if (c.markFailed) steps.feedback().markFailed();
    steps.finish();
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.value() == 1.0F, c.completed);
    EXPECT_EQ(stopped.count(), c.completed ? 0 : 1);
  }
}

TEST_F(BarFeedbackTest, theBarsCancelCancelsItAndItsEndStopsTheBar) {
  QSignalSpy stopped(&backend, &ProgressBackend::progressStopped);
  auto steps = std::make_unique<BarFeedback>(options());
  QSignalSpy cancelled(steps.get(), &BarFeedback::cancelled);
  QCoreApplication::processEvents();
  ASSERT_TRUE(backend.isVisible());
  backend.askCancelProgress();  // the user's click; no question for NONE
  ASSERT_TRUE(QTest::qWaitFor([&] { return cancelled.count() == 1; }, kWithinMs));
  EXPECT_TRUE(steps->feedback().isCancelled());
  steps->finish();
  QCoreApplication::processEvents();
  EXPECT_EQ(stopped.count(), 1);
  EXPECT_NE(backend.value(), 1.0F);
  steps.reset();  // ended once only
  // A second stop queued by the destructor would arrive here and raise the count to 2.
  QCoreApplication::processEvents();
  EXPECT_EQ(stopped.count(), 1);
}

// A job started while steps wait takes the bar: the steps' progress and end
// leave it alone, and its cancel reaches the steps still waiting as well.
TEST_F(BarFeedbackTest, aJobStartedMeanwhileTakesTheBarAndItsCancelReachesTheWaitingSteps) {
  QObject context;
  BarFeedback ended(options());    // finishes while the job holds the bar
  BarFeedback waiting(options());  // still waits when the user cancels
  QSignalSpy endedCancelled(&ended, &BarFeedback::cancelled);
  QSignalSpy waitingCancelled(&waiting, &BarFeedback::cancelled);
  std::atomic<bool> entered{false};
  std::optional<jobs::JobResult<bool>> result;
  jobs::JobHandle job = jobs::runJob(
      &context,
      [&entered](jobs::JobFeedback& feedback) {
        feedback.setProgress(0.5F);
        entered = true;
        while (!feedback.isCancelled()) QThread::yieldCurrentThread();
        // The job returns a value although it was cancelled; the result below must still say
        // CANCELLED.
        return true;
      },
      [&result](jobs::JobResult<bool> outcome) { result = std::move(outcome); }, options());
  ASSERT_TRUE(QTest::qWaitFor([&] { return entered && backend.value() == 0.5F; }, kWithinMs));
  // Differs from the job's 0.5, so a report that got through would show in the value checked
  // below.
  waiting.feedback().setProgress(0.75F);
  ended.finish();
  QCoreApplication::processEvents();
  EXPECT_TRUE(backend.isVisible());
  EXPECT_EQ(backend.value(), 0.5F);

  backend.askCancelProgress();
  ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, kWithinMs));
  EXPECT_EQ(result->end(), jobs::JobEnd::CANCELLED);
  EXPECT_EQ(waitingCancelled.count(), 1);
  EXPECT_TRUE(waiting.feedback().isCancelled());
  // These steps had finished before the cancel, so it must not reach them.
  EXPECT_EQ(endedCancelled.count(), 0);
}

TEST_F(BarFeedbackTest, refusesOptionsWithoutAMessageOrABar) {
  // Each call spoils one argument only, so each refusal is tested by itself.
  EXPECT_THROW(BarFeedback({QString(), true, std::nullopt, &progress}), std::invalid_argument);
  EXPECT_THROW(BarFeedback({QStringLiteral("Exporting"), true, std::nullopt, nullptr}),
               std::invalid_argument);
}

}  // namespace
