#pragma once

#include <Eigen/Core>

#include <cmath>

namespace quarn::cameralens::detail {

/// The distorted point of normalised point (u, v), of squared radius r2, whose radial
/// polynomial is p: the radial factor and the tangential terms.
template <typename T>
void applyDistortion(Eigen::Array<double, 2, 1> const& tangential, T const& u, T const& v,
                     T const& r2, T const& p, T& xd, T& yd) {
  const double t1 = tangential[0];
  const double t2 = tangential[1];
  xd = u * p + 2.0 * t1 * u * v + t2 * (r2 + 2.0 * u * u);
  yd = v * p + t1 * (r2 + 2.0 * v * v) + 2.0 * t2 * u * v;
}

/// Radial polynomial and tangential terms applied to a normalised point (u, v). Written over
/// the scalar type so that the inverse distortion can differentiate the very same expression
/// the forward projection evaluates.
template <typename T>
void distortNormalised(Eigen::Array<double, 7, 1> const& radial,
                       Eigen::Array<double, 2, 1> const& tangential, T const& u, T const& v, T& xd,
                       T& yd) {
  using std::sqrt;
  const T r2 = u * u + v * v;
  const T r = sqrt(r2);
  const T p =
      radial[0] +
      r * (radial[1] +
           r * (radial[2] + r * (radial[3] + r * (radial[4] + r * (radial[5] + r * radial[6])))));
  applyDistortion(tangential, u, v, r2, p, xd, yd);
}

}  // namespace quarn::cameralens::detail
