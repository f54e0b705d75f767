/*
 * Checks the elevation raster that accompanies a mosaic: its pixel size, the share of it that
 * belongs to each tile, and the heights that end up in the file. writeElevation ties a tiler, a
 * height source and a scale into an ElevationWriter; elevationWindowOf places a tile in the
 * raster, and the tile functions fill that place where a mapping or mask allows it. With an empty
 * path there is no file writer, so sizes and heights can be tested in memory. The file test has to
 * flush before it reads the result back.
 */
#include "Meridane/stitching/include/stitching/ElevationWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Meridane/stitching/src/tileMapping.h"
#include "Meridane/stitching/src/tilePipeline.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "WrittenRasters.h"

namespace {

namespace stitching = quarn::stitching;
using stitching::Tiler;

// Heights that name their mosaic pixel: 100 + row + column / 1000.
stitching::DsmGroundModelInputData namedHeights() {
  stitching::DsmGroundModelInputData input;
  input.dsmTileFunction = [](const Tiler::TileInfo& tile, stitching::ElevationTile& heights) {
    heights.resize(tile.height, tile.width);
    // The offsets make a height depend on the place in the whole mosaic, so a misplaced tile
    // shows. Pixel (7, 5) of a tile at column 20 gets 100 + 7 + 0.025 = 107.025.
    for (long r = 0; r < tile.height; ++r)
      for (long c = 0; c < tile.width; ++c)
        heights(r, c) =
            static_cast<float>(100.0 + (tile.rowOffset + r) + (tile.colOffset + c) / 1000.0);
    return true;
  };
  return input;
}

// Two layers of one id per pixel, stored row by row. An id of -1 means unmapped, while 0 already
// counts as mapped.
stitching::MappingData mappingOf(long rows, long cols, std::int32_t id) {
  stitching::MappingData mapping;
  mapping.layers.assign(2, std::vector<std::int32_t>(static_cast<std::size_t>(rows * cols), id));
  return mapping;
}

TEST(ElevationWriter, theRasterIsNeverFinerThanTheMosaicNorCoarserThanAThousandthOfItsSide) {
  struct Case {
    double bound;
    double elevationGsd;
    long cols, rows;
  };
  const Tiler tiler = stitching::testing::utmTiler(8000, 20000, 2048, 0.02);
  const stitching::DsmGroundModelInputData input;
  // The mosaic measures 160 x 400 m. A bound of 1.0 is cut to a thousandth of the shorter side,
  // 0.16, which gives 400 / 0.16 = 2500 columns. A bound of 0.01 is raised to the mosaic's own
  // 0.02 and keeps its full size.
  for (const Case& c : {Case{1.0, 0.16, 2500, 1000}, Case{0.01, 0.02, 20000, 8000}}) {
    SCOPED_TRACE(c.bound);
    const double gsd = stitching::elevationGsdOf(tiler, 0.02, c.bound);
    EXPECT_NEAR(gsd, c.elevationGsd, 1e-12);
    const stitching::ElevationWriter elevation =
        stitching::writeElevation<stitching::DsmGroundModel>("", tiler, input, true, 0.02 / gsd);
    EXPECT_FALSE(elevation.writer);
    EXPECT_NEAR(elevation.pxToUnits(0, 0), c.elevationGsd, 1e-12);
    // the last tile column is clipped at the file's width
    const auto last = stitching::elevationWindowOf(elevation, tiler.getTileInfo(9));
    // In the first case tile 9 starts at mosaic column 9 * 2048 = 18432. At scale 0.125 that is
    // column 2304, and the remaining 1568 columns become 196, ending at 2500.
    EXPECT_EQ(last.colOffset + last.cols, c.cols);
    // Tile 39 is the last of 4 rows of 10 tiles, so it tests the clipping at the bottom edge.
    const auto bottom = stitching::elevationWindowOf(elevation, tiler.getTileInfo(39));
    EXPECT_EQ(bottom.rowOffset + bottom.rows, c.rows);
  }
}

TEST(ElevationWriter, nearestNeighbourMasksKeepTheirShape) {
  quarn::image::Mask mask(2, 4);
  mask << true, false, false, true, false, false, true, true;
  const quarn::image::Mask half = stitching::resizeValidityMask(1, 2, mask);
  // The upper-left sample of each 2 x 2 block decides. A majority rule would give the opposite, as
  // one of four is set in the left block and three of four in the right.
  EXPECT_EQ(stitching::testing::flat(half), std::vector<int>({1, 0}));
  const quarn::image::Mask same = stitching::resizeValidityMask(2, 4, mask);
  EXPECT_TRUE((same == mask).all());

  stitching::MappingData mapping = mappingOf(2, 4, -1);
  mapping.layers[0][3] = 5;
  mapping.layers[1][0] = 5;  // later layers do not count
  const quarn::image::Mask mapped = stitching::validityMaskFromMapping(2, 4, mapping, 2, 4);
  EXPECT_EQ(mapped.count(), 1);
  EXPECT_TRUE(mapped(0, 3));
}

TEST(ElevationWriter, tilesWriteTheirHeightsWhereMappedAndNoDataElsewhere) {
  const velmora::sys::testing::TemporaryFolder folder;
  const std::string path = folder.file("dsm.tif");
  const Tiler tiler = stitching::testing::utmTiler(40, 60, 20);  // 2 x 3 tiles
  const stitching::DsmGroundModelInputData input = namedHeights();
  {
    const stitching::ElevationWriter elevation =
        stitching::writeElevation<stitching::DsmGroundModel>(path, tiler, input, true, 0.5);
    ASSERT_TRUE(elevation.writer);
    // tile 1 mapped on its left half, tile 4 not at all; the others never written
    stitching::MappingData left = mappingOf(20, 20, -1);
    // Index r * 20 + c follows the row-by-row layout of mappingOf, and id 0 marks columns 0 to 9
    // as mapped.
    for (long r = 0; r < 20; ++r)
      for (long c = 0; c < 10; ++c) left.layers[0][static_cast<std::size_t>(r * 20 + c)] = 0;
    EXPECT_EQ(stitching::writeCpuTileElevation<stitching::DsmGroundModel>(
                  elevation, tiler.getTileInfo(1), left),
              quarn::stitching::CompositionStatus::COMPOSED);
    // A tile without a mapped pixel is no failure: it reports COMPOSED as well, and its area reads
    // as no-data below.
    EXPECT_EQ(stitching::writeCpuTileElevation<stitching::DsmGroundModel>(
                  elevation, tiler.getTileInfo(4), mappingOf(20, 20, -1)),
              quarn::stitching::CompositionStatus::COMPOSED);
    // This path takes a mask in place of a mapping, also at the tile's mosaic size of 20 x 20 and
    // not at the 10 x 10 of its elevation window.
    quarn::image::Mask all = quarn::image::Mask::Constant(20, 20, true);
    EXPECT_EQ(stitching::writeGpuTileElevation<stitching::DsmGroundModel>(
                  elevation, tiler.getTileInfo(5), all),
              quarn::stitching::CompositionStatus::COMPOSED);
    // Flushed here, and the writer goes out of scope right after, so that gdalinfo and readBand
    // see the finished file.
    ASSERT_TRUE(elevation.writer->flush(true, true));
  }
  const nlohmann::json info = stitching::testing::gdalInfo(path);
  // gdalinfo lists the width first: 60 x 40 mosaic pixels at scale 0.5 are 30 x 20.
  EXPECT_EQ(info["size"], nlohmann::json::array({30, 20}));
  EXPECT_EQ(info["bands"][0]["type"], "Float32");
  EXPECT_EQ(info["bands"][0]["noDataValue"], -10000.0);
  EXPECT_NE(info["coordinateSystem"]["wkt"].get<std::string>().find("32615"), std::string::npos);
  EXPECT_EQ(info["geoTransform"],
            nlohmann::json::array({500000.0, 1.0, 0.0, 4000000.0, 0.0, -1.0}));

  const auto heights = stitching::testing::readBand(path, 1);
  ASSERT_EQ(heights.rows(), 20);
  // elevation pixel (3, 12) has its centre at mosaic pixel (7, 25)
  EXPECT_FLOAT_EQ(heights(3, 12), 100.0f + 7 + 0.025f);
  // Column 17 has its centre at mosaic column 35, which is column 15 of tile 1 and beyond the ten
  // mapped ones.
  EXPECT_EQ(heights(3, 17), -10000.0);   // right half of tile 1 unmapped
  EXPECT_EQ(heights(3, 2), -10000.0);    // tile 0 never written
  EXPECT_EQ(heights(15, 12), -10000.0);  // tile 4 mapped nowhere
  // The last pixel comes from tile 5, so this checks the masked path: mosaic pixel (39, 59) gives
  // 139.059.
  EXPECT_FLOAT_EQ(heights(19, 29), 100.0f + 39 + 0.059f);
}

TEST(ElevationWriter, aMeshGivesItsHeightsAtTheElevationPixelCentres) {
  const Tiler tiler = stitching::testing::utmTiler(40, 60, 20);
  const quarn::surface::GroundMesh mesh = stitching::testing::levelMesh(
      {Eigen::Vector2d(499000, 3999000), Eigen::Vector2d(501000, 4001000)}, 158.0);
  stitching::DsmGroundModelInputData input = namedHeights();
  // The loader's heights stay below 140 on this mosaic, so the 158 expected below can come from
  // the mesh alone.
  input.mesh = &mesh;
  const stitching::ElevationWriter elevation =
      stitching::writeElevation<stitching::DsmGroundModel>("", tiler, input, true, 0.25);
  const Tiler::TileInfo tile = tiler.getTileInfo(2);
  const auto window = stitching::elevationWindowOf(elevation, tile);
  // Tile 2 starts at mosaic column 40 and is 20 pixels wide, which at scale 0.25 is column 10 and
  // width 5.
  EXPECT_EQ(std::vector<long>({window.rowOffset, window.colOffset, window.rows, window.cols}),
            std::vector<long>({0, 10, 5, 5}));
  // Here the mask has the size of the elevation window, one entry per elevation pixel.
  quarn::image::Mask mask = quarn::image::Mask::Constant(5, 5, true);
  mask(0, 0) = false;
  const quarn::image::Image<float> heights =
      stitching::makeElevationTile<stitching::DsmGroundModel>(elevation, tile, window, mask);
  EXPECT_EQ(heights.layers[0].band.type, quarn::image::BandType::DSM);
  // In memory a masked pixel is NaN; the -10000 of the test above is how no-data appears in the
  // file.
  EXPECT_TRUE(std::isnan(heights.layers[0].data(0, 0)));
  EXPECT_FLOAT_EQ(heights.layers[0].data(4, 4), 158.0f);
}

}  // namespace
