#include "Meridane/stitching/include/stitching/MeshCameraCenters.h"

#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

namespace stitching = quarn::stitching;
using quarn::log::LogLevel;
using stitching::testing::CameraSetup;

Eigen::Matrix3d northUp(double west, double north, double gsd) {
  Eigen::Matrix3d pxToUnits;
  pxToUnits << gsd, 0.0, west, 0.0, -gsd, north, 0.0, 0.0, 1.0;
  return pxToUnits;
}

TEST(MeshCameraCenters, camerasStandWhereTheirRayMeetsTheMesh) {
  const quarn::surface::GroundMesh mesh = stitching::testing::levelMesh(
      {Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(100.0, 100.0)}, 12.0);
  std::vector<CameraSetup> setups(3);
  setups[0].position = {10.0, 20.0, 50.0};
  setups[1].position = {50.0, 50.0, 50.0};
  setups[1].orientation = stitching::testing::downwardOrientation(90.0, 30.0);
  setups[2].position = {40.0, 40.0, 50.0};
  setups[2].enabled = false;
  const stitching::CameraMap cameras = stitching::testing::makeCameras(setups);
  const stitching::MeshGroundModel model(mesh, cameras, northUp(0.0, 100.0, 1.0), {}, false);

  const quarn::testing::LogCapture log(LogLevel::WARNING);
  const auto vertical = stitching::getCameraCenters(cameras, model, true);
  ASSERT_EQ(vertical.size(), 2u);
  EXPECT_EQ(vertical[0].first, 0u);
  EXPECT_TRUE(vertical[0].second.isApprox(Eigen::Vector3d(10.0, 20.0, 12.0)));
  EXPECT_EQ(vertical[1].first, 1u);
  EXPECT_TRUE(vertical[1].second.isApprox(Eigen::Vector3d(50.0, 50.0, 12.0)));

  // along the axis: 38 m down, tilted 30 degrees towards the east
  const auto axial = stitching::getCameraCenters(cameras, model, false);
  ASSERT_EQ(axial.size(), 2u);
  EXPECT_TRUE(axial[0].second.isApprox(Eigen::Vector3d(10.0, 20.0, 12.0)));
  const Eigen::Vector3d direction = setups[1].orientation * Eigen::Vector3d::UnitZ();
  ASSERT_LT(direction.z(), 0.0);
  const Eigen::Vector3d expected = setups[1].position + (-38.0 / direction.z()) * direction;
  EXPECT_NEAR((axial[1].second - expected).norm(), 0.0, 1e-9);
  EXPECT_NEAR(std::abs(expected.x() - 50.0) + std::abs(expected.y() - 50.0),
              38.0 * std::tan(30.0 * M_PI / 180.0), 1e-9);
  EXPECT_EQ(log.count(LogLevel::WARNING), 0u);
}

// A ray that misses the mesh does not put the camera at the map's origin: an axis that misses
// falls back to the ground straight below, and a camera with no face below it (off the mesh,
// or under it: only faces in front of the camera count) stands at its own X, Y at the median
// height of the mesh's corners. Each fallback is a WARNING naming the camera.
TEST(MeshCameraCenters, aRayThatMissesTheMeshFallsBackWithAWarning) {
  // corners at 10, 10, 30 and 30 m: the upper median is 30
  quarn::surface::GroundMesh mesh;
  const auto vertex = [&mesh](double x, double y, double z) {
    return mesh.addVertex({Eigen::Vector3d(x, y, z), 0});
  };
  const std::uint64_t a = vertex(0.0, 0.0, 10.0), b = vertex(100.0, 0.0, 10.0),
                      c = vertex(100.0, 100.0, 30.0), d = vertex(0.0, 100.0, 30.0);
  mesh.addFace(a, b, c, {});
  mesh.addFace(a, c, d, {});
  struct Case {
    const char* name;
    Eigen::Vector3d position;
    double tiltDeg;  // towards the east
    bool vertical;
    Eigen::Vector3d expected;
    std::size_t warnings;
  };
  const Case cases[] = {
      // looking at the horizon from over the mesh: the ground below, at 10 + 20 * 50 / 100 m
      {"axis above the horizon", {50.0, 50.0, 80.0}, 100.0, false, {50.0, 50.0, 20.0}, 1},
      {"axis past the mesh", {90.0, 50.0, 80.0}, 60.0, false, {90.0, 50.0, 20.0}, 1},
      {"off the mesh, vertical", {150.0, 20.0, 80.0}, 0.0, true, {150.0, 20.0, 30.0}, 1},
      {"off the mesh, axis", {150.0, 20.0, 80.0}, 0.0, false, {150.0, 20.0, 30.0}, 2},
      {"under the mesh", {20.0, 20.0, 5.0}, 0.0, true, {20.0, 20.0, 30.0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CameraSetup> setups(1);
    setups[0].position = c.position;
    setups[0].orientation = stitching::testing::downwardOrientation(90.0, c.tiltDeg);
    const stitching::CameraMap cameras = stitching::testing::makeCameras(setups);
    const stitching::MeshGroundModel model(mesh, cameras, northUp(0.0, 100.0, 1.0), {}, false);
    const quarn::testing::LogCapture log(LogLevel::WARNING);
    const auto centers = stitching::getCameraCenters(cameras, model, c.vertical);
    ASSERT_EQ(centers.size(), 1u);
    EXPECT_NEAR((centers[0].second - c.expected).norm(), 0.0, 1e-9) << centers[0].second;
    EXPECT_EQ(log.count(LogLevel::WARNING, "Camera 0 "), c.warnings);
  }

  // without faces there is no height to fall back to
  const quarn::surface::GroundMesh empty;
  std::vector<CameraSetup> setups(1);
  const stitching::CameraMap cameras = stitching::testing::makeCameras(setups);
  const stitching::MeshGroundModel model(empty, cameras, northUp(0.0, 100.0, 1.0), {}, false);
  EXPECT_THROW(stitching::getCameraCenters(cameras, model, true), stitching::InvalidInputError);
}

}  // namespace
