#pragma once

#include <cstddef>
#include <vector>

namespace velmora {

// Numerical work on the fisheye angle polynomial rho(t), t being the angle from the optical axis
// divided by pi/2 (t = 1 at 90 degrees, 2 at 180 degrees): solving rho(t) = r for the angle, and
// the limits that decide which radii can be back-projected.
//
// Coefficients come either as five scalars a4..a0 (highest power first) or as a vector P in
// ascending powers (P[k] multiplies t^k). Angles are searched in the front interval [0, 1) (up
// to 90 degrees) or the back interval [1, 2). Nothing here throws; failure is a false result.
class FisheyeCameraPolynomial {
 public:
  // The largest number of coefficients.
  static std::size_t maxSize() { return 5; }

  // The smallest angle in the front interval (when rho(1) > rho) or else in the back interval
  // whose radius is rho; theta is unchanged on failure.
  static bool calcTheta(double a4, double a3, double a2, double a1, double a0, double rho,
                        double& theta);
  // Which closed-form root (degree and index for calcRealRoot) gives the front angle for rho;
  // on failure degree is 0 and index all ones.
  static bool findSolutionThetaFront(double a4, double a3, double a2, double a1, double a0,
                                     double rho, std::size_t& degree, std::size_t& index);
  // The front angle, through the root found by findSolutionThetaFront when degree is not 0;
  // true only for an angle in (-1e-6, 1).
  static bool calcThetaFront(double a4, double a3, double a2, double a1, double a0, double rho,
                             std::size_t degree, std::size_t index, double& theta);

  // Radius on the optical axis.
  static double calcRhoMin(double a0);
  static double calcRhoMin(const std::vector<double>& p);
  // Radius at 90 degrees.
  static double calcRhoMaxFront(double a4, double a3, double a2, double a1, double a0);
  static double calcRhoMaxFront(const std::vector<double>& p);
  // Angle of the polynomial's maximum between 90 and 180 degrees, or 1.0 when it has none there.
  static double calcThetaMax(double a3, double a2, double a1);
  static double calcThetaMax(double a4, double a3, double a2, double a1);
  // Radius at calcThetaMax: the largest radius that back-projects.
  static double calcRhoMax(double a3, double a2, double a1, double a0);
  static double calcRhoMax(double a4, double a3, double a2, double a1, double a0);
  static double calcRhoMax(const std::vector<double>& p);

  // Smallest inflection angle in [0, 1).
  static bool calcThetaInflectionFront(const std::vector<double>& p, double& theta);
  // Radius at that angle; rho = 0 when there is none.
  static bool calcRhoInflectionFront(const std::vector<double>& p, double& rho);

  // Mean radius over [0, theta] relative to theta * s, theta being the angle of the radius s
  // that reaches the farther image border from the centre (extents and centre in pixels, scales
  // in pixels per unit radius).
  static bool polynomialSurfaceRatio(double extentX, double extentY, double centreX, double centreY,
                                     double scaleX, double scaleY, const std::vector<double>& p,
                                     double& ratio, double& theta);
};

}  // namespace velmora
