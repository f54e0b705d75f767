#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace velmora::sys::system {

struct MemInfo {
  std::uint64_t availableBytes = 1;  // free + inactive + half the active memory
  std::uint64_t totalBytes = 1;      // physical memory
};

struct CpuInfo {
  std::string brand;              // processor brand text; empty when unknown
  std::int64_t physicalCPUs = 0;  // processor packages; 0 when unknown
  std::uint64_t logicalCPUs = 0;  // hardware threads (std::thread::hardware_concurrency)
};

// Available and total physical memory in bytes. A field whose system query
// fails keeps its value 1. Never throws.
MemInfo readMemInfo();

// Share of busy processor time (user + system) since the previous call from
// any thread, in percent; the first call measures since boot. 0 when no
// tick passed or the counters cannot be read. Thread-safe.
float cpuUsage();

// "mac" on macOS, "linux" on Linux, "unknown" elsewhere (chosen at compile
// time).
std::string platform();

// Brand text, processor packages and hardware threads. Never throws.
CpuInfo readCpuInfo();

// The processors the calling thread may run on: its CPU affinity set (taskset, a container's
// cpuset), which threads it starts inherit; the hardware threads where the system cannot tell;
// at least 1. Worker pools are sized from it. Never throws.
std::uint64_t usableProcessors();

// The threads a pool asked for `budget` of them (a run's thread setting) starts: no more than
// usableProcessors(), so that a budget above the process's CPU set does not oversubscribe it;
// at least 1. Never throws.
std::uint64_t threadsWithin(std::uint64_t budget);

// Whether a process of id `pid` exists, whoever runs it (one not yet reaped counts). Where the
// system cannot tell, it counts as running, so that callers keep what it may still use.
bool processRuns(pid_t pid);

}  // namespace velmora::sys::system
