/*
 * Reports memory, processor and process facts about the host. Memory, brand and package figures
 * come from optional host queries, and an empty result leaves the field's default in place. Only
 * cpuUsage keeps state between calls: one earlier sample, guarded by a mutex. threadsWithin caps a
 * request by usableProcessors, which asks the Linux scheduler and falls back to the hardware
 * thread count.
 */
#include "Velmora/sys/System.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <thread>
#include <vector>

#include <signal.h>

#if defined(__linux__)
#include <sched.h>
#endif

#include "Velmora/sys/HostStatistics.h"

namespace velmora::sys::system {

namespace {

// The previous processor sample of the whole process, all zero at start.
std::mutex gCpuSampleMutex;
host::CpuTicks gPreviousCpuSample;

}  // namespace

MemInfo readMemInfo() {
  MemInfo info;
  const auto pageSize = host::pageSizeBytes();
  const auto pages = host::vmPageCounts();
  // With 100 free, 50 inactive and 30 active pages of 4096 bytes, this gives 165 pages, or 675840
  // bytes.
  if (pageSize && pages) {
    info.availableBytes =
        (pages->freePages + pages->inactivePages + pages->activePages / 2) * *pageSize;
  }
  if (const auto total = host::totalMemoryBytes()) {
    info.totalBytes = *total;
  }
  return info;
}

float cpuUsage() {
  const auto ticks = host::cpuTicks();
  if (!ticks) {
    return 0.0f;
  }
  host::CpuTicks previous;
  {
    // Reading and replacing the sample under one lock makes each stored sample the start of at
    // most one later interval.
    const std::lock_guard<std::mutex> lock(gCpuSampleMutex);
    previous = gPreviousCpuSample;
    gPreviousCpuSample = *ticks;
  }
  return host::busyPercentBetween(previous, *ticks);
}

std::string platform() {
#if defined(__APPLE__)
  return "mac";
#elif defined(__linux__)
  return "linux";
#else
  return "unknown";
#endif
}

CpuInfo readCpuInfo() {
  CpuInfo info;
  if (auto brand = host::cpuBrand()) {
    info.brand = std::move(*brand);
  }
  if (const auto packages = host::cpuPackageCount()) {
    info.physicalCPUs = *packages;
  }
  info.logicalCPUs = std::thread::hardware_concurrency();
  return info;
}

std::uint64_t usableProcessors() {
  // hardware_concurrency may return 0; the floor of 1 keeps the upper bound in threadsWithin from
  // falling below its lower one.
  const std::uint64_t hardware = std::max(1u, std::thread::hardware_concurrency());
#if defined(__linux__)
  // A set as large as the kernel's own: machines with more than CPU_SETSIZE processors exist.
  for (std::size_t processors = std::max<std::uint64_t>(CPU_SETSIZE, hardware);
       processors <= (1u << 20); processors *= 2) {
    const std::size_t bytes = CPU_ALLOC_SIZE(processors);
    // Rounds up to whole cpu_set_t elements: 2048 processors need 256 bytes, two elements of 128.
    std::vector<cpu_set_t> set((bytes + sizeof(cpu_set_t) - 1) / sizeof(cpu_set_t));
    if (sched_getaffinity(0, bytes, set.data()) == 0) {
      const int count = CPU_COUNT_S(bytes, set.data());
      return count > 0 ? static_cast<std::uint64_t>(count) : hardware;
    }
    // EINVAL means the set is smaller than the kernel's, so a doubled one is tried; a larger set
    // cures no other error.
    if (errno != EINVAL) break;
  }
#endif
  return hardware;
}

std::uint64_t threadsWithin(std::uint64_t budget) {
  // On 8 usable processors a budget of 0 gives 1 and 64 gives 8.
  return std::clamp<std::uint64_t>(budget, 1, usableProcessors());
}

// Signal 0 delivers nothing and only checks the target; EPERM still proves that the process
// exists.
bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace velmora::sys::system
