/*
 * Exercises runJob, its handle, the bar options and JobFeedback on real pool threads, with the
 * test's own thread as the context's thread. Results and bar changes arrive through that thread's
 * event loop, so the tests pump it before they look at either. Work that must still be running
 * when something happens to it waits in a Gate until the test opens it or a cancel comes. The
 * fixture supplies `progress`, the service the jobs are given, and `backend`, where the tests read
 * what the bar shows and click its cancel.
 */
#include "domain/core/services/job/BackgroundJob.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Common/utils/CanceledException.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "domain/core/services/job/tests/JobBarFixture.h"

namespace {

using jobs::JobEnd;
using jobs::JobFeedback;
using jobs::JobResult;

// The longest a single wait may take, in milliseconds. It is a limit for failures only: a wait
// ends as soon as its condition holds.
constexpr int kWithinMs = 30000 * velmora::sys::kThreadSanitizerSlowdown;

// Polls `done` while running the calling thread's event loop, which a plain sleep would block
// together with the deliveries waited for. The condition is tested before the clock, so one that
// already holds answers true without handling an event.
bool waitUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > kWithinMs) return false;
    // At most 10 ms a round, so that a steady flow of events cannot keep the condition from being
    // tested.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// Work that runs until it is cancelled or released, and says which it was.
struct Gate {
  std::atomic<bool> open{false};
  // Tells the test that the work has begun. A cancel sent earlier could keep the work from running
  // at all, and the job would then end without the value the tests look at.
  std::atomic<bool> entered{false};
  // Blocks the pool thread and answers from the feedback's flag, so a mere release gives false,
  // and so does running out of time. The time limit keeps a failed test from holding the pool
  // thread forever.
  bool wait(JobFeedback& feedback) {
    entered = true;
    QElapsedTimer timer;
    timer.start();
    while (!open && !feedback.isCancelled() && timer.elapsed() < kWithinMs)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return feedback.isCancelled();
  }
};

using BackgroundJobTest = JobBarFixture;

TEST_F(BackgroundJobTest, theResultArrivesOnTheContextsThreadWithTheWorksProgress) {
  QObject context;
  // Plain pointers, though the work writes the first on a pool thread: the hand-over of the result
  // orders that write before the checks below.
  QThread* workThread = nullptr;
  QThread* doneThread = nullptr;
  std::optional<JobResult<int>> result;
  jobs::JobHandle job = jobs::runJob(
      &context,
      [&workThread](JobFeedback& feedback) {
        workThread = QThread::currentThread();
        // Maps 0 to 1 onto the upper half: 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, and 0.1 gives 0.55,
        // which is below what was reached.
        const auto report = feedback.progressCallback(0.5F, 1.0F);
        report(0.5F);  // three quarters of the whole
        report(0.1F);  // lower: ignored
        return 42;
      },
      [&](JobResult<int> outcome) {
        doneThread = QThread::currentThread();
        result = std::move(outcome);
      });
  ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
  EXPECT_NE(workThread, QThread::currentThread());
  EXPECT_EQ(doneThread, QThread::currentThread());
  EXPECT_EQ(result->end(), JobEnd::FINISHED);
  EXPECT_EQ(result->value(), 42);
  // Still readable after the end, because the handle keeps the feedback alive. Finishing does not
  // raise the fraction to 1 by itself.
  EXPECT_FLOAT_EQ(job.progress(), 0.75F);
  EXPECT_FALSE(job.isActive());
}

