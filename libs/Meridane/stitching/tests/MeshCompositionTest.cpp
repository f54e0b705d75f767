#include "Meridane/stitching/src/meshComposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "WrittenRasters.h"

namespace {

namespace stitching = quarn::stitching;
using quarn::image::Image;
using stitching::Tiler;

// One band of 10 + column + 2 row over 80 x 60 pixels.
std::vector<std::unique_ptr<quarn::image::ImageBase>> rampCapture() {
  auto image = std::make_unique<Image<unsigned char>>();
  image->allocate(1, 60, 80, true, 0);
  for (long r = 0; r < 60; ++r)
    for (long c = 0; c < 80; ++c)
      image->layers[0].data(r, c) = static_cast<unsigned char>(10 + c + 2 * r);
  std::vector<std::unique_ptr<quarn::image::ImageBase>> images;
  images.push_back(std::move(image));
  return images;
}

// Three nadir cameras of 80 x 60 pixels at 20 m over the level ground at 2 m, each seeing
// 16 x 12 m; a mosaic of 200 x 300 pixels of 0.1 m in one tile, so that each capture is loaded
// once. The ground is a flat DSM or a flat mesh of two faces.
struct FlatRun {
  stitching::CameraMap cameras;
  Tiler tiler = Tiler(200, 300, 200, 300, "EPSG:32615", [] {
    Eigen::Matrix3d m;
    m << 0.1, 0, 499985.0, 0, -0.1, 4000010.0, 0, 0, 1;
    return m;
  }());
  quarn::surface::GroundMesh mesh = stitching::testing::levelMesh(
      {Eigen::Vector2d(499980.0, 3999985.0), Eigen::Vector2d(500020.0, 4000015.0)}, 2.0);
  stitching::DsmGroundModelInputData ground;
  quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
  stitching::BlenderParameters blender;
  stitching::PanSharpener panSharpener{false, false, false};
  std::unique_ptr<stitching::RadiometryWrapper> radiometry;
  double coverage = 0.0;
  std::vector<std::pair<std::string, double>> durations;

  explicit FlatRun(bool onMesh) {
    for (const double x : {-6.0, 0.5, 7.0}) {
      stitching::testing::CameraSetup setup;
      // off the half-pixel grid, so that no pixel centre maps onto an image border exactly
      setup.position = Eigen::Vector3d(500000.0137 + x, 4000000.0271 + 0.3 * x, 22.0 + 0.011 * x);
      setup.focal = 100.0;
      setup.rows = 60;
      setup.cols = 80;
      setup.bands = {stitching::testing::band(quarn::image::BandType::RED)};
      const unsigned long id = cameras.size();
      cameras[id] =
          stitching::testing::makeCamera(setup, "image" + std::to_string(id), rampCapture());
    }
    if (onMesh) {
      ground.mesh = &mesh;
    } else {
      ground.dsmTileFunction = [](const Tiler::TileInfo& tile, stitching::ElevationTile& heights) {
        heights.setConstant(tile.height, tile.width, 2.0f);
        return true;
      };
    }
    blender.blenderType = stitching::BlenderType::LINEAR;
    blender.numImages = 2;
  }

  template <typename G>
  stitching::CompositionStatus compose(const std::string& folder, bool sequential,
                                       unsigned long threads) {
    std::vector<stitching::CameraCenter> centers;
    for (const auto& [id, camera] : cameras) centers.emplace_back(id, camera->adjustedLocation());
    const stitching::TwoDTreeCameraFinder finder(centers);
    return stitching::cpuStitchingProcessing<unsigned char, G, stitching::TwoDTreeCameraFinder>(
        rigs, cameras, ground, tiler, {0}, finder, 0.1, 1.0, {}, {}, blender,
        [](float) { return true; }, {}, threads, false, sequential, folder + "/mosaic.tif",
        folder + "/dsm.tif", {}, {}, radiometry, {}, coverage, durations, panSharpener);
  }
};

TEST(MeshComposition, aFlatMeshComposesAsTheFlatDsmInEitherMode) {
  const velmora::sys::testing::TemporaryFolder folder;
  const std::string dsmFolder = folder.file("dsm"), meshFolder = folder.file("mesh"),
                    sequentialFolder = folder.file("sequential");
  for (const std::string& path : {dsmFolder, meshFolder, sequentialFolder})
    std::filesystem::create_directories(path);
  FlatRun dsm(false), mesh(true), sequential(true);
  ASSERT_EQ(dsm.compose<stitching::DsmGroundModel>(dsmFolder, false, 4),
            stitching::CompositionStatus::COMPOSED);
  ASSERT_EQ(mesh.compose<stitching::MeshGroundModel>(meshFolder, false, 4),
            stitching::CompositionStatus::COMPOSED);
  ASSERT_EQ(sequential.compose<stitching::MeshGroundModel>(sequentialFolder, true, 4),
            stitching::CompositionStatus::COMPOSED);

  const auto dsmMosaic = stitching::testing::readBand(dsmFolder + "/mosaic.tif", 1);
  const auto meshMosaic = stitching::testing::readBand(meshFolder + "/mosaic.tif", 1);
  const auto meshAlpha = stitching::testing::readBand(meshFolder + "/mosaic.tif", 2);
  ASSERT_EQ(meshMosaic.rows(), 200);
  ASSERT_EQ(meshMosaic.cols(), 300);
  EXPECT_TRUE(
      (meshMosaic == stitching::testing::readBand(sequentialFolder + "/mosaic.tif", 1)).all());
  EXPECT_TRUE((meshAlpha == stitching::testing::readBand(dsmFolder + "/mosaic.tif", 2)).all());
  // the same cameras and weights; only the projection's last digits may differ
  EXPECT_LE((meshMosaic - dsmMosaic).abs().maxCoeff(), 1.0);
  EXPECT_LT((meshMosaic - dsmMosaic).abs().mean(), 0.05);
  const double covered = double((meshAlpha > 0).count()) / double(meshAlpha.size());
  EXPECT_GT(covered, 0.5);
  EXPECT_LT(covered, 1.0);
  EXPECT_NEAR(mesh.coverage, covered, 1e-9);
  EXPECT_NEAR(dsm.coverage, covered, 1e-9);

  // the elevation raster: the mesh's height wherever the mosaic has data
  const auto heights = stitching::testing::readBand(meshFolder + "/dsm.tif", 1);
  ASSERT_EQ(heights.rows(), 200);
  for (long r = 0; r < 200; r += 9)
    for (long c = 0; c < 300; c += 7)
      EXPECT_EQ(heights(r, c), meshAlpha(r, c) > 0 ? 2.0 : -10000.0) << r << " " << c;
}

}  // namespace

