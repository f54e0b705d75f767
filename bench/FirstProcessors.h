#pragma once

// Holds a benchmark to part of the machine, as taskset would.

#include <sched.h>

#include <cstdint>

// The first `count` processors of the calling thread's affinity set; all of them for 0.
inline cpu_set_t firstProcessors(int count) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  sched_getaffinity(0, sizeof allowed, &allowed);
  if (count == 0) return allowed;
  cpu_set_t chosen;
  CPU_ZERO(&chosen);
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) {
      CPU_SET(cpu, &chosen);
      ++taken;
    }
  }
  return chosen;
}

// Restricts the calling thread, and the threads it starts, to the first `count` processors of
// its affinity set; the number it then has.
inline std::uint64_t restrictToFirstProcessors(int count) {
  const cpu_set_t chosen = firstProcessors(count);
  sched_setaffinity(0, sizeof chosen, &chosen);
  return static_cast<std::uint64_t>(CPU_COUNT(&chosen));
}
