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
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/include/stitching/CompositionInstances.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"
#include "Meridane/stitching/include/stitching/Occlusion.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/FootprintUnion.h"
#include "Meridane/stitching/testing/MosaicReference.h"
#include "Meridane/stitching/testing/NearestCamera.h"
#include "Meridane/stitching/testing/OcclusionReference.h"
#include "Meridane/stitching/testing/SeamSteps.h"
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
  quarn::colorbalance::ColorBalanceParameters colorBalance;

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
    ground.tileSize = kTileSize;
    ground.dsmTileFunction = [this](const Tiler::TileInfo& tile, stitching::ElevationTile& out) {
      return tile.height <= kTileSize && tile.width <= kTileSize &&
             copyDsmTile(heights, tile.colOffset / kTileSize, tile.rowOffset / kTileSize, out);
    };
    quarn::image::Image<unsigned char> composite;
    const std::vector<quarn::image::Band> bands = cameras.begin()->second->bands();
    composite.allocate(bands.size(), 0, 0, false);
    for (std::size_t i = 0; i < bands.size(); ++i) composite.layers[i].band = bands[i];
    quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
    stitching::TypedCompositionRequest request(composite, rigs, cameras, ground, tiler);
    request.tileIds = ids;
    request.colorBalance = colorBalance;
    request.colorBalance.verticalCenter = true;
    request.blender = blender;
    request.useGpu = stitching::Settings::GpuUse::NO;
    request.threads = 4;
    request.gsd = grid.pixelsToUnits(0, 0);
    request.minElevationGsd = 1.0;
    request.orthomosaicPath = folder + "/mosaic.tif";
    request.dsmPath = folder + "/dsm.tif";
    stitching::TypedCompositionResult result = stitching::composeImageWithGroundModel(request);
    report = std::move(result.report);
    blender = result.blender;
    return toNumber(result.status);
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

// Darkens or brightens a capture by `gain` and towards its corners by a radial fall-off: a
// loss of `fallOff` at a normalised radius of 1.
void applyExposure(const std::string& path, double gain, double fallOff, double focal) {
  cv::Mat capture = cv::imread(path, cv::IMREAD_COLOR);
  ASSERT_FALSE(capture.empty()) << path;
  for (int r = 0; r < capture.rows; ++r) {
    for (int c = 0; c < capture.cols; ++c) {
      const double x = (c + 0.5 - capture.cols / 2.0) / focal;
      const double y = (r + 0.5 - capture.rows / 2.0) / focal;
      const double factor = gain * (1.0 - fallOff * (x * x + y * y));
      cv::Vec3b& pixel = capture.at<cv::Vec3b>(r, c);
      for (int k = 0; k < 3; ++k) pixel[k] = cv::saturate_cast<std::uint8_t>(pixel[k] * factor);
    }
  }
  ASSERT_TRUE(cv::imwrite(path, capture));
}

// The mean relative difference between folder/mosaic.tif and the texture on blocks of 8 x 8
// pixels (which smooth the resampling away), after the one gain that fits them best.
double errorAgainstTextureAfterOneGain(const testing::SyntheticTruth& truth,
                                       const testing::MosaicGrid& grid, const std::string& folder) {
  const std::string warped = folder + "/reference.tif";
  testing::warpOnto(truth.texturePath, grid, warped, "bilinear", true);
  const testing::ColourRaster reference = testing::readColourRaster(warped);
  const testing::ColourRaster ours = testing::readColourRaster(folder + "/mosaic.tif");
  cv::Mat both = ours.alpha & reference.alpha;
  cv::erode(both, both, cv::Mat::ones(8, 8, CV_8U));
  std::vector<std::array<double, 2>> blocks;  // ours, reference
  for (int r = 0; r + 8 <= both.rows; r += 8) {
    for (int c = 0; c + 8 <= both.cols; c += 8) {
      const cv::Rect block(c, r, 8, 8);
      if (cv::countNonZero(both(block)) < 64) continue;
      const cv::Scalar a = cv::mean(ours.colour(block));
      const cv::Scalar b = cv::mean(reference.colour(block));
      blocks.push_back({a[0] + a[1] + a[2], b[0] + b[1] + b[2]});
    }
  }
  if (blocks.size() < 1000) return std::nan("");
  double cross = 0.0, square = 0.0;
  for (const auto& [a, b] : blocks) {
    cross += a * b;
    square += a * a;
  }
  const double gain = cross / square;
  double error = 0.0;
  for (const auto& [a, b] : blocks) error += std::abs(gain * a - b) / b;
  return error / static_cast<double>(blocks.size());
}

