#include "domain/core/helpers/statistics/testing/PoolBlocker.h"

#include <QThreadPool>
#include <QtConcurrent>

namespace core::testing {

PoolBlocker::PoolBlocker() : m_threads(QThreadPool::globalInstance()->maxThreadCount()) {
  for (int i = 0; i < m_threads; ++i) {
    m_futures.push_back(QtConcurrent::run(QThreadPool::globalInstance(), [this] {
      m_started.release();
      m_release.acquire();
    }));
  }
  m_started.acquire(m_threads);
}

PoolBlocker::~PoolBlocker() { release(); }

void PoolBlocker::release() {
  m_release.release(m_threads - m_released);
  m_released = m_threads;
  for (auto& future : m_futures) future.waitForFinished();
}

}  // namespace core::testing
