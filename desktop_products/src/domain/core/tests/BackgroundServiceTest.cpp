#include "domain/core/BackgroundService.h"

#include "domain/core/testing/ScopedBackgroundService.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace core::services {
namespace {

// An object whose work, once started, blocks its thread until released.
class Worker : public QObject {
  Q_OBJECT
 public:
  explicit Worker(std::shared_future<void> release) : m_release(std::move(release)) {}
 signals:
  void startWork();
  void started();
 public slots:
  void work() {
    emit started();
    m_release.wait();
  }

 private:
  std::shared_future<void> m_release;
};

class Handler : public helpers::AsyncTaskHandlerInterface {};

// Runs the event loop until `done` holds, for at most `ms`.
template <typename Done>
bool waitFor(Done done, int ms = 5000) {
  return QTest::qWaitFor(done, ms);
}

TEST(BackgroundService, aHandedOverObjectGoesSoonAfterItsWatchedObject) {
  BackgroundService service;
  std::promise<void> never;
  auto* worker = new Worker(never.get_future().share());
  QPointer<Worker> alive = worker;
  auto watched = std::make_unique<QObject>();
  service.handleObjectInSeparateThread(worker, watched.get());
  EXPECT_NE(worker->thread(), QThread::currentThread());
  EXPECT_TRUE(service.isRunning());

  QElapsedTimer clock;
  clock.start();
  watched.reset();
  ASSERT_TRUE(waitFor([&] { return alive.isNull(); }));
  // Two ticks of 100 ms, with room for a busy machine.
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_TRUE(waitFor([&] { return !service.isRunning(); }));
}

TEST(BackgroundService, aStoppedServiceWaitsForABusyWorkerBeforeFinishing) {
  BackgroundService service;
  std::promise<void> release;
  auto* worker = new Worker(release.get_future().share());
  QObject::connect(worker, &Worker::startWork, worker, &Worker::work, Qt::QueuedConnection);
  QSignalSpy started(worker, &Worker::started);
  QObject watched;
  service.handleObjectInSeparateThread(worker, &watched);
  emit worker->startWork();
  // The worker's thread may emit before the wait begins, which then waits for a second signal.
  ASSERT_TRUE(started.count() > 0 || started.wait(5000));

  QSignalSpy finished(&service, &BackgroundService::onFinished);
  service.stop();
  QTest::qWait(350);  // three ticks
  EXPECT_TRUE(service.isRunning());
  EXPECT_EQ(finished.count(), 0);

  release.set_value();
  ASSERT_TRUE(waitFor([&] { return finished.count() > 0; }));
  EXPECT_FALSE(service.isRunning());
  // repeated on every tick while nothing runs
  EXPECT_TRUE(waitFor([&] { return finished.count() > 1; }));
}

TEST(BackgroundService, aStoppedHandlerWhoseOwnerIsGoneIsDropped) {
  BackgroundService service;
  auto handler = std::make_shared<Handler>();
  std::weak_ptr<Handler> registered = handler;
  auto owner = std::make_unique<QObject>();
  service.registerAsyncHandler(handler, owner.get());
  handler->running = true;
  EXPECT_TRUE(service.isRunning());

  owner.reset();
  ASSERT_TRUE(waitFor([&] { return handler->stopRequested.load(); }));
  QTest::qWait(250);
  EXPECT_TRUE(service.isRunning());  // still working on its last item
  EXPECT_EQ(registered.use_count(), 2);

  handler->running = false;  // its worker saw the request and ended
  handler.reset();
  ASSERT_TRUE(waitFor([&] { return registered.expired(); }));
  EXPECT_FALSE(service.isRunning());
}

TEST(BackgroundService, aHandlerWhoseOwnerLivesStaysRegistered) {
  BackgroundService service;
  auto handler = std::make_shared<Handler>();
  std::weak_ptr<Handler> registered = handler;
  QObject owner;
  service.registerAsyncHandler(handler, &owner);
  handler.reset();
  QTest::qWait(250);
  const std::shared_ptr<Handler> kept = registered.lock();
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->stopRequested.load());
}

