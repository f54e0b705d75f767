/*
 * Feeds fixed texts in the format of the Linux /proc files to the parsers for memory, CPU ticks
 * and CPU identity, and checks the busy percentage computed from two tick samples. The parsers
 * return an optional, so missing or malformed input shows up as nullopt and not as a zero that
 * could pass for a reading. The last test alone queries the running machine, and apart from the
 * page size its checks apply to Linux only.
 */
#include "Velmora/sys/HostStatistics.h"

#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace velmora::sys::host {
namespace {

const char* const kMeminfo =
    "MemTotal:       16318720 kB\n"
    "MemFree:         1048576 kB\n"
    "MemAvailable:    9000000 kB\n"
    "Active:          4096000 kB\n"
    "Inactive:        2048000 kB\n"
    "Active(anon):    1000000 kB\n"
    "Inactive(anon):   500000 kB\n"
    "HugePages_Total:       0\n";

TEST(HostStatisticsMeminfo, convertsKilobytesToPages) {
  // The page size is in bytes and the text in kB: with 4096-byte pages, 1048576 kB become 262144
  // pages.
  const auto counts = parseVmPageCounts(kMeminfo, 4096);
  ASSERT_TRUE(counts);
  EXPECT_EQ(counts->freePages, 1048576u / 4);
  EXPECT_EQ(counts->inactivePages, 2048000u / 4);  // not Inactive(anon)
  EXPECT_EQ(counts->activePages, 4096000u / 4);
  EXPECT_EQ(parseTotalMemoryBytes(kMeminfo), std::optional<std::uint64_t>(16318720ull * 1024));
}

TEST(HostStatisticsMeminfo, partialPagesAreDropped) {
  // 6 kB are 6144 bytes, which is one page of 4096 with 2048 bytes left over; 3 kB are 3072 bytes
  // and do not fill a page.
  const auto counts = parseVmPageCounts("MemFree: 6 kB\nActive: 3 kB\nInactive: 0 kB\n", 4096);
  ASSERT_TRUE(counts);
  EXPECT_EQ(counts->freePages, 1u);
  EXPECT_EQ(counts->activePages, 0u);
  EXPECT_EQ(counts->inactivePages, 0u);
}

TEST(HostStatisticsMeminfo, malformedTextGivesNothing) {
  struct Case {
    std::string text;
  };
  const Case cases[] = {
      {""},
      {"garbage"},
      {"MemFree: 10 kB\nActive: 10 kB\n"},                    // Inactive missing
      {"MemFree: abc kB\nActive: 10 kB\nInactive: 10 kB\n"},  // not a number
      {"MemFree: -5 kB\nActive: 10 kB\nInactive: 10 kB\n"},
      {"MemFree: 5x kB\nActive: 10 kB\nInactive: 10 kB\n"},
      {"MemFree:\nActive: 10 kB\nInactive: 10 kB\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseVmPageCounts(c.text, 4096), std::nullopt);
  }
  // A page size of zero cannot divide anything, so even well-formed text gives no counts.
  EXPECT_EQ(parseVmPageCounts(kMeminfo, 0), std::nullopt);
  EXPECT_EQ(parseTotalMemoryBytes("MemFree: 1 kB\n"), std::nullopt);
  EXPECT_EQ(parseTotalMemoryBytes("MemTotal: lots\n"), std::nullopt);
}

TEST(HostStatisticsStat, foldsLinuxStatesIntoFour) {
  // The cpu line holds the totals. The cpu0 line has smaller numbers, so reading the wrong line or
  // adding both would fail the checks below.
  const std::string stat =
      "cpu  100 20 300 4000 50 6 7 8 0 0\n"
      "cpu0 50 10 150 2000 25 3 3 4 0 0\n"
      "intr 12345\n";
  const auto ticks = parseCpuTicks(stat);
  ASSERT_TRUE(ticks);
  EXPECT_EQ(ticks->user, 100u);
  EXPECT_EQ(ticks->nice, 20u);
  // After the first four fields come iowait, irq, softirq and steal. Here irq 6 and softirq 7 join
  // system to make 313, and iowait 50 joins idle to make 4050. The steal value 8 appears in none
  // of the four sums.
  EXPECT_EQ(ticks->system, 300u + 6 + 7);
  EXPECT_EQ(ticks->idle, 4000u + 50);
}

TEST(HostStatisticsStat, olderKernelsWithFourFields) {
  const auto ticks = parseCpuTicks("cpu 1 2 3 4\n");
  ASSERT_TRUE(ticks);
  EXPECT_EQ(ticks->user, 1u);
  EXPECT_EQ(ticks->nice, 2u);
  EXPECT_EQ(ticks->system, 3u);
  EXPECT_EQ(ticks->idle, 4u);
}

TEST(HostStatisticsStat, malformedTextGivesNothing) {
  // One per-processor line does not replace the total line, three fields are too few, and one bad
  // or negative field discards the whole sample.
  const std::string cases[] = {
      "", "cpu0 1 2 3 4\n", "cpu 1 2 3\n", "cpu 1 2 x 4\n", "intr 1 2 3 4\n", "cpu -1 2 3 4\n"};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parseCpuTicks(text), std::nullopt);
  }
}

