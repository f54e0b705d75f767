#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

namespace quarn::testing {

// How long a test waits for work on another thread before it takes it for a hang: long enough
// for a sanitizer build on a busy machine, where a few seconds' work takes ten times longer.
constexpr std::chrono::seconds kFinishWithin{60};

// The result of `future`. A thread still blocked at the end of a test would
// make the future's destructor wait for ever, so a hang aborts the test
// program with a message naming what was awaited.
template <typename T>
T getWithin(std::future<T>& future, const char* what) {
  if (future.wait_for(kFinishWithin) != std::future_status::ready) {
    std::fprintf(stderr, "timed out waiting for: %s\n", what);
    std::abort();
  }
  return future.get();
}

}  // namespace quarn::testing
