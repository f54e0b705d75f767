#include "infrastructure/json_storage/detail/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace json_storage::detail {
namespace {

// Enough work per range to outweigh handing it to another thread.
constexpr std::size_t kRange = 256;

}  // namespace

void parallelFor(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work) {
  const std::size_t ranges = (count + kRange - 1) / kRange;
  if (ranges <= 1) {
    work(0, count);
    return;
  }
  std::atomic<std::size_t> next{0};
  const auto takeRanges = [&] {
    for (std::size_t range; (range = next.fetch_add(1)) < ranges;) {
      work(range * kRange, std::min((range + 1) * kRange, count));
    }
  };
  // Threads of its own, not the application's pool: the storage sits below
  // the application's job type, and its callers may be pool threads
  // themselves. Their start and join order the ranges for ThreadSanitizer.
  const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  const std::size_t helpers = std::min(cores, ranges - 1);
  std::vector<std::future<void>> tasks;
  tasks.reserve(helpers);
  for (std::size_t i = 0; i < helpers; ++i) {
    tasks.push_back(std::async(std::launch::async, takeRanges));
  }
  // The calling thread takes ranges too. Should a range throw, the tasks are
  // still joined (their futures' destruction waits) before `next` goes.
  takeRanges();
  for (std::future<void>& task : tasks) task.get();
}

}  // namespace json_storage::detail
