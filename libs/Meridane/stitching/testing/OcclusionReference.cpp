/*
 * Works out by brute force which pixels of a DSM the cameras see, and makes the ring of oblique
 * cameras for it. bruteForceHoles gets the points and the flags from groundPoints and cameraTakes,
 * then lets marchBlocked walk the ray of each taken point until some camera has a clear one.
 * Heights and grid must have the same size, as one row-by-row index serves both.
 */
#include "Meridane/stitching/testing/OcclusionReference.h"

#include <cmath>
#include <limits>

#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/NearestCamera.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace quarn::stitching::testing {

std::string dom1Path() {
  return sharedData("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");
}

CameraMap lowObliqueCameras(const ObliqueSetup& setup) {
  std::vector<CameraSetup> setups;
  // The angle at the camera between straight down and the target: 60 across and 50 up give about
  // 50.2 degrees.
  const double tilt = std::atan2(setup.distance, setup.height) * 180.0 / M_PI;
  for (int i = 0; i < setup.count; ++i) {
    const double heading = 360.0 * i / setup.count;
    const double radians = heading * M_PI / 180.0;
    CameraSetup camera;
    // The camera stands back from the target against its heading. Heading 0 puts it 60 units
    // south, looking north; a count of 3 adds headings 120 and 240.
    camera.position << setup.target -
                           setup.distance * Eigen::Vector2d(std::sin(radians), std::cos(radians)),
        setup.targetHeight + setup.height;
    camera.orientation = downwardOrientation(heading, tilt);
    camera.focal = setup.focal;
    camera.rows = setup.rows;
    camera.cols = setup.cols;
    setups.push_back(camera);
  }
  const std::string prefix = setup.folder.empty() ? "image" : setup.folder + "/image";
  CameraMap cameras;
  for (std::size_t i = 0; i < setups.size(); ++i)
    cameras[i] = makeCamera(setups[i], prefix + std::to_string(i));
  return cameras;
}

bool marchBlocked(const ElevationTile& heights, const MosaicGrid& grid,
                  const Eigen::Vector3d& camera, const Eigen::Vector3d& ground) {
  Eigen::Vector3d high = camera;
  Eigen::Vector3d low = ground;
  // Starting from the higher end makes the ray fall in either case, which the height test in the
  // loop relies on.
  if (high.z() < low.z()) std::swap(high, low);
  const double length = (low.head<2>() - high.head<2>()).norm();
  const double pixelSize = grid.pixelsToUnits(0, 0);
  const double stop = length - pixelSize;
  // A ray no longer than a pixel on the ground has no cells left to test. Leaving here also keeps
  // a vertical ray from dividing by a zero length below.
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
  // Distance along the ground to the first cell border. From 2.25 in cell 2, speed 0.5 reaches
  // border 3 after 1.5, and speed -0.5 reaches border 2 after 0.5. An axis without movement gets
  // infinity and is never stepped.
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
    // The cap at `stop` judges the last cell by the ray's height there, not by the lower height
    // further on.
    leave = std::min({nextColumn, nextRow, stop});
    // Cells off the grid block nothing, but the walk goes on, since a camera may stand outside the
    // DSM and look into it.
    if (row >= 0 && row < grid.rows && column >= 0 && column < grid.cols) {
      const float cell = heights(row, column);
      // The ray falls all the way, so it is lowest where it leaves the cell.
      if (std::isfinite(cell) && high.z() + leave * direction.z() <= cell) return true;
    }
    // On a tie the row steps first and the column in the next turn, so a ray through a corner also
    // tests a cell beside it.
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
  const std::vector<Eigen::Vector3d> ground = groundPoints(grid, heights);
  std::vector<bool> taken(ground.size(), false);
  std::vector<bool> seen(ground.size(), false);
  for (const auto& [id, camera] : cameras) {
    if (!camera->enabled()) continue;
    const std::vector<std::uint8_t> takes = cameraTakes(*camera, ground);
    for (std::size_t i = 0; i < ground.size(); ++i) {
      // One clear ray settles a pixel, so later cameras skip it. A blocked one is tried again with
      // the next camera.
      if (takes[i] == 0 || seen[i]) continue;
      taken[i] = true;
      seen[i] = !marchBlocked(heights, grid, camera->adjustedLocation(), ground[i]);
    }
  }
  cv::Mat view(int(grid.rows), int(grid.cols), CV_8UC1);
  for (std::size_t i = 0; i < ground.size(); ++i) {
    // A pixel without a height is never taken, because cameraTakes rejects NaN, and so ends as
    // UNSEEN rather than as a hole.
    const GroundView state =
        seen[i] ? GroundView::SEEN : (taken[i] ? GroundView::HOLE : GroundView::UNSEEN);
    view.ptr<std::uint8_t>()[i] = static_cast<std::uint8_t>(state);
  }
  return view;
}

}  // namespace quarn::stitching::testing
