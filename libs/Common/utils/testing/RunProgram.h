#pragma once

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace quarn::testing {

// What a program run by runProgram did.
struct ProgramResult {
  bool started = false;  // false when the program could not be started at all
  int exitStatus = -1;   // its exit status; -1 when it did not exit normally
  long peakRssKb = -1;   // its largest resident size
  std::string output;    // its standard output, when asked for

  bool succeeded() const { return started && exitStatus == 0; }
};

// Runs a program (the independent peers of tests and benchmarks: GDAL's tools, Python) from its
// argument vector and waits for it. No shell is involved, so no argument is ever interpreted;
// the program is looked up in PATH and inherits this process's environment and standard error.
// Its standard output is kept when `keepOutput` is set, else discarded.
inline ProgramResult runProgram(const std::vector<std::string>& arguments,
                                bool keepOutput = false) {
  ProgramResult result;
  if (arguments.empty()) return result;
  std::vector<char*> argv;
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  int pipeFds[2] = {-1, -1};
  if (keepOutput && ::pipe(pipeFds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (keepOutput) {
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (keepOutput) {
    ::close(pipeFds[1]);
    if (spawned == 0) {
      char buffer[4096];
      for (;;) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof(buffer));
        if (n > 0) {
          result.output.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
          break;
        }
      }
    }
    ::close(pipeFds[0]);
  }
  if (spawned != 0) return result;
  result.started = true;
  int status = 0;
  struct rusage usage {};
  if (::wait4(child, &status, 0, &usage) == child) {
    result.peakRssKb = usage.ru_maxrss;
    if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  }
  return result;
}

}  // namespace quarn::testing
