#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Velmora/sys/testing/RunAsUnprivileged.h"

extern char** environ;

namespace velmora::sys::testing {

// Set in the environment of the fresh test process that runs a small-disk scenario.
constexpr const char* kSmallDiskChildVariable = "VELMORA_SMALL_DISK_CHILD";

namespace detail {

// Forks a child in which writing more than `bytes` into a new folder fails, and runs
// `scenario(folder)` there. Only sound in a process that has started no threads yet: a
// forked child has none of its parent's threads, so anything waiting on them (a library's
// worker pool) waits forever.
inline ChildResult runInForkedChild(std::size_t bytes,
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

inline int exitCodeOf(ChildResult result) {
  switch (result) {
    case ChildResult::PASSED:
      return 0;
    case ChildResult::SKIPPED:
      return kChildSkipCode;
    default:
      return 1;
  }
}

// Starts this test binary afresh (no shell) running only the current test, with the marker
// set, and waits for it. Its standard output (the test framework's lines) is dropped; its
// standard error, where a scenario reports, is the test's.
inline ChildResult rerunCurrentTestInFreshProcess() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (test == nullptr) return ChildResult::SKIPPED;
  std::error_code error;
  const std::string binary = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) return ChildResult::SKIPPED;

  std::string filter =
      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  std::string marker = std::string(kSmallDiskChildVariable) + "=1";
  std::vector<char*> arguments{const_cast<char*>(binary.c_str()), filter.data(), nullptr};
  std::vector<char*> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) environment.push_back(*entry);
  environment.push_back(marker.data());
  environment.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return ChildResult::SKIPPED;
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const int spawned = ::posix_spawn(&child, binary.c_str(), &actions, nullptr, arguments.data(),
                                    environment.data());
  ::posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? waitForChild(child) : ChildResult::SKIPPED;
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
// Earlier tests of the same process may have started threads, so the test is first run again
// in a fresh process of its own, which forks the child at this call and exits with its result.
// That process runs the test from its start, so a test makes this call once.
inline ChildResult runOnSmallDisk(std::size_t bytes,
                                  const std::function<bool(const std::string&)>& scenario) {
  if (std::getenv(kSmallDiskChildVariable) != nullptr)
    ::_exit(detail::exitCodeOf(detail::runInForkedChild(bytes, scenario)));
  return detail::rerunCurrentTestInFreshProcess();
}

}  // namespace velmora::sys::testing
