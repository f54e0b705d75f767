// Writes brighton's typed copies once for a test run, into the folder given as the only
// argument, which it replaces: the test programs of the run then read that one set (through
// QUARN_BRIGHTON_COPIES_DIR) instead of each writing its own. Without the sample folder it
// writes nothing, and the tests that need the copies skip.

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "Meridane/stitching/testing/BrightonCopies.h"
#include "Velmora/ioimage/setup/Init.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  try {
    std::filesystem::remove_all(folder);  // what an interrupted run left
    std::error_code missing;
    // the condition on which the tests skip
    if (!std::filesystem::is_directory(QUARN_SHARED_DATA_DIR, missing)) {
      std::cout << "the sample data folder " QUARN_SHARED_DATA_DIR " is missing: no copies\n";
      return 0;
    }
    std::filesystem::create_directories(folder);
    // the copies' metadata is read on several threads: the XMP parser's lock comes first
    velmora::ioimage::init();
    quarn::stitching::testing::writeAllBrightonCopies(folder.string());
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    std::filesystem::remove_all(folder);
    return 1;
  }
}
