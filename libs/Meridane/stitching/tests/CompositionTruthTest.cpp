// The 8-bit composition on a DSM against references built without the stitching library: the
// synthetic brighton captures of a textured plane (the texture warped by gdalwarp, the OGR union
// of the footprints, the nearest camera found by trying every one), and the holes that low
// oblique cameras leave behind the houses of a real DSM (a brute-force march).

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_geometry.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "Meridane/stitching/include/stitching/CompositionInstances.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/Occlusion.h"
#include "Meridane/stitching/testing/FootprintUnion.h"
#include "Meridane/stitching/testing/MosaicReference.h"
#include "Meridane/stitching/testing/NearestCamera.h"
#include "Meridane/stitching/testing/OcclusionReference.h"
#include "Meridane/stitching/testing/SyntheticTruth.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

namespace stitching = quarn::stitching;
namespace testing = quarn::stitching::testing;
using stitching::Tiler;

constexpr long kTileSize = 256;

// The heights of DSM tile (column, row) of the mosaic grid; false past the grid.
bool copyDsmTile(const stitching::ElevationTile& heights, long column, long row,
                 stitching::ElevationTile& out) {
  const long top = row * kTileSize;
  const long left = column * kTileSize;
  if (top < 0 || left < 0 || top >= heights.rows() || left >= heights.cols()) return false;
  out = heights.block(top, left, std::min(kTileSize, heights.rows() - top),
                      std::min(kTileSize, heights.cols() - left));
  return true;
}

// One run of the real 8-bit entry on a DSM with the Window blender and "use_gpu" "no", in tiles
// of 256 pixels, writing "mosaic.tif" and "dsm.tif" into `folder`. The DSM's tiles reach the
// composition as composeImage hands them over: through its occlusion checker.
struct EntryRun {
  const stitching::CameraMap& cameras;
  testing::MosaicGrid grid;
  stitching::ElevationTile heights;
  stitching::BlenderParameters blender;
  stitching::StitchingReport report;

  std::uint32_t compose(const std::string& folder) {
    Tiler tiler(grid.rows, grid.cols, kTileSize, kTileSize, grid.projection, grid.pixelsToUnits);
    std::vector<unsigned long> ids;
    for (unsigned long id = 0; id < tiler.numberTiles(); ++id) ids.push_back(id);
    stitching::MultiTileOcclusionChecker occlusion(
        grid.pixelsToUnits, kTileSize, grid.cols,
        [this](long column, long row, stitching::ElevationTile& out) {
          return copyDsmTile(heights, column, row, out);
        });
    occlusion.setEnabled(true);
    stitching::DsmGroundModelInputData ground;
    ground.occlusionChecker = &occlusion;
    ground.dsmTileFunction = [this](const Tiler::TileInfo& tile, stitching::ElevationTile& out) {
      return tile.height <= kTileSize && tile.width <= kTileSize &&
             copyDsmTile(heights, tile.colOffset / kTileSize, tile.rowOffset / kTileSize, out);
    };
    quarn::image::Image<unsigned char> composite;
    const std::vector<quarn::image::Band> bands = cameras.begin()->second->bands();
    composite.allocate(bands.size(), 0, 0, false);
    for (std::size_t i = 0; i < bands.size(); ++i) composite.layers[i].band = bands[i];
    quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
    quarn::colorbalance::ColorBalanceParameters colorBalance;
    colorBalance.verticalCenter = true;
    std::unique_ptr<stitching::RadiometryWrapper> radiometry;
    stitching::RadiometryReport radiometryReport;
    std::uint32_t status = 99;
    stitching::composeImageWithGroundModel<unsigned char, stitching::DsmGroundModel>(
        composite, rigs, cameras, ground, {}, tiler, ids, colorBalance, blender, radiometry,
        radiometryReport, {}, [](float) { return true; }, {}, {}, 4, false, folder + "/mosaic.tif",
        folder + "/dsm.tif", false, stitching::Settings::GpuUse::NO, {},
        stitching::Settings::Oblique::NONE, report, status, grid.pixelsToUnits(0, 0), 1.0);
    return status;
  }
};

