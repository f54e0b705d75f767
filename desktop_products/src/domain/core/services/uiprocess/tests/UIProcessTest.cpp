/*
 * Runs processes on the global thread pool and checks their report, their journal of events and
 * the bar they fill. The fixture holds the bar, its service and the busy controller; a test adds
 * tasks, starts the process and reads the report once the end has come. That end is delivered
 * through the test thread's event loop, so a test must spin the loop to see it, and one that
 * merely blocks holds it back; some tests rely on this. Bodies and test thread steer each other
 * through atomics, which keep a body running until the test has done its part.
 */
#include "domain/core/services/uiprocess/UIProcess.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressBackend.h"
#include "domain/core/services/progress/ProgressService.h"
#include "testing/QtPrinters.h"

namespace {

// Bounds each long wait, so that a broken step ends in a failed check instead of a hang. Bodies
// use it too: one that is not released returns false after 20 seconds and its task counts as
// failed.
constexpr int kFinishWithinMs = 20000;

// What the tasks did, in the order they did it, from any thread.
class Journal {
 public:
  void note(const std::string& event) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(event);
  }
  // Returns a copy made under the lock, so a caller can go through it while bodies still append.
  std::vector<std::string> events() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
  }
  // The index of `event`; the number of events when it is not there.
  std::size_t position(const std::string& event) const {
    // Searches one snapshot, so begin and end belong to the same vector. Since a missing event
    // answers the size, position(x) < position(y) also holds when y was not noted; the tests that
    // compare positions therefore check the success count as well.
    const auto all = events();
    return static_cast<std::size_t>(std::find(all.begin(), all.end(), event) - all.begin());
  }

 private:
  mutable std::mutex m_mutex;
  std::vector<std::string> m_events;
};

// Waits, without sleeping, until `condition` holds or the time is up.
bool within(int ms, const std::function<bool()>& condition) {
  // The condition is tried before the clock, so it is tested at least once. The loop delivers no
  // events: a condition that depends on the test thread's own deliveries has to call
  // processEvents() itself.
  QDeadlineTimer deadline(ms);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QThread::yieldCurrentThread();
  }
  return true;
}

// The order of the members matters: m_bar is built from m_notices, and all of them outlive the
// processes, which are locals of the test bodies, as a process requires of its bar. GoogleTest
// builds a new fixture for each test, so no bar or busy state carries over.
class UIProcessTest : public ::testing::Test {
 protected:
  // The constructor's body runs after all members are built, so m_bar exists here although it is
  // declared after m_progress.
  UIProcessTest() { m_progress.initialize(&m_bar); }

  // The notification code stays NONE, so a cancel from the bar takes effect without a question
  // that the test would have to answer.
  std::unique_ptr<UIProcess> makeProcess(bool canCancel = true) {
    UIProcessConfiguration configuration;
    configuration.busyStateController = &m_controller;
    configuration.message = "Exporting";
    configuration.canCancel = canCancel;
    configuration.bar = &m_progress;
    return std::make_unique<UIProcess>(std::move(configuration));
  }
  // Starts the process and waits for its end.
  void run(UIProcess& process) {
    // The spy has to be connected before the start, and its wait() needs an emission during the
    // wait. Nothing spins the loop between start() and wait(), so the end cannot slip by in
    // between. A failed ASSERT leaves this helper but not the test that called it.
    QSignalSpy finished(&process, &UIProcess::uiProcessFinished);
    process.start();
    ASSERT_TRUE(finished.wait(kFinishWithinMs));
    QCoreApplication::processEvents();  // the bar's last requests
    EXPECT_EQ(finished.count(), 1);
  }
  // Destroys the process while it runs or finishes: it must end without a
  // word and hide the bar.
  void expectGoneSilently(std::unique_ptr<UIProcess>& process) {
    // The spy keeps its count after the process is deleted. The events are processed after the
    // deletion to give an end that was already posted its chance to arrive, which would make the
    // count 1.
    QSignalSpy finished(process.get(), &UIProcess::uiProcessFinished);
    process.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(m_bar.isVisible());
  }
  // The body keeps a reference to the journal, which must live until the body has run, but its own
  // copy of the name.
  static UIProcessTask::SyncBody note(Journal& journal, const std::string& name,
                                      bool success = true) {
    return [&journal, name, success](UIProcessTask&) {
      journal.note(name);
      return success;
    };
  }