TEST_F(BackgroundJobTest, aCancelThroughTheHandleReachesThatJobOnly) {
  QObject context;
  Gate cancelledGate;
  Gate otherGate;
  std::optional<JobResult<bool>> cancelled;
  std::optional<JobResult<bool>> other;
  jobs::JobHandle first = jobs::runJob(
      &context, [&](JobFeedback& feedback) { return cancelledGate.wait(feedback); },
      [&](JobResult<bool> outcome) { cancelled = std::move(outcome); });
  jobs::JobHandle second = jobs::runJob(
      &context, [&](JobFeedback& feedback) { return otherGate.wait(feedback); },
      [&](JobResult<bool> outcome) { other = std::move(outcome); });
  // Both works must be inside their gates, or the cancel could come before the first began and
  // leave no value to check.
  ASSERT_TRUE(waitUntil([&] { return cancelledGate.entered && otherGate.entered; }));

  first.cancel();
  ASSERT_TRUE(waitUntil([&] { return cancelled.has_value(); }));
  EXPECT_EQ(cancelled->end(), JobEnd::CANCELLED);
  EXPECT_TRUE(cancelled->value());  // the work saw the cancel and returned
  EXPECT_FALSE(other.has_value());

  otherGate.open = true;
  ASSERT_TRUE(waitUntil([&] { return other.has_value(); }));
  // Opened without a cancel, the gate answers false and the job ends as finished, which shows that
  // the first job's cancel never touched this one.
  EXPECT_EQ(other->end(), JobEnd::FINISHED);
  EXPECT_FALSE(other->value());
}

TEST_F(BackgroundJobTest, theBarsCancelReachesOnlyTheJobWhoseBarItIs) {
  QObject context;
  Gate olderGate;
  Gate newerGate;
  Gate plainGate;
  std::optional<JobResult<bool>> older;
  std::optional<JobResult<bool>> newer;
  std::optional<JobResult<bool>> plain;
  // Filled by position: message, cancellable, the cancel question, the bar. Reordering the members
  // of JobOptions would change what these values mean.
  const jobs::JobOptions bar{QStringLiteral("Copying"), true, notification::Code::NONE, &progress};
  jobs::JobHandle olderJob = jobs::runJob(
      &context, [&](JobFeedback& feedback) { return olderGate.wait(feedback); },
      [&](JobResult<bool> outcome) { older = std::move(outcome); }, bar);
  // Started without options, this job has no bar, so no click on one may reach it.
  jobs::JobHandle plainJob = jobs::runJob(
      &context, [&](JobFeedback& feedback) { return plainGate.wait(feedback); },
      [&](JobResult<bool> outcome) { plain = std::move(outcome); });
  // The third start takes the bar from the older job, whose work goes on without it.
  jobs::JobHandle newerJob = jobs::runJob(
      &context,
      [&](JobFeedback& feedback) {
        feedback.setProgress(0.25F);
        return newerGate.wait(feedback);
      },
      [&](JobResult<bool> outcome) { newer = std::move(outcome); }, bar);
  // Only the newest work reports 0.25, so seeing that value proves that its start and its progress
  // have both reached the bar.
  ASSERT_TRUE(waitUntil([&] { return backend.value() == 0.25F; }));
  EXPECT_TRUE(backend.isVisible());
  EXPECT_TRUE(backend.canCancelProgress());
  EXPECT_EQ(backend.message(), "Copying");

  backend.askCancelProgress();  // the user's click; no question for NONE
  ASSERT_TRUE(waitUntil([&] { return newer.has_value(); }));
  EXPECT_EQ(newer->end(), JobEnd::CANCELLED);
  EXPECT_FALSE(older.has_value());
  EXPECT_FALSE(plain.has_value());

  // The older job's end leaves alone the bar it no longer holds.
  olderGate.open = true;
  plainGate.open = true;
  ASSERT_TRUE(waitUntil([&] { return older.has_value() && plain.has_value(); }));
  EXPECT_EQ(older->end(), JobEnd::FINISHED);
  EXPECT_EQ(plain->end(), JobEnd::FINISHED);
  // Handles whatever the two ends may have posted to the bar, so that a wrong change would show in
  // the checks below.
  QCoreApplication::processEvents();
  // Hidden and back at 0 since the cancel. Had the older job completed the bar, it would stand at
  // 1.
  EXPECT_FALSE(backend.isVisible());
  EXPECT_EQ(backend.value(), 0.0F);
}

