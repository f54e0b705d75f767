#pragma once

#include <Eigen/Core>

#include <cstdint>

namespace quarn::cameralens {

/// Lens family: how a camera-frame direction becomes a normalised image point before the
/// distortion polynomial is applied. The values are stored in camera tables.
enum class CameraType : std::int32_t {
  FISHEYE = 0,      ///< equidistant: angle from the optical axis scaled by 2/pi
  PERSPECTIVE = 1,  ///< pinhole: division by depth
  SPHERICAL = 2,    ///< equirectangular: longitude and latitude in radians
};

/// Intrinsic description of one camera. The defaults describe an ideal lens with unit focal
/// length and its principal point at the origin.
///
/// The camera frame has x growing with the column, y growing with the row and z along the
/// optical axis. Pixels are (column, row) with integer coordinates at pixel centres.
template <typename T>
struct CameraParameters {
  /// c0 ... c6 of P(r) = c0 + c1 r + ... + c6 r^6 in the normalised radius r. A Brown
  /// perspective lens has c0 = 1, c2 = k1, c4 = k2, c6 = k3.
  Eigen::Array<T, 7, 1> radial = (Eigen::Array<T, 7, 1>() << 1, 0, 0, 0, 0, 0, 0).finished();
  /// (cx, cy) in pixels.
  Eigen::Matrix<T, 2, 1> principalPoint = Eigen::Matrix<T, 2, 1>::Zero();
  /// Tangential coefficients t1, t2.
  Eigen::Array<T, 2, 1> tangential = Eigen::Array<T, 2, 1>::Zero();
  /// (s0, s1): s0 adds the distorted y into the column, s1 the distorted x into the row.
  Eigen::Matrix<T, 2, 1> skew = Eigen::Matrix<T, 2, 1>::Zero();
  /// Pixels per normalised unit along the columns.
  T focal = T(1);
  /// Row scale divided by the column scale.
  T aspectRatio = T(1);
};

}  // namespace quarn::cameralens
