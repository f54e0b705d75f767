#include "infrastructure/json_storage/detail/CoalescingWriter.h"

#include <QtConcurrent/QtConcurrentRun>

#if defined(__SANITIZE_THREAD__)
#define QUARN_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUARN_THREAD_SANITIZER 1
#endif
#endif

#if defined(QUARN_THREAD_SANITIZER)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace json_storage::detail {
namespace {

// Qt hands a task to a pool thread through locks that ThreadSanitizer cannot
// follow. These two tell it that what the scheduling thread did before
// starting the task happens before the task runs; they do nothing otherwise.
void handOver([[maybe_unused]] void* token) {
#if defined(QUARN_THREAD_SANITIZER)
  __tsan_release(token);
#endif
}

void takeOver([[maybe_unused]] void* token) {
#if defined(QUARN_THREAD_SANITIZER)
  __tsan_acquire(token);
#endif
}

}  // namespace

CoalescingWriter::CoalescingWriter(std::function<bool()> pass) : m_pass(std::move(pass)) {}

CoalescingWriter::~CoalescingWriter() { finish(); }

void CoalescingWriter::schedule() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_changed = true;
  if (m_running) return;
  m_running = true;
  handOver(this);
  m_task = QtConcurrent::run([this] {
    takeOver(this);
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
