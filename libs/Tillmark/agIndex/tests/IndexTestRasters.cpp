/*
 * Prepares rasters for the index tests, reads results back through GDAL or as plain bytes, and
 * runs outside programs as independent judges. Samples are copied first, because a test may damage
 * a raster or cause side files beside it. When gdalBand or gdalInfo fails, it records a test
 * failure and returns an empty or null value, so the calling test goes on running and must cope
 * with that value.
 */
#include "Tillmark/agIndex/tests/IndexTestRasters.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace quarn::agIndex::testing {

// The copy keeps the bare file name, and copy_file throws if that name already exists in the
// folder, so a sample can be copied there once.
std::string copySample(const TemporaryFolder& folder, const std::string& sample) {
  const std::filesystem::path source = std::filesystem::path(QUARN_SHARED_DATA_DIR) / sample;
  const std::string target = folder.file(source.filename().string());
  std::filesystem::copy_file(source, target);
  // The copy takes over the permissions of its source, so a read-only sample would otherwise leave
  // a file that tests cannot change.
  std::filesystem::permissions(target, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  return target;
}

void corruptBlock(const std::string& path, int blockX, int blockY) {
  std::size_t offset = 0;
  std::size_t size = 0;
  {
    GDALDataset* dataset = GDALDataset::FromHandle(GDALOpen(path.c_str(), GA_ReadOnly));
    ASSERT_NE(dataset, nullptr);
    GDALRasterBand* band = dataset->GetRasterBand(1);
    const std::string suffix = std::to_string(blockX) + "_" + std::to_string(blockY);
    const char* at = band->GetMetadataItem(("BLOCK_OFFSET_" + suffix).c_str(), "TIFF");
    const char* bytes = band->GetMetadataItem(("BLOCK_SIZE_" + suffix).c_str(), "TIFF");
    ASSERT_TRUE(at != nullptr && bytes != nullptr);
    // Both strings belong to GDAL and must become numbers before the dataset is closed.
    offset = std::stoul(at);
    size = std::stoul(bytes);
    GDALClose(GDALDataset::ToHandle(dataset));
  }
  // Opening for input and output together keeps the contents; output alone would truncate the
  // file. Exactly the block's stored size is written, so neighbouring blocks stay intact.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(static_cast<std::streamoff>(offset));
  file << std::string(size, '\xff');
}

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

std::string fileBytes(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

std::vector<float> gdalBand(const std::string& path, int band) {
  GDALDataset* dataset = GDALDataset::FromHandle(GDALOpen(path.c_str(), GA_ReadOnly));
  if (dataset == nullptr) {
    ADD_FAILURE() << "GDAL cannot open " << path;
    return {};
  }
  const int cols = dataset->GetRasterXSize();
  const int rows = dataset->GetRasterYSize();
  // The cast comes first so that the product is not formed in int. Pixels lie row after row, from
  // the top.
  std::vector<float> pixels(static_cast<std::size_t>(cols) * rows);
  if (dataset->GetRasterBand(band)->RasterIO(GF_Read, 0, 0, cols, rows, pixels.data(), cols, rows,
                                             GDT_Float32, 0, 0, nullptr) != CE_None) {
    ADD_FAILURE() << "GDAL cannot read band " << band << " of " << path;
    pixels.clear();
  }
  GDALClose(GDALDataset::ToHandle(dataset));
  return pixels;
}

std::vector<float> rawFloats(const std::string& path) {
  const std::string bytes = fileBytes(path);
  // Left-over bytes are dropped: 10 bytes give two values.
  std::vector<float> values(bytes.size() / sizeof(float));
  std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
  return values;
}

void expectSameFloats(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (std::isnan(expected[i])) {
      EXPECT_TRUE(std::isnan(actual[i])) << i << ": " << actual[i];
    } else {
      // Here 0.0 equals -0.0, whereas bitDifferences counts such a pair as different.
      EXPECT_EQ(actual[i], expected[i]) << i;
    }
  }
}

std::size_t bitDifferences(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return std::max(a.size(), b.size());
  std::size_t differences = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const bool bothNaN = std::isnan(a[i]) && std::isnan(b[i]);
    if (!bothNaN && std::memcmp(&a[i], &b[i], sizeof(float)) != 0) ++differences;
  }
  return differences;
}

quarn::testing::ProgramResult runPeerScript(const std::string& script,
                                            const std::vector<std::string>& arguments) {
  std::vector<std::string> command{"/usr/bin/python3",
                                   std::string(QUARN_AGINDEX_PEER_DIR) + "/" + script};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return quarn::testing::runProgram(command);
}

nlohmann::json gdalInfo(const std::string& path, const std::vector<std::string>& options) {
  std::vector<std::string> command{"gdalinfo", "-json"};
  command.insert(command.end(), options.begin(), options.end());
  command.push_back(path);
  const quarn::testing::ProgramResult result = quarn::testing::runProgram(command, true);
  if (!result.succeeded()) {
    ADD_FAILURE() << "gdalinfo failed on " << path;
    // The null pointer becomes a null JSON value, which callers can test with is_null.
    return nullptr;
  }
  return nlohmann::json::parse(result.output);
}

}  // namespace quarn::agIndex::testing
