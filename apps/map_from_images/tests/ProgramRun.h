#pragma once

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace quarn::apps {

// How a test starts map_from_images.
struct Launch {
  std::string program = QUARN_MAP_FROM_IMAGES;
  std::string workingFolder;  // empty: this process's
  // Runs in the child before the program starts; false ends the child with status 127. It
  // may only make system calls (the child of a process with threads must not allocate).
  std::function<bool()> inChild;
};

// map_from_images started from its argument vector, without a shell, its standard output and
// standard error both read through one pipe, so that a test sees every message in the order
// the program wrote it and can act while it runs.
class ProgramRun {
 public:
  explicit ProgramRun(const std::vector<std::string>& arguments, const Launch& launch = {}) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(launch.program.c_str()));
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int fds[2] = {-1, -1};
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
      ::dup2(fds[1], STDOUT_FILENO);
      ::dup2(fds[1], STDERR_FILENO);
      if ((launch.inChild && !launch.inChild()) ||
          (!launch.workingFolder.empty() && ::chdir(launch.workingFolder.c_str()) != 0)) {
        ::_exit(127);
      }
      ::execve(argv[0], argv.data(), environ);
      ::_exit(127);
    }
    ::close(fds[1]);
    m_output = fds[0];
  }

  pid_t pid() const { return m_pid; }

  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  ~ProgramRun() {
    if (m_pid > 0) {
      ::kill(m_pid, SIGKILL);
      wait();
    }
    if (m_output >= 0) ::close(m_output);
  }

  // Reads until the output holds `text` (true) or the program has closed its output (false).
  bool readUntil(const std::string& text) {
    while (m_text.find(text) == std::string::npos) {
      if (!readSome()) return false;
    }
    return true;
  }

  void signal(int number) const {
    if (m_pid > 0) ::kill(m_pid, number);
  }

  // Reads the rest of the output and waits for the program; its exit status, -1 when it
  // could not be started or did not exit by itself.
  int wait() {
    while (readSome()) {
    }
    if (m_pid <= 0) return m_status;
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return m_status;
  }

  // All the program has written so far.
  const std::string& output() const { return m_text; }

 private:
  bool readSome() {
    if (m_output < 0) return false;
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(m_output, buffer, sizeof(buffer));
      if (n > 0) {
        m_text.append(buffer, static_cast<std::size_t>(n));
        return true;
      }
      if (n < 0 && errno == EINTR) continue;
      ::close(m_output);
      m_output = -1;
      return false;
    }
  }

  pid_t m_pid = -1;
  int m_output = -1;
  int m_status = -1;
  std::string m_text;
};

// The program's exit status and everything it wrote, once it has ended.
struct RunResult {
  int status = -1;
  std::string output;
};

inline RunResult runMapFromImages(const std::vector<std::string>& arguments,
                                  const Launch& launch = {}) {
  ProgramRun run(arguments, launch);
  RunResult result;
  result.status = run.wait();
  result.output = run.output();
  return result;
}

// The names in a folder, sorted; empty when it does not exist.
inline std::vector<std::string> folderContent(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace quarn::apps