namespace {

// A face naming a neighbour the mesh does not have: the walk's std::out_of_range in a mapping
// worker ends the run with the step's failure, not the process, and leaves no output behind.
TEST(MeshComposition, aBrokenMeshInAWorkerFailsTheRunWithEight) {
  const velmora::sys::testing::TemporaryFolder folder;
  FlatRun run(true);
  for (auto& [id, face] : run.mesh.faces())
    for (std::uint64_t& neighbor : face.neighbors)
      if (neighbor != 0) neighbor = 999;
  for (const bool sequential : {false, true}) {
    SCOPED_TRACE(sequential);
    FlatRun broken(true);
    broken.mesh = run.mesh;
    EXPECT_EQ(broken.compose<stitching::MeshGroundModel>(folder.path(), sequential, 8),
              quarn::stitching::CompositionStatus::STEP_FAILED);
    EXPECT_FALSE(stitching::testing::exists(folder.file("mosaic.tif")));
    EXPECT_FALSE(stitching::testing::exists(folder.file("dsm.tif")));
  }
}

}  // namespace

namespace {

// Blender parameters without a blender, or without a mapping layer, are refused before the
// pipeline starts, on either ground model, and no output is written.
TEST(MeshComposition, blendersThatCannotBlendAreRefusedBeforeAnyOutput) {
  struct Case {
    stitching::BlenderType type;
    std::uint64_t images;
    std::string named;
  };
  const Case cases[] = {
      {static_cast<stitching::BlenderType>(5), 2, "blenderType"},
      {static_cast<stitching::BlenderType>(-1), 2, "blenderType"},
      {stitching::BlenderType::NADIRS, 0, "numImages"},
  };
  const velmora::sys::testing::TemporaryFolder folder;
  for (const Case& c : cases) {
    for (const bool onMesh : {true, false}) {
      SCOPED_TRACE(c.named + (onMesh ? " on the mesh" : " on the DSM"));
      FlatRun run(onMesh);
      run.blender.blenderType = c.type;
      run.blender.numImages = c.images;
      try {
        if (onMesh)
          run.compose<stitching::MeshGroundModel>(folder.path(), false, 4);
        else
          run.compose<stitching::DsmGroundModel>(folder.path(), false, 4);
        ADD_FAILURE() << "accepted";
      } catch (const stitching::InvalidInputError& error) {
        EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
      }
      EXPECT_FALSE(stitching::testing::exists(folder.file("mosaic.tif")));
      EXPECT_FALSE(stitching::testing::exists(folder.file("dsm.tif")));
    }
  }
}

}  // namespace

namespace {

// All bits set in a mapping layer means no camera: a camera of that id or beyond is refused
// before the run writes anything; the id below it is mapped.
TEST(MeshComposition, cameraIdsBeyondTheMappingLayersAreRefused) {
  const velmora::sys::testing::TemporaryFolder folder;
  for (const unsigned long last : {0xFFFFFFFFul, 0x100000000ul, 0xFFFFFFFEul}) {
    SCOPED_TRACE(last);
    FlatRun run(true);
    auto node = run.cameras.extract(run.cameras.rbegin()->first);
    node.key() = last;
    run.cameras.insert(std::move(node));
    if (last < 0xFFFFFFFFul) {
      EXPECT_EQ(run.compose<stitching::MeshGroundModel>(folder.path(), false, 4),
                stitching::CompositionStatus::COMPOSED);
      continue;
    }
    EXPECT_THROW(run.compose<stitching::MeshGroundModel>(folder.path(), false, 4),
                 stitching::InvalidInputError);
    EXPECT_FALSE(stitching::testing::exists(folder.file("mosaic.tif")));
    EXPECT_FALSE(stitching::testing::exists(folder.file("dsm.tif")));
  }
}

}  // namespace
