#pragma once

// A pool of reusable GPU resources shared by the stage threads of a stitching run.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace quarn::vulkan {

/// Free items are kept as a stack: taken from and given back to the back, so the resource
/// used last is reused first. Every operation holds the pool's mutex; any thread may call
/// any operation. Closing is final.
template <typename T>
class ResourcePool {
 public:
  ResourcePool() = default;
  ResourcePool(ResourcePool const&) = delete;
  ResourcePool& operator=(ResourcePool const&) = delete;

  /// Adds items to the free ones (at construction of the pipeline).
  void add(std::vector<T>&& items) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (T& item : items) m_items.push_back(std::move(item));
    items.clear();
  }

  /// False, leaving `out` alone, when no item is free.
  bool tryTake(T& out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_items.empty()) return false;
    out = std::move(m_items.back());
    m_items.pop_back();
    return true;
  }

  /// Waits until an item is free or the pool is closed; false when closed.
  bool take(T& out) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_condition.wait(lock, [this] { return m_closed || !m_items.empty(); });
    if (m_closed) return false;
    out = std::move(m_items.back());
    m_items.pop_back();
    return true;
  }

  void giveBack(T&& item) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_items.push_back(std::move(item));
    }
    m_condition.notify_one();
  }

  /// Wakes every waiter; later waits fail. Free items stay in the pool.
  void close() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_closed = true;
    }
    m_condition.notify_all();
  }

  bool closed() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closed;
  }

  std::size_t freeCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_items.size();
  }

  /// Runs `visit` on the free items under the pool's mutex; `visit` may remove items and
  /// must not call back into the pool.
  template <typename Visit>
  void withFreeItems(Visit&& visit) {
    std::lock_guard<std::mutex> lock(m_mutex);
    visit(m_items);
  }

 private:
  std::vector<T> m_items;
  mutable std::mutex m_mutex;
  std::condition_variable m_condition;
  bool m_closed = false;
};

}  // namespace quarn::vulkan
