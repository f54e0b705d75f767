#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace quarn::bench {

// What one stage of work cost a process.
struct StageCost {
  double wallS = 0.0;
  double cpuS = 0.0;    // user and system time of every thread of the process (and, for
                        // stages that start programs, of its waited-for children)
  double peakMb = 0.0;  // the process's peak resident size at the end of the stage
  double minorFaults = 0.0;
};

// Measures stages in the calling process: each stage's cost runs from the previous mark.
class StageClock {
 public:
  StageClock() { mark(); }

  StageCost stage() {
    const Sample before = m_last;
    mark();
    StageCost cost;
    cost.wallS = std::chrono::duration<double>(m_last.time - before.time).count();
    cost.cpuS = m_last.cpuS - before.cpuS;
    cost.peakMb = m_last.peakMb;
    cost.minorFaults = m_last.minorFaults - before.minorFaults;
    return cost;
  }

 private:
  struct Sample {
    std::chrono::steady_clock::time_point time;
    double cpuS = 0.0;
    double peakMb = 0.0;
    double minorFaults = 0.0;
  };

  static double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  }

  void mark() {
    rusage self{};
    rusage children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    m_last.time = std::chrono::steady_clock::now();
    m_last.cpuS = seconds(self.ru_utime) + seconds(self.ru_stime) + seconds(children.ru_utime) +
                  seconds(children.ru_stime);
    m_last.peakMb = static_cast<double>(self.ru_maxrss) / 1024.0;  // ru_maxrss is in kB
    m_last.minorFaults = static_cast<double>(self.ru_minflt + children.ru_minflt);
  }

  Sample m_last;
};

// A field of /proc/self/status ("VmRSS", "VmHWM") in kB; -1 when it is missing.
inline long statusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

// Resets the peak resident size to the current one and returns that, in kB: clearing the
// reference bits with "5" also resets the peak.
inline long resetPeakKb() {
  std::ofstream("/proc/self/clear_refs") << "5";
  return statusKb("VmRSS");
}

// Runs `work` in a forked child and hands back what it returned: a trivially copyable value,
// passed through a pipe. The child starts with this process's memory but only the calling
// thread, so the parent must not have started libraries that keep thread pools (OpenCV's TBB
// arena) before. Empty when the child fails or throws.
template <typename Work>
auto runInChild(Work&& work) -> std::optional<std::invoke_result_t<Work>> {
  using Result = std::invoke_result_t<Work>;
  static_assert(std::is_trivially_copyable_v<Result>);
  int ends[2];
  if (pipe(ends) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    close(ends[0]);
    // Whatever happens, the child never returns into the benchmark's own code.
    int exitCode = 1;
    try {
      const Result result = work();
      const ssize_t written = write(ends[1], &result, sizeof result);
      exitCode = written == static_cast<ssize_t>(sizeof result) ? 0 : 1;
    } catch (...) {
    }
    _exit(exitCode);
  }
  close(ends[1]);
  Result result{};
  std::size_t got = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(&result);
  while (got < sizeof result) {
    const ssize_t n = read(ends[0], bytes + got, sizeof result - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (got != sizeof result || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return result;
}

// Three figures that work measured in a forked child; false when the child failed.
using ChildFigures = std::array<long, 3>;

inline bool runForked(const std::function<ChildFigures()>& work, ChildFigures& figures) {
  const std::optional<ChildFigures> measured = runInChild(work);
  if (measured) figures = *measured;
  return measured.has_value();
}

}  // namespace quarn::bench