  NotificationService m_notices;
  ProgressService m_progress;
  ProgressBackend m_bar{m_notices};
  BusyStateController m_controller{0, nullptr};
};

TEST_F(UIProcessTest, unqueuedTasksRunInParallelAndFillTheBar) {
  auto process = makeProcess();
  std::atomic<int> running{0};
  QSignalSpy busy(&m_controller, &BusyStateController::isBusyChanged);
  for (int i = 0; i < 3; ++i) {
    // The braces set the share alone; the task stays optional and cancellable. The counter is not
    // lowered, so the third body to start releases the other two. Run one after another, the first
    // would wait out its time and return false.
    process->addTask({1.0F / 3}, [&running, i](UIProcessTask& task) {
      ++running;
      // Each waits for the other two: they must run at the same time.
      const bool together = within(kFinishWithinMs, [&] { return running == 3; });
      task.result = QString::number(i);
      return together;
    });
  }
  run(*process);
  EXPECT_EQ(process->report().resultCode(), application::Result::SUCCESS);
  EXPECT_EQ(process->report().succeededTasks, 3);
  ASSERT_EQ(process->report().taskResults.size(), 3U);
  // Results stand in the order the tasks were added, not the order they ended, so index 2 holds
  // "2" whichever body was last.
  EXPECT_EQ(std::get<QString>(process->report().taskResults[2]), "2");
  EXPECT_NEAR(m_bar.value(), 1.0F, 1e-5F);
  EXPECT_EQ(m_bar.text(), "Exporting | 100%");
  // Blocked while it ran, withdrawn at the end.
  EXPECT_GE(busy.count(), 1);
  EXPECT_EQ(m_controller.activeBusyHandleCount(), 0);
  EXPECT_FALSE(m_controller.isBusy());
}

TEST_F(UIProcessTest, queuedTasksWaitForEverythingBefore) {
  auto process = makeProcess();
  Journal journal;
  auto slow = std::make_shared<UIProcessTask>(UITaskConfiguration{},
                                              UIProcessTask::SyncBody([&journal](UIProcessTask&) {
                                                journal.note("slow started");
                                                // Keeps the pool thread for 200 ms, as the condition
                                                // cannot hold. A queued task that started too early
                                                // would be noted before "slow ended".
                                                within(200, [] { return false; });  // takes a while
                                                journal.note("slow ended");
                                                return true;
                                              }));
  process->addTask(slow, false);
  process->addTask(
      std::make_shared<UIProcessTask>(UITaskConfiguration{}, note(journal, "queued 1")), true);
  process->addTask(
      std::make_shared<UIProcessTask>(UITaskConfiguration{}, note(journal, "queued 2")), true);
  // Added last, yet run in the first pass: an unqueued task goes to the task list at once, while
  // the two queued ones wait in the queue until that pass has ended.
  process->addTask(note(journal, "quick"));
  run(*process);
  EXPECT_LT(journal.position("slow ended"), journal.position("queued 1"));
  EXPECT_LT(journal.position("quick"), journal.position("queued 1"));
  EXPECT_LT(journal.position("queued 1"), journal.position("queued 2"));
  EXPECT_EQ(process->report().succeededTasks, 4);
}

