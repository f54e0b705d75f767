#pragma once

// The holder of a record store. Start-up installs the application's store
// once its migrations have finished; until then, and after release, readers
// get an empty pointer. The composition root builds the holder and hands it
// to the services that read records, so a test can give a service a holder
// (and a store) of its own. Installing and releasing belong to the holder's
// owner on the main thread; readers on any thread keep their own copy of
// the pointer, so a store stays alive while a reader still uses it.

#include <memory>

#include "domain/storage/DataStorageInterface.h"

namespace core {

class DataStorageManager {
 public:
  DataStorageManager() = default;
  DataStorageManager(const DataStorageManager&) = delete;
  DataStorageManager& operator=(const DataStorageManager&) = delete;

  // The holder of the application's own store, for the composition root
  // and for code that has no owner to hand it one.
  static DataStorageManager& instance();

  // Takes ownership of `storage` and installs it; the store installed before
  // loses this reference.
  void setupStorage(interfaces::storage::DataStorageInterface* storage);

  std::shared_ptr<interfaces::storage::DataStorageInterface> storage() const;

  // Closes the installed store, if any, and empties the holder.
  void releaseStorage();

 private:
  // Read through the atomic shared-pointer functions: a worker may copy the
  // pointer while the main thread replaces it.
  std::shared_ptr<interfaces::storage::DataStorageInterface> m_storage;
};

}  // namespace core
