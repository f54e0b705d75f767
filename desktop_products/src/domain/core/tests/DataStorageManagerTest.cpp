/*
 * Checks who keeps a JsonStorage alive once it is handed to a DataStorageManager as a raw pointer.
 * Installing a store drops the holder's share of the previous one, and releasing closes the
 * current store and leaves the holder returning null.
 */
#include "domain/core/DataStorageManager.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "infrastructure/json_storage/JsonStorage.h"

namespace core {
namespace {

using json_storage::JsonStorage;

class DataStorageManagerTest : public ::testing::Test {
 protected:
  QTemporaryDir folder;
  DataStorageManager holder;  // after the folder: its store goes first
};

TEST_F(DataStorageManagerTest, isEmptyUntilAStoreIsInstalled) {
  EXPECT_EQ(holder.storage(), nullptr);
  holder.releaseStorage();  // nothing installed: nothing to close
  EXPECT_EQ(holder.storage(), nullptr);
}

TEST_F(DataStorageManagerTest, aNewStoreReplacesTheOldOneWhichLivesOnWhileStillHeld) {
  auto* first = new JsonStorage(JsonStorage::ENCODED_JSON);
  holder.setupStorage(first);
  std::shared_ptr<interfaces::storage::DataStorageInterface> heldByReader = holder.storage();
  std::weak_ptr<interfaces::storage::DataStorageInterface> firstAlive = heldByReader;
  ASSERT_EQ(heldByReader.get(), first);

  auto* second = new JsonStorage(JsonStorage::ENCODED_JSON);
  holder.setupStorage(second);
  EXPECT_EQ(holder.storage().get(), second);
  EXPECT_FALSE(firstAlive.expired());

  // This is the last reference to the first store, so its end here shows that the holder kept no
  // share of its own after the replacement.
  heldByReader.reset();
  EXPECT_TRUE(firstAlive.expired());
}

TEST_F(DataStorageManagerTest, releaseClosesTheStoreAndEmptiesTheHolder) {
  holder.setupStorage(new JsonStorage(JsonStorage::ENCODED_JSON));
  auto store = holder.storage();
  ASSERT_TRUE(store->openStorage(folder.path()));

  holder.releaseStorage();

  // The store is closed although this test still shares it, so closing doesn't wait for the last
  // reader.
  EXPECT_FALSE(store->isStorageOpened());
  EXPECT_EQ(holder.storage(), nullptr);
}

}  // namespace
}  // namespace core
