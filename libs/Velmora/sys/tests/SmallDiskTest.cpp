#include "Velmora/sys/testing/SmallDisk.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Velmora/sys/testing/TemporaryFolder.h"

namespace velmora::sys::testing {
namespace {

constexpr std::size_t kDiskBytes = 64 * 1024;

// A worker thread that runs one job at a time, as a library's writer pool does.
class Worker {
 public:
  Worker() : m_thread([this] { serve(); }) {}
  ~Worker() {
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
  }
  // True when the worker ran the job within the time.
  bool runs(std::chrono::seconds within) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_pending = true;
    m_changed.notify_all();
    return m_changed.wait_for(lock, within, [this] { return !m_pending; });
  }

 private:
  void serve() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
      m_changed.wait(lock, [this] { return m_pending || m_stopping; });
      if (m_stopping) return;
      m_pending = false;
      m_changed.notify_all();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_pending = false;
  bool m_stopping = false;
  std::thread m_thread;
};

// A scenario that waits on a thread the test started before the call: in a fork of this
// process that thread would not exist and the wait would never end.
TEST(SmallDisk, aScenarioMayUseThreadsTheTestStartedBeforeIt) {
  Worker worker;
  ASSERT_TRUE(worker.runs(std::chrono::seconds(10)));
  const ChildResult result = runOnSmallDisk(kDiskBytes, [&](const std::string&) {
    const bool ran = worker.runs(std::chrono::seconds(10));
    if (!ran) std::cerr << "the worker started before the scenario never ran its job\n";
    return ran;
  });
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot make a small disk";
  EXPECT_EQ(result, ChildResult::PASSED);
}

// Set while a test runs, in its environment and so in its child's: the folder the child
// records in.
constexpr const char* kRecordVariable = "VELMORA_SMALL_DISK_TEST_RECORD";

// The child ends with _exit, past the destructors of its run of the test, so the folder that
// run made (as a fixture makes one) stays unless it went with the child's temporary folder.
TEST(SmallDisk, whatTheChildsRunOfTheTestMadeInItsTemporaryFolderGoes) {
  std::optional<TemporaryFolder> record;
  if (std::getenv(kRecordVariable) == nullptr) {
    record.emplace();
    ::setenv(kRecordVariable, record->path().c_str(), 1);
  }
  const std::string recordFile = std::string(std::getenv(kRecordVariable)) + "/child";
  const TemporaryFolder own;
  const ChildResult result = runOnSmallDisk(kDiskBytes, [&](const std::string&) {
    std::ofstream(recordFile) << own.path();
    return true;
  });
  ::unsetenv(kRecordVariable);
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot make a small disk";
  ASSERT_EQ(result, ChildResult::PASSED);
  std::string childFolder;
  std::getline(std::ifstream(recordFile), childFolder);
  ASSERT_FALSE(childFolder.empty());
  EXPECT_NE(childFolder, own.path());
  EXPECT_FALSE(std::filesystem::exists(childFolder)) << childFolder;
}

enum class Verdict { WRITE_FAILS, RETURNS_FALSE, THROWS };

class SmallDiskVerdict : public ::testing::TestWithParam<Verdict> {};

// What the scenario finds comes back to the test: passed only when it returns true.
TEST_P(SmallDiskVerdict, comesBackFromTheScenario) {
  const Verdict verdict = GetParam();
  const ChildResult result = runOnSmallDisk(kDiskBytes, [verdict](const std::string& disk) {
    if (verdict == Verdict::THROWS) throw std::runtime_error("scenario failed");
    if (verdict == Verdict::RETURNS_FALSE) return false;
    // one file larger than the disk: the write fails, as on a full disk
    std::ofstream file(disk + "/big", std::ios::binary);
    const std::string block(4096, 'x');
    for (std::size_t written = 0; written <= kDiskBytes && file; written += block.size())
      file << block;
    file.flush();
    return !file;
  });
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot make a small disk";
  EXPECT_EQ(result, verdict == Verdict::WRITE_FAILS ? ChildResult::PASSED : ChildResult::FAILED);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, SmallDiskVerdict,
                         ::testing::Values(Verdict::WRITE_FAILS, Verdict::RETURNS_FALSE,
                                           Verdict::THROWS));

}  // namespace
}  // namespace velmora::sys::testing
