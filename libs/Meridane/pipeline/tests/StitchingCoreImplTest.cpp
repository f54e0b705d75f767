/*
 * Checks the mosaic geometry and configuration parsing of StitchingCoreImpl on small hand-computed
 * inputs. Each test builds its own core, so none depends on another's order or state.
 */
#include "Meridane/pipeline/composition/StitchingCoreImpl.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "Common/utils/Config.h"

namespace {

using quarn::pipeline::StitchingCoreImpl;

TEST(StitchingCoreImpl, sizesTheMosaicInWidthAndHeight) {
  const StitchingCoreImpl core;
  const quarn::pipeline::MosaicSize size = core.getCompositeImageDimensionsAndGsd(
      {Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(100.4, 50.5)}, 1.0, 0.0, 0.0);
  // Sizes round to the nearest pixel: 100.4 gives 100, and the half in 50.5 goes up to 51.
  EXPECT_EQ(size.width, 100);
  EXPECT_EQ(size.height, 51);
  EXPECT_EQ(size.gsd, 1.0);

  const quarn::surface::Box2d nothing =
      core.getCompositeImageBoundingBox(quarn::pipeline::CameraMap(), quarn::surface::Plane());
  // Without cameras the lower corner stays at DBL_MAX, which marks the box as empty.
  EXPECT_EQ(nothing.first, Eigen::Vector2d::Constant(DBL_MAX));
  const quarn::surface::Box2d limits =
      core.getCompositeImageLimits({Eigen::Vector3d(1.0, 2.0, 3.0), Eigen::Vector3d(5.0, 4.0, 0.0)},
                                   quarn::surface::Plane(), 1.0);
  // The positions span 1 to 5 and 2 to 4; that whole box grows by 3 on each side, not each
  // position by its own z.
  EXPECT_EQ(limits.first, Eigen::Vector2d(-2.0, -1.0));
  EXPECT_EQ(limits.second, Eigen::Vector2d(8.0, 7.0));
}

TEST(StitchingCoreImpl, tileGridOfTheMosaic) {
  const std::unique_ptr<quarn::pipeline::TileGrid> grid =
      StitchingCoreImpl().makeTileGrid(9000, 10000, 4096);
  EXPECT_EQ(grid->tileId(4095, 4096), 1u);
  // Three tiles a side make 8 the last id; its window is cut at the mosaic's edge, 9000 - 8192 =
  // 808 wide.
  const quarn::pipeline::PixelWindow last = grid->tileWindow(8);
  EXPECT_EQ(last.x, 8192);
  EXPECT_EQ(last.y, 8192);
  EXPECT_EQ(last.width, 808);
  EXPECT_EQ(last.height, 1808);
}

TEST(StitchingCoreImpl, readsTheConfigurationIntoThePipelinesRecords) {
  quarn::config::Config config;
  ASSERT_TRUE(
      config.addFromString("[blender]\nblender_type = Nadirs\n[pipeline]\ntile_size = 1024"));
  quarn::pipeline::StitchingSettings settings;
  quarn::pipeline::ColorBalanceParameters colorBalance;
  quarn::pipeline::BlenderParameters blender;
  StitchingCoreImpl().parseConfig(config, settings, colorBalance, blender);
  EXPECT_EQ(blender.blenderType, quarn::pipeline::BlenderType::NADIRS);
  EXPECT_EQ(settings.tileSize, 1024u);
}

}  // namespace
