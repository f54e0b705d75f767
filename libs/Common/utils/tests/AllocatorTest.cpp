// Built twice: into common_utils_tests, which runs on the C library's allocator, and (when
// tcmalloc is enabled) into common_utils_tcmalloc_tests, which runs on tcmalloc as the
// application does. QUARN_EXPECT_TCMALLOC tells which.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/utils/Log.h"
#include "Common/utils/System.h"
#include "Common/utils/testing/LogCapture.h"

namespace {

using quarn::log::LogLevel;
using quarn::testing::LogCapture;

constexpr bool kOnTcmalloc = QUARN_EXPECT_TCMALLOC != 0;

TEST(Allocator, isTCMallocAwareTellsWhichAllocatorRuns) {
  EXPECT_EQ(quarn::system::isTCMallocAware(), kOnTcmalloc);
}

// Captures one statistics dump and takes its text apart at the first ": \n". What precedes it is
// the prefix of the record, and the report starts three characters later, so a report may span
// many lines and still count as one record.
TEST(Allocator, statisticsAreOneRecordWithLeadingLineBreak) {
  LogCapture log(LogLevel::DEBUG);
  quarn::system::logTCMallocStats(LogLevel::DEBUG);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::DEBUG);
  const std::string text = log.lines()[0].text;
  const std::size_t lineBreak = text.find(": \n");
  ASSERT_NE(lineBreak, std::string::npos) << text;
  // At most 2048 characters may follow the prefix, so a longer allocator report has to arrive cut
  // off.
  EXPECT_LE(text.size() - (lineBreak + 3), 2047u + 1u);  // the report plus the final newline
  const std::string report = text.substr(lineBreak + 3);
  if (kOnTcmalloc) {
    EXPECT_NE(report.find("MALLOC"), std::string::npos) << report;
  } else {
    EXPECT_EQ(report, std::string(quarn::system::kStatisticsNotAvailable) + "\n");
  }
}

TEST(Allocator, availableRAMMBLogsTheStatisticsAtInfo) {
  LogCapture log(LogLevel::INFO);
  EXPECT_GT(quarn::system::availableRAMMB(), 0u);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::INFO);
  // Either allocator leaves a record here: tcmalloc's own report, or the notice that there is
  // none.
  EXPECT_NE(log.lines()[0].text.find(kOnTcmalloc ? "MALLOC" : "not available"), std::string::npos)
      << log.lines()[0].text;
}

// Frees 64 blocks of 1 MiB first, so there is memory to give back when the release calls run, once
// without an argument and once with 1 MiB. The new block is then written and read to show that the
// heap still serves requests.
TEST(Allocator, releaseFreeMemoryToSystemKeepsHeapUsable) {
  {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 64; ++i) blocks.emplace_back(new char[1 << 20]);
  }
  quarn::system::releaseFreeMemoryToSystem();
  quarn::system::releaseFreeMemoryToSystem(1 << 20);
  std::unique_ptr<char[]> again(new char[1 << 20]);
  again[0] = 'x';
  EXPECT_EQ(again[0], 'x');
}

}  // namespace
