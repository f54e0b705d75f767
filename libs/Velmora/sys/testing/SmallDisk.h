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
#include <sys/stat.h>
#include <unistd.h>

#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/FreshTestProcess.h"
#include "Velmora/sys/testing/RunAsUnprivileged.h"

namespace velmora::sys::testing {

// Set in the environment of the fresh test process that runs a small-disk scenario.
constexpr const char* kSmallDiskChildVariable = "VELMORA_SMALL_DISK_CHILD";
// Set in the environment of the fresh test process that runs a read-only-volume scenario.
constexpr const char* kReadOnlyVolumeChildVariable = "VELMORA_READ_ONLY_VOLUME_CHILD";

namespace detail {

// In the fresh test process: mounts an empty tmpfs on `folder` with the mount `flags` and
// `options`, in a mount namespace of this thread's own, so the machine never sees it. False
// where this process may not mount (not root).
inline bool mountPrivateTmpfs(const std::string& folder, unsigned long flags,
                              const std::string& options) {
  return ::unshare(CLONE_NEWNS) == 0 &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("tmpfs", folder.c_str(), "tmpfs", flags, options.c_str()) == 0;
}

// In the fresh test process: makes writing more than `bytes` into `folder` fail, runs
// `scenario(folder)` on this thread and exits with its result. The mount namespace is this
// thread's own, so threads that the scenario starts see the small disk and threads started
// earlier do not; the file-size limit holds for every thread. Without `mayMount`, always the
// file-size limit.
[[noreturn]] inline void runScenarioAndExit(const std::string& folder, std::size_t bytes,
                                            const std::function<bool(const std::string&)>& scenario,
                                            bool mayMount = true) {
  const std::string size = "size=" + std::to_string(bytes);
  const bool mounted = mayMount && mountPrivateTmpfs(folder, 0, size);
  if (!mounted) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(kChildSkipCode);
  }
  exitWithResultOf([&] { return scenario(folder); });
}

// Runs the current test afresh in a child process with `variable` naming a new empty
// temporary folder, waits for it and removes the folder and the child's temporary files.
inline ChildResult rerunCurrentTestOnTemporaryFolder(const char* variable) {
  namespace fs = std::filesystem;
  std::string folder = (fs::temp_directory_path() / "quarn_test_volume.XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) return ChildResult::SKIPPED;
  // Apart from the volume, which the child mounts over.
  const file::UniqueTemporaryDir childTemporary;
  const pid_t child =
      startCurrentTestInFreshProcess(variable, folder, childTemporary.path().toStdString());
  const ChildResult result = child > 0 ? waitForChild(child) : ChildResult::SKIPPED;
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return result;
}

}  // namespace detail

// Runs `scenario(folder)` in a child process in which writing more than `bytes` into `folder`
// fails as on a full disk. Where the child may mount (root), `folder` is a tmpfs of that size
// in a mount namespace of the child's own, so the machine never sees it and it vanishes with
// the child; elsewhere the child runs under a file-size limit (RLIMIT_FSIZE, with SIGXFSZ
// ignored so that the write fails with EFBIG instead of killing it). The limit applies to each
// file, so a scenario makes the failing write one file larger than `bytes`, and prepares the
// big inputs it reads before the call. `scenario` returns true for success; what it finds
// wrong it should print to standard error, which the test's output shows.
//
// With `mayMount` false the child always runs under the file-size limit: the volume keeps its
// own free space, so a check of the free space before the work passes and the writes fail
// later, as when another program fills the disk during a run.
//
// The child is not a fork of this process, whose earlier tests may have started threads that a
// fork would lack (a library's worker pool, waited on forever): it is the test binary started
// again, running only this test, which reaches this call and runs the scenario there. The test
// runs from its start in the child, so it makes this call once.
inline ChildResult runOnSmallDisk(std::size_t bytes,
                                  const std::function<bool(const std::string&)>& scenario,
                                  bool mayMount = true) {
  if (const char* folder = std::getenv(kSmallDiskChildVariable))
    detail::runScenarioAndExit(folder, bytes, scenario, mayMount);
  return detail::rerunCurrentTestOnTemporaryFolder(kSmallDiskChildVariable);
}

// Runs `scenario(folder)` in a fresh test process, as runOnSmallDisk does, in which `folder` is
// an empty volume mounted read-only (a tmpfs in a mount namespace of the child's own): what
// a read-only USB stick or a remounted disk gives, which a folder without write permission
// does not. SKIPPED where the child may not mount (not root).
inline ChildResult runOnReadOnlyVolume(const std::function<bool(const std::string&)>& scenario) {
  if (const char* folder = std::getenv(kReadOnlyVolumeChildVariable)) {
    if (!detail::mountPrivateTmpfs(folder, MS_RDONLY, "size=1m")) ::_exit(kChildSkipCode);
    exitWithResultOf([&] { return scenario(folder); });
  }
  return detail::rerunCurrentTestOnTemporaryFolder(kReadOnlyVolumeChildVariable);
}

// Inside a scenario of runOnSmallDisk: ends the child as SKIPPED unless `folder` is the small
// volume itself, where a write past its size fails with ENOSPC as on a full disk; under the
// file-size limit it fails with EFBIG instead, which a test of the full-disk report cannot use.
inline void skipChildUnlessOnSmallVolume(const std::string& folder) {
  struct stat own {};
  struct stat parent {};
  const std::string above = std::filesystem::path(folder).parent_path().string();
  if (::stat(folder.c_str(), &own) != 0 || ::stat(above.c_str(), &parent) != 0 ||
      own.st_dev == parent.st_dev) {
    ::_exit(kChildSkipCode);
  }
}

}  // namespace velmora::sys::testing
