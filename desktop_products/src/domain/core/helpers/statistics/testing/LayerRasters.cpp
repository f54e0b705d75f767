/*
 * Makes the test rasters by copying samples or by running gdal_translate on them, with all output
 * going to the caller's folder, which must already exist. The NDVI raster takes the longest path:
 * two band images are stacked, the index library computes one float layer from them, GDAL writes
 * it without a position, and gdal_translate then places it around the capture's GPS point.
 * Failures are recorded as gtest failures rather than thrown by the helpers that copy and run
 * programs, so the calling test carries on and has to look at the returned path.
 */
#include "domain/core/helpers/statistics/testing/LayerRasters.h"

#include <filesystem>
#include <iomanip>
#include <sstream>
#include <vector>

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include "Common/coordinates/Coordinates.h"
#include "Common/image/Image.h"
#include "Common/image/Metadata.h"
#include "Common/image/metadataHelpers.h"
#include "Common/imageio/include/imageio/ExifParser.h"
#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/utils/testing/RunProgram.h"
#include "Tillmark/agIndex/agIndex.h"

namespace core::testing {
namespace {

namespace fs = std::filesystem;

// Only the start of a path: a band number and the suffix complete it, so band 3 gives
// IMG_0001_3.tif.
constexpr const char* kCapture = "micasense-rededge-3/0000SET/000/IMG_0001_";

// A writable copy of a sample, so that no reader leaves a side file beside it.
std::string copySample(const std::string& folder, const std::string& sample) {
  const fs::path source = fs::path(QUARN_SHARED_DATA_DIR) / sample;
  const fs::path target = fs::path(folder) / source.filename();
  std::error_code error;
  fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
  // The samples are read-only and a copy can inherit that; add grants the owner writing and keeps
  // the other permissions.
  fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, error);
  EXPECT_FALSE(error) << "cannot copy " << sample << ": " << error.message();
  return target.string();
}

// 17 significant digits carry a double through text unchanged. The stream's default of 6 would
// write 5188212.04 as 5.18821e+06 and shift the raster by about 2 m.
std::string text(double value) {
  std::ostringstream stream;
  stream << std::setprecision(17) << value;
  return stream.str();
}

// The first argument names the program in the failure message, so the list must not be empty.
bool run(const std::vector<std::string>& arguments) {
  const bool succeeded = quarn::testing::runProgram(arguments).succeeded();
  EXPECT_TRUE(succeeded) << arguments.front() << " failed";
  return succeeded;
}

// The red (3) and near-infrared (4) images as one two-layer raster.
quarn::image::Image<unsigned short> redAndNearInfrared(const std::string& folder) {
  quarn::image::Image<unsigned short> stack;
  for (const int band : {3, 4}) {
    const std::string copy = copySample(folder, kCapture + std::to_string(band) + ".tif");
    const quarn::imageio::TiffReader reader(copy, false, quarn::imageio::OpenMode::USER_GEOTIFF);
    auto image = reader.readFull();
    auto& typed = quarn::image::imageCast<unsigned short>(*image);
    quarn::image::Layer<unsigned short> layer = std::move(typed.layers.at(0));
    layer.band = reader.bands().at(0);
    // The first image fixes the size of the stack; zero layers are allocated because the real ones
    // are pushed below, red first and near-infrared second.
    if (stack.layers.empty()) stack.allocate(0, typed.rows(), typed.cols(), false);
    stack.layers.push_back(std::move(layer));
    fs::remove(copy);
  }
  return stack;
}

bool writePlainFloatTiff(const std::string& path, const quarn::image::Image<float>& image) {
  // The driver lookup finds GTiff only after registration; calling this again is harmless.
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  const int cols = static_cast<int>(image.cols());
  const int rows = static_cast<int>(image.rows());
  GDALDataset* dataset = driver->Create(path.c_str(), cols, rows, 1, GDT_Float32, nullptr);
  if (!dataset) return false;
  // With spacings of 0, RasterIO expects tightly packed rows, so the pixels are first laid out
  // that way: with 4 columns, row 2 and column 1 go to 2 * 4 + 1 = 9.
  std::vector<float> pixels(static_cast<std::size_t>(cols) * rows);
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col)
      pixels[static_cast<std::size_t>(row) * cols + col] = image.layers.at(0).data(row, col);
  const bool written =
      dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, cols, rows, pixels.data(), cols, rows,
                                          GDT_Float32, 0, 0, nullptr) == CE_None;
  // Closing flushes the dataset to disk, which has to happen before gdal_translate opens the file.
  GDALClose(dataset);
  return written;
}

}  // namespace

