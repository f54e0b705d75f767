/*
 * Checks how observations for the colour balance are gathered from a tile: which occlusion tiles
 * are requested first, which cameras each sample cell keeps, and what every camera records about
 * the cells it sees. A fake ground takes the place of the elevation model, records the rays it is
 * asked about and occludes chosen cameras, so expected results follow from plain geometry. The
 * collection runs on several threads, and the tests also hold it to one fixed order of results and
 * to passing worker errors on to the caller.
 */
#include "Meridane/stitching/src/dataCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

namespace colorbalance = quarn::colorbalance;
namespace stitching = quarn::stitching;
using colorbalance::AbsoluteCorrectionData;
using colorbalance::ObservationPoint;
using stitching::Tiler;

// A level ground at 0 under mosaic pixels of 0.5 m (pixel (0, 0) at (-20, 20)); the rays of
// `blocked` cameras are occluded; the occlusion tiles of a ray are named by its target.
struct TestGround {
  Tiler::TileInfo tile;
  stitching::ElevationTile heights;
  std::set<unsigned long> blocked;
  const stitching::CameraMap* cameras = nullptr;
  // Mutable because the const ray query appends to it. The append takes no lock, so that query
  // must not run on several threads at once.
  mutable std::vector<std::pair<Eigen::Vector3d, Eigen::Vector3d>> rays;
  std::vector<long> preloaded;

  TestGround(const Tiler::TileInfo& window, const stitching::CameraMap& map)
      : tile(window),
        heights(stitching::ElevationTile::Zero(window.height, window.width)),
        cameras(&map) {}

  const stitching::ElevationTile& dsm() const { return heights; }
  // Takes cells local to the window and adds its offsets: with offsets 10 and 21, cell (1, 2) is
  // mosaic pixel (11, 23), whose centre lies at x = 23.5 * 0.5 - 20 = -8.25 and y = 20 - 11.5 *
  // 0.5 = 14.25.
  Eigen::Vector3d groundPoint(long r, long c) const {
    return {0.5 * (double(tile.colOffset + c) + 0.5) - 20.0,
            20.0 - 0.5 * (double(tile.rowOffset + r) + 0.5), heights(r, c)};
  }
  // A ray is recognised by its origin alone, compared exactly, so it must start at the unmodified
  // camera location. Blocked ids have to exist in the camera map, or the lookup throws.
  bool isOccluded(const Eigen::Vector3d& from, const Eigen::Vector3d&) const {
    for (const unsigned long id : blocked)
      if (cameras->at(id)->adjustedLocation() == from) return true;
    return false;
  }
  // The offset of 1000 keeps the two kinds of id apart: in the occlusion test x rounds to 0 to 60,
  // while y rounds to -40 to 20 and becomes 960 to 1020.
  std::vector<long> getTileIdsForRay(const Eigen::Vector3d& from, const Eigen::Vector3d& to) const {
    rays.emplace_back(from, to);
    return {std::lround(to.x()), 1000 + std::lround(to.y())};
  }
  void prepareOcclusionCache(const std::vector<long>& tileIds, unsigned long) {
    preloaded = tileIds;
  }
};

// Disabled cameras are included on purpose: the finder then offers them, and the collection has to
// skip them itself.
std::vector<stitching::CameraCenter> centersOf(const stitching::CameraMap& cameras) {
  std::vector<stitching::CameraCenter> centers;
  for (const auto& [id, camera] : cameras) centers.emplace_back(id, camera->adjustedLocation());
  return centers;
}

