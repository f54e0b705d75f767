/*
 * Fills the global pool with tasks that wait on a semaphore; the constructor returns only once all
 * of them run.
 */
#include "domain/core/helpers/statistics/testing/PoolBlocker.h"

#include <QThreadPool>

namespace core::testing {

PoolBlocker::PoolBlocker() : m_threads(QThreadPool::globalInstance()->maxThreadCount()) {
  for (int i = 0; i < m_threads; ++i) {
    QThreadPool::globalInstance()->start([this] {
      m_started.release();
      m_release.acquire();
      m_ended.release();
    });
  }
  m_started.acquire(m_threads);
}

PoolBlocker::~PoolBlocker() { release(); }

void PoolBlocker::release() {
  // Zero after the first call, so the destructor may follow an explicit release().
  const int held = m_threads - m_released;
  m_release.release(held);
  m_ended.acquire(held);
  m_released = m_threads;
}

}  // namespace core::testing
