#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::sys::testing {

// Outcome of a scenario run in a child process.
enum class ChildResult { PASSED, FAILED, SKIPPED };

// The exit code of a child that could not set up its scenario.
constexpr int kChildSkipCode = 77;

// Waits for a child that exits with 0 (passed), kChildSkipCode (skipped) or anything else, or
// is killed (failed).
inline ChildResult waitForChild(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return ChildResult::FAILED;
  }
  switch (WEXITSTATUS(status)) {
    case 0:
      return ChildResult::PASSED;
    case kChildSkipCode:
      return ChildResult::SKIPPED;
    default:
      return ChildResult::FAILED;
  }
}

// Ends a forked child with the scenario's result: 0 when it returns true, 1 when it returns
// false or throws.
[[noreturn]] inline void exitWithResultOf(const std::function<bool()>& scenario) {
  bool passed = false;
  try {
    passed = scenario();
  } catch (...) {
    passed = false;
  }
  ::_exit(passed ? 0 : 1);
}

// Permission bits do not stop root, and the tests run as root in CI. This
// runs `scenario` in a forked child that, when started as root, first takes
// the identity of the user "nobody", so that unreadable and unremovable
// folders behave as they do for ordinary users. The child writes its
// standard error into `stderrFile` when that is not empty. `scenario`
// returns true for success. SKIPPED when the child cannot drop root rights.
//
// Folders the child must use have to be accessible to "nobody"
// (chmod 0777) when the test runs as root.
inline ChildResult runAsUnprivileged(const std::function<bool()>& scenario,
                                     const std::string& stderrFile = std::string()) {
  const pid_t child = ::fork();
  if (child < 0) {
    return ChildResult::SKIPPED;
  }
  if (child == 0) {
    if (::geteuid() == 0) {
      const struct passwd* nobody = ::getpwnam("nobody");
      const uid_t uid = nobody ? nobody->pw_uid : 65534;
      const gid_t gid = nobody ? nobody->pw_gid : 65534;
      if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 ||
          ::geteuid() == 0) {
        ::_exit(kChildSkipCode);
      }
    }
    if (!stderrFile.empty()) {
      const int fd = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0) {
        ::_exit(kChildSkipCode);
      }
      ::close(fd);
    }
    exitWithResultOf(scenario);
  }
  return waitForChild(child);
}

// Inside a scenario of runAsUnprivileged: ends the child as SKIPPED unless the
// unprivileged user can read and search (or run) every one of `paths`. A
// checkout below an owner-only folder (mktemp -d makes one) hides the programs
// and samples from that user; that says nothing about the code under test.
inline void skipChildUnlessReachable(std::initializer_list<std::string> paths) {
  for (const std::string& path : paths) {
    if (::access(path.c_str(), R_OK | X_OK) != 0) {
      ::_exit(kChildSkipCode);
    }
  }
}

}  // namespace velmora::sys::testing
