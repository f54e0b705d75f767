#pragma once

// The real record store on a folder of the test, installed as the
// application's store, with the storage folder and the application-local
// folder (Log) of CoreFoldersTest; and the store made to refuse writes.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <functional>
#include <memory>

#include "domain/core/ApplicationPaths.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "infrastructure/json_storage/JsonStorage.h"

namespace projectService::testing {

class StoreTest : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    ASSERT_TRUE(folders().init());
    m_store = new json_storage::JsonStorage(json_storage::JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(m_store->openStorage(dbFolder()));
    core::DataStorageManager::instance().setupStorage(m_store);
  }
  void TearDown() override {
    core::DataStorageManager::instance().releaseStorage();
    CoreFoldersTest::TearDown();
  }

  QString dbFolder() const { return root() + "/DB"; }
  json_storage::JsonStorage& store() { return *m_store; }

  // Every later save and remove of the types `probes` write is refused,
  // while loads still answer from memory: the store's folder is replaced by
  // a file, and each probe (a save that changes nothing) is repeated until
  // the store reports the failed write. Each probe must answer true once.
  void refuseWrites(const std::vector<std::function<bool()>>& probes) {
    // Everything on disk first, then read back, so that memory holds it all.
    ASSERT_TRUE(m_store->openStorage(dbFolder()));
    for (const auto& probe : probes) ASSERT_TRUE(probe());
    ASSERT_TRUE(m_store->openStorage(dbFolder()));
    for (const auto& probe : probes) ASSERT_TRUE(probe());
    ASSERT_TRUE(QDir().rename(dbFolder(), dbFolder() + ".away"));
    QFile blocker(dbFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    for (const auto& probe : probes) {
      QElapsedTimer waited;
      waited.start();
      while (probe() && waited.elapsed() < 10000) QThread::msleep(2);
      ASSERT_FALSE(probe());
    }
  }
  // The folder back, and the store reopened on what it last wrote.
  void restoreWrites() {
    ASSERT_TRUE(m_store->closeStorage());
    ASSERT_TRUE(QFile::remove(dbFolder()));
    ASSERT_TRUE(QDir().rename(dbFolder() + ".away", dbFolder()));
    ASSERT_TRUE(m_store->openStorage(dbFolder()));
  }

 private:
  json_storage::JsonStorage* m_store = nullptr;  // owned by the manager
};

}  // namespace projectService::testing
