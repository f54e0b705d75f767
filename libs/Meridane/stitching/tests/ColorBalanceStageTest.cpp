#include "Meridane/stitching/src/colorBalanceProcessing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/include/stitching/CameraFinders.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

namespace colorbalance = quarn::colorbalance;
namespace stitching = quarn::stitching;
using quarn::image::Band;
using quarn::image::BandType;
using quarn::image::Image;
using quarn::log::LogLevel;
using stitching::testing::band;

constexpr double kHeight = 40.0;  // metres above the level ground z = 0
constexpr double kFocal = 1000.0;
constexpr long kRows = 600;
constexpr long kCols = 800;
constexpr double kPixel = 0.1;  // mosaic pixel, metres

// A smooth ground texture of one band.
double ground(double x, double y, std::size_t layer) {
  return 110.0 + 50.0 * std::sin(x / 3.0 + static_cast<double>(layer)) * std::cos(y / 4.0);
}

// How a camera sees the ground: a gain and a radial fall-off towards its image corners.
struct Exposure {
  double gain = 1.0;
  double fallOff = 0.0;  // the loss at a normalised radius of 1
  double apply(double value, double nx, double ny) const {
    return value * gain * (1.0 - fallOff * (nx * nx + ny * ny));
  }
};

// Cameras 0 .. 5 on a 3 x 2 grid 10 m apart, looking down from 40 m, holding their band images
// of the texture as `exposures` distort it; a panchromatic layer 0.2 R + 0.3 G + 0.5 B with
// `withPan`.
struct Scene {
  stitching::CameraMap cameras;
  std::vector<Exposure> exposures;
  std::vector<Band> bands = {band(BandType::RED), band(BandType::GREEN), band(BandType::BLUE)};

  explicit Scene(std::vector<Exposure> given, bool withPan = false, bool withImages = true)
      : exposures(std::move(given)) {
    if (withPan) bands.push_back(band(BandType::PANCHROMATIC));
    for (std::size_t id = 0; id < 6; ++id) {
      stitching::testing::CameraSetup setup;
      setup.position = Eigen::Vector3d(10.0 * double(id % 3), 10.0 * double(id / 3), kHeight);
      setup.focal = kFocal;
      setup.rows = kRows;
      setup.cols = kCols;
      setup.bands = bands;
      std::vector<std::unique_ptr<quarn::image::ImageBase>> images;
      if (withImages) images.push_back(render(setup.position, exposures.at(id)));
      cameras[id] =
          stitching::testing::makeCamera(setup, "missing" + std::to_string(id), std::move(images));
    }
  }

  // The pixel (column, row) of a nadir camera of heading 0 sees the ground at
  // centre + (column - cols / 2, rows / 2 - row) x height / focal.
  std::unique_ptr<Image<unsigned char>> render(const Eigen::Vector3d& centre,
                                               const Exposure& exposure) const {
    auto image = std::make_unique<Image<unsigned char>>();
    image->allocate(bands.size(), kRows, kCols, true, 0);
    for (std::size_t l = 0; l < bands.size(); ++l) image->layers[l].band = bands[l];
    for (long r = 0; r < kRows; ++r) {
      for (long c = 0; c < kCols; ++c) {
        const double nx = (double(c) - kCols / 2.0) / kFocal;
        const double ny = (double(r) - kRows / 2.0) / kFocal;
        const double x = centre.x() + nx * kHeight;
        const double y = centre.y() - ny * kHeight;
        double values[3];
        for (std::size_t l = 0; l < 3; ++l) values[l] = exposure.apply(ground(x, y, l), nx, ny);
        for (std::size_t l = 0; l < bands.size(); ++l) {
          const double value =
              l < 3 ? values[l] : 0.2 * values[0] + 0.3 * values[1] + 0.5 * values[2];
          image->layers[l].data(r, c) = static_cast<unsigned char>(std::lround(value));
        }
      }
    }
    return image;
  }
};

