#pragma once

#include "Meridane/cameralens/detail/Distortion.h"

#include <Eigen/Core>

namespace quarn::cameralens::detail {

/// Residual D(x) - target of the distortion step D, for the numerical inversion of the
/// distortion. Two residuals in two parameters (u, v).
struct RadialTangentialResidual {
  Eigen::Array<double, 7, 1> radial;
  Eigen::Array<double, 2, 1> tangential;
  Eigen::Vector2d target;

  template <typename T>
  bool operator()(T const* x, T* residual) const {
    T xd;
    T yd;
    distortNormalised(radial, tangential, x[0], x[1], xd, yd);
    residual[0] = xd - target.x();
    residual[1] = yd - target.y();
    return true;
  }
};

}  // namespace quarn::cameralens::detail
