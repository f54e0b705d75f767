/*
 * Checks how the last tile that needs each capture is found, given the order in which the tiles
 * run. One estimate comes from the widened box of a capture's footprint, a tighter one from
 * mapping which captures really serve each cell, and a final step merges the two. Results are
 * positions in the run order, not tile ids; the two coincide only when tiles run in id order. The
 * rule throughout is that an estimate may be too late but never too early, and a capture whose
 * last tile cannot be told is left out of the result.
 */
#include "Meridane/stitching/src/captureLastTiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "Meridane/stitching/include/stitching/CameraFinders.h"
#include "Meridane/stitching/include/stitching/MeshCameraCenters.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/src/captureMappedTiles.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

namespace stitching = quarn::stitching;
namespace testing = stitching::testing;
using stitching::Tiler;

// A 200 m square at 1 m per pixel in tiles of 20 pixels; a nadir capture of 800 x 600 pixels at
// focal 1000 from 100 m sees 80 x 60 m around the centre, widened by 8 m: pixels 52 to 148 across
// and 62 to 138 down.
struct Scene {
  // The members build on one another in declaration order: the tiler and the mesh need the box,
  // and the id list needs the tiler's tile count, 10 x 10 = 100. Reordering them would read a
  // member before it is initialised.
  stitching::Box box{Eigen::Vector2d(-100.0, -100.0), Eigen::Vector2d(100.0, 100.0)};
  Tiler tiler{200, 200, 20, 20, "EPSG:32615", stitching::getPixelsToUnitsTransform(box, 1.0)};
  quarn::surface::GroundMesh mesh = testing::levelMesh(box, 0.0);
  std::vector<unsigned long> tileIds = std::vector<unsigned long>(tiler.numberTiles());

  Scene() { std::iota(tileIds.begin(), tileIds.end(), 0ul); }
};

testing::CameraSetup nadirFrom(double height) {
  testing::CameraSetup setup;
  setup.position = Eigen::Vector3d(0.0, 0.0, height);
  return setup;
}

// Forwards, the last tile met is the one at the box's far corner, row 138 and column 148.
// Backwards it is the one at the near corner, row 62 and column 52.
TEST(CaptureLastTiles, aCaptureLastsUntilTheLastTileItsWidenedBoxMeetsInRunOrder) {
  Scene scene;
  const stitching::CameraMap cameras = testing::makeCameras({nadirFrom(100.0)});
  const auto inOrder = stitching::lastTilesOfCaptures(cameras, &scene.mesh, scene.tiler,
                                                      scene.tileIds);
  ASSERT_EQ(inOrder.size(), 1u);
  EXPECT_EQ(inOrder.begin()->second, scene.tiler.getTileId(138, 148));

  std::vector<unsigned long> reversed(scene.tileIds.rbegin(), scene.tileIds.rend());
  const auto backwards =
      stitching::lastTilesOfCaptures(cameras, &scene.mesh, scene.tiler, reversed);
  ASSERT_EQ(backwards.size(), 1u);
  // In the reversed list the tile with id t stands at position size - 1 - t, so the expected value
  // is converted from an id to a position.
  EXPECT_EQ(backwards.begin()->second, reversed.size() - 1 - scene.tiler.getTileId(62, 52));

  // a pit 100 m deep doubles the lowest footprint: 160 x 120 m widened by 16 m
  scene.mesh.vertices().front().payload.position.z() = -100.0;
  // One lowered vertex is enough, since the lowest ground counts for the whole footprint. From 200
  // m the half sizes are 80 + 16 and 60 + 16 m, so the box ends at column 100 + 96 = 196 and row
  // 100 + 76 = 176.
  const auto deeper =
      stitching::lastTilesOfCaptures(cameras, &scene.mesh, scene.tiler, scene.tileIds);
  ASSERT_EQ(deeper.size(), 1u);
  EXPECT_EQ(deeper.begin()->second, scene.tiler.getTileId(176, 196));
}

