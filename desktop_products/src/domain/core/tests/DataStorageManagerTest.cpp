#include "domain/core/DataStorageManager.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "infrastructure/json_storage/JsonStorage.h"

namespace core {
namespace {

using json_storage::JsonStorage;

class DataStorageManagerTest : public ::testing::Test {
 protected:
  void TearDown() override { DataStorageManager::releaseStorage(); }
  QTemporaryDir folder;
};

TEST_F(DataStorageManagerTest, isEmptyUntilAStoreIsInstalled) {
  EXPECT_EQ(DataStorageManager::storage(), nullptr);
  DataStorageManager::releaseStorage();  // nothing installed: nothing to close
  EXPECT_EQ(DataStorageManager::storage(), nullptr);
}

TEST_F(DataStorageManagerTest, aNewStoreReplacesTheOldOneWhichLivesOnWhileStillHeld) {
  auto* first = new JsonStorage(JsonStorage::ENCODED_JSON);
  DataStorageManager::setupStorage(first);
  std::shared_ptr<interfaces::storage::DataStorageInterface> heldByReader =
      DataStorageManager::storage();
  std::weak_ptr<interfaces::storage::DataStorageInterface> firstAlive = heldByReader;
  ASSERT_EQ(heldByReader.get(), first);

  auto* second = new JsonStorage(JsonStorage::ENCODED_JSON);
  DataStorageManager::setupStorage(second);
  EXPECT_EQ(DataStorageManager::storage().get(), second);
  EXPECT_FALSE(firstAlive.expired());

  heldByReader.reset();
  EXPECT_TRUE(firstAlive.expired());
}

TEST_F(DataStorageManagerTest, releaseClosesTheStoreAndEmptiesTheHolder) {
  DataStorageManager::setupStorage(new JsonStorage(JsonStorage::ENCODED_JSON));
  auto store = DataStorageManager::storage();
  ASSERT_TRUE(store->openStorage(folder.path()));

  DataStorageManager::releaseStorage();

  EXPECT_FALSE(store->isStorageOpened());
  EXPECT_EQ(DataStorageManager::storage(), nullptr);
}

}  // namespace
}  // namespace core
