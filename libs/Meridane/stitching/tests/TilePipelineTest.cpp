/*
 * Tests the parts that carry tiles through the steps: the shared progress count, the worker
 * threads, the elevation pixel size, the load step, the memory bounds and the admission of tiles.
 * Progress is shared by the workers and advanced once per tile and step; when the caller's
 * callback answers false, the load step returns false and marks its tile cancelled. The memory
 * tests go from the bytes of one tile's records to the number of tiles in flight, and from there
 * to what is left for kept captures.
 */
#include "Meridane/stitching/src/tilePipeline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/src/workerThreads.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

namespace stitching = quarn::stitching;
using stitching::ThreadSafeProgressHelper;
using stitching::Tiler;

Tiler tilerOf(long rows, long cols, long side, double gsd = 0.02) {
  Eigen::Matrix3d pxToUnits;
  // Pixel (column, row) goes to (1000 + gsd * column, 2000 - gsd * row), so rows run south.
  pxToUnits << gsd, 0, 1000, 0, -gsd, 2000, 0, 0, 1;
  return Tiler(rows, cols, side, side, "EPSG:32615", pxToUnits);
}

TEST(TilePipeline, progressAdvancesUnderOneLockAndNeverPassesOne) {
  std::vector<float> seen;
  ThreadSafeProgressHelper progress(
      [&](float p) {
        seen.push_back(p);
        return true;
      },
      3, 4);
  // 3 times 4 makes 12 planned advances, hence a first report of 1 / 12; the advances past the
  // twelfth must stay at 1.
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(progress.advance());  // more than planned
  EXPECT_FLOAT_EQ(seen[0], 1.0f / 12.0f);
  EXPECT_EQ(seen.back(), 1.0f);
  for (float p : seen) EXPECT_LE(p, 1.0f);
  // the workers' callback asks without advancing
  EXPECT_TRUE(progress.callback()(0.5f));
  // The 0.5 handed in is not passed on: the caller keeps seeing the shared progress.
  EXPECT_EQ(seen.back(), 1.0f);
  EXPECT_EQ(progress.progress(), 1.0f);

  // reports from many threads never overlap
  std::atomic<int> inside{0};
  std::atomic<bool> overlapped{false};
  ThreadSafeProgressHelper shared(
      [&](float) {
        // fetch_add returns the count before it, so anything but 0 means that another thread is
        // inside the callback at that moment. The yield below makes such a meeting more likely.
        if (inside.fetch_add(1) != 0) overlapped = true;
        std::this_thread::yield();
        inside.fetch_sub(1);
        return true;
      },
      100, 4);
  auto work = [&] {
    for (int i = 0; i < 100; ++i) {
      shared.advance();
      shared.callback()(0.0f);
    }
  };
  stitching::runOnWorkerThreads(4, work);
  EXPECT_FALSE(overlapped);
  // 400 single-precision increments of 1 / 400
  EXPECT_NEAR(shared.progress(), 1.0f, 1e-5f);
  EXPECT_LE(shared.progress(), 1.0f);
}

TEST(TilePipeline, workersShareTheirArgumentsAndTheFirstErrorReachesTheCaller) {
  std::set<std::thread::id> ids;
  std::mutex mutex;
  // The set and the mutex are taken by reference: were they copied for each worker, ids would stay
  // empty here.
  auto record = [](std::set<std::thread::id>& into, std::mutex& lock) {
    const std::lock_guard<std::mutex> guard(lock);
    into.insert(std::this_thread::get_id());
  };
  stitching::runOnWorkerThreads(1, record, ids, mutex);
  // A single worker runs on the calling thread, none runs nothing, and five run on threads of
  // their own.
  EXPECT_EQ(ids, std::set<std::thread::id>{std::this_thread::get_id()});
  ids.clear();
  stitching::runOnWorkerThreads(0, record, ids, mutex);
  EXPECT_TRUE(ids.empty());
  stitching::runOnWorkerThreads(5, record, ids, mutex);
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_EQ(ids.count(std::this_thread::get_id()), 0u);

  std::atomic<int> finished{0};
  auto failing = [&finished] {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Counted before the throw and after a pause, so the total is 6 only if the error is held back
    // until every worker has ended.
    finished.fetch_add(1);
    throw std::runtime_error("worker failed");
  };
  EXPECT_THROW(stitching::runOnWorkerThreads(6, failing), std::runtime_error);
  EXPECT_EQ(finished.load(), 6);  // all were joined first
  EXPECT_THROW(stitching::runOnWorkerThreads(1, failing), std::runtime_error);
}

TEST(TilePipeline, theElevationGsdLiesBetweenTheMosaicsAndTheBound) {
  const Tiler tiler = tilerOf(1500, 3000, 512);
  // The cases fit 1.5 times the mosaic's pixel size, cut to the bound but not below the mosaic's
  // own: 0.03, then 0.025 by the bound, then 0.02 because a bound of 0.01 is finer than the
  // mosaic.
  EXPECT_NEAR(stitching::elevationGsdOf(tiler, 0.02, 0.1), 0.03, 1e-12);
  EXPECT_NEAR(stitching::elevationGsdOf(tiler, 0.02, 0.025), 0.025, 1e-12);
  EXPECT_NEAR(stitching::elevationGsdOf(tiler, 0.02, 0.01), 0.02, 1e-12);
  EXPECT_NEAR(stitching::elevationGsdOf(tiler, 0.16, 1.0), 0.24, 1e-12);
}

