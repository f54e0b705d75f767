#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gdal.h>
#include <gtest/gtest.h>

#include "Velmora/ioimage/readers/Image.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace velmora::ioimage::readers::fixtures {

// A temporary folder per test. GDAL's messages are collected rather than
// printed (the tests provoke errors on purpose) and its .aux.xml side files
// are disabled, so that nothing is ever written beside the shared samples.
class ReaderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  // The texts of GDAL's messages since the test started, from every thread.
  static std::vector<std::string> gdalMessages();

  void SetUp() override;
  std::string pathInTemp(const std::string& name) const;

 private:
  sys::file::UniqueTemporaryDir m_tempDir;
};

// The value of band `band` (1-based) at column x, row y.
using SampleFunction = std::function<double(int band, int x, int y)>;

// Writes a raster with GDAL driver `driverName` ("GTiff", "JPEG", ...),
// filled through the MEM driver and CreateCopy. Fails the test when GDAL
// cannot write it.
void writeRaster(const std::string& driverName, const std::string& path, int width, int height,
                 int bands, GDALDataType type, const SampleFunction& sample,
                 const std::vector<std::string>& creationOptions = {});

// Band `band` (1-based) of the file as GDAL decodes it, row-major, in the
// band's own sample type, as bytes.
std::vector<std::uint8_t> gdalBandBytes(const std::string& path, int band);

// The sample of logical channel `channel` at (row, column), found by the
// address rule of the buffer's layout.
template <typename T>
T sampleAt(const Image& image, int channel, long row, long column) {
  const BufferLayout& layout = image.buffer().layout();
  const std::int64_t physical = layout.channelsOrder.at(static_cast<std::size_t>(channel));
  const bool interleaved = layout.memoryOrder == BufferMemoryOrder::Interleaved;
  const std::int64_t base =
      interleaved ? physical * layout.pixelSize : physical * layout.rowCount * layout.rowStride;
  T sample;
  std::memcpy(&sample,
              image.buffer().data() + base + row * layout.rowStride + column * cellSize(layout),
              sizeof(T));
  return sample;
}

// Logical channel `channel` as a row-major copy, to compare with
// gdalBandBytes.
template <typename T>
std::vector<std::uint8_t> channelBytes(const Image& image, int channel) {
  const ImageProperties& properties = image.metadata().properties;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(properties.width * properties.height) *
                                  sizeof(T));
  for (long r = 0; r < properties.height; ++r) {
    for (long c = 0; c < properties.width; ++c) {
      const T sample = sampleAt<T>(image, channel, r, c);
      std::memcpy(bytes.data() + (r * properties.width + c) * sizeof(T), &sample, sizeof(T));
    }
  }
  return bytes;
}

}  // namespace velmora::ioimage::readers::fixtures
