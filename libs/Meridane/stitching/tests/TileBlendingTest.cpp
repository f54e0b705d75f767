/*
 * Tests the colour balance and blending of one 8 x 8 tile, first through the free functions and
 * then through the task that wraps them. A small scene with one camera and level ground supplies
 * geometry simple enough to work out the expected pixels by hand, and helpers build matching
 * mappings, samples and balance functors. The task cases record the writers' calls, which shows
 * the order of blending, releasing and writing, and a switchable progress answer stops the run at
 * chosen points.
 */
#include "Meridane/stitching/src/tileBlending.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

namespace stitching = quarn::stitching;
namespace testing = stitching::testing;
using quarn::colorbalance::BalanceFunctor;
using quarn::image::Image;
using stitching::Tiler;
using Tile = stitching::TileData<unsigned char, stitching::DsmGroundModel>;

constexpr long kSide = 8;
constexpr double kHeight = 40.0;
constexpr double kFocal = 100.0;

// An 8 x 8 tile of 1 m pixels around the origin on a level ground at 0, under camera 0 looking
// straight down from 40 m with columns east: tile pixel (r, c) lies at normalised image position
// (X / 40, -Y / 40) with X = c + 0.5 - 4, Y = 4 - r - 0.5.
struct Scene {
  Tiler::TileInfo tile{0, 0, kSide, kSide};
  Eigen::Matrix3d pxToUnits;
  stitching::DsmGroundModelInputData input;
  stitching::CameraMap cameras;
  std::unique_ptr<stitching::DsmGroundModel> ground;

  Scene() {
    // Column c starts at X = c - 4 and row r at Y = 4 - r, which puts the origin at the middle
    // corner of the tile.
    pxToUnits << 1, 0, -4, 0, -1, 4, 0, 0, 1;
    input.dsmTileFunction = [](const Tiler::TileInfo& window, stitching::ElevationTile& heights) {
      heights.setConstant(window.height, window.width, 0.0f);
      return true;
    };
    testing::CameraSetup setup;
    setup.position = Eigen::Vector3d(0, 0, kHeight);
    setup.focal = kFocal;
    setup.rows = 60;
    // With focal length 100 at 40 m, 80 x 60 pixels see 16 m to each side and 12 m up and down, so
    // the whole tile, 4 m each way, is in view.
    setup.cols = 80;
    cameras = testing::makeCameras({setup});
    // Built last, since it takes the input and the cameras filled in above.
    ground = std::make_unique<stitching::DsmGroundModel>(input, cameras, pxToUnits, tile);
  }
  // Gives the position the balance should use for a pixel, worked out without the ground model.
  // Pixel (0, 7) has X = 3.5 and Y = 3.5, so it returns (0.0875, -0.0875); the sign turns because
  // image rows run down while Y runs up.
  static Eigen::Vector2d normalisedAt(long r, long c) {
    return {(c + 0.5 - 4.0) / kHeight, -(4.0 - r - 0.5) / kHeight};
  }
};

// Mapping layer 0 names camera 0 except at pixel (0, 0); the other layers name none.
stitching::MappingData mappingOf(std::size_t layers) {
  stitching::MappingData mapping;
  mapping.layers.assign(layers, std::vector<std::int32_t>(kSide * kSide, -1));
  // Layer 0 is written without a check, so callers must ask for at least one layer.
  mapping.layers[0].assign(kSide * kSide, 0);
  mapping.layers[0][0] = -1;
  return mapping;
}

// Makes one image per mapping layer, each with the given number of bands filled with one value;
// count must match the layers passed to mappingOf.
std::vector<Image<unsigned char>> sampledOf(std::size_t count, std::size_t layers,
                                            unsigned char value) {
  std::vector<Image<unsigned char>> images(count);
  for (auto& image : images) image.allocate(layers, kSide, kSide, true, value);
  return images;
}

// Builds the functor of one band for camera 0 alone, which is why the exposure and model lists
// have a single entry. A model of -1 means that only the exposure applies; the parameter count
// then falls back to 3, so the test's formula does not read absent quadratic terms.
BalanceFunctor functorOf(double exposure, std::int32_t model, std::vector<double> coefficients) {
  BalanceFunctor functor;
  functor.exposureFactors = {exposure};
  functor.modelIndex = {model};
  functor.parameterCount = coefficients.empty() ? 3 : coefficients.size();
  functor.coefficients =
      Eigen::Map<Eigen::VectorXd>(coefficients.data(), static_cast<long>(coefficients.size()));
  return functor;
}

