/*
 * A ground point is projected through a frame's pose and distorted lens to decide whether it lands
 * in the image, and framesSeeing counts the frames for which it does.
 */
#include "Meridane/stitching/testing/GroundSight.h"

#include <algorithm>
#include <cmath>

namespace quarn::stitching::testing {

namespace {

// Brown's polynomial folds back far outside the image, so rays this far beyond the image's
// farthest corner (normalised) are not projected.
constexpr double kReachBeyondCorner = 1.5;

}  // namespace

bool frameSees(const TrueFrame& frame, const Eigen::Vector3d& point) {
  // The transpose of a rotation is its inverse, so this turns the offset into camera axes.
  const Eigen::Vector3d ray = frame.worldFromCamera.transpose() * (point - frame.centre);
  // This guards the divisions below and also refuses NaN.
  if (!(ray.z() > 0.0)) return false;
  const double x = ray.x() / ray.z();
  const double y = ray.y() / ray.z();
  const double r2 = x * x + y * y;
  const double cornerX = std::max(frame.principalPx.x(), frame.cols - frame.principalPx.x());
  const double cornerY = std::max(frame.principalPx.y(), frame.rows - frame.principalPx.y());
  // For a centred 1280 by 960 frame with focal length 1000, the corner lies 800 pixels out, so the
  // reach is 1.5 * 0.8 = 1.2.
  const double reach = kReachBeyondCorner * std::hypot(cornerX, cornerY) / frame.focalPx;
  if (r2 > reach * reach) return false;
  const auto& b = frame.brown;
  // The third radial term sits at index 4, after the two tangential ones.
  const double radial = 1.0 + r2 * (b[0] + r2 * (b[1] + r2 * b[4]));
  const double xd = x * radial + 2.0 * b[2] * x * y + b[3] * (r2 + 2.0 * x * x);
  const double yd = y * radial + b[2] * (r2 + 2.0 * y * y) + 2.0 * b[3] * x * y;
  const double u = frame.principalPx.x() + frame.focalPx * xd;
  const double v = frame.principalPx.y() + frame.focalPx * yd;
  return u >= 0.0 && u <= double(frame.cols) && v >= 0.0 && v <= double(frame.rows);
}

std::size_t framesSeeing(const std::vector<TrueFrame>& frames, const Eigen::Vector3d& point) {
  return static_cast<std::size_t>(
      std::count_if(frames.begin(), frames.end(),
                    [&point](const TrueFrame& frame) { return frameSees(frame, point); }));
}

}  // namespace quarn::stitching::testing
