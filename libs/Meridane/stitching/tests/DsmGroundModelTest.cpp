/*
 * Checks elevation tiles against results obtained another way: a search through all faces of a
 * mesh, heights worked out by hand, and the output of gdal_grid, gdal_translate and gdalbuildvrt.
 * The model tests build a mesh or a loader callback, pass it with a pixel-to-units matrix and a
 * tile to DsmGroundModel, and read the heights back through dsm(), where NaN means no elevation.
 * The remaining tests cover the 2 x 2 downsampling and the VRT files of tile groups. Tests that
 * read the shared samples skip themselves when those are absent, and files the tests write go to a
 * temporary folder.
 */
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"

#include <gtest/gtest.h>

#include <cpl_conv.h>
#include <gdal_priv.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/imageio/include/imageio/Downsampling.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

using quarn::stitching::DsmGroundModel;
using quarn::stitching::DsmGroundModelInputData;
using quarn::stitching::ElevationTile;
using quarn::stitching::Tiler;
using quarn::surface::GroundMesh;

const std::string kData = QUARN_SHARED_DATA_DIR;

// Read-only samples: GDAL keeps no side files beside them.
struct NoSideFiles {
  NoSideFiles() {
    // Reaches the GDAL library inside this process; the environment variable below is inherited by
    // child processes, which do not see this option.
    CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
    setenv("GDAL_PAM_ENABLED", "NO", 1);  // for the GDAL programs the tests run
  }
};
// Nothing reads this object. It exists for its constructor, which runs during static
// initialisation, before a test opens its first dataset.
const NoSideFiles kNoSideFiles;

// Reads band 1 as floats, whatever type the file stores, and throws if the file cannot be opened
// or read. Pass a null geotransform when the position of the raster does not matter.
ElevationTile readBand(const std::string& path, double geotransform[6]) {
  const quarn::imageio::testing::GdalDatasetPtr dataset =
      quarn::imageio::testing::openDataset(path);
  if (!dataset) throw std::runtime_error("cannot open " + path);
  ElevationTile heights(dataset->GetRasterYSize(), dataset->GetRasterXSize());
  // RasterIO takes columns before rows, the reverse of the ElevationTile constructor. The two
  // trailing zeros ask for tightly packed samples, row after row, so the tile has to store its
  // heights in that same order.
  if (dataset->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, int(heights.cols()), int(heights.rows()),
                                          heights.data(), int(heights.cols()), int(heights.rows()),
                                          GDT_Float32, 0, 0) != CE_None) {
    throw std::runtime_error("cannot read " + path);
  }
  if (geotransform) dataset->GetGeoTransform(geotransform);
  return heights;
}

// The real DSM's heights at every `step`-th pixel centre of a `count` x `count` block, joined
// into a triangulated mesh (faces counter-clockwise in projected units).
GroundMesh meshOverDsm(const ElevationTile& dsm, const Eigen::Matrix3d& pxToUnits, int step,
                       int count) {
  GroundMesh mesh;
  std::vector<std::uint64_t> ids;
  for (int r = 0; r < count; ++r) {
    for (int c = 0; c < count; ++c) {
      // The block starts at pixel (100, 100) and ends at 100 + (count - 1) * step, which is 680
      // for step 20 and count 30. The DSM must reach that far, as no bound is tested here.
      const long row = 100 + r * step;
      const long col = 100 + c * step;
      // A geotransform maps pixel corners, so the half pixel moves the vertex to the centre, where
      // the DSM's height applies.
      const Eigen::Vector3d units = pxToUnits * Eigen::Vector3d(col + 0.5, row + 0.5, 1.0);
      ids.push_back(mesh.addVertex({Eigen::Vector3d(units.x(), units.y(), dsm(row, col)), 0}));
    }
  }
  const auto at = [&](int r, int c) { return ids[std::size_t(r * count + c)]; };
  for (int r = 0; r + 1 < count; ++r) {
    for (int c = 0; c + 1 < count; ++c) {
      // Rows run south: (r + 1, c) is south-west of (r, c + 1).
      mesh.addFace(at(r + 1, c), at(r + 1, c + 1), at(r, c + 1), {});
      // Shares the diagonal from (r + 1, c) to (r, c + 1) with the face before it, so the two
      // cover the cell without gap or overlap.
      mesh.addFace(at(r + 1, c), at(r, c + 1), at(r, c), {});
    }
  }
  return mesh;
}

