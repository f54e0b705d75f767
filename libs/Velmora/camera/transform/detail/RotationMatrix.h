#pragma once

#include <Eigen/Core>
#include <cmath>

namespace velmora::camera::transform::detail {

// Rotation matrix of the camera library's omega-phi-kappa convention, the transpose of
// Rx(omega) * Ry(phi) * Rz(kappa). A template so that the analytic derivatives can be checked
// against automatic differentiation.
template <typename T>
Eigen::Matrix<T, 3, 3> rotationMatrix(const T& omega, const T& phi, const T& kappa) {
  using std::cos;
  using std::sin;
  const T cw = cos(omega), sw = sin(omega);
  const T cp = cos(phi), sp = sin(phi);
  const T ck = cos(kappa), sk = sin(kappa);
  Eigen::Matrix<T, 3, 3> m;
  m(0, 0) = cp * ck;
  m(0, 1) = cw * sk + sw * sp * ck;
  m(0, 2) = sw * sk - cw * sp * ck;
  m(1, 0) = -cp * sk;
  m(1, 1) = cw * ck - sw * sp * sk;
  m(1, 2) = sw * ck + cw * sp * sk;
  m(2, 0) = sp;
  m(2, 1) = -sw * cp;
  m(2, 2) = cw * cp;
  return m;
}

}  // namespace velmora::camera::transform::detail
