#include "domain/core/DataStorageManager.h"

namespace core {
namespace {

using StoragePointer = std::shared_ptr<interfaces::storage::DataStorageInterface>;

// Read through the atomic shared-pointer functions: a worker may copy the
// pointer while the main thread replaces it.
StoragePointer& installedStorage() {
  static StoragePointer storage;
  return storage;
}

}  // namespace

void DataStorageManager::setupStorage(interfaces::storage::DataStorageInterface* storage) {
  // The shared pointer deletes `storage` itself when its control block cannot be allocated.
  std::atomic_store(&installedStorage(), StoragePointer(storage));
}

std::shared_ptr<interfaces::storage::DataStorageInterface> DataStorageManager::storage() {
  return std::atomic_load(&installedStorage());
}

void DataStorageManager::releaseStorage() {
  if (auto storage = std::atomic_exchange(&installedStorage(), StoragePointer()))
    storage->closeStorage();
}

}  // namespace core
