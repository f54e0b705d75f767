// The store under several threads at once: the application loads from pool
// threads while the main thread saves. Run under ThreadSanitizer too.

#include "infrastructure/json_storage/JsonStorage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "domain/storage/RecordJson.h"
#include "domain/storage/testing/SampleRecords.h"
#include "infrastructure/json_storage/tests/StoreFiles.h"

namespace json_storage {
namespace {

using data::storage::testing::sampleLayer;
using data::storage::testing::sampleProject;

class ConcurrencyTest : public testing::StoreTest {};

// Four readers load without pause while this thread saves, removes and reopens. The set `stored`
// models what the store should hold, and the file is compared with it at the end.
TEST_F(ConcurrencyTest, poolThreadsLoadWhileTheMainThreadSavesRemovesAndReopens) {
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  std::atomic<bool> stop{false};
  std::atomic<int> loads{0};
  std::vector<std::thread> readers;
  for (int r = 0; r < 4; ++r) {
    readers.emplace_back([&store, &stop, &loads, r] {
      while (!stop) {
        for (const auto& project : store.loadProjects()) {
          // a loaded record stays whole while others save and remove
          EXPECT_TRUE(project->isValid());
          // Sample projects have three layers, so another count would mean a record seen half
          // built.
          EXPECT_EQ(project->layers().size(), 3);
        }
        (void)store.loadProject(sampleProject(r)->getId());
        (void)store.loadLayers();
        ++loads;
      }
    });
  }
  std::set<int> stored;
  for (int i = 0; i < 300; ++i) {
    // Seeds repeat every 40 steps while the action repeats every 3, so a seed meets different
    // actions. Seed 2 is removed at i = 2 before it was ever saved, saved at 42 and 82, and
    // removed for real at 122.
    const int seed = i % 40;
    if (i % 3 == 2) {
      // removeProject must return true exactly when the record was there; erase returns 1 in the
      // same case and keeps the model in step.
      EXPECT_EQ(store.removeProject(sampleProject(seed)->getId()), stored.erase(seed) == 1);
    } else {
      ASSERT_TRUE(store.saveProject(*sampleProject(seed)));
      ASSERT_TRUE(store.saveLayer(*sampleLayer(seed)));
      stored.insert(seed);
    }
    // Reopens the same folder at i = 49, 99 and so on up to 299, with saves just made and the
    // readers still loading. No record may get lost by it.
    if (i % 50 == 49) {
      ASSERT_TRUE(store.openStorage(folder()));
    }
  }
  // The readers loop until they see this flag, so it must be set before the joins or they would
  // never return.
  stop = true;
  for (std::thread& reader : readers) reader.join();
  // Guards against a run in which no reader finished a single pass and the test proved nothing.
  EXPECT_GT(loads.load(), 0);
  store.closeStorage();

  // A second store has nothing in memory, so what it loads comes from the files.
  JsonStorage reopened(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(reopened.openStorage(folder()));
  std::set<int> found;
  for (const auto& project : reopened.loadProjects()) {
    // The first field of a sample id is its seed, which makes the ids comparable with `stored`.
    found.insert(static_cast<int>(project->getId().data1));
  }
  EXPECT_EQ(found, stored);
}

TEST_F(ConcurrencyTest, savesFromManyThreadsAllReachTheFile) {
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  std::vector<std::thread> writers;
  for (int w = 0; w < 4; ++w) {
    writers.emplace_back([&store, w] {
      // The ids of the writers do not overlap: 0 to 24, 100 to 124, 200 to 224 and 300 to 324.
      // That makes 100 records, and a save that overwrote another thread's would leave fewer.
      for (int i = 0; i < 25; ++i) EXPECT_TRUE(store.saveProject(*sampleProject(w * 100 + i)));
    });
  }
  for (std::thread& writer : writers) writer.join();
  store.closeStorage();
  EXPECT_EQ(testing::decodeRecordFile(path("projects.json")).size(), 100U);
}

// Large files are decoded on several threads; the result and the warnings
// still follow the file's order.
TEST_F(ConcurrencyTest, aLargeFileLoadsInFileOrder) {
  using data::storage::Farm;
  std::vector<std::pair<QString, QJsonValue>> elements;
  for (int i = 0; i < 1500; ++i) {
    if (i % 500 == 499) {
      elements.emplace_back(QString("bad-%1").arg(i), "not base64 of a record");
      continue;
    }
    // 1500 elements share 300 ids, so an id comes up five times; the name keeps the element's
    // position and tells later which one won.
    auto farm = data::storage::testing::sampleGroup<Farm>(i % 300, 7);
    farm->setName(QString::number(i));
    elements.emplace_back(QString::number(i), testing::encoded(helpers::serializers::farmToJson(*farm)));
  }
  ASSERT_TRUE(QDir().mkpath(folder()));
  testing::writeFile(path("farms.json"), testing::recordFileText(elements));

  const quarn::testing::LogCapture log(quarn::log::LogLevel::WARNING);
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  std::vector<std::shared_ptr<Farm>> seenByOther;
  // Two threads load at once from a freshly opened store. Both must get the full result, and the
  // warnings below must still appear once, not once per thread.
  std::thread other([&] { seenByOther = store.loadFarms(); });
  const auto farms = store.loadFarms();
  other.join();
  EXPECT_EQ(farms.size(), 300U);
  EXPECT_EQ(seenByOther.size(), 300U);
  for (const auto& farm : farms) {
    // the last element of each id wins: 1200 + n, or 900 + n where 1200 + n was bad
    const int n = static_cast<int>(farm->getId().data1);
    // Only n = 299 falls back: its last element, 1499, is bad, so 1199 wins. The bad elements 499
    // and 999 are followed by later good ones with the same ids.
    EXPECT_EQ(farm->getName().toInt(), n + 1200 == 1499 ? n + 900 : n + 1200) << n;
  }
  EXPECT_EQ(log.texts(quarn::log::LogLevel::WARNING),
            (std::vector<std::string>{"WARNING: JsonRepository: could not unserialize object bad-499\n",
                                      "WARNING: JsonRepository: could not unserialize object bad-999\n",
                                      "WARNING: JsonRepository: could not unserialize object bad-1499\n"}));
}

TEST_F(ConcurrencyTest, closingWaitsForTheFileAndItsBackup) {
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    {
      // The inner scope ends the store's life without a closeStorage call, so the destructor alone
      // has to finish the writing before the files are read.
      JsonStorage store(JsonStorage::ENCODED_JSON);
      ASSERT_TRUE(store.openStorage(folder()));
      ASSERT_TRUE(store.saveProject(*sampleProject(round)));
    }  // destroyed right after the save
    const auto elements = testing::decodeRecordFile(path("projects.json"));
    // Each round adds one new project to those of the rounds before, so round 0 leaves 1 and round
    // 19 leaves 20.
    EXPECT_EQ(elements.size(), static_cast<std::size_t>(round + 1));
    EXPECT_EQ(testing::readFile(backupPath("projects.json")),
              testing::readFile(path("projects.json")));
  }
}

}  // namespace
}  // namespace json_storage
