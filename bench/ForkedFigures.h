#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>
#include <string>

// Work measured in a child process of its own, so that its peak memory is its own and a GDAL
// block cache it fills dies with it.

namespace quarn::bench {

// The process's "VmRSS:" or "VmHWM:" figure in kB; -1 when the line is missing.
inline long statusKb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == key) {
      long kb = -1;
      status >> kb;
      return kb;
    }
  }
  return -1;
}

using ChildFigures = std::array<long, 3>;

// Runs `work` in a forked child and hands back the figures it produced; false when the child
// failed. The child starts with this process's resident pages and ends after the work, so its
// VmHWM is the work's peak plus those pages (its VmRSS at the start).
inline bool runForked(const std::function<ChildFigures()>& work, ChildFigures& figures) {
  int fds[2];
  if (::pipe(fds) != 0) {
    return false;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    int status = 1;
    try {
      const ChildFigures result = work();
      status = ::write(fds[1], result.data(), sizeof(result)) == sizeof(result) ? 0 : 1;
    } catch (...) {
      status = 1;
    }
    ::_exit(status);
  }
  ::close(fds[1]);
  const bool read = child > 0 && ::read(fds[0], figures.data(), sizeof(figures)) == sizeof(figures);
  ::close(fds[0]);
  int status = 1;
  if (child > 0) {
    ::waitpid(child, &status, 0);
  }
  return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace quarn::bench
