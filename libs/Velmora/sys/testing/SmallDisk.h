#pragma once

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "Velmora/sys/testing/RunAsUnprivileged.h"

namespace velmora::sys::testing {

// Runs `scenario(folder)` in a forked child in which writing more than `bytes` into `folder`
// fails as on a full disk. Where the child may mount (root), `folder` is a tmpfs of that size
// in a mount namespace of the child's own, so the machine never sees it and it vanishes with
// the child; elsewhere the child runs under a file-size limit (RLIMIT_FSIZE, with SIGXFSZ
// ignored so that the write fails with EFBIG instead of killing it). The limit applies to each
// file, so a scenario makes the failing write one file larger than `bytes`, and prepares the
// big inputs it reads before the call. `scenario` returns true for success; what it finds
// wrong it should print to standard error, which the test's output shows.
inline ChildResult runOnSmallDisk(std::size_t bytes,
                                  const std::function<bool(const std::string&)>& scenario) {
  namespace fs = std::filesystem;
  std::string folder = (fs::temp_directory_path() / "quarn_small_disk.XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) return ChildResult::SKIPPED;

  const pid_t child = ::fork();
  if (child == 0) {
    const std::string size = "size=" + std::to_string(bytes);
    const bool mounted = ::unshare(CLONE_NEWNS) == 0 &&
                         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                         ::mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
    if (!mounted) {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{bytes, bytes};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(kChildSkipCode);
    }
    exitWithResultOf([&] { return scenario(folder); });
  }
  const ChildResult result = child > 0 ? waitForChild(child) : ChildResult::SKIPPED;
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return result;
}

}  // namespace velmora::sys::testing
