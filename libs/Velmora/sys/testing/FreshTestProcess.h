#pragma once

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <gtest/gtest.h>

extern char** environ;

namespace velmora::sys::testing {

// Starts this test binary afresh (no shell, no fork of this process and its threads) running
// only the current test, with `variable`=`value` added to its environment, and returns its
// process id without waiting; -1 when it cannot be started. The test, run from its start in
// the child, finds the variable set and plays the child's part. Its standard output (the test
// framework's lines) is dropped; its standard error is the test's.
//
// The child's temporary folder (TMPDIR) is `temporaryFolder`, which the caller removes with
// everything in it once the child has ended: the child usually ends with _exit or a signal,
// past the destructors that would remove what its run of the test made there (the fixture's
// folders, the isolated user folders).
inline pid_t startCurrentTestInFreshProcess(const std::string& variable, const std::string& value,
                                            const std::string& temporaryFolder) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (test == nullptr) return -1;
  std::error_code error;
  const std::string binary = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) return -1;

  std::string filter =
      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  std::string marker = variable + "=" + value;
  std::string temporary = "TMPDIR=" + temporaryFolder;
  std::vector<char*> arguments{const_cast<char*>(binary.c_str()), filter.data(), nullptr};
  std::vector<char*> environment;
  const auto replaced = [&](const char* entry) {
    for (const std::string* added : {&marker, &temporary}) {
      const std::size_t nameLength = added->find('=') + 1;
      if (std::strncmp(entry, added->c_str(), nameLength) == 0) return true;
    }
    return false;
  };
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (!replaced(*entry)) environment.push_back(*entry);
  environment.push_back(marker.data());
  environment.push_back(temporary.data());
  environment.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return -1;
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const int spawned = ::posix_spawn(&child, binary.c_str(), &actions, nullptr, arguments.data(),
                                    environment.data());
  ::posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : -1;
}

}  // namespace velmora::sys::testing
