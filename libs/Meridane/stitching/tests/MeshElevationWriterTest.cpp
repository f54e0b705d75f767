#include "Meridane/stitching/include/stitching/MeshElevationWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Meridane/stitching/src/mappingData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "WrittenRasters.h"

namespace {

namespace stitching = quarn::stitching;
using quarn::surface::GroundMesh;
using stitching::MeshGroundModel;
using stitching::Tiler;

constexpr double kNoData = -10000.0;

// The plane the meshes below lie in, over the test tiler's UTM area.
double planeAt(double x, double y) { return 50.0 + 0.01 * (x - 500000.0) + 0.02 * (4000000.0 - y); }

// Square cells of `side` metres from (500000, 4000000) east and south, two triangles each, in
// the plane above; the cell (holeRow, holeCol) is left out (negative: none).
GroundMesh planarGrid(long cells, double side, long holeRow = -1, long holeCol = -1) {
  GroundMesh mesh;
  const auto vertex = [&](long i, long j) {
    const double x = 500000.0 + side * double(j);
    const double y = 4000000.0 - side * double(i);
    return mesh.addVertex({Eigen::Vector3d(x, y, planeAt(x, y)), 0});
  };
  std::vector<std::uint64_t> ids;
  for (long i = 0; i <= cells; ++i)
    for (long j = 0; j <= cells; ++j) ids.push_back(vertex(i, j));
  const auto at = [&](long i, long j) { return ids[std::size_t(i * (cells + 1) + j)]; };
  for (long i = 0; i < cells; ++i) {
    for (long j = 0; j < cells; ++j) {
      if (i == holeRow && j == holeCol) continue;
      mesh.addFace(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), {});
      mesh.addFace(at(i + 1, j), at(i, j + 1), at(i, j), {});
    }
  }
  return mesh;
}

stitching::MappingData mappingOf(long rows, long cols, std::int32_t id) {
  stitching::MappingData mapping;
  mapping.layers.assign(1, std::vector<std::int32_t>(std::size_t(rows * cols), id));
  return mapping;
}

TEST(MeshElevationWriter, aQuarterScaleRasterHasAQuarterOfTheMosaicsPixels) {
  const velmora::sys::testing::TemporaryFolder folder;
  const std::string path = folder.file("elevation.tif");
  const Tiler tiler = stitching::testing::utmTiler(4000, 6000, 2048, 0.05);
  const GroundMesh mesh = planarGrid(2, 200.0);
  stitching::DsmGroundModelInputData input;
  input.mesh = &mesh;
  {
    const stitching::ElevationWriter elevation =
        stitching::writeElevation<MeshGroundModel>(path, tiler, input, true, 0.25);
    ASSERT_TRUE(elevation.writer);
    EXPECT_EQ(elevation.writer->rows(), 1000);
    EXPECT_EQ(elevation.writer->cols(), 1500);
    EXPECT_NEAR(elevation.pxToUnits(0, 0), 0.2, 1e-12);  // 4 x 4 mosaic pixels
  }
  const nlohmann::json info = stitching::testing::gdalInfo(path);
  EXPECT_EQ(info["size"], nlohmann::json::array({1500, 1000}));
  EXPECT_EQ(info["bands"][0]["type"], "Float32");
}

TEST(MeshElevationWriter, writtenHeightsAreTheMeshsAndHolesAreDeclaredNoData) {
  const velmora::sys::testing::TemporaryFolder folder;
  const std::string path = folder.file("elevation.tif");
  const Tiler tiler = stitching::testing::utmTiler(200, 300, 100);  // 2 x 3 tiles of 0.5 m
  const GroundMesh mesh = planarGrid(15, 10.0, 4, 7);  // a hole at 40-50 m S, 70-80 m E
  stitching::DsmGroundModelInputData input;
  input.mesh = &mesh;
  const double scale = 0.5;
  {
    const stitching::ElevationWriter elevation =
        stitching::writeElevation<MeshGroundModel>(path, tiler, input, false, scale);
    for (std::size_t tile = 0; tile < 6; ++tile)
      ASSERT_EQ(stitching::writeCpuTileElevation<MeshGroundModel>(
                    elevation, tiler.getTileInfo(tile), mappingOf(100, 100, 3)),
                quarn::stitching::CompositionStatus::COMPOSED);
    ASSERT_TRUE(elevation.writer->flush(true, true));
  }
  const nlohmann::json info = stitching::testing::gdalInfo(path);
  EXPECT_EQ(info["bands"][0]["noDataValue"], kNoData);
  const stitching::testing::Pixels heights = stitching::testing::readBand(path, 1);
  ASSERT_EQ(heights.rows(), 100);
  ASSERT_EQ(heights.cols(), 150);
  // elevation pixels are 1 m: pixel (r, c) has its centre at (c + 0.5, r + 0.5) m east, south
  std::mt19937 random(30);
  std::uniform_int_distribution<long> row(0, 99), col(0, 149);
  int valid = 0;
  while (valid < 100) {
    const long r = row(random), c = col(random);
    const double x = 500000.0 + double(c) + 0.5, y = 4000000.0 - double(r) - 0.5;
    const bool inHole = r >= 40 && r < 50 && c >= 70 && c < 80;
    if (inHole) continue;
    EXPECT_NEAR(heights(r, c), planeAt(x, y), 1e-4) << r << " " << c;
    ++valid;
  }
  EXPECT_EQ(heights(45, 75), kNoData);  // mapped, but no face under it
}

