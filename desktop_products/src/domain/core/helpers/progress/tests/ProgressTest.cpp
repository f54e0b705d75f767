// The global bar as work drives it: through ProgressService and the jobs'
// feedbacks, delivered to a ProgressBackend on this thread, whose clock the
// test sets.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <limits>
#include <optional>
#include <thread>

#include "domain/core/services/job/BackgroundJob.h"
#include "domain/core/services/job/BarFeedback.h"
#include "domain/core/services/job/JobFeedback.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressBackend.h"
#include "domain/core/services/progress/ProgressService.h"
#include "testing/QtPrinters.h"

namespace {

using helpers::progress::CAN_CANCEL_PROGRESS;
using helpers::progress::IS_PROGRESS_BAR_VISIBLE;
using helpers::progress::USE_PRECALCULATED_TIME_ESTIMATION;
using notification::Code;

struct Bar {
  Bar() {
    backend.setClockForTesting([this] { return nowMs; });
    service.initialize(&backend);
  }
  // The work of a job started by startJob returns only now, so that the bar
  // stays the job's while the test looks at it.
  ~Bar() {
    jobReleased.set_value();
    job.waitForFinished();
  }
  // Lets the requests reach the backend.
  void deliver() { QCoreApplication::processEvents(); }
  // The options of a job that shows "Working" on this bar with a cancel.
  jobs::JobOptions jobOptions(std::optional<Code> question) {
    jobs::JobOptions options;
    options.progressMessage = "Working";
    options.cancellable = true;
    options.cancelNotificationCode = question;
    options.bar = &service;
    return options;
  }
  // Starts the bar as a job does; `job` then tells what the job's feedback
  // sees of the bar's cancel.
  void startJob(std::optional<Code> question) {
    job = jobs::runJob(
        &context, [released = jobReleased.get_future().share()] { released.wait(); },
        [](const jobs::JobResult<jobs::NoValue>&) {}, jobOptions(question));
    deliver();
  }
  void start(helpers::progress::ProgressBarFlags flags) {
    service.startProgress(flags);
    service.setProgressMessage("Working");
    deliver();
  }
  void at(qint64 seconds) { nowMs = seconds * 1000; }
  void atMs(qint64 milliseconds) { nowMs = milliseconds; }
  void set(float value) {
    service.setProgress(value);
    deliver();
  }
  void increment(float step) {
    service.incrementProgress(step);
    deliver();
  }
  // Answers the last question shown with `option`.
  void answer(notification::Option option) {
    ASSERT_FALSE(notices.isEmpty());
    const auto question = notices.last().at(0).value<NotificationDataPtr>();
    question->callbacks.at(option)();
    deliver();
  }

