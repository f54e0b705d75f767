#pragma once

// Runs one piece of work per item of a range on up to `numThreads`
// std::threads, handing the items out in range order, with progress and
// cancellation between items.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "Common/utils/CanceledException.h"

namespace quarn::pipeline {

// work(item) for every item of [first, last). Before each item is handed out
// `progress` (may be empty) receives the fraction of items finished so far;
// reports are serialised. A false answer stops the hand-out and throws
// utils::CanceledException; so does the first exception of a work item,
// which is rethrown as it was. Either way items already handed out run to
// their end and every thread is joined before anything is thrown. With one
// thread (numThreads 0 or 1, or one item) everything runs on the caller.
template <typename Iterator, typename Work>
void parallelForEach(Iterator first, Iterator last, std::size_t numThreads,
                     const std::function<bool(float)>& progress, Work work) {
  const auto count = static_cast<std::size_t>(std::distance(first, last));
  if (count == 0) return;
  const float step = 1.0f / static_cast<float>(count);
  const std::size_t threads = std::min(count, numThreads);
  if (threads <= 1) {
    float done = 0.0f;
    for (Iterator it = first; it != last; ++it) {
      if (progress && !progress(done)) throw utils::CanceledException();
      work(*it);
      done += step;
    }
    return;
  }

  std::mutex mutex;
  Iterator cursor = first;
  std::exception_ptr failure;
  float done = 0.0f;
  auto worker = [&] {
    std::unique_lock<std::mutex> lock(mutex);
    while (cursor != last) {
      if (progress && !progress(done)) {
        failure = std::make_exception_ptr(utils::CanceledException());
        cursor = last;
        return;
      }
      Iterator item = cursor++;
      lock.unlock();
      try {
        work(*item);
      } catch (...) {
        lock.lock();
        if (!failure) failure = std::current_exception();
        cursor = last;
        return;
      }
      lock.lock();
      done += step;
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(threads);
  try {
    for (std::size_t i = 0; i < threads; ++i) pool.emplace_back(worker);
  } catch (...) {
    // A thread that could not start: stop the others before rethrowing.
    {
      std::lock_guard<std::mutex> lock(mutex);
      cursor = last;
    }
    for (std::thread& thread : pool) thread.join();
    throw;
  }
  for (std::thread& thread : pool) thread.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace quarn::pipeline
