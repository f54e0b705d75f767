#pragma once

// Where a ground point falls in a capture and in each band image of its rig, with the band
// cameras' lenses, rig offsets and rolling shutter. Pure functions of the camera's values, safe
// on any number of threads.

#include <cstddef>
#include <vector>

#include <Eigen/Core>

#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"

namespace quarn::stitching {

// The undistorted capture pixel of `point`; NaN for a point not in front of the camera.
Eigen::Vector2d projectToCapture(const geocamera::GeolocatedCamera& camera,
                                 const Eigen::Vector3d& point);

// The pixel of `point` in band image `band`; NaN for a point not in front of the band camera
// or when the rolling-shutter read-out time does not settle.
Eigen::Vector2d projectToBand(const geocamera::GeolocatedCamera& camera, std::size_t band,
                              const Eigen::Vector3d& point);

// Fills the capture pixel and one pixel per band image; true when the point lies inside every
// band image (0 <= x <= cols, 0 <= y <= rows), also for a camera without band images.
bool projectToImages(const geocamera::GeolocatedCamera& camera, const Eigen::Vector3d& point,
                     Eigen::Vector2d& capturePixel, std::vector<Eigen::Vector2d>& bandPixels);

// projectToImages for the ground point of window cell (row, col) of `groundModel` and camera
// `cameraId` of its cameras (std::out_of_range for an unknown id).
template <typename G>
bool computeImageProjectionData(const G& groundModel, long row, long col, unsigned long cameraId,
                                Eigen::Vector2d& capturePixel,
                                std::vector<Eigen::Vector2d>& bandPixels) {
  return projectToImages(*groundModel.cameras().at(cameraId), groundModel.groundPoint(row, col),
                         capturePixel, bandPixels);
}

}  // namespace quarn::stitching
