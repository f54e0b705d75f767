#pragma once

// Where a capture pixel lies for the colour balance: the position its model is fitted and
// applied at. Observations and the balance of a tile must take it from here alike, or the model
// of a tilted camera is applied away from where it was fitted.

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Meridane/geocamera/GeolocatedCamera.h"

namespace quarn::stitching {

// The offset of the balance's vertical centre: (X / Z, Y / Z) of (0, 0, -1) rotated by the
// orientation.
inline Eigen::Vector2d nadirOffset(const Eigen::Quaterniond& q) {
  const double x = q.x();
  const double y = q.y();
  const double z = q.z();
  const double w = q.w();
  const double down = 2.0 * (x * x + y * y) - 1.0;
  return Eigen::Vector2d(-2.0 * (x * z + y * w), 2.0 * (x * w - y * z)) / down;
}

// The undistorted capture pixel over the focal length, from the image centre, less the nadir
// offset with `verticalCenter`.
inline Eigen::Vector2d normalisedImagePosition(const geocamera::GeolocatedCamera& camera,
                                               const Eigen::Vector2d& capturePixel,
                                               bool verticalCenter) {
  Eigen::Vector2d position =
      (capturePixel - camera.imageCenter().cast<double>()) / camera.focalLength();
  if (verticalCenter) position -= nadirOffset(camera.adjustedOrientation());
  return position;
}

}  // namespace quarn::stitching