TEST_F(UIProcessTest, failuresAndTheirChildren) {
  struct Case {
    const char* name;
    bool mandatory;
    bool otherSucceeds;
    application::Result code;
    bool childRuns;
  };
  // Unqueued tasks all start in the first pass, so "other" runs in every case. In the first, one
  // failure stands against three successes: INCOMPLETE. In the second, "other" alone succeeds:
  // INCOMPLETE again. In the third, two fail and none succeeds: FAILED.
  const Case cases[] = {
      {"a failure lets its child run", false, true, application::Result::INCOMPLETE, true},
      {"a mandatory failure stops the rest", true, true, application::Result::INCOMPLETE, false},
      {"a mandatory failure alone", true, false, application::Result::FAILED, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto process = makeProcess();
    Journal journal;
    auto failing = process->addTask({0.5F, c.mandatory, true}, [&journal](UIProcessTask& task) {
      journal.note("failing");
      task.failureMessages().push_back("disk full");
      return false;
    });
    // Chained before the start, because the parent's run looks for its child as soon as the body
    // has ended. A mandatory failure sets the abort flag just before that look, so the child is
    // not added.
    failing->then(note(journal, "child"));
    process->addTask({0.5F}, note(journal, "other", c.otherSucceeds));
    process->addTask(
        std::make_shared<UIProcessTask>(UITaskConfiguration{}, note(journal, "queued")), true);
    run(*process);
    EXPECT_EQ(process->report().resultCode(), c.code);
    EXPECT_EQ(journal.position("child") < journal.events().size(), c.childRuns);
    EXPECT_EQ(journal.position("queued") < journal.events().size(), !c.mandatory);
    EXPECT_EQ(process->report().failureMessages, std::vector<QString>{"disk full"});
    // The bar completes after failures.
    EXPECT_NEAR(m_bar.value(), 1.0F, 1e-5F);
  }
}

TEST_F(UIProcessTest, aCancelStopsTheRestButKeepsWhatAFixedStepFinished) {
  auto process = makeProcess();
  Journal journal;
  std::atomic<bool> cancelled{false};
  std::atomic<bool> fixedStarted{false};
  auto fixed = process->addTask({0.5F, false, false}, [&](UIProcessTask& task) {
    fixedStarted = true;
    within(kFinishWithinMs, [&] { return cancelled.load(); });
    task.result = QString("committed.tif");
    return true;
  });
  auto polling = process->addTask({0.5F}, [&](UIProcessTask& task) {
    const auto progress = task.progressCallback();
    while (progress(0.1F)) QThread::yieldCurrentThread();
    return false;
  });
  process->addTask(std::make_shared<UIProcessTask>(UITaskConfiguration{}, note(journal, "queued")),
                   true);
  QSignalSpy finished(process.get(), &UIProcess::uiProcessFinished);
  process->start();
  // The cancel must come after the fixed body has begun. A run that finds the process cancelled is
  // counted without calling its body, and then there would be no finished file to keep.
  ASSERT_TRUE(within(kFinishWithinMs, [&] { return fixedStarted.load(); }));
  // The user cancels from the bar, without a question.
  QCoreApplication::processEvents();
  m_bar.askCancelProgress();
  ASSERT_TRUE(within(kFinishWithinMs, [&] {
    QCoreApplication::processEvents();
    return process->isCanceled();
  }));
  EXPECT_FALSE(fixed->isCanceled());
  EXPECT_TRUE(polling->isCanceled());
  // Until now the fixed body has held the process open, so the event processing above could not
  // deliver the end before finished.wait() listens for it.
  cancelled = true;
  ASSERT_TRUE(finished.wait(kFinishWithinMs));
  const UIProcessReport& report = process->report();
  EXPECT_EQ(report.resultCode(), application::Result::CANCELLED);
  // The fixed task returned true, but its run looks at the process's cancel after the body and
  // counts it as cancelled, like the polling one. The queued task is still in the queue when the
  // passes end, so it is neither counted nor given a result.
  EXPECT_EQ(report.canceledTasks, 2);  // the queued one was never due
  EXPECT_EQ(journal.position("queued"), journal.events().size());
  ASSERT_EQ(report.taskFinished.size(), 2U);
  EXPECT_TRUE(report.taskFinished[0]);  // its file stays
  EXPECT_EQ(std::get<QString>(report.taskResults[0]), "committed.tif");
  QCoreApplication::processEvents();
  EXPECT_FALSE(m_bar.isVisible());
}

// Each body reports through its task's feedback, a step of the process's:
// the bar shows both tasks' shares of it, and its cancel reaches the body of
// the task that may be cancelled, not the other's.
TEST_F(UIProcessTest, theBarReadsAndCancelsEachBodyThroughItsTasksFeedback) {
  auto process = makeProcess();
  std::atomic<int> reported{0};
  std::atomic<bool> released{false};
  // Starts as true, so the check at the end fails if the body does not get as far as storing its
  // answer.
  std::atomic<bool> fixedSawCancel{true};
  auto cancellable = process->addTask({0.5F}, [&](UIProcessTask& task) {
    const auto progress = task.progressCallback();
    progress(0.5F);
    ++reported;
    while (progress(0.5F)) QThread::yieldCurrentThread();
    return false;
  });
  auto fixed = process->addTask({0.5F, false, false}, [&](UIProcessTask& task) {
    const auto progress = task.progressCallback();
    progress(0.2F);
    ++reported;
    within(kFinishWithinMs, [&] { return released.load(); });
    fixedSawCancel = !progress(0.6F) || task.isCanceled();
    return true;
  });
  QSignalSpy finished(process.get(), &UIProcess::uiProcessFinished);
  process->start();
  // 0.5 of one half and 0.2 of the other.
  EXPECT_TRUE(within(kFinishWithinMs, [&] {
    QCoreApplication::processEvents();
    // 0.5 * 0.5 + 0.5 * 0.2 = 0.25 + 0.10 = 0.35. The value holds still while it is awaited: one
    // body repeats 0.5, the other reports nothing more until it is released.
    return reported == 2 && std::abs(m_bar.value() - 0.35F) < 1e-5F;
  })) << m_bar.value();
  m_bar.askCancelProgress();
  ASSERT_TRUE(within(kFinishWithinMs, [&] {
    QCoreApplication::processEvents();
    return cancellable->isCanceled();
  }));
  EXPECT_FALSE(fixed->isCanceled());
  released = true;
  ASSERT_TRUE(finished.wait(kFinishWithinMs));
  EXPECT_FALSE(fixedSawCancel);
  EXPECT_EQ(process->report().resultCode(), application::Result::CANCELLED);
}

TEST_F(UIProcessTest, anAsynchronousTaskEndsItsWaitAfterACancel) {
  auto process = makeProcess();
  std::atomic<QThread*> contextThread{nullptr};
  std::atomic<QThread*> destroyedOn{nullptr};
  std::atomic<int> ticksAfterCancel{0};
  std::atomic<bool> cancelReturned{false};
  auto never = std::make_shared<UIProcessTask>(
      UITaskConfiguration{1.0F}, UIProcessTask::AsyncBody([&](UIProcessTask& task) {
        QObject* context = task.context();
        contextThread = context->thread();
        // Connected without a receiver object, so the lambda runs directly on the thread that
        // deletes the context, which is the thread to be recorded.
        QObject::connect(context, &QObject::destroyed,
                         [&] { destroyedOn = QThread::currentThread(); });
        // Work that never finishes, bound to the context on this thread.
        auto* ticks = new QTimer(context);
        QObject::connect(ticks, &QTimer::timeout, context, [&] {
          if (cancelReturned) ++ticksAfterCancel;
        });
        ticks->start(1);
      }));
  process->addTask(never, false);
  QSignalSpy finished(process.get(), &UIProcess::uiProcessFinished);
  process->start();
  // The body may still be setting up its connections at this point. The run's event loop is
  // registered before the body is called, so the cancel posts the deletion to that loop, which
  // handles it once the body has returned.
  ASSERT_TRUE(within(kFinishWithinMs, [&] { return contextThread.load() != nullptr; }));
  process->progressCanceled();
  cancelReturned = true;
  // Destroyed on the task's own thread before the cancel returned.
  EXPECT_EQ(destroyedOn.load(), contextThread.load());
  EXPECT_NE(destroyedOn.load(), QThread::currentThread());
  // With the context gone nothing calls finish(). The cancel has started the grace timer on the
  // run's thread, and its timeout, 100 ms later, quits the loop and ends the run.
  ASSERT_TRUE(finished.wait(kFinishWithinMs));
  EXPECT_EQ(ticksAfterCancel, 0);
  EXPECT_EQ(process->report().canceledTasks, 1);
  EXPECT_EQ(never->context(), nullptr);
}

TEST_F(UIProcessTest, anAsynchronousTaskFinishesThroughItsContext) {
  auto process = makeProcess();
  process->addTask(std::make_shared<UIProcessTask>(
                       UITaskConfiguration{1.0F}, UIProcessTask::AsyncBody([](UIProcessTask& task) {
                         // The body runs on the pool thread, so the context and its timer belong
                         // there, and the run's event loop fires the timer after the body has
                         // returned. The result is set before finish(), since the process may
                         // collect it as soon as the wait ends.
                         QTimer::singleShot(5, task.context(), [&task] {
                           task.result = QStringList{"a", "b"};
                           task.finish(true);
                         });
                       })),
                   false);
  run(*process);
  EXPECT_EQ(process->report().resultCode(), application::Result::SUCCESS);
  EXPECT_EQ(std::get<QStringList>(process->report().taskResults[0]), (QStringList{"a", "b"}));
}

// A transfer's thread finishes the task: the process must not end, and so
// release the task, while that thread is still saying so.
TEST_F(UIProcessTest, aFinishFromAnotherThreadIsSaidBeforeTheProcessCanEnd) {
  auto process = makeProcess();
  std::atomic<bool> ended{false};
  std::atomic<bool> endedWhileSaying{true};
  QObject::connect(process.get(), &UIProcess::uiProcessFinished, [&ended] { ended = true; });
  std::thread transfer;
  auto task = std::make_shared<UIProcessTask>(
      UITaskConfiguration{1.0F}, UIProcessTask::AsyncBody([&transfer](UIProcessTask& task) {
        transfer = std::thread([&task] { task.finish(true); });
      }));
  // The task was made on the test thread, so a default connection would queue the slot there.
  // Called directly, it holds up the transfer's thread inside finish(), before the finished flag
  // is set and the loop told to quit.
  QObject::connect(
      task.get(), &UIProcessTask::finished, task.get(),
      [&ended, &endedWhileSaying] {
        // Long enough for a run whose wait had already ended to reach the end.
        QThread::msleep(300);
        endedWhileSaying = ended.load();
      },
      Qt::DirectConnection);
  process->addTask(task, false);
  // Leaves the process as the task's owner, so that its end releases the task while the transfer's
  // thread might still be inside it.
  task.reset();
  run(*process);
  transfer.join();
  EXPECT_FALSE(endedWhileSaying);
  EXPECT_EQ(process->report().resultCode(), application::Result::SUCCESS);
}

// What an asynchronous body finishes with is said as the process's outcome.
TEST(UIProcessTask, saysTheOutcomeItsBodyFinishedWith) {
  using application::Result;
  // In the last row success wins over the cancel: finish() asks whether the task was cancelled
  // only for a failure.
  const struct {
    bool cancelFirst;
    bool success;
    Result said;
  } cases[] = {{false, true, Result::SUCCESS},
               {false, false, Result::FAILED},
               {true, false, Result::CANCELLED},
               {true, true, Result::SUCCESS}};
  for (const auto& c : cases) {
    UIProcessTask task({1.0F}, UIProcessTask::AsyncBody([&c](UIProcessTask& self) {
                         if (c.cancelFirst) self.forceCancel();
                         self.finish(c.success);
                       }));
    std::vector<Result> said;
    QObject::connect(&task, &UIProcessTask::finished,
                     [&said](Result outcome) { said.push_back(outcome); });
    // Run directly on the test thread, without a process. The body finishes before it returns, so
    // the event loop is not entered, and the direct connection has filled the list by the time the
    // call ends.
    task();
    EXPECT_EQ(said, std::vector<Result>{c.said}) << c.cancelFirst << c.success;
  }
}

TEST_F(UIProcessTest, anAsynchronousChildReadsItsParentsResult) {
  auto process = makeProcess();
  QString seen;
  auto parent = process->addTask({0.5F}, [](UIProcessTask& task) {
    task.result = QStringLiteral("from parent");
    return true;
  });
  parent->thenAsync({0.5F}, [&seen](UIProcessTask& task) {
    // The parent's result can be read without a lock: the child is added after the parent's body
    // has returned. The plain parent pointer holds because the process keeps the parent in its
    // list until the end.
    seen = std::get<QString>(task.parentTask()->result);
    QTimer::singleShot(5, task.context(), [&task] { task.finish(true); });
  });
  run(*process);
  EXPECT_EQ(seen, QStringLiteral("from parent"));
  EXPECT_EQ(process->report().succeededTasks, 2);
}

TEST_F(UIProcessTest, aTaskAddedWhileRunningStartsAtOnce) {
  auto process = makeProcess();
  std::atomic<bool> lateRan{false};
  // Holds the passes open until the late task has run, so the late task cannot be ignored as
  // coming after the last run. If it had to wait for this one to end, this body would time out and
  // fail.
  process->addTask(
      [&](UIProcessTask&) { return within(kFinishWithinMs, [&] { return lateRan.load(); }); });
  QSignalSpy finished(process.get(), &UIProcess::uiProcessFinished);
  process->start();
  process->start();  // ignored while running
  process->addTask([&](UIProcessTask&) {
    lateRan = true;
    return true;
  });
  ASSERT_TRUE(finished.wait(kFinishWithinMs));
  EXPECT_FALSE(finished.wait(200));  // one end only
  EXPECT_EQ(process->report().succeededTasks, 2);
}

TEST_F(UIProcessTest, badInputHasDefinedResults) {
  auto process = makeProcess();
  process->addTask(nullptr, false);
  process->addTask(UIProcessTask::SyncBody());
  process->addTask(
      std::make_shared<UIProcessTask>(UITaskConfiguration{}, UIProcessTask::AsyncBody()), true);
  auto parent = process->addTask([](UIProcessTask&) { return true; });
  parent->then(UIProcessTask::SyncBody());
  run(*process);
  // The empty synchronous body, the empty asynchronous one and the empty child fail; the null task
  // leaves no trace in the counts.
  EXPECT_EQ(process->report().failedTasks, 3);
  EXPECT_EQ(process->report().succeededTasks, 1);
  EXPECT_EQ(process->report().resultCode(), application::Result::INCOMPLETE);
}

TEST_F(UIProcessTest, aProcessNeedsItsBarAndItsMessage) {
  struct Case {
    const char* name;
    ProgressService* bar;
    QString message;
  };
  const Case cases[] = {{"no bar", nullptr, "Exporting"}, {"no message", &m_progress, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIProcessConfiguration configuration;
    configuration.message = c.message;
    configuration.bar = c.bar;
    // The constructor throws from its body, so the object never comes to exist and ~UIProcess()
    // does not run.
    EXPECT_THROW(UIProcess{std::move(configuration)}, std::invalid_argument);
  }
}

TEST_F(UIProcessTest, aDestroyedProcessCancelsEverythingAndSaysNothing) {
  auto process = makeProcess();
  std::atomic<bool> started{false};
  // A task that may not be cancelled, so the plain cancel() would pass it by; the destructor's
  // forceCancel() is what lets the body return before its time is up.
  process->addTask({1.0F, false, false}, [&](UIProcessTask& task) {
    started = true;
    return within(kFinishWithinMs, [&] { return task.isCanceled(); });
  });
  process->start();
  ASSERT_TRUE(within(kFinishWithinMs, [&] { return started.load(); }));
  expectGoneSilently(process);
}

TEST_F(UIProcessTest, aThrowingBodyFailsItsTaskAndTheEndComesOnTheMainThread) {
  auto process = makeProcess();
  Journal journal;
  auto throwing = process->addTask(
      {0.5F}, [](UIProcessTask&) -> bool { throw std::runtime_error("unreadable layer"); });
  throwing->then(note(journal, "child"));
  process->addTask({0.5F}, note(journal, "other"));
  process->addTask(std::make_shared<UIProcessTask>(UITaskConfiguration{}, note(journal, "queued")),
                   true);
  QThread* endedOn = nullptr;
  QObject::connect(process.get(), &UIProcess::uiProcessFinished, process.get(),
                   [&endedOn] { endedOn = QThread::currentThread(); });
  run(*process);
  EXPECT_EQ(endedOn, QThread::currentThread());
  const UIProcessReport& report = process->report();
  EXPECT_EQ(report.failedTasks, 1);
  EXPECT_EQ(report.succeededTasks, 3);
  EXPECT_EQ(report.resultCode(), application::Result::INCOMPLETE);
  ASSERT_EQ(report.taskFinished.size(), 4U);
  // The exception leaves the task's call before its finished flag is set. An empty body, in
  // contrast, fails but counts as finished.
  EXPECT_FALSE(report.taskFinished[0]);
  // The child is added by its parent's run before that run ends, so the pass still has it to take
  // and the queue has to wait for it.
  EXPECT_LT(journal.position("child"), journal.position("queued"));
  EXPECT_LT(journal.position("other"), journal.position("queued"));
}

// The passes wait for their runs on a pool thread: with no other one free,
// they run them themselves.
TEST_F(UIProcessTest, aProcessFinishesOnASinglePoolThread) {
  QThreadPool& pool = *QThreadPool::globalInstance();
  // The pool is shared by the whole test program, so its size is put back below. That happens even
  // when run() fails, as its ASSERT returns to this test.
  const int threads = pool.maxThreadCount();
  pool.waitForDone();
  pool.setMaxThreadCount(1);
  auto process = makeProcess();
  Journal journal;
  for (const char* name : {"a", "b", "c"}) process->addTask({0.2F}, note(journal, name));
  process->addTask(std::make_shared<UIProcessTask>(UITaskConfiguration{0.2F}, note(journal, "q")),
                   true);
  auto parent = std::make_shared<UIProcessTask>(UITaskConfiguration{0.1F}, note(journal, "p"));
  // A child of a queued task joins its parent's pass: a, b and c run first, then q, then p and its
  // child, six successes in all.
  parent->then({0.1F}, note(journal, "p child"));
  process->addTask(parent, true);
  run(*process);
  pool.setMaxThreadCount(threads);
  EXPECT_EQ(process->report().succeededTasks, 6);
  EXPECT_LT(journal.position("q"), journal.position("p"));
  EXPECT_LT(journal.position("p"), journal.position("p child"));
}

// Its runs have ended and its end is on its way to the main thread when the
// process goes: the end never arrives.
TEST_F(UIProcessTest, aProcessGoneBeforeItsEndArrivesSaysNothing) {
  auto process = makeProcess();
  Journal journal;
  process->addTask(note(journal, "only"));
  process->start();
  // Blocks the test thread without spinning its loop: the runs are over, but the end is not
  // delivered yet.
  ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(kFinishWithinMs));
  EXPECT_EQ(journal.events(), std::vector<std::string>{"only"});
  expectGoneSilently(process);
}

// Once the runs have ended, the process is finishing: a task added then is
// neither run nor reported.
TEST_F(UIProcessTest, aTaskAddedAfterTheLastRunIsIgnored) {
  auto process = makeProcess();
  Journal journal;
  process->addTask(note(journal, "only"));
  QSignalSpy finished(process.get(), &UIProcess::uiProcessFinished);
  process->start();
  ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(kFinishWithinMs));
  // The process still counts as started, because finish() runs on this thread and has had no
  // chance to. The passes have ended, though, so the task is dropped instead of being kept for a
  // next start.
  process->addTask(note(journal, "late"));
  ASSERT_TRUE(finished.wait(kFinishWithinMs));
  QThreadPool::globalInstance()->waitForDone(kFinishWithinMs);
  EXPECT_EQ(journal.events(), std::vector<std::string>{"only"});
  EXPECT_EQ(process->report().taskResults.size(), 1U);
  EXPECT_EQ(process->report().resultCode(), application::Result::SUCCESS);
}

