#pragma once

// Resident memory of work done in a forked child, so that nothing the
// benchmark process has already touched counts and nothing stays behind.

#include <fstream>
#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "Common/utils/System.h"

namespace quarn::bench {

struct ChildMemory {
  long retainedKb = -1;  // resident growth still held when the work returns, freed memory released
  long peakKb = -1;      // highest resident growth during the work
};

// The process's "VmRSS" or "VmHWM" figure in kB; -1 when the line is missing.
inline long statusKb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == key + ":") {
      long kb = -1;
      status >> kb;
      return kb;
    }
  }
  return -1;
}

// Runs `prepare` and then `work` in a forked child and measures `work` alone.
// Threads do not survive a fork, and Qt's thread pool would wait for ever for
// those it started before: whatever the child does with the pool needs a
// parent that has not used it. Each step returns false on failure; then so
// does this.
inline bool measureInChild(const std::function<bool()>& prepare, const std::function<bool()>& work,
                           ChildMemory& memory) {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    bool ok = false;
    try {
      ok = prepare();
    } catch (...) {
      ok = false;
    }
    // Memory the allocator keeps from earlier work would be reused without
    // growing the resident size; hand it back first. Writing "5" then resets
    // the peak to the current resident size.
    quarn::system::releaseFreeMemoryToSystem();
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKb("VmRSS");
    ChildMemory figures;
    try {
      ok = ok && work();
    } catch (...) {
      ok = false;
    }
    figures.peakKb = statusKb("VmHWM") - before;
    quarn::system::releaseFreeMemoryToSystem();  // what the work freed is not retained
    figures.retainedKb = statusKb("VmRSS") - before;
    const bool sent = ::write(fds[1], &figures, sizeof(figures)) == sizeof(figures);
    ::_exit(ok && sent ? 0 : 1);
  }
  ::close(fds[1]);
  const bool received = child > 0 && ::read(fds[0], &memory, sizeof(memory)) == sizeof(memory);
  ::close(fds[0]);
  int status = 1;
  if (child > 0) ::waitpid(child, &status, 0);
  return received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace quarn::bench