// A capture missing from the result means that no last tile is known for it, so callers must not
// read its absence as "finished".
TEST(CaptureLastTiles, capturesWithoutAKnownFootprintAreNotNamed) {
  const Scene scene;
  testing::CameraSetup horizon = nadirFrom(100.0);
  horizon.orientation = testing::downwardOrientation(0.0, 80.0);  // the upper rows see the sky
  testing::CameraSetup disabled = nadirFrom(100.0);
  disabled.enabled = false;
  testing::CameraSetup far = nadirFrom(100.0);
  // Its widened box spans x from 952 to 1048, far outside the scene, which ends at 100.
  far.position.x() = 1000.0;  // meets no tile
  const stitching::CameraMap cameras = testing::makeCameras({horizon, disabled, far});
  EXPECT_TRUE(
      stitching::lastTilesOfCaptures(cameras, &scene.mesh, scene.tiler, scene.tileIds).empty());

  const stitching::CameraMap seen = testing::makeCameras({nadirFrom(100.0)});
  const quarn::surface::GroundMesh empty;
  // An empty mesh and a null one are treated alike: without ground there is no footprint, even for
  // a capture that looks straight down.
  EXPECT_TRUE(stitching::lastTilesOfCaptures(seen, &empty, scene.tiler, scene.tileIds).empty());
  EXPECT_TRUE(stitching::lastTilesOfCaptures(seen, nullptr, scene.tiler, scene.tileIds).empty());
}

// A strip of nadir captures 10 m apart from 100 m, each seeing 80 x 60 m: every footprint covers
// the others, while the mapping's two nearest cameras keep the inner three to 20 m each.
std::vector<testing::CameraSetup> strip() {
  // The inner captures at -10, 0 and 10 are among the two nearest only within 10 m of their own x.
  // At x = 12, for instance, the nearest two are 10 and 20, so the one at 0 is no longer used.
  std::vector<testing::CameraSetup> setups;
  for (const double x : {-20.0, -10.0, 0.0, 10.0, 20.0}) {
    testing::CameraSetup setup = nadirFrom(100.0);
    setup.position.x() = x;
    setups.push_back(setup);
  }
  return setups;
}

// Two inputs per cell are what separates the mapped estimate from the boxed one in the strip.
stitching::BlenderParameters twoInputs() {
  stitching::BlenderParameters blender;
  blender.blenderType = stitching::BlenderType::NADIRS;
  blender.numImages = 2;
  return blender;
}

// Per capture, the position in `tileIds` of the last tile whose own mapping serves it.
std::map<unsigned long, std::size_t> servedLastTiles(const Scene& scene,
                                                     const stitching::CameraMap& cameras,
                                                     const stitching::TwoDTreeCameraFinder& finder,
                                                     const std::vector<unsigned long>& tileIds) {
  // Later tiles overwrite earlier ones, so once the loop ends each capture holds the last position
  // that used it.
  std::map<unsigned long, std::size_t> last;
  for (std::size_t position = 0; position < tileIds.size(); ++position) {
    const Tiler::TileInfo tile = scene.tiler.getTileInfo(tileIds[position]);
    stitching::MeshGroundModel model(scene.mesh, cameras, scene.tiler.getPxToUnitsMatrix(), tile,
                                     true);
    auto blender = stitching::makeBlender<unsigned char>(twoInputs(), tile.height, tile.width, 1,
                                                         1.0);
    // The cache is created anew for each tile; one shared between tiles would still name captures
    // from earlier tiles and move their last position too far back.
    stitching::ThreadSafeProjectionDataCache served;
    stitching::MappingData mapping;
    EXPECT_TRUE(stitching::createMapping(tile, cameras, model, finder, served,
                                         [](float) { return true; }, 1, false, *blender,
                                         mapping));
    for (const auto& entry : served.get()) last[entry.first] = position;
  }
  return last;
}

