#include "Meridane/stitching/src/captureLastTiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

namespace stitching = quarn::stitching;
namespace testing = stitching::testing;
using stitching::Tiler;

// A 200 m square at 1 m per pixel in tiles of 20 pixels; a nadir capture of 800 x 600 pixels at
// focal 1000 from 100 m sees 80 x 60 m around the centre, widened by 8 m: pixels 52 to 148 across
// and 62 to 138 down.
struct Scene {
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
  EXPECT_EQ(backwards.begin()->second, reversed.size() - 1 - scene.tiler.getTileId(62, 52));

  // a pit 100 m deep doubles the lowest footprint: 160 x 120 m widened by 16 m
  scene.mesh.vertices().front().payload.position.z() = -100.0;
  const auto deeper =
      stitching::lastTilesOfCaptures(cameras, &scene.mesh, scene.tiler, scene.tileIds);
  ASSERT_EQ(deeper.size(), 1u);
  EXPECT_EQ(deeper.begin()->second, scene.tiler.getTileId(176, 196));
}

TEST(CaptureLastTiles, capturesWithoutAKnownFootprintAreNotNamed) {
  const Scene scene;
  testing::CameraSetup horizon = nadirFrom(100.0);
  horizon.orientation = testing::downwardOrientation(0.0, 80.0);  // the upper rows see the sky
  testing::CameraSetup disabled = nadirFrom(100.0);
  disabled.enabled = false;
  testing::CameraSetup far = nadirFrom(100.0);
  far.position.x() = 1000.0;  // meets no tile
  const stitching::CameraMap cameras = testing::makeCameras({horizon, disabled, far});
  EXPECT_TRUE(
      stitching::lastTilesOfCaptures(cameras, &scene.mesh, scene.tiler, scene.tileIds).empty());

  const stitching::CameraMap seen = testing::makeCameras({nadirFrom(100.0)});
  const quarn::surface::GroundMesh empty;
  EXPECT_TRUE(stitching::lastTilesOfCaptures(seen, &empty, scene.tiler, scene.tileIds).empty());
  EXPECT_TRUE(stitching::lastTilesOfCaptures(seen, nullptr, scene.tiler, scene.tileIds).empty());
}

}  // namespace
