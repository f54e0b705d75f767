/*
 * Checks the arithmetic that cuts a mosaic into tiles, from grid size and ids to the georeference
 * of each tile, and the handling of the writers a Tiler holds. Most cases build their own Tiler
 * from a row count, a column count and two tile sizes, all sharing one mosaic matrix. Expected
 * values are worked out by hand, except for tile matrices, which are compared with what
 * gdal_translate produces. Files go to temporary folders, so the cases don't depend on one
 * another.
 */
#include "Meridane/stitching/include/stitching/Tiler.h"

#include <gtest/gtest.h>

#include <gdal_priv.h>

#include <array>
#include <string>
#include <vector>

#include "Common/image/Band.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

using quarn::stitching::Tiler;

const char* const kWkt = "EPSG:32630";

// A north-up mosaic of 0.05 units per pixel at (440000, 5600000).
Eigen::Matrix3d mosaicMatrix() {
  Eigen::Matrix3d m;
  // Filled row by row and applied to (column, row, 1): column 100, row 200 maps to x = 440005, y =
  // 5599990. The negative term makes y fall as rows go down.
  m << 0.05, 0.0, 440000.0, 0.0, -0.05, 5600000.0, 0.0, 0.0, 1.0;
  return m;
}

TEST(Tiler, gridOfTheMosaic) {
  // Rows come before columns. Each axis needs three tiles, and the last tile keeps the remainder:
  // 10000 - 8192 = 1808 rows, 9000 - 8192 = 808 columns.
  const Tiler tiler(10000, 9000, 4096, 0, kWkt, mosaicMatrix());
  EXPECT_EQ(tiler.numberTiles(), 9u);
  const Tiler::TileInfo last = tiler.getTileInfo(8);
  EXPECT_EQ(last.rowOffset, 8192);
  EXPECT_EQ(last.colOffset, 8192);
  EXPECT_EQ(last.height, 1808);
  EXPECT_EQ(last.width, 808);
  EXPECT_EQ(tiler.getTileId(4095, 4096), 1u);
  // Ids run along a row first and start at 0, while this pair is column first and starts at 1.
  EXPECT_EQ(tiler.getTileColRow(1), std::make_pair(2L, 1L));
  EXPECT_EQ(tiler.getTileColRow(8), std::make_pair(3L, 3L));
  EXPECT_EQ(tiler.getTileId(9999, 8999), 8u);
  // A tolerance of 0.0 demands exact equality, since tile 0 at factor 1 shares the mosaic's origin
  // and pixel size.
  EXPECT_TRUE(tiler.getPxToUnitsMatrix(0, 1.0).isApprox(mosaicMatrix(), 0.0));

  // With both sizes 0, tiles are 4096 square; above, a second size of 0 took the value of the
  // first.
  const Tiler defaultSize(5000, 5000, 0, 0, kWkt, mosaicMatrix());
  EXPECT_EQ(defaultSize.numberTiles(), 4u);
  EXPECT_EQ(defaultSize.getTileInfo(0).height, 4096);
  EXPECT_EQ(defaultSize.getTileInfo(0).width, 4096);
  // Heights of 30 give 4 rows of tiles, the last 10 high; widths of 50 give 2 columns, so 8 tiles.
  const Tiler rectangular(100, 100, 30, 50, kWkt, mosaicMatrix());
  EXPECT_EQ(rectangular.numberTiles(), 8u);
  EXPECT_EQ(rectangular.getTileInfo(7).height, 10);
  EXPECT_EQ(rectangular.getTileInfo(7).width, 50);
}

TEST(Tiler, idsAndPixelsOutsideTheGridNameNoTile) {
  const Tiler tiler(10000, 9000, 4096, 0, kWkt, mosaicMatrix());
  for (const unsigned long id : {9ul, 10ul, ~0ul}) {
    const Tiler::TileInfo info = tiler.getTileInfo(id);
    EXPECT_EQ(info.rowOffset, 0);
    EXPECT_EQ(info.colOffset, 0);
    EXPECT_EQ(info.height, 0);
    EXPECT_EQ(info.width, 0);
  }
  // (row, col) just beyond each border, where truncating division would find a real tile.
  const std::array<std::pair<long, long>, 5> outside = {
      {{-1, 0}, {0, -1}, {4100, 9000}, {10000, 0}, {-4095, -4095}}};
  for (const auto& [row, col] : outside) {
    SCOPED_TRACE(std::to_string(row) + ", " + std::to_string(col));
    // The tile count doubles as the "no tile" id. Unchecked, (4100, 9000) would give 1 * 3 + 2 =
    // 5, a real tile.
    EXPECT_EQ(tiler.getTileId(row, col), tiler.numberTiles());
  }
  EXPECT_THROW(Tiler(-1, 10, 0, 0, kWkt, mosaicMatrix()), quarn::stitching::InvalidInputError);
  const Tiler empty(0, 0, 256, 256, kWkt, mosaicMatrix());
  EXPECT_EQ(empty.numberTiles(), 0u);
}

