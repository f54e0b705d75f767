/*
 * Runs numbered items on threads that draw the next index from a shared cursor, or in order on the
 * calling thread when fewer than two would run. One mutex guards the cursor, the progress and the
 * first error, and is released while an item is built. forEachItem bundles small items into shares
 * for shareOut.
 */
#include "Meridane/bundle/src/shareOut.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "Common/utils/CanceledException.h"
#include "Velmora/sys/System.h"

namespace quarn::bundle {

void shareOut(std::size_t count, std::uint64_t numThreads, const utils::Progress& progress,
              const std::function<void(std::size_t)>& build) {
  const auto ask = [&progress](float done) {
    if (progress && !progress(done)) throw utils::CanceledException();
  };
  const std::size_t threads =
      std::min<std::size_t>(velmora::sys::system::threadsWithin(numThreads), count);
  const float step = count == 0 ? 0.0f : 1.0f / static_cast<float>(count);
  if (threads < 2) {
    float done = 0.0f;
    for (std::size_t k = 0; k < count; ++k) {
      ask(done);
      build(k);
      done += step;
    }
    return;
  }
  std::mutex mutex;
  std::size_t cursor = 0;
  float done = 0.0f;
  std::exception_ptr error;
  const auto worker = [&] {
    try {
      std::unique_lock<std::mutex> lock(mutex);
      while (cursor < count) {
        // Asked under the lock, so progress calls never overlap, though they come from worker
        // threads.
        ask(done);
        const std::size_t k = cursor++;
        lock.unlock();
        build(k);
        lock.lock();
        done += step;
      }
    } catch (...) {
      // Unwinding has already released the lock taken inside the try block, so locking again
      // cannot deadlock.
      std::lock_guard<std::mutex> lock(mutex);
      if (!error) error = std::current_exception();
    }
  };
  std::vector<std::thread> pool;
  for (std::size_t i = 0; i < threads; ++i) pool.emplace_back(worker);
  for (std::thread& thread : pool) thread.join();
  if (error) std::rethrow_exception(error);
}

void forEachItem(std::size_t count, std::size_t itemsPerShare, std::uint64_t numThreads,
                 const std::function<void(std::size_t)>& each) {
  // Rounds up: 130 items at 64 per share make 3 shares, the last holding items 128 and 129.
  const std::size_t shares = (count + itemsPerShare - 1) / itemsPerShare;
  shareOut(shares, numThreads, {}, [&](std::size_t share) {
    const std::size_t end = std::min(count, (share + 1) * itemsPerShare);
    for (std::size_t i = share * itemsPerShare; i < end; ++i) each(i);
  });
}

}  // namespace quarn::bundle
