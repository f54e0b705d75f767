/*
 * Runs the load step of the mesh ground model over a small mosaic and checks what a tile receives:
 * a window clipped to the mosaic, a face grid of that size with nothing looked up, and the run's
 * own mesh. One context carries the tiler, the cameras and the progress helper through all the
 * loads, and the flag behind the progress callback turns the last load into a cancelled one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Meridane/stitching/include/stitching/MeshGroundModel.h"
#include "Meridane/stitching/src/tilePipeline.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "WrittenRasters.h"

namespace {

namespace stitching = quarn::stitching;
using stitching::MeshGroundModel;
using stitching::Tiler;

// The load step on the mesh: the tile's window and a model over the run's mesh whose face grid
// is the tile's size, every cell not looked up yet.
TEST(MeshTileLoading, everyTileGetsAFreshFaceGridOfItsClippedSize) {
  const Tiler tiler = stitching::testing::utmTiler(250, 350, 100);  // 3 x 4 tiles
  const quarn::surface::GroundMesh mesh = stitching::testing::levelMesh(
      {Eigen::Vector2d(500000, 3999800), Eigen::Vector2d(500075, 4000000)},
      12.0);  // 150 pixels wide
  stitching::DsmGroundModelInputData input;
  input.mesh = &mesh;
  const stitching::CameraMap cameras;
  // Captured by reference below, so clearing it later cancels a load through the same helper and
  // task.
  bool goOn = true;
  stitching::ThreadSafeProgressHelper progress([&](float) { return goOn; }, 12, 4);
  const stitching::TileContext context{cameras, tiler, tiler.getPxToUnitsMatrix(), &progress};
  stitching::LoadTileTask<MeshGroundModel> load(context, input);

  struct Case {
    unsigned long id;
    Tiler::TileInfo window;
  };
  // Id 7 is row 1, column 3 of the tile grid: offsets 100 and 300, the width cut to 350 - 300 =
  // 50. Id 12 is one past the last tile and loads as an empty window with an empty grid, not as a
  // failure.
  const std::vector<Case> cases = {{0, {0, 0, 100, 100}},
                                   {3, {0, 300, 100, 50}},
                                   {7, {100, 300, 100, 50}},
                                   {11, {200, 300, 50, 50}},
                                   {12, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    stitching::TileData<unsigned char, MeshGroundModel> tile;
    ASSERT_TRUE(load(c.id, tile));
    EXPECT_EQ(tile.status, quarn::stitching::CompositionStatus::COMPOSED);
    const Tiler::TileInfo& window = tile.tileInfo;
    EXPECT_EQ(std::vector<long>({window.rowOffset, window.colOffset, window.height, window.width}),
              std::vector<long>(
                  {c.window.rowOffset, c.window.colOffset, c.window.height, c.window.width}));
    ASSERT_TRUE(tile.groundModel);
    EXPECT_EQ(tile.groundModel->faceGrid(),
              std::vector<std::int32_t>(std::size_t(c.window.height * c.window.width),
                                        MeshGroundModel::kNotLookedUp));
    // Equal addresses show that the model refers to the caller's mesh, which therefore has to
    // outlive the tiles.
    EXPECT_EQ(&tile.groundModel->mesh(), &mesh);
  }
  // the model sees the mesh through the tile's own window
  stitching::TileData<float, MeshGroundModel> tile;
  ASSERT_TRUE(load(5, tile));
  std::uint64_t last = 0;
  EXPECT_DOUBLE_EQ(tile.groundModel->pixelToGround(0, 0, last), 12.0);    // 50.25 m east
  EXPECT_TRUE(std::isnan(tile.groundModel->pixelToGround(0, 99, last)));  // 99.75 m east

  goOn = false;
  stitching::TileData<unsigned char, MeshGroundModel> stopped;
  EXPECT_FALSE(load(1, stopped));
  EXPECT_EQ(stopped.status, quarn::stitching::CompositionStatus::CANCELLED);
}

}  // namespace
