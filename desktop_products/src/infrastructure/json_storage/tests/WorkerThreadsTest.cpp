/*
 * Pins down two threading helpers: parallelFor, which hands out index ranges to threads and
 * returns when they are done, and CoalescingWriter, which runs write passes on a thread of its own
 * and merges requests. Atomics hold a pass open where timing matters, and waitForIdle marks the
 * point from which results may be read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "infrastructure/json_storage/detail/CoalescingWriter.h"
#include "infrastructure/json_storage/detail/ParallelFor.h"

namespace {

using json_storage::detail::CoalescingWriter;
using json_storage::detail::parallelFor;

TEST(ParallelFor, coversEveryIndexOnceOnSeveralThreads) {
  for (const std::size_t count : {std::size_t{0}, std::size_t{10}, std::size_t{5000}}) {
    std::vector<std::atomic<int>> seen(count);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    parallelFor(count, [&](std::size_t begin, std::size_t end) {
      {
        const std::lock_guard<std::mutex> lock(mutex);
        threads.insert(std::this_thread::get_id());
      }
      for (std::size_t i = begin; i < end; ++i) ++seen[i];
      // Keeps each range busy for a moment, so that one fast thread does not take them all before
      // others start.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(seen[i], 1) << count << " at " << i;
    if (count == 5000 && std::thread::hardware_concurrency() > 1) {
      EXPECT_GT(threads.size(), 1U);
    }
  }
}

TEST(ParallelFor, whatARangeThrowsComesOutOfTheCall) {
  std::atomic<int> ranges{0};
  EXPECT_THROW(parallelFor(5000,
                           [&](std::size_t begin, std::size_t) {
                             ++ranges;
                             // Ranges start at multiples of 256, so the fourth one throws; 5000 /
                             // 256 is 19.5, which makes 20 ranges.
                             if (begin == 256 * 3) throw std::runtime_error("bad record");
                           }),
               std::runtime_error);
  // Every range was still taken before the call let go of them.
  EXPECT_EQ(ranges, 20);
}

TEST(CoalescingWriter, changesDuringAPassAreTakenByOneMorePass) {
  std::atomic<int> passes{0};
  std::atomic<bool> passing{false};
  std::atomic<bool> release{false};
  std::atomic<std::thread::id> passThread{};
  CoalescingWriter writer([&] {
    passThread = std::this_thread::get_id();
    passing = true;
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++passes;
    return true;
  });
  writer.schedule();
  while (!passing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The first pass is held open, so these five requests merge into one further pass: two in total.
  for (int i = 0; i < 5; ++i) writer.schedule();  // while the first pass runs
  release = true;
  writer.waitForIdle();
  EXPECT_EQ(passes, 2);
  EXPECT_NE(passThread.load(), std::this_thread::get_id());
}

TEST(CoalescingWriter, aFailedPassIsRetriedByFinishInTheCallersThread) {
  // Declared outside the block because the writer's destructor still runs the lambda that uses
  // them.
  std::vector<bool> answers{false, true};
  std::vector<std::thread::id> threads;
  {
    CoalescingWriter writer([&] {
      threads.push_back(std::this_thread::get_id());
      const bool answer = answers[threads.size() - 1];
      return answer;
    });
    writer.schedule();
    writer.waitForIdle();
    // A failed pass is not retried on the writer's own thread; the retry waits for the destructor.
    ASSERT_EQ(threads.size(), 1U);
  }  // the destructor finishes
  ASSERT_EQ(threads.size(), 2U);
  EXPECT_NE(threads[0], std::this_thread::get_id());
  EXPECT_EQ(threads[1], std::this_thread::get_id());
}

}  // namespace