  qint64 nowMs = 0;
  NotificationService questions;  // where the bar asks before a cancel
  ProgressBackend backend{questions};
  ProgressService service;  // drives the backend
  QSignalSpy values{&backend, &ProgressBackend::valueChanged};
  QSignalSpy cancelled{&backend, &ProgressBackend::progressCancelled};
  QSignalSpy stopped{&backend, &ProgressBackend::progressStopped};
  QSignalSpy notices{&questions, &NotificationService::notificationChanged};
  QObject context;  // of the job
  std::promise<void> jobReleased;
  jobs::JobHandle job;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(Progress, theBarAsWorkDrivesIt) {
  const auto visible = helpers::progress::ProgressBarFlags(IS_PROGRESS_BAR_VISIBLE);
  const auto precalculated = visible | USE_PRECALCULATED_TIME_ESTIMATION;
  struct Case {
    const char* name;
    std::function<void(Bar&)> run;
    const char* text;  // the bar's text at the end
    bool visible = true;
    int valueChanges = -1;  // -1: not checked
    int cancels = 0;
    int stops = 0;
    int notices = 0;  // questions shown
  };
  const Case cases[] = {
      // Under a second left the bar names no time, and never "0 sec(s)".
      {"right after the start no time is named", [&](Bar& b) { b.start(visible); },
       "Working | 0%", true, 0},
      {"set clamps above", [&](Bar& b) { b.start(visible), b.set(1.5F); },
       "Working | 100%", true, 1},
      {"set clamps below: no change", [&](Bar& b) { b.start(visible), b.set(-0.2F); },
       "Working | 0%", true, 0},
      {"an increment never lowers the value",
       [&](Bar& b) { b.start(visible), b.set(0.5F), b.increment(-0.1F); },
       "Working | 50%", true, 1},
      {"steps merged on their way: a negative one still counts for nothing",
       [&](Bar& b) {
         b.start(visible);
         b.service.incrementProgress(0.3F);
         b.service.incrementProgress(-0.1F);
         b.service.incrementProgress(0.2F);
         b.deliver();
       },
       "Working | 50%", true, 1},
      {"the same value twice changes once",
       [&](Bar& b) { b.start(visible), b.set(0.3F), b.set(0.3F); },
       "Working | 30%", true, 1},
      {"0.25 after 30 s leaves 90 s", [&](Bar& b) { b.start(visible), b.at(30), b.set(0.25F); },
       "Working | 25% (about 1 min(s) remaining)", true, 1},
      {"the first second counts: 0.1 after 0.9 s leaves 8.1 s",
       [&](Bar& b) { b.start(visible), b.atMs(900), b.set(0.1F); },
       "Working | 10% (about 8 sec(s) remaining)", true, 1},
      {"half done after 0.6 s: under a second is no time",
       [&](Bar& b) { b.start(visible), b.atMs(600), b.set(0.5F); }, "Working | 50%", true, 1},
      {"600 s precalculated, 0.05 after 20 s: 480 s",
       [&](Bar& b) {
         b.start(precalculated), b.service.setTimeEstimation(600), b.at(20), b.set(0.05F);
       },
       "Working | 5% (about 8 min(s) remaining)"},
      {"600 s precalculated, 0.02 after 20 s: 660 s",
       [&](Bar& b) {
         b.start(precalculated), b.service.setTimeEstimation(600), b.at(20), b.set(0.02F);
       },
       "Working | 2% (about 11 min(s) remaining)"},
      {"600 s precalculated, 0.08 after 20 s: 300 s",
       [&](Bar& b) {
         b.start(precalculated), b.service.setTimeEstimation(600), b.at(20), b.set(0.08F);
       },
       "Working | 8% (about 5 min(s) remaining)"},
      {"past a tenth the precalculated estimate is gone",
       [&](Bar& b) {
         b.start(precalculated), b.service.setTimeEstimation(600), b.at(20), b.set(0.5F);
       },
       "Working | 50% (about 20 sec(s) remaining)"},
      {"3725 s", [&](Bar& b) { b.start(visible), b.at(3725), b.set(0.5F); },
       "Working | 50% (about 1 hour(s) 2 min(s) remaining)"},
      {"back to 0 the remaining time is unknown",
       [&](Bar& b) { b.start(visible), b.at(30), b.set(0.5F), b.set(0.0F); }, "Working | 0%", true,
       2},
      {"back to 0 with a precalculated estimate",
       [&](Bar& b) {
         b.start(precalculated), b.service.setTimeEstimation(600), b.at(20), b.set(0.05F),
             b.set(0.0F);
       },
       "Working | 0%", true, 2},
      {"values that are not finite are ignored",
       [&](Bar& b) {
         b.start(visible), b.set(0.4F), b.set(kNaN), b.set(kInf), b.increment(kNaN),
             b.increment(-kInf);
         b.backend.setProgress(kNaN), b.backend.incrementProgress(kInf);
         b.service.setTimeEstimation(kNaN);
       },
       "Working | 40%", true, 1},
      {"cancel without a question",
       [&](Bar& b) {
         b.startJob(Code::NONE);
         b.backend.askCancelProgress();
         b.deliver();
         EXPECT_TRUE(b.job.isCancelled());
         b.service.setCancelNotificationCode(Code::CONFIRM_CANCEL_PROCESSING);
         b.deliver();
       },
       " | 0%", false, -1, 1},
      {"cancel, answered yes",
       [&](Bar& b) {
         b.startJob(std::nullopt), b.set(0.42F), b.backend.askCancelProgress();
         EXPECT_FALSE(b.job.isCancelled());  // not before the answer
         b.answer(notification::YES);
         EXPECT_TRUE(b.job.isCancelled());
       },
       " | 0%", false, -1, 1, 0, 1},
      {"cancel, answered no, and asked again",
       [&](Bar& b) {
         b.startJob(std::nullopt), b.set(0.42F), b.backend.askCancelProgress(),
             b.answer(notification::NO), b.backend.askCancelProgress();
         EXPECT_FALSE(b.job.isCancelled());
       },
       "Working | 42%", true, -1, 0, 0, 2},
      {"a bar without a cancel button asks nothing",
       [&](Bar& b) { b.start(visible), b.backend.askCancelProgress(); },
       "Working | 0%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bar bar;
    c.run(bar);
    EXPECT_EQ(bar.backend.text(), QString(c.text));
    EXPECT_EQ(bar.backend.isVisible(), c.visible);
    if (c.valueChanges >= 0) {
      EXPECT_EQ(bar.values.count(), c.valueChanges);
    }
    EXPECT_EQ(bar.cancelled.count(), c.cancels);
    EXPECT_EQ(bar.stopped.count(), c.stops);
    int questions = 0;
    for (const auto& notice : bar.notices) {
      const auto record = notice.at(0).value<NotificationDataPtr>();
      if (!record) continue;
      ++questions;
      EXPECT_EQ(record->type, notification::Type::QUESTION);
      EXPECT_EQ(record->code, Code::CONFIRM_CANCEL_PROCESSING);
      EXPECT_EQ(record->options, notification::YES | notification::NO);
    }
    EXPECT_EQ(questions, c.notices);
  }
}

// A feedback linked into a job's as a step of its work reaches the job's
// bar with its rises times its share, and fills the rest of the share when
// it leaves; the bar's cancel stays the job's.
TEST(Progress, aLinkedStepReachesTheBarTimesItsShare) {
  Bar bar;
  jobs::BarFeedback owner(bar.jobOptions(Code::NONE));
  jobs::JobFeedback step;
  step.reportInto(&owner.feedback(), 0.25F);
  EXPECT_TRUE(step.progressCallback()(0.4F));
  step.setProgress(0.3F);  // lower: nothing
  step.setProgress(kNaN);
  bar.deliver();
  EXPECT_NEAR(owner.feedback().progress(), 0.1F, 1e-6F);
  EXPECT_NEAR(bar.backend.value(), 0.1F, 1e-6F);
  step.reportInto(nullptr, 0.0F);  // what is left of the share, once
  step.reportInto(nullptr, 0.0F);
  step.setProgress(0.9F);  // reaches no bar any more
  bar.deliver();
  EXPECT_NEAR(bar.backend.value(), 0.25F, 1e-6F);

  jobs::JobFeedback other;
  other.reportInto(&owner.feedback(), 0.5F);
  bar.backend.askCancelProgress();  // the user's click, without a question
  bar.deliver();
  bar.deliver();
  EXPECT_TRUE(owner.feedback().isCancelled());
  EXPECT_FALSE(other.isCancelled());
  EXPECT_TRUE(other.progressCallback()(0.5F));
  EXPECT_EQ(bar.cancelled.count(), 1);
  other.reportInto(nullptr, 0.0F);
}

TEST(Progress, aCompletedBarClearsAfterASecondAndANewStartIsNotCutShort) {
  Bar bar;
  QSignalSpy cleared(&bar.backend, &ProgressBackend::cleared);
  bar.start(IS_PROGRESS_BAR_VISIBLE);
  bar.service.completeProgress();
  bar.deliver();
  EXPECT_FLOAT_EQ(bar.backend.value(), 1.0F);
  cleared.clear();
  ASSERT_TRUE(cleared.wait(3000));
  EXPECT_FALSE(bar.backend.isVisible());
  EXPECT_EQ(bar.backend.value(), 0.0F);

  bar.start(IS_PROGRESS_BAR_VISIBLE);
  bar.service.completeProgress();
  bar.service.startProgress(IS_PROGRESS_BAR_VISIBLE);
  bar.deliver();
  cleared.clear();
  EXPECT_FALSE(cleared.wait(1500));
  EXPECT_TRUE(bar.backend.isVisible());
}

// The second a completed bar stays on screen it offers no cancel: asking
// for one there asks nothing and cancels nothing.
TEST(Progress, aCompletedBarOffersNoCancel) {
  Bar bar;
  bar.start(IS_PROGRESS_BAR_VISIBLE | CAN_CANCEL_PROGRESS);
  ASSERT_TRUE(bar.backend.canCancelProgress());
  bar.service.completeProgress();
  bar.deliver();
  EXPECT_TRUE(bar.backend.isVisible());
  EXPECT_FALSE(bar.backend.canCancelProgress());
  bar.notices.clear();
  bar.backend.askCancelProgress();
  bar.deliver();
  EXPECT_TRUE(bar.notices.isEmpty());
  EXPECT_EQ(bar.cancelled.count(), 0);
}

TEST(Progress, aCodeWithoutANoticeIsNoCancelQuestion) {
  Bar bar;
  for (int value : {63, static_cast<int>(Code::LAST_NOTIFICATON_CODE_MARKER), -7, 100000}) {
    SCOPED_TRACE(value);
    bar.backend.setCancelNotificationCode(static_cast<Code>(value));
    EXPECT_EQ(bar.backend.cancelNotificationCode(), Code::CONFIRM_CANCEL_PROCESSING);
  }
  bar.backend.setCancelNotificationCode(Code::CONFIRM_CANCEL_SATELLITE_DOWNLOAD_PREVIEW);
  EXPECT_EQ(bar.backend.cancelNotificationCode(), Code::CONFIRM_CANCEL_SATELLITE_DOWNLOAD_PREVIEW);
}

// Work at its check points waits while the user is asked whether to cancel,
// and goes on, or stops, with the answer.
TEST(Progress, workWaitsAtItsCheckPointsForTheAnswerToTheCancelQuestion) {
  const auto cancellable = IS_PROGRESS_BAR_VISIBLE | CAN_CANCEL_PROGRESS;
  for (notification::Option answer : {notification::NO, notification::YES}) {
    SCOPED_TRACE(answer == notification::YES ? "cancelled" : "going on");
    Bar bar;
    bar.start(cancellable);
    std::atomic<bool> stop{false};
    std::atomic<bool> toldToCancel{false};
    std::atomic<int> passes{0};
    std::thread work([&] {
      while (!stop) {
        if (bar.service.holdWhileCancelAsked([&] { return stop.load(); })) toldToCancel = true;
        ++passes;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the work between
      }
    });
    EXPECT_EQ(bar.service.heldWork(), 0);
    bar.backend.askCancelProgress();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.service.heldWork() == 1; }, 10000));
    // The service's own thread, which answers, is never held.
    EXPECT_FALSE(bar.service.holdWhileCancelAsked({}));
    const int before = passes;
    bar.answer(answer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return passes > before; }, 10000));
    EXPECT_EQ(bar.service.heldWork(), 0);
    EXPECT_EQ(toldToCancel.load(), answer == notification::YES);
    stop = true;
    work.join();
  }
}

// Work that completes under an open cancel question, past its last check
// point, replaces the question with a notice saying so: the answer the user
// was about to give lands on that notice, not on the window beneath.
TEST(Progress, aBarCompletedUnderItsCancelQuestionSaysSoInItsPlace) {
  Bar bar;
  bar.start(IS_PROGRESS_BAR_VISIBLE | CAN_CANCEL_PROGRESS);
  bar.backend.askCancelProgress();
  bar.service.completeProgress();
  bar.deliver();
  ASSERT_FALSE(bar.notices.isEmpty());
  const auto last = bar.notices.last().at(0).value<NotificationDataPtr>();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->type, notification::Type::MESSAGE);
  EXPECT_EQ(last->title, "Already finished");
  EXPECT_EQ(bar.cancelled.count(), 0);
  EXPECT_EQ(bar.service.heldWork(), 0);
}

}  // namespace
