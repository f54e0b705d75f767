#include "Velmora/sys/System.h"

#include <mutex>
#include <thread>

#include "Velmora/sys/detail/HostStatistics.h"

namespace velmora::sys::system {

namespace {

// The previous processor sample of the whole process, all zero at start.
std::mutex gCpuSampleMutex;
detail::CpuTicks gPreviousCpuSample;

}  // namespace

MemInfo readMemInfo() {
  MemInfo info;
  const auto pageSize = detail::pageSizeBytes();
  const auto pages = detail::vmPageCounts();
  if (pageSize && pages) {
    info.availableBytes =
        (pages->freePages + pages->inactivePages + pages->activePages / 2) * *pageSize;
  }
  if (const auto total = detail::totalMemoryBytes()) {
    info.totalBytes = *total;
  }
  return info;
}

float cpuUsage() {
  const auto ticks = detail::cpuTicks();
  if (!ticks) {
    return 0.0f;
  }
  detail::CpuTicks previous;
  {
    const std::lock_guard<std::mutex> lock(gCpuSampleMutex);
    previous = gPreviousCpuSample;
    gPreviousCpuSample = *ticks;
  }
  return detail::busyPercentBetween(previous, *ticks);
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
  if (auto brand = detail::cpuBrand()) {
    info.brand = std::move(*brand);
  }
  if (const auto packages = detail::cpuPackageCount()) {
    info.physicalCPUs = *packages;
  }
  info.logicalCPUs = std::thread::hardware_concurrency();
  return info;
}

}  // namespace velmora::sys::system
