/*
 * Checks how free memory is worked out and when allocator statistics are logged. The detail
 * functions take page counts and sizes as arguments, so rounding, wide sums and failed queries can
 * be tested with fixed numbers; std::nullopt stands for a query that failed. Kilobytes from the
 * page computation feed the megabyte computation, which adds the allocator's bytes. One test asks
 * the real machine and can check only a plausible range. The log tests read back what a LogCapture
 * collected at a chosen threshold.
 */
#include "Common/utils/System.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "Common/utils/Log.h"
#include "Common/utils/testing/LogCapture.h"

namespace {

using quarn::log::LogLevel;
using quarn::testing::LogCapture;
namespace detail = quarn::system::detail;

constexpr std::uint64_t kMB = 1024 * 1024;

TEST(System, availableRAMMBAddsSystemAndAllocatorMegabytes) {
  // 3000 * 1024 kB are 3000 MB, and the allocator's 512 MB come on top: the first argument is in
  // kilobytes, the second in bytes.
  EXPECT_EQ(detail::availableRAMMB(3000.0 * 1024, 512 * kMB), 3512u);
}

TEST(System, availableRAMMBRoundsSystemPartToNearestMegabyte) {
  struct Case {
    double systemKB;
    std::uint64_t expected;
  };
  // Halves round up: 512 / 1024 = 0.5 gives 1, while 1535 / 1024 is just under 1.5 and also gives
  // 1.
  const Case cases[] = {{0, 0},    {1, 0},    {511, 0},  {512, 1},
                        {1023, 1}, {1024, 1}, {1535, 1}, {1536, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.systemKB);
    EXPECT_EQ(detail::availableRAMMB(c.systemKB, std::nullopt), c.expected);
  }
}

TEST(System, availableRAMMBTruncatesAllocatorPart) {
  // Unlike the system part, allocator bytes are cut down to whole megabytes: one byte short of 2
  // MB counts as 1. A missing allocator value counts as 0.
  EXPECT_EQ(detail::availableRAMMB(0, kMB - 1), 0u);
  EXPECT_EQ(detail::availableRAMMB(0, 2 * kMB - 1), 1u);
  EXPECT_EQ(detail::availableRAMMB(1024, std::nullopt), 1u);
  EXPECT_EQ(detail::availableRAMMB(1024, 0), 1u);
}

TEST(System, systemAvailableKBFromPages) {
  // (free + inactive) pages times the page size, in whole kilobytes.
  EXPECT_EQ(detail::systemAvailableKB(4096, 100, 50), 600.0);
  EXPECT_EQ(detail::systemAvailableKB(16384, 1, 0), 16.0);
  EXPECT_EQ(detail::systemAvailableKB(1000, 1, 2), 2.0);  // 3000 bytes, truncated
  // 3000 MB of free and inactive memory in 4 kB pages.
  EXPECT_EQ(detail::availableRAMMB(detail::systemAvailableKB(4096, 700000, 68000), 512 * kMB),
            3512u);
}

TEST(System, systemAvailableKBCountsPastThirtyTwoBits) {
  // A sum that would wrap in 32 bits: machines report such page counts as 64-bit numbers.
  EXPECT_EQ(detail::systemAvailableKB(1024, 0xFFFFFFFFu, 2), 4294967297.0);
}

TEST(System, failingSystemQueryGivesOneKilobyte) {
  // If one of the three values is missing, the result is 1 kB and not 0. Converted to megabytes,
  // that 1 kB rounds down to 0.
  EXPECT_EQ(detail::systemAvailableKB(std::nullopt, 1, 1), 1.0);
  EXPECT_EQ(detail::systemAvailableKB(4096, std::nullopt, 1), 1.0);
  EXPECT_EQ(detail::systemAvailableKB(4096, 1, std::nullopt), 1.0);
  EXPECT_EQ(detail::availableRAMMB(detail::systemAvailableKB(std::nullopt, 1, 1), std::nullopt),
            0u);
}

TEST(System, availableRAMMBOfThisMachineIsPlausible) {
  const std::uint64_t megabytes = quarn::system::availableRAMMB();
  EXPECT_GT(megabytes, 0u);
  EXPECT_LT(megabytes, 64u * 1024 * 1024);  // below 64 TB
}

TEST(System, logTCMallocStatsRespectsThreshold) {
  // With the threshold at NOTICE, INFO and DEBUG are dropped, and WARNING passes as exactly one
  // line.
  LogCapture log(LogLevel::NOTICE);
  quarn::system::logTCMallocStats(LogLevel::INFO);
  quarn::system::logTCMallocStats(LogLevel::DEBUG);
  EXPECT_TRUE(log.lines().empty());
  quarn::system::logTCMallocStats(LogLevel::WARNING);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(System, logTCMallocStatsNeverLogsVerbose) {
  // The capture accepts VERBOSE, so the missing line is due to logTCMallocStats itself and not to
  // the threshold.
  LogCapture log(LogLevel::VERBOSE);
  quarn::system::logTCMallocStats(LogLevel::VERBOSE);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