// The mosaic over every footprint, in tiles of 256 pixels.
stitching::Tiler mosaicTiler() {
  Eigen::Matrix3d pxToUnits;
  pxToUnits << kPixel, 0.0, -17.0, 0.0, -kPixel, 23.0, 0.0, 0.0, 1.0;
  return stitching::Tiler(360, 540, 256, 256, "EPSG:32615", pxToUnits);
}

std::vector<unsigned long> allTiles(const stitching::Tiler& tiler) {
  std::vector<unsigned long> ids;
  for (unsigned long id = 0; id < tiler.numberTiles(); ++id) ids.push_back(id);
  return ids;
}

std::vector<stitching::CameraCenter> centersOf(const stitching::CameraMap& cameras) {
  std::vector<stitching::CameraCenter> centers;
  for (const auto& [id, camera] : cameras) centers.emplace_back(id, camera->adjustedLocation());
  return centers;
}

// One stage run on the scene with the horizontal finder, on four threads.
struct StageRun {
  explicit StageRun(Scene& given) : scene(given) {}

  Scene& scene;
  colorbalance::ColorBalanceParameters parameters;
  bool panSharpening = false;
  float heights = 0.0f;  // of every ground cell
  std::function<bool(float)> progress = [](float) { return true; };
  std::vector<stitching::CameraCenter> centers = centersOf(scene.cameras);
  const stitching::Tiler tiler = mosaicTiler();

  std::unique_ptr<stitching::PanSharpener> sharpener;
  std::vector<colorbalance::BalanceFunctor> functors;
  colorbalance::TileImageIds tileImages;
  double median = -1.0;

  std::uint32_t run() {
    stitching::DsmGroundModelInputData input;
    const float level = heights;
    input.dsmTileFunction = [level](const stitching::Tiler::TileInfo& tile,
                                    stitching::ElevationTile& out) {
      out.setConstant(tile.height, tile.width, level);
      return true;
    };
    sharpener = std::make_unique<stitching::PanSharpener>(panSharpening, true, false);
    const stitching::TwoDTreeCameraFinder finder(centers);
    quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
    return colorbalance::colorBalanceProcessing<unsigned char, stitching::DsmGroundModel>(
        rigs, scene.cameras, scene.bands.size(), scene.bands, input, tiler, kPixel, allTiles(tiler),
        finder, progress, 4, false, nullptr, *sharpener, parameters, functors, tileImages, median);
  }
};

std::vector<Exposure> knownExposures() {
  const double gains[] = {0.7, 1.3, 0.85, 1.15, 1.0, 0.75};
  std::vector<Exposure> exposures;
  for (const double gain : gains) exposures.push_back({gain, 0.6});
  return exposures;
}

// Where the two cameras nearest a ground point (the ranks that a nadir blender blends) both see
// it, how far apart their values are, raw and after their corrections: the mean absolute
// difference over a grid of points.
struct Agreement {
  double raw = 0.0;
  double corrected = 0.0;
};

Agreement agreementBetweenCameras(const Scene& scene,
                                  const std::vector<colorbalance::BalanceFunctor>& functors) {
  double raw = 0.0;
  double corrected = 0.0;
  long pairs = 0;
  for (double x = -10.0; x <= 30.0; x += 0.7) {
    for (double y = -6.0; y <= 16.0; y += 0.7) {
      std::vector<std::pair<double, unsigned long>> byDistance;
      for (const auto& [id, camera] : scene.cameras)
        byDistance.emplace_back(
            (camera->adjustedLocation().head<2>() - Eigen::Vector2d(x, y)).norm(), id);
      std::sort(byDistance.begin(), byDistance.end());
      std::vector<std::array<double, 2>> seen;  // raw, corrected
      for (std::size_t rank = 0; rank < 2; ++rank) {
        const unsigned long id = byDistance[rank].second;
        const Eigen::Vector3d centre = scene.cameras.at(id)->adjustedLocation();
        const double nx = (x - centre.x()) / kHeight;
        const double ny = (centre.y() - y) / kHeight;
        if (std::abs(nx * kFocal) > kCols / 2.0 - 20 || std::abs(ny * kFocal) > kRows / 2.0 - 20)
          continue;
        const double value = scene.exposures[id].apply(ground(x, y, 1), nx, ny);
        seen.push_back({value, functors.at(1).apply(id, value, nx, ny)});
      }
      if (seen.size() < 2) continue;
      raw += std::abs(seen[0][0] - seen[1][0]);
      corrected += std::abs(seen[0][1] - seen[1][1]);
      ++pairs;
    }
  }
  return {raw / double(pairs), corrected / double(pairs)};
}