TEST(TileBlending, theBalanceCorrectsEachPixelByItsPositionInItsCapture) {
  struct Case {
    const char* name;
    BalanceFunctor functor;
    bool verticalCenter;
  };
  const std::vector<Case> cases = {
      {"linear", functorOf(1.1, 0, {1.0, 0.5, -0.25}), false},
      {"quadratic", functorOf(1.1, 0, {1.0, 0.5, -0.25, 0.3, 0.2, -0.4}), false},
      {"exposure only", functorOf(0.9, -1, {}), false},
      {"clamped", functorOf(3.0, -1, {}), false},
      // a camera looking straight down has its nadir at the image centre
      {"linear, nadir centred", functorOf(1.1, 0, {1.0, 0.5, -0.25}), true},
  };
  const Scene scene;
  const stitching::MappingData mapping = mappingOf(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The result must not depend on how the work is split between threads.
    for (unsigned long threads : {0ul, 1ul, 3ul}) {
      SCOPED_TRACE(threads);
      // The balance changes the samples in place, so each run needs new ones; reusing them would
      // apply the correction twice.
      auto sampled = sampledOf(1, 2, 100);
      // band 1 keeps its values
      const std::vector<BalanceFunctor> functors = {c.functor, functorOf(1.0, -1, {})};
      ASSERT_TRUE(stitching::applyColorBalance(
          sampled, scene.cameras, functors, mapping, *scene.ground, [](float) { return true; },
          c.verticalCenter, threads));
      for (long r = 0; r < kSide; ++r)
        for (long col = 0; col < kSide; ++col) {
          // At pixel (0, 7) the linear case gives 1 + 0.5 * 0.0875 + 0.25 * 0.0875 = 1.0656, and
          // 100 * 1.1 * 1.0656 = 117.2 rounds to 117. The quadratic terms add 0.9 * 0.00766, which
          // lifts the result to 118, so leaving them out would show.
          const Eigen::Vector2d uv = Scene::normalisedAt(r, col);
          const double* k = c.functor.coefficients.data();
          double factor = 1.0;
          if (c.functor.modelIndex[0] >= 0) factor = k[0] + k[1] * uv.x() + k[2] * uv.y();
          if (c.functor.parameterCount == 6)
            factor += k[3] * uv.x() * uv.x() + k[4] * uv.y() * uv.y() + k[5] * uv.x() * uv.y();
          // Pixel (0, 0) has no camera in the mapping and must stay at 100. Elsewhere the value is
          // capped before it is rounded: exposure 3 gives 300, stored as 255 and not wrapped round
          // to 44.
          const double expected =
              (r == 0 && col == 0)
                  ? 100.0
                  : std::round(std::min(255.0, 100.0 * c.functor.exposureFactors[0] * factor));
          EXPECT_EQ(sampled[0].layers[0].data(r, col), expected) << r << " " << col;
          EXPECT_EQ(sampled[0].layers[1].data(r, col), 100) << r << " " << col;
        }
    }
  }
  EXPECT_TRUE(stitching::nadirOffset(Eigen::Quaterniond::Identity()).isZero());
}

TEST(TileBlending, aWorkerErrorReachesTheCaller) {
  const Scene scene;
  stitching::MappingData unknown = mappingOf(1);
  // Entry 10 is one of 64, so only one of the workers comes across the bad id.
  unknown.layers[0][10] = 7;  // no such camera
  const std::vector<BalanceFunctor> functors = {functorOf(1.0, -1, {})};
  auto sampled = sampledOf(1, 1, 100);
  // With four threads the failed lookup may happen away from the calling thread. The caller must
  // still receive it with its type intact, not as a lost error or an ended process.
  EXPECT_THROW(stitching::applyColorBalance(
                   sampled, scene.cameras, functors, unknown, *scene.ground,
                   [](float) { return true; }, false, 4),
               std::out_of_range);
  // a functor without camera 0
  const std::vector<BalanceFunctor> short_ = {BalanceFunctor()};
  EXPECT_THROW(stitching::applyColorBalance(
                   sampled, scene.cameras, short_, mappingOf(1), *scene.ground,
                   [](float) { return true; }, false, 4),
               std::out_of_range);
}

