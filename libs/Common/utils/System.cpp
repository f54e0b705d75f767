/*
 * Estimates the memory still available and wraps the tcmalloc calls. availableRAMMB() gathers
 * optional figures from the allocator and the host, and the functions in detail turn them into
 * megabytes without querying anything themselves. Calls into the allocator come after
 * isTCMallocAware(), because the weak symbols may be null.
 */
#include "Common/utils/System.h"

#include <gperftools/malloc_extension_c.h>

#include <array>
#include <cmath>

#include "Velmora/sys/HostStatistics.h"

// The executable chooses its allocator, so the library only refers to tcmalloc weakly: these are
// null unless the program runs on tcmalloc (linked in, or preloaded).
#pragma weak MallocExtension_GetNumericProperty
#pragma weak MallocExtension_GetStats
#pragma weak MallocExtension_ReleaseFreeMemory
#pragma weak MallocExtension_ReleaseToSystem

namespace quarn::system {

namespace detail {

double systemAvailableKB(std::optional<std::uint64_t> pageSizeBytes,
                         std::optional<std::uint64_t> freePages,
                         std::optional<std::uint64_t> inactivePages) {
  if (!pageSizeBytes || !freePages || !inactivePages) return 1.0;
  // 64-bit sums, as readMemInfo forms them, so that the two figures never disagree.
  const std::uint64_t pages = *freePages + *inactivePages;
  return std::trunc(static_cast<double>(pages * *pageSizeBytes) / 1024.0);
}

std::uint64_t availableRAMMB(double systemKB, std::optional<std::size_t> allocatorFreeBytes) {
  // The cast truncates, so adding 0.5 first rounds to nearest: 1536 kB gives 2, 1535 kB gives 1.
  std::uint64_t megabytes = static_cast<std::uint64_t>(systemKB / 1024.0 + 0.5);
  // Integer division drops the remainder: 2097151 free bytes add 1.
  if (allocatorFreeBytes) megabytes += *allocatorFreeBytes / (1024 * 1024);
  return megabytes;
}

}  // namespace detail

std::uint64_t availableRAMMB() {
  logTCMallocStats(quarn::log::LogLevel::INFO);

  std::size_t freeBytes = 0;
  std::optional<std::size_t> allocatorFreeBytes;
  // The order matters: the awareness test must short-circuit before the weak function is called. A
  // zero return leaves allocatorFreeBytes empty, so nothing is added.
  if (isTCMallocAware() &&
      MallocExtension_GetNumericProperty("tcmalloc.pageheap_free_bytes", &freeBytes) != 0) {
    allocatorFreeBytes = freeBytes;
  }

  const auto pageSize = velmora::sys::host::pageSizeBytes();
  const auto counts = velmora::sys::host::vmPageCounts();
  std::optional<std::uint64_t> freePages;
  std::optional<std::uint64_t> inactivePages;
  // Without counts both figures stay empty, which selects the 1 kB default in systemAvailableKB.
  if (counts) {
    freePages = counts->freePages;
    inactivePages = counts->inactivePages;
  }
  return detail::availableRAMMB(detail::systemAvailableKB(pageSize, freePages, inactivePages),
                                allocatorFreeBytes);
}

void logTCMallocStats(quarn::log::LogLevel level) {
  if (static_cast<int>(level) > static_cast<int>(quarn::log::LogLevel::DEBUG)) return;
  // Tested before the report is built, so a suppressed level costs no statistics call.
  if (quarn::log::getLogLevel() < level) return;
  if (!isTCMallocAware()) {
    QUARN_LOG(level) << "\n" << kStatisticsNotAvailable;
    return;
  }
  std::array<char, 2048> buffer{};
  MallocExtension_GetStats(buffer.data(), static_cast<int>(buffer.size()));
  // Guarantees a terminator for the stream even if the report fills the buffer.
  buffer.back() = '\0';
  QUARN_LOG(level) << "\n" << buffer.data();
}

// The address of one weak symbol stands for all four, which relies on them coming from the same
// library.
bool isTCMallocAware() { return MallocExtension_GetStats != nullptr; }

void releaseFreeMemoryToSystem() {
  if (isTCMallocAware()) MallocExtension_ReleaseFreeMemory();
}

void releaseFreeMemoryToSystem(std::size_t bytes) {
  if (isTCMallocAware()) MallocExtension_ReleaseToSystem(bytes);
}

}  // namespace quarn::system
