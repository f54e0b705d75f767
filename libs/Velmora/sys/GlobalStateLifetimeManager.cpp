/*
 * Counts users so that nested pairs of init() and finalize() reach the stored functions at the
 * outermost pair only.
 */
#include "Velmora/sys/GlobalStateLifetimeManager.h"

#include <utility>

namespace velmora::sys {

GlobalStateLifetimeManager::GlobalStateLifetimeManager(std::function<void()> initFunction,
                                                       std::function<void()> finalizeFunction)
    : m_initFunction(std::move(initFunction)), m_finalizeFunction(std::move(finalizeFunction)) {}

void GlobalStateLifetimeManager::init() {
  // The count rises before the call, so an init() made inside the function doesn't run it again.
  if (m_count++ == 0 && m_initFunction) {
    m_initFunction();
  }
}

void GlobalStateLifetimeManager::finalize() {
  if (m_count == 0) {
    return;
  }
  if (--m_count == 0 && m_finalizeFunction) {
    m_finalizeFunction();
  }
}

}  // namespace velmora::sys