TEST(TileBlending, layerZeroOfTheMappingIsTheAlphaAndTheCount) {
  const Scene scene;
  stitching::BlenderParameters parameters;
  parameters.blenderType = stitching::BlenderType::NONE;
  auto blender = stitching::makeBlender<unsigned char>(parameters, kSide, kSide, 1, 1.0);
  stitching::MappingData mapping = mappingOf(2);
  // This layer does name a camera at pixels 0 and 9, which layer 0 leaves empty, so an alpha or a
  // count taken from all layers would come out different.
  mapping.layers[1].assign(kSide * kSide, 0);  // does not matter
  mapping.layers[0][9] = -1;
  auto sampled = sampledOf(2, 3, 0);
  // Values differ by pixel and band and stay within a byte, 63 + 2 = 65 at most. The second sample
  // is left at 0, so any share of it in the composite would show.
  for (int layer = 0; layer < 3; ++layer)
    for (long i = 0; i < kSide * kSide; ++i)
      sampled[0].layers[layer].data(i) = static_cast<unsigned char>(i + layer);
  Image<unsigned char> composite;
  composite.allocate(3, kSide, kSide, true, 0);
  // Starting from 5 tells adding to the count apart from overwriting it: 5 + 64 - 2 = 67.
  std::uint64_t counted = 5;
  const quarn::colorbalance::ColorBalanceParameters colorBalance;
  // The empty functor list leaves the samples unbalanced, so the composite can be compared with
  // them directly.
  EXPECT_EQ(stitching::balanceAndBlendTile<unsigned char>(
                composite, mapping, sampled, scene.cameras, {}, colorBalance, *blender,
                [](float) { return true; }, 2, *scene.ground, counted),
            quarn::stitching::CompositionStatus::COMPOSED);
  EXPECT_EQ(counted, 5u + kSide * kSide - 2);
  ASSERT_EQ(composite.numLayers(), 4u);
  // Colours are copied even at pixels 0 and 9; only the alpha, added as a fourth layer, marks them
  // as empty.
  for (int layer = 0; layer < 3; ++layer)
    EXPECT_TRUE((composite.layers[layer].data == sampled[0].layers[layer].data).all());
  const auto& alpha = composite.layers[3];
  EXPECT_EQ(alpha.band.type, quarn::image::BandType::ALPHA);
  for (long i = 0; i < kSide * kSide; ++i)
    EXPECT_EQ(alpha.data(i), (i == 0 || i == 9) ? 0 : 255) << i;

  // a stopped balance blends nothing and counts nothing
  Image<unsigned char> untouched;
  untouched.allocate(3, kSide, kSide, true, 0);
  // A functor is passed this time, so the balance runs and meets the negative progress answer
  // before any blending.
  EXPECT_EQ(stitching::balanceAndBlendTile<unsigned char>(
                untouched, mapping, sampled, scene.cameras, {functorOf(2.0, -1, {})}, colorBalance,
                *blender, [](float) { return false; }, 2, *scene.ground, counted),
            quarn::stitching::CompositionStatus::CANCELLED);
  EXPECT_EQ(untouched.numLayers(), 3u);
  EXPECT_EQ(untouched.layers[0].data.maxCoeff(), 0);
  EXPECT_EQ(counted, 5u + kSide * kSide - 2);
}

// Holds what a blending task needs around it: the scene, the tile context, a progress helper
// steered by goOn and a log of the writers' calls. The cases flip goOn, run the task and read the
// log, the count and the progress afterwards.
class BlendStep : public ::testing::Test {
 protected:
  // A sampled tile of the scene with a None blender.
  Tile sampledTile() const {
    Tile tile;
    tile.tileInfo = scene.tile;
    // The tile is moved into the task and owns its ground model, so it gets one of its own instead
    // of the scene's.
    tile.groundModel = std::make_unique<stitching::DsmGroundModel>(scene.input, scene.cameras,
                                                                   scene.pxToUnits, scene.tile);
    stitching::BlenderParameters parameters;
    parameters.blenderType = stitching::BlenderType::NONE;
    tile.blender = stitching::makeBlender<unsigned char>(parameters, kSide, kSide, 1, 1.0);
    tile.mapping = mappingOf(2);
    // One entry is enough for the task to treat the tile as having something to blend; clearing
    // this data makes it pass the tile on.
    tile.projectionData[0].add(0, 0, 1.0);
    tile.composite.allocate(3, kSide, kSide, true, 0);
    tile.sampledImages = sampledOf(2, 3, 100);
    return tile;
  }

