/*
 * Tests the colour balancing stage on a synthetic scene whose exposure errors are known, so that a
 * fit can be judged by how well it removes them. A Scene holds six overlapping nadir cameras with
 * or without rendered images. A StageRun borrows that scene, carries the inputs and receives the
 * outputs: a test changes its fields, calls run(), then reads the functors, tile lists, median and
 * captured log. The ground is level, given as a DSM or as a mesh, so footprints and sampling
 * distances follow from simple arithmetic. Loading takes the images out of the cameras, so a scene
 * that is fitted serves a single run.
 */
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
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/include/stitching/CameraFinders.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/include/stitching/Occlusion.h"
#include "Meridane/stitching/src/tileAdmission.h"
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
// With 40 / 1000 = 0.04 m of ground a pixel, an image of 800 x 600 pixels covers 32 x 24 m.
// Cameras 10 m apart therefore overlap widely, which the fit needs in order to compare them.
constexpr long kRows = 600;
constexpr long kCols = 800;
constexpr double kPixel = 0.1;  // mosaic pixel, metres

// A smooth ground texture of one band.
double ground(double x, double y, std::size_t layer) {
  // The values stay within 60 and 160, which leaves room for the gains in 8 bits. The layer shifts
  // the phase, so the bands differ from each other.
  return 110.0 + 50.0 * std::sin(x / 3.0 + static_cast<double>(layer)) * std::cos(y / 4.0);
}

