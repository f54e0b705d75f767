#pragma once

#include <Eigen/Core>
#include <algorithm>

namespace velmora::camera::transform::detail {

// Sum of squared differences below which two rotation matrices count as equal.
constexpr double kRotationMatrixTolerance = 2.220446049250313e-15;

// |a - b|^2 <= eps^2 * min(|a|^2, |b|^2) with eps the double precision: equal to within the
// rounding of the smaller vector. Two zero vectors are equal, a zero and a non-zero one are not.
// The test runs on the vectors scaled by their largest component, so that tiny vectors do not
// underflow into false equality.
inline bool equalToDoublePrecision(const Eigen::Vector3d& a, const Eigen::Vector3d& b) {
  constexpr double kPrecisionSquared = 4.930380657631324e-32;
  const auto test = [](const Eigen::Vector3d& x, const Eigen::Vector3d& y) {
    return (x - y).squaredNorm() <= kPrecisionSquared * std::min(x.squaredNorm(), y.squaredNorm());
  };
  if (!a.allFinite() || !b.allFinite()) return test(a, b);
  const double scale = std::max(a.cwiseAbs().maxCoeff(), b.cwiseAbs().maxCoeff());
  if (scale == 0.0) return true;
  return test(a / scale, b / scale);
}

// Rotation matrices equal to within kRotationMatrixTolerance.
inline bool equalRotationMatrices(const Eigen::Matrix3d& a, const Eigen::Matrix3d& b) {
  return (a - b).squaredNorm() < kRotationMatrixTolerance;
}

}  // namespace velmora::camera::transform::detail
