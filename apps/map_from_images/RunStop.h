#pragma once

#include <atomic>

namespace quarn::apps {

// A request to stop a run, which a signal handler or another thread may make at any time, and
// the point after which it comes too late: once the run has begun moving its results into
// place, a request no longer cancels it. Every member is async-signal-safe.
class RunStop {
 public:
  void request() noexcept {
    int running = RUNNING;
    m_phase.compare_exchange_strong(running, REQUESTED);
  }
  bool requested() const noexcept { return m_phase.load() == REQUESTED; }
  // True, and every later request ignored, when no stop was requested before.
  bool beginCommit() noexcept {
    int running = RUNNING;
    return m_phase.compare_exchange_strong(running, COMMITTING);
  }

 private:
  enum : int { RUNNING, REQUESTED, COMMITTING };
  static_assert(std::atomic<int>::is_always_lock_free, "a signal handler must be able to use it");
  std::atomic<int> m_phase{RUNNING};
};

}  // namespace quarn::apps