// The reference: every face tried at every point, barycentric interpolation in the one that
// holds it.
double allFacesElevation(const GroundMesh& mesh, const Eigen::Vector2d& q) {
  for (const auto& [id, face] : mesh.faces()) {
    const Eigen::Vector3d& a = mesh.vertices()[face.vertices[0]].payload.position;
    const Eigen::Vector3d& b = mesh.vertices()[face.vertices[1]].payload.position;
    const Eigen::Vector3d& c = mesh.vertices()[face.vertices[2]].payload.position;
    // The columns are the edges a to b and a to c in the ground plane. Solving for q therefore
    // gives the weights of b and c, and a takes the rest, 1 - w.sum().
    Eigen::Matrix2d m;
    m << b.x() - a.x(), c.x() - a.x(), b.y() - a.y(), c.y() - a.y();
    const Eigen::Vector2d w = m.inverse() * (q - a.head<2>());
    // The small tolerance keeps a point on a shared edge from being rejected by both neighbours
    // through rounding. Whichever face comes first may answer, since both give the same height
    // along their edge.
    if (w.x() >= -1e-12 && w.y() >= -1e-12 && w.sum() <= 1.0 + 1e-12) {
      return a.z() + w.x() * (b.z() - a.z()) + w.y() * (c.z() - a.z());
    }
  }
  return std::numeric_limits<double>::quiet_NaN();
}

TEST(DsmGroundModel, theMeshOverTheRealDsmIsRasterisedFaceByFace) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  double t[6];
  const ElevationTile dsm =
      readBand(kData + "/geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif", t);
  Eigen::Matrix3d pxToUnits;
  // GDAL orders the terms as x = t[0] + col * t[1] + row * t[2], and likewise for y from t[3]. The
  // matrix moves the offsets to the last column so that it applies to (col, row, 1).
  pxToUnits << t[1], t[2], t[0], t[4], t[5], t[3], 0.0, 0.0, 1.0;
  const GroundMesh mesh = meshOverDsm(dsm, pxToUnits, 20, 30);  // pixels 100 to 680
  int loaderCalls = 0;
  DsmGroundModelInputData input;
  input.mesh = &mesh;
  // Deliberately returns a tile of the wrong size and height. The checks below expect one call, a
  // 700 x 690 result and NaN beside the mesh, so none of these 4 x 4 ones may show through when a
  // mesh is given.
  input.dsmTileFunction = [&loaderCalls](const Tiler::TileInfo&, ElevationTile& heights) {
    ++loaderCalls;
    heights = ElevationTile::Constant(4, 4, 1.0f);
    return true;
  };
  const quarn::stitching::CameraMap cameras;
  // A tile reaching beyond the mesh on every side.
  const Tiler::TileInfo tile{50, 60, 700, 690};
  // The tile is row offset, column offset, height and width: pixel rows 50 to 749 and columns 60
  // to 749, around a mesh that spans 100 to 680.
  const DsmGroundModel model(input, cameras, pxToUnits, tile);
  EXPECT_EQ(loaderCalls, 1);
  ASSERT_EQ(model.dsm().rows(), 700);
  ASSERT_EQ(model.dsm().cols(), 690);
  int inside = 0, outside = 0;
  // Every third pixel in both directions gives 234 x 230 = 53820 points. The reference may try all
  // 29 * 29 * 2 = 1682 faces for each of them, so a denser sampling soon gets slow.
  for (long r = 0; r < 700; r += 3) {
    for (long c = 0; c < 690; c += 3) {
      const Eigen::Vector2d q =
          (pxToUnits * Eigen::Vector3d(c + 60 + 0.5, r + 50 + 0.5, 1.0)).head<2>();
      const double expected = allFacesElevation(mesh, q);
      if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(model.dsm()(r, c))) << r << " " << c;
        ++outside;
      } else {
        // The tile stores floats while the reference is computed in doubles, hence a tolerance
        // rather than equality.
        EXPECT_NEAR(model.dsm()(r, c), expected, 1e-4) << r << " " << c;
        ++inside;
      }
    }
  }
  // By the geometry, roughly 37000 samples fall on the mesh and 16000 beside it. The bounds make
  // the test fail if nearly all samples end up on one side, where the loop would prove little.
  EXPECT_GT(inside, 20000);
  EXPECT_GT(outside, 10000);
}