  // The writers' calls, with what the record held at each.
  std::vector<std::string> calls;
  stitching::BlendedTileWriters<unsigned char, stitching::DsmGroundModel> writers() {
    // Both writers log the state at the moment of the call, since it can no longer be seen once
    // the task has returned. The second reports a failure so that its status can be told apart
    // from a plain COMPOSED.
    return {
        [this](const Tile& tile) {
          calls.push_back("elevation with mapping " + std::to_string(tile.mapping.layers.size()));
        },
        [this](Tile& tile) {
          calls.push_back("orthomosaic of " + std::to_string(tile.composite.numLayers()) +
                          " layers, " + std::to_string(tile.sampledImages.size()) +
                          " samples, mapping " + std::to_string(tile.mapping.layers.size()));
          return quarn::stitching::CompositionStatus::WRITE_FAILED;
        }};
  }

  // Members are initialised in the order of declaration: the tiler and the context read the scene,
  // and the context also takes the tiler and the progress helper, so the scene must come first and
  // the context after them.
  Scene scene;
  Tiler tiler{kSide, kSide, kSide, kSide, "EPSG:32615", scene.pxToUnits};
  bool goOn = true;
  // The helper expects four tiles, so each finished tile moves the progress by 0.25. The lambda
  // reads goOn at each call, which lets a case stop a run between two tiles.
  stitching::ThreadSafeProgressHelper progress{[this](float) { return goOn; }, 4, 1};
  stitching::TileContext context{scene.cameras, tiler, scene.pxToUnits, &progress};
  stitching::TileTaskSettings settings;
  std::uint64_t counted = 0;
};

TEST_F(BlendStep, writesTheBlendedTileAndReleasesItsSamples) {
  stitching::BlendTileTask<unsigned char, stitching::DsmGroundModel> blend(settings, context, {},
                                                                           writers(), counted);
  Tile out;
  EXPECT_TRUE(blend(sampledTile(), out));
  // The elevation is written while both mapping layers are still there. Samples and mapping are
  // released before the orthomosaic is written, whose four layers are the three bands and the
  // alpha.
  EXPECT_EQ(calls, (std::vector<std::string>{"elevation with mapping 2",
                                             "orthomosaic of 4 layers, 0 samples, mapping 0"}));
  EXPECT_EQ(out.status, quarn::stitching::CompositionStatus::WRITE_FAILED);  // the writer's
  // Of the 64 pixels, the one at (0, 0) has no camera and is not counted.
  EXPECT_EQ(counted, static_cast<std::uint64_t>(kSide * kSide - 1));
  EXPECT_FLOAT_EQ(progress.progress(), 0.25f);
  EXPECT_EQ(blend.timer().getDurationForAllKeys().at(0).first, "blendTile");

  // a tile without projection data passes on untouched, unwritten
  Tile empty = sampledTile();
  empty.projectionData.clear();
  calls.clear();
  EXPECT_TRUE(blend(std::move(empty), out));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(out.composite.numLayers(), 3u);
  // A skipped tile still counts as done; otherwise the progress could never reach 1 in a run with
  // empty tiles.
  EXPECT_FLOAT_EQ(progress.progress(), 0.5f);

  // the progress answer stops the run after the writes
  goOn = false;
  // With no functors there is no balance to stop, so the answer first counts after both writes.
  // CANCELLED then replaces the status the writer returned.
  EXPECT_FALSE(blend(sampledTile(), out));
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(out.status, quarn::stitching::CompositionStatus::CANCELLED);
}

TEST_F(BlendStep, aStoppedBalanceWritesNoUnblendedTile) {
  // One neutral functor per band makes the balance run without changing values. Unlike in the case
  // above, the stop therefore comes before the blending, and neither the writers, the count nor
  // the progress may be touched.
  stitching::BlendTileTask<unsigned char, stitching::DsmGroundModel> blend(
      settings, context, {functorOf(1.0, -1, {}), functorOf(1.0, -1, {}), functorOf(1.0, -1, {})},
      writers(), counted);
  goOn = false;
  Tile out;
  EXPECT_FALSE(blend(sampledTile(), out));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(out.status, quarn::stitching::CompositionStatus::CANCELLED);
  EXPECT_EQ(counted, 0u);
  EXPECT_EQ(progress.progress(), 0.0f);
}

}  // namespace
