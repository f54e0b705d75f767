#pragma once

#include <functional>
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
  constexpr int kSkipCode = 77;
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
        ::_exit(kSkipCode);
      }
    }
    if (!stderrFile.empty()) {
      const int fd = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0) {
        ::_exit(kSkipCode);
      }
      ::close(fd);
    }
    bool passed = false;
    try {
      passed = scenario();
    } catch (...) {
      passed = false;
    }
    ::_exit(passed ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return ChildResult::FAILED;
  }
  switch (WEXITSTATUS(status)) {
    case 0:
      return ChildResult::PASSED;
    case kSkipCode:
      return ChildResult::SKIPPED;
    default:
      return ChildResult::FAILED;
  }
}

}  // namespace velmora::sys::testing
