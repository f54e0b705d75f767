#pragma once

#include <filesystem>

#include <gtest/gtest.h>

// The team's read-only sample files live in the folder QUARN_SHARED_DATA_DIR, which
// add_module_test passes to every test program from the CMake variable of that name.
namespace velmora::sys::testing {

inline bool sharedDataPresent() {
  std::error_code ignored;
  return std::filesystem::is_directory(QUARN_SHARED_DATA_DIR, ignored);
}

}  // namespace velmora::sys::testing

// Skips the test, from its body or its fixture's SetUp, when the sample files are missing,
// naming the folder and the CMake variable that sets it.
#define QUARN_SKIP_WITHOUT_SHARED_DATA()                          \
  if (!::velmora::sys::testing::sharedDataPresent())              \
  GTEST_SKIP() << "the sample data folder " QUARN_SHARED_DATA_DIR \
                  " is missing "                                  \
                  "(set the CMake variable QUARN_SHARED_DATA_DIR)"
