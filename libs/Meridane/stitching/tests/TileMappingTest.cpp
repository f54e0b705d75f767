/*
 * Checks which cameras a tile's pixels are mapped to, and that the ranking of cameras gives the
 * same answer as the tree it is built on. The mapping tests make cameras and a flat ground with
 * chosen blocked rays, then go through one helper that builds the blender, finder, cache and band
 * grids and hands back the layers, the footprints and whether the run finished. A layer holds one
 * camera id per pixel for its rank, with -1 for an empty slot. The ranking tests call startBlock
 * with a box before they ask find about points in it.
 */
#include "Meridane/stitching/src/tileMapping.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

namespace stitching = quarn::stitching;
namespace testing = stitching::testing;
using stitching::BlenderType;
using stitching::MappingData;

// A level ground at 0 with 1 m pixels around the origin, on which the rays of chosen cameras
// are blocked.
struct TestGround {
  // groundPoint's offsets of 2 centre this default size on the origin. A test that asks for more,
  // such as 64 x 48, gets a ground that runs on to the east and south.
  long rows = 4;
  long cols = 4;
  // Ids whose rays are blocked at every ground point. Each must be in the camera map, because
  // isOccluded looks it up with at().
  std::set<unsigned long> blocked;
  // Not owned, and null until mapTile sets it; isOccluded reads it as soon as blocked has an
  // entry.
  const stitching::CameraMap* cameras = nullptr;

  // The centre of the pixel, with rows running south: row 0, column 0 gives (-1.5, 1.5, 0).
  Eigen::Vector3d groundPoint(long r, long c) const { return {c + 0.5 - 2.0, 2.0 - r - 0.5, 0.0}; }
  // Only the start of the ray counts. It is compared exactly, so it has to be the camera's own
  // adjustedLocation and not a recomputed one, and cameras that share a place would be blocked
  // together.
  bool isOccluded(const Eigen::Vector3d& from, const Eigen::Vector3d&) const {
    for (unsigned long id : blocked)
      if (cameras->at(id)->adjustedLocation() == from) return true;
    return false;
  }
};

// Nadir cameras at 40 m, 2, 3, 4, ... m east of the origin: nearer ids are nearer the tile.
stitching::CameraMap lineOfCameras(int count) {
  std::vector<testing::CameraSetup> setups(count);
  // The pixel centres of the default ground reach from -1.5 to 1.5 m east, so all cameras lie east
  // of them and the order of ids is the order of distance at every pixel, without ties.
  for (int i = 0; i < count; ++i) setups[i].position = Eigen::Vector3d(2.0 + i, 0.0, 40.0);
  return testing::makeCameras(setups);
}

struct Mapped {
  MappingData mapping;
  stitching::ImageProjectionDataMap projection;
  // The answer of createMapping: false when the progress callback stopped it.
  bool finished = false;
};

// With `grids`, the band images are told from grids where the lens is certain.
Mapped mapTile(
    const stitching::CameraMap& cameras, TestGround ground, BlenderType type, std::size_t inputs,
    bool fill, unsigned long threads = 1,
    const std::function<bool(float)>& progress = [](float) { return true; }, bool grids = true) {
  // The ground came by value, so the pointer is set on this copy and the caller's ground keeps
  // none to the camera map.
  ground.cameras = &cameras;
  stitching::BlenderParameters parameters;
  parameters.blenderType = type;
  parameters.numImages = inputs;
  parameters.windowAmount = 5.0;
  auto blender =
      stitching::makeBlender<unsigned char>(parameters, ground.rows, ground.cols, 1, 1.0);
  std::vector<stitching::CameraCenter> centers;
  // Disabled cameras are listed too, so leaving them out is up to createMapping.
  for (const auto& [id, camera] : cameras) centers.emplace_back(id, camera->adjustedLocation());
  const stitching::TwoDTreeCameraFinder finder(centers);
  stitching::ThreadSafeProjectionDataCache cache;
  stitching::BandImageGrids bandGrids(cameras.size());
  Mapped result;
  // With a row offset of 10 and a column offset of 20, a footprint counted in tile pixels, or one
  // with rows and columns swapped, cannot pass for the right one.
  result.finished = stitching::createMapping(
      stitching::Tiler::TileInfo{10, 20, ground.rows, ground.cols}, cameras, ground, finder, cache,
      progress, threads, fill, *blender, result.mapping, grids ? &bandGrids : nullptr);
  result.projection = cache.get();
  return result;
}

