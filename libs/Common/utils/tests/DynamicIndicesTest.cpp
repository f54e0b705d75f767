/*
 * Checks a pool that deals items out to workers and reports progress through a callback whose
 * answer can cancel the work. A pool of n items gives n - 1 first and 0 last, and next() returns
 * false once it is empty or canceled. The reporting interval is the count divided by 500, rounded
 * down but at least 1, and a report falls when the number of items left is a multiple of it. The
 * expected counts and fractions below follow from that rule. The threaded tests share one pool and
 * gather each worker's result through a future.
 */
#include "Common/utils/DynamicIndices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "Common/utils/testing/FutureWait.h"

namespace {

using quarn::utils::DynamicIndices;

// What one worker sees when it drains a pool alone.
struct Drained {
  // In the order of the hand-outs.
  std::vector<std::uint64_t> items;
  std::vector<float> reports;
};

// The callback agrees to every report, so the loop ends only when the pool is empty. The result is
// declared before the pool because the callback keeps a reference to it.
Drained drain(std::uint64_t count) {
  Drained drained;
  DynamicIndices<std::uint64_t> pool(
      [&drained](float fraction) {
        drained.reports.push_back(fraction);
        return true;
      },
      count);
  std::uint64_t item = 0;
  while (pool.next(item)) drained.items.push_back(item);
  return drained;
}

TEST(DynamicIndices, handsOutFromTheBackAndReportsAtIntervals) {
  struct Case {
    std::uint64_t count;
    std::size_t reports;
    float firstReport;  // the fraction of the first report
  };
  // The number of reports is the count divided by the interval, rounded up, as 0 left is a
  // multiple too. For 1499 and interval 2 the reports fall at 1498, 1496 and so on to 0, which
  // makes 750. For 1500 and interval 3 the first comes after three hand-outs, 3 / 1500 = 0.002.
  const Case cases[] = {
      {3, 3, 1.0f / 3.0f},       // interval 1: every hand-out reports
      {499, 499, 1.0f / 499},    // interval 1
      {500, 500, 1.0f / 500},    // interval 1
      {999, 999, 1.0f / 999},    // interval 1: 999 / 500 is below 2
      {1000, 500, 0.002f},       // interval 2: 999 left is odd, 998 reports
      {1499, 750, 1.0f / 1499},  // interval 2: 1498 left reports at once
      {1500, 500, 0.002f},       // interval 3: 1497 left is the first multiple
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const Drained drained = drain(c.count);
    ASSERT_EQ(drained.items.size(), c.count);
    for (std::uint64_t i = 0; i < c.count; ++i) ASSERT_EQ(drained.items[i], c.count - 1 - i);
    ASSERT_EQ(drained.reports.size(), c.reports);
    EXPECT_FLOAT_EQ(drained.reports.front(), c.firstReport);
    // Exact comparison works here: the last hand-out leaves 0, so the fraction is the count
    // divided by itself.
    EXPECT_EQ(drained.reports.back(), 1.0f);
    for (std::size_t i = 1; i < drained.reports.size(); ++i) {
      ASSERT_LT(drained.reports[i - 1], drained.reports[i]);
    }
  }
}

TEST(DynamicIndices, reportsFallOnTheHandOutsThatLeaveAMultipleOfTheInterval) {
  EXPECT_EQ(drain(3).reports, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));

  std::vector<float> reports;
  DynamicIndices<std::uint64_t> pool(
      [&reports](float fraction) {
        reports.push_back(fraction);
        return true;
      },
      1000);
  std::uint64_t item = 0;
  ASSERT_TRUE(pool.next(item));
  EXPECT_EQ(item, 999u);
  EXPECT_TRUE(reports.empty()) << "999 left is not a multiple of the interval 2";
  ASSERT_TRUE(pool.next(item));
  EXPECT_EQ(item, 998u);
  EXPECT_EQ(reports, (std::vector<float>{0.002f}));
}

TEST(DynamicIndices, anEmptyCallbackThrowsAtTheReportAndReleasesTheLock) {
  // Two items give interval 1, so each hand-out tries to call the empty callback.
  DynamicIndices<std::uint64_t> pool(quarn::utils::Progress(), 2);
  std::uint64_t item = 0;
  EXPECT_THROW(pool.next(item), std::bad_function_call);
  // a lock left held would block here for ever
  EXPECT_FALSE(pool.isCanceled());
  EXPECT_THROW(pool.next(item), std::bad_function_call);
  // A throwing call still uses up its item. After two of them the pool is empty, so this call
  // returns false without a report.
  EXPECT_FALSE(pool.next(item));
}

TEST(DynamicIndices, emptyPoolsHandOutNothingAndNeverReport) {
  int calls = 0;
  const auto counting = [&calls](float) {
    ++calls;
    return true;
  };
  std::uint64_t item = 77;
  DynamicIndices<std::uint64_t> neverReset(counting);
  EXPECT_FALSE(neverReset.next(item));
  DynamicIndices<std::uint64_t> zero(counting, 0);
  EXPECT_FALSE(zero.next(item));
  // A call that returns false leaves the caller's variable as it was.
  EXPECT_EQ(item, 77u);
  EXPECT_EQ(calls, 0);
}

