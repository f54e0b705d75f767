/*
 * Tests a handler that runs queued integers through a function on another thread, covering order,
 * queue bound, replacement, announcements, stopping and destruction. Most tests enqueue 1, wait
 * until the gate holds it in work, fill the queue, open the gate and wait for idle, so what waits
 * does not depend on timing. Recorder supplies the processing function and keeps its evidence
 * under a mutex; Announcements counts the emitted signals. In each test the Recorder is declared
 * before the handler and so outlives it, because the settings capture a pointer to it.
 */
#include "domain/core/helpers/ObjectsQueueAsyncHandler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Common/utils/testing/FutureWait.h"

namespace core::helpers {
namespace {

using Handler = ObjectsQueueAsyncHandler<int, int>;

// A processing function that records what it processed, on which thread,
// and holds the first object until the test opens the gate, so that the test
// knows what waits in the queue.
class Recorder {
 public:
  Handler::Settings settings(bool emitOnlyWhenIdle, int maxQueueSize) {
    return {[this](int value) { return process(value); }, emitOnlyWhenIdle, maxQueueSize};
  }

  void open() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
    m_changed.notify_all();
  }
  // Blocks until the first object is in work.
  void awaitFirst() { quarn::testing::getWithin(m_firstStarted, "the first object in work"); }

  // Returns a copy made under the lock, so a test can compare it while the worker is still free to
  // append.
  std::vector<int> processed() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_processed;
  }
  bool ranOnlyOffTheCallingThread(QThread* caller) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (QThread* thread : m_threads) {
      if (thread == caller) return false;
    }
    return true;
  }
  int mostAtOnce() const { return m_mostAtOnce; }

 private:
  int process(int value) {
    // Counted before the mutex is taken: the lock would otherwise line up overlapping calls and
    // could hide them from the maximum.
    const int atOnce = ++m_atOnce;
    if (atOnce > m_mostAtOnce) m_mostAtOnce = atOnce;
    std::unique_lock<std::mutex> lock(m_mutex);
    // The value is stored only after the wait, so an empty list marks the first object. Later ones
    // pass straight through, and the promise, which can be set once only, is set once.
    if (m_processed.empty()) {
      m_firstStartedPromise.set_value();
      // Waiting releases the mutex, which lets open() and processed() in meanwhile. The time limit
      // means a gate that is never opened delays the worker instead of hanging it.
      m_changed.wait_for(lock, quarn::testing::kFinishWithin, [this] { return m_open; });
    }
    m_processed.push_back(value);
    m_threads.push_back(QThread::currentThread());
    --m_atOnce;
    return value * 10;
  }

  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_open = false;
  std::promise<void> m_firstStartedPromise;
  // Must stay below the promise: members are initialised in declaration order, and the future is
  // taken from it.
  std::future<void> m_firstStarted = m_firstStartedPromise.get_future();
  std::vector<int> m_processed;
  std::vector<QThread*> m_threads;
  std::atomic<int> m_atOnce{0};
  std::atomic<int> m_mostAtOnce{0};
};

// Counts the announcements, on the worker, and tells when the handler is idle.
struct Announcements {
  explicit Announcements(Handler& handler) : handler(handler) {
    // The direct connection runs the lambda on the emitting thread, so counting needs no event
    // loop in the test; hence the atomic counter. The lambda holds this object's address, so the
    // handler should be idle before the object goes out of scope.
    QObject::connect(
        &handler, &ObjectsQueueAsyncHandlerInternal::resultUpdated, &handler, [this] { ++count; },
        Qt::DirectConnection);
  }
  // Polls from a second thread that gives up after the time limit and sets the promise either way,
  // so the final assertion is what tells idleness from a timeout. The join comes before the
  // captured locals go out of scope.
  void awaitIdle() const {
    std::promise<void> idle;
    std::future<void> done = idle.get_future();
    std::thread watcher([&] {
      const auto until = std::chrono::steady_clock::now() + quarn::testing::kFinishWithin;
      while (handler.running && std::chrono::steady_clock::now() < until) std::this_thread::yield();
      idle.set_value();
    });
    quarn::testing::getWithin(done, "the handler to become idle");
    watcher.join();
    ASSERT_FALSE(handler.running);
  }
  Handler& handler;
  std::atomic<int> count{0};
};

