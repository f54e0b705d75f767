#pragma once

#include "domain/core/BackgroundService.h"

namespace core::services::testing {

// A background service of the test's own, installed for as long as it lives;
// the one installed before comes back afterwards. Made once the Qt
// application exists.
class ScopedBackgroundService {
 public:
  ScopedBackgroundService() : m_previous(installBackgroundService(&m_service)) {}
  ~ScopedBackgroundService() { installBackgroundService(m_previous); }
  ScopedBackgroundService(const ScopedBackgroundService&) = delete;
  ScopedBackgroundService& operator=(const ScopedBackgroundService&) = delete;

  BackgroundService& service() { return m_service; }

 private:
  BackgroundService m_service;
  BackgroundServiceInterface* m_previous;
};

}  // namespace core::services::testing