// The first brand string ends in a blank that the parser has to trim. The package ids are 0, 1 and
// 0, so three processors make two distinct packages.
const char* const kTwoPackages =
    "processor\t: 0\n"
    "model name\t: Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz \n"
    "physical id\t: 0\n"
    "\n"
    "processor\t: 1\n"
    "model name\t: Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz\n"
    "physical id\t: 1\n"
    "\n"
    "processor\t: 2\n"
    "model name\t: Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz\n"
    "physical id\t: 0\n";

TEST(HostStatisticsCpuinfo, brandAndPackages) {
  EXPECT_EQ(parseCpuBrand(kTwoPackages),
            std::optional<std::string>("Intel(R) Xeon(R) CPU E5-2680 v4 @ 2.40GHz"));
  EXPECT_EQ(parseCpuPackageCount(kTwoPackages), std::optional<std::int64_t>(2));
}

TEST(HostStatisticsCpuinfo, noPhysicalIdMeansOnePackage) {
  const char* const arm = "processor\t: 0\nBogoMIPS\t: 48.00\nCPU implementer\t: 0x41\n";
  // A text that lists processors but has no physical id counts as one package. An empty text, or
  // an id that is not a number, gives nullopt in the next test.
  EXPECT_EQ(parseCpuPackageCount(arm), std::optional<std::int64_t>(1));
  EXPECT_EQ(parseCpuBrand(arm), std::nullopt);
}

TEST(HostStatisticsCpuinfo, malformedTextGivesNothing) {
  EXPECT_EQ(parseCpuPackageCount(""), std::nullopt);
  EXPECT_EQ(parseCpuPackageCount("physical id\t: zero\n"), std::nullopt);
  EXPECT_EQ(parseCpuBrand(""), std::nullopt);
  EXPECT_EQ(parseCpuBrand("model name without colon\n"), std::nullopt);
}

TEST(HostStatisticsLoad, busyShareBetweenTwoSamples) {
  struct Case {
    CpuTicks previous, current;
    float expected;
  };
  // In these rows the first two values are busy time, the third is idle time and the last is nice.
  // The result is the busy difference over busy plus idle: from {100, 100, 100, 0} to {101, 100,
  // 103, 0} it is 1 of 4, so 25. If neither busy nor idle moved, the result is 0 and not a
  // division by zero.
  const Case cases[] = {
      {{0, 0, 0, 0}, {0, 0, 0, 0}, 0.0f},
      {{10, 10, 10, 10}, {10, 10, 10, 99}, 0.0f},  // nice counts nowhere
      {{0, 0, 0, 0}, {30, 20, 50, 1000}, 50.0f},
      {{100, 100, 100, 0}, {101, 100, 103, 0}, 25.0f},
      {{0, 0, 0, 0}, {0, 0, 7, 0}, 0.0f},
      {{0, 0, 0, 0}, {1, 0, 0, 0}, 100.0f},
      // A counter that wrapped at 32 bits still gives the right difference.
      {{0xFFFFFFF0u, 0, 0, 0}, {0x100000000ull + 0x10, 0, 32, 0}, 50.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(busyPercentBetween(c.previous, c.current), c.expected);
  }
}

TEST(HostStatisticsQueries, readThisMachine) {
  const auto pageSize = pageSizeBytes();
  ASSERT_TRUE(pageSize);
  EXPECT_EQ(*pageSize, static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)));
#if defined(__linux__)
  const auto counts = vmPageCounts();
  const auto total = totalMemoryBytes();
  ASSERT_TRUE(counts);
  ASSERT_TRUE(total);
  EXPECT_GT(*total, 0u);
  // The counts are in pages and the total in bytes. Partial pages were dropped, so multiplying
  // back cannot push the sum above the total through rounding.
  EXPECT_LE((counts->freePages + counts->inactivePages + counts->activePages) * *pageSize, *total);
  EXPECT_TRUE(cpuTicks());
  const auto packages = cpuPackageCount();
  ASSERT_TRUE(packages);
  EXPECT_GE(*packages, 1);
#endif
}

}  // namespace
}  // namespace velmora::sys::host