TEST(ObjectsQueueAsyncHandler, processesInOrderOnPoolThreadsOneAtATime) {
  Recorder recorder;
  Handler handler(recorder.settings(false, -1));
  Announcements announcements(handler);
  handler.enqueue(1);
  recorder.awaitFirst();
  for (int value : {2, 3, 4}) handler.enqueue(value);
  recorder.open();
  announcements.awaitIdle();

  EXPECT_EQ(recorder.processed(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(announcements.count, 4);
  // The result is that of the last object: 4 * 10.
  EXPECT_EQ(handler.result(), 40);
  EXPECT_EQ(recorder.mostAtOnce(), 1);
  EXPECT_TRUE(recorder.ranOnlyOffTheCallingThread(QThread::currentThread()));

  // An idle handler starts a new task for the next object.
  handler.enqueue(5);
  announcements.awaitIdle();
  EXPECT_EQ(recorder.processed().back(), 5);
  EXPECT_EQ(announcements.count, 5);
}

TEST(ObjectsQueueAsyncHandler, aFullQueueReplacesItsNewestWaitingObject) {
  struct Case {
    int bound;
    std::vector<int> expected;
  };
  // With a bound of 2, object 1 is in work while 2 and 3 wait; 4 then replaces 3 and 5 replaces 4,
  // leaving 1, 2, 5. With a bound of 1, only 5 survives behind 1. Zero and negative bounds drop
  // nothing.
  const Case cases[] = {{2, {1, 2, 5}}, {1, {1, 5}}, {0, {1, 2, 3, 4, 5}}, {-1, {1, 2, 3, 4, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bound);
    Recorder recorder;
    Handler handler(recorder.settings(false, c.bound));
    Announcements announcements(handler);
    handler.enqueue(1);
    recorder.awaitFirst();
    for (int value : {2, 3, 4, 5}) handler.enqueue(value);
    recorder.open();
    announcements.awaitIdle();
    EXPECT_EQ(recorder.processed(), c.expected);
  }
}

TEST(ObjectsQueueAsyncHandler, replaceFirstIfComparesOnlyTheFirstWaitingObject) {
  Recorder recorder;
  Handler handler(recorder.settings(false, -1));
  Announcements announcements(handler);
  const auto sameTens = [](const int& waiting, const int& object) {
    return waiting / 10 == object / 10;
  };
  EXPECT_FALSE(handler.replaceFirstIf(11, sameTens));  // nothing waits yet
  handler.enqueue(1);
  recorder.awaitFirst();
  EXPECT_FALSE(handler.replaceFirstIf(11, sameTens));
  handler.enqueue(10);
  handler.enqueue(20);
  EXPECT_TRUE(handler.replaceFirstIf(11, sameTens));
  // The first waiting object is now 11, and 11 / 10 differs from 21 / 10. The 20 behind it would
  // match but is not looked at.
  EXPECT_FALSE(handler.replaceFirstIf(21, sameTens));
  recorder.open();
  announcements.awaitIdle();
  EXPECT_EQ(recorder.processed(), (std::vector<int>{1, 11, 20}));
}

TEST(ObjectsQueueAsyncHandler, emitOnlyWhenIdleAnnouncesABurstOnce) {
  Recorder recorder;
  Handler handler(recorder.settings(true, -1));
  Announcements announcements(handler);
  handler.enqueue(1);
  recorder.awaitFirst();
  for (int value : {2, 3}) handler.enqueue(value);
  recorder.open();
  announcements.awaitIdle();
  EXPECT_EQ(recorder.processed(), (std::vector<int>{1, 2, 3}));
  // Objects 2 and 3 were already waiting when 1 finished, so the handler became idle only after 3:
  // one announcement, carrying 30.
  EXPECT_EQ(announcements.count, 1);
  EXPECT_EQ(handler.result(), 30);
}

TEST(ObjectsQueueAsyncHandler, aStopRequestFinishesTheObjectInWorkAndDropsTheRest) {
  Recorder recorder;
  Handler handler(recorder.settings(false, -1));
  Announcements announcements(handler);
  handler.enqueue(1);
  recorder.awaitFirst();
  for (int value : {2, 3}) handler.enqueue(value);
  // Set while the gate still holds 1, so that 2 and 3 are certain to be waiting when the stop is
  // seen.
  handler.stopRequested = true;
  recorder.open();
  announcements.awaitIdle();
  handler.enqueue(4);
  EXPECT_FALSE(handler.running);
  EXPECT_EQ(recorder.processed(), (std::vector<int>{1}));
}

TEST(ObjectsQueueAsyncHandler, destructionWaitsForTheObjectInWork) {
  Recorder recorder;
  auto handler = std::make_unique<Handler>(recorder.settings(false, -1));
  handler->enqueue(1);
  recorder.awaitFirst();
  handler->enqueue(2);
  // Opened once the destructor has asked the worker to stop.
  std::thread opener([&, raw = handler.get()] {
    while (!raw->stopRequested) std::this_thread::yield();
    recorder.open();
  });
  // Blocks on object 1, which itself waits for the gate, so another thread has to open it. Opening
  // before the reset could let object 2 start.
  handler.reset();
  opener.join();
  EXPECT_EQ(recorder.processed(), (std::vector<int>{1}));
}

// The owner's way of hearing of results: as the receiver, on its own
// thread, it gets them there; once it has gone, a result stored afterwards
// reaches nobody, though the handler works on.
TEST(ObjectsQueueAsyncHandler, theOwnerHearsOnItsThreadAndNothingOnceGone) {
  Recorder recorder;
  Handler handler(recorder.settings(false, -1));
  Announcements announcements(handler);
  auto owner = std::make_unique<QObject>();
  std::vector<QThread*> heardOn;
  // With the owner as receiver, a signal from the worker is queued to the owner's thread and runs
  // only inside processEvents(). That is why the plain vector needs no lock.
  QObject::connect(&handler, &ObjectsQueueAsyncHandlerInternal::resultUpdated, owner.get(),
                   [&heardOn] { heardOn.push_back(QThread::currentThread()); });
  recorder.open();
  handler.enqueue(1);
  const auto until = std::chrono::steady_clock::now() + quarn::testing::kFinishWithin;
  while (heardOn.empty() && std::chrono::steady_clock::now() < until) {
    QCoreApplication::processEvents();
  }
  ASSERT_EQ(heardOn, std::vector<QThread*>{QThread::currentThread()});
  handler.enqueue(2);
  // Destroying the receiver cuts the connection and discards calls already queued for it, so it
  // does not matter whether object 2 finishes before or after this line.
  owner.reset();
  announcements.awaitIdle();
  QCoreApplication::processEvents();
  EXPECT_EQ(heardOn.size(), 1U);
  EXPECT_EQ(announcements.count, 2);
  EXPECT_EQ(recorder.processed(), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace core::helpers
