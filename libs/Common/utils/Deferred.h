#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "Common/utils/Log.h"

namespace quarn::utils {

// Runs its action when it goes out of scope unless dismissed. Clean-up runs on every exit path,
// so an exception from the action is logged and swallowed rather than passed on.
class Deferred {
 public:
  explicit Deferred(std::function<void()> action) : m_action(std::move(action)) {}
  Deferred(const Deferred&) = delete;
  Deferred& operator=(const Deferred&) = delete;
  ~Deferred() {
    if (m_dismissed || !m_action) {
      return;
    }
    try {
      m_action();
    } catch (const std::exception& e) {
      QUARN_LOG(log::LogLevel::ERROR) << "Caught exception " << e.what();
    } catch (...) {
      QUARN_LOG(log::LogLevel::ERROR) << "Caught unknown exception";
    }
  }

  void dismiss() { m_dismissed = true; }

 private:
  std::function<void()> m_action;
  bool m_dismissed = false;
};

}  // namespace quarn::utils
