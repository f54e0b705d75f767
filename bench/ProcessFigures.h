#pragma once

// Figures of the calling process and of the machine that benchmarks put beside their timings.

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <vector>

namespace quarn::bench {

// The machine's one-minute load average.
inline double oneMinuteLoad() {
  std::ifstream load("/proc/loadavg");
  double oneMinute = 0.0;
  load >> oneMinute;
  return oneMinute;
}

// User and system seconds of every thread of the calling process so far.
inline double processCpuSeconds() {
  rusage self{};
  getrusage(RUSAGE_SELF, &self);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(self.ru_utime) + seconds(self.ru_stime);
}

// The middle value of runs' figures (the upper of the two middle ones for an even count).
inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace quarn::bench
