#pragma once

// The residual of a tie-point track's observation in the lens calibration on tracks.

#include <ceres/rotation.h>
#include <ceres/sized_cost_function.h>
#include <Eigen/Core>

namespace quarn::bundle::detail {

// A camera's pose in the block: a rotation (angle-axis, world frame) applied to its starting
// orientation, then its centre. One parameter block rather than two halves the blocks that each
// track couples, and so the Schur elimination's work per iteration.
using TrackPose = Eigen::Matrix<double, 6, 1>;
constexpr int kTrackLensTerms = 7;

// A feature seen through a camera: its pose (TrackPose); its lens's terms k1, k2, p1, p2,
// principal point offset in focal lengths and the relative change of its focal length. The
// residual is in pixels; false where the point lies behind the camera.
struct TrackPixelError {
  Eigen::Vector2d pixel;
  Eigen::Matrix3d cameraFromWorld;  // the starting orientation's inverse
  Eigen::Vector2d centre;
  double focal;

  template <typename T>
  bool operator()(const T* pose, const T* point, const T* lens, T* residual) const {
    const T* position = pose + 3;
    const T offset[3] = {point[0] - position[0], point[1] - position[1], point[2] - position[2]};
    const T back[3] = {-pose[0], -pose[1], -pose[2]};
    T turned[3];
    ceres::AngleAxisRotatePoint(back, offset, turned);
    T c[3];
    for (int i = 0; i < 3; ++i) {
      c[i] = T(cameraFromWorld(i, 0)) * turned[0] + T(cameraFromWorld(i, 1)) * turned[1] +
             T(cameraFromWorld(i, 2)) * turned[2];
    }
    if (!(c[2] > T(0.0))) return false;
    const T x = c[0] / c[2];
    const T y = c[1] / c[2];
    const T r2 = x * x + y * y;
    const T radial = T(1.0) + lens[0] * r2 + lens[1] * r2 * r2;
    const T xd = x * radial + T(2.0) * lens[2] * x * y + lens[3] * (r2 + T(2.0) * x * x);
    const T yd = y * radial + lens[2] * (r2 + T(2.0) * y * y) + T(2.0) * lens[3] * x * y;
    const T f = T(focal) * (T(1.0) + lens[6]);
    residual[0] = f * (xd + lens[4]) + T(centre.x() - pixel.x());
    residual[1] = f * (yd + lens[5]) + T(centre.y() - pixel.y());
    return true;
  }
};

// TrackPixelError with its derivatives in closed form (the rotation's through 3-dimensional
// dual numbers): automatic differentiation over all 16 parameters made the calibration's
// solves spend most of their time evaluating the Jacobian. Takes and fills its arguments as
// ceres::CostFunction::Evaluate does (pose, point, lens).
bool evaluateTrackPixel(const TrackPixelError& error, double const* const* parameters,
                        double* residuals, double** jacobians);

class TrackPixelCost final : public ceres::SizedCostFunction<2, 6, 3, kTrackLensTerms> {
 public:
  explicit TrackPixelCost(const TrackPixelError& error) : m_error(error) {}
  bool Evaluate(double const* const* parameters, double* residuals,
                double** jacobians) const override {
    return evaluateTrackPixel(m_error, parameters, residuals, jacobians);
  }

 private:
  TrackPixelError m_error;
};

}  // namespace quarn::bundle::detail
