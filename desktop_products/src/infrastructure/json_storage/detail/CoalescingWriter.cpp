#include "infrastructure/json_storage/detail/CoalescingWriter.h"

#include <thread>

namespace json_storage::detail {

CoalescingWriter::CoalescingWriter(std::function<bool()> pass) : m_pass(std::move(pass)) {}

CoalescingWriter::~CoalescingWriter() { finish(); }

void CoalescingWriter::schedule() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_changed = true;
  if (m_running) return;
  m_running = true;
  // A thread of its own, as the storage sits below the application's job type. Detached, so
  // that an ended task leaves no thread to join behind it (a process forked meanwhile would
  // inherit it); waitForIdle learns of its end through m_idle.
  std::thread([this] { run(); }).detach();
}

void CoalescingWriter::run() {
  std::unique_lock<std::mutex> lock(m_mutex);
  while (m_changed) {
    m_changed = false;
    lock.unlock();
    const bool written = m_pass();
    lock.lock();
    if (!written) {
      m_changed = true;
      break;
    }
  }
  m_running = false;
  // Notified under the lock, whose release is the task's last touch of this object: a waiter
  // may destroy it as soon as it holds the lock again.
  m_idle.notify_all();
}

void CoalescingWriter::waitForIdle() {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_idle.wait(lock, [this] { return !m_running; });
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
