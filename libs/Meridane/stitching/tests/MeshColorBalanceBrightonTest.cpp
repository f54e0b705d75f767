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

TEST(MeshColorBalanceBrighton, theBalanceBringsTheOverlapsTogetherOnTheMesh) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const velmora::sys::testing::TemporaryFolder folder;
  const quarn::coordinates::ProjectedCoordinates utm(testing::kBrightonProjection);
  stitching::CameraMap cameras = testing::brightonCameras(utm);
  const auto covered = testing::footprintUnion(cameras, 0.0);
  OGREnvelope box;
  covered->getEnvelope(&box);
  constexpr long kCols = 800;
  const double gsd = (box.MaxX - box.MinX) / double(kCols);
  Eigen::Matrix3d pxToUnits;
  pxToUnits << gsd, 0, box.MinX, 0, -gsd, box.MaxY, 0, 0, 1;
  const auto rows = static_cast<long>(std::ceil((box.MaxY - box.MinY) / gsd));
  const Tiler tiler(rows, kCols, 256, 256, testing::kBrightonProjection, pxToUnits);
  std::vector<unsigned long> tiles;
  for (unsigned long id = 0; id < tiler.numberTiles(); ++id) tiles.push_back(id);
  const quarn::surface::GroundMesh mesh = testing::levelMesh(
      {Eigen::Vector2d(box.MinX - 10.0, box.MinY - 10.0),
       Eigen::Vector2d(box.MaxX + 10.0, box.MaxY + 10.0)},
      0.0);
  stitching::DsmGroundModelInputData ground;
  ground.mesh = &mesh;
  std::vector<stitching::CameraCenter> centers;
  for (const auto& [id, camera] : cameras) centers.emplace_back(id, camera->adjustedLocation());
  const TwoDTreeCameraFinder finder(centers);

  quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
  const std::vector<quarn::image::Band> bands = cameras.begin()->second->bands();
  quarn::colorbalance::ColorBalanceParameters parameters;
  parameters.verticalCenter = true;
  const std::string debug = folder.file("debug");
  std::filesystem::create_directory(debug);
  parameters.debugTilesPath = debug;
  stitching::BlenderParameters blender;
  blender.blenderType = stitching::BlenderType::NADIRS;
  blender.numImages = 2;
  stitching::PanSharpener panSharpener(blender);
  std::vector<quarn::colorbalance::BalanceFunctor> functors;
  stitching::TileImageMap tileImages;
  double median = 0.0;
  ASSERT_EQ((quarn::colorbalance::colorBalanceProcessing<unsigned char, MeshGroundModel,
                                                         TwoDTreeCameraFinder>(
                rigs, cameras, bands.size(), bands, ground, tiler, gsd, tiles, finder,
                [](float) { return true; }, 8, false, nullptr, panSharpener, parameters,
                functors, tileImages, median)),
            0u);
  ASSERT_EQ(functors.size(), bands.size());

  std::unique_ptr<stitching::RadiometryWrapper> radiometry;
  double coverage = 0.0;
  std::vector<std::pair<std::string, double>> durations;
  ASSERT_EQ((stitching::cpuStitchingProcessing<unsigned char, MeshGroundModel,
                                               TwoDTreeCameraFinder>(
                rigs, cameras, ground, tiler, tiles, finder, gsd, 1.0, parameters, functors,
                blender, [](float) { return true; }, {}, 8, false, false,
                folder.file("mosaic.tif"), folder.file("dsm.tif"), {}, {}, radiometry, {},
                coverage, durations, panSharpener)),
            0);

  const double before = testing::medianRankDifference(debug, "non_balanced_nearest");
  const double after = testing::medianRankDifference(debug, "nearest");
  RecordProperty("rankDifferenceBefore", std::to_string(before));
  RecordProperty("rankDifferenceAfter", std::to_string(after));
  std::cout << "on the mesh, median rank 0 / rank 1 difference: " << before << " unbalanced, "
            << after << " balanced\n";
  EXPECT_LT(after, before);
  EXPECT_GT(coverage, 0.5);
}

}  // namespace