std::string dsmCopy(const std::string& folder) {
  return copySample(folder, "geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");
}

std::string brightonOrthomosaic(const std::string& folder) {
  const std::string path = (fs::path(folder) / "brighton.tif").string();
  const std::string jpeg =
      (fs::path(QUARN_SHARED_DATA_DIR) / "brighton-beach-dji/preview_orthomosaic.jpg").string();
  // The four numbers after -a_ullr are the left, top, right and bottom edges: 576768 - 576662 =
  // 106 m across and 5188212 - 5188114 = 98 m down.
  if (!run({"gdal_translate",
            "-q",
            "-a_srs",
            "EPSG:32615",
            "-a_ullr",
            "576662",
            "5188212",
            "576768",
            "5188114",
            "-b",
            "1",
            "-b",
            "2",
            "-b",
            "3",
            "-b",
            "mask",
            "-co",
            "ALPHA=YES",
            jpeg,
            path}))
    return {};
  return path;
}

// ndviLayer calls this too, so a test that asks for the centre gets the very point the raster was
// placed around.
quarn::coordinates::LatLng ndviCaptureCentre() {
  quarn::image::Metadata metadata;
  const fs::path sample = fs::path(QUARN_SHARED_DATA_DIR) / (std::string(kCapture) + "3.tif");
  EXPECT_TRUE(quarn::imageio::loadMetadata(sample.string(), metadata, false));
  const quarn::GpsCoordinates gps = quarn::coordinateFromMetadata(metadata);
  return {gps.latitude, gps.longitude};
}

std::string ndviLayer(const std::string& folder) {
  const quarn::image::Image<unsigned short> stack = redAndNearInfrared(folder);
  const auto ndvi = quarn::agIndex::calculateIndex(stack, quarn::agIndex::BuiltinIndex::NDVI,
                                                   quarn::agIndex::kDeriveMaxValue);
  const std::string plain = (fs::path(folder) / "ndvi-plain.tif").string();
  const std::string path = (fs::path(folder) / "ndvi.tif").string();
  // The null check comes first, since the write dereferences ndvi.
  if (!ndvi || !writePlainFloatTiff(plain, *ndvi)) {
    ADD_FAILURE() << "cannot write the NDVI raster";
    return {};
  }
  const quarn::coordinates::Coordinates utm("EPSG:32611");
  const Eigen::Vector2d centre = utm.latLngToUnits(ndviCaptureCentre());
  // Half the extent on each side of the centre keeps the pixels at kNdviGsdM: 1000 columns of 0.08
  // m reach 40 m to the left and 40 m to the right.
  const double halfWidthM = 0.5 * kNdviGsdM * static_cast<double>(ndvi->cols());
  const double halfHeightM = 0.5 * kNdviGsdM * static_cast<double>(ndvi->rows());
  // Northing grows upwards, so the top edge adds the half height and the bottom edge subtracts it.
  const bool placed =
      run({"gdal_translate", "-q", "-a_srs", "EPSG:32611", "-a_ullr", text(centre.x() - halfWidthM),
           text(centre.y() + halfHeightM), text(centre.x() + halfWidthM),
           text(centre.y() - halfHeightM), plain, path});
  // The unplaced raster is only a step on the way and goes whether or not the placing succeeded.
  fs::remove(plain);
  return placed ? path : std::string();
}

}  // namespace core::testing