// On a planar mesh of scattered vertices both rasterisers give the plane: ours on the mesh's
// faces, gdal_grid's linear interpolation on its own triangulation of the vertices, on the same
// grid, with no elevation outside on both sides.
TEST(DsmGroundModel, aPlanarMeshIsGdalGridsLinearInterpolation) {
  const velmora::sys::testing::TemporaryFolder folder;
  // The fixed seed gives the same vertices in each run with the same standard library, so a
  // failure can be repeated.
  std::mt19937 random(6);
  std::uniform_real_distribution<double> jitter(-3.0, 3.0);
  const auto plane = [](double x, double y) { return 10.0 + 0.2 * x - 0.1 * y; };
  GroundMesh mesh;
  std::vector<std::uint64_t> ids;
  std::ofstream points(folder.file("points.csv"));
  // 17 significant digits carry a double through text unchanged, so gdal_grid starts from the same
  // vertices as the mesh.
  points.precision(17);
  points << "x,y,z\n";
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      // Border vertices stay on the square from 10 to 90. gdal_grid triangulates the convex hull
      // of the points, so a jittered border would give it a different outline from the mesh and
      // the no-data cells would not match.
      const bool border = r == 0 || c == 0 || r == 8 || c == 8;
      const double x = 10.0 + 10.0 * c + (border ? 0.0 : jitter(random));
      const double y = 10.0 + 10.0 * r + (border ? 0.0 : jitter(random));
      ids.push_back(mesh.addVertex({Eigen::Vector3d(x, y, plane(x, y)), 0}));
      points << x << "," << y << "," << plane(x, y) << "\n";
    }
  }
  // Flushes the points to disk before gdal_grid reads them.
  points.close();
  const auto at = [&](int r, int c) { return ids[std::size_t(r * 9 + c)]; };
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      // Here y grows with r, unlike in meshOverDsm, so this vertex order is the counter-clockwise
      // one.
      mesh.addFace(at(r, c), at(r, c + 1), at(r + 1, c + 1), {});
      mesh.addFace(at(r, c), at(r + 1, c + 1), at(r + 1, c), {});
    }
  }
  // Tells OGR which CSV columns hold the coordinates. The unnamed stream is destroyed at the end
  // of this statement, so the file is complete when gdal_grid starts.
  std::ofstream(folder.file("points.vrt"))
      << "<OGRVRTDataSource><OGRVRTLayer name=\"points\"><SrcDataSource>"
      << folder.file("points.csv")
      << "</SrcDataSource><GeometryType>wkbPoint</GeometryType><GeometryField "
         "encoding=\"PointFromColumns\" x=\"x\" y=\"y\" z=\"z\"/></OGRVRTLayer>"
         "</OGRVRTDataSource>";
  const std::string grid = folder.file("grid.tif");
  // With radius=0, a cell outside the triangulation gets the nodata value instead of the height of
  // its nearest point.
  ASSERT_TRUE(
      quarn::testing::runProgram({"gdal_grid", "-q", "-a", "linear:radius=0:nodata=-9999", "-txe",
                                  "0", "100", "-tye", "100", "0", "-outsize", "100", "100", "-ot",
                                  "Float64", "-l", "points", folder.file("points.vrt"), grid})
          .succeeded());
  double t[6];
  // The Float64 grid is narrowed to float here. -9999 is exact in both types, so the comparison
  // with it below can be an equality.
  const ElevationTile peer = readBand(grid, t);
  Eigen::Matrix3d pxToUnits;
  pxToUnits << t[1], t[2], t[0], t[4], t[5], t[3], 0.0, 0.0, 1.0;
  // No dsmTileFunction is set, so the heights can come from the mesh alone.
  DsmGroundModelInputData input;
  input.mesh = &mesh;
  const quarn::stitching::CameraMap cameras;
  const DsmGroundModel ours(input, cameras, pxToUnits, {0, 0, peer.rows(), peer.cols()});
  int inside = 0;
  for (long r = 0; r < peer.rows(); ++r) {
    for (long c = 0; c < peer.cols(); ++c) {
      SCOPED_TRACE(std::to_string(r) + " " + std::to_string(c));
      if (peer(r, c) == -9999.0f) {
        EXPECT_TRUE(std::isnan(ours.dsm()(r, c)));
      } else {
        EXPECT_NEAR(ours.dsm()(r, c), peer(r, c), 1e-4);
        ++inside;
      }
    }
  }
  // The grid has cells of 1 unit and the mesh spans 80 x 80 of them, so about 6400 cells are
  // compared.
  EXPECT_GT(inside, 5000);
}

