#pragma once

// The work distributor of parallel stages: workers share one pool and take
// items until it answers that nothing is left.
//
//   DynamicIndices<std::uint64_t> pool(progress, count);
//   // on each worker:
//   std::uint64_t item;
//   while (pool.next(item)) process(item);
//   // after joining the workers:
//   if (pool.isCanceled()) throw CanceledException();
//
// Items are handed out from the back of the stored list, so after
// reset(count, 0) the first worker to ask gets count - 1. Every `interval`
// hand-outs (max(1, count / 500), so at most 999 reports per reset, the last
// one exactly 1.0) the pool reports the fraction handed out to the progress
// callback; the first false answer cancels the stage: the item of that call
// is not handed out and every later next() answers false, also after a new
// reset.
//
// Thread safety: any number of workers may call next() and isCanceled() at
// once; each item goes to exactly one worker. The callback runs on the
// worker whose hand-out fell on a report, under the pool's mutex: it must be
// safe to call from any worker and must not call back into the pool.
// Constructors, reset() and the destructor run while no worker uses the pool.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "Common/utils/Progress.h"

namespace quarn {
namespace utils {

template <typename T>
class DynamicIndices {
 public:
  // An empty pool: it hands out nothing until a reset. The callback is
  // copied; an empty one raises std::bad_function_call at the first report.
  explicit DynamicIndices(const Progress& progressCallback = alwaysContinue())
      : m_progressCallback(progressCallback) {}

  // A pool holding 0 .. count - 1.
  DynamicIndices(const Progress& progressCallback, std::uint64_t count)
      : DynamicIndices(progressCallback) {
    reset(count, 0);
  }
  DynamicIndices(std::uint64_t count, const Progress& progressCallback)
      : DynamicIndices(progressCallback, count) {}

  DynamicIndices(const DynamicIndices&) = delete;
  DynamicIndices& operator=(const DynamicIndices&) = delete;
  DynamicIndices(DynamicIndices&&) = delete;
  DynamicIndices& operator=(DynamicIndices&&) = delete;
  ~DynamicIndices() = default;

  // The items become first, first + 1, ..., first + count - 1. Keeps a
  // cancellation.
  void reset(std::uint64_t count, T first) {
    m_remaining.clear();
    m_remaining.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) m_remaining.push_back(first + static_cast<T>(i));
    setTotal(count);
  }

  // The items become a copy of `items`, in their order. Keeps a
  // cancellation.
  void reset(const std::vector<T>& items) {
    m_remaining = items;
    setTotal(items.size());
  }

  // True with the next item in `item`; false, leaving `item` alone, when
  // nothing is left or the stage was cancelled.
  bool next(T& item) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_remaining.empty() || m_canceled) return false;
    T taken = std::move(m_remaining.back());
    m_remaining.pop_back();
    const std::uint64_t left = m_remaining.size();
    if (left % m_interval != 0) {
      item = std::move(taken);
      return true;
    }
    const float done = static_cast<float>(m_total - left) / static_cast<float>(m_total);
    m_canceled = !m_progressCallback(done);
    if (m_canceled) return false;
    item = std::move(taken);
    return true;
  }

  bool isCanceled() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_canceled;
  }

 private:
  static Progress alwaysContinue() {
    return [](float) { return true; };
  }

  void setTotal(std::uint64_t count) {
    m_total = count;
    m_interval = std::max<std::uint64_t>(1, count / 500);
  }

  std::uint64_t m_total = 1;
  std::uint64_t m_interval = 1;
  bool m_canceled = false;
  mutable std::mutex m_mutex;
  std::vector<T> m_remaining;
  Progress m_progressCallback;
};

extern template class DynamicIndices<std::uint64_t>;
extern template class DynamicIndices<std::int64_t>;

}  // namespace utils
}  // namespace quarn
