#pragma once

#include "Meridane/cameralens/CameraParameters.h"

#include <Eigen/Core>

#include <string>
#include <vector>

namespace quarn::cameralens::testing {

/// A lens with the size of the image it belongs to (rows, cols).
struct LensCase {
  std::string name;
  CameraType type;
  CameraParameters<double> params;
  long rows;
  long cols;
  /// How closely project(inverseProject(pixel)) must return to the pixel: rounding for the
  /// lenses that are always inverted in closed form, the solver's hundredth of a pixel (with
  /// margin) for those that may take the numerical solve.
  double inverseTolerancePx;
};

inline CameraParameters<double> makeParams(
    double focal, Eigen::Vector2d const& principal, Eigen::Array<double, 7, 1> const& radial,
    Eigen::Array<double, 2, 1> const& tangential = Eigen::Array<double, 2, 1>::Zero(),
    Eigen::Vector2d const& skew = Eigen::Vector2d::Zero(), double aspectRatio = 1.0) {
  CameraParameters<double> p;
  p.focal = focal;
  p.principalPoint = principal;
  p.radial = radial;
  p.tangential = tangential;
  p.skew = skew;
  p.aspectRatio = aspectRatio;
  return p;
}

inline Eigen::Array<double, 7, 1> radialOf(double c0, double c1, double c2, double c3, double c4,
                                           double c5, double c6) {
  return (Eigen::Array<double, 7, 1>() << c0, c1, c2, c3, c4, c5, c6).finished();
}

/// Brown perspective lens: c0 = 1, c2 = k1, c4 = k2, c6 = k3.
inline Eigen::Array<double, 7, 1> brown(double k1, double k2, double k3) {
  return radialOf(1, 0, k1, 0, k2, 0, k3);
}

/// One lens per distortion variant, each over the image area where it is invertible.
inline std::vector<LensCase> distortionVariants() {
  const Eigen::Vector2d micaPrincipal(627.63, 479.86);
  return {
      {"perspectiveIdeal", CameraType::PERSPECTIVE,
       makeParams(1449.4, micaPrincipal, brown(0, 0, 0)), 960, 1280, 1e-6},
      {"perspectiveK1", CameraType::PERSPECTIVE,
       makeParams(1449.4, micaPrincipal, brown(-0.12, 0, 0)), 960, 1280, 1e-6},
      {"perspectiveOddCubic", CameraType::PERSPECTIVE,
       makeParams(1449.4, micaPrincipal, radialOf(1, 0.01, -0.1, 0.03, 0, 0, 0)), 960, 1280, 0.011},
      {"perspectiveBrown3", CameraType::PERSPECTIVE,
       makeParams(1449.4, micaPrincipal, brown(-0.0968, 0.1404, -0.0230)), 960, 1280, 0.011},
      {"perspectiveBrownTangential", CameraType::PERSPECTIVE,
       makeParams(1449.4, micaPrincipal, brown(-0.0968, 0.1404, -0.0230), {2.8e-4, 6.6e-4}), 960,
       1280, 0.011},
      {"perspectiveSkewAspect", CameraType::PERSPECTIVE,
       makeParams(2000, {1990, 1510}, brown(0.05, -0.01, 0), {1e-3, -5e-4}, {3.0, -2.0}, 1.02),
       3000, 4000, 0.011},
      {"fisheyeEquidistant", CameraType::FISHEYE,
       makeParams(900, {1000, 1000}, radialOf(1, 0, 0, 0, 0, 0, 0)), 2000, 2000, 1e-6},
      {"fisheyeCubic", CameraType::FISHEYE,
       makeParams(900, {1003, 998}, radialOf(1, 0.02, -0.06, 0.01, 0, 0, 0)), 2000, 2000, 0.011},
      {"fisheyeFullPolynomial", CameraType::FISHEYE,
       makeParams(1200, {1010, 990}, radialOf(1, 0, -0.05, 0, 0.004, 0, -1e-4), {0, 0}, {0.5, -0.3},
                  0.99),
       2000, 2000, 0.011},
      {"spherical", CameraType::SPHERICAL,
       makeParams(3600.0 / (2.0 * 3.141592653589793), {1800, 900}, radialOf(1, 0, 0, 0, 0, 0, 0)),
       1800, 3600, 1e-6},
  };
}

}  // namespace quarn::cameralens::testing