TEST(Tiler, logsItsSize) {
  // Must exist before the Tiler, whose constructor logs the message.
  const quarn::testing::LogCapture log(quarn::log::LogLevel::INFO);
  const Tiler tiler(600, 700, 256, 0, kWkt, mosaicMatrix());
  EXPECT_EQ(log.count(quarn::log::LogLevel::INFO,
                      "Creating tiler for original of 700x600 , max sizes of 256, 256"),
            1u);
}

std::array<double, 6> geoTransformOf(const std::string& path) {
  const quarn::imageio::testing::GdalDatasetPtr dataset =
      quarn::imageio::testing::openDataset(path);
  std::array<double, 6> transform{};
  // EXPECT, because ASSERT can't be used in a function that returns a value. A null dataset
  // short-circuits the call, and a failure returns zeros.
  EXPECT_TRUE(dataset && dataset->GetGeoTransform(transform.data()) == CE_None) << path;
  return transform;
}

// GDAL's own window reads are the reference: the georeference gdal_translate gives a tile's
// window, at full and at half resolution, is that of the tile's pixel grid.
TEST(Tiler, tileMatricesAreThoseOfGdalWindows) {
  const velmora::sys::testing::TemporaryFolder folder;
  const std::string mosaic = folder.file("mosaic.tif");
  quarn::imageio::testing::writeRaster(mosaic, {700, 600, 1, GDT_Byte, false, false});
  {
    const quarn::imageio::testing::GdalDatasetPtr dataset =
        quarn::imageio::testing::openDataset(mosaic, true);
    const Eigen::Matrix3d m = mosaicMatrix();
    // GDAL's order puts each origin before its two coefficients, unlike the matrix rows.
    std::array<double, 6> transform = {m(0, 2), m(0, 0), m(0, 1), m(1, 2), m(1, 0), m(1, 1)};
    ASSERT_EQ(dataset->SetGeoTransform(transform.data()), CE_None);
  }
  // Tiles are 256 or 188 wide and 256 or 88 high, all even, so 50% halves them exactly and matches
  // factor 2.
  const Tiler tiler(600, 700, 256, 0, kWkt, mosaicMatrix());
  ASSERT_EQ(tiler.numberTiles(), 9u);
  for (unsigned long id = 0; id < tiler.numberTiles(); ++id) {
    const Tiler::TileInfo info = tiler.getTileInfo(id);
    const std::vector<std::string> window = {
        "-srcwin", std::to_string(info.colOffset), std::to_string(info.rowOffset),
        std::to_string(info.width), std::to_string(info.height)};
    for (const double factor : {1.0, 2.0}) {
      SCOPED_TRACE("tile " + std::to_string(id) + " factor " + std::to_string(factor));
      const std::string out = folder.file("tile.vrt");
      std::vector<std::string> arguments = {"gdal_translate", "-q", "-of", "VRT"};
      arguments.insert(arguments.end(), window.begin(), window.end());
      if (factor == 2.0) arguments.insert(arguments.end(), {"-outsize", "50%", "50%"});
      arguments.insert(arguments.end(), {mosaic, out});
      // Stops here on failure, as tile.vrt is reused and could still hold the previous pass's
      // result.
      ASSERT_TRUE(quarn::testing::runProgram(arguments).succeeded());
      const std::array<double, 6> gdal = geoTransformOf(out);
      const Eigen::Matrix3d ours = tiler.getPxToUnitsMatrix(id, factor);
      const std::array<double, 6> expected = {ours(0, 2), ours(0, 0), ours(0, 1),
                                              ours(1, 2), ours(1, 0), ours(1, 1)};
      // Near 5600000 adjacent doubles lie about 9.3e-10 apart, so this allows a single rounding
      // step in the y origin.
      for (int i = 0; i < 6; ++i) EXPECT_NEAR(gdal[i], expected[i], 1e-9) << i;
    }
  }
}

TEST(Tiler, flushingClosesAndReleasesTheWriters) {
  Tiler tiler(64, 64, 32, 0, kWkt, mosaicMatrix());
  // Flushing with no writers counts as success.
  EXPECT_TRUE(tiler.flushWriters());
  const velmora::sys::testing::TemporaryFolder folder;
  quarn::image::Band band;
  band.type = quarn::image::BandType::GRAY;
  for (const std::string name : {"ortho", "dsm"}) {
    tiler.writers()[name] = std::make_unique<quarn::imageio::TiffWriter>(
        folder.file(name + ".tif"), 64, 64, std::vector<quarn::image::Band>{band},
        quarn::image::StorageType::UINT8, quarn::imageio::TiffWriterOptions());
  }
  EXPECT_TRUE(tiler.flushWriters());
  EXPECT_TRUE(tiler.writers().empty());
  for (const std::string name : {"ortho", "dsm"}) {
    const quarn::imageio::testing::GdalDatasetPtr dataset =
        quarn::imageio::testing::openDataset(folder.file(name + ".tif"));
    ASSERT_TRUE(dataset) << name;
    EXPECT_EQ(dataset->GetRasterXSize(), 64);
  }
}

}  // namespace