// The user cancels the bar on screen while a newer job's start is still on
// its way to it: the cancel belongs to the job whose bar was shown.
TEST_F(BackgroundJobTest, aCancelGoesToTheBarOnScreenNotToAStartStillQueued) {
  QObject context;
  Gate shownGate;
  Gate queuedGate;
  std::optional<JobResult<bool>> shown;
  std::optional<JobResult<bool>> queued;
  const jobs::JobOptions bar{QStringLiteral("Copying"), true, notification::Code::NONE, &progress};
  jobs::JobHandle shownJob = jobs::runJob(
      &context, [&](JobFeedback& feedback) { return shownGate.wait(feedback); },
      [&](JobResult<bool> outcome) { shown = std::move(outcome); }, bar);
  // The first start has to be on screen before the second is made, otherwise the click would have
  // no shown bar to cancel.
  ASSERT_TRUE(waitUntil([&] { return backend.isVisible() && shownGate.entered; }));
  jobs::JobHandle queuedJob = jobs::runJob(
      &context, [&](JobFeedback& feedback) { return queuedGate.wait(feedback); },
      [&](JobResult<bool> outcome) { queued = std::move(outcome); }, bar);
  backend.askCancelProgress();  // before the second start reaches the bar

  ASSERT_TRUE(waitUntil([&] { return shown.has_value(); }));
  EXPECT_EQ(shown->end(), JobEnd::CANCELLED);
  QCoreApplication::processEvents();
  // The cancelled session is older than the queued job's, so isCancelOfBar() finds it neither
  // equal nor later. The event loop has run once more by now, so a cancel that went astray would
  // have had its chance to arrive.
  EXPECT_FALSE(queued.has_value());
  EXPECT_TRUE(backend.isVisible());  // the second job's bar
  queuedGate.open = true;
  ASSERT_TRUE(waitUntil([&] { return queued.has_value(); }));
  EXPECT_EQ(queued->end(), JobEnd::FINISHED);
}

TEST_F(BackgroundJobTest, aFinishedJobCompletesItsBarAndACancelledOneStopsIt) {
  QObject context;
  QSignalSpy stopped(&backend, &ProgressBackend::progressStopped);
  std::optional<JobResult<int>> result;
  const jobs::JobOptions bar{QStringLiteral("Saving"), false, notification::Code::NONE, &progress};
  jobs::JobHandle done = jobs::runJob(
      &context, [](JobFeedback&) { return 1; },
      [&](JobResult<int> outcome) { result = std::move(outcome); }, bar);
  // Waits for the full bar too, since its last value may arrive after the result does.
  ASSERT_TRUE(waitUntil([&] { return result.has_value() && backend.value() == 1.0F; }));
  // Completing fills the bar and leaves it visible; only a stop hides it and emits
  // progressStopped.
  EXPECT_TRUE(backend.isVisible());
  EXPECT_EQ(stopped.count(), 0);

  Gate gate;
  // Emptied so that the next wait cannot be satisfied by the first job's result.
  result.reset();
  jobs::JobHandle cancelled = jobs::runJob(
      &context, [&](JobFeedback& feedback) { return int(gate.wait(feedback)); },
      [&](JobResult<int> outcome) { result = std::move(outcome); }, bar);
  ASSERT_TRUE(waitUntil([&] { return gate.entered.load(); }));
  cancelled.cancel();
  ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
  QCoreApplication::processEvents();
  // Exactly one stop, the cancelled job's: starting over the completed bar counted as none.
  EXPECT_EQ(stopped.count(), 1);
  EXPECT_FALSE(backend.isVisible());
}

// A step's message shows on the job's bar, and no longer once a later job
// has taken the bar.
TEST_F(BackgroundJobTest, theWorksMessageReachesOnlyTheBarItHolds) {
  QObject context;
  Gate first;
  Gate second;
  // The work publishes its feedback here, so that the test can report in the older job's name at a
  // moment of its choosing.
  std::atomic<JobFeedback*> firstFeedback{nullptr};
  const jobs::JobOptions bar{QStringLiteral("Reading"), true, notification::Code::NONE, &progress};
  jobs::JobHandle older = jobs::runJob(
      &context,
      [&](JobFeedback& feedback) {
        firstFeedback = &feedback;
        feedback.setMessage(QStringLiteral("Rendering"));
        return first.wait(feedback);
      },
      [](JobResult<bool>) {}, bar);
  ASSERT_TRUE(waitUntil([&] { return first.entered && backend.message() == "Rendering"; }));

  jobs::JobHandle newer = jobs::runJob(
      &context, [&](JobFeedback& feedback) { return second.wait(feedback); },
      [](JobResult<bool>) {}, bar);
  // The second start puts its own message over "Rendering", which shows that the bar has changed
  // hands.
  ASSERT_TRUE(waitUntil([&] { return second.entered && backend.message() == "Reading"; }));
  // The older work still waits in its gate, so its feedback is alive and not cancelled. Nothing
  // but its outdated session number keeps this message off the bar.
  firstFeedback.load()->setMessage(QStringLiteral("Stale"));
  QCoreApplication::processEvents();
  EXPECT_EQ(backend.message(), "Reading");
  first.open = true;
  second.open = true;
  // The gates live on this stack: both works must be done with them first.
  ASSERT_TRUE(older.waitForFinished(kWithinMs));
  ASSERT_TRUE(newer.waitForFinished(kWithinMs));
}

