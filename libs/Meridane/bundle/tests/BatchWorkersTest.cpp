// Workers kept between batches run each batch's items exactly once, and none after it.

#include "Meridane/bundle/src/BatchWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Common/utils/testing/FutureWait.h"

namespace quarn::bundle::detail {
namespace {

// Runs `batches` batches one after another and counts each batch's items apart: a worker that
// ran a share of a batch that had ended, or an item twice or never, shows in the counts, which
// are read only once every batch has run.
std::vector<std::vector<int>> countedRuns(BatchWorkers& workers, std::size_t batches,
                                          std::size_t count, std::size_t perShare) {
  std::vector<std::vector<std::atomic<int>>> counts(batches);
  for (auto& batch : counts) batch = std::vector<std::atomic<int>>(count);
  for (std::size_t b = 0; b < batches; ++b) {
    workers.run(count, perShare, [&counts, b](std::size_t i) { ++counts[b][i]; });
  }
  std::vector<std::vector<int>> result(batches, std::vector<int>(count));
  for (std::size_t b = 0; b < batches; ++b) {
    for (std::size_t i = 0; i < count; ++i) result[b][i] = counts[b][i];
  }
  return result;
}

TEST(BatchWorkers, everyItemOfEveryBatchRunsOnce) {
  struct Case {
    std::uint64_t threads;
    std::size_t batches, count, perShare;
  };
  const Case cases[] = {
      {1, 3, 1000, 7},   {4, 3, 0, 8},      {4, 50, 1, 8},   {4, 300, 1000, 7},
      {8, 300, 97, 1},   {8, 5, 100000, 64}, {3, 50, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.threads << " threads, " << c.count << " items by "
                                    << c.perShare);
    auto done = std::async(std::launch::async, [&c] {
      BatchWorkers workers(c.threads);
      return countedRuns(workers, c.batches, c.count, c.perShare);
    });
    const auto counts = quarn::testing::getWithin(done, "the batches");
    for (std::size_t b = 0; b < c.batches; ++b) {
      EXPECT_EQ(counts[b], std::vector<int>(c.count, 1)) << "batch " << b;
    }
  }
}

TEST(BatchWorkers, withOneThreadTheCallerRunsEveryItem) {
  BatchWorkers workers(1);
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<std::thread::id> ran(100);
  workers.run(ran.size(), 3, [&ran](std::size_t i) { ran[i] = std::this_thread::get_id(); });
  EXPECT_EQ(ran, std::vector<std::thread::id>(ran.size(), caller));
}

TEST(BatchWorkers, anItemsExceptionReachesTheCallerAndTheNextBatchRuns) {
  auto done = std::async(std::launch::async, [] {
    BatchWorkers workers(4);
    std::vector<std::atomic<int>> counts(1000);
    EXPECT_THROW(workers.run(counts.size(), 10,
                             [&counts](std::size_t i) {
                               if (i == 517) throw std::runtime_error("item 517");
                               ++counts[i];
                             }),
                 std::runtime_error);
    // the other shares still ran: the batch ended before the exception came back
    int ran = 0;
    for (const auto& count : counts) ran += count;
    EXPECT_EQ(ran, 990 + 7);
    return countedRuns(workers, 20, 500, 5);
  });
  const auto counts = quarn::testing::getWithin(done, "the batches after a failed one");
  for (const auto& batch : counts) EXPECT_EQ(batch, std::vector<int>(500, 1));
}

}  // namespace
}  // namespace quarn::bundle::detail
