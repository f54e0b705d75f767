#pragma once

#include <csignal>

#include <sys/resource.h>

namespace velmora::sys::testing {

// While it lives, a write in this process that makes a file larger than `bytes` fails with
// EFBIG, as one on a full disk fails, instead of ending the program with SIGXFSZ. Only the soft
// limit is lowered, so the previous one comes back.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
    if (getrlimit(RLIMIT_FSIZE, &m_previous) != 0) return;
    rlimit limited = m_previous;
    limited.rlim_cur = bytes;
    m_holds = setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() {
    if (m_holds) setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_handler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // False when the limit could not be set.
  bool holds() const { return m_holds; }

 private:
  void (*m_handler)(int);
  rlimit m_previous{};
  bool m_holds = false;
};

}  // namespace velmora::sys::testing
