#pragma once

// Blocking first-in-first-out channel between the steps of a PipelineExecutor.
//
//  - capacity n > 0: a producer runs at most n items ahead of its consumers;
//  - capacity 0: a rendezvous; every pop grants exactly one hand-off, so a push
//    completes only when a consumer is ready to take the item;
//  - close() is final: close(false) lets consumers drain what is queued,
//    close(true) discards it at once (in the closing thread);
//  - a refused push leaves the item with the caller (it is not moved from).
//
// Thread safety: any number of producers and consumers may use one queue at
// the same time. One mutex guards all state; producers and consumers wait on
// the one condition variable. The mutex is never held while an item is built
// or processed by the caller; items are moved, never copied.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>

namespace quarn {
namespace utils {

template <typename T>
class ConcurrentQueue {
 public:
  /// An open, empty queue. capacity is the number of items that may wait;
  /// 0 means direct hand-off, the largest value means no limit.
  explicit ConcurrentQueue(std::uint64_t capacity) : m_capacity(capacity) {}

  ConcurrentQueue(const ConcurrentQueue&) = delete;
  ConcurrentQueue& operator=(const ConcurrentQueue&) = delete;
  ConcurrentQueue(ConcurrentQueue&&) = delete;
  ConcurrentQueue& operator=(ConcurrentQueue&&) = delete;

  /// Destroys any items still queued. Neither closes the queue nor wakes
  /// anybody: no thread may use the queue any more.
  ~ConcurrentQueue() = default;

  std::uint64_t capacity() const { return m_capacity; }

  /// Appends the item, blocking while the queue is full. Returns true when the
  /// item was stored (moved from); false when the queue is or becomes closed,
  /// in which case the item is left untouched with the caller. A producer
  /// woken by a close fails even if room appeared at the same time.
  bool push(T&& item) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_closed) {
      return false;
    }
    for (;;) {
      if (m_items.size() < m_capacity) {
        break;
      }
      if (m_handoffSlots > 0) {
        --m_handoffSlots;
        break;
      }
      m_condition.wait(lock);
      if (m_closed) {
        return false;
      }
    }
    m_items.push_back(std::move(item));
    lock.unlock();
    m_condition.notify_all();
    return true;
  }

  /// Takes the oldest item into out (move-assigned), blocking while the queue
  /// is open and empty. Returns false only when the queue is closed and empty;
  /// out is then untouched.
  bool pop(T& out) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_capacity == 0) {
      // Grant one delivery to a blocked producer. A slot granted on a queue
      // that turns out closed stays counted; every later push fails anyway.
      ++m_handoffSlots;
      m_condition.notify_one();
    }
    while (!m_closed && m_items.empty()) {
      m_condition.wait(lock);
    }
    if (m_items.empty()) {
      return false;
    }
    out = std::move(m_items.front());
    m_items.pop_front();
    lock.unlock();
    m_condition.notify_all();
    return true;
  }

  enum class TimedPop { TAKEN, TIMED_OUT, CLOSED };

  /// As pop, but gives up once `timeout` has passed with the queue open and
  /// empty (TIMED_OUT, out untouched); CLOSED when it is closed and empty.
  template <typename Rep, typename Period>
  TimedPop popFor(T& out, const std::chrono::duration<Rep, Period>& timeout) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_capacity == 0) {
      ++m_handoffSlots;
      m_condition.notify_one();
    }
    m_condition.wait_for(lock, timeout, [this] { return m_closed || !m_items.empty(); });
    if (m_items.empty()) {
      // A delivery granted for this call that no producer used is withdrawn.
      if (m_capacity == 0 && m_handoffSlots > 0) {
        --m_handoffSlots;
      }
      return m_closed ? TimedPop::CLOSED : TimedPop::TIMED_OUT;
    }
    out = std::move(m_items.front());
    m_items.pop_front();
    lock.unlock();
    m_condition.notify_all();
    return TimedPop::TAKEN;
  }

  /// Marks the queue closed (for good); with clear also destroys every waiting
  /// item at once. Wakes every waiting thread. Closing twice is harmless.
  void close(bool clear) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_closed = true;
    if (clear) {
      // clear() allocates nothing, so close cannot fail for lack of memory;
      // the executor's destructor relies on that.
      m_items.clear();
    }
    lock.unlock();
    m_condition.notify_all();
  }

 private:
  const std::uint64_t m_capacity;
  bool m_closed = false;
  std::deque<T> m_items;
  std::uint64_t m_handoffSlots = 0;
  std::mutex m_mutex;
  std::condition_variable m_condition;
};

}  // namespace utils
}  // namespace quarn