// Tiles of 511 pixels at scale 0.3: the tile at row 0 writes elevation rows 0 to 153, the one
// below starts at row 153, so the later tile's pixels without data must leave that row alone.
TEST(MeshElevationWriter, aLaterTileLeavesTheSharedRowItHasNoDataFor) {
  const velmora::sys::testing::TemporaryFolder folder;
  const std::string path = folder.file("elevation.tif");
  const Tiler tiler = stitching::testing::utmTiler(1533, 511, 511, 0.1);  // three tiles down
  const GroundMesh mesh = planarGrid(1, 200.0);
  stitching::DsmGroundModelInputData input;
  input.mesh = &mesh;
  {
    const stitching::ElevationWriter elevation =
        stitching::writeElevation<MeshGroundModel>(path, tiler, input, true, 0.3);
    const auto below = stitching::elevationWindowOf(elevation, tiler.getTileInfo(1));
    ASSERT_EQ(below.rowOffset, 153);
    ASSERT_EQ(stitching::elevationWindowOf(elevation, tiler.getTileInfo(0)).rows, 154);
    ASSERT_EQ(stitching::writeCpuTileElevation<MeshGroundModel>(elevation, tiler.getTileInfo(0),
                                                                mappingOf(511, 511, 1)),
              quarn::stitching::CompositionStatus::COMPOSED);
    ASSERT_EQ(stitching::writeCpuTileElevation<MeshGroundModel>(elevation, tiler.getTileInfo(2),
                                                                mappingOf(511, 511, 1)),
              quarn::stitching::CompositionStatus::COMPOSED);
    // tile 1: nothing mapped in its top half, and tile 2 then sees its last row only partly
    stitching::MappingData lower = mappingOf(511, 511, -1);
    for (std::size_t i = 256 * 511; i < lower.layers[0].size(); ++i) lower.layers[0][i] = 1;
    ASSERT_EQ(
        stitching::writeCpuTileElevation<MeshGroundModel>(elevation, tiler.getTileInfo(1), lower),
        quarn::stitching::CompositionStatus::COMPOSED);
    // an all-empty tile writes nothing at all
    ASSERT_EQ(stitching::writeGpuTileElevation<MeshGroundModel>(
                  elevation, tiler.getTileInfo(0), quarn::image::Mask::Constant(511, 511, false)),
              quarn::stitching::CompositionStatus::COMPOSED);
    ASSERT_TRUE(elevation.writer->flush(true, true));
  }
  const stitching::testing::Pixels heights = stitching::testing::readBand(path, 1);
  ASSERT_EQ(heights.rows(), 460);
  const auto expected = [](long r, long c) {
    return planeAt(500000.0 + (double(c) + 0.5) / 3.0, 4000000.0 - (double(r) + 0.5) / 3.0);
  };
  for (const long c : {0L, 77L, 152L}) {
    EXPECT_NEAR(heights(0, c), expected(0, c), 1e-4);
    EXPECT_NEAR(heights(153, c), expected(153, c), 1e-4);  // shared, kept from tile 0
    EXPECT_EQ(heights(200, c), kNoData);                   // tile 1's empty top half
    EXPECT_NEAR(heights(306, c), expected(306, c), 1e-4);  // tile 1's lower half
    EXPECT_NEAR(heights(459, c), expected(459, c), 1e-4);
  }
}

TEST(MeshElevationWriter, withoutAPathNothingIsWritten) {
  const Tiler tiler = stitching::testing::utmTiler(100, 100, 50);
  const GroundMesh mesh = planarGrid(1, 100.0);
  stitching::DsmGroundModelInputData input;
  input.mesh = &mesh;
  const stitching::ElevationWriter elevation =
      stitching::writeElevation<MeshGroundModel>("", tiler, input, false, 0.5);
  EXPECT_FALSE(elevation.writer);
  EXPECT_EQ(stitching::writeCpuTileElevation<MeshGroundModel>(elevation, tiler.getTileInfo(0),
                                                              mappingOf(50, 50, 1)),
            quarn::stitching::CompositionStatus::COMPOSED);
  const auto window = stitching::elevationWindowOf(elevation, tiler.getTileInfo(3));
  quarn::image::Mask mask = quarn::image::Mask::Constant(window.rows, window.cols, true);
  mask(1, 2) = false;
  const quarn::image::Image<float> tile =
      stitching::makeElevationTile<MeshGroundModel>(elevation, tiler.getTileInfo(3), window, mask);
  EXPECT_EQ(tile.layers[0].band.type, quarn::image::BandType::DSM);
  EXPECT_TRUE(std::isnan(tile.layers[0].data(1, 2)));
  // elevation pixel (0, 0) of tile 3 has its centre at (25.5, 25.5) m east, south
  EXPECT_NEAR(tile.layers[0].data(0, 0), planeAt(500025.5, 3999974.5), 1e-4);
}

}  // namespace