TEST(ColorBalanceStage, theFitUndoesKnownGainsAndFallOff) {
  Scene scene(knownExposures());
  const velmora::sys::testing::TemporaryFolder folder;
  StageRun stage(scene);
  stage.parameters.sampleImagePath = folder.path();
  const quarn::testing::LogCapture log(LogLevel::INFO);
  ASSERT_EQ(stage.run(), 0u);
  ASSERT_EQ(stage.functors.size(), 3u);

  const Agreement agreement = agreementBetweenCameras(scene, stage.functors);
  RecordProperty("rawDifference", std::to_string(agreement.raw));
  RecordProperty("correctedDifference", std::to_string(agreement.corrected));
  EXPECT_GT(agreement.raw, 10.0);
  EXPECT_LE(agreement.corrected * 5.0, agreement.raw);

  // the nadir captures at 40 m with a focal length of 1000 pixels: 0.04 m a pixel
  EXPECT_NEAR(stage.median, 0.04, 1e-3);
  EXPECT_EQ(log.count(LogLevel::INFO, "Actual sampling frequency (pixels): "), 1u);
  EXPECT_EQ(log.count(LogLevel::INFO, "Actual number of points needed: "), 1u);
  EXPECT_EQ(log.count(LogLevel::INFO, "Median image gsd: 0.04"), 1u);
  EXPECT_EQ(log.count(LogLevel::INFO,
                      "Number of nearest observations for color balancing set to 2 observations"),
            1u);
  // each of the two tile rows is seen by the three cameras above it, at least
  EXPECT_EQ(stage.tileImages.size(), mosaicTiler().numberTiles());
  for (const char* name : {"sampleAverage.tif", "sampleStdDev.tif", "sampleMin.tif",
                           "sampleMax.tif", "sampleWeight.tif"})
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.file(name))) << name;
}

TEST(ColorBalanceStage, withNothingAskedNothingIsTouched) {
  Scene scene(knownExposures(), false, false);
  StageRun stage(scene);
  stage.parameters.enable = false;
  int reports = 0;
  stage.progress = [&reports](float) { return ++reports, true; };
  stage.functors.resize(2);
  stage.tileImages[7] = {1};
  const quarn::testing::LogCapture log(LogLevel::VERBOSE);
  EXPECT_EQ(stage.run(), 0u);
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(stage.functors.size(), 2u);
  EXPECT_EQ(stage.tileImages.size(), 1u);
  EXPECT_EQ(stage.median, -1.0);
  EXPECT_TRUE(log.lines().empty());
}

// The captures have neither files nor held images: loading any of them would throw.
TEST(ColorBalanceStage, mappingOnlyCollectsWithoutReadingAnImage) {
  Scene scene(knownExposures(), false, false);
  StageRun stage(scene);
  stage.parameters.enable = false;
  stage.parameters.mappingRequested = true;
  const quarn::testing::LogCapture log(LogLevel::INFO);
  EXPECT_EQ(stage.run(), 0u);
  EXPECT_NEAR(stage.median, 0.04, 1e-3);
  EXPECT_EQ(stage.tileImages.size(), mosaicTiler().numberTiles());
  EXPECT_TRUE(stage.functors.empty());
  EXPECT_EQ(log.count(LogLevel::INFO, "Doing only mapping for color balance"), 1u);
  EXPECT_EQ(log.count(LogLevel::INFO, "Number of images to load"), 0u);
}

