/*
 * Runs whole sets of tiles through a StitchingPipelineExecutor, with its stages on their own
 * threads, and checks what comes out of the result queue. The helper runTiles sets the order: push
 * the tiles, close the tile queue, pop until the result queue ends, then join the threads. Only
 * after that do the tests look at state shared with the threads, such as free frames, image loads
 * and the stop flag. The cases cover one and three frames, empty tiles, an empty run, a failing
 * load and blending left to the CPU.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingPipelineExecutor.h"

#include "Common/image/Image.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/quarnvulkan/testing/VulkanTest.h"
#include "Meridane/quarnvulkan/tests/PipelineScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace quarn::vulkan {
namespace {

using quarn::testing::LogCapture;
using testing::PipelineScene;
using testing::VulkanTest;

class StitchingPipelineExecutorTest : public VulkanTest {};

// Feeds the tiles, closes the tile queue and collects every result by tile id.
std::map<std::uint64_t, TileResults> runTiles(StitchingPipelineExecutor& executor,
                                              PipelineScene const& scene,
                                              std::vector<std::uint64_t> const& ids) {
  // This thread takes no result until all ids are in, so the helper relies on push not having to
  // wait for a reader of the results.
  for (std::uint64_t id : ids) EXPECT_TRUE(executor.tileQueue.push(scene.tile(id)));
  // Closing ends the input, but tiles already queued are still rendered: the first test expects
  // all five back.
  executor.tileQueue.close(false);
  std::map<std::uint64_t, TileResults> results;
  TileResults result;
  // The loop ends only when pop returns false, so the executor has to close the result queue even
  // after an empty or failed run. Otherwise the test would hang here.
  while (executor.resultQueue.pop(result)) {
    const std::uint64_t id = result.tileId;
    EXPECT_EQ(results.count(id), 0u) << "tile " << id << " came back twice";
    // The id is read before the move, since the moved-from result should not be relied on for it.
    results[id] = std::move(result);
  }
  // Joining comes before any check of the stop flag, the free frames or the load counter, so that
  // no stage thread still writes them.
  executor.pipelineExecutor().joinThreads();
  return results;
}

TEST_F(StitchingPipelineExecutorTest, framesChooseTheShapeAndEveryTileComesBack) {
  struct Case {
    std::uint64_t frames;
    bool mesh;
    BlendingType blending;
    const char* log;
  };
  const Case cases[] = {{1, false, BlendingType::Fast, "Creating sequential GPU executor"},
                        {3, false, BlendingType::Fast, "Creating parallel GPU executor"},
                        {3, true, BlendingType::Fast, "Creating parallel GPU executor"},
                        {1, true, BlendingType::Full, "Creating sequential GPU executor"},
                        {3, false, BlendingType::Full, "Creating parallel GPU executor"}};
  for (Case const& c : cases) {
    SCOPED_TRACE(std::string(c.log) + (c.mesh ? ", mesh" : ", DSM") + ", blending " +
                 std::to_string(static_cast<int>(c.blending)));
    PipelineScene scene(c.blending);
    scene.settings.frameCount = c.frames;
    scene.emptyTiles = {2};
    auto pipeline = c.mesh ? scene.makeMeshPipeline(base()) : scene.makeDsmPipeline(base());
    // The capture has to exist before the executor, which logs its choice while it is constructed.
    LogCapture log(log::LogLevel::INFO);
    StitchingPipelineExecutor executor(*pipeline);
    EXPECT_EQ(log.count(log::LogLevel::INFO, c.log), 1u);
    // One frame gives the sequential shape with two threads, and three frames give the parallel
    // one with four.
    EXPECT_EQ(executor.pipelineExecutor().threads.size(), c.frames < 3 ? 2u : 4u);
    std::map<std::uint64_t, TileResults> results = runTiles(executor, scene, {0, 1, 2, 3, 4});
    EXPECT_FALSE(executor.pipelineExecutor().stopRequested);
    ASSERT_EQ(results.size(), 5u);
    for (auto const& [id, result] : results) {
      SCOPED_TRACE(id);
      EXPECT_EQ(result.tileId, id);
      if (id == 2) {
        EXPECT_FALSE(result.compositeImage);  // no ground data: cleared, with its id
        continue;
      }
      ASSERT_TRUE(result.compositeImage);
      // Casting a reference throws std::bad_cast if the composite has another pixel type, which
      // ends the test before any pixel is read.
      auto const& composite =
          dynamic_cast<image::Image<std::uint8_t> const&>(*result.compositeImage);
      EXPECT_GE(composite.layers[0].data.minCoeff(), 43);
      EXPECT_LE(composite.layers[0].data.maxCoeff(), 47);
      EXPECT_EQ(composite.layers[2].data.minCoeff(), 200);
    }
    // The empty tile counts here too: a frame kept by any tile would leave this number short.
    EXPECT_EQ(pipeline->freeFrames(), c.frames);
    // Every tile needs the same two images: they are loaded once for the whole run.
    EXPECT_EQ(scene.loads, 2);
  }
}

TEST_F(StitchingPipelineExecutorTest, anEmptyRunClosesTheResultQueue) {
  // One and three frames run the sequential and the parallel shape, and both must pass on the
  // closing of an input that never held a tile.
  for (std::uint64_t frames : {1u, 3u}) {
    SCOPED_TRACE(frames);
    PipelineScene scene;
    scene.settings.frameCount = frames;
    auto pipeline = scene.makeDsmPipeline(base());
    StitchingPipelineExecutor executor(*pipeline);
    EXPECT_TRUE(runTiles(executor, scene, {}).empty());
    EXPECT_FALSE(executor.pipelineExecutor().stopRequested);
  }
}

TEST_F(StitchingPipelineExecutorTest, aFailingStageStopsTheRun) {
  for (std::uint64_t frames : {1u, 3u}) {
    SCOPED_TRACE(frames);
    PipelineScene scene;
    scene.settings.frameCount = frames;
    scene.failingLoads = {0};
    auto pipeline = scene.makeDsmPipeline(base());
    LogCapture log(log::LogLevel::ERROR);
    StitchingPipelineExecutor executor(*pipeline);
    const std::map<std::uint64_t, TileResults> results = runTiles(executor, scene, {0, 1, 2, 3});
    // Four tiles go in and none comes out, yet runTiles returns, so a failure also closes the
    // result queue.
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(executor.pipelineExecutor().stopRequested);
    EXPECT_TRUE(pipeline->samplingClosed());
    // At least one and not exactly one, because a tile that reaches sampling after the first
    // failure fails and logs as well.
    EXPECT_GE(log.count(log::LogLevel::ERROR, "Sampling step failed"), 1u);
  }
}

TEST_F(StitchingPipelineExecutorTest, blendingOnTheCpuHandsBackThePerImageTiles) {
  PipelineScene scene;
  // Blending on the CPU makes the pipeline keep its temporary tiles, which are the whole result
  // here: no composite is built.
  scene.params.blendOnCpu = true;
  scene.settings.frameCount = 3;
  auto pipeline = scene.makeDsmPipeline(base());
  StitchingPipelineExecutor executor(*pipeline);
  std::map<std::uint64_t, TileResults> results = runTiles(executor, scene, {5});
  ASSERT_EQ(results.size(), 1u);
  TileResults const& result = results.at(5);
  EXPECT_FALSE(result.compositeImage);
  ASSERT_EQ(result.nearestMaps.size(), 2u);
  ASSERT_EQ(result.nearestImages.size(), 2u);
  ASSERT_EQ(result.blendWeights.size(), 2u);
  // Rank 0 holds the nearer camera of each pixel: camera 3 west of x = 16, camera 7 east.
  EXPECT_EQ(result.nearestMaps[0](16, 4), 3);
  EXPECT_EQ(result.nearestMaps[0](16, 28), 7);
  // At the same pixel the second rank holds the other camera, so ranks are ordered per pixel and
  // not per image.
  EXPECT_EQ(result.nearestMaps[1](16, 4), 7);
  auto const& nearest = dynamic_cast<image::Image<std::uint8_t> const&>(*result.nearestImages[0]);
  ASSERT_EQ(nearest.layers.size(), 3u);  // the input bands, no weight channel
  EXPECT_EQ(nearest.layers[0].data(16, 4), 43);
  // The sampled image follows the nearest map: camera 3 gives a red value of 43 and camera 7 gives
  // 47.
  EXPECT_EQ(nearest.layers[0].data(16, 28), 47);
}

}  // namespace
}  // namespace quarn::vulkan