// A job that is a step of a bar someone else started adds its share of
// that bar, shows its messages there and takes its cancel, yet never ends it.
TEST_F(BackgroundJobTest, aStepAddsItsShareToTheBarShownAndTakesItsCancel) {
  QObject context;
  QSignalSpy stopped(&backend, &ProgressBackend::progressStopped);
  QSignalSpy cancelled(&backend, &ProgressBackend::progressCancelled);
  const auto flags = helpers::progress::ProgressBarFlags(helpers::progress::IS_PROGRESS_BAR_VISIBLE) |
                     helpers::progress::CAN_CANCEL_PROGRESS;
  // Here the test is the owner of the bar. The session must be started before the steps, because a
  // step attaches to the session current when it starts.
  progress.startSession(flags, QStringLiteral("Processing"), notification::Code::NONE);
  jobs::JobOptions step;
  step.bar = &progress;
  step.barShare = 0.5F;

  std::optional<JobResult<bool>> finished;
  jobs::JobHandle finishing = jobs::runJob(
      &context,
      [](JobFeedback& feedback) {
        // Adds 0.5 * 0.5 = 0.25 to the bar. When the work finishes, closeBar() advances the step
        // to 1, which adds the other 0.25 and makes the 0.5 checked below.
        feedback.setProgress(0.5F);
        feedback.setMessage(QStringLiteral("Stitching"));
        return true;
      },
      [&](JobResult<bool> outcome) { finished = std::move(outcome); }, step);
  ASSERT_TRUE(waitUntil([&] { return finished.has_value(); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(finished->end(), JobEnd::FINISHED);
  EXPECT_FLOAT_EQ(backend.value(), 0.5F);  // its whole share, though it reported half
  EXPECT_EQ(backend.message(), "Stitching");
  EXPECT_TRUE(backend.isVisible());  // neither completed nor stopped

  Gate dropped;
  jobs::JobHandle droppedJob = jobs::runJob(
      &context, [&](JobFeedback& feedback) { return dropped.wait(feedback); },
      [](JobResult<bool>) {}, step);
  ASSERT_TRUE(waitUntil([&] { return dropped.entered.load(); }));
  EXPECT_FALSE(droppedJob.isCancelled());
  // This cancel is the step's own: it sets the flag of its feedback and leaves the owner's session
  // running.
  droppedJob.cancel();
  EXPECT_TRUE(droppedJob.isCancelled());
  ASSERT_TRUE(droppedJob.waitForFinished(kWithinMs));
  QCoreApplication::processEvents();
  EXPECT_TRUE(backend.isVisible());  // the owner's bar stays
  // closeBar(false) returns for a step before it advances anything, so the bar keeps the 0.5 of
  // the first step.
  EXPECT_FLOAT_EQ(backend.value(), 0.5F);  // a cancelled step fills nothing
  EXPECT_EQ(stopped.count(), 0);

  Gate gate;
  std::optional<JobResult<bool>> waiting;
  jobs::JobHandle waitingJob = jobs::runJob(
      &context, [&](JobFeedback& feedback) { return gate.wait(feedback); },
      [&](JobResult<bool> outcome) { waiting = std::move(outcome); }, step);
  ASSERT_TRUE(waitUntil([&] { return gate.entered.load(); }));
  // Cancels the owner's session, whose number the step took over when it started, so the step's
  // work sees the cancel too.
  backend.askCancelProgress();  // the user's click on the owner's bar
  ASSERT_TRUE(waitUntil([&] { return waiting.has_value(); }));
  EXPECT_EQ(waiting->end(), JobEnd::CANCELLED);
  // Only the click counts: the cancel through the handle earlier made the bar emit nothing.
  EXPECT_EQ(cancelled.count(), 1);
}

// A bar kept until the work asks for it shows nothing before, takes no
// cancel before, and ends as a job's bar after.
TEST_F(BackgroundJobTest, aBarKeptUntilAskedShowsWhenTheWorkSaysSo) {
  QObject context;
  QSignalSpy stopped(&backend, &ProgressBackend::progressStopped);
  // The same options as for a bar shown at once; the flag set next only delays the start of the
  // session.
  jobs::JobOptions late{QStringLiteral("Importing"), true, notification::Code::NONE, &progress};
  late.barWhenAsked = true;

  std::optional<JobResult<bool>> unshown;
  jobs::JobHandle refused = jobs::runJob(
      &context,
      [](JobFeedback& feedback) {
        feedback.setProgress(0.5F);  // before the bar: nowhere
        // A marked failure would stop the job's bar, but with no session opened there is nothing
        // to stop, hence the count of 0 below.
        feedback.markFailed();
        return false;
      },
      [&](JobResult<bool> outcome) { unshown = std::move(outcome); }, late);
  ASSERT_TRUE(waitUntil([&] { return unshown.has_value(); }));
  QCoreApplication::processEvents();
  EXPECT_FALSE(backend.isVisible());
  EXPECT_EQ(backend.value(), 0.0F);
  EXPECT_EQ(stopped.count(), 0);

  Gate gate;
  std::atomic<bool> shown{false};
  std::optional<JobResult<bool>> cancelled;
  jobs::JobHandle shownJob = jobs::runJob(
      &context,
      [&](JobFeedback& feedback) {
        // Has to come before the progress: a rise reported without a session reaches no bar and is
        // not sent again when the bar opens.
        feedback.showBar();
        feedback.setProgress(0.25F);
        shown = true;
        return gate.wait(feedback);
      },
      [&](JobResult<bool> outcome) { cancelled = std::move(outcome); }, late);
  ASSERT_TRUE(waitUntil([&] { return shown && backend.value() == 0.25F; }));
  EXPECT_TRUE(backend.isVisible());
  EXPECT_EQ(backend.message(), "Importing");
  // Now that a session is open, the click cancels the job as it would with a bar shown from the
  // start.
  backend.askCancelProgress();
  ASSERT_TRUE(waitUntil([&] { return cancelled.has_value(); }));
  EXPECT_EQ(cancelled->end(), JobEnd::CANCELLED);
}

// Checks how barOptions() turns a config into options: the mode decides between a bar of the job's
// own and a share, and a missing bar leaves both out.
TEST(JobOptions, aConfigsBarBecomesTheJobsOwnOrAStepOfIt) {
  ProgressService bar;
  using Mode = helpers::progress::Config::Mode;
  struct Case {
    const char* name;
    helpers::progress::Config config;
    QString message;
    std::optional<float> share;
  };
  // The last case drops the message although the mode is GLOBAL, because runJob throws for a
  // message without a bar. The 1.0F of the GLOBAL cases must not turn into a share either; only
  // PARTIAL sets one.
  const Case cases[] = {
      {"global: its own bar, with a cancel", {Mode::GLOBAL, 1.0F, nullptr, &bar}, "Rendering", {}},
      {"partial: a share of the bar", {Mode::PARTIAL, 0.25F, nullptr, &bar}, "", 0.25F},
      {"no bar: nothing shown", {Mode::GLOBAL, 1.0F, nullptr, nullptr}, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const jobs::JobOptions options = jobs::barOptions(c.config, QStringLiteral("Rendering"));
    EXPECT_EQ(options.bar, c.config.bar);
    EXPECT_EQ(options.progressMessage, c.message);
    // A cancel is offered exactly when the job shows a bar of its own. A step takes the cancel of
    // the bar it is part of instead.
    EXPECT_EQ(options.cancellable, !c.message.isEmpty());
    EXPECT_EQ(options.barShare, c.share);
  }
}

TEST_F(BackgroundJobTest, workThatTakesNoFeedbackStillRunsAsAJob) {
  QObject context;
  std::optional<JobResult<int>> result;
  // The lambda cannot be called with a JobFeedback&, so callWork() picks the call without
  // arguments at compile time. The result type is still taken from what it returns, here int.
  jobs::JobHandle job =
      jobs::runJob(&context, [] { return 7; }, [&](JobResult<int> outcome) { result = outcome; });
  ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
  EXPECT_EQ(result->value(), 7);
  EXPECT_FALSE(job.isCancelled());
}

TEST_F(BackgroundJobTest, noCallbackComesOnceTheContextOrTheHandleIsGone) {
  // Both ways to lose the receiver are tried with the same running work: the context goes while
  // the handle stays, then the reverse.
  for (const bool dropContext : {true, false}) {
    SCOPED_TRACE(dropContext ? "context destroyed" : "handle destroyed");
    auto context = std::make_unique<QObject>();
    Gate gate;
    std::atomic<bool> sawCancel{false};
    bool called = false;
    // Held by pointer so that the handle can be destroyed in the middle of the test while the
    // context lives on.
    auto job = std::make_unique<jobs::JobHandle>(jobs::runJob(
        context.get(),
        [&](JobFeedback& feedback) {
          sawCancel = gate.wait(feedback);
          return 0;
        },
        [&called](JobResult<int>) { called = true; }));
    ASSERT_TRUE(waitUntil([&] { return gate.entered.load(); }));
    if (dropContext) {
      context.reset();
    } else {
      job.reset();
    }
    // The drop waits for nothing: the work is still on its way out.
    ASSERT_TRUE(!job || job->waitForFinished(kWithinMs));
    // In the second round no handle is left to wait with, so the pool is waited for. The work
    // refers to the gate and the flag on this stack and must be done before they go.
    QThreadPool::globalInstance()->waitForDone();
    // A delivery posted in spite of the drop would run here and set `called`.
    QCoreApplication::processEvents();
    // Shows that the work left its gate because of a cancel and not because the time ran out.
    EXPECT_TRUE(sawCancel);
    EXPECT_FALSE(called);
    if (job) {
      EXPECT_FALSE(job->isActive());
    }
  }
}

// Work that hands over what it made (read results, a loaded document) in a
// move-only value; `done` takes it, and one nobody takes is freed with the job.
// An owner that holds its job, as the application's objects do.
struct JobOwner : QObject {
  // As a member it is destroyed before the QObject base, so the job is dropped while the owner's
  // child objects still exist.
  jobs::JobHandle job;
};

TEST_F(BackgroundJobTest, doneMayDestroyTheContextThatHoldsItsHandle) {
  auto* owner = new JobOwner;
  // Turns null when the owner is destroyed, which the raw pointer could not tell.
  const QPointer<QObject> watched(owner);
  int ends = 0;
  // `done` cannot run before this assignment is complete, since it needs the event loop of this
  // very thread, which runs only in the wait below.
  owner->job = jobs::runJob(
      owner, [](JobFeedback&) { return 7; },
      [&ends, owner](JobResult<int> result) {
        ++ends;
        EXPECT_EQ(result.value(), 7);
        // Destroys the context and, with it, the handle, so the job is dropped from inside its own
        // delivery. The core must survive that and must not deliver again.
        delete owner;
      });
  ASSERT_TRUE(waitUntil([&] { return watched.isNull(); }));
  // Gives anything still posted for the deleted owner a chance to run, so that a second call of
  // `done` would show in the count.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(ends, 1);
}

TEST_F(BackgroundJobTest, aMoveOnlyValueReachesDoneOrIsFreedWithTheJob) {
  // Counts its living instances: a lost value would leave the count above 0, and one freed twice
  // would take it below.
  struct Counted {
    explicit Counted(std::atomic<int>& live) : live(live) { ++live; }
    ~Counted() { --live; }
    std::atomic<int>& live;
  };
  std::atomic<int> live{0};
  QObject context;
  std::unique_ptr<Counted> taken;
  // Only the value is move-only; both lambdas stay copyable, as std::function requires. `done`
  // moves the pointer out of the result, which it receives by value.
  jobs::JobHandle job = jobs::runJob(
      &context, [&live](JobFeedback&) { return std::make_unique<Counted>(live); },
      [&taken](JobResult<std::unique_ptr<Counted>> result) { taken = std::move(result.value()); });
  ASSERT_TRUE(waitUntil([&] { return taken != nullptr; }));
  EXPECT_EQ(live, 1);
  taken.reset();

  Gate gate;
  auto gone = std::make_unique<QObject>();
  // Detached at once: the temporary handle would otherwise drop the job at the end of this
  // statement. From here on only the context binds it.
  jobs::runJob(
      gone.get(),
      [&](JobFeedback& feedback) {
        gate.wait(feedback);
        return std::make_unique<Counted>(live);
      },
      [](JobResult<std::unique_ptr<Counted>>) { ADD_FAILURE() << "delivered without context"; })
      .detach();
  ASSERT_TRUE(waitUntil([&] { return gate.entered.load(); }));
  // Cancels the job while its work is in the gate. The work then still returns a value, which has
  // no receiver.
  gone.reset();
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  // The first value went with taken.reset(), and the second was freed along with the job, with no
  // `done` to take it.
  EXPECT_EQ(live, 0);
}

// An owner whose own pool tasks depend on the work waits for it there.
TEST_F(BackgroundJobTest, anotherThreadMayWaitForTheWorkAndSeesWhatItWrote) {
  QObject context;
  Gate gate;
  int written = 0;  // plain: the wait must order it
  jobs::JobHandle job = jobs::runJob(
      &context,
      [&](JobFeedback& feedback) {
        gate.wait(feedback);
        written = 7;
      },
      [](JobResult<jobs::NoValue>) {});
  ASSERT_TRUE(waitUntil([&] { return gate.entered.load(); }));
  // Keeps -1 until the wait has succeeded, so a wait that ended too early, or one that ran out of
  // time, can be told from the 7.
  std::atomic<int> seen{-1};
  std::thread waiter([&] {
    if (job.waitForFinished(kWithinMs)) seen = written;
  });
  // Gives the waiter time to reach its wait. Should it start later than this, the check below
  // holds all the same, so a slow machine causes no false failure.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(seen, -1);  // still waiting
  gate.open = true;
  waiter.join();
  EXPECT_EQ(seen, 7);
  EXPECT_FALSE(job.isWorking());
}

TEST_F(BackgroundJobTest, whatTheWorkThrowsEndsTheJobWithoutAValue) {
  // One way for the work to throw, with the end and the error text expected: a standard exception
  // gives its text, anything else a fixed one, and a cancel none.
  struct Case {
    const char* name;
    std::function<int(JobFeedback&)> work;
    JobEnd end;
    QString error;
  };
  const Case cases[] = {
      {"runtime error", [](JobFeedback&) -> int { throw std::runtime_error("disk gone"); },
       JobEnd::FAILED, "disk gone"},
      {"other", [](JobFeedback&) -> int { throw 7; }, JobEnd::FAILED, "unknown exception"},
      {"cancel", [](JobFeedback&) -> int { throw quarn::utils::CanceledException(); },
       JobEnd::CANCELLED, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QObject context;
    // A new spy for each case, so that its count starts from 0.
    QSignalSpy stopped(&backend, &ProgressBackend::progressStopped);
    std::optional<JobResult<int>> result;
    jobs::JobHandle job =
        jobs::runJob(&context, c.work, [&](JobResult<int> outcome) { result = std::move(outcome); },
                     {QStringLiteral("Reading"), true, notification::Code::NONE, &progress});
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->end(), c.end);
    EXPECT_FALSE(result->hasValue());
    // Asking for the value throws as well, so a `done` that forgets to check the end does not go
    // on with an empty value.
    EXPECT_THROW(result->value(), std::logic_error);
    EXPECT_EQ(result->error(), c.error);
    // All three ends stop the bar, the failures as well as the cancel. The signal may come after
    // the result, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return stopped.count() == 1; }));
  }
}

TEST(JobFeedback, theProgressCallbackMapsItsRangeAndSaysStopOnceCancelled) {
  JobFeedback feedback;
  // Maps 0.5 to 0.2 + 0.5 * 0.4 = 0.4, while 2.0 is cut to 1 and gives the upper end, 0.6.
  const auto report = feedback.progressCallback(0.2F, 0.6F);
  EXPECT_TRUE(report(0.5F));
  EXPECT_FLOAT_EQ(feedback.progress(), 0.4F);
  EXPECT_TRUE(report(2.0F));  // clamped to the range's end
  EXPECT_FLOAT_EQ(feedback.progress(), 0.6F);
  // A value that is no number changes nothing, yet the answer is still to go on: only a cancel
  // says stop.
  EXPECT_TRUE(report(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FLOAT_EQ(feedback.progress(), 0.6F);
  EXPECT_NO_THROW(feedback.throwIfCancelled());
  feedback.cancel();
  EXPECT_FALSE(report(0.9F));
  EXPECT_THROW(feedback.throwIfCancelled(), quarn::utils::CanceledException);
}

TEST(JobFeedback, parallelStepsLoseNoneOfTheirShares) {
  // Shares of 2^-16 add up exactly in a float: any lost one shows.
  constexpr int kSteps = 8;
  // Eight threads of 4096 advances make 32768 shares of 1/65536, which is 0.5. A separate load and
  // store in advance() would let two threads overwrite each other and fall short of it.
  constexpr int kAdvances = 4096;
  constexpr float kShare = 1.0F / 65536.0F;
  JobFeedback feedback;
  std::vector<std::thread> steps;
  for (int i = 0; i < kSteps; ++i) {
    steps.emplace_back([&feedback] {
      for (int a = 0; a < kAdvances; ++a) feedback.advance(kShare);
    });
  }
  for (std::thread& step : steps) step.join();
  EXPECT_EQ(feedback.progress(), 0.5F);
}

// A step left while its work still reports on another thread: the whole
// gets exactly the step's share, all of it by the time the unlink returns.
TEST(JobFeedback, aStepLeftWhileItReportsFillsItsShareExactlyAndNoMore) {
  constexpr float kRise = 1.0F / 65536.0F;  // rises and shares of 2^-n add up exactly
  JobFeedback whole;
  JobFeedback step;
  step.reportInto(&whole, 0.5F);
  std::atomic<bool> halfway{false};
  std::thread work([&] {
    // 49152 rises take the step to 0.75, and the flag is set at 16384, or 0.25. The unlink thus
    // normally falls among the remaining rises, with at least 0.25 * 0.5 = 0.125 already passed
    // on.
    for (int i = 1; i <= 49152; ++i) {
      step.advance(kRise);
      if (i == 16384) halfway = true;
    }
  });
  while (!halfway) std::this_thread::yield();
  // Tops the whole up to the full share: if 0.25 had been forwarded, it would add 0.5 * 0.75 =
  // 0.375 to the 0.125 there.
  step.reportInto(nullptr, 0.0F);
  const float atUnlink = whole.progress();
  work.join();
  EXPECT_EQ(atUnlink, 0.5F);
  // Unchanged after the join, so none of the rises made after the unlink reached the whole.
  EXPECT_EQ(whole.progress(), 0.5F);
}

TEST(JobFeedback, stepsAddTheirSharesFromWhereTheProgressStands) {
  JobFeedback feedback;
  feedback.advance(0.25F);
  // The start is fixed at the 0.25 reached now, so the callback covers 0.25 to 0.75, and its 0.5
  // lands on 0.25 + 0.5 * 0.5 = 0.5.
  const auto step = feedback.stepCallback(0.5F);
  feedback.advance(0.0F);
  EXPECT_TRUE(step(0.5F));
  EXPECT_FLOAT_EQ(feedback.progress(), 0.5F);
  EXPECT_TRUE(step(1.0F));
  EXPECT_FLOAT_EQ(feedback.progress(), 0.75F);
  feedback.advance(0.5F);  // stops at the end
  EXPECT_FLOAT_EQ(feedback.progress(), 1.0F);
}

}  // namespace