// How a camera sees the ground: a gain and a radial fall-off towards its image corners.
struct Exposure {
  double gain = 1.0;
  double fallOff = 0.0;  // the loss at a normalised radius of 1
  double apply(double value, double nx, double ny) const {
    // The radius is in units of the focal length, not of the image size. The image corner lies at
    // nx = 0.4, ny = 0.3, so its squared radius is 0.25 and a fall-off of 0.6 takes 15 percent
    // there.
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

  // Needs six exposures when images are rendered. Without images the cameras hold nothing and name
  // files such as "missing0", so a run that tries to load one fails; this suits runs that must
  // only map.
  explicit Scene(std::vector<Exposure> given, bool withPan = false, bool withImages = true)
      : exposures(std::move(given)) {
    // Must come before the loop, because both the camera setup and render() take the band list as
    // it stands.
    if (withPan) bands.push_back(band(BandType::PANCHROMATIC));
    for (std::size_t id = 0; id < 6; ++id) {
      stitching::testing::CameraSetup setup;
      // Ids run along x first: camera 2 stands at (20, 0) and camera 4 at (10, 10).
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
        // Rows grow southwards, so y falls as the row rises: row 0 has ny = -0.3 and sees the
        // ground 12 m north of the centre. agreementBetweenCameras() inverts these two formulas
        // and must keep the same signs.
        const double y = centre.y() - ny * kHeight;
        double values[3];
        for (std::size_t l = 0; l < 3; ++l) values[l] = exposure.apply(ground(x, y, l), nx, ny);
        // The panchromatic layer mixes the distorted values before they are rounded, so only the
        // rounding to 8 bits separates the stored layers from the exact mix.
        for (std::size_t l = 0; l < bands.size(); ++l) {
          const double value =
              l < 3 ? values[l] : 0.2 * values[0] + 0.3 * values[1] + 0.5 * values[2];
          // Nothing clamps the value, so a new exposure has to keep it below 255. The brightest
          // case here is 160 x 1.3 = 208; a gain of 1.6 would reach 256 and wrap to 0.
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
  // Pixel (0, 0) lies at (-17, 23) and y falls with the row. The mosaic of 540 x 360 pixels spans
  // x from -17 to 37 and y from -13 to 23, one metre beyond the footprints, which span -16 to 36
  // and -12 to 22.
  pxToUnits << kPixel, 0.0, -17.0, 0.0, -kPixel, 23.0, 0.0, 0.0, 1.0;
  // 540 columns and 360 rows in tiles of 256 give 3 x 2 = 6 tiles. The third column holds only 540
  // - 512 = 28 pixels.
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

// One stage run on the scene, by default on a level DSM with the horizontal finder on four
// threads; `onMesh` grounds it on a level mesh over the mosaic instead.
struct StageRun {
  explicit StageRun(Scene& given) : scene(given) {}

  Scene& scene;
  colorbalance::ColorBalanceParameters parameters;
  bool panSharpening = false;
  float heights = 0.0f;  // of every ground cell, or of the mesh
  bool onMesh = false;
  std::uint64_t threads = 4;
  // Returning false asks the stage to stop.
  std::function<bool(float)> progress = [](float) { return true; };
  // Only the 2-D tree finder is built from these. The axial finder takes the cameras of the scene,
  // so a change to this list does not reach it.
  std::vector<stitching::CameraCenter> centers = centersOf(scene.cameras);
  const stitching::Tiler tiler = mosaicTiler();
  std::vector<unsigned long> tiles = allTiles(tiler);
  // Not owned: a test that sets it keeps the checker alive until run() has returned.
  stitching::MultiTileOcclusionChecker* occlusion = nullptr;

  // Created by run() and kept here, so that a test can read the weights afterwards.
  std::unique_ptr<stitching::PanSharpener> sharpener;
  std::vector<colorbalance::BalanceFunctor> functors;
  stitching::TileImageMap tileImages;
  // No sampling distance is negative, so a value still at -1 shows that the stage did not write
  // the median.
  double median = -1.0;

  // T is the pixel type and F the camera finder. The ground model is chosen at run time by onMesh.
  // The result is the status as a number, while the other outputs go to the members, which are not
  // reset first: what a test puts there shows whether the stage touched it.
  template <typename T = unsigned char, typename F = stitching::TwoDTreeCameraFinder>
  std::uint32_t run() {
    stitching::DsmGroundModelInputData input;
    const float level = heights;
    input.dsmTileFunction = [level](const stitching::Tiler::TileInfo& tile,
                                    stitching::ElevationTile& out) {
      out.setConstant(tile.height, tile.width, level);
      return true;
    };
    input.occlusionChecker = occlusion;
    // Built for the DSM too, but handed over only with onMesh. The input takes its address, so it
    // has to live until the stage returns. Its extent, -20 to 40 by -20 to 30, reaches past the
    // mosaic on every side.
    const quarn::surface::GroundMesh mesh = stitching::testing::levelMesh(
        {Eigen::Vector2d(-20.0, -20.0), Eigen::Vector2d(40.0, 30.0)}, heights);
    if (onMesh) input.mesh = &mesh;
    sharpener = std::make_unique<stitching::PanSharpener>(panSharpening, true, false);
    const F finder = makeFinder<F>();
    quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
    // Both branches must have the same function type, so the ground model may not appear in the
    // parameters of the stage.
    const auto stage = onMesh
                           ? colorbalance::colorBalanceProcessing<T, stitching::MeshGroundModel, F>
                           : colorbalance::colorBalanceProcessing<T, stitching::DsmGroundModel, F>;
    return toNumber(stage(rigs, scene.cameras, scene.bands.size(), scene.bands, input, tiler,
                          kPixel, tiles, finder, progress, threads, false, nullptr, *sharpener,
                          parameters, functors, tileImages, median));
  }

  // 8-bit, with the axial finder or the 2-D tree
  std::uint32_t runWith(bool axial) {
    return axial ? run<unsigned char, stitching::AxialCameraFinder>() : run();
  }

  template <typename F>
  F makeFinder() const {
    // The two finders have different constructors, and only the branch for F is compiled.
    if constexpr (std::is_same_v<F, stitching::AxialCameraFinder>)
      return F(stitching::getCameraAxes(scene.cameras), {});
    else
      return F(centers);
  }
};

// Neighbours differ strongly. Halfway between cameras 0 and 1, at (5, 0), the fall-off is the same
// for both, and a ground value of 110 is seen as 76.3 and 141.7.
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

// Recomputes the captured values from the texture and the exposures instead of reading pixels, so
// it works after the stage has released the images. It measures how well the cameras agree with
// each other, not how close they come to the true texture.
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
      // Pairs compare by distance first and by id on a tie, so the choice of the two nearest is
      // repeatable.
      std::sort(byDistance.begin(), byDistance.end());
      std::vector<std::array<double, 2>> seen;  // raw, corrected
      for (std::size_t rank = 0; rank < 2; ++rank) {
        const unsigned long id = byDistance[rank].second;
        const Eigen::Vector3d centre = scene.cameras.at(id)->adjustedLocation();
        const double nx = (x - centre.x()) / kHeight;
        const double ny = (centre.y() - y) / kHeight;
        // Leaves out points outside the image or within 20 pixels of its border: camera 0 counts
        // for |x| up to 15.2 m and |y| up to 11.2 m.
        if (std::abs(nx * kFocal) > kCols / 2.0 - 20 || std::abs(ny * kFocal) > kRows / 2.0 - 20)
          continue;
        // Layer 1 is the green band, so the texture layer here and the functor index on the next
        // line have to change together.
        const double value = scene.exposures[id].apply(ground(x, y, 1), nx, ny);
        seen.push_back({value, functors.at(1).apply(id, value, nx, ny)});
      }
      // A point that one of the two nearest cameras misses is dropped; a third camera is not tried
      // in its place.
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
  // Guards the ratio below: if the raw values already agreed, a small corrected difference would
  // prove little.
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

// The composition samples the captures over its first tiles first and takes their images from
// them; the others are read again when their tiles come.
TEST(ColorBalanceStage, theCapturesOverTheFirstTilesKeepTheirImagesForTheComposition) {
  Scene scene(knownExposures());
  StageRun stage(scene);
  // This column starts at x = -17 + 51.2 = 34.2. Only cameras 2 and 5, at x = 20 with footprints
  // up to x = 36, reach it, so some captures fall outside the first tiles.
  stage.tiles = {2, 5, 0, 1, 3, 4};  // the narrow column at the east edge first
  const quarn::testing::LogCapture log(LogLevel::INFO);
  ASSERT_EQ(stage.run(), 0u);
  ASSERT_EQ(log.count(LogLevel::INFO, "Number of images to load: 6"), 1u);
  const std::set<unsigned long> kept = colorbalance::imagesOfFirstTiles(
      stage.tileImages, stage.tiles, stitching::kPipelineTiles);
  ASSERT_FALSE(kept.empty());
  // Some captures must be kept and some released, or the loop below would test only one side.
  ASSERT_LT(kept.size(), scene.cameras.size());
  for (const auto& [id, camera] : scene.cameras)
    EXPECT_EQ(camera->getFeaturesImage() != nullptr, kept.count(id) == 1) << "camera " << id;
}

TEST(ColorBalanceStage, withNothingAskedNothingIsTouched) {
  Scene scene(knownExposures(), false, false);
  StageRun stage(scene);
  stage.parameters.enable = false;
  int reports = 0;
  stage.progress = [&reports](float) { return ++reports, true; };
  // Two functors and one made-up tile entry go in beforehand, so that a stage that clears its
  // outputs would be noticed as well as one that fills them.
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
  // The exception itself comes out of the stage here, unlike the failing collection worker further
  // down, which ends as status 7 with a warning.
  EXPECT_THROW(stage.run(), stitching::InvalidInputError);
}

TEST(ColorBalanceStage, panSharpeningWeightsComeFromTheSamples) {
  // Neutral exposures with a panchromatic layer. The images are needed although the correction is
  // off, since the weights are fitted to samples from them.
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
  // One weight for each colour band and none for the panchromatic one. The tolerance of 0.01
  // leaves room for the rounding to 8 bits.
  const std::vector<double> expected = {0.2, 0.3, 0.5};
  ASSERT_EQ(stage.sharpener->weights().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(stage.sharpener->weights()[i], expected[i], 0.01) << i;
}

// What each failure leaves: the status, the line logged and the outputs.
TEST(ColorBalanceStage, failuresEndTheStageWithTheirStatus) {
  // The last three fields show how far the stage came. The median is written once the collection
  // is complete, whereas the old functors go later, between loading and solving: a stop while
  // loading still keeps them.
  struct Case {
    const char* name;
    std::function<void(StageRun&)> setUp;
    std::uint32_t status;
    LogLevel level;
    // Empty where no line is checked, as for the runs that are stopped; the level then has no
    // effect.
    std::string line;
    bool medianWritten;
    bool functorsKept;
    std::size_t tilesFound;  // of the 6
  };
  // the progress of a step: collection up to 0.045, loading to 0.09, solving to 0.1
  const auto stopWithin = [](float from, float to) {
    return [from, to](StageRun& s) {
      // Both ends are exclusive and lie just inside the step. The report of 0.045 that ends the
      // collection still passes 0.0451, so the stop falls within the loading.
      s.progress = [from, to](float p) { return !(p > from && p < to); };
    };
  };
  std::atomic<int> collectionReports{0};
  const Case cases[] = {
      // on the mesh: faces without heights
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
         // The first report already gives 1 < 1, which is false, so the stage is told to stop at
         // once. The counter is shared by the DSM and the mesh runs without a reset; it only
         // grows, so the answer stays false.
         s.progress = [&collectionReports](float) { return ++collectionReports < 1; };
       },
       1, LogLevel::INFO, "", false, true, 1},
      {"stopped while loading", stopWithin(0.0451f, 0.0899f), 1, LogLevel::INFO, "", true, true, 6},
      {"stopped while solving", stopWithin(0.0901f, 0.11f), 1, LogLevel::INFO, "", true, false, 6},
      {"no tile", [](StageRun& s) { s.tiles.clear(); }, 7, LogLevel::ERROR,
       "Failed to compute image gsds", false, true, 0},
  };
  for (const bool onMesh : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(onMesh ? "on the mesh" : "on the DSM");
      SCOPED_TRACE(c.name);
      // A fresh scene for each case, because an earlier run may have taken the images.
      Scene scene(knownExposures());
      StageRun stage(scene);
      stage.onMesh = onMesh;
      c.setUp(stage);
      // Five is a count that no fit of three bands produces, so 5 afterwards means untouched and 0
      // means cleared.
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
}

TEST(ColorBalanceStage, onTheMeshTheFitUndoesKnownGainsAndFallOff) {
  // Both finders have to lead to the same quality of fit on the mesh.
  for (const bool axial : {false, true}) {
    SCOPED_TRACE(axial ? "axial finder" : "2-D tree finder");
    Scene scene(knownExposures());
    StageRun stage(scene);
    stage.onMesh = true;
    ASSERT_EQ(stage.runWith(axial), 0u);
    ASSERT_EQ(stage.functors.size(), 3u);
    const Agreement agreement = agreementBetweenCameras(scene, stage.functors);
    EXPECT_GT(agreement.raw, 10.0);
    EXPECT_LE(agreement.corrected * 5.0, agreement.raw);
    EXPECT_NEAR(stage.median, 0.04, 1e-3);
    EXPECT_EQ(stage.tileImages.size(), mosaicTiler().numberTiles());
  }
}

// The work is shared out by rows as the workers ask: the fit must not depend on it.
TEST(ColorBalanceStage, onTheMeshOneAndEightWorkersFitTheSameCorrections) {
  for (const bool axial : {false, true}) {
    SCOPED_TRACE(axial ? "axial finder" : "2-D tree finder");
    // the captures hand their images to the first load: one scene each
    Scene first(knownExposures());
    Scene second(knownExposures());
    StageRun one(first);
    StageRun eight(second);
    for (StageRun* stage : {&one, &eight}) {
      stage->onMesh = true;
      stage->threads = stage == &one ? 1 : 8;
      ASSERT_EQ(stage->runWith(axial), 0u);
    }
    // The tile lists and the median must match exactly. The fitted numbers below get a tolerance
    // of 1e-9, since adding floating-point values in another order can change the last digits.
    EXPECT_EQ(one.tileImages, eight.tileImages);
    EXPECT_EQ(one.median, eight.median);
    ASSERT_EQ(one.functors.size(), 3u);
    ASSERT_EQ(eight.functors.size(), 3u);
    for (std::size_t b = 0; b < one.functors.size(); ++b) {
      SCOPED_TRACE(b);
      const colorbalance::BalanceFunctor& a = one.functors[b];
      const colorbalance::BalanceFunctor& e = eight.functors[b];
      EXPECT_EQ(a.modelIndex, e.modelIndex);
      EXPECT_EQ(a.parameterCount, e.parameterCount);
      // Asserted rather than expected: the subtraction on the next line needs vectors of equal
      // length.
      ASSERT_EQ(a.coefficients.size(), e.coefficients.size());
      EXPECT_LE((a.coefficients - e.coefficients).lpNorm<Eigen::Infinity>(), 1e-9);
      ASSERT_EQ(a.exposureFactors.size(), e.exposureFactors.size());
      for (std::size_t i = 0; i < a.exposureFactors.size(); ++i)
        EXPECT_NEAR(a.exposureFactors[i], e.exposureFactors[i], 1e-9) << i;
    }
  }
}

// The DSM preloads the tiles that the occlusion rays cross; the mesh has no occlusion test.
TEST(ColorBalanceStage, theMeshLoadsNoOcclusionTile) {
  for (const bool onMesh : {false, true}) {
    SCOPED_TRACE(onMesh ? "on the mesh" : "on the DSM");
    // Atomic, so that the count stays right if tiles are loaded from several threads. It is
    // declared before the checker, whose loader refers to it.
    std::atomic<int> loaded{0};
    stitching::MultiTileOcclusionChecker checker(
        mosaicTiler().getPxToUnitsMatrix(), 256, 540,
        [&loaded](long, long, stitching::ElevationTile& heights) {
          ++loaded;
          // Height 0 matches the level ground of the run, so the loaded tiles put nothing between
          // a camera and the ground.
          heights.setZero(256, 256);
          return true;
        });
    Scene scene(knownExposures(), false, false);
    StageRun stage(scene);
    stage.onMesh = onMesh;
    stage.occlusion = &checker;
    stage.parameters.enable = false;
    // Mapping alone is enough here and reads no image, so the scene can do without them.
    stage.parameters.mappingRequested = true;
    ASSERT_EQ(stage.run(), 0u);
    EXPECT_EQ(stage.tileImages.size(), mosaicTiler().numberTiles());
    if (onMesh)
      EXPECT_EQ(loaded, 0);
    else
      EXPECT_GT(loaded, 0);
  }
}

// Every pixel type and finder maps the mesh: the pixel type only chooses the image loader.
TEST(ColorBalanceStage, onTheMeshEveryPixelTypeAndFinderMaps) {
  using Axial = stitching::AxialCameraFinder;
  using Tree = stitching::TwoDTreeCameraFinder;
  // The pixel type is a template argument, so each combination needs its own lambda to be called
  // from one loop.
  const std::vector<std::pair<const char*, std::function<std::uint32_t(StageRun&)>>> runs = {
      {"8-bit, 2-D tree", [](StageRun& s) { return s.run<unsigned char, Tree>(); }},
      {"8-bit, axial", [](StageRun& s) { return s.run<unsigned char, Axial>(); }},
      {"16-bit, 2-D tree", [](StageRun& s) { return s.run<unsigned short, Tree>(); }},
      {"16-bit, axial", [](StageRun& s) { return s.run<unsigned short, Axial>(); }},
      {"float, 2-D tree", [](StageRun& s) { return s.run<float, Tree>(); }},
      {"float, axial", [](StageRun& s) { return s.run<float, Axial>(); }},
      {"int, 2-D tree", [](StageRun& s) { return s.run<int, Tree>(); }},
      {"int, axial", [](StageRun& s) { return s.run<int, Axial>(); }},
  };
  for (const auto& [name, run] : runs) {
    SCOPED_TRACE(name);
    // Without images a single 8-bit scene setup serves all the pixel types, as no pixel is read.
    Scene scene(knownExposures(), false, false);
    StageRun stage(scene);
    stage.onMesh = true;
    stage.parameters.enable = false;
    stage.parameters.mappingRequested = true;
    ASSERT_EQ(run(stage), 0u);
    EXPECT_NEAR(stage.median, 0.04, 1e-3);
    EXPECT_EQ(stage.tileImages.size(), mosaicTiler().numberTiles());
  }
}

}  // namespace
