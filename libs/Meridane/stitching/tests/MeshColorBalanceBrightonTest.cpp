// The colour balance of the brighton survey on a level ground mesh, through the stage and the
// CPU composition on the mesh: the nearest two captures of every overlap agree better after it.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <ogr_geometry.h>

#include "Meridane/stitching/src/colorBalanceProcessing.h"
#include "Meridane/stitching/src/meshComposition.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/FootprintUnion.h"
#include "Meridane/stitching/testing/MeshCpuRun.h"
#include "Meridane/stitching/testing/MosaicReference.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

namespace stitching = quarn::stitching;
namespace testing = quarn::stitching::testing;
using stitching::MeshGroundModel;
using stitching::Tiler;
using stitching::TwoDTreeCameraFinder;

// Runs the colour balance stage first and the composition second on one shared run object, then
// compares two figures from the same debug folder: the rank 0 / rank 1 difference without and with
// the balance. Both figures come from one run, so cameras, tiles and mesh are identical on either
// side.
TEST(MeshColorBalanceBrighton, theBalanceBringsTheOverlapsTogetherOnTheMesh) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const velmora::sys::testing::TemporaryFolder folder;
  const quarn::coordinates::ProjectedCoordinates utm(testing::kBrightonProjection);
  stitching::CameraMap cameras = testing::brightonCameras(utm);
  const auto covered = testing::footprintUnion(cameras, 0.0);
  OGREnvelope box;
  covered->getEnvelope(&box);
  constexpr long kCols = 800;
  // The pixel size follows from the fixed column count, so the run's cost does not grow with the
  // survey's extent: a box 200 m wide gives 0.25 m pixels.
  const double gsd = (box.MaxX - box.MinX) / double(kCols);
  Eigen::Matrix3d pxToUnits;
  // Pixel (0, 0) maps to the box's north-west corner; the negative term makes rows run southwards.
  pxToUnits << gsd, 0, box.MinX, 0, -gsd, box.MaxY, 0, 0, 1;
  // Rounded up so that the southern edge stays inside the raster: 90.1 m at 0.25 m is 360.4, hence
  // 361 rows.
  const auto rows = static_cast<long>(std::ceil((box.MaxY - box.MinY) / gsd));
  const Tiler tiler(rows, kCols, 256, 256, testing::kBrightonProjection, pxToUnits);
  // The 10 m margin keeps faces under the mosaic's border pixels.
  const quarn::surface::GroundMesh mesh =
      testing::levelMesh({Eigen::Vector2d(box.MinX - 10.0, box.MinY - 10.0),
                          Eigen::Vector2d(box.MaxX + 10.0, box.MaxY + 10.0)},
                         0.0);
  testing::MeshCpuRun run(cameras, tiler, mesh);

  // The first camera's bands stand for the whole survey, so the map must not be empty.
  const std::vector<quarn::image::Band> bands = cameras.begin()->second->bands();
  run.colorBalance.verticalCenter = true;
  const std::string debug = folder.file("debug");
  std::filesystem::create_directory(debug);
  run.colorBalance.debugTilesPath = debug;
  run.blender.blenderType = stitching::BlenderType::NADIRS;
  // Two images per pixel, because the measure compares rank 0 with rank 1.
  run.blender.numImages = 2;
  stitching::TileImageMap tileImages;
  double median = 0.0;
  // The extra parentheses keep the commas between the template arguments from splitting the
  // macro's arguments.
  ASSERT_EQ((quarn::colorbalance::colorBalanceProcessing<unsigned char, MeshGroundModel,
                                                         TwoDTreeCameraFinder>(
                run.rigs, cameras, bands.size(), bands, run.ground, tiler, run.gsd, run.tiles,
                run.finder, [](float) { return true; }, 8, false, nullptr, run.panSharpener,
                run.colorBalance, run.balance, tileImages, median)),
            quarn::stitching::CompositionStatus::COMPOSED);
  // One balance entry per band must exist before composing.
  ASSERT_EQ(run.balance.size(), bands.size());
  ASSERT_EQ(run.compose<unsigned char>(folder.path()), 0);

  const double before = testing::medianRankDifference(debug, "non_balanced_nearest");
  const double after = testing::medianRankDifference(debug, "nearest");
  RecordProperty("rankDifferenceBefore", std::to_string(before));
  RecordProperty("rankDifferenceAfter", std::to_string(after));
  std::cout << "on the mesh, median rank 0 / rank 1 difference: " << before << " unbalanced, "
            << after << " balanced\n";
  // Only the order is checked, strictly: a balance that changes nothing fails.
  EXPECT_LT(after, before);
  // Keeps a mosaic that is mostly empty from passing on a few overlaps.
  EXPECT_GT(run.coverage, 0.5);
}

}  // namespace
