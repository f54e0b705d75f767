#pragma once

// Runs one worker function on a number of threads that all share the same arguments.

#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quarn::stitching {

// With one thread the function runs on the calling thread; otherwise `threads` threads (none for
// 0) call it with references to the same arguments. All are joined before it returns; the
// first exception a worker threw is then rethrown here, on the caller's thread.
template <typename Function, typename... Args>
void runOnWorkerThreads(unsigned long threads, Function&& function, Args&... args) {
  if (threads == 1) {
    function(args...);
    return;
  }
  std::exception_ptr firstError;
  std::mutex errorMutex;
  std::vector<std::thread> workers;
  workers.reserve(threads);
  const auto body = [&] {
    try {
      function(args...);
    } catch (...) {
      const std::lock_guard<std::mutex> lock(errorMutex);
      if (!firstError) firstError = std::current_exception();
    }
  };
  try {
    for (unsigned long i = 0; i < threads; ++i) workers.emplace_back(body);
  } catch (...) {
    // a thread that could not be started: the running ones still share the arguments
    for (std::thread& worker : workers) worker.join();
    throw;
  }
  for (std::thread& worker : workers) worker.join();
  if (firstError) std::rethrow_exception(firstError);
}

}  // namespace quarn::stitching