TEST(DsmGroundModel, tilesWithoutMeshOrSize) {
  // A plane: the rasterised heights are the plane's.
  GroundMesh plane;
  const auto a = plane.addVertex({Eigen::Vector3d(0, 0, 10), 0});
  const auto b = plane.addVertex({Eigen::Vector3d(100, 0, 30), 0});
  const auto c = plane.addVertex({Eigen::Vector3d(100, 100, 50), 0});
  const auto d = plane.addVertex({Eigen::Vector3d(0, 100, 30), 0});
  plane.addFace(a, b, c, {});
  plane.addFace(a, c, d, {});
  Eigen::Matrix3d pxToUnits;
  // x is the column and y is 100 minus the row, so row 0 lies along the plane's upper edge.
  pxToUnits << 1.0, 0.0, 0.0, 0.0, -1.0, 100.0, 0.0, 0.0, 1.0;
  int calls = 0;
  bool answer = false;
  DsmGroundModelInputData input;
  // Captures by reference, so setting answer further down changes what this same callback returns
  // to later models.
  input.dsmTileFunction = [&](const Tiler::TileInfo& tile, ElevationTile& heights) {
    ++calls;
    heights = ElevationTile::Constant(tile.height, tile.width, 7.0f);
    return answer;
  };
  const quarn::stitching::CameraMap cameras;
  {
    // Has to exist before the model is built, because loading, and with it the message, happens in
    // the constructor.
    const quarn::testing::LogCapture log(quarn::log::LogLevel::VERBOSE);
    const DsmGroundModel loaded(input, cameras, pxToUnits, {10, 20, 5, 6});
    // The loader returned false, yet the 7s it wrote are what dsm() holds.
    EXPECT_EQ(loaded.dsm()(4, 5), 7.0f);
    // The message gives the column offset before the row offset, the reverse of the order in the
    // tile.
    EXPECT_EQ(log.count(quarn::log::LogLevel::VERBOSE, "Could not load DSM at 20 10"), 1u);
    EXPECT_TRUE(loaded.meshMapping().size() == 0);
  }
  const DsmGroundModel empty(input, cameras, pxToUnits, {10, 20, 0, 6});
  EXPECT_EQ(calls, 1);  // a tile of no size loads nothing
  EXPECT_EQ(empty.dsm().size(), 0);
  answer = true;
  input.mesh = &plane;
  // Loader and mesh both deliver now. The pixel checked below is 10 + 4.7 + 17.5 = 32.2 on the
  // plane, far from the loader's 7, so it shows that the mesh decides.
  const DsmGroundModel meshed(input, cameras, pxToUnits, {10, 20, 5, 6});
  // Pixel (row 2, col 3) of the tile: centre (23.5, 12.5) down from the top, y = 87.5.
  EXPECT_NEAR(meshed.dsm()(2, 3), 10.0 + 0.2 * 23.5 + 0.2 * 87.5, 1e-4);
  // Without an occlusion checker nothing is occluded.
  EXPECT_FALSE(meshed.isOccluded({0, 0, 100}, {50, 50, 0}));
  EXPECT_TRUE(meshed.getTileIdsForRay({0, 0, 100}, {50, 50, 0}).empty());
}

