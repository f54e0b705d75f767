#pragma once

#include <atomic>
#include <sstream>

namespace quarn::testing {

// A string buffer that counts its sync() calls, so a test sees when a stream
// on it was flushed.
class SyncCountingStreamBuf : public std::stringbuf {
 public:
  int syncs() const { return m_syncs; }

 protected:
  int sync() override {
    ++m_syncs;
    return std::stringbuf::sync();
  }

 private:
  std::atomic<int> m_syncs{0};
};

}  // namespace quarn::testing
