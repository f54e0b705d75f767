#include "infrastructure/json_storage/detail/CoalescingWriter.h"

#include <QtConcurrent/QtConcurrentRun>

#include "Velmora/sys/ThreadSanitizer.h"

namespace json_storage::detail {

CoalescingWriter::CoalescingWriter(std::function<bool()> pass) : m_pass(std::move(pass)) {}

CoalescingWriter::~CoalescingWriter() { finish(); }

void CoalescingWriter::schedule() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_changed = true;
  if (m_running) return;
  m_running = true;
  velmora::sys::handOver(this);
  m_task = QtConcurrent::run([this] {
    velmora::sys::takeOver(this);
    run();
  });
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
    QFuture<void> task;
    bool running = false;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      task = m_task;
      running = m_running;
    }
    // Waited for even when it has cleared m_running: the task still unlocks
    // the mutex after that, and the owner may destroy this object next.
    task.waitForFinished();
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