TEST(TilePipeline, loadingGivesEachTileItsClippedWindowAndGroundModel) {
  const stitching::CameraMap cameras = stitching::testing::makeCameras({{}});
  const Tiler tiler = tilerOf(700, 1100, 512);  // 2 x 3 tiles, the last ones clipped
  stitching::DsmGroundModelInputData input;
  input.dsmTileFunction = [](const Tiler::TileInfo& tile, stitching::ElevationTile& heights) {
    heights.setConstant(tile.height, tile.width, 158.0f);
    return true;
  };
  // Captured by reference below, so that setting it to false later stops the same load task.
  bool goOn = true;
  ThreadSafeProgressHelper progress([&](float) { return goOn; }, 7, 4);
  const stitching::TileContext context{cameras, tiler, tiler.getPxToUnitsMatrix(), &progress};
  stitching::LoadTileTask<stitching::DsmGroundModel> load(context, input);

  struct Case {
    unsigned long id;
    Tiler::TileInfo window;
  };
  // Ids run row by row. Tile 2 is 1100 - 1024 = 76 columns wide and tile 5 also only 700 - 512 =
  // 188 rows high. Id 6 is past the last tile and gets an empty window, yet loads without an
  // error.
  const std::vector<Case> cases = {
      {0, {0, 0, 512, 512}}, {2, {0, 1024, 512, 76}}, {5, {512, 1024, 188, 76}}, {6, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    stitching::TileData<unsigned char, stitching::DsmGroundModel> tile;
    ASSERT_TRUE(load(c.id, tile));
    EXPECT_EQ(tile.tileId, c.id);
    EXPECT_EQ(tile.status, quarn::stitching::CompositionStatus::COMPOSED);
    const Tiler::TileInfo& window = tile.tileInfo;
    EXPECT_EQ(std::vector<long>({window.rowOffset, window.colOffset, window.height, window.width}),
              std::vector<long>(
                  {c.window.rowOffset, c.window.colOffset, c.window.height, c.window.width}));
    ASSERT_TRUE(tile.groundModel);
    EXPECT_EQ(tile.groundModel->dsm().rows(), c.window.height);
    EXPECT_EQ(tile.groundModel->dsm().cols(), c.window.width);
  }
  goOn = false;
  stitching::TileData<unsigned char, stitching::DsmGroundModel> stopped;
  EXPECT_FALSE(load(1, stopped));
  EXPECT_EQ(stopped.status, quarn::stitching::CompositionStatus::CANCELLED);
  // One key however often the step ran: its calls are summed under the step's name.
  EXPECT_EQ(load.timer().getDurationForAllKeys().size(), 1u);
  EXPECT_EQ(load.timer().getDurationForAllKeys()[0].first, "loadTile");

  std::vector<std::pair<std::string, double>> durations = {{"before", 1.0}};
  // Appends to the list, so the entry already there stays first.
  stitching::collectStepDurations(load.timer(), durations);
  ASSERT_EQ(durations.size(), 2u);
  EXPECT_EQ(durations[1].first, "loadTile");
  EXPECT_GE(durations[1].second, 0.0);
}

TEST(TilePipeline, tilesInFlightFollowTheBytesOfTheirRecords) {
  // 2048 x 2048 pixels of 8-bit RGB: per input an id, a weight and three samples
  const std::uint64_t pixels = 2048ull * 2048ull;
  // Per input 4 bytes of id, 2 of weight and 3 samples make 9; with samples of 4 bytes it is 4 + 2
  // + 12 = 18. The first 4, or 16, is three bands and one more layer; the last 4 does not change
  // with the sample size.
  EXPECT_EQ(stitching::tileRecordBytes(pixels, 2, 3, 1), pixels * (2 * 9 + 4 + 4));
  EXPECT_EQ(stitching::tileRecordBytes(pixels, 10, 3, 4), pixels * (10 * 18 + 16 + 4));
  struct Case {
    std::uint64_t inputs;
    std::size_t tiles;
  };
  // The tile records take 104, 392, 572 and 36032 MiB. The 816 MiB expected below plus two tiles
  // of 104 give a budget of 1024 MiB, so two tiles of 10 inputs fit (784) and two of 15 do not
  // (1144). One tile is let in however large it is.
  for (const Case& c : {Case{2, 2}, Case{10, 2}, Case{15, 1}, Case{1000, 1}})
    EXPECT_EQ(stitching::tilesInFlight(stitching::tileRecordBytes(pixels, c.inputs, 3, 1)), c.tiles)
        << c.inputs;
  EXPECT_GE(stitching::tilesInFlight(0), 1u);
  // the captures kept between tiles have what the tiles leave of the budget: with two tiles of
  // two inputs 816 MiB, room for all 18 decoded brighton captures (27 MB each)
  EXPECT_EQ(stitching::captureCacheBytes(stitching::tileRecordBytes(pixels, 2, 3, 1)),
            816ull << 20);
  // A tile larger than the whole budget leaves 0, not an unsigned difference that wrapped around.
  EXPECT_EQ(stitching::captureCacheBytes(stitching::tileRecordBytes(pixels, 1000, 3, 1)), 0u);
}

TEST(TilePipeline, aTileWaitsForAdmissionUntilOneLeaves) {
  stitching::TileAdmission admission(2);
  auto first = admission.admit();
  auto second = admission.admit();
  std::atomic<bool> admitted{false};
  std::thread third([&] {
    // The slot is given back when the lambda ends.
    auto slot = admission.admit();
    admitted = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(admitted);
  // Has to come before the join: with both slots held the third thread would wait forever.
  second.reset();
  third.join();
  EXPECT_TRUE(admitted);
  // the third has left again: two fit
  auto again = admission.admit();
  EXPECT_TRUE(again);
}

}  // namespace