// A north-up grid of `cols` columns over the box of `covered`.
testing::MosaicGrid gridOver(const OGRGeometry& covered, const std::string& projection, long cols) {
  OGREnvelope box;
  covered.getEnvelope(&box);
  const double gsd = (box.MaxX - box.MinX) / static_cast<double>(cols);
  testing::MosaicGrid grid;
  grid.pixelsToUnits << gsd, 0, box.MinX, 0, -gsd, box.MaxY, 0, 0, 1;
  grid.cols = cols;
  grid.rows = static_cast<long>(std::ceil((box.MaxY - box.MinY) / gsd));
  grid.projection = projection;
  return grid;
}

struct CompositionTruth : ::testing::Test {
  const velmora::sys::testing::TemporaryFolder folder;
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    GDALAllRegister();
  }
};

TEST_F(CompositionTruth, theMosaicOfTheSyntheticCapturesIsTheTextureOverTheFootprints) {
  const testing::SyntheticTruth truth = testing::makeSyntheticTruth({folder.path()});
  const auto covered = testing::footprintUnion(truth.cameras, truth.planeHeight);
  EntryRun run{truth.cameras, gridOver(*covered, truth.projection, 1000), {}, {}, {}};
  run.heights.setConstant(run.grid.rows, run.grid.cols, float(truth.planeHeight));
  ASSERT_EQ(run.compose(folder.path()), 0u);
  const std::string mosaic = folder.file("mosaic.tif");
  EXPECT_TRUE(testing::readMosaicGrid(mosaic).pixelsToUnits.isApprox(run.grid.pixelsToUnits));

  const std::string warped = folder.file("reference.tif");
  testing::warpOnto(truth.texturePath, run.grid, warped, "bilinear", true);
  const testing::ColourRaster reference = testing::readColourRaster(warped);
  const testing::ColourRaster ours = testing::readColourRaster(mosaic);
  const cv::Mat both = ours.alpha & reference.alpha;
  const cv::Point2d shift = testing::mosaicShift(ours.colour, reference.colour, both);
  RecordProperty("shiftPx", std::to_string(std::hypot(shift.x, shift.y)));
  EXPECT_LE(std::hypot(shift.x, shift.y), 0.3);
  const double difference = testing::meanDifferenceUnderMask(ours.colour, reference.colour, both);
  RecordProperty("meanLevelDifference", std::to_string(difference));
  EXPECT_LE(difference, 3.0);

  // Alpha and the reported coverage are the footprints' union.
  const double share = testing::coverageShare(*covered, run.grid);
  EXPECT_NEAR(run.report.coverage, share, 0.005);
  EXPECT_LE(testing::maskDisagreement(ours.alpha, testing::rasterise(*covered, run.grid)), 0.005);

  const Eigen::Vector3d below = truth.cameras.at(9)->adjustedLocation();
  EXPECT_NEAR(testing::locationValue(folder.file("dsm.tif"), below.x(), below.y()),
              truth.planeHeight, 1e-3);
}