// The ids in rank order at one pixel, which is counted row by row: row * cols + column.
std::vector<std::int32_t> layersAt(const MappingData& mapping, std::size_t pixel) {
  std::vector<std::int32_t> ids;
  for (const auto& layer : mapping.layers) ids.push_back(layer[pixel]);
  return ids;
}

TEST(TileMapping, occludedCamerasFillHolesOnlyWhereNoCameraIsVisible) {
  struct Case {
    const char* name;
    BlenderType type;
    std::size_t inputs;
    bool fill;
    std::set<unsigned long> blocked;
    std::vector<std::int32_t> expected;
  };
  // Occluded cameras do not top up a partly filled pixel: with only camera 2 visible the second
  // slot stays -1, although five blocked cameras are left. When all are blocked, LINEAR takes just
  // the nearest and NADIRS fills every slot.
  const std::vector<Case> cases = {
      {"visible nearest two", BlenderType::LINEAR, 2, true, {}, {0, 1}},
      {"the third is the only visible", BlenderType::LINEAR, 2, true, {0, 1, 3, 4, 5}, {2, -1}},
      {"all occluded: the nearest", BlenderType::LINEAR, 2, true, {0, 1, 2, 3, 4, 5}, {0, -1}},
      {"all occluded, nadirs: the four nearest",
       BlenderType::NADIRS,
       4,
       true,
       {0, 1, 2, 3, 4, 5},
       {0, 1, 2, 3}},
      {"all occluded, no filling: a hole",
       BlenderType::LINEAR,
       2,
       false,
       {0, 1, 2, 3, 4, 5},
       {-1, -1}},
  };
  const stitching::CameraMap cameras = lineOfCameras(6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGround ground;
    ground.blocked = c.blocked;
    const Mapped mapped = mapTile(cameras, ground, c.type, c.inputs, c.fill);
    ASSERT_TRUE(mapped.finished);
    // Each requested input has its layer, even one that no camera fills, such as both layers of
    // the hole.
    ASSERT_EQ(mapped.mapping.layers.size(), c.inputs);
    for (std::size_t pixel = 0; pixel < 16; ++pixel)
      EXPECT_EQ(layersAt(mapped.mapping, pixel), c.expected) << pixel;
  }
}

TEST(TileMapping, disabledCamerasAndCamerasWhoseLensMissesThePointAreNeverNamed) {
  stitching::CameraMap cameras = lineOfCameras(3);
  cameras.at(0)->setDisabled();
  // camera 1 sees the tile through the pinhole of its frame, but its band camera looks away
  testing::CameraSetup away;
  away.position = Eigen::Vector3d(3.0, 0.0, 40.0);
  quarn::geocamera::RigGeometry geometry = testing::pinholeGeometry(1000.0, 600, 800);
  // The turn of 0.6 rad is more than half the field of view, atan(400 / 1000) = 0.38 rad, by a
  // wider margin than the 0.12 rad at which the farthest pixel lies off the vertical.
  geometry.rigRelativeRotation =
      Eigen::AngleAxisd(0.6, Eigen::Vector3d::UnitY()).toRotationMatrix();
  away.geometries = {geometry};
  cameras[1] = testing::makeCamera(away, "away");
  TestGround ground;
  ground.blocked = {0, 1};
  const Mapped mapped = mapTile(cameras, ground, BlenderType::NADIRS, 3, true);
  for (std::size_t pixel = 0; pixel < 16; ++pixel)
    EXPECT_EQ(layersAt(mapped.mapping, pixel), (std::vector<std::int32_t>{2, -1, -1}));
  // the grids of the band images answer as the lenses do
  EXPECT_EQ(mapTile(
                cameras, ground, BlenderType::NADIRS, 3, true, 1, [](float) { return true; }, false)
                .mapping.layers,
            mapped.mapping.layers);
  // A footprint is kept only for a camera that some pixel names, here camera 2 alone.
  ASSERT_EQ(mapped.projection.size(), 1u);
  const auto& data = mapped.projection.at(2);
  // the whole tile, in mosaic pixels (column, row)
  EXPECT_EQ(data.minPixel, stitching::ImageProjectionData::Pixel(20, 10));
  // The greatest pixel is inclusive: 20 + 4 - 1 = 23 and 10 + 4 - 1 = 13.
  EXPECT_EQ(data.maxPixel, stitching::ImageProjectionData::Pixel(23, 13));
}

