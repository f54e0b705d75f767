#include "Meridane/stitching/testing/OcclusionReference.h"

#include <cmath>
#include <limits>

#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace quarn::stitching::testing {

namespace {

// The ideal pinhole pixel of `point`, rounded half away from zero; false behind the camera or
// outside the image.
bool pinholeTakes(const geocamera::GeolocatedCamera& camera, const Eigen::Vector3d& point) {
  const Eigen::Vector3d local =
      camera.adjustedOrientation().inverse() * (point - camera.adjustedLocation());
  if (!(local.z() > 0.0)) return false;
  const double x = camera.focalLength() * local.x() / local.z() + double(camera.cols()) * 0.5;
  const double y = camera.focalLength() * local.y() / local.z() + double(camera.rows()) * 0.5;
  const double column = std::round(x);
  const double row = std::round(y);
  return column >= 0.0 && column < double(camera.cols()) && row >= 0.0 &&
         row < double(camera.rows());
}

}  // namespace

std::string dom1Path() {
  return sharedData("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");
}

CameraMap lowObliqueCameras(const ObliqueSetup& setup) {
  std::vector<CameraSetup> setups;
  const double tilt = std::atan2(setup.distance, setup.height) * 180.0 / M_PI;
  for (int i = 0; i < setup.count; ++i) {
    const double heading = 360.0 * i / setup.count;
    const double radians = heading * M_PI / 180.0;
    CameraSetup camera;
    camera.position << setup.target -
                           setup.distance * Eigen::Vector2d(std::sin(radians), std::cos(radians)),
        setup.targetHeight + setup.height;
    camera.orientation = downwardOrientation(heading, tilt);
    camera.focal = setup.focal;
    camera.rows = setup.rows;
    camera.cols = setup.cols;
    setups.push_back(camera);
  }
  return makeCameras(setups);
}

bool marchBlocked(const ElevationTile& heights, const MosaicGrid& grid,
                  const Eigen::Vector3d& camera, const Eigen::Vector3d& ground) {
  Eigen::Vector3d high = camera;
  Eigen::Vector3d low = ground;
  if (high.z() < low.z()) std::swap(high, low);
  const double length = (low.head<2>() - high.head<2>()).norm();
  const double pixelSize = grid.pixelsToUnits(0, 0);
  const double stop = length - pixelSize;
  if (!(stop > 0.0)) return false;
  const Eigen::Vector3d direction = (low - high) / length;  // horizontal part of unit length
  // The ray over the grid in pixels: p(t) = origin + t velocity, t in units along the ground.
  const Eigen::Matrix2d toPixels = grid.pixelsToUnits.topLeftCorner<2, 2>().inverse();
  const Eigen::Vector2d origin =
      toPixels * (high.head<2>() - grid.pixelsToUnits.topRightCorner<2, 1>());
  const Eigen::Vector2d velocity = toPixels * direction.head<2>();

  // Cell by cell (Amanatides and Woo): the next whole column and row crossings.
  long column = static_cast<long>(std::floor(origin.x()));
  long row = static_cast<long>(std::floor(origin.y()));
  const long stepColumn = velocity.x() > 0.0 ? 1 : -1;
  const long stepRow = velocity.y() > 0.0 ? 1 : -1;
  const auto firstCrossing = [](double start, double speed, long cell) {
    if (speed == 0.0) return std::numeric_limits<double>::infinity();
    const double boundary = speed > 0.0 ? double(cell + 1) : double(cell);
    return (boundary - start) / speed;
  };
  double nextColumn = firstCrossing(origin.x(), velocity.x(), column);
  double nextRow = firstCrossing(origin.y(), velocity.y(), row);
  const double columnPitch =
      velocity.x() != 0.0 ? std::abs(1.0 / velocity.x()) : std::numeric_limits<double>::infinity();
  const double rowPitch =
      velocity.y() != 0.0 ? std::abs(1.0 / velocity.y()) : std::numeric_limits<double>::infinity();
  double leave = 0.0;
  while (leave < stop) {
    leave = std::min({nextColumn, nextRow, stop});
    if (row >= 0 && row < grid.rows && column >= 0 && column < grid.cols) {
      const float cell = heights(row, column);
      // The ray falls all the way, so it is lowest where it leaves the cell.
      if (std::isfinite(cell) && high.z() + leave * direction.z() <= cell) return true;
    }
    if (nextColumn < nextRow) {
      column += stepColumn;
      nextColumn += columnPitch;
    } else {
      row += stepRow;
      nextRow += rowPitch;
    }
  }
  return false;
}

cv::Mat bruteForceHoles(const CameraMap& cameras, const ElevationTile& heights,
                        const MosaicGrid& grid) {
  cv::Mat view(int(grid.rows), int(grid.cols), CV_8UC1,
               cv::Scalar(static_cast<int>(GroundView::UNSEEN)));
  for (long r = 0; r < grid.rows; ++r) {
    for (long c = 0; c < grid.cols; ++c) {
      if (!std::isfinite(heights(r, c))) continue;
      const Eigen::Vector3d ground(grid.pixelCentre(r, c).x(), grid.pixelCentre(r, c).y(),
                                   heights(r, c));
      bool taken = false;
      bool seen = false;
      for (const auto& [id, camera] : cameras) {
        if (!camera->enabled() || !pinholeTakes(*camera, ground)) continue;
        taken = true;
        if (!marchBlocked(heights, grid, camera->adjustedLocation(), ground)) {
          seen = true;
          break;
        }
      }
      if (taken) {
        view.at<std::uint8_t>(int(r), int(c)) =
            static_cast<std::uint8_t>(seen ? GroundView::SEEN : GroundView::HOLE);
      }
    }
  }
  return view;
}

}  // namespace quarn::stitching::testing
