#pragma once

#include <QSemaphore>

namespace core::testing {

// Holds every thread of the global pool until released, so that work
// queued meanwhile starts only afterwards.
class PoolBlocker {
 public:
  PoolBlocker();
  ~PoolBlocker();
  PoolBlocker(const PoolBlocker&) = delete;
  PoolBlocker& operator=(const PoolBlocker&) = delete;

  // Lets the held threads go and waits until they are back in the pool.
  void release();

 private:
  const int m_threads;
  int m_released = 0;
  QSemaphore m_started;
  QSemaphore m_release;
  QSemaphore m_ended;
};

}  // namespace core::testing
