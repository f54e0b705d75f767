#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace json_storage::detail {

// Runs a write pass on a thread of its own whenever something changed,
// at most one pass at a time: changes that come in while a pass runs are all
// taken by one further pass. The changed flag and the "task running" state
// change together under one mutex, so a change that arrives while the task is
// ending either is seen by that task or starts a new one; none is left behind.
// A pass that fails keeps the change pending: the next `schedule` or `finish`
// tries again.
//
// The locks are standard mutexes rather than QMutex so that ThreadSanitizer
// sees them: Qt 5 locks through futexes it cannot follow.
class CoalescingWriter {
 public:
  // `pass` writes the current state and says whether it succeeded. It runs on
  // the writer's thread, or in the caller's thread from `finish`.
  explicit CoalescingWriter(std::function<bool()> pass);
  // Calls `finish`.
  ~CoalescingWriter();

  CoalescingWriter(const CoalescingWriter&) = delete;
  CoalescingWriter& operator=(const CoalescingWriter&) = delete;

  // Marks a change and starts a task unless one is running. Returns at once.
  void schedule();
  // Waits until no task runs.
  void waitForIdle();
  // Waits, then runs one last pass in the calling thread when a change is
  // still pending (a pass failed since). No `schedule` may run concurrently.
  void finish();

 private:
  void run();

  std::function<bool()> m_pass;
  std::mutex m_mutex;
  std::condition_variable m_idle;  // notified under m_mutex when a task ends
  bool m_changed = false;
  bool m_running = false;
};

}  // namespace json_storage::detail
