/*
 * Checks the functions that turn blended tiles into files: the validity mask, the half-resolution
 * overview, the full mosaic and the downsampled preview. The tests build tiles of constant or
 * hand-set values, pass them to the writers together with a synthetic tiler, and read the results
 * back through GDAL helpers. The mosaic and overview writers belong to the caller as two empty
 * pointers, which the first tile may fill and later tiles reuse. File contents are read after the
 * block that owns the writers has ended, so that the finished file is what gets checked.
 */
#include "Meridane/stitching/src/resultsIO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "WrittenRasters.h"

namespace {

namespace stitching = quarn::stitching;
namespace image = quarn::image;
using image::BandType;
using stitching::testing::band;
using stitching::testing::flat;

// Fills each layer, alpha included, with the same value, so a tile of 200 is valid by its alpha
// and a tile of 0 is not. The bands are set afterwards, because allocate is only told the number
// of layers.
template <typename T>
image::Image<T> tileOf(long rows, long cols, const std::vector<BandType>& types, T value) {
  image::Image<T> tile;
  tile.allocate(types.size(), rows, cols, true, value);
  for (std::size_t i = 0; i < types.size(); ++i) tile.layers[i].band = band(types[i]);
  return tile;
}

const std::vector<BandType> kRgba = {BandType::RED, BandType::GREEN, BandType::BLUE,
                                     BandType::ALPHA};

// The cut lies at half the full scale of the pixel type: 127 of 255 is invalid and 128 valid,
// 32767 of 65535 invalid and 32768 valid. Holding 16-bit alpha against the 8-bit limit would make
// both wide pixels valid.
TEST(OrthomosaicWriters, validityFollowsAlphaAboveHalfItsScale) {
  auto rgba = tileOf<unsigned char>(1, 4, kRgba, 0);
  rgba.layers[3].data << 0, 127, 128, 255;
  EXPECT_EQ(flat(stitching::getValidityMask(rgba)), std::vector<int>({0, 0, 1, 1}));
  auto wide = tileOf<unsigned short>(1, 2, kRgba, 0);
  wide.layers[3].data << 32767, 32768;
  EXPECT_EQ(flat(stitching::getValidityMask(wide)), std::vector<int>({0, 1}));
  // Without an alpha layer the pixel values play no part: this tile is 0 throughout and still
  // valid. The size is checked as well because all() is also true for an empty mask.
  const auto noAlpha = tileOf<unsigned char>(2, 3, {BandType::RED}, 0);
  EXPECT_TRUE(stitching::getValidityMask(noAlpha).all());
  EXPECT_EQ(stitching::getValidityMask(noAlpha).size(), 6);
  EXPECT_EQ(stitching::getValidityMask(image::Image<unsigned char>()).size(), 0);
}

// An overview pixel averages the valid pixels of a 2 x 2 block; a block without valid pixels gives
// 0 in colour and alpha. Averaging the invalid pixels too would give (10 + 21 + 99 + 99) / 4 =
// 57.25 in the first block instead of 15.5.
TEST(OrthomosaicWriters, theOverviewHalvesByTheMeanOfValidPixels) {
  const velmora::sys::testing::TemporaryFolder folder;
  const std::string path = folder.file("half.tif");
  {
    const auto bands = tileOf<unsigned char>(1, 1, kRgba, 0).bands();
    // The tile goes in at full-resolution row 1001, which halves to overview row 500. The file has
    // one more row, 501, to show that nothing is written there.
    quarn::imageio::TiffWriter overview(path, 502, 2, bands, image::StorageType::UINT8, {});
    // 3 rows: the last is dropped; blocks: (10, 21 valid, 99, 99 not) and none valid
    auto tile = tileOf<unsigned char>(3, 4, kRgba, 99);
    tile.layers[0].data << 10, 21, 50, 60, 99, 99, 70, 80, 7, 7, 7, 7;
    tile.layers[3].data << 255, 255, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255;
    ASSERT_TRUE(stitching::writeHalfResolutionTile(overview, tile, 1001, 0));
  }
  const auto red = stitching::testing::readBand(path, 1);
  const auto alpha = stitching::testing::readBand(path, 4);
  ASSERT_EQ(red.rows(), 502);
  EXPECT_EQ(red(500, 0), 16.0);  // 15.5 away from zero
  EXPECT_EQ(alpha(500, 0), 255.0);
  EXPECT_EQ(red(500, 1), 0.0);
  EXPECT_EQ(alpha(500, 1), 0.0);
  // The dropped row has full alpha and holds 7, so a 0 here cannot come from masking.
  EXPECT_EQ(red(501, 0), 0.0);  // the odd row never reached the overview
}

// The 301 x 501 mosaic is cut into four tiles, the edge ones 45 rows high or 245 columns wide.
// Each tile is halved rounding down: 128 + 22 = 150 rows and 128 + 122 = 250 columns, the same as
// halving the whole mosaic, so the tiles meet without a gap.
TEST(OrthomosaicWriters, theFirstRgbTileOpensTheMosaicAndItsHalfSizeOverview) {
  const velmora::sys::testing::TemporaryFolder folder;
  const stitching::Tiler tiler = stitching::testing::utmTiler(301, 501, 256);
  const stitching::CameraMap cameras = stitching::testing::makeCameras({{}});
  stitching::BlenderParameters blender;
  blender.precreateOvr1 = true;
  const std::string path = folder.file("mosaic.tif");
  {
    std::unique_ptr<quarn::imageio::TiffWriter> mosaic, overview;
    for (unsigned long id = 0; id < tiler.numberTiles(); ++id) {
      const stitching::Tiler::TileInfo info = tiler.getTileInfo(id);
      auto tile = tileOf<unsigned char>(info.height, info.width, kRgba, 200);
      ASSERT_EQ(stitching::writeOrthomosaic(path, tile, tiler, id, mosaic, overview, cameras, {},
                                            blender, {}),
                quarn::stitching::CompositionStatus::COMPOSED);
    }
    // A destructor cannot return a result, so flushing by hand lets the test see a failed write.
    ASSERT_TRUE(mosaic->flush(true, true));
  }
  const nlohmann::json info = stitching::testing::gdalInfo(path);
  // GDAL gives the width first, whereas the tiler takes rows first.
  EXPECT_EQ(info["size"], nlohmann::json::array({501, 301}));
  ASSERT_EQ(info["bands"].size(), 4u);
  EXPECT_EQ(info["bands"][3]["colorInterpretation"], "Alpha");
  EXPECT_EQ(info["bands"][0]["type"], "Byte");
  EXPECT_NE(info["coordinateSystem"]["wkt"].get<std::string>().find("32615"), std::string::npos);
  EXPECT_EQ(info["metadata"]["IMAGE_STRUCTURE"]["COMPRESSION"], "DEFLATE");

  const nlohmann::json half = stitching::testing::gdalInfo(path + ".ovr1");
  EXPECT_EQ(half["size"], nlohmann::json::array({250, 150}));
  EXPECT_EQ(half["geoTransform"],
            nlohmann::json::array({500000.0, 1.0, 0.0, 4000000.0, 0.0, -1.0}));
  EXPECT_FALSE(half["metadata"]["IMAGE_STRUCTURE"].contains("COMPRESSION"));
  // The last overview pixel comes from the bottom right tile, at its halved row 149 - 128 = 21 and
  // column 249 - 128 = 121, so a wrong offset for an edge tile would leave it unwritten.
  EXPECT_EQ(stitching::testing::readBand(path + ".ovr1", 1)(149, 249), 200.0);
}

// Setting precreateOvr1 is not enough: the first tile decides. One tile has the right bands but
// 16-bit pixels, the other 8-bit pixels but no colour bands. Both mosaics are still composed, and
// the overview pointer stays null.
TEST(OrthomosaicWriters, onlyAnEightBitRgbFirstTileGetsAnOverview) {
  const stitching::Tiler tiler = stitching::testing::utmTiler(64, 64, 64);
  const stitching::CameraMap cameras = stitching::testing::makeCameras({{}});
  stitching::BlenderParameters blender;
  blender.precreateOvr1 = true;
  const velmora::sys::testing::TemporaryFolder folder;
  {
    std::unique_ptr<quarn::imageio::TiffWriter> mosaic, overview;
    auto wide = tileOf<unsigned short>(64, 64, kRgba, 1000);
    EXPECT_EQ(stitching::writeOrthomosaic(folder.file("wide.tif"), wide, tiler, 0, mosaic, overview,
                                          cameras, {}, blender, {}),
              quarn::stitching::CompositionStatus::COMPOSED);
    EXPECT_FALSE(overview);
  }
  {
    std::unique_ptr<quarn::imageio::TiffWriter> mosaic, overview;
    auto nir = tileOf<unsigned char>(64, 64, {BandType::NIR, BandType::ALPHA}, 9);
    EXPECT_EQ(stitching::writeOrthomosaic(folder.file("nir.tif"), nir, tiler, 0, mosaic, overview,
                                          cameras, {}, blender, {}),
              quarn::stitching::CompositionStatus::COMPOSED);
    EXPECT_FALSE(overview);
  }
  EXPECT_FALSE(stitching::testing::exists(folder.file("wide.tif.ovr1")));
  EXPECT_EQ(stitching::testing::gdalInfo(folder.file("wide.tif"))["bands"][0]["type"], "UInt16");
}

// Tiles are numbered along the rows: 100 x 150 in tiles of 64 gives 2 rows of 3, so id 4 is the
// middle tile of the second row. It starts at column 64, row 64, and is 100 - 64 = 36 rows high.
TEST(OrthomosaicWriters, aTileCallbackTakesEveryTileAndNoFileIsMade) {
  const velmora::sys::testing::TemporaryFolder folder;
  const stitching::Tiler tiler = stitching::testing::utmTiler(100, 150, 64);
  const stitching::CameraMap cameras = stitching::testing::makeCameras({{}});
  std::vector<std::vector<long>> calls;
  const stitching::TileCallback callback = [&](long col, long row, image::ImageBase& tile) {
    calls.push_back({col, row, tile.rows(), tile.cols()});
  };
  std::unique_ptr<quarn::imageio::TiffWriter> mosaic, overview;
  auto tile = tileOf<unsigned char>(36, 64, kRgba, 1);
  EXPECT_EQ(stitching::writeOrthomosaic(folder.file("m.tif"), tile, tiler, 4, mosaic, overview,
                                        cameras, callback, {}, {}),
            quarn::stitching::CompositionStatus::COMPOSED);
  EXPECT_EQ(calls, (std::vector<std::vector<long>>{{64, 64, 36, 64}}));
  EXPECT_FALSE(mosaic);
  EXPECT_FALSE(stitching::testing::exists(folder.file("m.tif")));
}

// A write failure removes the mosaic and the overview, even though the first tile went into both.
// The caller learns of it from the returned status.
TEST(OrthomosaicWriters, aTileThatCannotBeWrittenDiscardsBothFiles) {
  const velmora::sys::testing::TemporaryFolder folder;
  const stitching::Tiler tiler = stitching::testing::utmTiler(128, 128, 64);
  const stitching::CameraMap cameras = stitching::testing::makeCameras({{}});
  stitching::BlenderParameters blender;
  blender.precreateOvr1 = true;
  const std::string path = folder.file("m.tif");
  {
    std::unique_ptr<quarn::imageio::TiffWriter> mosaic, overview;
    auto first = tileOf<unsigned char>(64, 64, kRgba, 1);
    ASSERT_EQ(stitching::writeOrthomosaic(path, first, tiler, 0, mosaic, overview, cameras, {},
                                          blender, {}),
              quarn::stitching::CompositionStatus::COMPOSED);
    // Proves that the overview existed, so its absence later means removal and not that it was
    // never made.
    ASSERT_TRUE(stitching::testing::exists(path + ".ovr1"));
    auto mismatched = tileOf<unsigned char>(64, 64, {BandType::RED}, 1);  // not the file's bands
    EXPECT_EQ(stitching::writeOrthomosaic(path, mismatched, tiler, 1, mosaic, overview, cameras, {},
                                          blender, {}),
              quarn::stitching::CompositionStatus::WRITE_FAILED);
  }
  EXPECT_FALSE(stitching::testing::exists(path));
  EXPECT_FALSE(stitching::testing::exists(path + ".ovr1"));

  // a folder that does not exist cannot take the mosaic
  std::unique_ptr<quarn::imageio::TiffWriter> mosaic, overview;
  auto tile = tileOf<unsigned char>(64, 64, kRgba, 1);
  EXPECT_EQ(stitching::writeOrthomosaic(folder.file("missing/m.tif"), tile, tiler, 0, mosaic,
                                        overview, cameras, {}, blender, {}),
            quarn::stitching::CompositionStatus::WRITE_FAILED);
}

// The factor follows from the size of the whole mosaic, not of the tile: the same 16 x 16 tile
// gives 4, 16 or 2 preview rows at factors 4, 1 and 8.
TEST(OrthomosaicWriters, thePreviewGrowsByOneCornerSamplePerBlock) {
  struct Case {
    long rows, cols;
    long factor;
  };
  for (const Case& c : {Case{3000, 5000, 4}, Case{1000, 1000, 1}, Case{8000, 8000, 8}}) {
    SCOPED_TRACE(c.cols);
    const stitching::Tiler tiler = stitching::testing::utmTiler(c.rows, c.cols, 1000);
    image::Image<unsigned char> preview;
    std::unique_ptr<quarn::geoimage::GeolocatedImage> result;
    auto tile = tileOf<unsigned char>(16, 16, {BandType::RED}, 0);
    // Each row holds its own index, so a preview value tells which row was picked: at factor 4
    // preview row 1 is 4, whereas a mean of rows 4 to 7 would be 5.5.
    for (long i = 0; i < 16; ++i)
      tile.layers[0].data.row(i).setConstant(static_cast<unsigned char>(i));
    stitching::makeDownsampledComposite(result, tiler, preview, tile, {0, 0, 16, 16});
    ASSERT_TRUE(result);
    EXPECT_EQ(preview.rows(), 16 / c.factor);
    EXPECT_EQ(preview.layers[0].data(1, 0), c.factor);  // row 1 samples tile row factor
    EXPECT_EQ(preview.layers[0].band.type, BandType::RED);
  }

  const stitching::Tiler tiler = stitching::testing::utmTiler(8000, 8000, 1000);  // factor 8
  image::Image<unsigned char> preview;
  std::unique_ptr<quarn::geoimage::GeolocatedImage> result;
  auto first = tileOf<unsigned char>(1000, 1000, {BandType::RED}, 7);
  stitching::makeDownsampledComposite(result, tiler, preview, first, {0, 0, 1000, 1000});
  EXPECT_EQ(preview.rows(), 125);
  // The tile spans rows 1000 to 1005, and both ends divided by 8 round down to 125, so it adds no
  // preview row.
  auto thin = tileOf<unsigned char>(5, 1000, {BandType::RED}, 9);
  stitching::makeDownsampledComposite(result, tiler, preview, thin, {1000, 0, 5, 1000});
  EXPECT_EQ(preview.rows(), 125);  // r0 = r1 = 125
  // Columns 1000 to 2000 become preview columns 125 to 250. The preview widens and has to carry
  // its earlier pixels over.
  auto right = tileOf<unsigned char>(1000, 1000, {BandType::RED}, 3);
  stitching::makeDownsampledComposite(result, tiler, preview, right, {0, 1000, 1000, 1000});
  EXPECT_EQ(preview.cols(), 250);
  EXPECT_EQ(preview.layers[0].data(0, 0), 7);  // kept from the first tile
  EXPECT_EQ(preview.layers[0].data(0, 125), 3);
  // An empty tile clears the result but leaves the accumulated preview alone, so a caller has to
  // check the result before using it.
  stitching::makeDownsampledComposite(result, tiler, preview, image::Image<unsigned char>(),
                                      {0, 0, 0, 0});
  EXPECT_FALSE(result);
  EXPECT_EQ(preview.cols(), 250);
}

}  // namespace
