#include "Meridane/stitching/src/meshObservations.h"

#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

namespace stitching = quarn::stitching;
using stitching::MeshGroundModel;

// A nadir camera of 4000 x 3000 pixels (diagonal 5000) at 100 m over a level mesh at 0: a mosaic
// pixel of 0.1 m spans 2 image pixels.
struct Scene {
  quarn::surface::GroundMesh mesh = stitching::testing::levelMesh(
      {Eigen::Vector2d(-200.0, -200.0), Eigen::Vector2d(200.0, 200.0)}, 0.0);
  stitching::CameraMap cameras;
  Eigen::Matrix3d pxToUnits;
  Scene() {
    stitching::testing::CameraSetup setup;
    setup.position = Eigen::Vector3d(0.0, 0.0, 100.0);
    setup.focal = 2000.0;
    setup.rows = 3000;
    setup.cols = 4000;
    cameras = stitching::testing::makeCameras({setup});
    pxToUnits << 0.1, 0.0, -100.0, 0.0, -0.1, 100.0, 0.0, 0.0, 1.0;
  }
};

TEST(MeshObservations, anObservationWeighsItsDistanceFromTheImageBorder) {
  Scene scene;
  MeshGroundModel model(scene.mesh, scene.cameras, scene.pxToUnits, {0, 0, 2000, 2000}, true);
  MeshGroundModel::Cache cache;
  struct Case {
    long row, col;
    double weight;  // before the view factor
  };
  // window pixel (row, col) lands on image pixel (2 col + 1, 2 row - 499); e is its distance
  // from the nearest image border
  const std::vector<Case> cases = {
      {1000, 1000, 2.0 * 1499 / 5000},  // near the image centre: e = 1499
      {750, 1000, 2.0 * 1001 / 5000},   // image row 1001
      {250, 1000, 0.001},               // image row 1: the least weight
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const Eigen::Vector2d pixel = model.pixelPosition(c.row, c.col);
    const Eigen::Vector2d map = model.mapPosition(pixel);
    Eigen::Vector3d ground;
    Eigen::Vector2d image;
    ASSERT_TRUE(model.mapPixelToFace(c.row, c.col, pixel, map, ground, 0, image, cache));
    const Eigen::Vector3d view = (scene.cameras.at(0)->adjustedLocation() - ground).normalized();
    const auto observation = quarn::colorbalance::meshObservation(
        model, cache, c.row, c.col, {7, 9, 2000, 2000}, 0, image, view, false);
    ASSERT_TRUE(observation);
    EXPECT_EQ(observation->imageId, 0);
    EXPECT_EQ(observation->location.row(), c.row + 7);
    EXPECT_EQ(observation->location.col(), c.col + 9);
    EXPECT_NEAR(observation->weight, c.weight * view.z() * view.z(), 1e-9);
    ASSERT_EQ(observation->layerPixels.size(), 1u);
    EXPECT_NEAR((observation->layerPixels[0] - image).norm(), 0.0, 1e-6);
    EXPECT_NEAR(
        (observation->imageCoordinates - (image - Eigen::Vector2d(2000, 1500)) / 2000.0).norm(),
        0.0, 1e-12);
  }
}

TEST(MeshObservations, theVerticalCentreOfANadirCameraIsItsImageCentre) {
  Scene scene;
  MeshGroundModel model(scene.mesh, scene.cameras, scene.pxToUnits, {0, 0, 2000, 2000}, true);
  MeshGroundModel::Cache cache;
  const Eigen::Vector2d pixel = model.pixelPosition(1000, 1000);
  Eigen::Vector3d ground;
  Eigen::Vector2d image;
  ASSERT_TRUE(
      model.mapPixelToFace(1000, 1000, pixel, model.mapPosition(pixel), ground, 0, image, cache));
  // the position is read at the image point given, here the image centre
  const Eigen::Vector2d centre = scene.cameras.at(0)->imageCenter().cast<double>();
  for (const bool vertical : {false, true}) {
    const auto observation = quarn::colorbalance::meshObservation(
        model, cache, 1000, 1000, {}, 0, centre, Eigen::Vector3d::UnitZ(), vertical);
    ASSERT_TRUE(observation);
    EXPECT_NEAR(observation->imageCoordinates.norm(), 0.0, 1e-9) << vertical;
  }
}

}  // namespace
