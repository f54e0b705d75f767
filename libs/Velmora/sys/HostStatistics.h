#pragma once

// Linux stand-ins for the macOS host queries (Mach host statistics and
// sysctlbyname) behind velmora::sys::system and quarn::system. Every query
// answers std::nullopt when its source cannot be read or parsed, so that the
// callers keep their documented defaults. Nothing throws, logs or keeps
// state; all functions may run on any thread.
//
// The parse* functions take the text of the /proc file and are what the
// queries use; they exist separately so that tests can feed fixture texts.

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::sys::host {

// Virtual-memory page counts, as host_statistics64(HOST_VM_INFO) gives them.
struct VmPageCounts {
  std::uint64_t freePages = 0;      // MemFree
  std::uint64_t inactivePages = 0;  // Inactive
  std::uint64_t activePages = 0;    // Active
};

// Processor ticks summed over all processors since boot, as
// host_statistics(HOST_CPU_LOAD_INFO) gives them. Units are the kernel's
// clock ticks (USER_HZ); only differences between two samples matter.
struct CpuTicks {
  std::uint64_t user = 0;
  std::uint64_t system = 0;
  std::uint64_t idle = 0;
  std::uint64_t nice = 0;
};

// Page size in bytes (sysconf(_SC_PAGESIZE)); host_page_size.
std::optional<std::uint64_t> pageSizeBytes();

// Free, inactive and active pages from /proc/meminfo.
std::optional<VmPageCounts> vmPageCounts();

// Physical memory in bytes (MemTotal of /proc/meminfo); sysctl "hw.memsize".
std::optional<std::uint64_t> totalMemoryBytes();

// Aggregated tick counters (first "cpu" line of /proc/stat).
std::optional<CpuTicks> cpuTicks();

// Processor brand text ("model name" of /proc/cpuinfo); sysctl
// "machdep.cpu.brand_string".
std::optional<std::string> cpuBrand();

// Number of processor packages (distinct "physical id" values of
// /proc/cpuinfo, 1 when none is listed); sysctl "hw.packages".
std::optional<std::int64_t> cpuPackageCount();

// Parsers of the file texts behind the queries above.

// MemFree, Inactive and Active (kB) converted to whole pages of
// `pageSizeBytes`. Empty when a field is missing or malformed or the page
// size is 0.
std::optional<VmPageCounts> parseVmPageCounts(const std::string& meminfoText,
                                              std::uint64_t pageSizeBytes);

// MemTotal (kB) in bytes; empty when missing or malformed.
std::optional<std::uint64_t> parseTotalMemoryBytes(const std::string& meminfoText);

// The first line starting with "cpu " of /proc/stat: "cpu user nice system
// idle [iowait irq softirq ...]". Linux splits the time into more states
// than Mach's four, so they are folded in keeping the busy/idle split:
// system = system + irq + softirq, idle = idle + iowait (the optional fields
// count 0 when absent). Empty when the line is missing or holds fewer than
// four numbers.
std::optional<CpuTicks> parseCpuTicks(const std::string& statText);

// The value of the first "model name" line, without surrounding blanks.
// Empty when there is no such line.
std::optional<std::string> parseCpuBrand(const std::string& cpuinfoText);

// The number of distinct "physical id" values; 1 when none is listed.
// Empty when the text is empty or a "physical id" value is not a number.
std::optional<std::int64_t> parseCpuPackageCount(const std::string& cpuinfoText);

// Busy share in percent between two samples: (user + system) differences
// over (user + system + idle) differences, each taken as a 32-bit unsigned
// subtraction (so a counter that wrapped at 32 bits still gives the right
// difference); nice counts nowhere. 0 when no tick passed.
float busyPercentBetween(const CpuTicks& previous, const CpuTicks& current);

}  // namespace velmora::sys::host
