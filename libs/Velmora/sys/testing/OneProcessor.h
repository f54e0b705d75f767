#pragma once

#include <pthread.h>
#include <sched.h>

namespace velmora::sys::testing {

// Keeps the calling thread, and the threads it starts, on the first processor of its set until
// destroyed, as taskset -c would.
class BoundToOneProcessor {
 public:
  BoundToOneProcessor() {
    if (pthread_getaffinity_np(pthread_self(), sizeof m_saved, &m_saved) != 0) return;
    int first = 0;
    while (!CPU_ISSET(first, &m_saved)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    m_bound = pthread_setaffinity_np(pthread_self(), sizeof one, &one) == 0;
  }
  ~BoundToOneProcessor() {
    if (m_bound) pthread_setaffinity_np(pthread_self(), sizeof m_saved, &m_saved);
  }
  BoundToOneProcessor(const BoundToOneProcessor&) = delete;
  BoundToOneProcessor& operator=(const BoundToOneProcessor&) = delete;

  bool bound() const { return m_bound; }

 private:
  cpu_set_t m_saved{};
  bool m_bound = false;
};

}  // namespace velmora::sys::testing