TEST(DynamicIndices, aFalseAnswerCancelsForGood) {
  int calls = 0;
  DynamicIndices<std::uint64_t> pool(
      [&calls](float) {
        ++calls;
        return false;
      },
      3);
  std::uint64_t item = 77;
  EXPECT_FALSE(pool.next(item)) << "the cancelling hand-out is not to be processed";
  EXPECT_EQ(item, 77u);
  EXPECT_TRUE(pool.isCanceled());
  EXPECT_FALSE(pool.next(item));
  // New items do not lift the cancellation, so a canceled pool cannot be put to use again by
  // reset().
  pool.reset(5, 0);
  EXPECT_FALSE(pool.next(item));
  EXPECT_TRUE(pool.isCanceled());
  EXPECT_EQ(calls, 1);
}

TEST(DynamicIndices, bothArgumentOrdersAndSignedItems) {
  // The constructor takes the count and the callback in either order; the tests above pass the
  // callback first.
  DynamicIndices<std::int64_t> pool(2, [](float) { return true; });
  // The second argument is the lowest item, so two items from -1 are -1 and 0, and the higher one
  // comes out first.
  pool.reset(2, -1);
  std::int64_t item = 0;
  ASSERT_TRUE(pool.next(item));
  EXPECT_EQ(item, 0);
  ASSERT_TRUE(pool.next(item));
  EXPECT_EQ(item, -1);
  EXPECT_FALSE(pool.next(item));
}

TEST(DynamicIndices, listResetKeepsTheListOrder) {
  DynamicIndices<std::uint64_t> pool;
  // The list is deliberately unsorted: it is dealt from its back as given, with no sorting. This
  // pool was built without a callback, and unlike one given an empty callback it does not throw.
  pool.reset(std::vector<std::uint64_t>{5, 9, 7});
  std::vector<std::uint64_t> items;
  std::uint64_t item = 0;
  while (pool.next(item)) items.push_back(item);
  EXPECT_EQ(items, (std::vector<std::uint64_t>{7, 9, 5}));
}

TEST(DynamicIndices, everyItemGoesToExactlyOneWorker) {
  constexpr std::uint64_t kCount = 200000;
  constexpr int kWorkers = 8;
  std::mutex reportsMutex;
  std::vector<float> reports;
  DynamicIndices<std::uint64_t> pool(
      [&](float fraction) {
        // Runs under the pool's mutex; the lock only guards the test's list.
        std::lock_guard<std::mutex> lock(reportsMutex);
        reports.push_back(fraction);
        return true;
      },
      kCount);
  std::vector<std::future<std::vector<std::uint64_t>>> workers;
  for (int w = 0; w < kWorkers; ++w) {
    // Each worker fills a list of its own, so only the pool is shared while the threads run.
    workers.push_back(std::async(std::launch::async, [&pool] {
      std::vector<std::uint64_t> taken;
      std::uint64_t item = 0;
      while (pool.next(item)) taken.push_back(item);
      return taken;
    }));
  }
  std::vector<int> seen(kCount, 0);
  for (auto& worker : workers) {
    for (const std::uint64_t item : quarn::testing::getWithin(worker, "pool worker")) {
      ++seen[item];
    }
  }
  // A count of 0 would mean a lost item, 2 an item given to two workers.
  for (std::uint64_t i = 0; i < kCount; ++i) ASSERT_EQ(seen[i], 1) << "item " << i;
  // 200000 / 500 gives interval 400, and 200000 / 400 gives 500 reports.
  ASSERT_EQ(reports.size(), 500u);
  // The order holds across threads because the callback runs under the pool's mutex; reports made
  // after unlocking could overtake each other.
  for (std::size_t i = 1; i < reports.size(); ++i) ASSERT_LT(reports[i - 1], reports[i]);
  EXPECT_EQ(reports.back(), 1.0f);
}

TEST(DynamicIndices, cancellingWorkerStopsTheOthers) {
  constexpr int kWorkers = 6;
  // 0.5 is exact in a float, so the report at 50000 of 100000 is the first to answer false; the
  // one before it carries 0.498.
  DynamicIndices<std::uint64_t> pool([](float fraction) { return fraction < 0.5f; }, 100000);
  std::vector<std::future<std::uint64_t>> workers;
  for (int w = 0; w < kWorkers; ++w) {
    workers.push_back(std::async(std::launch::async, [&pool] {
      std::uint64_t count = 0;
      std::uint64_t item = 0;
      while (pool.next(item)) ++count;
      return count;
    }));
  }
  std::uint64_t processed = 0;
  for (auto& worker : workers) processed += quarn::testing::getWithin(worker, "pool worker");
  EXPECT_TRUE(pool.isCanceled());
  // Reports fall every 200 items; the one at 50 000 hand-outs answers false.
  EXPECT_EQ(processed, 49999u);
}

}  // namespace
