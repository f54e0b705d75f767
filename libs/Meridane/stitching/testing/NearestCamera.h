#pragma once

// The camera a nadir composition should choose for each mosaic pixel, found by trying every
// camera: the horizontally nearest one that takes the pixel's ground point.

#include <cstdint>
#include <vector>

#include <opencv2/core.hpp>

#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/testing/MosaicReference.h"

namespace quarn::stitching::testing {

// Per point, whether the camera takes it (1) or not (0): the point is in front, its ideal
// pinhole pixel, rounded half away from zero, lies in the frame, and its pixel through the
// first band camera's lens (OpenCV's projection) lies in that band image (0 <= x <= cols,
// 0 <= y <= rows).
std::vector<std::uint8_t> cameraTakes(const geocamera::GeolocatedCamera& camera,
                                      const std::vector<Eigen::Vector3d>& points);

// The ground points of the grid's pixels, row by row: the pixel centres at the heights.
std::vector<Eigen::Vector3d> groundPoints(const MosaicGrid& grid, const ElevationTile& heights);

// Per pixel of the grid (CV_32SC1), the id of the enabled camera whose centre is horizontally
// nearest to the pixel's ground point at `height` among those that take it; -1 where none does.
cv::Mat bruteForceNearestCameras(const CameraMap& cameras, const MosaicGrid& grid, double height);

}  // namespace quarn::stitching::testing
