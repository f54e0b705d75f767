#include "Velmora/sys/System.h"

#include <mutex>
#include <thread>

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

}  // namespace velmora::sys::system
