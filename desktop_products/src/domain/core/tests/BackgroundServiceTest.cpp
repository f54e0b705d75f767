#include "domain/core/BackgroundService.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <future>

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
  BackgroundService& service = *BackgroundService::instance();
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
  BackgroundService& service = *BackgroundService::instance();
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
  BackgroundService& service = *BackgroundService::instance();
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
  BackgroundService& service = *BackgroundService::instance();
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

}  // namespace
}  // namespace core::services

#include "BackgroundServiceTest.moc"
