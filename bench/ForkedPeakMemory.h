#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

// Peak memory of work done in a forked child, so that the benchmark program's own earlier
// allocations and freed pages do not blur the figure.
namespace quarn::bench {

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

// The two figures that work returns in a forked child, or nothing when the child fails.
inline std::optional<std::pair<long, long>> figuresOfChild(
    const std::function<std::pair<long, long>()>& work) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    const std::pair<long, long> figures = work();
    const std::string text = std::to_string(figures.first) + " " + std::to_string(figures.second);
    const ssize_t written = write(pipeEnds[1], text.data(), text.size());
    _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
  }
  close(pipeEnds[1]);
  std::string text(64, '\0');
  const ssize_t got = read(pipeEnds[0], text.data(), text.size());
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || got <= 0) return std::nullopt;
  std::pair<long, long> figures{-1, -1};
  std::istringstream(text.substr(0, static_cast<std::size_t>(got))) >> figures.first >> figures.second;
  return figures;
}

}  // namespace quarn::bench
