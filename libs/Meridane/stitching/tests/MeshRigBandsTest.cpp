#include "Meridane/stitching/include/stitching/MeshGroundModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>

#include "Meridane/geocamera/RigManager.h"
#include "Meridane/geocamera/testing/CaptureTestSupport.h"
#include "Meridane/stitching/include/stitching/ImageProjection.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Meridane/stitching/testing/SyntheticTruth.h"
#include "Velmora/sys/testing/SharedData.h"

namespace {

namespace stitching = quarn::stitching;
using stitching::MeshGroundModel;

// A grid of 10 x 10 cells of 20 m, two faces each, over an undulating ground.
quarn::surface::GroundMesh undulatingMesh() {
  quarn::surface::GroundMesh mesh;
  constexpr int kCells = 10;
  std::vector<std::uint64_t> ids;
  for (int i = 0; i <= kCells; ++i) {
    for (int j = 0; j <= kCells; ++j) {
      const double x = -80.0 + 20.0 * j;
      const double y = 120.0 - 20.0 * i;
      const double z = 4.0 * std::sin(x / 35.0) + 3.0 * std::cos(y / 25.0) + 0.05 * x;
      ids.push_back(mesh.addVertex({Eigen::Vector3d(x, y, z), 0}));
    }
  }
  const auto at = [&ids](int i, int j) { return ids[std::size_t(i * (kCells + 1) + j)]; };
  for (int i = 0; i < kCells; ++i) {
    for (int j = 0; j < kCells; ++j) {
      // counter-clockwise seen from above: south-west, south-east, north-east, then north-west
      mesh.addFace(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), {});
      mesh.addFace(at(i + 1, j), at(i, j + 1), at(i, j), {});
    }
  }
  return mesh;
}

Eigen::Vector2d projectWithOpenCv(const stitching::testing::OpenCvView& view,
                                  const Eigen::Vector3d& point) {
  const std::vector<cv::Point3d> points = {cv::Point3d(point.x(), point.y(), point.z())};
  std::vector<cv::Point2d> projected;
  cv::projectPoints(points, view.rvec, view.tvec, view.cameraMatrix, view.distortion, projected);
  return {projected[0].x, projected[0].y};
}

// The five band cameras of a MicaSense capture, each with its own lens, rotation and offset in the rig:
// the band pixels that the cached homographies give are where OpenCV projects the mesh point
// through that band's pose and distortion.
TEST(MeshRigBands, bandPointsFromTheFaceHomographiesMatchOpenCvInEveryLens) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::vector<std::string> files = stitching::testing::micaSenseCapture(1);
  quarn::geocamera::RigManager manager(quarn::geocamera::testing::builtInDatabase());
  const std::optional<unsigned long> rigId =
      quarn::geocamera::testing::registerRig(manager, files);
  ASSERT_TRUE(rigId.has_value());
  quarn::geocamera::RigManager::ProcessCaptureFlags flags;
  flags.loadImages = false;
  flags.createThumbnail = false;
  std::unique_ptr<quarn::geocamera::GeolocatedCamera> capture =
      manager.processCapture(files, manager.getRig(*rigId).getBands(),
                             quarn::image::StorageType::UINT16, *rigId, flags);
  ASSERT_NE(capture, nullptr);
  ASSERT_EQ(capture->numGeometries(), 5u);
  // the database places every band at the rig's centre, unrotated: give each band the few
  // centimetres and the fraction of a degree by which an aligned rig sets them apart
  quarn::geocamera::GeolocatedCamera::Fields fields;
  fields.geometries = capture->getGeometries();
  for (std::size_t band = 0; band < fields.geometries.size(); ++band) {
    if (band == capture->getFeaturesImageIndex()) continue;  // the rig's reference
    const double b = static_cast<double>(band);
    fields.geometries[band].rigRelativeRotation =
        Eigen::AngleAxisd((0.3 + 0.2 * b) * M_PI / 180.0,
                          Eigen::Vector3d(1.0, b - 2.0, 0.5).normalized())
            .toRotationMatrix();
    fields.geometries[band].rigRelativeTranslation = Eigen::Vector3d(0.02 * (b - 2.0), 0.015 * b, 0.0);
  }
  fields.focalLength = capture->focalLength();
  fields.rows = capture->rows();
  fields.cols = capture->cols();
  fields.filenames = capture->filenames();
  fields.rigId = capture->rigId();
  fields.bands = capture->bands();
  fields.storageType = capture->storageType();
  fields.featuresImageIndex = capture->getFeaturesImageIndex();
  stitching::CameraMap cameras;
  cameras[0] = std::make_unique<quarn::geocamera::GeolocatedCamera>(
      std::move(fields), quarn::geocamera::GeoCameraThumbnail{}, 0);
  cameras[0]->setAdjustedValues(true, Eigen::Vector3d(20.0, 25.0, 110.0),
                                stitching::testing::downwardOrientation(30.0, 12.0));
  const quarn::geocamera::GeolocatedCamera& camera = *cameras.at(0);
  std::vector<stitching::testing::OpenCvView> views;
  for (std::size_t band = 0; band < 5; ++band)
    views.push_back(stitching::testing::openCvView(camera, band));

  const quarn::surface::GroundMesh mesh = undulatingMesh();
  Eigen::Matrix3d pxToUnits;
  pxToUnits << 0.1, 0.0, -80.0, 0.0, -0.1, 120.0, 0.0, 0.0, 1.0;
  MeshGroundModel model(mesh, cameras, pxToUnits, {0, 0, 2000, 2000}, true);
  MeshGroundModel::Cache cache;
  std::mt19937 random(41);
  std::uniform_int_distribution<long> pick(0, 1999);
  std::vector<int> checked(5, 0);
  double worst = 0.0;
  for (int n = 0; n < 4000; ++n) {
    const long row = pick(random), col = pick(random);
    const Eigen::Vector2d pixel = model.pixelPosition(row, col);
    const Eigen::Vector2d map = model.mapPosition(pixel);
    Eigen::Vector3d ground;
    Eigen::Vector2d image;
    if (!model.mapPixelToFace(row, col, pixel, map, ground, 0, image, cache)) continue;
    Eigen::Vector2d again;
    std::vector<Eigen::Vector2d> bands;
    ASSERT_TRUE(model.mapPixelToBands(row, col, 0, again, bands, cache));
    EXPECT_EQ(again, image);
    ASSERT_EQ(bands.size(), 5u);
    for (std::size_t band = 0; band < 5; ++band) {
      const quarn::image::Dimensions& size = camera.getGeometries()[band].dimensions;
      const Eigen::Vector2d expected = projectWithOpenCv(views[band], ground);
      // the lens models are fitted over the image: compare where the band sees the point
      if (!stitching::insideBandImage(expected, size)) continue;
      const double error = (bands[band] - expected).norm();
      worst = std::max(worst, error);
      EXPECT_LT(error, 0.01) << "band " << band << " at " << expected.transpose();
      // the ray-by-ray projection of the DSM agrees with OpenCV's on the band's pose
      EXPECT_LT((stitching::projectToBand(camera, band, ground) - expected).norm(), 1e-6);
      ++checked[band];
    }
  }
  RecordProperty("worstBandPointErrorPx", std::to_string(worst));
  for (std::size_t band = 0; band < 5; ++band) EXPECT_GT(checked[band], 300) << band;
  // several faces, each with its own homographies
  EXPECT_GT(cache.bandHomographies.size(), 20u);
}

}  // namespace
