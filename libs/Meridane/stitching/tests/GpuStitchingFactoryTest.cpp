/*
 * Checks how per-camera data is turned into the dense arrays of a GPU run, and how a run is
 * refused when it lacks a source of heights or is asked for too early. The two conversions are
 * called directly on small inputs, each followed by an input that must be rejected with
 * InvalidInputError. The two run tests use minimal scenes, as the refusal is expected before any
 * tile is processed: one form answers with a null pointer and a log line, the other throws.
 */
#include "Meridane/stitching/include/stitching/GpuStitchingFactory.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"
#include "Meridane/stitching/include/stitching/GpuStitchingRun.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

using quarn::colorbalance::BalanceFunctor;
using quarn::log::LogLevel;

TEST(GpuStitchingFactory, inputsInTheEnginesForms) {
  const std::vector<Eigen::Vector2d> positions = quarn::stitching::gpuCameraPositions(
      4, {{1, Eigen::Vector3d(10, 20, 30)}, {3, Eigen::Vector3d(-1, -2, -3)}});
  // The result has one entry per id from 0 to 3. Ids 0 and 2 have no position and stay zero, and
  // the height of the others is dropped.
  const std::vector<Eigen::Vector2d> expected = {Eigen::Vector2d::Zero(), Eigen::Vector2d(10, 20),
                                                 Eigen::Vector2d::Zero(), Eigen::Vector2d(-1, -2)};
  EXPECT_EQ(positions, expected);
  EXPECT_THROW(quarn::stitching::gpuCameraPositions(2, {{2, Eigen::Vector3d::Zero()}}),
               quarn::stitching::InvalidInputError);

  // Two bands; camera 1 has no model, camera 2 uses block 2.
  std::vector<BalanceFunctor> functors(2);
  // Band 0 holds the values 0 to 17 and band 1 holds 100 to 117, so a mixed-up band or block
  // shows. Block 2 with 6 parameters starts at 12, giving camera 2 the values 112 to 117 in band
  // 1.
  for (std::size_t b = 0; b < 2; ++b) {
    functors[b].parameterCount = 6;
    functors[b].modelIndex = {0, -1, 2};
    functors[b].coefficients =
        (Eigen::VectorXd::LinSpaced(18, 0.0, 17.0).array() + double(b) * 100.0).matrix();
  }
  const std::vector<quarn::stitching::BalanceMatrix> matrices =
      quarn::stitching::gpuBalanceMatrices(3, functors);
  ASSERT_EQ(matrices.size(), 3u);
  for (Eigen::Index k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(matrices[0].col(k), functors[k].coefficients.segment(0, 6));
    EXPECT_EQ(matrices[1].col(k), (Eigen::VectorXd(6) << 1, 0, 0, 0, 0, 0).finished());
    EXPECT_EQ(matrices[2].col(k), functors[k].coefficients.segment(12, 6));
  }
  // Block 3 would need coefficients 18 to 23, past the 18 that exist.
  functors[1].modelIndex = {0, -1, 3};
  EXPECT_THROW(quarn::stitching::gpuBalanceMatrices(3, functors),
               quarn::stitching::InvalidInputError);
}

TEST(GpuStitchingFactory, theDsmFormRefusesARunWithoutItsLoader) {
  const quarn::stitching::CameraMap cameras;
  const quarn::stitching::Tiler tiler(100, 100, 50, 0, "EPSG:32615", Eigen::Matrix3d::Identity());
  const quarn::stitching::DsmGroundModelInputData ground;
  const quarn::stitching::Settings::Gpu gpu;  // no DSM loader
  const quarn::stitching::BlenderParameters blender;
  quarn::vulkan::VulkanBase base({});  // never reached
  const quarn::testing::LogCapture log(LogLevel::DEBUG);
  EXPECT_EQ(quarn::stitching::makeGpuStitching(cameras, tiler, {}, {}, false, false, {}, ground,
                                               gpu, nullptr, 1, blender, false, "", base),
            nullptr);
  EXPECT_EQ(log.count(LogLevel::ERROR), 1u);
  EXPECT_EQ(log.count(LogLevel::ERROR, "DSM loader for GPU not valid"), 1u);
}

TEST(GpuStitchingFactory, theDefaultBackendMakesNoRunBeforeItsSetUp) {
  const quarn::stitching::CameraMap cameras = quarn::stitching::testing::makeCameras({{}});
  const quarn::stitching::Tiler tiler(100, 100, 50, 0, "EPSG:32615", Eigen::Matrix3d::Identity());
  const quarn::surface::GroundMesh mesh;
  quarn::stitching::DsmGroundModelInputData ground;
  // With a mesh set, the missing DSM loader of the default settings is not what stops the run.
  ground.mesh = &mesh;
  const quarn::stitching::Settings::Gpu gpu;
  const quarn::stitching::BlenderParameters blender;
  const quarn::stitching::TileImageMap tileImages;
  const quarn::stitching::CameraPositions centers;
  const std::vector<BalanceFunctor> balance;
  const std::string noDebugTiles;
  const quarn::stitching::GpuRunInputs inputs{cameras, tiler,   tileImages, centers,      false,
                                              false,   balance, ground,     gpu,          nullptr,
                                              1,       blender, false,      noDebugTiles, true};
  EXPECT_THROW(quarn::stitching::makeDefaultGpuBackend()->makeRun(inputs), std::logic_error);
}

}  // namespace
