#include "infrastructure/json_storage/detail/ParallelFor.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <vector>

#include "Velmora/sys/ThreadSanitizer.h"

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
  const std::size_t helpers = std::min<std::size_t>(
      static_cast<std::size_t>(QThreadPool::globalInstance()->maxThreadCount()), ranges - 1);
  std::vector<QFuture<void>> tasks;
  velmora::sys::handOver(&next);
  for (std::size_t i = 0; i < helpers; ++i) {
    tasks.push_back(QtConcurrent::run([&] {
      velmora::sys::takeOver(&next);
      takeRanges();
      velmora::sys::handOver(&next);
    }));
  }
  // The calling thread takes ranges too, so this ends even when every pool
  // thread is busy: a task that has not started is run here by the wait, and
  // finds nothing left.
  takeRanges();
  for (QFuture<void>& task : tasks) task.waitForFinished();
  velmora::sys::takeOver(&next);
}

}  // namespace json_storage::detail