// The reference comes from running each tile's own mapping. The estimate must lie between that
// position and the boxed one: below it, a capture would be given up while a tile still samples it;
// above the boxed one, it would gain nothing.
TEST(CaptureMappedTiles, noTileAfterItsMappedLastTileSamplesACaptureAndMostGoSooner) {
  Scene scene;
  const stitching::CameraMap cameras = testing::makeCameras(strip());
  stitching::DsmGroundModelInputData ground;
  ground.mesh = &scene.mesh;
  const stitching::MeshGroundModel whole(scene.mesh, cameras, scene.tiler.getPxToUnitsMatrix(),
                                         {}, false);
  const stitching::TwoDTreeCameraFinder finder(
      stitching::getCameraCenters(cameras, whole, true));
  std::vector<unsigned long> reversed(scene.tileIds.rbegin(), scene.tileIds.rend());
  for (const std::vector<unsigned long>& order : {scene.tileIds, reversed}) {
    const auto boxed = stitching::lastTilesOfCaptures(cameras, &scene.mesh, scene.tiler, order);
    const auto served = servedLastTiles(scene, cameras, finder, order);
    // Both thread counts must meet the same bounds, so splitting the work may not lose a capture's
    // later tiles.
    for (const unsigned long threads : {1ul, 4ul}) {
      const auto mapped = stitching::lastMappedTilesOfCaptures<unsigned char>(
          cameras, ground, scene.tiler, order, finder, twoInputs(), 1.0, threads, false);
      ASSERT_EQ(mapped.size(), cameras.size());
      std::size_t sooner = 0;
      for (const auto& [id, position] : served) {
        SCOPED_TRACE(id);
        EXPECT_GE(mapped.at(id), position);
        EXPECT_LE(mapped.at(id), boxed.at(id));
        sooner += mapped.at(id) < boxed.at(id);
      }
      // The three inner captures serve narrow strips although their boxes cover much more, so at
      // least these must finish earlier than their boxes say.
      EXPECT_GE(sooner, 3u);
    }
  }
}

TEST(CaptureMappedTiles, withoutMeshServedCellsOrAWorkingMeshNothingIsNamed) {
  Scene scene;
  testing::CameraSetup disabled = nadirFrom(100.0);
  disabled.enabled = false;
  testing::CameraSetup far = nadirFrom(100.0);
  far.position.x() = 1000.0;  // serves no cell
  const stitching::CameraMap cameras = testing::makeCameras({nadirFrom(100.0), disabled, far});
  const stitching::MeshGroundModel whole(scene.mesh, cameras, scene.tiler.getPxToUnitsMatrix(),
                                         {}, false);
  const stitching::TwoDTreeCameraFinder finder(
      stitching::getCameraCenters(cameras, whole, true));
  const quarn::surface::GroundMesh empty;
  stitching::DsmGroundModelInputData ground;
  // Only the mesh pointer changes between calls; cameras, tiles and finder stay the same, so any
  // difference in the result comes from the mesh.
  const auto mappedOn = [&](const quarn::surface::GroundMesh* mesh) {
    ground.mesh = mesh;
    return stitching::lastMappedTilesOfCaptures<unsigned char>(
        cameras, ground, scene.tiler, scene.tileIds, finder, twoInputs(), 1.0, 2, false);
  };
  // One entry remains out of three captures, and the next check confirms that it belongs to the
  // first.
  EXPECT_EQ(mappedOn(&scene.mesh).size(), 1u);
  EXPECT_EQ(mappedOn(&scene.mesh).count(cameras.begin()->first), 1u);
  EXPECT_TRUE(mappedOn(&empty).empty());
  EXPECT_TRUE(mappedOn(nullptr).empty());
  // a walk through a neighbour the mesh lacks throws: the tiles' own mapping reports it
  quarn::surface::GroundMesh broken = scene.mesh;
  // Links of 0 are left as they are, and all others are pointed at a face id that does not exist.
  // This is done on a copy, so the scene's own mesh stays intact.
  for (auto& [id, face] : broken.faces())
    for (std::uint64_t& neighbor : face.neighbors)
      if (neighbor != 0) neighbor = 999;
  // The exception must not leave the call, even with two threads at work; the result is simply
  // empty, which leaves the boxed estimate in force.
  EXPECT_TRUE(mappedOn(&broken).empty());
}

TEST(CaptureMappedTiles, mappedTilesOnlyLowerTheCapturesTheBoxesName) {
  std::map<unsigned long, std::size_t> lastTiles{{1, 5}, {2, 7}, {3, 9}};
  // Capture 1 drops from 5 to 3, and 2 keeps 7 because the mapped 8 is later. Capture 3 has no
  // mapped value and keeps 9, and 4 is not added because the boxes never named it.
  stitching::lowerToMappedTiles(lastTiles, {{1, 3}, {2, 8}, {4, 2}});
  EXPECT_EQ(lastTiles, (std::map<unsigned long, std::size_t>{{1, 3}, {2, 7}, {3, 9}}));
}

}  // namespace
