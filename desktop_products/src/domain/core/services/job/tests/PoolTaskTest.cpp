/*
 * Checks PoolTask, which offers a piece of work to the global thread pool and hands its outcome
 * back through take(). A piece the pool has not begun runs in the thread that calls take(), or not
 * at all if it is dropped. SaturatedPool makes that case certain by occupying the pool's only
 * thread. As the pool is shared by the whole process, the helper drains it and restores its limit
 * before the next test.
 */
#include "domain/core/services/job/PoolTask.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using jobs::PoolTask;

// Holds every thread of the global pool until released.
class SaturatedPool {
 public:
  // Earlier work is drained before the limit drops to one, and the constructor returns only once
  // its own task runs. From then on, a piece made by the test finds no free thread.
  SaturatedPool() : m_threads(QThreadPool::globalInstance()->maxThreadCount()) {
    QThreadPool::globalInstance()->waitForDone();
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->start([this] {
      m_holding = true;
      while (!m_release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      m_left = true;
    });
    while (!m_holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SaturatedPool() {
    // Has to come first: the holding task leaves its loop only on this flag, and both waits below
    // depend on that.
    m_release = true;
    // The pool's own wait hands nothing over that a thread sanitizer sees:
    // the holding task's last touch of this object is awaited here.
    while (!m_left) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QThreadPool::globalInstance()->waitForDone();
    QThreadPool::globalInstance()->setMaxThreadCount(m_threads);
  }

 private:
  // Read before the constructor body lowers the limit, so that the destructor can restore it.
  const int m_threads;
  std::atomic<bool> m_holding{false};
  std::atomic<bool> m_release{false};
  std::atomic<bool> m_left{false};
};

TEST(PoolTask, piecesRunOnThePoolAndComeBackInTheOrderTaken) {
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<PoolTask<std::pair<int, bool>>> pieces;
  for (int i = 0; i < 8; ++i) {
    pieces.emplace_back([i, caller] {
      // Keeps pieces busy long enough for pool threads to begin some of them before the caller
      // takes them all.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return std::make_pair(i * i, std::this_thread::get_id() != caller);
    });
  }
  int onThePool = 0;
  for (int i = 0; i < 8; ++i) {
    const auto [value, pooled] = pieces[static_cast<std::size_t>(i)].take();
    EXPECT_EQ(value, i * i);
    onThePool += pooled ? 1 : 0;
  }
  // Not all 8 are expected, since take() may run a piece itself.
  EXPECT_GT(onThePool, 0);
}

TEST(PoolTask, aPieceNoPoolThreadBeganRunsInTheTakingThread) {
  const SaturatedPool busy;
  const std::thread::id caller = std::this_thread::get_id();
  PoolTask<std::thread::id> piece([] { return std::this_thread::get_id(); });
  EXPECT_EQ(piece.take(), caller);
}

TEST(PoolTask, whatAPieceThrowsComesOutOfTake) {
  PoolTask<int> piece([]() -> int { throw std::runtime_error("unreadable photo"); });
  EXPECT_THROW(piece.take(), std::runtime_error);
}

TEST(PoolTask, aDroppedPieceNoPoolThreadBeganNeverRuns) {
  std::atomic<int> runs{0};
  {
    const SaturatedPool busy;
    // Declared after busy and so destroyed before it: the piece is dropped while the pool's thread
    // is still held.
    PoolTask<int> piece([&runs] { return ++runs; });
  }
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_EQ(runs, 0);
}

TEST(PoolTask, aVoidPieceIsWaitedForWhereverItRuns) {
  for (const bool saturated : {false, true}) {
    SCOPED_TRACE(saturated ? "no free pool thread" : "a free pool thread");
    std::optional<SaturatedPool> busy;
    if (saturated) busy.emplace();
    std::atomic<bool> ran{false};
    PoolTask<void> piece([&ran] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ran = true;
    });
    piece.take();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(piece.valid());
  }
}

TEST(PoolTask, aPieceHandedOverUnderALockIsTakenOnAnotherThread) {
  std::mutex mutex;
  std::vector<PoolTask<std::vector<int>>> pieces;
  std::vector<int> made{1, 2, 3};
  {
    const std::lock_guard<std::mutex> lock(mutex);
    for (int i = 0; i < 4; ++i) {
      // Captures copies, so the pieces share no data across threads.
      pieces.emplace_back([made, i] {
        std::vector<int> scaled = made;
        for (int& value : scaled) value *= i;
        return scaled;
      });
    }
  }
  int sum = 0;
  std::thread taker([&] {
    for (std::size_t i = 0;; ++i) {
      std::optional<PoolTask<std::vector<int>>> piece;
      {
        const std::lock_guard<std::mutex> lock(mutex);
        if (i == pieces.size()) break;
        piece.emplace(std::move(pieces[i]));
      }
      // Taken outside the lock, as take() may run the piece or wait for it.
      for (const int value : piece->take()) sum += value;
    }
  });
  taker.join();
  // The values 1, 2 and 3 add up to 6, scaled by 0 to 3: 36 in all.
  EXPECT_EQ(sum, 6 * (0 + 1 + 2 + 3));
}

}  // namespace
