/*
 * Checks how a GPU run composes a mosaic tile from flat-coloured images, and what it reports when
 * memory, image files or inputs fail. Two tests call completeGpuTile directly on small hand-made
 * tiles; the others build runs over a RunScene. A run is constructed, started, asked for results
 * until getResult returns false, and joined before its failure flags are read. Refused inputs and
 * lack of memory surface in the constructor, so the tests for those never call start().
 */
#include "Meridane/stitching/src/VulkanGpuStitching.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/quarnvulkan/testing/VulkanTest.h"
#include "Meridane/stitching/testing/GdalDrivers.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::stitching {
namespace {

constexpr long kMosaic = 32;  // one 32 x 32 tile of 1 m pixels
constexpr long kTile = 256;   // the frames hold the eight levels of the occlusion pyramid
constexpr long kImageRows = 48, kImageCols = 64;

// Two cameras 100 m above level ground at 0 whose 64 x 48 m footprints cover the tile, each
// image one flat colour on disk.
class RunScene {
 public:
  // The mosaic is smaller than one tile, so the tiler yields a single tile with id 0. At height
  // 100 and focal length 100 a pixel sees 1 m of ground, so camera 0 at x = 14 covers x from -18
  // to 46 and camera 1 at x = 18 covers -14 to 50; both contain the whole range 0 to 32.
  RunScene() : tiler(kMosaic, kMosaic, kTile, kTile, "", pxToUnits()) {
    testing::registerGdalDrivers();
    for (int i = 0; i < 2; ++i) addCamera(Eigen::Vector3d(14 + 4 * i, 16, 100));
    tileImages[0] = {0, 1};
    // The loader gives the same level ground at 0 as the mesh below, so the same expectations hold
    // for both ground models. It captures nothing and therefore does not depend on the scene's
    // lifetime.
    gpu.dsmTileLoader = [](int, int, ElevationTileRef tile) {
      tile.setZero();
      return true;
    };
    blender.windowAmount = 4.0;
    // Reaches well past the footprints on every side, so no viewing ray of the two cameras runs
    // off the mesh.
    mesh = testing::levelMesh({Eigen::Vector2d(-100, -100), Eigen::Vector2d(200, 200)}, 0.0);
  }

  // Rows count downwards while y grows upwards: pixel row 0 lies at y = 32 and row 32 at y = 0.
  // Static, because the constructor passes the result to the tiler before the other members are
  // set up.
  static Eigen::Matrix3d pxToUnits() {
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, double(kMosaic), 0, 0, 1;
    return m;
  }

  // Gives 40 for image 0 and 140 for image 1, far enough apart to show a value outside their
  // blend. Ids above 2 would wrap around in eight bits.
  static std::uint8_t red(unsigned long id) { return std::uint8_t(40 + 100 * id); }

  // Ids follow the map's size, so they run 0, 1, 2 without gaps and the next camera's id is known
  // in advance. With writeImage false the camera is registered with a file name but nothing is
  // saved under it. The assertion sits in this void method because a fatal one cannot be used in a
  // constructor; on failure it leaves only this method, and the constructor goes on.
  void addCamera(const Eigen::Vector3d& position, bool writeImage = true) {
    testing::CameraSetup setup;
    setup.position = position;
    setup.focal = 100.0;
    setup.rows = kImageRows;
    setup.cols = kImageCols;
    const unsigned long id = cameras.size();
    const std::string name = folder.file("image" + std::to_string(id));
    cameras[id] = testing::makeCamera(setup, name);
    if (!writeImage) return;
    image::Image<std::uint8_t> picture;
    picture.allocate(3, kImageRows, kImageCols, true, std::uint8_t(120));
    // Only layer 0 differs between the images. The other two stay at 120, which makes them a check
    // that does not depend on the blending weights.
    picture.layers[0].data.setConstant(red(id));
    ASSERT_TRUE(imageio::saveImage(picture, cameras[id]->filenames()[0]));
  }

  VulkanRunInputs inputs(vulkan::VulkanBase& base) {
    return {cameras, tiler,   tileImages, centres, verticalCenter, oblique, balance, nullptr,
            2,       blender, false,      tilesPath, base,         gpu};
  }

