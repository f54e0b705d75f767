#pragma once

// How wide a frame sees: over a narrow field the adjustment cannot tell some changes of the
// camera from others, and the stages that calibrate or adjust it hold it by other means.

#include <Eigen/Core>

#include "Meridane/geocamera/RigGeometry.h"

namespace quarn::pipeline {

// A frame whose farthest corner lies nearer its principal point than this (in focal lengths,
// 26.6 degrees off the axis) is narrow: over its field r (1 + k1 r^2 + k2 r^4) stays close to
// a change of focal length, and a shift of the camera looks much like a tilt of it.
constexpr double kNarrowFieldRadius = 0.5;

// How far from the principal point the farthest corner of the frame lies, in focal lengths.
inline double fieldRadius(const geocamera::RigGeometry& geometry) {
  const cameralens::CameraParameters<double>& lens = geometry.lensParameters;
  const Eigen::Vector2d size(double(geometry.dimensions.numCols()),
                             double(geometry.dimensions.numRows()));
  const Eigen::Vector2d far = (size - lens.principalPoint).cwiseMax(lens.principalPoint);
  return far.norm() / lens.focal;
}

inline bool isNarrowFrame(const geocamera::RigGeometry& geometry) {
  return fieldRadius(geometry) < kNarrowFieldRadius;
}

}  // namespace quarn::pipeline
