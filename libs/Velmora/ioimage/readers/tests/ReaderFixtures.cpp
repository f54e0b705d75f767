/*
 * Backs the reader tests with a per-suite capture of GDAL's messages and with raster files whose
 * pixels the test computes. The capture is a file-level pointer created in SetUpTestSuite, emptied
 * before each test and destroyed in TearDownTestSuite, so gdalMessages() is valid only between
 * those two. writeRaster and gdalBandBytes both go through GDAL directly, not through the readers
 * under test, which makes them an independent reference for the pixels a reader returns.
 */
#include "Velmora/ioimage/readers/tests/ReaderFixtures.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>
#include <gdal_priv.h>

#include <memory>

#include "Velmora/ioimage/gdal/detail/Dataset.h"
#include "Velmora/ioimage/testing/GdalMessageCapture.h"
#include "Velmora/sys/Path.h"

namespace velmora::ioimage::readers::fixtures {

namespace {

// Alive from the first to the last test of a suite.
std::unique_ptr<ioimage::testing::GdalMessageCapture> gMessages;

}  // namespace

void ReaderTest::SetUpTestSuite() {
  CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
  gMessages = std::make_unique<ioimage::testing::GdalMessageCapture>();
}

// Destroying the capture puts GDAL's default message handler back.
void ReaderTest::TearDownTestSuite() { gMessages.reset(); }

std::vector<std::string> ReaderTest::gdalMessages() {
  std::vector<std::string> texts;
  for (const auto& message : gMessages->messages()) texts.push_back(message.text);
  return texts;
}

// One capture serves the whole suite, so without this a test would see the messages of the tests
// before it.
void ReaderTest::SetUp() { gMessages->clear(); }

std::string ReaderTest::pathInTemp(const std::string& name) const {
  return sys::file::join(m_tempDir.path(), sys::file::Path(name)).toStdString();
}

// The ASSERT macros leave only this function: after a failure the calling test runs on unless it
// checks for it.
void writeRaster(const std::string& driverName, const std::string& path, int width, int height,
                 int bands, GDALDataType type, const SampleFunction& sample,
                 const std::vector<std::string>& creationOptions) {
  const gdal::DatasetHandle memory(
      gdal::driverNamed("MEM")->Create("", width, height, bands, type, nullptr));
  ASSERT_TRUE(memory);
  std::vector<double> plane(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int band = 1; band <= bands; ++band) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Row-major without padding: with width 4, the sample at x = 1, y = 2 lands at index 9.
        plane[static_cast<std::size_t>(y) * width + x] = sample(band, x, y);
      }
    }
    // The buffer is handed over as doubles and GDAL converts to the band's type; the two zeros
    // mean tightly packed pixels and lines.
    ASSERT_EQ(memory->GetRasterBand(band)->RasterIO(GF_Write, 0, 0, width, height, plane.data(),
                                                    width, height, GDT_Float64, 0, 0, nullptr),
              CE_None);
  }
  CPLStringList options;
  for (const std::string& option : creationOptions) {
    options.AddString(option.c_str());
  }
  // FALSE asks for a non-strict copy, so a driver may store an approximation, as a lossy format
  // must.
  const gdal::DatasetHandle written(
      gdal::driverNamed(driverName)
          ->CreateCopy(path.c_str(), memory.get(), FALSE, options.List(), nullptr, nullptr));
  ASSERT_TRUE(written) << "GDAL could not write " << path << ": " << CPLGetLastErrorMsg();
}

std::vector<std::uint8_t> gdalBandBytes(const std::string& path, int band) {
  const gdal::DatasetHandle dataset = gdal::open(path, gdal::FileOpenType::ReadOnly);
  if (!dataset) {
    ADD_FAILURE() << "GDAL cannot open " << path;
    return {};
  }
  GDALRasterBand* rasterBand = dataset->GetRasterBand(band);
  const GDALDataType type = rasterBand->GetRasterDataType();
  const int width = dataset->GetRasterXSize();
  const int height = dataset->GetRasterYSize();
  // A 4 x 3 UInt16 band takes 4 * 3 * 2 = 24 bytes.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height *
                                  GDALGetDataTypeSizeBytes(type));
  EXPECT_EQ(rasterBand->RasterIO(GF_Read, 0, 0, width, height, bytes.data(), width, height, type, 0,
                                 0, nullptr),
            CE_None);
  return bytes;
}

}  // namespace velmora::ioimage::readers::fixtures