TEST(ColorBalanceStage, anUnreadableCaptureReachesTheCaller) {
  Scene scene(knownExposures(), false, false);
  StageRun stage(scene);
  EXPECT_THROW(stage.run(), stitching::InvalidInputError);
}

TEST(ColorBalanceStage, panSharpeningWeightsComeFromTheSamples) {
  Scene scene(std::vector<Exposure>(6), true);
  StageRun stage(scene);
  stage.parameters.enable = false;
  stage.panSharpening = true;
  const quarn::testing::LogCapture log(LogLevel::INFO);
  ASSERT_EQ(stage.run(), 0u);
  EXPECT_TRUE(stage.functors.empty());
  EXPECT_EQ(log.count(LogLevel::INFO,
                      "Doing only mapping and pan sharpening weight calculation"
                      " for color balance"),
            1u);
  const std::vector<double> expected = {0.2, 0.3, 0.5};
  ASSERT_EQ(stage.sharpener->weights().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(stage.sharpener->weights()[i], expected[i], 0.01) << i;
}

// What each failure leaves: the status, the line logged and the outputs.
TEST(ColorBalanceStage, failuresEndTheStageWithTheirStatus) {
  struct Case {
    const char* name;
    std::function<void(StageRun&)> setUp;
    std::uint32_t status;
    LogLevel level;
    std::string line;
    bool medianWritten;
    bool functorsKept;
    std::size_t tilesFound;  // of the 6
  };
  // the progress of a step: collection up to 0.045, loading to 0.09, solving to 0.1
  const auto stopWithin = [](float from, float to) {
    return [from, to](StageRun& s) {
      s.progress = [from, to](float p) { return !(p > from && p < to); };
    };
  };
  std::atomic<int> collectionReports{0};
  const Case cases[] = {
      {"no ground heights", [](StageRun& s) { s.heights = std::nanf(""); }, 7, LogLevel::ERROR,
       "Failed to compute image gsds", false, true, 0},
      {"too few samples", [](StageRun& s) { s.parameters.sampleGridStride = 200; }, 7,
       LogLevel::WARNING,
       "Color balance failed: Skipping color correction step since there are not enough grid "
       "points",
       true, false, 2},  // locations in rows 199, columns 199 and 399: tiles 0 and 1
      {"a failing collection worker",
       [](StageRun& s) { s.centers.emplace_back(99, Eigen::Vector3d(5.0, 5.0, kHeight)); }, 7,
       LogLevel::WARNING, "Color balance failed: map::at", false, true, 0},
      {"stopped after the first tile",
       [&collectionReports](StageRun& s) {
         s.progress = [&collectionReports](float) { return ++collectionReports < 1; };
       },
       1, LogLevel::INFO, "", false, true, 1},
      {"stopped while loading", stopWithin(0.0451f, 0.0899f), 1, LogLevel::INFO, "", true, true, 6},
      {"stopped while solving", stopWithin(0.0901f, 0.11f), 1, LogLevel::INFO, "", true, false, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene(knownExposures());
    StageRun stage(scene);
    c.setUp(stage);
    stage.functors.resize(5);
    const quarn::testing::LogCapture log(LogLevel::INFO);
    EXPECT_EQ(stage.run(), c.status);
    if (!c.line.empty()) {
      EXPECT_EQ(log.count(c.level, c.line), 1u);
    }
    EXPECT_EQ(stage.median != -1.0, c.medianWritten);
    EXPECT_EQ(stage.functors.size(), c.functorsKept ? 5u : 0u);
    EXPECT_EQ(stage.tileImages.size(), c.tilesFound);
  }
}

}  // namespace
