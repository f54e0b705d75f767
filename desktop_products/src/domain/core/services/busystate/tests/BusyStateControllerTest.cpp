#include "domain/core/services/busystate/BusyStateController.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtConcurrent>

namespace {

constexpr int kDelayMs = 250;
// Long enough for the delay to pass with room, short enough for a test.
constexpr int kWaitMs = 1500;

class BusyState : public ::testing::Test {
 protected:
  BusyStateController m_controller{kDelayMs, nullptr};
  QSignalSpy m_busy{&m_controller, &BusyStateController::isBusyChanged};
  QSignalSpy m_blocked{&m_controller, &BusyStateController::isBlockedChanged};
};

TEST_F(BusyState, withoutHandlesNothingIsBusy) {
  EXPECT_FALSE(m_controller.isBusy());
  EXPECT_FALSE(m_controller.isBlocked());
  EXPECT_EQ(m_controller.activeBusyHandleCount(), 0);
}

TEST_F(BusyState, reportsCombineOnceTheDelayHasPassed) {
  auto busy = m_controller.createNewBusyStateHandle();
  auto blocking = m_controller.createNewBusyStateHandle();
  QElapsedTimer clock;
  clock.start();
  busy->setBusyState(BusyStateController::BUSY);
  blocking->setBusyState(BusyStateController::BLOCKED);
  EXPECT_FALSE(m_controller.isBusy());
  ASSERT_TRUE(m_busy.wait(kWaitMs));
  EXPECT_GE(clock.elapsed(), kDelayMs - 1);
  EXPECT_TRUE(m_controller.isBusy());
  EXPECT_TRUE(m_controller.isBlocked());
  EXPECT_EQ(m_blocked.count(), 1);  // both signals, once each

  clock.restart();
  blocking->setBusyState(BusyStateController::IDLE);
  ASSERT_TRUE(m_blocked.wait(kWaitMs));
  EXPECT_GE(clock.elapsed(), kDelayMs - 1);
  EXPECT_TRUE(m_controller.isBusy());
  EXPECT_FALSE(m_controller.isBlocked());
  EXPECT_EQ(m_busy.count(), 2);  // emitted with isBlockedChanged, though isBusy stayed true
}

TEST_F(BusyState, aShortSpellShowsNothing) {
  auto handle = m_controller.createNewBusyStateHandle();
  handle->setBusyState(BusyStateController::BUSY);
  handle->setBusyState(BusyStateController::IDLE);
  EXPECT_FALSE(m_busy.wait(2 * kDelayMs));
  EXPECT_EQ(m_blocked.count(), 0);
  EXPECT_FALSE(m_controller.isBusy());
}

TEST_F(BusyState, aDestroyedHandleWithdrawsAtOnce) {
  auto handle = m_controller.createNewBusyStateHandle();
  handle->setBusyState(BusyStateController::BUSY);
  ASSERT_TRUE(m_busy.wait(kWaitMs));
  m_busy.clear();
  m_blocked.clear();
  handle.reset();
  EXPECT_EQ(m_busy.count(), 1);
  EXPECT_EQ(m_blocked.count(), 1);
  EXPECT_FALSE(m_controller.isBusy());
  EXPECT_EQ(m_controller.activeBusyHandleCount(), 0);

  // Destroyed while its report still waits: nothing ever shows.
  auto waiting = m_controller.createNewBusyStateHandle();
  waiting->setBusyState(BusyStateController::BUSY);
  waiting.reset();
  EXPECT_FALSE(m_busy.wait(2 * kDelayMs));
  EXPECT_EQ(m_busy.count(), 1);
}

TEST_F(BusyState, repeatedReportsPostponeTheUpdate) {
  auto handle = m_controller.createNewBusyStateHandle();
  QElapsedTimer sinceLastReport;
  int reports = 0;
  QTimer repeat;
  repeat.setInterval(kDelayMs / 2);
  QObject::connect(&repeat, &QTimer::timeout, [&] {
    handle->setBusyState(BusyStateController::BUSY);
    sinceLastReport.start();
    if (++reports == 6) repeat.stop();
  });
  handle->setBusyState(BusyStateController::BUSY);
  repeat.start();
  ASSERT_TRUE(m_busy.wait(kWaitMs * 2));
  EXPECT_EQ(reports, 6);
  EXPECT_GE(sinceLastReport.elapsed(), kDelayMs - 1);
}

TEST_F(BusyState, idleHandlesCountAsActive) {
  auto first = m_controller.createNewBusyStateHandle();
  auto second = m_controller.createNewBusyStateHandle();
  second->setBusyState(BusyStateController::IDLE);
  EXPECT_EQ(m_controller.activeBusyHandleCount(), 2);
  first.reset();
  EXPECT_EQ(m_controller.activeBusyHandleCount(), 1);
}

// Each of eight pool threads sets its handle through a sequence and drops
// it; the reports arrive in each thread's order.
TEST_F(BusyState, reportsFromPoolThreadsKeepTheirOrder) {
  constexpr int kThreads = 8;
  std::vector<std::shared_ptr<BusyStateHandle>> handles;
  for (int i = 0; i < kThreads; ++i) handles.push_back(m_controller.createNewBusyStateHandle());
  for (int i = 0; i < kThreads; ++i) {
    QtConcurrent::run([handle = handles[i].get(), i] {
      for (int k = 0; k < 200; ++k) {
        handle->setBusyState(BusyStateController::BLOCKED);
        handle->setBusyState(BusyStateController::IDLE);
      }
      // Half end busy, half idle.
      handle->setBusyState(i % 2 == 0 ? BusyStateController::BUSY : BusyStateController::IDLE);
    });
  }
  // Waiting on the pool, not on the futures, which may run a task that has
  // not started yet on the waiting thread.
  QThreadPool::globalInstance()->waitForDone();
  ASSERT_TRUE(m_busy.wait(kWaitMs));
  EXPECT_TRUE(m_controller.isBusy());
  EXPECT_FALSE(m_controller.isBlocked());

  // Dropped on pool threads: each withdrawal arrives after its reports.
  std::vector<std::shared_ptr<BusyStateHandle>> moved = std::move(handles);
  QtConcurrent::run([&moved] { moved.clear(); });
  QThreadPool::globalInstance()->waitForDone();
  ASSERT_TRUE(m_busy.wait(kWaitMs));
  EXPECT_FALSE(m_controller.isBusy());
  QCoreApplication::processEvents();  // the withdrawals of the idle ones
  EXPECT_EQ(m_controller.activeBusyHandleCount(), 0);
}

TEST_F(BusyState, odditiesHaveDefinedResults) {
  struct Case {
    int delayMs;
  };
  for (const Case& c : {Case{0}, Case{-50}}) {
    SCOPED_TRACE(c.delayMs);
    BusyStateController controller(c.delayMs, nullptr);
    QSignalSpy changed(&controller, &BusyStateController::isBusyChanged);
    auto handle = controller.createNewBusyStateHandle();
    handle->setBusyState(BusyStateController::BLOCKED);
    EXPECT_FALSE(controller.isBlocked());  // still waits for the event loop
    ASSERT_TRUE(changed.wait(kWaitMs));
    EXPECT_TRUE(controller.isBlocked());
  }
  // A number from outside the enumeration, as QML may send, counts as idle.
  auto handle = m_controller.createNewBusyStateHandle();
  handle->setBusyState(static_cast<BusyStateController::BusyState>(7));
  EXPECT_FALSE(m_busy.wait(2 * kDelayMs));
  EXPECT_FALSE(m_controller.isBusy());
  EXPECT_EQ(m_controller.activeBusyHandleCount(), 1);
  // A handle that outlives its controller reports into nothing.
  auto orphan =
      std::make_unique<BusyStateController>(kDelayMs, nullptr)->createNewBusyStateHandle();
  orphan->setBusyState(BusyStateController::BUSY);
  orphan.reset();
}

}  // namespace
