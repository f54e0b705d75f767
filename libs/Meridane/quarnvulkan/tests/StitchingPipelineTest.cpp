/*
 * Tests the StitchingPipeline stage by stage on the calling thread, along with the small parts it
 * is built from: ResourcePool, rectangle splitting, the cap on sampling slots, MappingCommand and
 * the conversion of staging buffers to images. A tile moves from loadDsm through doMapping and
 * doSampling to blending, and each stage takes over the data of the one before; renderTile wraps
 * that path. Many tests then count the free frames, DSM buffers and sampling slots, since a
 * resource not given back would block a later tile. The callables such as loadDsmFunction are
 * tested apart from the plain methods because they turn Vulkan errors into a false return and an
 * error text.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingPipeline.h"

#include "Common/image/Image.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/FutureWait.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/quarnvulkan/src/MappingCommand.h"
#include "Meridane/quarnvulkan/testing/FailingSubmissions.h"
#include "Meridane/quarnvulkan/testing/VulkanTest.h"
#include "Meridane/quarnvulkan/tests/PipelineScene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace quarn::vulkan {
namespace {

using quarn::testing::LogCapture;
using quarn::testing::messageOf;
using testing::PipelineScene;
using testing::VulkanTest;

// Items come back in last-in, first-out order: from 1 and 2 the pool hands out 2, then the
// returned 7, then 1. The item given back need not be the one taken.
TEST(ResourcePool, givesBackTheLastReturnedItemFirst) {
  ResourcePool<int> pool;
  pool.add({1, 2});
  int item = 0;
  ASSERT_TRUE(pool.tryTake(item));
  EXPECT_EQ(item, 2);
  pool.giveBack(7);
  ASSERT_TRUE(pool.tryTake(item));
  EXPECT_EQ(item, 7);
  ASSERT_TRUE(pool.tryTake(item));
  EXPECT_EQ(item, 1);
  EXPECT_FALSE(pool.tryTake(item));
  // A refused take leaves the caller's variable as it was.
  EXPECT_EQ(item, 1);
}

TEST(ResourcePool, waitingTakeEndsWithAGiveBackOrAClose) {
  ResourcePool<int> pool;
  // The take runs on its own thread because it may block. Whether it starts before or after the
  // give back, it must end with 5.
  auto taken = std::async(std::launch::async, [&] {
    int item = 0;
    return pool.take(item) ? item : -1;
  });
  pool.giveBack(5);
  EXPECT_EQ(quarn::testing::getWithin(taken, "take after give back"), 5);

  auto refused = std::async(std::launch::async, [&] {
    int item = 0;
    return pool.take(item);
  });
  // The pool is empty by now, as the 5 has been taken, so only the closing can end this wait.
  pool.close();
  EXPECT_FALSE(quarn::testing::getWithin(refused, "take after close"));
  pool.giveBack(6);
  int item = 0;
  EXPECT_FALSE(pool.take(item));  // closing is final, even with an item free
  EXPECT_TRUE(pool.closed());
}

// Squares run down a column of the tile before moving on in x, and the last ones are cut to what
// remains: a width of 600 with side 512 leaves 88. A width or height of zero or less gives no
// rectangles.
TEST(SplitIntoRects, coversTheTileInSquaresXOuter) {
  struct Case {
    int width, height;
    std::uint32_t side;
    std::vector<std::array<std::uint32_t, 4>> rects;  // x, y, w, h
  };
  const Case cases[] = {
      {1024, 1024, 512, {{0, 0, 512, 512}, {0, 512, 512, 512}, {512, 0, 512, 512}, {512, 512, 512, 512}}},
      {100, 50, 512, {{0, 0, 100, 50}}},
      {600, 300, 512, {{0, 0, 512, 300}, {512, 0, 88, 300}}},
      {0, 300, 512, {}},
      {300, -1, 512, {}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    TileInfo tile;
    tile.width = c.width;
    tile.height = c.height;
    const std::vector<vk::Rect2D> rects = splitIntoRects(tile, c.side);
    ASSERT_EQ(rects.size(), c.rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
      EXPECT_EQ(rects[i], vk::Rect2D(vk::Offset2D(std::int32_t(c.rects[i][0]), std::int32_t(c.rects[i][1])),
                                     vk::Extent2D(c.rects[i][2], c.rects[i][3])));
    }
  }
}

// The cap is the budget divided by the slot size, rounded down: 512 MB over 72 MB gives 7. A
// request of 3 stays below it, a budget of 10 MB would give 0 and is raised to 1, and a budget of
// 0 sets no limit.
TEST(CappedSamplingSlots, fitsTheBudgetKeepingAtLeastOne) {
  constexpr std::uint64_t MB = 1ull << 20;
  struct Case {
    std::uint64_t requested, slotBytes, budget, expected;
  };
  const Case cases[] = {{15, 72 * MB, 512 * MB, 7},  // two copies of a 36 MB image
                        {3, 72 * MB, 512 * MB, 3},
                        {15, 72 * MB, 10 * MB, 1},
                        {15, 72 * MB, 0, 15}};
  for (Case const& c : cases) {
    SCOPED_TRACE(c.budget);
    EXPECT_EQ(cappedSamplingSlots(c.requested, c.slotBytes, c.budget), c.expected);
  }
}

class StitchingPipelineTest : public VulkanTest {};

TEST_F(StitchingPipelineTest, refusesEvenWindowSizesAndZeroFrames) {
  // Zero is even as well, so both values meet the same check and text.
  for (std::uint32_t window : {0u, 2u}) {
    SCOPED_TRACE(window);
    PipelineScene scene;
    scene.params.occlusionTileWindowSize = window;
    EXPECT_EQ(messageOf<std::invalid_argument>([&] { scene.makeDsmPipeline(base()); }),
              "occlusion tile window size must be strictly positive and odd");
  }
  for (std::uint32_t window : {1u, 3u}) {
    PipelineScene scene;
    scene.params.occlusionTileWindowSize = window;
    EXPECT_NO_THROW(scene.makeDsmPipeline(base()));
  }
  PipelineScene scene;
  // The window size keeps its default here, so the frame count is the only value that can be
  // refused.
  scene.settings.frameCount = 0;
  EXPECT_EQ(messageOf<std::invalid_argument>([&] { scene.makeDsmPipeline(base()); }),
            "Frame pool must be allocated with at least one frame");
}

TEST_F(StitchingPipelineTest, namesTheThreeCommandPools) {
  PipelineScene scene;
  auto pipeline = scene.makeDsmPipeline(base());
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(pipeline->getCommandBuffer(i));
  // Different indices must give different command buffers, since a stage recording into one must
  // not disturb another.
  EXPECT_NE(pipeline->getCommandBuffer(0), pipeline->getCommandBuffer(2));
  EXPECT_EQ(messageOf<std::logic_error>([&] { pipeline->getCommandBuffer(3); }),
            "Command pool index 3 does not exist");
}

// The number of DSM buffers follows from the blending type and not from the two frames: fast
// blending has 2, the other types 3. A mesh pipeline has none, so its stages must not wait for
// one.
TEST_F(StitchingPipelineTest, holdsDsmBuffersPerBlendingAndGroundModel) {
  struct Case {
    BlendingType blending;
    bool mesh;
    std::size_t buffers;
  };
  const Case cases[] = {{BlendingType::Fast, false, 2},
                        {BlendingType::Full, false, 3},
                        {BlendingType::Deghost, false, 3},
                        {BlendingType::Fast, true, 0}};
  for (Case const& c : cases) {
    // Adding 10 for a mesh keeps the traces apart: fast blending appears once with each ground
    // model.
    SCOPED_TRACE(static_cast<int>(c.blending) + 10 * c.mesh);
    PipelineScene scene(c.blending);
    scene.settings.frameCount = 2;
    auto pipeline = c.mesh ? scene.makeMeshPipeline(base()) : scene.makeDsmPipeline(base());
    EXPECT_EQ(pipeline->freeDsmBuffers(), c.buffers);
    EXPECT_EQ(pipeline->freeFrames(), 2u);
    EXPECT_EQ(pipeline->freeSamplingSlots(), 4u);
    EXPECT_FALSE(pipeline->settings().keepTemporaryTiles);
  }
  PipelineScene cpuBlending;
  cpuBlending.params.blendOnCpu = true;
  // The scene leaves keepTemporaryTiles off, as the loop has just shown, so it is the choice of
  // CPU blending that switches it on in the pipeline's settings.
  EXPECT_TRUE(cpuBlending.makeDsmPipeline(base())->settings().keepTemporaryTiles);
}

TEST_F(StitchingPipelineTest, capsSamplingSlotsByTheMemoryBudgetAndSaysSo) {
  PipelineScene scene;
  scene.settings.samplingSlots = 5;
  // A slot holds 2 x 64 x 48 x 4 bytes.
  scene.settings.samplingMemoryBudgetBytes = 2 * (2 * 64 * 48 * 4) + 100;
  // The capture starts before the pipeline is made because the message is logged during
  // construction.
  LogCapture log(log::LogLevel::INFO);
  auto pipeline = scene.makeDsmPipeline(base());
  // One slot takes 24576 bytes and the budget is 49252, so two slots fit and the 100 bytes left
  // over buy nothing. The settings report the capped number, not the 5 requested.
  EXPECT_EQ(pipeline->settings().samplingSlots, 2u);
  EXPECT_EQ(pipeline->freeSamplingSlots(), 2u);
  EXPECT_EQ(log.count(log::LogLevel::INFO, "Sampling slots capped at 2 of 5"), 1u);
}

TEST_F(StitchingPipelineTest, keepsTheRectangleSideOfEachRunApart) {
  auto sized = [](int width, int height) {
    TileInfo tile;
    tile.width = width;
    tile.height = height;
    return tile;
  };
  PipelineScene first;
  auto small = first.makeDsmPipeline(base());
  // The first tile with an area fixes the side for the whole pipeline, here at 512 from its longer
  // edge. The 1024 tile below is therefore split into four, and a smaller tile still gives one
  // rectangle.
  EXPECT_EQ(small->splitIntoRects(sized(512, 300)).size(), 1u);
  const std::vector<vk::Rect2D> rects = small->splitIntoRects(sized(1024, 1024));
  ASSERT_EQ(rects.size(), 4u);
  EXPECT_EQ(rects[1].offset, vk::Offset2D(0, 512));
  EXPECT_EQ(rects[2].offset, vk::Offset2D(512, 0));
  EXPECT_EQ(small->splitIntoRects(sized(100, 50)).size(), 1u);

  // A later run starts afresh: its first tile sets its own side.
  PipelineScene second;
  auto large = second.makeDsmPipeline(base());
  // The same size gave four rectangles in the first pipeline, so a side shared between pipelines
  // would show here.
  EXPECT_EQ(large->splitIntoRects(sized(1024, 1024)).size(), 1u);
  // An empty first tile does not fix a side of 0.
  PipelineScene third;
  auto fresh = third.makeDsmPipeline(base());
  // A side of 0 could never cover a later tile, so an empty tile must leave the choice open for
  // the next one.
  EXPECT_TRUE(fresh->splitIntoRects(sized(0, 0)).empty());
  EXPECT_EQ(fresh->splitIntoRects(sized(64, 64)).size(), 1u);
}

TEST_F(StitchingPipelineTest, mappingCommandListsTheFootprintsOfTheTileCameras) {
  PipelineScene scene;
  StitchingEngine engine(base(), scene.params.tileSize, GroundModelType::Dsm, scene.params);
  MeshGeometryData mesh;
  CameraGeometriesData cameras;
  FrameData frame;
  frame.tile.cameraIds = {7, 3};
  const std::unordered_map<std::size_t, std::uint32_t> firstVertex{{7, 28}, {3, 12}};
  // The handle is null, so constructing the command must not record anything into it.
  vk::CommandBuffer cmd;
  MappingCommand command(base(), GroundModelType::Dsm, engine, mesh, frame, cameras, firstVertex,
                         cmd);
  // Each camera gives two triangles over four consecutive vertices: v, v+1, v+2 and v+2, v+3, v.
  // Camera 7 starts at vertex 28 and comes first, because the order is that of the tile's ids and
  // not that of the map or the vertices.
  EXPECT_EQ(command.cameraVertexIndices(),
            (std::vector<std::uint32_t>{28, 29, 30, 30, 31, 28, 12, 13, 14, 14, 15, 12}));
  // Camera 5 has no first vertex, and the lookup has to throw instead of drawing from vertex 0.
  frame.tile.cameraIds = {7, 5};
  EXPECT_THROW(MappingCommand(base(), GroundModelType::Dsm, engine, mesh, frame, cameras,
                              firstVertex, cmd),
               std::out_of_range);
}

// Loads, maps, samples and blends one tile through the stage functions.
TileResults renderTile(StitchingPipeline& pipeline, TileInfo const& tile) {
  // Each stage takes its input by move, so loaded, mapped and sampled must not be used again once
  // passed on. The first three stages are called directly and let exceptions through, while
  // blending goes through its callable.
  DsmLoadResult loaded;
  EXPECT_TRUE(pipeline.loadDsm(tile, loaded));
  FrameData mapped;
  EXPECT_TRUE(pipeline.doMapping(std::move(loaded), mapped));
  FrameData sampled;
  EXPECT_TRUE(pipeline.doSampling(std::move(mapped), sampled));
  TileResults results;
  EXPECT_TRUE(pipeline.doBlendingFunction()(std::move(sampled), results));
  return results;
}

TEST_F(StitchingPipelineTest, rendersATileInTheCamerasColourAndReturnsItsResources) {
  for (bool mesh : {false, true}) {
    SCOPED_TRACE(mesh ? "mesh" : "DSM");
    PipelineScene scene;
    auto pipeline = mesh ? scene.makeMeshPipeline(base()) : scene.makeDsmPipeline(base());
    TileResults results = renderTile(*pipeline, scene.tile(4));
    EXPECT_EQ(results.tileId, 4u);
    ASSERT_TRUE(results.compositeImage);
    auto const& composite = dynamic_cast<image::Image<std::uint8_t> const&>(*results.compositeImage);
    ASSERT_EQ(composite.layers.size(), 4u);
    EXPECT_EQ(composite.rows(), testing::kSceneTile);
    EXPECT_EQ(composite.cols(), testing::kSceneTile);
    // Both images cover the whole tile; the blend of 43 and 47 lies between them.
    const auto red = composite.layers[0].data;
    EXPECT_GE(red.minCoeff(), 43);
    EXPECT_LE(red.maxCoeff(), 47);
    // Green is 120 in both source images, so blending must not change it at any pixel.
    EXPECT_EQ(composite.layers[1].data.minCoeff(), 120);
    EXPECT_EQ(composite.layers[2].data.maxCoeff(), 200);
    // Four-channel sources bring back no nearest map without temporary tiles.
    EXPECT_TRUE(results.nearestMaps.empty());
    // All resources are back once the results are out. The scene has a single frame, so keeping it
    // would block the next tile.
    EXPECT_EQ(pipeline->freeFrames(), 1u);
    EXPECT_EQ(pipeline->freeDsmBuffers(), mesh ? 0u : 2u);
    EXPECT_EQ(pipeline->freeSamplingSlots(), 4u);
    EXPECT_EQ(scene.loads, 2);
  }
}

TEST_F(StitchingPipelineTest, loadsTheWindowAroundTheTileBlockByBlock) {
  PipelineScene scene;
  scene.params.occlusionTileWindowSize = 3;
  std::mutex mutex;
  std::map<std::pair<int, int>, float> seen;  // offset -> value written
  // The loader fills one block at a time and may answer false for a block without data. The lock
  // around seen keeps the map intact whichever thread a block is loaded on.
  scene.dsmLoader = [&](std::size_t tileId, Eigen::Vector2i const& offset,
                        StitchingPipeline::DsmBlock block) {
    EXPECT_EQ(tileId, 6u);
    EXPECT_EQ(block.rows(), testing::kSceneTile);
    EXPECT_EQ(block.cols(), testing::kSceneTile);
    // Returning early leaves this block out of seen, which is why 8 of the 9 blocks are counted
    // later.
    if (offset == Eigen::Vector2i(1, 1)) return false;  // no data south-east
    // Each offset gets its own value, so a block put in the wrong place is noticed: (-1, -1) gives
    // 89, (1, 0) gives 110 and (0, 1) gives 101.
    const float value = 10.0f * offset.x() + offset.y() + 100.0f;
    block.setConstant(value);
    // An infinite height marks a cell that must not enter the minimum altitude.
    if (offset.isZero()) block(3, 4) = std::numeric_limits<float>::infinity();
    if (offset.isZero()) block(5, 6) = 50.0f;
    std::lock_guard<std::mutex> lock(mutex);
    seen[{offset.x(), offset.y()}] = value;
    return true;
  };
  auto pipeline = scene.makeDsmPipeline(base());
  DsmLoadResult loaded;
  ASSERT_TRUE(pipeline->loadDsm(scene.tile(6), loaded));
  EXPECT_TRUE(loaded.hasData);
  EXPECT_EQ(loaded.minAltitude, 50.0f);  // the middle block alone, infinity left out
  EXPECT_EQ(seen.size(), 8u);
  // The loaded result holds one of the two buffers until a later stage gives it back.
  EXPECT_EQ(pipeline->freeDsmBuffers(), 1u);

  // The window is stored as one row-major image three tiles wide, not block after block. Offset x
  // moves by columns and y by rows, so block (1, 0) starts at row s and column 2s.
  constexpr int s = testing::kSceneTile, side = 3 * s;
  std::vector<float> window(std::size_t(side) * side);
  // The heights are read straight from the buffer's memory: mapped, copied out and unmapped before
  // any check that might fail.
  void* mapped = base().device().mapMemory(*loaded.dsmBuffer.memory, 0, window.size() * 4);
  std::memcpy(window.data(), mapped, window.size() * 4);
  base().device().unmapMemory(*loaded.dsmBuffer.memory);
  auto at = [&](int row, int col) { return window[std::size_t(row) * side + std::size_t(col)]; };
  EXPECT_EQ(at(0, 0), 100.0f - 11.0f);         // block 0: offset (-1, -1)
  EXPECT_EQ(at(s + 1, s + 1), 100.0f);         // block 4: the tile itself
  EXPECT_EQ(at(s + 5, s + 6), 50.0f);
  EXPECT_EQ(at(s + 1, 2 * s + 1), 110.0f);     // block 5: offset (1, 0)
  EXPECT_EQ(at(2 * s + 1, s + 1), 101.0f);     // block 7: offset (0, 1)
  // Cells without data read as NaN, so they cannot be mistaken for ground at height 0.
  EXPECT_TRUE(std::isnan(at(2 * s + 1, 2 * s + 1)));  // block 8 had no data
}

TEST_F(StitchingPipelineTest, stageCallablesTurnVulkanErrorsIntoTheErrorText) {
  PipelineScene scene;
  scene.dsmLoader = [](std::size_t tileId, Eigen::Vector2i const&, StitchingPipeline::DsmBlock) {
    // The tile id selects the kind of failure: a Vulkan error for 1, any other exception for 2.
    if (tileId == 1) throw vk::OutOfDeviceMemoryError("loading");
    if (tileId == 2) throw std::runtime_error("disk gone");
    return true;
  };
  // A window of 1 asks only for the tile's own block.
  scene.params.occlusionTileWindowSize = 1;
  auto pipeline = scene.makeDsmPipeline(base());
  DsmLoadResult loaded;
  EXPECT_TRUE(pipeline->errorString().empty());
  EXPECT_FALSE(pipeline->loadDsmFunction()(scene.tile(1), loaded));
  // The stored text is the name of the Vulkan result, without the word passed to the exception.
  EXPECT_EQ(pipeline->errorString(), "ErrorOutOfDeviceMemory");
  // Other errors leave the callable, for the executor to report.
  EXPECT_EQ(messageOf<std::runtime_error>([&] { pipeline->loadDsmFunction()(scene.tile(2), loaded); }),
            "disk gone");
  // The second failure was not a Vulkan error, so it leaves the text of the first in place.
  EXPECT_EQ(pipeline->errorString(), "ErrorOutOfDeviceMemory");
}

// Lets several stages write the error text while another thread reads it. The two possible texts
// differ in length and content, so a read that catches a half-written string would match neither.
TEST_F(StitchingPipelineTest, stagesFailingTogetherLeaveOneWholeErrorText) {
  PipelineScene scene;
  scene.meshLoader = [](TileInfo const& tile, float*) -> bool {
    // Even and odd tile ids throw different errors, so the stored text keeps changing during the
    // run.
    if (tile.id % 2 == 0) throw vk::OutOfDeviceMemoryError("mapping");
    throw vk::DeviceLostError("sampling");
  };
  auto pipeline = scene.makeMeshPipeline(base());
  std::atomic<bool> running{true};
  std::atomic<bool> reading{false};
  auto reader = std::async(std::launch::async, [&] {
    while (running) {
      // The text is copied on every pass, and empty is allowed because reading begins before the
      // first failure.
      const std::string text = pipeline->errorString();
      EXPECT_TRUE(text.empty() || text == "ErrorOutOfDeviceMemory" || text == "ErrorDeviceLost")
          << text;
      reading = true;
    }
  });
  // the stages start once the reader reads, so that its reads overlap their writes
  while (!reading) std::this_thread::yield();
  std::vector<std::thread> stages;
  for (std::uint64_t t = 0; t < 4; ++t) {
    // Thread t starts at tile t, so neighbouring threads throw different errors at the same step.
    // The variable t is captured by value because the loop changes it while the threads run.
    stages.emplace_back([&, t] {
      auto stage = pipeline->loadDsmFunction();
      for (std::uint64_t i = 0; i < 200; ++i) {
        DsmLoadResult loaded;
        EXPECT_FALSE(stage(scene.tile(t + i), loaded));
      }
    });
  }
  for (std::thread& stage : stages) stage.join();
  // Cleared only after the stages are joined, so the reader stays active during all of their
  // writes.
  running = false;
  quarn::testing::getWithin(reader, "error text reader");
  const std::string last = pipeline->errorString();
  // Which thread writes last is open, so either text is correct, as long as it is whole.
  EXPECT_TRUE(last == "ErrorOutOfDeviceMemory" || last == "ErrorDeviceLost") << last;
}

TEST_F(StitchingPipelineTest, aTileCameraThatNoCameraHasIsRefused) {
  PipelineScene scene;
  auto pipeline = scene.makeDsmPipeline(base());
  TileInfo tile = scene.tile(0);
  tile.cameraIds.push_back(99);
  DsmLoadResult loaded;
  // Loading the ground does not look at the cameras, so this stage still succeeds with the unknown
  // id 99.
  ASSERT_TRUE(pipeline->loadDsm(tile, loaded));
  FrameData mapped;
  // The error is not a Vulkan one, so it leaves the callable as an exception and is not turned
  // into a false return.
  EXPECT_THROW(pipeline->doMappingFunction()(std::move(loaded), mapped), std::out_of_range);
}

TEST_F(StitchingPipelineTest, reusesResidentImagesForTheNextTile) {
  PipelineScene scene;
  auto pipeline = scene.makeDsmPipeline(base());
  renderTile(*pipeline, scene.tile(0));
  // Asserted before the second tile, so that an unchanged count afterwards means no image was
  // loaded again.
  ASSERT_EQ(scene.loads, 2);
  TileResults second = renderTile(*pipeline, scene.tile(1));
  EXPECT_EQ(scene.loads, 2);
  ASSERT_TRUE(second.compositeImage);
  auto const& composite = dynamic_cast<image::Image<std::uint8_t> const&>(*second.compositeImage);
  // The green value shows that the second tile sampled real image content, not merely that loading
  // was skipped.
  EXPECT_EQ(composite.layers[1].data.minCoeff(), 120);
}

// Follows an empty tile through all the stages: each returns true and passes the id on, but none
// holds a buffer or a frame or loads an image.
TEST_F(StitchingPipelineTest, aTileWithoutGroundDataComesBackClearedWithItsId) {
  for (bool mesh : {false, true}) {
    SCOPED_TRACE(mesh ? "mesh" : "DSM");
    PipelineScene scene;
    scene.emptyTiles = {9};
    auto pipeline = mesh ? scene.makeMeshPipeline(base()) : scene.makeDsmPipeline(base());
    DsmLoadResult loaded;
    ASSERT_TRUE(pipeline->loadDsm(scene.tile(9), loaded));
    EXPECT_FALSE(loaded.hasData);
    EXPECT_EQ(pipeline->freeDsmBuffers(), mesh ? 0u : 2u);
    FrameData mapped;
    ASSERT_TRUE(pipeline->doMapping(std::move(loaded), mapped));
    EXPECT_EQ(pipeline->freeFrames(), 1u);
    FrameData sampled;
    ASSERT_TRUE(pipeline->doSampling(std::move(mapped), sampled));
    TileResults results;
    // The results are filled beforehand, so the empty fields checked below show that blending
    // clears them and does not just leave them alone.
    results.compositeImage = std::make_unique<image::Image<float>>();
    results.nearestMaps.resize(1);
    ASSERT_TRUE(pipeline->doBlending(std::move(sampled), results));
    EXPECT_EQ(results.tileId, 9u);
    EXPECT_FALSE(results.compositeImage);
    EXPECT_TRUE(results.nearestMaps.empty());
    EXPECT_TRUE(results.nearestImages.empty());
    EXPECT_EQ(scene.loads, 0);
  }
}

TEST_F(StitchingPipelineTest, aFailedImageLoadFailsThisAndEveryLaterSampling) {
  PipelineScene scene;
  scene.failingLoads = {1};
  auto pipeline = scene.makeDsmPipeline(base());
  LogCapture log(log::LogLevel::ERROR);
  for (std::uint64_t id : {0u, 1u}) {
    SCOPED_TRACE(id);
    DsmLoadResult loaded;
    ASSERT_TRUE(pipeline->loadDsm(scene.tile(id), loaded));
    FrameData mapped;
    ASSERT_TRUE(pipeline->doMapping(std::move(loaded), mapped));
    FrameData sampled;
    EXPECT_FALSE(pipeline->doSamplingFunction()(std::move(mapped), sampled));
    // The failure closes sampling for good, so the tile with id 1 fails in the same way and the
    // error is logged twice in all.
    EXPECT_TRUE(pipeline->samplingClosed());
    EXPECT_EQ(pipeline->freeFrames(), 0u);  // a failed stage keeps what it holds
    // Hand the frame back so that the next tile can be mapped.
    pipeline->finalizeFrame(std::move(sampled));
  }
  EXPECT_EQ(log.count(log::LogLevel::ERROR, "Sampling step failed"), 2u);
}

// A read-back of the temporary tiles that cannot be submitted fails the tile: its staging
// buffers would hand on an earlier tile's maps and weights as this tile's.
TEST_F(StitchingPipelineTest, aReadBackOfTemporaryTilesThatFailsFailsTheTile) {
  struct Case {
    BlendingType blending;
    std::size_t commandBuffer;
    std::uint32_t passing;  // submissions of the command buffer before the read-back
  };
  // fast blending reads them back in the mapping stage after its mapping submission, full
  // blending at the end of the sampling stage
  for (const Case& c : {Case{BlendingType::Fast, 0, 1}, Case{BlendingType::Full, 1, 0}}) {
    const bool full = c.blending == BlendingType::Full;
    SCOPED_TRACE(full ? "full" : "fast");
    PipelineScene scene(c.blending);
    scene.settings.keepTemporaryTiles = true;
    auto pipeline = scene.makeDsmPipeline(base());
    LogCapture log(log::LogLevel::ERROR);
    // Set up once the pipeline exists, because it needs the command buffer, and before any stage
    // runs, so that the count of passing submissions starts at zero.
    const testing::FailingSubmissions failing(pipeline->getCommandBuffer(c.commandBuffer),
                                              c.passing);
    DsmLoadResult loaded;
    ASSERT_TRUE(pipeline->loadDsm(scene.tile(0), loaded));
    FrameData mapped;
    // The expected return is the flag itself: with full blending mapping succeeds and the failure
    // comes in sampling, with fast blending mapping already fails.
    EXPECT_EQ(pipeline->doMappingFunction()(std::move(loaded), mapped), full);
    if (full) {
      FrameData sampled;
      EXPECT_FALSE(pipeline->doSamplingFunction()(std::move(mapped), sampled));
    }
    // Exactly one submission was refused, so the error text below belongs to the read-back and not
    // to an earlier step.
    EXPECT_EQ(failing.failed(), 1u);
    const std::string text = "Failed to copy temporary nearest maps and blend weights";
    EXPECT_EQ(pipeline->errorString(), text);
    EXPECT_EQ(log.count(log::LogLevel::ERROR, text), 1u);
  }
}

TEST_F(StitchingPipelineTest, bringsBackTemporaryTilesWithMaskAndPyramid) {
  PipelineScene scene(BlendingType::Fast, vk::Format::eR32Sfloat);
  scene.settings.keepTemporaryTiles = true;
  // Camera 7 alone; a tile reaching past its footprint's east edge at x = 50.
  scene.cameras.resize(1);
  scene.cameras[0] = testing::lookingDown(7, Eigen::Vector3d(18, 16, 100), 0, 0, 100, 64, 48);
  auto pipeline = scene.makeDsmPipeline(base());
  TileInfo tile = scene.tile(2);
  // The tile spans 32 m over 32 pixels, so column 2 has its centre at 30 + 2.5 = 32.5 and column
  // 30 at 60.5, on either side of the edge.
  tile.bounds = Eigen::AlignedBox2d(Eigen::Vector2d(30, 0), Eigen::Vector2d(62, 32));
  TileResults results = renderTile(*pipeline, tile);
  ASSERT_EQ(results.nearestMaps.size(), 2u);
  ASSERT_EQ(results.blendWeights.size(), 2u);
  ASSERT_EQ(results.nearestImages.size(), 2u);
  MappingArray const& nearest = results.nearestMaps[0];
  ASSERT_EQ(nearest.rows(), 32);
  EXPECT_EQ(nearest(16, 2), 7);    // x = 32.5, inside
  EXPECT_EQ(nearest(16, 30), -1);  // x = 60.5, outside
  // With one camera there is nobody for the second rank, and -1 marks a pixel without a camera.
  EXPECT_TRUE((results.nearestMaps[1] == -1).all());
  auto const& sampled = dynamic_cast<image::Image<float> const&>(*results.nearestImages[0]);
  ASSERT_EQ(sampled.layers.size(), 1u);  // single-channel formats: one band per layer
  // Float formats hold the colour scaled to the range 0 to 1, so camera 7's red of 47 reads as 47
  // / 255.
  EXPECT_NEAR(sampled.layers[0].data(16, 2), 47 / 255.0f, 1e-3);
  // Pixels that no camera covers are NaN in the sampled image, matching the -1 in the nearest map.
  EXPECT_TRUE(std::isnan(sampled.layers[0].data(16, 30)));
  ASSERT_EQ(results.occlusionLevels.size(), 4u);
  for (std::size_t l = 0; l < 4; ++l) {
    // Each level halves the one before: 32, 16, 8 and 4 pixels.
    EXPECT_EQ(results.occlusionLevels[l].rows(), 32 >> l);
    EXPECT_EQ(results.occlusionLevels[l].cols(), 32 >> l);
  }
  EXPECT_EQ(results.occlusionLevels[0](5, 5), 0.0f);
}

TEST_F(StitchingPipelineTest, singleChannelFormatsBringBackTheFirstNearestMap) {
  PipelineScene scene(BlendingType::Fast, vk::Format::eR32Sfloat);
  auto pipeline = scene.makeDsmPipeline(base());
  TileResults results = renderTile(*pipeline, scene.tile(0));
  // A single-channel format returns its first nearest map even without temporary tiles, unlike the
  // four-channel scene above. Weights and sampled images still need the setting.
  ASSERT_EQ(results.nearestMaps.size(), 1u);
  EXPECT_TRUE(results.blendWeights.empty());
  EXPECT_TRUE(results.nearestImages.empty());
  // No pixel holds -1, since the cameras of this scene cover the whole tile.
  EXPECT_TRUE((results.nearestMaps[0] >= 0).all());
  ASSERT_TRUE(results.compositeImage);
  auto const& composite = dynamic_cast<image::Image<float> const&>(*results.compositeImage);
  ASSERT_EQ(composite.layers.size(), 1u);
  // The small margin allows for rounding in the float blend.
  EXPECT_GE(composite.layers[0].data.minCoeff(), 43 / 255.0f - 1e-3f);
  EXPECT_LE(composite.layers[0].data.maxCoeff(), 47 / 255.0f + 1e-3f);
}

TEST_F(StitchingPipelineTest, aSmallTileIsTheCornerOfTheFullTile) {
  PipelineScene scene(BlendingType::Fast, vk::Format::eR32Sfloat);
  scene.settings.keepTemporaryTiles = true;
  auto pipeline = scene.makeDsmPipeline(base());
  const TileResults full = renderTile(*pipeline, scene.tile(0));
  // The north-west 20 x 20 m of the same ground, at the same pixel size: it fills the top-left
  // corner of the 32 x 32 attachments, whose rows stay 32 pixels apart.
  TileInfo tile = scene.tile(1);
  tile.width = 20;
  tile.height = 20;
  // North is the larger y and row 0 is the northern edge, so raising the lower bound to 12 keeps
  // the northern 20 m, from 12 to 32. Lowering the eastern bound to 20 keeps the west.
  tile.bounds.min().y() = 12;
  tile.bounds.max().x() = 20;
  const TileResults part = renderTile(*pipeline, tile);
  ASSERT_TRUE(part.compositeImage && full.compositeImage);
  auto const& top = dynamic_cast<image::Image<float> const&>(*part.compositeImage);
  auto const& whole = dynamic_cast<image::Image<float> const&>(*full.compositeImage);
  ASSERT_EQ(top.rows(), 20);
  ASSERT_EQ(top.cols(), 20);
  // A read-back that used 20 in place of the attachment's row length would shift every row after
  // the first, and this comparison would fail.
  EXPECT_TRUE(top.layers[0].data.isApprox(whole.layers[0].data.topLeftCorner(20, 20), 1e-5f));
  ASSERT_EQ(part.nearestMaps.size(), 2u);
  for (std::size_t rank = 0; rank < 2; ++rank) {
    SCOPED_TRACE(rank);
    ASSERT_EQ(part.nearestMaps[rank].rows(), 20);
    // Camera ids and weights are compared exactly, while the composite above is allowed a small
    // tolerance.
    EXPECT_TRUE((part.nearestMaps[rank] == full.nearestMaps[rank].topLeftCorner(20, 20)).all());
    EXPECT_TRUE((part.blendWeights[rank] == full.blendWeights[rank].topLeftCorner(20, 20)).all());
  }
  ASSERT_EQ(part.occlusionLevels.size(), 4u);
  // The pyramid levels are cut to the tile as well: 20 >> 1 gives 10, although level 1 of a full
  // tile has 16 rows.
  EXPECT_EQ(part.occlusionLevels[1].rows(), 10);
  EXPECT_EQ(part.occlusionLevels[1].cols(), 10);
}

TEST_F(StitchingPipelineTest, fullBlendingMapsEachImageInTheSamplingStage) {
  PipelineScene scene(BlendingType::Full);
  auto pipeline = scene.makeDsmPipeline(base());
  TileResults results = renderTile(*pipeline, scene.tile(0));
  ASSERT_TRUE(results.compositeImage);
  auto const& composite = dynamic_cast<image::Image<std::uint8_t> const&>(*results.compositeImage);
  EXPECT_GE(composite.layers[0].data.minCoeff(), 43);
  EXPECT_LE(composite.layers[0].data.maxCoeff(), 47);
  EXPECT_EQ(composite.layers[2].data.minCoeff(), 200);
  // Mapping needs the heights until sampling has gone through each image, and after blending all
  // three buffers have to be back.
  EXPECT_EQ(pipeline->freeDsmBuffers(), 3u);
}

TEST_F(StitchingPipelineTest, imageConversionRefusesWhatItCannotRead) {
  using U = vk::ImageUsageFlagBits;
  Image twoLayers(base(), vk::Format::eR8G8B8A8Unorm, {4, 4}, 2, Image::Properties{U::eTransferSrc | U::eSampled});
  // This buffer holds two layers of 4 x 4 pixels and serves all the refusals below.
  Image::Buffer staging = twoLayers.createStagingBuffer(base(), QueueType::Graphics, false);
  struct Refusal {
    vk::Format format;
    std::uint32_t layers;
    std::uint32_t bands;
    const char* text;
  };
  // Each case breaks one rule: several layers in a four-channel format, a format without a
  // conversion, or more layers than the buffer holds. In the last case three are asked for and two
  // are there.
  for (const Refusal& refusal : {
           Refusal{vk::Format::eR8G8B8A8Unorm, 2, 4, "Multilayer eR8G8B8A8Unorm not supported"},
           Refusal{vk::Format::eR32G32B32A32Sfloat, 2, 4,
                   "Multilayer eR32G32B32A32Sfloat not supported"},
           Refusal{vk::Format::eR8Uint, 1, 1, "Invalid format for conversion R8Uint"},
           Refusal{vk::Format::eR16Unorm, 3, 3, "Incompatible number of image layers."},
       }) {
    SCOPED_TRACE(refusal.text);
    EXPECT_EQ(messageOf<std::runtime_error>([&] {
                imageFromStagingBuffer(base(), {4, 4}, staging, refusal.format, refusal.layers,
                                       refusal.bands);
              }),
              refusal.text);
  }
  // a band count beyond four channels is the caller's fault
  EXPECT_EQ(messageOf<std::logic_error>([&] {
              // Five bands cannot come from one four-channel layer. This is a std::logic_error,
              // while the refusals above are runtime errors.
              imageFromStagingBuffer(base(), {4, 4}, staging, vk::Format::eR8G8B8A8Unorm, 1, 5);
            }),
            "Expected output band count <= 4 but was 5");

  Image five(base(), vk::Format::eR16Unorm, {8, 8}, 5, Image::Properties{U::eTransferSrc | U::eSampled});
  Image::Buffer fiveStaging = five.createStagingBuffer(base(), QueueType::Graphics, false);
  // Asking for 6 of the 8 rows is allowed, and the result has the size asked for, not that of the
  // buffer. Each of the five layers becomes one band.
  auto image = imageFromStagingBuffer(base(), {8, 6}, fiveStaging, vk::Format::eR16Unorm, 5, 5);
  EXPECT_EQ(image->numLayers(), 5u);
  EXPECT_EQ(image->rows(), 6);
  EXPECT_EQ(image->cols(), 8);
  EXPECT_EQ(messageOf<std::runtime_error>([&] {
              // A width of 9 reaches one column past the 8 x 8 layers, so the conversion refuses
              // it.
              imageFromStagingBuffer(base(), {9, 8}, fiveStaging, vk::Format::eR16Unorm, 5, 5);
            }),
            "Incompatible layer and buffer sizes.");
}

}  // namespace
}  // namespace quarn::vulkan
