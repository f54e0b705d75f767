/*
 * Finds the camera for each mosaic pixel by trying every enabled camera on every ground point.
 * groundPoints lays the grid out as one list, row by row, cameraTakes returns a flag per list
 * entry, and bruteForceNearestCameras keeps the smallest distance so far for each entry. Points,
 * flags, distances and the resulting image share that index, so the row order must stay the same
 * in all of them.
 */
#include "Meridane/stitching/testing/NearestCamera.h"

#include <opencv2/calib3d.hpp>

#include <cmath>
#include <limits>

#include "Meridane/stitching/testing/SyntheticTruth.h"

namespace quarn::stitching::testing {

std::vector<std::uint8_t> cameraTakes(const geocamera::GeolocatedCamera& camera,
                                      const std::vector<Eigen::Vector3d>& points) {
  std::vector<std::uint8_t> taken(points.size(), 0);
  const Eigen::Quaterniond toCamera = camera.adjustedOrientation().inverse();
  const double cols = double(camera.cols());
  const double rows = double(camera.rows());
  std::vector<cv::Point3d> inFront;
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Eigen::Vector3d local = toCamera * (points[i] - camera.adjustedLocation());
    // Written as a negation so that NaN fails as well: a point without a height is taken by no
    // camera.
    if (!(local.z() > 0.0)) continue;
    // The rounding widens the frame by half a pixel at the low side and cuts it at the high side.
    // With 800 columns, -0.4 and 799.4 are inside, -0.5 and 799.5 are not.
    const double column = std::round(camera.focalLength() * local.x() / local.z() + cols * 0.5);
    const double row = std::round(camera.focalLength() * local.y() / local.z() + rows * 0.5);
    if (column >= 0.0 && column < cols && row >= 0.0 && row < rows) {
      inFront.emplace_back(points[i].x(), points[i].y(), points[i].z());
      // The projection below sees just the points that passed, so their places in the full list
      // are kept to write the flags back.
      indices.push_back(i);
    }
  }
  if (inFront.empty()) return taken;
  const OpenCvView view = openCvView(camera);
  std::vector<cv::Point2d> pixels;
  cv::projectPoints(inFront, view.rvec, view.tvec, view.cameraMatrix, view.distortion, pixels);
  const auto& band = camera.getGeometries().front().dimensions;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    taken[indices[i]] = pixels[i].x >= 0.0 && pixels[i].x <= double(band.numCols()) &&
                        pixels[i].y >= 0.0 && pixels[i].y <= double(band.numRows());
  }
  return taken;
}

std::vector<Eigen::Vector3d> groundPoints(const MosaicGrid& grid, const ElevationTile& heights) {
  std::vector<Eigen::Vector3d> points;
  points.reserve(static_cast<std::size_t>(grid.rows * grid.cols));
  for (long r = 0; r < grid.rows; ++r) {
    for (long c = 0; c < grid.cols; ++c) {
      const Eigen::Vector2d centre = grid.pixelCentre(r, c);
      points.emplace_back(centre.x(), centre.y(), heights(r, c));
    }
  }
  return points;
}

cv::Mat bruteForceNearestCameras(const CameraMap& cameras, const MosaicGrid& grid, double height) {
  const std::vector<Eigen::Vector3d> ground =
      groundPoints(grid, ElevationTile::Constant(grid.rows, grid.cols, float(height)));
  cv::Mat chosen(int(grid.rows), int(grid.cols), CV_32SC1, cv::Scalar(-1));
  std::vector<double> nearest(ground.size(), std::numeric_limits<double>::infinity());
  for (const auto& [id, camera] : cameras) {
    if (!camera->enabled()) continue;
    const std::vector<std::uint8_t> taken = cameraTakes(*camera, ground);
    for (std::size_t i = 0; i < ground.size(); ++i) {
      // Height is left out of the distance, and its square is enough for comparing.
      const double distance = (camera->adjustedLocation() - ground[i]).head<2>().squaredNorm();
      // The strict comparison leaves a tie with the camera that comes first in the map.
      if (taken[i] != 0 && distance < nearest[i]) {
        nearest[i] = distance;
        chosen.ptr<std::int32_t>()[i] = static_cast<std::int32_t>(id);
      }
    }
  }
  return chosen;
}

}  // namespace quarn::stitching::testing