TEST(ObservationCollection, occlusionTilesOfTheSampledCells) {
  std::vector<stitching::testing::CameraSetup> setups(3);
  setups[0].position = Eigen::Vector3d(-2.0, 0.0, 40.0);
  setups[1].position = Eigen::Vector3d(2.0, 0.0, 40.0);
  setups[2].enabled = false;
  const stitching::CameraMap cameras = stitching::testing::makeCameras(setups);
  const Tiler::TileInfo window{0, 40, 120, 120};
  const auto cellsOf = [](const std::vector<long>& rows, const std::vector<long>& cols) {
    std::multiset<std::pair<long, long>> cells;
    for (const long r : rows)
      for (const long c : cols) cells.emplace(r, c);
    return cells;
  };
  // the horizontal finder: the border only, cell (0, 0) twice
  std::multiset<std::pair<long, long>> border;
  // Multisets count repeats, so a cell visited twice must also be asked about twice. The three
  // steps give 12 entries for 11 distinct cells.
  for (const long i : {0L, 50L, 100L})
    for (const auto& cell : std::vector<std::pair<long, long>>{{i, 0}, {i, 119}, {0, i}, {119, i}})
      border.insert(cell);
  struct Case {
    const char* name;
    bool axial;
    std::multiset<std::pair<long, long>> cells;
  };
  const Case cases[] = {{"horizontal finder", false, border},
                        {"axial finder", true, cellsOf({0, 50, 100}, {0, 50, 100})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGround ground(window, cameras);
    if (c.axial) {
      const stitching::AxialCameraFinder finder(stitching::getCameraAxes(cameras), {});
      colorbalance::collectOcclusionTiles(cameras, finder, ground, window);
    } else {
      const stitching::TwoDTreeCameraFinder finder(centersOf(cameras));
      colorbalance::collectOcclusionTiles(cameras, finder, ground, window);
    }
    // every sampled cell asks for the rays of the two enabled cameras, to height 1
    std::multiset<std::pair<long, long>> asked;
    std::set<long> tiles;
    for (const auto& [from, to] : ground.rays) {
      EXPECT_TRUE(from == cameras.at(0)->adjustedLocation() ||
                  from == cameras.at(1)->adjustedLocation());
      EXPECT_EQ(to.z(), 1.0);
      // Inverts the fake ground's pixel-to-map formula: x = 0.25 gives 20.25 / 0.5 - 0.5 = 40,
      // which is local column 0 after the window's offset of 40.
      const long col = std::lround((to.x() + 20.0) / 0.5 - 0.5) - window.colOffset;
      const long row = std::lround((20.0 - to.y()) / 0.5 - 0.5) - window.rowOffset;
      asked.emplace(row, col);
      tiles.insert(std::lround(to.x()));
      tiles.insert(1000 + std::lround(to.y()));
    }
    std::multiset<std::pair<long, long>> expected;
    // The braces are a list of two equal cells, one for each enabled camera, not a pair built from
    // them.
    for (const auto& cell : c.cells) expected.insert({cell, cell});
    EXPECT_EQ(asked, expected);
    // The set is sorted and free of duplicates, so the preload list must be as well, although many
    // rays share a tile.
    EXPECT_EQ(ground.preloaded, std::vector<long>(tiles.begin(), tiles.end()));
  }
}

// Cameras 0 to 3 around the window see all of it, camera 4 is occluded, camera 5 disabled.
struct Scene {
  stitching::CameraMap cameras;
  Tiler::TileInfo window{10, 21, 40, 40};

  Scene() {
    std::vector<stitching::testing::CameraSetup> setups(6);
    // At 40 m height and 1000 px focal length, a frame of 800 x 600 px reaches 16 m to either side
    // in x and 12 m in y. The window's farthest pixel centre is 11.95 m from camera 3 in y (14.75
    // - 2.8), so even a small shift of the positions or the window can push cells out of view.
    const double positions[][2] = {{-2.1, 5.3}, {2.2, 4.9}, {0.1, 7.2},
                                   {-0.3, 2.8}, {1, 4},     {-1, 6}};
    for (std::size_t i = 0; i < setups.size(); ++i)
      setups[i].position = Eigen::Vector3d(positions[i][0], positions[i][1], 40.0);
    setups[5].enabled = false;
    cameras = stitching::testing::makeCameras(setups);
  }
};

// Gathers all outputs of one collection run, so that runs can be compared as a whole.
struct Collected {
  AbsoluteCorrectionData data;
  std::vector<unsigned long> cameraIds;
  stitching::ImageProjectionDataMap projection;
};

Collected collect(const Scene& scene, const TestGround& ground, unsigned long threads,
                  std::uint64_t stride = 4) {
  const stitching::TwoDTreeCameraFinder finder(centersOf(scene.cameras));
  colorbalance::ColorBalanceParameters parameters;
  Collected result;
  result.data.samplingStride = stride;
  // An id no camera has, placed here to show that the collection replaces the list instead of
  // appending to it.
  result.cameraIds = {77};
  stitching::ThreadSafeProjectionDataCache cache;
  colorbalance::collectPointData(parameters, scene.cameras, ground, finder, threads, result.data,
                                 scene.window, result.cameraIds, cache);
  result.projection = cache.get();
  return result;
}

TEST(ObservationCollection, everySampleCellIsObservedByTheNearestVisibleCameras) {
  const Scene scene;
  TestGround ground(scene.window, scene.cameras);
  // Camera 4 lies amid the others and would often be among the two nearest, so ignoring occlusion
  // would show up in the kept samples.
  ground.blocked = {4};
  // sample cells are at global rows and columns 3 modulo 4: local rows 1, 5, ..., columns 2, 6, ...
  ground.heights(5, 6) = std::numeric_limits<float>::quiet_NaN();
  const Collected collected = collect(scene, ground, 4);

  std::set<std::pair<long, long>> expectedLocations;
  for (long r = 1; r < scene.window.height; r += 4)
    for (long c = 2; c < scene.window.width; c += 4)
      if (!(r == 5 && c == 6))
        expectedLocations.emplace(scene.window.rowOffset + r, scene.window.colOffset + c);
  std::set<std::pair<long, long>> locations;
  // Holds only cameras that a sample kept, in ascending order. The returned id list must equal it,
  // which is a stricter condition than having observed a cell.
  std::set<unsigned long> contributing;
  for (const auto& [location, sample] : collected.data.samples) {
    locations.emplace(location.row(), location.col());
    const Eigen::Vector3d point = ground.groundPoint(location.row() - scene.window.rowOffset,
                                                     location.col() - scene.window.colOffset);
    // the two horizontally nearest of the cameras that see the cell, nearest first
    std::vector<std::pair<double, unsigned long>> nearest;
    // Camera 4 is occluded and camera 5 disabled, so neither may appear. Sorting the pairs orders
    // by squared distance, then by id.
    for (const unsigned long id : {0UL, 1UL, 2UL, 3UL})
      nearest.emplace_back(
          (scene.cameras.at(id)->adjustedLocation().head<2>() - point.head<2>()).squaredNorm(), id);
    std::sort(nearest.begin(), nearest.end());
    ASSERT_EQ(sample.points.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(sample.points[i].imageId, static_cast<int>(nearest[i].second));
      contributing.insert(nearest[i].second);
    }
  }
  EXPECT_EQ(locations, expectedLocations);
  EXPECT_EQ(collected.cameraIds,
            std::vector<unsigned long>(contributing.begin(), contributing.end()));

  // every seeing camera observes every location, also where the location keeps others
  ASSERT_EQ(collected.data.observations.size(), 4u);
  // Ten sample rows times ten sample columns, less the cell without a height, leave 99 points per
  // camera.
  for (const auto& [id, points] : collected.data.observations) {
    SCOPED_TRACE(id);
    EXPECT_EQ(points.size(), expectedLocations.size());
    const Eigen::Vector3d centre = scene.cameras.at(id)->adjustedLocation();
    // Locations are global, so the window's offsets 10 and 21 come off before the ground is asked.
    // Camera 0 sees the point (-8.25, 14.25) at normalised (-0.15375, -0.22375), which is pixel
    // (246.25, 76.25).
    for (const ObservationPoint& point : points) {
      // the pinhole of a nadir camera, columns east and rows south, 1000 px focal length
      const Eigen::Vector3d ground3 =
          ground.groundPoint(point.location.row() - 10, point.location.col() - 21);
      const Eigen::Vector2d normalised((ground3.x() - centre.x()) / 40.0,
                                       -(ground3.y() - centre.y()) / 40.0);
      EXPECT_NEAR((point.imageCoordinates - normalised).norm(), 0.0, 1e-9);
      const Eigen::Vector2d pixel = Eigen::Vector2d(400.0, 300.0) + 1000.0 * normalised;
      ASSERT_EQ(point.layerPixels.size(), 1u);
      EXPECT_NEAR((point.layerPixels[0] - pixel).norm(), 0.0, 1e-6);
      const long px = std::lround(pixel.x());
      const long py = std::lround(pixel.y());
      const double border = double(std::min({px, py, 800 - px, 600 - py}));
      const double view = 40.0 / (centre - ground3).norm();
      // The weight grows with the distance to the nearest frame border and falls with the square
      // of the view's obliqueness. For pixel (246.25, 76.25) the border is 76, giving 0.152, and
      // the squared view factor is 1600 / 1717.9 = 0.931, so the weight is about 0.142. The lower
      // clamp keeps a point on the border from weighing nothing.
      EXPECT_NEAR(point.weight, std::clamp(2.0 * border / 1000.0, 0.001, 1.0) * view * view, 1e-12);
      // At this stage a point carries its position and weight only; no pixel values have been
      // filled in.
      EXPECT_TRUE(point.values.empty());
    }
    EXPECT_FALSE(collected.projection.at(id).isNull());
  }
}

// Whichever worker draws which rows, the samples and every image's points come in one order,
// the one later sums follow.
TEST(ObservationCollection, oneThreadGivesWhatSeveralDoInTheSameOrder) {
  // Floating-point sums depend on the order of their terms, so an order that varied with the
  // thread count could change later results slightly.
  const Scene scene;
  const TestGround ground(scene.window, scene.cameras);
  const Collected one = collect(scene, ground, 1, 3);
  const Collected several = collect(scene, ground, 5, 3);
  // Returns a vector rather than a set, so that comparing two results also compares the order of
  // the points.
  const auto locationsOf = [](const auto& points) {
    std::vector<std::pair<long, long>> locations;
    for (const ObservationPoint& point : points)
      locations.emplace_back(point.location.row(), point.location.col());
    return locations;
  };
  ASSERT_EQ(one.data.samples.size(), several.data.samples.size());
  // Walks the second container in step with the first; the size check above keeps this iterator
  // from running past the end.
  auto other = several.data.samples.begin();
  for (const auto& [location, sample] : one.data.samples) {
    EXPECT_EQ(std::make_pair(location.row(), location.col()),
              std::make_pair(other->first.row(), other->first.col()));
    ASSERT_EQ(sample.points.size(), other->second.points.size());
    for (std::size_t i = 0; i < sample.points.size(); ++i)
      EXPECT_EQ(sample.points[i].imageId, other->second.points[i].imageId);
    ++other;
  }
  EXPECT_EQ(one.cameraIds, several.cameraIds);
  ASSERT_EQ(one.data.observations.size(), several.data.observations.size());
  for (const auto& [id, points] : one.data.observations)
    EXPECT_EQ(locationsOf(points), locationsOf(several.data.observations.at(id)));
  EXPECT_EQ(one.projection, several.projection);
}

// With the vertical centre the position is offset by the camera's vertical as its orientation
// turns it, the offset the balance of a tile applies the model with.
TEST(ObservationCollection, verticalCenterOffsetsByTheVerticalTheOrientationTurns) {
  const Tiler::TileInfo window{0, 0, 80, 80};
  std::vector<stitching::testing::CameraSetup> setups(1);
  // above the centre of cell (40, 40), tilted forward by 10 degrees
  setups[0].position = Eigen::Vector3d(0.25, -0.25, 40.0);
  setups[0].orientation = stitching::testing::downwardOrientation(0.0, 10.0);
  // A single camera leaves exactly one point per seen cell, so the first point below is known to
  // be its own.
  const stitching::CameraMap cameras = stitching::testing::makeCameras(setups);
  const TestGround ground(window, cameras);
  const stitching::TwoDTreeCameraFinder finder(centersOf(cameras));
  // the point below a camera tilted forward lies towards the image bottom
  const double tangent = std::tan(10.0 * M_PI / 180.0);
  const Eigen::Vector3d turned = setups[0].orientation * -Eigen::Vector3d::UnitZ();
  // Dividing by z scales the turned vertical to unit depth, the same scale as the normalised image
  // coordinates it is subtracted from.
  const Eigen::Vector2d offset = turned.head<2>() / turned.z();
  for (const bool verticalCenter : {false, true}) {
    SCOPED_TRACE(verticalCenter);
    colorbalance::ColorBalanceParameters parameters;
    parameters.verticalCenter = verticalCenter;
    AbsoluteCorrectionData data;
    // A stride of 1 samples every cell, which guarantees an entry for cell (40, 40).
    data.samplingStride = 1;
    std::vector<unsigned long> ids;
    stitching::ThreadSafeProjectionDataCache cache;
    colorbalance::collectPointData(parameters, cameras, ground, finder, 2, data, window, ids,
                                   cache);
    const auto& below = data.samples.at(colorbalance::GlobalLocation(40, 40)).points;
    ASSERT_EQ(below.size(), 1u);
    // With the flag off, the point directly below the camera is expected at (0, tan 10°), about
    // (0, 0.176); with it on, the offset is taken off that.
    const Eigen::Vector2d expected =
        Eigen::Vector2d(0.0, tangent) - (verticalCenter ? offset : Eigen::Vector2d::Zero());
    EXPECT_NEAR((below[0].imageCoordinates - expected).norm(), 0.0, 1e-9);
  }
}

TEST(ObservationCollection, workerErrorsReachTheCaller) {
  const Scene scene;
  const TestGround ground(scene.window, scene.cameras);
  std::vector<stitching::CameraCenter> centers = centersOf(scene.cameras);
  // Placed in the middle of the real cameras, so that it ranks among the nearest for many cells
  // and its id is looked up in the camera map.
  centers.emplace_back(99, Eigen::Vector3d(0.0, 5.0, 40.0));  // no such camera
  const stitching::TwoDTreeCameraFinder finder(centers);
  colorbalance::ColorBalanceParameters parameters;
  AbsoluteCorrectionData data;
  data.samplingStride = 4;
  std::vector<unsigned long> ids;
  stitching::ThreadSafeProjectionDataCache cache;
  // The failing lookup happens while workers run. An exception that leaves a thread's function
  // ends the process, so it has to be carried over and thrown again in the calling thread.
  EXPECT_THROW(colorbalance::collectPointData(parameters, scene.cameras, ground, finder, 4, data,
                                              scene.window, ids, cache),
               std::out_of_range);
  // A stride of 0 describes no grid of sample cells, so the call has to throw instead of returning
  // an empty result.
  data.samplingStride = 0;
  EXPECT_THROW(colorbalance::collectPointData(parameters, scene.cameras, ground, finder, 4, data,
                                              scene.window, ids, cache),
               std::logic_error);
}

}  // namespace
