#pragma once

namespace velmora::detail {

// Radial and tangential lens distortion of normalised coordinates (x, y). k holds RD1, RD2, RD3,
// TD1, TD2. A template so that the analytic derivatives can be checked against automatic
// differentiation.
template <typename T>
void distortPoint(const T& x, const T& y, const T* k, T& xd, T& yd) {
  const T r2 = x * x + y * y;
  const T radial = T(1.0) + r2 * (k[0] + r2 * (k[1] + r2 * k[2]));
  xd = x * radial + k[4] * (r2 + T(2.0) * x * x) + T(2.0) * k[3] * x * y;
  yd = y * radial + k[3] * (r2 + T(2.0) * y * y) + T(2.0) * k[4] * x * y;
}

}  // namespace velmora::detail
