/*
 * Maps one tile of a sloped mesh under a single tilted camera, samples the camera's capture
 * through that mapping and compares each pixel with a pinhole projection worked out by hand. The
 * mapping step fills the layers of camera ids and the projection cache, and the sampling step
 * reads both together with the same ground model, so the two must run in this order on the same
 * objects.
 */
#include "Meridane/stitching/src/meshTileSampling.h"

#include <gtest/gtest.h>

#include <vector>

#include <Eigen/Geometry>

#include "Meridane/stitching/include/stitching/MeshCameraCenters.h"
#include "Meridane/stitching/src/meshTileMapping.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

namespace stitching = quarn::stitching;
using quarn::image::Image;
using stitching::MeshGroundModel;
using stitching::Tiler;

// One layer of 10 + column + 2 row: linear, so a radial kernel averages it to about its value
// at the kernel's centre.
std::vector<std::unique_ptr<quarn::image::ImageBase>> rampCapture(long rows, long cols) {
  auto image = std::make_unique<Image<float>>();
  image->allocate(1, rows, cols, true, 0.0f);
  for (long r = 0; r < rows; ++r)
    for (long c = 0; c < cols; ++c) image->layers[0].data(r, c) = float(10 + c + 2 * r);
  // The pointers are move-only, so the vector can't be built from an initializer list.
  std::vector<std::unique_ptr<quarn::image::ImageBase>> images;
  images.push_back(std::move(image));
  return images;
}

// A mapped tile over a sloped two-face mesh under one tilted camera: every sampled pixel holds
// the capture's value where the pinhole camera sees the pixel's point on the mesh.
TEST(MeshTileSampling, mappedPixelsTakeTheCaptureWhereItSeesTheirFace) {
  quarn::surface::GroundMesh mesh;
  // Both faces take their corners from this one plane, so the formula gives the exact mesh height
  // at any point inside the square, whichever face holds it.
  const auto height = [](double x, double y) { return 5.0 + 0.1 * x + 0.05 * y; };
  const auto vertex = [&](double x, double y) {
    return mesh.addVertex({Eigen::Vector3d(x, y, height(x, y)), 0});
  };
  const std::uint64_t a = vertex(0, 0), b = vertex(40, 0), c = vertex(40, 40), d = vertex(0, 40);
  mesh.addFace(a, b, c, {});
  mesh.addFace(a, c, d, {});
  stitching::testing::CameraSetup setup;
  setup.position = Eigen::Vector3d(20.0, 20.0, 30.0);
  setup.orientation = stitching::testing::downwardOrientation(30.0, 10.0);
  setup.focal = 100.0;
  setup.rows = 150;
  setup.cols = 200;
  setup.bands = {stitching::testing::band(quarn::image::BandType::RED)};
  stitching::CameraMap cameras;
  // The raster has to match the 150 rows and 200 columns of the setup, since the mapping decides
  // by the frame what the sampling then reads.
  cameras[0] = stitching::testing::makeCamera(setup, "image", rampCapture(150, 200));
  Eigen::Matrix3d pxToUnits;
  pxToUnits << 0.5, 0.0, 0.0, 0.0, -0.5, 40.0, 0.0, 0.0, 1.0;
  // Pixel centres run from 10.5 * 0.5 = 5.25 m to 69.5 * 0.5 = 34.75 m on both axes, well inside
  // the 40 m mesh, so a pixel without a camera can only be one outside the frame.
  const Tiler::TileInfo tile{10, 10, 60, 60};
  MeshGroundModel model(mesh, cameras, pxToUnits, tile, true);
  const stitching::TwoDTreeCameraFinder finder(stitching::getCameraCenters(cameras, model, true));
  stitching::BlenderParameters parameters;
  parameters.blenderType = stitching::BlenderType::LINEAR;
  auto blender = stitching::makeBlender<float>(parameters, 60, 60, 1, 0.5);
  stitching::ThreadSafeProjectionDataCache projection;
  stitching::MappingData mapping;
  ASSERT_TRUE(stitching::createMapping(
      tile, cameras, model, finder, projection, [](float) { return true; }, 2, false, *blender,
      mapping));
  // The sampling writes into one raster per mapping layer, each allocated to the tile's size
  // beforehand.
  std::vector<Image<float>> sampled(mapping.layers.size());
  for (Image<float>& image : sampled) image.allocate(1, 60, 60, true, 0.0f);
  quarn::geocamera::RigManager rigManager{quarn::cameradb::CameraXmlStrings{}};
  const std::map<unsigned long, std::vector<double>> gsds = {{0, {0.3}}};
  ASSERT_TRUE(stitching::fillComposedImage(
      tile, rigManager, projection.get(), cameras, gsds, 0.5, mapping, model,
      [](float) { return true; }, 2, sampled, nullptr));

  const quarn::geocamera::GeolocatedCamera& camera = *cameras.at(0);
  int checked = 0;
  for (long r = 0; r < 60; ++r) {
    for (long col = 0; col < 60; ++col) {
      const std::size_t cell = std::size_t(r * 60 + col);
      const Eigen::Vector2d map =
          (pxToUnits * Eigen::Vector3d(col + 10.5, r + 10.5, 1.0)).hnormalized();
      const Eigen::Vector3d ground(map.x(), map.y(), height(map.x(), map.y()));
      const Eigen::Vector2d image =
          camera.focalLength() *
              (camera.adjustedOrientation().conjugate() * (ground - camera.adjustedLocation()))
                  .hnormalized() +
          camera.imageCenter().cast<double>();
      // Rounding to the nearest pixel index accepts x from just above -0.5 to just below 199.5, so
      // a point slightly outside the first pixel still counts as seen.
      const bool seen = std::lround(image.x()) >= 0 && std::lround(image.x()) < 200 &&
                        std::lround(image.y()) >= 0 && std::lround(image.y()) < 150;
      ASSERT_EQ(mapping.layers[0][cell], seen ? 0 : -1) << r << " " << col;
      // away from the image border the kernel is not clipped
      if (!seen || image.x() < 4 || image.y() < 4 || image.x() > 196 || image.y() > 146) continue;
      // Pixel (c, r) has its centre at (c + 0.5, r + 0.5), hence the half pixel taken off before
      // the ramp is applied: image point (100.5, 75.5) gives 10 + 100 + 2 * 75 = 260.
      EXPECT_NEAR(sampled[0].layers[0].data(r, col),
                  10.0 + (image.x() - 0.5) + 2 * (image.y() - 0.5), 0.1)
          << r << " " << col;
      ++checked;
    }
  }
  // Without this floor the test would pass even if nearly all of the 3600 pixels were skipped as
  // unseen or near the border.
  EXPECT_GT(checked, 1000);
}

}  // namespace
