#include "domain/core/DataStorageManager.h"

namespace core {

using StoragePointer = std::shared_ptr<interfaces::storage::DataStorageInterface>;

DataStorageManager& DataStorageManager::instance() {
  static DataStorageManager holder;
  return holder;
}

void DataStorageManager::setupStorage(interfaces::storage::DataStorageInterface* storage) {
  // The shared pointer deletes `storage` itself when its control block cannot be allocated.
  std::atomic_store(&m_storage, StoragePointer(storage));
}

StoragePointer DataStorageManager::storage() const { return std::atomic_load(&m_storage); }

void DataStorageManager::releaseStorage() {
  if (auto storage = std::atomic_exchange(&m_storage, StoragePointer())) storage->closeStorage();
}

}  // namespace core