  // Declared first and so destroyed last: the image files stay on disk while the members below are
  // torn down.
  velmora::sys::testing::TemporaryFolder folder;
  CameraMap cameras;
  Tiler tiler;
  TileImageMap tileImages;
  std::vector<Eigen::Vector2d> centres;
  std::vector<BalanceMatrix> balance;
  bool verticalCenter = false;
  bool oblique = false;
  BlenderParameters blender;
  std::string tilesPath;
  Settings::Gpu gpu;
  surface::GroundMesh mesh;
};

TEST(CompleteGpuTile, singleLayerTilesTakeTheBandsAndTheirAlphaFromTheMapping) {
  image::Image<std::uint16_t> tile;
  tile.allocate(1, 2, 3, true, std::uint16_t(500));
  vulkan::TileResults results;
  results.nearestMaps.push_back(vulkan::MappingArray::Constant(2, 3, 4));
  // A negative entry marks a pixel that no image covers. Its alpha must be 0, while the pixels
  // mapped to image 4 get a positive alpha.
  results.nearestMaps[0](1, 2) = -1;
  const std::vector<image::Band> bands = {testing::band(image::BandType::NIR)};
  completeGpuTile(tile, results, vk::Format::eR16Unorm, bands);
  ASSERT_EQ(tile.numLayers(), 2u);
  EXPECT_EQ(tile.layers[0].band.type, image::BandType::NIR);
  EXPECT_EQ(tile.layers[1].band.type, image::BandType::ALPHA);
  EXPECT_EQ(tile.layers[1].data(1, 2), 0);
  EXPECT_GT(tile.layers[1].data(0, 0), 0);

  image::Image<std::uint16_t> unmapped;
  unmapped.allocate(1, 2, 3, true, std::uint16_t(500));
  // Created after the first call, so the count below covers only the tile without a mapping.
  quarn::testing::LogCapture log;
  // Without a nearest map the single layer still gets its band, but no alpha layer is added and
  // one notice is logged.
  completeGpuTile(unmapped, vulkan::TileResults(), vk::Format::eR16Unorm, bands);
  EXPECT_EQ(unmapped.numLayers(), 1u);
  EXPECT_EQ(unmapped.layers[0].band.type, image::BandType::NIR);
  EXPECT_EQ(log.count(log::LogLevel::NOTICE, "Mapping image not found. Cannot create alpha channel."),
            1u);
}

TEST(CompleteGpuTile, fourChannelTilesEndInAnOpaqueAlpha) {
  image::Image<float> tile;
  tile.allocate(4, 1, 3, true, 0.25f);
  // The fourth channel arrives as a weight: 0.5 must become the full 255, also in a float tile,
  // and 0 must stay 0.
  tile.layers[3].data << 0.5f, 0.0f, 1.0f;
  const std::vector<image::Band> rgb = {testing::band(image::BandType::RED),
                                        testing::band(image::BandType::GREEN),
                                        testing::band(image::BandType::BLUE)};
  // The empty results show that four-channel tiles take their alpha from their own last channel
  // and need no nearest map. The layer count stays at four because that channel is reused, not
  // appended.
  completeGpuTile(tile, {}, vk::Format::eR32G32B32A32Sfloat, rgb);
  ASSERT_EQ(tile.numLayers(), 4u);
  EXPECT_EQ(tile.layers[2].band.type, image::BandType::BLUE);
  EXPECT_EQ(tile.layers[3].band.type, image::BandType::ALPHA);
  EXPECT_EQ(tile.layers[3].data(0, 0), 255.0f);
  EXPECT_EQ(tile.layers[3].data(0, 1), 0.0f);

  // two bands in four channels: the third is garbage and goes
  image::Image<std::uint8_t> pair;
  pair.allocate(4, 1, 1, true, std::uint8_t(9));
  completeGpuTile(pair, {}, vk::Format::eR8G8B8A8Unorm, {rgb[0], rgb[1]});
  ASSERT_EQ(pair.numLayers(), 3u);
  EXPECT_EQ(pair.layers[2].band.type, image::BandType::ALPHA);

  // Three colour bands and an alpha fill the four channels, so a fourth band has no room and is
  // refused.
  const std::vector<image::Band> four(4);
  EXPECT_EQ(quarn::testing::messageOf(
                [&] { completeGpuTile(tile, {}, vk::Format::eR32G32B32A32Sfloat, four); }),
            "Unexpected number of bands");
}

// GoogleTest builds a new fixture for each test, so a test may alter the scene without affecting
// another. Loops inside one test share it. The runs are locals of the test bodies and are
// therefore destroyed before the scene they were built from.
class VulkanGpuStitchingTest : public vulkan::testing::VulkanTest {
 protected:
  // The constructor overload selects the ground model: with a mesh argument the run uses that
  // mesh, without one it relies on the elevation loader in the scene's GPU settings.
  std::unique_ptr<VulkanGpuStitching> makeRun(bool onMesh, const VulkanRunOptions& options = {}) {
    if (onMesh)
      return std::make_unique<VulkanGpuStitching>(scene.inputs(base()), scene.mesh, options);
    return std::make_unique<VulkanGpuStitching>(scene.inputs(base()), options);
  }