TEST(TileMapping, manyWorkersMapAsOneAndAStopEndsTheMapping) {
  std::vector<testing::CameraSetup> setups(40);
  // Cameras on whole metres and pixel centres on half metres give ties: (-0.5, -0.5) is equally
  // far from four cameras. Equal layers below therefore also need one worker and four to break
  // ties alike.
  for (int i = 0; i < 40; ++i) setups[i].position = Eigen::Vector3d(i % 7 - 3.0, i / 7 - 3.0, 40.0);
  const stitching::CameraMap cameras = testing::makeCameras(setups);
  TestGround ground;
  ground.rows = 64;
  ground.cols = 48;
  ground.blocked = {3, 9, 17};
  const Mapped one = mapTile(cameras, ground, BlenderType::NADIRS, 5, true, 1);
  const Mapped many = mapTile(cameras, ground, BlenderType::NADIRS, 5, true, 4);
  EXPECT_EQ(one.mapping.layers, many.mapping.layers);
  EXPECT_EQ(one.projection.size(), many.projection.size());
  // the centre pixel may be another one at the same distance
  for (const auto& [id, data] : one.projection) {
    const auto& other = many.projection.at(id);
    EXPECT_EQ(other.minPixel, data.minPixel);
    EXPECT_EQ(other.maxPixel, data.maxPixel);
    // The smallest distance does not depend on the order in which workers reach the pixels, so it
    // is compared exactly.
    EXPECT_EQ(other.centerDistance, data.centerDistance);
  }

  const Mapped stopped =
      mapTile(cameras, ground, BlenderType::NADIRS, 5, true, 4, [](float) { return false; });
  EXPECT_FALSE(stopped.finished);
}

// Without filling the blender type does not matter here. With it, NADIRS may take occluded cameras
// for all its slots, while NADIRS_ROBUST takes only the first. A value outside the handled types
// throws instead of falling back to some mode.
TEST(TileMapping, theModeFollowsTheBlender) {
  EXPECT_EQ(stitching::mappingModeFor(false, BlenderType::NADIRS),
            stitching::MappingMode::VISIBLE_ONLY);
  EXPECT_EQ(stitching::mappingModeFor(true, BlenderType::NADIRS),
            stitching::MappingMode::OCCLUDED_FALLBACK);
  EXPECT_EQ(stitching::mappingModeFor(true, BlenderType::NADIRS_ROBUST),
            stitching::MappingMode::FIRST_OCCLUDED_FALLBACK);
  EXPECT_THROW(stitching::mappingModeFor(true, static_cast<BlenderType>(7)), std::runtime_error);
}

}  // namespace