// 200 tasks, unqueued, queued and chained, that fail, succeed and get
// cancelled at random: every task that was started is counted once, and a
// queued task runs alone, after everything before it has ended.
TEST_F(UIProcessTest, randomRunsAddUp) {
  // Fixed seeds repeat the same mix of tasks, though not the same interleaving of threads.
  for (unsigned seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    auto process = makeProcess();
    std::atomic<int> bodies{0};
    std::atomic<int> running{0};
    std::atomic<int> queuedNotAlone{0};
    std::mutex namesMutex;
    std::set<int> ran;
    auto body = [&](int id, bool success, bool queued = false) {
      return [&, id, success, queued](UIProcessTask& task) {
        ++bodies;
        // A queued body must find itself the only one running, so a count other than 1 on entry
        // means that something before it had not ended.
        if (++running != 1 && queued) ++queuedNotAlone;
        {
          std::lock_guard<std::mutex> lock(namesMutex);
          EXPECT_TRUE(ran.insert(id).second) << "task " << id << " ran twice";
        }
        task.progressCallback()(0.5F);
        --running;
        return success;
      };
    };
    for (int id = 0; id < 200; ++id) {
      // 0 is an unqueued task, 1 a queued one, 2 an unqueued one with a child, except for id 0.
      // Children take ids from 1001 up, clear of the 0 to 199 of the others, so the set of ids
      // that ran can tell a repeat.
      const unsigned kind = random() % 3;
      UITaskConfiguration configuration{1.0F / 200, random() % 10 == 0, random() % 4 != 0};
      const bool success = random() % 5 != 0;
      auto task = std::make_shared<UIProcessTask>(
          std::move(configuration), UIProcessTask::SyncBody(body(id, success, kind == 1)));
      if (kind == 2 && id > 0) {
        task->then({1.0F / 200}, body(1000 + id, true));
      }
      process->addTask(task, kind == 1);
    }
    const bool cancel = seed % 2 == 0;
    QSignalSpy finished(process.get(), &UIProcess::uiProcessFinished);
    process->start();
    // Comes right after the start, so the cancel may meet any number of runs, from none begun to
    // many ended.
    if (cancel) process->progressCanceled();
    ASSERT_TRUE(finished.wait(kFinishWithinMs));
    const UIProcessReport& report = process->report();
    const int counted = report.succeededTasks + report.failedTasks + report.canceledTasks;
    // Each task taken into the list is counted once. Those left in the queue by a cancel or a
    // mandatory failure have neither a count nor a result.
    EXPECT_EQ(counted, static_cast<int>(report.taskResults.size()));
    EXPECT_EQ(report.taskFinished.size(), report.taskResults.size());
    // A run that finds the process cancelled is counted without its body, so there may be fewer
    // bodies than counts.
    EXPECT_LE(bodies.load(), counted);
    EXPECT_EQ(queuedNotAlone.load(), 0);
    if (!cancel) {
      EXPECT_EQ(report.canceledTasks, 0);
    }
    QCoreApplication::processEvents();
  }
}

}  // namespace
