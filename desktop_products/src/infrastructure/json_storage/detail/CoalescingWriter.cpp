#include "infrastructure/json_storage/detail/CoalescingWriter.h"

namespace json_storage::detail {

CoalescingWriter::CoalescingWriter(std::function<bool()> pass) : m_pass(std::move(pass)) {}

CoalescingWriter::~CoalescingWriter() { finish(); }

void CoalescingWriter::schedule() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_changed = true;
  if (m_running) return;
  m_running = true;
  // A thread of its own: the storage sits below the application's job type.
  // Replacing the last task's future joins that task, which has left the
  // lock already (it cleared m_running under it).
  m_task = std::async(std::launch::async, [this] { run(); }).share();
}

void CoalescingWriter::run() {
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (!m_changed) {
        m_running = false;
        return;
      }
      m_changed = false;
    }
    if (!m_pass()) {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_changed = true;
      m_running = false;
      return;
    }
  }
}

void CoalescingWriter::waitForIdle() {
  for (;;) {
    std::shared_future<void> task;
    bool running = false;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      task = m_task;
      running = m_running;
    }
    // Waited for even when it has cleared m_running: the task still unlocks
    // the mutex after that, and the owner may destroy this object next.
    if (task.valid()) task.wait();
    if (!running) return;
  }
}

void CoalescingWriter::finish() {
  waitForIdle();
  bool changed = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    changed = m_changed;
    m_changed = false;
  }
  if (changed) m_pass();
}

}  // namespace json_storage::detail
