#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Common/image/ImageBase.h"
#include "Common/utils/testing/RunProgram.h"
#include "Tillmark/agIndex/testing/IndexTestStack.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

// Rasters made by the tests (the field georeference and the MicaSense stack are in
// IndexTestStack.h), the shared samples they copy, and the independent programs that check the
// results (numpy, GDAL's tools).

namespace quarn::agIndex::testing {

using velmora::sys::testing::TemporaryFolder;

// A test of the MicaSense stack; it writes its outputs in a folder of its own.
class MicaSenseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    m_stack = micaSenseStack();
  }

  std::string output(const std::string& name) const { return m_folder.file(name); }

  std::string m_stack;
  TemporaryFolder m_folder;
};

// A copy of a shared sample (path below the shared data folder) in the folder, so that nothing
// is ever written beside the original.
std::string copySample(const TemporaryFolder& folder, const std::string& sample);

// Overwrites the stored bytes of block (blockX, blockY) of band 1, so that decoding it fails.
void corruptBlock(const std::string& path, int blockX, int blockY);

bool fileExists(const std::string& path);
// The bytes of a file, "" when it cannot be read.
std::string fileBytes(const std::string& path);

// One band as GDAL reads it, no-data values as they are stored.
std::vector<float> gdalBand(const std::string& path, int band = 1);
// A file of little-endian float32 values.
std::vector<float> rawFloats(const std::string& path);

// Equal values position by position, NaN where NaN is expected.
void expectSameFloats(const std::vector<float>& actual, const std::vector<float>& expected);

// Positions where the two differ in their bits, except that every NaN equals every NaN; the
// size of the larger when the sizes differ.
std::size_t bitDifferences(const std::vector<float>& a, const std::vector<float>& b);

// Runs one of the test's Python scripts (tests/peers) with Debian's Python, which has numpy and
// GDAL's bindings.
quarn::testing::ProgramResult runPeerScript(const std::string& script,
                                            const std::vector<std::string>& arguments);

// The parsed report of `gdalinfo -json`; null after a test failure when the tool fails.
nlohmann::json gdalInfo(const std::string& path, const std::vector<std::string>& options = {});

}  // namespace quarn::agIndex::testing