  RunScene scene;
};

TEST_F(VulkanGpuStitchingTest, composesTheTileWithBandsAndAlphaOnBothGroundModels) {
  for (const bool onMesh : {false, true}) {
    SCOPED_TRACE(onMesh ? "mesh" : "dsm");
    const std::unique_ptr<VulkanGpuStitching> run = makeRun(onMesh);
    run->start();
    std::unique_ptr<image::ImageBase> tile;
    vulkan::TileResults results;
    // A value no tile has, so reading 0 later proves that getResult wrote the id.
    std::size_t tileId = 99;
    VrtFilepaths files;
    ASSERT_TRUE(run->getResult(tile, results, tileId, files));
    EXPECT_EQ(tileId, 0u);
    ASSERT_TRUE(tile);
    const std::vector<image::Band> bands = tile->bands();
    ASSERT_EQ(bands.size(), 4u);
    EXPECT_EQ(bands[3].type, image::BandType::ALPHA);
    // The cast to a reference throws std::bad_cast when the tile is not eight bits deep, which
    // fails the test.
    const auto& composite = dynamic_cast<image::Image<std::uint8_t>&>(*tile);
    EXPECT_EQ(int(composite.layers[3].data(16, 16)), 255);
    // Pixel (16, 16) is the ground point (16, 16), midway between the cameras at x = 14 and x =
    // 18. Any blend of 40 and 140 is accepted, with one step for rounding, so the test does not
    // fix the weights.
    const int redAtCentre = composite.layers[0].data(16, 16);
    EXPECT_TRUE(redAtCentre >= RunScene::red(0) - 1 && redAtCentre <= RunScene::red(1) + 1)
        << redAtCentre;
    EXPECT_NEAR(int(composite.layers[1].data(16, 16)), 120, 1);
    // The scene has one tile, so the second call must report the end.
    EXPECT_FALSE(run->getResult(tile, results, tileId, files));
    run->joinThreads();
    EXPECT_FALSE(run->failed());
    EXPECT_FALSE(run->threw());
  }
}

TEST_F(VulkanGpuStitchingTest, runsOutOfDeviceMemoryWithFewerFramesThenFewerSlots) {
  using Attempt = std::pair<std::uint64_t, std::uint64_t>;
  // Pairs of frame count and sampling slots. The frames drop from 3 to 1 in one step, then the
  // slots halve from 8 to 1; after five failures nothing is left to reduce.
  const std::vector<Attempt> expected = {{3, 8}, {1, 8}, {1, 4}, {1, 2}, {1, 1}};
  for (const bool onMesh : {false, true}) {
    SCOPED_TRACE(onMesh ? "mesh" : "dsm");
    // Both the list and the log capture below are made anew for each ground model, so each must
    // show the full sequence and exactly one notice.
    std::vector<Attempt> attempts;
    VulkanRunOptions options;
    options.settings = vulkan::StitchingSettings{8, 8, 3, false};
    // Throws on every attempt, so no set of settings ever succeeds and the constructor has to give
    // up.
    options.beforeAttempt = [&](const vulkan::StitchingSettings& s) {
      attempts.emplace_back(s.frameCount, s.samplingSlots);
      throw vk::OutOfDeviceMemoryError("injected");
    };
    quarn::testing::LogCapture log;
    try {
      makeRun(onMesh, options);
      ADD_FAILURE() << "built without memory";
    } catch (const vk::OutOfDeviceMemoryError& e) {
      // The exception type is the same for both models, but the mesh run reports its own text
      // while the other passes on the last injected error. Catching by hand rather than with
      // EXPECT_THROW gives access to that text.
      EXPECT_NE(std::string(e.what()).find(onMesh ? "Tried to reduce gpu memory too many times"
                                                  : "injected"),
                std::string::npos)
          << e.what();
    }
    EXPECT_EQ(attempts, expected);
    EXPECT_EQ(log.count(log::LogLevel::NOTICE, "Could not reduce GPU memory further"), 1u);
  }
}

TEST_F(VulkanGpuStitchingTest, aReducedRunKeepsTheSettingsThatFit) {
  VulkanRunOptions options;
  options.settings = vulkan::StitchingSettings{8, 8, 3, false};
  // Attempts with 3 frames and 8 slots, then 1 and 8, fail; the third, with 1 and 4, goes through
  // and its settings must be the ones the run keeps. The sampling threads are not reduced. Lack of
  // host memory triggers the same reduction as lack of device memory.
  int failures = 2;
  options.beforeAttempt = [&](const vulkan::StitchingSettings&) {
    if (failures-- > 0) throw vk::OutOfHostMemoryError("injected");
  };
  const std::unique_ptr<VulkanGpuStitching> run = makeRun(false, options);
  EXPECT_EQ(run->settings().frameCount, 1u);
  EXPECT_EQ(run->settings().samplingSlots, 4u);
  EXPECT_EQ(run->settings().samplingThreads, 8u);
}

// Guards against a deadlock when the run is stopped while its work is just beginning; that would
// show as a hang. After the join, no result may be handed out.
TEST_F(VulkanGpuStitchingTest, abortRightAfterStartReturns) {
  const std::unique_ptr<VulkanGpuStitching> run = makeRun(true);
  run->start();
  run->abort();
  run->joinThreads();
  std::unique_ptr<image::ImageBase> tile;
  vulkan::TileResults results;
  std::size_t tileId = 0;
  VrtFilepaths files;
  EXPECT_FALSE(run->getResult(tile, results, tileId, files));
}

TEST_F(VulkanGpuStitchingTest, anImageThatCannotBeLoadedFailsTheRun) {
  scene.addCamera(Eigen::Vector3d(16, 16, 100), false);  // no file on disk
  // The camera must also be listed for the tile, or its image would not be needed and nothing
  // would fail. Both changes come before makeRun reads the scene.
  scene.tileImages[0] = {0, 1, 2};
  const std::unique_ptr<VulkanGpuStitching> run = makeRun(false);
  quarn::testing::LogCapture log;
  run->start();
  std::unique_ptr<image::ImageBase> tile;
  vulkan::TileResults results;
  std::size_t tileId = 0;
  VrtFilepaths files;
  // Drains whatever the run delivers; the test does not fix how many tiles arrive, only that the
  // end comes despite the failure.
  while (run->getResult(tile, results, tileId, files)) {
  }
  run->joinThreads();
  EXPECT_TRUE(run->failed());
  EXPECT_EQ(log.count(log::LogLevel::ERROR, "Sampling step failed"), 1u);
  EXPECT_EQ(log.count(log::LogLevel::ERROR, "Could not load image (id: 2, layer: 0)"), 1u);
}

TEST_F(VulkanGpuStitchingTest, withoutTilesTheFirstResultIsTheEnd) {
  // The tile has an entry but no images, and such a tile must not be counted.
  scene.tileImages = {{0, {}}};
  const std::unique_ptr<VulkanGpuStitching> run = makeRun(false);
  quarn::testing::LogCapture log;
  run->start();
  std::unique_ptr<image::ImageBase> tile;
  vulkan::TileResults results;
  std::size_t tileId = 0;
  VrtFilepaths files;
  EXPECT_FALSE(run->getResult(tile, results, tileId, files));
  EXPECT_EQ(log.count(log::LogLevel::NOTICE, "Number of tiles for GPU stitching: 0"), 1u);
}

TEST_F(VulkanGpuStitchingTest, refusesWhatItCannotCompose) {
  struct Case {
    std::string name;
    std::function<void(RunScene&)> spoil;
    std::string message;
  };
  // Each case breaks one thing in an otherwise valid scene of its own, so the exact message shows
  // which check refused it.
  const Case cases[] = {
      {"both ray flags",
       [](RunScene& s) { s.verticalCenter = s.oblique = true; },
       "Vertical center not valid for oblique"},
      {"float images",
       [](RunScene& s) {
         // No file is written for this camera: the refusal rests on its declared storage type, not
         // on loaded pixels.
         testing::CameraSetup setup;
         setup.storageType = image::StorageType::FLOAT32;
         s.cameras[0] = testing::makeCamera(setup, "float");
       },
       "Invalid image format for GPU stitching"},
      {"spherical lens",
       [](RunScene& s) {
         // Spoils the second camera, so looking at the first one alone would not be enough to
         // pass.
         testing::CameraSetup setup;
         setup.geometries = {testing::pinholeGeometry(100.0, kImageRows, kImageCols)};
         setup.geometries[0].lensType = cameralens::CameraType::SPHERICAL;
         s.cameras[1] = testing::makeCamera(setup, "spherical");
       },
       "Spherical camera is not supported!"},
      {"blender type",
       [](RunScene& s) { s.blender.blenderType = BlenderType(5); },
       "Invalid blender type"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunScene spoiled;
    c.spoil(spoiled);
    // The lambda only constructs the run, so the refusal has to come from the constructor.
    EXPECT_EQ(quarn::testing::messageOf([&] { VulkanGpuStitching run(spoiled.inputs(base())); }),
              c.message);
  }
}

TEST_F(VulkanGpuStitchingTest, theDefaultBackendTakesTheCpuDeviceOnlyWhenAllowed) {
  {
    // without the opt-in a CPU driver is never chosen: this machine may have no device at all
    const std::unique_ptr<GpuBackend> backend = makeDefaultGpuBackend(false);
    // When the environment itself permits a CPU device, finding one is legitimate and the check is
    // skipped.
    if (!vulkan::cpuDeviceAllowedByEnvironment()) {
      try {
        backend->setUp(false);
        // llvmpipe is Mesa's software renderer, and its name appears in the CPU device's name. If
        // setUp throws instead, the backend must not claim a device.
        EXPECT_EQ(backend->deviceName().find("llvmpipe"), std::string::npos);
      } catch (const std::exception& e) {
        EXPECT_EQ(backend->deviceName(), "") << e.what();
      }
    }
  }
  Settings::Gpu gpu;  // no DSM loader: the mesh run needs none
  gpu.allowCpuDevice = true;
  const std::unique_ptr<GpuBackend> backend = makeGpuBackend(gpu);
  backend->setUp(true);
  EXPECT_FALSE(backend->deviceName().empty());
  DsmGroundModelInputData ground;
  ground.mesh = &scene.mesh;
  const CameraPositions centres;
  const std::vector<colorbalance::BalanceFunctor> balance;
  // The backend, the ground data and the locals named here are declared ahead of the run, so they
  // outlive it.
  const GpuRunInputs inputs{scene.cameras, scene.tiler, scene.tileImages, centres, false, false,
                            balance,       ground,      gpu,              nullptr, 2,     scene.blender,
                            false,         scene.tilesPath, true};
  const std::unique_ptr<GpuStitching> run = backend->makeRun(inputs);
  ASSERT_TRUE(run);
  run->start();
  std::unique_ptr<image::ImageBase> tile;
  vulkan::TileResults results;
  std::size_t tileId = 0;
  VrtFilepaths files;
  EXPECT_TRUE(run->getResult(tile, results, tileId, files));
  EXPECT_TRUE(tile);
  EXPECT_FALSE(run->getResult(tile, results, tileId, files));
  run->joinThreads();
  EXPECT_FALSE(run->failed());
}

}  // namespace
}  // namespace quarn::stitching