// A scene copied for a pool task is destroyed there: its handlers hear of it
// at once, without waiting for the main thread's events.
TEST(BackgroundService, anOwnerGoneOnAnotherThreadAsksItsHandlerToStopThere) {
  BackgroundService service;
  auto handler = std::make_shared<Handler>();
  std::weak_ptr<Handler> registered = handler;
  std::thread([&] {
    QObject owner;
    service.registerAsyncHandler(handler, &owner);
  }).join();
  EXPECT_TRUE(handler->stopRequested.load());
  handler.reset();
  EXPECT_TRUE(waitFor([&] { return registered.expired(); }));
}

// A handler the sweep drops may hold the owner of another handler, whose
// destruction tells the service at once.
TEST(BackgroundService, aDroppedHandlerMayTakeAnotherHandlersOwnerWithIt) {
  struct Holding : Handler {
    std::unique_ptr<QObject> owned;
  };
  BackgroundService service;
  auto inner = std::make_shared<Handler>();
  const std::weak_ptr<Handler> innerRegistered = inner;
  auto outer = std::make_shared<Holding>();
  outer->owned = std::make_unique<QObject>();
  service.registerAsyncHandler(inner, outer->owned.get());
  auto outerOwner = std::make_unique<QObject>();
  service.registerAsyncHandler(outer, outerOwner.get());
  inner.reset();
  outer.reset();

  outerOwner.reset();
  EXPECT_TRUE(waitFor([&] { return innerRegistered.expired(); }));
  EXPECT_FALSE(service.isRunning());
}

// Items made while a file is read on a pool thread register their handlers
// there, while the main thread's ticks sweep the registry.
TEST(BackgroundService, handlersRegisterFromPoolThreadsWhileTheServiceTicks) {
  BackgroundService service;
  constexpr int kThreads = 4;
  constexpr int kEach = 50;
  std::vector<std::unique_ptr<QObject>> owners;
  std::vector<std::weak_ptr<Handler>> registered;
  for (int i = 0; i < kThreads * kEach; ++i) owners.push_back(std::make_unique<QObject>());
  std::atomic<int> done{0};
  std::vector<std::thread> threads;
  std::mutex handed;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        auto handler = std::make_shared<Handler>();
        {
          const std::lock_guard<std::mutex> lock(handed);
          registered.push_back(handler);
        }
        service.registerAsyncHandler(handler, owners[t * kEach + i].get());
        if (i % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(30));
      }
      ++done;
    });
  }
  EXPECT_TRUE(waitFor([&] { return done.load() == kThreads; }, 60000));
  for (std::thread& thread : threads) thread.join();
  ASSERT_EQ(registered.size(), std::size_t(kThreads * kEach));
  for (const std::weak_ptr<Handler>& handler : registered) EXPECT_FALSE(handler.expired());

  owners.clear();
  EXPECT_TRUE(waitFor([&] {
    return std::all_of(registered.begin(), registered.end(),
                       [](const std::weak_ptr<Handler>& handler) { return handler.expired(); });
  }));
  EXPECT_FALSE(service.isRunning());
}

// Items made by QML take the installed service: a test's own stands in for
// the process's while it lives, and a nested one ends back at the outer one.
TEST(BackgroundService, aScopedServiceIsInstalledWhileItLives) {
  BackgroundServiceInterface& process = installedBackgroundService();
  {
    testing::ScopedBackgroundService outer;
    EXPECT_EQ(&installedBackgroundService(), &outer.service());
    {
      testing::ScopedBackgroundService inner;
      EXPECT_EQ(&installedBackgroundService(), &inner.service());
    }
    EXPECT_EQ(&installedBackgroundService(), &outer.service());
  }
  EXPECT_EQ(&installedBackgroundService(), &process);
}

}  // namespace
}  // namespace core::services

#include "BackgroundServiceTest.moc"