// Captures of one colour each show which camera fed a mosaic pixel; a narrow window blends
// only near the seams, which are left out.
TEST_F(CompositionTruth, awayFromTheSeamsEachPixelComesFromTheNearestCameraThatTakesIt) {
  const testing::SyntheticTruth truth = testing::makeSyntheticTruth({folder.path()});
  const auto codeOf = [](unsigned long id) { return 20 + 12 * static_cast<int>(id); };
  for (const auto& [id, camera] : truth.cameras) {
    const cv::Size size = cv::imread(truth.capturePaths[id]).size();
    const cv::Mat solid(size, CV_8UC3, cv::Scalar(128, 255 - codeOf(id), codeOf(id)));  // BGR
    ASSERT_TRUE(cv::imwrite(truth.capturePaths[id], solid));
  }
  const auto covered = testing::footprintUnion(truth.cameras, truth.planeHeight);
  EntryRun run{truth.cameras, gridOver(*covered, truth.projection, 600), {}, {}, {}};
  run.heights.setConstant(run.grid.rows, run.grid.cols, float(truth.planeHeight));
  run.blender.windowAmount = 2.0;
  ASSERT_EQ(run.compose(folder.path()), 0u);

  const testing::ColourRaster ours = testing::readColourRaster(folder.file("mosaic.tif"));
  const cv::Mat nearest =
      testing::bruteForceNearestCameras(truth.cameras, run.grid, truth.planeHeight);
  // Pixels whose 9 x 9 neighbourhood has one nearest camera (or none) lie off the seams.
  cv::Mat ids, low, high;
  nearest.convertTo(ids, CV_32F);
  const cv::Mat kernel = cv::Mat::ones(9, 9, CV_8U);
  cv::erode(ids, low, kernel);
  cv::dilate(ids, high, kernel);
  long steady = 0;
  long differ = 0;
  std::set<int> chosen;
  for (int r = 0; r < nearest.rows; ++r) {
    for (int c = 0; c < nearest.cols; ++c) {
      if (low.at<float>(r, c) != high.at<float>(r, c)) continue;
      ++steady;
      const int expected = nearest.at<std::int32_t>(r, c);
      const int red = ours.colour.at<cv::Vec3b>(r, c)[0];
      const int got = ours.alpha.at<std::uint8_t>(r, c) == 0 ? -1 : (red - 20 + 6) / 12;
      // sampling truncates its kernel sums: a level below the capture's value
      differ += got != expected ||
                (got >= 0 && std::abs(red - codeOf(static_cast<unsigned long>(got))) > 1);
      chosen.insert(expected);
    }
  }
  EXPECT_GT(steady, static_cast<long>(nearest.total() * 8 / 10));
  EXPECT_GE(chosen.size(), 10u);
  EXPECT_EQ(differ, 0) << "of " << steady;
}

// Three low oblique cameras around rows of houses on dom1: the mosaic has no pixel exactly where
// every camera that takes the ground point is blocked by the DSM.
TEST_F(CompositionTruth, theHolesBehindTheHousesAreThoseOfTheMarch) {
  testing::ObliqueSetup setup;
  setup.folder = folder.path();
  testing::MosaicGrid grid;
  grid.pixelsToUnits << 0.5, 0, setup.target.x() - 40.0, 0, -0.5, setup.target.y() + 40.0, 0, 0, 1;
  grid.rows = 160;
  grid.cols = 160;
  grid.projection = testing::kDom1Projection;
  const std::string dsm = folder.file("dom1.tif");
  testing::warpOnto(testing::dom1Path(), grid, dsm, "near", false);
  const stitching::CameraMap cameras = testing::lowObliqueCameras(setup);
  for (const auto& [id, camera] : cameras) {
    const cv::Mat grey(static_cast<int>(setup.rows), static_cast<int>(setup.cols), CV_8UC3,
                       cv::Scalar::all(128));
    ASSERT_TRUE(cv::imwrite(camera->filenames().front(), grey));
  }
  EntryRun run{cameras, grid, testing::readHeights(dsm), {}, {}};
  ASSERT_TRUE(run.heights.allFinite());
  ASSERT_EQ(run.compose(folder.path()), 0u);

  const cv::Mat alpha = testing::readColourRaster(folder.file("mosaic.tif")).alpha;
  const cv::Mat view = testing::bruteForceHoles(cameras, run.heights, grid);
  const cv::Mat expected = view == int(testing::GroundView::SEEN);
  const double holes =
      cv::countNonZero(view == int(testing::GroundView::HOLE)) / static_cast<double>(view.total());
  EXPECT_GT(holes, 0.005);
  const double disagreement = testing::maskDisagreement(alpha, expected);
  RecordProperty("holeDisagreement", std::to_string(disagreement));
  EXPECT_LE(disagreement, 0.002);
}

}  // namespace
