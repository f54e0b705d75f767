/*
 * Checks the queries for memory, CPU load, platform and processor counts, against the operating
 * system where it gives an exact answer and against bounds elsewhere. Binding to one processor
 * changes the calling thread, so those tests do it in a thread of their own and leave the test's
 * thread as it was. Such a thread only returns values; the test's thread does the checking.
 */
#include "Velmora/sys/System.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

#include <gtest/gtest.h>

#include "Common/utils/testing/FutureWait.h"
#if defined(__linux__)
#include "Velmora/sys/testing/OneProcessor.h"
#endif

namespace velmora::sys::system {
namespace {

TEST(SystemMemInfo, defaultsAreOneByte) {
  // The default is one and not zero, so a share computed from an unread MemInfo does not divide by
  // zero.
  const MemInfo info;
  EXPECT_EQ(info.availableBytes, 1u);
  EXPECT_EQ(info.totalBytes, 1u);
}

TEST(SystemMemInfo, readsThisMachine) {
  const MemInfo info = readMemInfo();
#if defined(__linux__)
  EXPECT_GT(info.totalBytes, 1u);
  EXPECT_GT(info.availableBytes, 1u);
#endif
  EXPECT_LE(info.availableBytes, info.totalBytes);
}

TEST(SystemCpuUsage, isAPercentage) {
  // The calls follow each other without a pause, so hardly any CPU time may pass between them. A
  // NaN would fail both comparisons.
  for (int i = 0; i < 3; ++i) {
    const float usage = cpuUsage();
    EXPECT_GE(usage, 0.0f);
    EXPECT_LE(usage, 100.0f);
  }
}

TEST(SystemCpuUsage, mayBeCalledFromSeveralThreads) {
  std::vector<std::future<float>> results;
  for (int i = 0; i < 8; ++i) {
    // Without std::launch::async the library may defer the calls and run them one after another,
    // and nothing would overlap.
    results.push_back(std::async(std::launch::async, [] {
      float last = 0.0f;
      for (int j = 0; j < 50; ++j) {
        last = cpuUsage();
      }
      return last;
    }));
  }
  for (auto& result : results) {
    const float usage = quarn::testing::getWithin(result, "cpuUsage on eight threads");
    EXPECT_GE(usage, 0.0f);
    EXPECT_LE(usage, 100.0f);
  }
}

TEST(SystemPlatform, namesTheCompiledSystem) {
#if defined(__APPLE__)
  EXPECT_EQ(platform(), "mac");
#elif defined(__linux__)
  EXPECT_EQ(platform(), "linux");
#endif
}

TEST(SystemCpuInfo, readsThisMachine) {
  const CpuInfo info = readCpuInfo();
  EXPECT_EQ(info.logicalCPUs, std::thread::hardware_concurrency());
#if defined(__linux__)
  EXPECT_GE(info.physicalCPUs, 1);
#endif
}

TEST(SystemUsableProcessors, countsTheAffinitySet) {
  const std::uint64_t usable = usableProcessors();
  EXPECT_GE(usable, 1u);
  // hardware_concurrency() may return 0 when the number is not known, hence the lower limit of 1.
  EXPECT_LE(usable, std::max(1u, std::thread::hardware_concurrency()));
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  // The id 0 stands for the calling thread, the same one that called usableProcessors() above.
  ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
  EXPECT_EQ(usable, static_cast<std::uint64_t>(CPU_COUNT(&set)));
#endif
}

#if defined(__linux__)
// As under taskset: a thread bound to one processor, and the threads it starts, see one.
TEST(SystemUsableProcessors, followsARestrictedThread) {
  auto seen = std::async(std::launch::async, [] {
    const testing::BoundToOneProcessor processor;
    // Zero can never be a correct count, so a failed binding makes the check below fail instead of
    // passing unnoticed.
    if (!processor.bound()) return std::uint64_t{0};
    std::uint64_t inherited = 0;
    // On Linux a new thread inherits the processor set of the thread that starts it. The join must
    // come before inherited is read, as it orders the child's write before that read.
    std::thread child([&inherited] { inherited = usableProcessors(); });
    child.join();
    return usableProcessors() == 1 ? inherited : std::uint64_t{0};
  });
  EXPECT_EQ(quarn::testing::getWithin(seen, "a thread bound to one processor"), 1u);
}

// A budget above the processors of a thread bound to one gets one thread, as do 0 and 1.
TEST(SystemThreadsWithin, aBudgetIsCutToTheUsableProcessors) {
  auto seen = std::async(std::launch::async, [] {
    const testing::BoundToOneProcessor processor;
    if (!processor.bound()) return std::vector<std::uint64_t>{};
    // Budgets 0, 1 and 64 all give 1 on a single processor: 0 is raised to one thread and 64 is
    // cut down.
    return std::vector<std::uint64_t>{threadsWithin(0), threadsWithin(1), threadsWithin(64)};
  });
  EXPECT_EQ(quarn::testing::getWithin(seen, "a thread bound to one processor"),
            (std::vector<std::uint64_t>{1, 1, 1}));
  // This runs in the test's own thread, which was never bound, so usable may be larger than 1
  // here.
  const std::uint64_t usable = usableProcessors();
  EXPECT_EQ(threadsWithin(usable + 1), usable);
  EXPECT_EQ(threadsWithin(1), 1u);
}
#endif

}  // namespace
}  // namespace velmora::sys::system
