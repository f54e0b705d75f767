#pragma once

// The process-wide holder of the record store. Start-up installs the store
// once its migrations have finished; until then, and after release, readers
// get an empty pointer. Installing and releasing belong to the main thread;
// readers on any thread keep their own copy of the pointer, so a store stays
// alive while a reader still uses it.

#include <memory>

#include "domain/storage/DataStorageInterface.h"

namespace core {

class DataStorageManager {
 public:
  DataStorageManager() = delete;

  // Takes ownership of `storage` and installs it; the store installed before
  // loses this reference.
  static void setupStorage(interfaces::storage::DataStorageInterface* storage);

  static std::shared_ptr<interfaces::storage::DataStorageInterface> storage();

  // Closes the installed store, if any, and empties the holder.
  static void releaseStorage();
};

}  // namespace core