// The synthetic captures, each with its own gain (0.7 to 1.3) and a radial fall-off.
testing::SyntheticTruth truthOfKnownGains(const std::string& folder) {
  testing::SyntheticTruth truth = testing::makeSyntheticTruth({folder});
  for (const auto& [id, camera] : truth.cameras) {
    const double gain = 0.7 + 0.6 * double((id * 7) % 18) / 17.0;
    applyExposure(truth.capturePaths[id], gain, 0.3, camera->focalLength());
  }
  return truth;
}

// A composition of the truth's captures over their footprints on its ground plane, on a grid
// `cols` pixels wide.
EntryRun runOnThePlane(const testing::SyntheticTruth& truth, long cols) {
  const auto covered = testing::footprintUnion(truth.cameras, truth.planeHeight);
  EntryRun run{truth.cameras, gridOver(*covered, truth.projection, cols), {}, {}, {}, {}};
  run.heights.setConstant(run.grid.rows, run.grid.cols, float(truth.planeHeight));
  return run;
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
  EntryRun run{truth.cameras, gridOver(*covered, truth.projection, 1000), {}, {}, {}, {}};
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

// No-data patches in the DSM under the captures, one inside a tile and one over the corner of
// four tiles: the mosaic has a pixel wherever a capture sees the ground, and there shows the
// texture. No-data along the DSM's west edge stays without ground: the mosaic ends there.
TEST_F(CompositionTruth, holesInTheDsmUnderTheCapturesLeaveNoHolesInTheMosaic) {
  const testing::SyntheticTruth truth = testing::makeSyntheticTruth({folder.path()});
  const auto covered = testing::footprintUnion(truth.cameras, truth.planeHeight);
  EntryRun run{truth.cameras, gridOver(*covered, truth.projection, 600), {}, {}, {}, {}};
  run.heights.setConstant(run.grid.rows, run.grid.cols, float(truth.planeHeight));
  const float noData = std::numeric_limits<float>::quiet_NaN();
  const std::vector<cv::Rect> patches = {cv::Rect(330, 290, 40, 30),
                                         cv::Rect(kTileSize - 25, kTileSize - 20, 50, 45)};
  cv::Mat inside;
  cv::erode(testing::rasterise(*covered, run.grid), inside, cv::Mat::ones(7, 7, CV_8U));
  for (const cv::Rect& patch : patches) {
    ASSERT_EQ(cv::countNonZero(inside(patch)), patch.area()) << patch << " is not all seen";
    run.heights.block(patch.y, patch.x, patch.height, patch.width).setConstant(noData);
  }
  const cv::Rect westEdge(0, 0, 20, static_cast<int>(run.grid.rows));
  run.heights.leftCols(westEdge.width).setConstant(noData);
  ASSERT_EQ(run.compose(folder.path()), 0u);

  const testing::ColourRaster ours = testing::readColourRaster(folder.file("mosaic.tif"));
  cv::Mat seen = inside.clone();
  seen(westEdge).setTo(0);
  const cv::Mat empty = seen & (ours.alpha == 0);
  EXPECT_EQ(cv::countNonZero(empty), 0);
  EXPECT_EQ(cv::countNonZero(ours.alpha(westEdge)), 0);

  const std::string warped = folder.file("reference.tif");
  testing::warpOnto(truth.texturePath, run.grid, warped, "bilinear", true);
  const testing::ColourRaster reference = testing::readColourRaster(warped);
  for (const cv::Rect& patch : patches) {
    const cv::Mat both = ours.alpha(patch) & reference.alpha(patch);
    EXPECT_LE(testing::meanDifferenceUnderMask(ours.colour(patch), reference.colour(patch), both),
              3.0)
        << patch;
  }
}

// Each capture with its own gain (0.7 to 1.3) and a radial fall-off: the balance brings the
// ranks of the nadir blender together, and the mosaic back to the texture up to one gain.
TEST_F(CompositionTruth, theBalanceUndoesKnownGainsBetweenTheCaptures) {
  const testing::SyntheticTruth truth = truthOfKnownGains(folder.path());
  EntryRun run = runOnThePlane(truth, 800);
  run.blender.blenderType = stitching::BlenderType::NADIRS;
  run.blender.numImages = 2;
  // a fall-off common to every capture only shows between observations at unlike radii
  run.colorBalance.numNearestObservations = 4;
  const std::string debug = folder.file("debug");
  std::filesystem::create_directory(debug);
  run.colorBalance.debugTilesPath = debug;
  ASSERT_EQ(run.compose(folder.path()), 0u);

  const double before = testing::medianRankDifference(debug, "non_balanced_nearest");
  const double after = testing::medianRankDifference(debug, "nearest");
  RecordProperty("rankDifferenceBefore", std::to_string(before));
  RecordProperty("rankDifferenceAfter", std::to_string(after));
  EXPECT_GT(before, 5.0);
  EXPECT_LE(5.0 * after, before);

  // Against the texture after one gain for the whole mosaic: the balance takes a quarter of the
  // error away at least. One solve pulls each capture towards the mean of the observations of
  // its locations, its own among them, so a part of the gains' spread stays.
  const double balanced = errorAgainstTextureAfterOneGain(truth, run.grid, folder.path());
  run.colorBalance.enable = false;
  run.colorBalance.debugTilesPath.clear();
  ASSERT_EQ(run.compose(folder.path()), 0u);
  const double unbalanced = errorAgainstTextureAfterOneGain(truth, run.grid, folder.path());
  RecordProperty("meanRelativeErrorBalanced", std::to_string(balanced));
  RecordProperty("meanRelativeErrorUnbalanced", std::to_string(unbalanced));
  EXPECT_LE(balanced, unbalanced * 0.75);
}

// Captures of two gains, without the balance: across each seam of the mosaic (over the
// texture), and between the captures on the ground they see alike, the step is the ratio of the
// two gains, and none between captures of one gain.
TEST_F(CompositionTruth, theSeamStepsAreTheRatiosOfKnownGains) {
  const testing::SyntheticTruth truth = testing::makeSyntheticTruth({folder.path()});
  const auto gainOf = [](long id) { return id % 3 == 0 ? 0.8 : 1.0; };
  for (const auto& [id, camera] : truth.cameras) {
    applyExposure(truth.capturePaths[id], gainOf(long(id)), 0.0, camera->focalLength());
  }
  EntryRun run = runOnThePlane(truth, 800);
  run.colorBalance.enable = false;
  const std::string debug = folder.file("debug");
  std::filesystem::create_directory(debug);
  run.colorBalance.debugTilesPath = debug;
  ASSERT_EQ(run.compose(folder.path()), 0u);

  const std::string reference = folder.file("reference.tif");
  testing::warpOnto(truth.texturePath, run.grid, reference, "bilinear", true);

  const std::vector<testing::SeamStep> steps =
      testing::seamSteps(folder.file("mosaic.tif"), debug, {}, reference);
  ASSERT_GE(steps.size(), 30u);
  long unlike = 0;
  // seams whose stretches or shared pixels are enough for a step
  long across = 0;
  long alike = 0;
  for (const testing::SeamStep& step : steps) {
    SCOPED_TRACE(std::to_string(step.first) + " | " + std::to_string(step.second));
    const double expected = gainOf(step.first) / gainOf(step.second) - 1.0;
    unlike += expected != 0.0;
    if (!std::isnan(step.across)) {
      ++across;
      EXPECT_NEAR(step.across, expected, 0.025);
    }
    if (!std::isnan(step.alike)) {
      ++alike;
      EXPECT_NEAR(step.alike, expected, 0.012);
    }
  }
  EXPECT_GE(unlike, 10);
  EXPECT_GE(across, 30);
  EXPECT_GE(alike, 20);
}

// The same captures of known gains and fall-off, composed with the default window blender: the
// balance shrinks the brightness steps between neighbouring captures at their seams. Solved one
// image at a time, up to about 10 % stay between captures of different flight lines (whose seams
// lie near both frames' edges), under 1 % at the median seam once the images' gains are matched
// pair by pair (each capture's own fit pulls it only towards means that hold its own value, 1.3 %
// without): one quadratic cannot meet neighbours of unlike gains on both sides at once. Solved
// together, no step exceeds 3 %.
TEST_F(CompositionTruth, theBalanceShrinksTheBrightnessStepsAtTheSeamsOfKnownGains) {
  const testing::SyntheticTruth truth = truthOfKnownGains(folder.path());
  struct Case {
    const char* name;
    bool globalSolve;
    double largest;  // of the balanced steps, at most
    double median;
    long overAlike;  // seams over 3 % on ground both captures see alike, at most
  };
  const Case cases[] = {{"one image at a time", false, 0.25 * 0.72, 0.01, 6},
                        {"all images together", true, 0.03, 0.01, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntryRun run = runOnThePlane(truth, 800);
    run.colorBalance.globalSolve = c.globalSolve;
    const std::string debug = folder.file(std::string("debug-") + (c.globalSolve ? "1" : "0"));
    std::filesystem::create_directory(debug);
    run.colorBalance.debugTilesPath = debug;
    ASSERT_EQ(run.compose(folder.path()), 0u);
    const std::string reference = folder.file("reference.tif");
    testing::warpOnto(truth.texturePath, run.grid, reference, "bilinear", true);

    using Step = testing::SeamStep;
    const std::vector<Step> steps =
        testing::seamSteps(folder.file("mosaic.tif"), debug, {}, reference);
    ASSERT_GE(steps.size(), 10u);
    for (const Step& step : steps) {
      std::cout << "seam " << step.first << " | " << step.second << ": " << step.pixels
                << " pixels, mosaic " << 100.0 * step.mosaic << " %, across " << 100.0 * step.across
                << " %, captures " << 100.0 * step.balanced << " % balanced, "
                << 100.0 * step.unbalanced << " % not, " << 100.0 * step.alike
                << " % on ground seen alike\n";
    }
    for (const auto& [name, member] :
         {std::pair<const char*, double Step::*>{"Mosaic", &Step::mosaic},
          {"Across", &Step::across},
          {"Balanced", &Step::balanced},
          {"Unbalanced", &Step::unbalanced},
          {"Alike", &Step::alike}}) {
      const double largest = testing::largestStep(steps, member);
      RecordProperty(std::string("largestSeamStep") + name + (c.globalSolve ? "Global" : ""),
                     std::to_string(largest));
      std::cout << c.name << ": " << name << " seam steps: largest " << 100.0 * largest
                << " %, median " << 100.0 * testing::medianStep(steps, member) << " %\n";
    }
    // the gains 0.7 to 1.3 meet at steps of up to 72 %
    EXPECT_GT(testing::largestStep(steps, &Step::unbalanced), 0.7);
    EXPECT_LE(testing::largestStep(steps, &Step::balanced), c.largest);
    EXPECT_LE(testing::medianStep(steps, &Step::balanced), c.median);
    EXPECT_LE(testing::medianStep(steps, &Step::mosaic), 0.05);
    EXPECT_LE(std::count_if(steps.begin(), steps.end(),
                            [](const Step& step) { return std::abs(step.alike) > 0.03; }),
              c.overAlike);
  }
}

// The real brighton captures, nadir over a level ground: the balance brings the ranks of the
// nadir blender closer than the captures are.
TEST_F(CompositionTruth, theBalanceBringsTheBrightonCapturesTogether) {
  const quarn::coordinates::ProjectedCoordinates utm(testing::kBrightonProjection);
  const stitching::CameraMap cameras = testing::brightonCameras(utm);
  const auto covered = testing::footprintUnion(cameras, 0.0);
  EntryRun run{cameras, gridOver(*covered, testing::kBrightonProjection, 800), {}, {}, {}, {}};
  run.heights.setConstant(run.grid.rows, run.grid.cols, 0.0f);
  run.blender.blenderType = stitching::BlenderType::NADIRS;
  run.blender.numImages = 2;
  const std::string debug = folder.file("debug");
  std::filesystem::create_directory(debug);
  run.colorBalance.debugTilesPath = debug;
  const quarn::testing::LogCapture log(quarn::log::LogLevel::INFO);
  ASSERT_EQ(run.compose(folder.path()), 0u);

  const double before = testing::medianRankDifference(debug, "non_balanced_nearest");
  const double after = testing::medianRankDifference(debug, "nearest");
  RecordProperty("rankDifferenceBefore", std::to_string(before));
  RecordProperty("rankDifferenceAfter", std::to_string(after));
  std::cout << "median rank 0 / rank 1 difference: " << before << " unbalanced, " << after
            << " balanced\n";
  EXPECT_LT(after, before);
  for (const char* line : {"Actual sampling frequency (pixels): ",
                           "Actual number of points needed: ", "Median image gsd: "})
    EXPECT_EQ(log.count(quarn::log::LogLevel::INFO, line), 1u) << line;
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
  EntryRun run = runOnThePlane(truth, 600);
  run.blender.windowAmount = 2.0;
  // the colours name the cameras: balancing would bring them together
  run.colorBalance.enable = false;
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
  EntryRun run{cameras, grid, testing::readHeights(dsm), {}, {}, {}};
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
