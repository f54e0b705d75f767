#include "Velmora/sys/System.h"

#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Common/utils/testing/FutureWait.h"

namespace velmora::sys::system {
namespace {

TEST(SystemMemInfo, defaultsAreOneByte) {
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
  for (int i = 0; i < 3; ++i) {
    const float usage = cpuUsage();
    EXPECT_GE(usage, 0.0f);
    EXPECT_LE(usage, 100.0f);
  }
}

TEST(SystemCpuUsage, mayBeCalledFromSeveralThreads) {
  std::vector<std::future<float>> results;
  for (int i = 0; i < 8; ++i) {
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

}  // namespace
}  // namespace velmora::sys::system