// Our 2 x 2 means of the float raster with no-data against gdal_translate -r average, with the
// no-data cells as NaN on both sides.
TEST(DsmGroundModel, downsampledPixelsAreGdalsAverages) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const velmora::sys::testing::TemporaryFolder folder;
  ElevationTile source =
      readBand(kData + "/rasterio-testdata/tests/data/float_raster_with_nodata.tif", nullptr);
  ASSERT_GE(source.rows(), 12);
  ASSERT_GE(source.cols(), 12);
  // The corner is copied into a temporary first. Assigning the block directly would resize source
  // while it is still being read.
  source = ElevationTile(source.topLeftCorner(12, 12));
  quarn::imageio::ValidityMask mask(12, 12);
  for (long r = 0; r < 12; ++r) {
    for (long c = 0; c < 12; ++c) {
      // A threshold instead of an equality finds the raster's hugely negative no-data value
      // without depending on its exact digits.
      if (source(r, c) < -1e38f) source(r, c) = std::numeric_limits<float>::quiet_NaN();
      mask(r, c) = true;
    }
  }
  source(0, 0) = std::numeric_limits<float>::quiet_NaN();
  source(0, 1) = std::numeric_limits<float>::quiet_NaN();
  source(1, 0) = std::numeric_limits<float>::infinity();
  source(1, 1) = 4.0f;  // the one sample of block (0, 0)
  const std::string input = folder.file("nan.tif");
  {
    // The inner scope closes the dataset at its end, which writes it out before gdal_translate
    // opens the file.
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDatasetUniquePtr written(driver->Create(input.c_str(), 12, 12, 1, GDT_Float32, nullptr));
    ElevationTile copy = source;
    copy(1, 0) = std::numeric_limits<float>::quiet_NaN();  // GDAL's average would count infinity
    // Declaring NaN as no-data makes GDAL leave those cells out of its averages, as our function
    // does.
    written->GetRasterBand(1)->SetNoDataValue(std::numeric_limits<double>::quiet_NaN());
    ASSERT_EQ(written->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 12, 12, copy.data(), 12, 12,
                                                  GDT_Float32, 0, 0),
              CE_None);
  }
  const std::string output = folder.file("half.tif");
  ASSERT_TRUE(quarn::testing::runProgram(
                  {"gdal_translate", "-q", "-r", "average", "-outsize", "6", "6", input, output})
                  .succeeded());
  const ElevationTile peer = readBand(output, nullptr);
  ElevationTile ours(6, 6);
  for (long r = 0; r < 6; ++r) {
    for (long c = 0; c < 6; ++c) {
      // Output pixel (r, c) takes the source block whose upper-left sample is (2r, 2c), so the 12
      // x 12 source fills the 6 x 6 result exactly.
      quarn::imageio::writeDownsampledPixel<float>(source, ours, mask, r, c);
    }
  }
  int compared = 0;
  for (long r = 0; r < 6; ++r) {
    for (long c = 0; c < 6; ++c) {
      SCOPED_TRACE(std::to_string(r) + " " + std::to_string(c));
      if (std::isnan(peer(r, c))) {
        EXPECT_TRUE(std::isnan(ours(r, c)));
      } else {
        // The tolerance is relative for values above 1 and absolute below: a mean of 250 may
        // differ by 0.0025, one of 0.1 by 0.00001.
        EXPECT_NEAR(ours(r, c), peer(r, c), 1e-5f * std::max(1.0f, std::abs(peer(r, c))));
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 10);
  EXPECT_EQ(ours(0, 0), 4.0f);
  // Samples outside the mask do not count either.
  mask(1, 1) = false;
  // With its last valid sample masked, block (0, 0) has nothing to average, and the call must
  // replace the earlier 4 with NaN.
  quarn::imageio::writeDownsampledPixel<float>(source, ours, mask, 0, 0);
  EXPECT_TRUE(std::isnan(ours(0, 0)));
}

// Joins the checksum of each band, in the order gdalinfo prints them, as in
// "Checksum=1;Checksum=2;". The result is empty if gdalinfo prints none, for instance because the
// file does not open.
std::string checksumOf(const std::string& path) {
  const quarn::testing::ProgramResult info =
      quarn::testing::runProgram({"gdalinfo", "-checksum", path}, true);
  std::string sums;
  std::size_t at = 0;
  while ((at = info.output.find("Checksum=", at)) != std::string::npos) {
    // If the last line has no newline, end is npos: substr then takes the rest of the output and
    // the next find ends the loop.
    const std::size_t end = info.output.find('\n', at);
    sums += info.output.substr(at, end - at) + ";";
    at = end;
  }
  return sums;
}

TEST(DsmGroundModel, vrtMosaicsOfFileGroupsAreGdalbuildvrts) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const velmora::sys::testing::TemporaryFolder folder;
  const std::string tiles = kData + "/rasterio-testdata/tests/data/";
  // The position of a group in this list becomes the number in its file name. The second group is
  // part of the first, so exchanged files would show in the checksums.
  const std::vector<std::vector<std::string>> groups = {
      {tiles + "rgb1.tif", tiles + "rgb2.tif", tiles + "rgb3.tif", tiles + "rgb4.tif"},
      {tiles + "rgb1.tif", tiles + "rgb2.tif"}};
  // An older file of the first name is replaced.
  std::ofstream(folder.file("ortho_0.vrt")) << "stale";
  quarn::stitching::saveVrtFiles(groups, folder.path(), "ortho");
  ASSERT_TRUE(std::filesystem::exists(folder.file("ortho_0.vrt")));
  ASSERT_TRUE(std::filesystem::exists(folder.file("ortho_1.vrt")));
  EXPECT_FALSE(std::filesystem::exists(folder.file("ortho_2.vrt")));
  for (std::size_t group = 0; group < groups.size(); ++group) {
    SCOPED_TRACE(group);
    const std::string peer = folder.file("peer_" + std::to_string(group) + ".vrt");
    std::vector<std::string> arguments = {"gdalbuildvrt", "-q", peer};
    arguments.insert(arguments.end(), groups[group].begin(), groups[group].end());
    ASSERT_TRUE(quarn::testing::runProgram(arguments).succeeded());
    // Compares pixel contents rather than the VRT text, which may differ between two equivalent
    // mosaics.
    const std::string ours = checksumOf(folder.file("ortho_" + std::to_string(group) + ".vrt"));
    // Without this, two unreadable files would both give an empty string and pass as equal.
    EXPECT_FALSE(ours.empty());
    EXPECT_EQ(ours, checksumOf(peer));
  }
  quarn::stitching::saveVrtFiles({}, folder.path(), "none");
  EXPECT_FALSE(std::filesystem::exists(folder.file("none_0.vrt")));
  // A group none of whose tiles was written leaves the file of its name alone.
  std::ofstream(folder.file("partial_0.vrt")) << "not this run's";
  // The empty group still uses up number 0, so the group after it is written as partial_1.
  quarn::stitching::saveVrtFiles({{}, {tiles + "rgb1.tif"}}, folder.path(), "partial");
  std::ifstream kept(folder.file("partial_0.vrt"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not this run's");
  EXPECT_TRUE(std::filesystem::exists(folder.file("partial_1.vrt")));
}

}  // namespace
