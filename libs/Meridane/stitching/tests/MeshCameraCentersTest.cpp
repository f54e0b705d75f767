#include "Meridane/stitching/include/stitching/MeshCameraCenters.h"

#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

namespace stitching = quarn::stitching;
using stitching::testing::CameraSetup;

Eigen::Matrix3d northUp(double west, double north, double gsd) {
  Eigen::Matrix3d pxToUnits;
  pxToUnits << gsd, 0.0, west, 0.0, -gsd, north, 0.0, 0.0, 1.0;
  return pxToUnits;
}

TEST(MeshCameraCenters, camerasStandWhereTheirRayMeetsTheMesh) {
  const quarn::surface::GroundMesh mesh = stitching::testing::levelMesh(
      {Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(100.0, 100.0)}, 12.0);
  std::vector<CameraSetup> setups(4);
  setups[0].position = {10.0, 20.0, 50.0};
  setups[1].position = {150.0, 20.0, 50.0};  // off the mesh
  setups[2].position = {50.0, 50.0, 50.0};
  setups[2].orientation = stitching::testing::downwardOrientation(90.0, 30.0);
  setups[3].position = {40.0, 40.0, 50.0};
  setups[3].enabled = false;
  const stitching::CameraMap cameras = stitching::testing::makeCameras(setups);
  const stitching::MeshGroundModel model(mesh, cameras, northUp(0.0, 100.0, 1.0), {}, false);

  const auto vertical = stitching::getCameraCenters(cameras, model, true);
  ASSERT_EQ(vertical.size(), 3u);
  EXPECT_EQ(vertical[0].first, 0u);
  EXPECT_TRUE(vertical[0].second.isApprox(Eigen::Vector3d(10.0, 20.0, 12.0)));
  EXPECT_EQ(vertical[1].second, Eigen::Vector3d::Zero());
  EXPECT_TRUE(vertical[2].second.isApprox(Eigen::Vector3d(50.0, 50.0, 12.0)));

  // along the axis: 38 m down, tilted 30 degrees towards the east
  const auto axial = stitching::getCameraCenters(cameras, model, false);
  ASSERT_EQ(axial.size(), 3u);
  EXPECT_TRUE(axial[0].second.isApprox(Eigen::Vector3d(10.0, 20.0, 12.0)));
  const Eigen::Vector3d direction = setups[2].orientation * Eigen::Vector3d::UnitZ();
  ASSERT_LT(direction.z(), 0.0);
  const Eigen::Vector3d expected = setups[2].position + (-38.0 / direction.z()) * direction;
  EXPECT_NEAR((axial[2].second - expected).norm(), 0.0, 1e-9);
  EXPECT_NEAR(std::abs(expected.x() - 50.0) + std::abs(expected.y() - 50.0),
              38.0 * std::tan(30.0 * M_PI / 180.0), 1e-9);
}

}  // namespace
