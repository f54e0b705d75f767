/*
 * Computes the two pixel residuals of one tie-point observation and, on request, their derivatives
 * over the pose, point and lens blocks. Data runs from the world offset through the rotation and
 * the camera frame to the distorted pixel, and the chain rule follows the same path as matrix
 * products. The formulas repeat TrackPixelError::operator(), which serves calls without Jacobians,
 * so a change to the lens model has to be made in both places.
 */
#include "Meridane/bundle/src/trackResiduals.h"

#include <ceres/jet.h>
#include <Eigen/Dense>

namespace quarn::bundle::detail {

bool evaluateTrackPixel(const TrackPixelError& error, double const* const* parameters,
                        double* residuals, double** jacobians) {
  const double* pose = parameters[0];
  const double* point = parameters[1];
  const double* lens = parameters[2];
  if (jacobians == nullptr) return error(pose, point, lens, residuals);

  // The turned offset and its derivatives over the rotation (first three) and the offset.
  using Jet = ceres::Jet<double, 6>;
  Jet back[3];
  Jet offset[3];
  for (int i = 0; i < 3; ++i) {
    // The minus sign acts on the dual number, so the first three derivatives are already over the
    // pose's own rotation terms.
    back[i] = -Jet(pose[i], i);
    offset[i] = Jet(point[i] - pose[3 + i], 3 + i);
  }
  Jet turned[3];
  ceres::AngleAxisRotatePoint(back, offset, turned);
  Eigen::Vector3d t;
  Eigen::Matrix<double, 3, 6> dTurned;
  for (int i = 0; i < 3; ++i) {
    t[i] = turned[i].a;
    dTurned.row(i) = turned[i].v.transpose();
  }
  const Eigen::Vector3d c = error.cameraFromWorld * t;
  // The negated comparison rejects a NaN depth along with zero and negative ones.
  if (!(c.z() > 0.0)) return false;
  const Eigen::Matrix<double, 3, 6> dC = error.cameraFromWorld * dTurned;

  const double x = c.x() / c.z();
  const double y = c.y() / c.z();
  const double r2 = x * x + y * y;
  const double radial = 1.0 + lens[0] * r2 + lens[1] * r2 * r2;
  const double xd = x * radial + 2.0 * lens[2] * x * y + lens[3] * (r2 + 2.0 * x * x);
  const double yd = y * radial + lens[2] * (r2 + 2.0 * y * y) + 2.0 * lens[3] * x * y;
  const double f = error.focal * (1.0 + lens[6]);
  residuals[0] = f * (xd + lens[4]) + error.centre.x() - error.pixel.x();
  residuals[1] = f * (yd + lens[5]) + error.centre.y() - error.pixel.y();

  // the distorted point over the undistorted one, then over the camera frame's point
  const double dRadial = lens[0] + 2.0 * lens[1] * r2;
  // dxd/dy and dyd/dx are equal, so one value fills both off-diagonal places.
  const double across = 2.0 * x * y * dRadial + 2.0 * lens[2] * x + 2.0 * lens[3] * y;
  Eigen::Matrix2d dDistorted;
  dDistorted << radial + 2.0 * x * x * dRadial + 2.0 * lens[2] * y + 6.0 * lens[3] * x, across,
      across, radial + 2.0 * y * y * dRadial + 6.0 * lens[2] * y + 2.0 * lens[3] * x;
  Eigen::Matrix<double, 2, 3> dProjected;
  dProjected << 1.0, 0.0, -x, 0.0, 1.0, -y;
  const Eigen::Matrix<double, 2, 3> dCamera = (f / c.z()) * dDistorted * dProjected;
  const Eigen::Matrix<double, 2, 6> dTurnedResidual = dCamera * dC;

  // Ceres passes null for a block it holds constant. The offset is point minus centre, so the
  // centre's columns take the opposite sign to the point's.
  if (jacobians[0] != nullptr) {
    Eigen::Map<Eigen::Matrix<double, 2, 6, Eigen::RowMajor>> dPose(jacobians[0]);
    dPose.leftCols<3>() = dTurnedResidual.leftCols<3>();
    dPose.rightCols<3>() = -dTurnedResidual.rightCols<3>();
  }
  if (jacobians[1] != nullptr) {
    Eigen::Map<Eigen::Matrix<double, 2, 3, Eigen::RowMajor>> dPoint(jacobians[1]);
    dPoint = dTurnedResidual.rightCols<3>();
  }
  if (jacobians[2] != nullptr) {
    Eigen::Map<Eigen::Matrix<double, 2, kTrackLensTerms, Eigen::RowMajor>> dLens(jacobians[2]);
    // The last column uses error.focal rather than f, because f = focal * (1 + lens[6]) has the
    // derivative focal over lens[6].
    dLens << f * x * r2, f * x * r2 * r2, 2.0 * f * x * y, f * (r2 + 2.0 * x * x), f, 0.0,
        error.focal * (xd + lens[4]),  //
        f * y * r2, f * y * r2 * r2, f * (r2 + 2.0 * y * y), 2.0 * f * x * y, 0.0, f,
        error.focal * (yd + lens[5]);
  }
  return true;
}

}  // namespace quarn::bundle::detail