namespace {

// Cameras scattered over 60 x 40 m, with two pairs at one place each, so that some distances
// tie.
std::vector<stitching::CameraCenter> scatteredCenters() {
  std::vector<stitching::CameraCenter> centers;
  unsigned long id = 0;
  for (int i = 0; i < 30; ++i) {
    const double x = std::fmod(i * 17.3, 60.0);
    const double y = std::fmod(i * 7.9, 40.0);
    centers.emplace_back(id++, Eigen::Vector3d(x, y, 40.0));
  }
  // Ids 30 and 31 stand exactly where 3 and 11 do, at (51.9, 23.7) and (10.3, 6.9), so their
  // distances are equal at every point and only the rule for ties orders them.
  centers.emplace_back(id++, centers[3].second);
  centers.emplace_back(id++, centers[11].second);
  return centers;
}

TEST(CameraRanking, answersAsTheTreeAlongRowsOfPixels) {
  const std::vector<stitching::CameraCenter> centers = scatteredCenters();
  const stitching::TwoDTreeCameraFinder finder(centers);
  // The last count asks for more than the 32 cameras there are, so all of them have to come back.
  for (unsigned long k : {1ul, 2ul, 12ul, 40ul}) {
    stitching::CameraRanking ranking(finder, k);
    auto direct = finder.makeQuery();
    // rows of 2 cm pixels in blocks of 256, through the ties' places
    for (double y : {-5.0, 0.0, 7.9, 20.02, 31.6}) {
      for (double x = -3.0; x < 63.0; x += 0.02) {
        const Eigen::Vector2d point(x, y);
        // A block is 256 * 0.02 = 5.12 m long and its last pixel lies 5.1 m after its first.
        // Rounding adds up in x, so a block's start is told by a remainder below one pixel and not
        // by zero.
        if (std::fmod(x + 3.0, 5.12) < 0.02)
          ranking.startBlock(Eigen::AlignedBox2d(point, Eigen::Vector2d(x + 5.1, y)));
        std::vector<std::pair<double, unsigned long>> ranked;
        ranking.find(point, [&](const stitching::CameraRanking::Candidate& candidate) {
          ranked.emplace_back(candidate.squaredDistance, candidate.id);
          EXPECT_EQ(centers[candidate.center].first, candidate.id);
          return true;
        });
        // Distances, ids and their order must all agree exactly; DBL_MAX leaves the tree's search
        // without a limit on distance.
        ASSERT_EQ(ranked, finder.findNearestCameras(direct, point, k, DBL_MAX))
            << k << " " << x << " " << y;
      }
    }
    const Eigen::Vector2d nowhere(std::nan(""), 1.0);
    ranking.startBlock(Eigen::AlignedBox2d(nowhere, nowhere));
    std::size_t answered = 0;
    // No order is defined for NaN distances, so only the number of answers is compared. The count
    // is raised before it is returned, so the visitor never answers 0, which would end the walk.
    ranking.find(nowhere, [&](const stitching::CameraRanking::Candidate&) { return ++answered; });
    EXPECT_EQ(answered, finder.findNearestCameras(direct, nowhere, k, DBL_MAX).size());
  }
}

// The walk over the candidates stops where the visitor says.
TEST(CameraRanking, stopsWhereTheVisitorSays) {
  const stitching::TwoDTreeCameraFinder finder(scatteredCenters());
  stitching::CameraRanking ranking(finder, 12);
  const Eigen::Vector2d point(20.0, 10.0);
  ranking.startBlock(Eigen::AlignedBox2d(point, point));
  std::size_t visited = 0;
  // The candidate at which the visitor says stop has been visited too: the answers are 1 < 3, 2 <
  // 3, then 3 < 3, which makes three calls.
  ranking.find(point, [&](const stitching::CameraRanking::Candidate&) { return ++visited < 3; });
  EXPECT_EQ(visited, 3u);
}

TEST(CameraRanking, aLoneCameraAndNoCamera) {
  const auto ranked = [](stitching::CameraRanking& ranking, const Eigen::Vector2d& point) {
    std::vector<std::pair<double, unsigned long>> found;
    ranking.find(point, [&](const stitching::CameraRanking::Candidate& candidate) {
      found.emplace_back(candidate.squaredDistance, candidate.id);
      return true;
    });
    return found;
  };
  const stitching::TwoDTreeCameraFinder lone({{7, Eigen::Vector3d(1.0, 2.0, 30.0)}});
  stitching::CameraRanking ranking(lone, 2);
  ranking.startBlock(Eigen::AlignedBox2d(Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(4.0, 6.0)));
  using Found = std::vector<std::pair<double, unsigned long>>;
  // Squared distances in the plane: 1 + 4 = 5 here and 9 + 16 = 25 at the far corner. The camera's
  // height of 30 does not enter, and asking for two cameras yields the one there is.
  EXPECT_EQ(ranked(ranking, {0.0, 0.0}), (Found{{5.0, 7}}));
  EXPECT_EQ(ranked(ranking, {4.0, 6.0}), (Found{{25.0, 7}}));

  // Without cameras both startBlock and find still have to work, and the visitor is not called.
  const stitching::TwoDTreeCameraFinder none({});
  stitching::CameraRanking empty(none, 2);
  empty.startBlock(Eigen::AlignedBox2d(Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(1.0, 1.0)));
  EXPECT_TRUE(ranked(empty, {0.0, 0.0}).empty());
}

}  // namespace
