// What the ground mesh's lack of a visibility test does under brighton's trees. The captures are
// composed on a surface made from the survey's 1 m height grid three times: on the mesh (which
// tests no ray), and on the same mesh rasterised tile by tile through the DSM route, with its
// occlusion test off and on. Over canopy pixels and over open ground the test measures how often
// the first-ranked camera differs and how far the colours lie apart, and logs the figures. Its
// bounds are loose on purpose: the figures themselves are the result.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "WrittenRasters.h"

namespace {

namespace stitching = quarn::stitching;
using stitching::testing::Pixels;

constexpr double kGsdM = 0.1;
constexpr long kTileSize = 512;
constexpr double kCanopyM = 5.0;         // at least this far above the local ground
constexpr double kOpenGroundM = 1.0;     // less than this above the local ground
constexpr long kGroundWindowCells = 15;  // half side of the 31 m window of the local ground

// The survey's 1 m height grid (projected metres, cells row by row from the north-west).
struct HeightGrid {
  double west = 0.0;
  double north = 0.0;
  Pixels heights;  // NaN where the point cloud left none
};

HeightGrid readHeightGrid() {
  const std::string path =
      std::string(QUARN_TEST_DATA_DIR) + "/brighton-beach-dji/model-median-1m.tif";
  const nlohmann::json info = stitching::testing::gdalInfo(path);
  HeightGrid grid;
  grid.west = info["geoTransform"][0];
  grid.north = info["geoTransform"][3];
  grid.heights = stitching::testing::readBand(path, 1);
  return grid;
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return NAN;
  const auto at = values.begin() + static_cast<long>(share * double(values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

std::vector<double> finite(const Pixels& pixels) {
  std::vector<double> values;
  for (const double v : pixels.reshaped()) {
    if (std::isfinite(v)) values.push_back(v);
  }
  return values;
}

// Every cell's height above the 5th percentile of the heights in the 31 m window around it.
Pixels heightAboveGround(const Pixels& heights) {
  Pixels above = Pixels::Constant(heights.rows(), heights.cols(), NAN);
  for (long r = 0; r < heights.rows(); ++r) {
    for (long c = 0; c < heights.cols(); ++c) {
      if (!std::isfinite(heights(r, c))) continue;
      const long top = std::max(0L, r - kGroundWindowCells);
      const long left = std::max(0L, c - kGroundWindowCells);
      const long bottom = std::min(heights.rows(), r + kGroundWindowCells + 1);
      const long right = std::min(heights.cols(), c + kGroundWindowCells + 1);
      const Pixels window = heights.block(top, left, bottom - top, right - left);
      above(r, c) = heights(r, c) - percentile(finite(window), 0.05);
    }
  }
  return above;
}

// A mesh through the cell centres, two faces per cell, its heights less `base`; a cell without
// height takes the base, the level of the take-off ground the cameras' altitudes count from.
quarn::surface::GroundMesh meshOf(const HeightGrid& grid, double base) {
  quarn::surface::GroundMesh mesh;
  const long rows = grid.heights.rows();
  const long cols = grid.heights.cols();
  std::vector<std::uint64_t> ids;
  for (long r = 0; r < rows; ++r) {
    for (long c = 0; c < cols; ++c) {
      const double z = std::isfinite(grid.heights(r, c)) ? grid.heights(r, c) - base : 0.0;
      ids.push_back(mesh.addVertex(
          {Eigen::Vector3d(grid.west + double(c) + 0.5, grid.north - double(r) - 0.5, z), 0}));
    }
  }
  const auto at = [&](long r, long c) { return ids[static_cast<std::size_t>(r * cols + c)]; };
  for (long r = 0; r + 1 < rows; ++r) {
    for (long c = 0; c + 1 < cols; ++c) {
      mesh.addFace(at(r + 1, c), at(r + 1, c + 1), at(r, c + 1), {});
      mesh.addFace(at(r + 1, c), at(r, c + 1), at(r, c), {});
    }
  }
  return mesh;
}

// What one composition left: its colour and alpha bands and its rank-0 camera per pixel.
struct Mosaic {
  std::array<Pixels, 3> colour;
  Pixels alpha;
  Pixels mapping;
};

// Band 1 of the debug raster at `path` placed on the pixels of `mosaicPath`; -1 where it has none
// (the debug mosaic spans only the tiles that were composed).
Pixels onMosaicGrid(const std::string& path, const std::string& mosaicPath) {
  const Pixels debug = stitching::testing::readBand(path, 1);
  const nlohmann::json from = stitching::testing::gdalInfo(path)["geoTransform"];
  const nlohmann::json to = stitching::testing::gdalInfo(mosaicPath);
  const long colOffset =
      std::lround((from[0].get<double>() - to["geoTransform"][0].get<double>()) / kGsdM);
  const long rowOffset =
      std::lround((to["geoTransform"][3].get<double>() - from[3].get<double>()) / kGsdM);
  Pixels placed = Pixels::Constant(to["size"][1].get<long>(), to["size"][0].get<long>(), -1.0);
  for (long r = 0; r < debug.rows(); ++r) {
    for (long c = 0; c < debug.cols(); ++c) {
      const long row = r + rowOffset;
      const long col = c + colOffset;
      if (row >= 0 && col >= 0 && row < placed.rows() && col < placed.cols())
        placed(row, col) = debug(r, c);
    }
  }
  return placed;
}

enum class Route { MESH, DSM_WITHOUT_OCCLUSION, DSM_WITH_OCCLUSION };

struct Survey {
  quarn::coordinates::ProjectedCoordinates utm{stitching::testing::kBrightonProjection};
  stitching::CameraMap cameras = stitching::testing::brightonCameras(utm);
  HeightGrid grid = readHeightGrid();
  double base = percentile(finite(grid.heights), 0.1);
  quarn::surface::GroundMesh mesh = meshOf(grid, base);
  stitching::Box box =
      stitching::getCompositeImageBoundingBox(cameras, quarn::surface::Plane{0.0, 0.0, 1.0, 0.0});
  stitching::BlenderParameters blender;  // the mesh run sizes its window; the others reuse it

  // The DSM route's tile loader: the mesh rasterised at the pixel centres of the mosaic tile.
  stitching::DsmLoader meshTiles() const {
    const quarn::image::Dimensions size = stitching::getCompositeImageDimensions(box, kGsdM);
    const auto tiler = std::make_shared<stitching::Tiler>(
        size.numRows(), size.numCols(), kTileSize, 0, stitching::testing::kBrightonProjection,
        stitching::getPixelsToUnitsTransform(box, kGsdM));
    const auto input = std::make_shared<stitching::DsmGroundModelInputData>();
    input->mesh = &mesh;
    return [tiler, input](long column, long row, stitching::ElevationTile& heights) {
      static const stitching::CameraMap noCameras;
      const unsigned long id = tiler->getTileId(row * kTileSize, column * kTileSize);
      if (id >= tiler->numberTiles()) return false;
      const stitching::DsmGroundModel model(*input, noCameras, tiler->getPxToUnitsMatrix(),
                                            tiler->getTileInfo(id));
      heights = model.dsm();
      return true;
    };
  }

  std::vector<stitching::PixelPosition> everyTile() const {
    const quarn::image::Dimensions size = stitching::getCompositeImageDimensions(box, kGsdM);
    std::vector<stitching::PixelPosition> positions;
    for (long row = 0; row < size.numRows(); row += kTileSize) {
      for (long col = 0; col < size.numCols(); col += kTileSize) positions.emplace_back(col, row);
    }
    return positions;
  }

  Mosaic compose(Route route) {
    const velmora::sys::testing::TemporaryFolder folder;
    stitching::Settings settings;
    settings.orthomosaicPath = folder.file("mosaic.tif");
    settings.dsmPath = folder.file("dsm.tif");
    settings.tileSize = kTileSize;
    settings.useGpu = stitching::Settings::GpuUse::NO;
    settings.useDsmGroundModel = route != Route::MESH;
    settings.enableOcclusion = route == Route::DSM_WITH_OCCLUSION;
    quarn::colorbalance::ColorBalanceParameters colorBalance;
    colorBalance.debugTilesPath = folder.file("debug");
    std::filesystem::create_directory(colorBalance.debugTilesPath);
    // as the pipeline does: on a DSM the cameras are found under their vertical direction
    colorBalance.verticalCenter = route != Route::MESH;
    quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
    stitching::ImageCompositionRequest request(settings, cameras, mesh, rigs, box, kGsdM,
                                               stitching::testing::kBrightonProjection);
    request.minElevationGsd = 1.0;
    if (route != Route::MESH) {
      request.dsmLoader = meshTiles();
      request.tilePositions = everyTile();
    }
    request.colorBalance = colorBalance;
    request.blender = blender;
    request.threads = 15;
    const stitching::ImageCompositionResult result = stitching::composeImage(request);
    EXPECT_EQ(result.status, quarn::stitching::CompositionStatus::COMPOSED);
    blender = result.blender;
    Mosaic mosaic;
    for (int b = 0; b < 3; ++b)
      mosaic.colour[static_cast<std::size_t>(b)] =
          stitching::testing::readBand(settings.orthomosaicPath, b + 1);
    mosaic.alpha = stitching::testing::readBand(settings.orthomosaicPath, 4);
    mosaic.mapping = onMosaicGrid(folder.file("debug/mapping_0.vrt"), settings.orthomosaicPath);
    return mosaic;
  }
};

// How two mosaics differ over the pixels that both composed, in one class of the surface.
struct Difference {
  long pixels = 0;
  double otherCameraShare = 0.0;  // of the pixels, those whose rank-0 cameras differ
  double meanColour = 0.0;        // mean over the pixels of the mean absolute band difference
  double colour95 = 0.0;          // its 95th percentile
};

template <typename InClass>
Difference compare(const Mosaic& a, const Mosaic& b, InClass&& inClass) {
  Difference result;
  std::vector<double> colour;
  long otherCamera = 0;
  for (long r = 0; r < a.alpha.rows(); ++r) {
    for (long c = 0; c < a.alpha.cols(); ++c) {
      if (a.alpha(r, c) == 0 || b.alpha(r, c) == 0 || a.mapping(r, c) < 0 || b.mapping(r, c) < 0 ||
          !inClass(r, c))
        continue;
      otherCamera += a.mapping(r, c) != b.mapping(r, c) ? 1 : 0;
      double sum = 0.0;
      for (std::size_t band = 0; band < 3; ++band)
        sum += std::abs(a.colour[band](r, c) - b.colour[band](r, c));
      colour.push_back(sum / 3.0);
    }
  }
  result.pixels = static_cast<long>(colour.size());
  if (colour.empty()) return result;
  result.otherCameraShare = double(otherCamera) / double(colour.size());
  for (const double v : colour) result.meanColour += v / double(colour.size());
  result.colour95 = percentile(colour, 0.95);
  return result;
}

void log(const std::string& pair, const std::string& surface, const Difference& d) {
  std::cout << pair << ", " << surface << ": " << d.pixels << " px, rank-0 camera differs on "
            << 100.0 * d.otherCameraShare << " %, colour difference mean " << d.meanColour
            << " / 95th percentile " << d.colour95 << " (of 255)\n";
}

TEST(MeshCanopyOcclusion, theMeshFeedsTheCanopyFromCamerasTheDsmRouteFindsOccluded) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  GDALAllRegister();
  Survey survey;
  const Pixels above = heightAboveGround(survey.grid.heights);
  std::cout << "height grid " << survey.grid.heights.cols() << " x " << survey.grid.heights.rows()
            << " cells, ground base " << survey.base << " m, highest canopy "
            << percentile(finite(above), 1.0) << " m above its local ground\n";

  const Mosaic mesh = survey.compose(Route::MESH);
  const Mosaic plain = survey.compose(Route::DSM_WITHOUT_OCCLUSION);
  const Mosaic occluded = survey.compose(Route::DSM_WITH_OCCLUSION);
  ASSERT_EQ(mesh.alpha.rows(), occluded.alpha.rows());
  ASSERT_EQ(mesh.mapping.rows(), mesh.alpha.rows());
  ASSERT_EQ(occluded.mapping.cols(), occluded.alpha.cols());

  const Eigen::Matrix3d pxToUnits = stitching::getPixelsToUnitsTransform(survey.box, kGsdM);
  const auto heightAt = [&](long r, long c) {
    const Eigen::Vector2d xy =
        (pxToUnits * Eigen::Vector3d(double(c) + 0.5, double(r) + 0.5, 1.0)).hnormalized();
    const long col = static_cast<long>(std::floor(xy.x() - survey.grid.west));
    const long row = static_cast<long>(std::floor(survey.grid.north - xy.y()));
    if (row < 0 || col < 0 || row >= above.rows() || col >= above.cols()) return double(NAN);
    return above(row, col);
  };
  const auto canopy = [&](long r, long c) { return heightAt(r, c) >= kCanopyM; };
  const auto open = [&](long r, long c) { return heightAt(r, c) < kOpenGroundM; };

  const Difference meshCanopy = compare(mesh, occluded, canopy);
  const Difference meshOpen = compare(mesh, occluded, open);
  const Difference occlusionCanopy = compare(plain, occluded, canopy);
  const Difference occlusionOpen = compare(plain, occluded, open);
  const Difference routeCanopy = compare(mesh, plain, canopy);
  const Difference routeOpen = compare(mesh, plain, open);
  log("mesh against DSM with occlusion", "canopy", meshCanopy);
  log("mesh against DSM with occlusion", "open ground", meshOpen);
  log("DSM without against DSM with occlusion", "canopy", occlusionCanopy);
  log("DSM without against DSM with occlusion", "open ground", occlusionOpen);
  log("mesh against DSM without occlusion", "canopy", routeCanopy);
  log("mesh against DSM without occlusion", "open ground", routeOpen);

  // Loose, stable bounds: both classes are sampled (the grid holds few trees), both routes pick
  // the same cameras without the visibility test, and with it the canopy's cameras change more
  // often than the open ground's.
  EXPECT_GT(meshCanopy.pixels, 1000);
  EXPECT_GT(meshOpen.pixels, 10000);
  EXPECT_LT(routeCanopy.otherCameraShare, 0.005);
  EXPECT_LT(routeOpen.otherCameraShare, 0.005);
  EXPECT_GT(occlusionCanopy.otherCameraShare, occlusionOpen.otherCameraShare);
  EXPECT_GT(meshCanopy.otherCameraShare, meshOpen.otherCameraShare);
}

}  // namespace
