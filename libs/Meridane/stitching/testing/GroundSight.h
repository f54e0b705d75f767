#pragma once

// Which of a survey's frames, as they were truly taken, see a point of the ground. Where two
// frames or more see the ground its height can be measured from the images; where one alone
// sees it the map lays that frame's view on a ground model it can only continue.

#include <cstddef>
#include <vector>

#include <Eigen/Core>

namespace quarn::stitching::testing {

// A frame as the camera truly took it: a perspective lens with Brown distortion, in the pixel
// convention of the processing libraries (the image spans [0, cols] x [0, rows]).
struct TrueFrame {
  Eigen::Vector3d centre = Eigen::Vector3d::Zero();               // projected units and height
  Eigen::Matrix3d worldFromCamera = Eigen::Matrix3d::Identity();  // camera x right, y down
  long cols = 0;
  long rows = 0;
  double focalPx = 0.0;
  Eigen::Vector2d principalPx = Eigen::Vector2d::Zero();
  // k1, k2, p1, p2, k3 on normalised image coordinates, in OpenCV's order.
  Eigen::Matrix<double, 5, 1> brown = Eigen::Matrix<double, 5, 1>::Zero();
};

// Whether the point lies ahead of the frame and inside its image. Occlusion is not tested:
// the generators' ground is rolling, not steep.
bool frameSees(const TrueFrame& frame, const Eigen::Vector3d& point);

std::size_t framesSeeing(const std::vector<TrueFrame>& frames, const Eigen::Vector3d& point);

}  // namespace quarn::stitching::testing
