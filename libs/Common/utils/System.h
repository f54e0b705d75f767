#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "Common/utils/Log.h"

// Memory figures for the processing pipeline and the tcmalloc allocator
// (gperftools). Each program chooses whether it runs on tcmalloc (the
// application and the benchmarks do, tests and sanitizer builds do not); the
// allocator functions find out at run time and do without it. No state of
// their own; any thread may call them.
namespace quarn::system {

// The text that stands for the allocator's statistics when the program does
// not run on tcmalloc.
inline constexpr const char* kStatisticsNotAvailable =
    "tcmalloc statistics not available: the program runs on another allocator";

// Megabytes the process may still use: the system's free and inactive memory
// (rounded to the nearest megabyte) plus the bytes the allocator holds free
// in its page heap (whole megabytes; nothing without tcmalloc). Logs the
// allocator's statistics at INFO level first. A failing system query counts
// as 1 kB, so 0 MB.
std::uint64_t availableRAMMB();

// One record at `level` holding a line break and the allocator's statistics
// report (at most 2047 characters), or kStatisticsNotAvailable without
// tcmalloc. Only levels up to DEBUG are logged, and only when the log
// threshold admits them; VERBOSE never is.
void logTCMallocStats(quarn::log::LogLevel level);

// True when the program runs on tcmalloc.
bool isTCMallocAware();

// Asks tcmalloc to return all its free pages to the system; nothing without it.
void releaseFreeMemoryToSystem();

// Asks tcmalloc to return `bytes` of its free pages to the system; nothing
// without it.
void releaseFreeMemoryToSystem(std::size_t bytes);

namespace detail {

// Kilobytes of free and inactive system memory: (freePages + inactivePages)
// times pageSizeBytes, divided by 1024 and truncated. Any missing figure
// gives the failure default of 1 kB.
double systemAvailableKB(std::optional<std::uint64_t> pageSizeBytes,
                         std::optional<std::uint64_t> freePages,
                         std::optional<std::uint64_t> inactivePages);

// The result of availableRAMMB from its inputs: systemKB / 1024 rounded to
// the nearest megabyte (halves up), plus allocatorFreeBytes in whole
// megabytes when the allocator answered.
std::uint64_t availableRAMMB(double systemKB, std::optional<std::size_t> allocatorFreeBytes);

}  // namespace detail

}  // namespace quarn::system
