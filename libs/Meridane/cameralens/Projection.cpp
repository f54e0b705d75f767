/*
 * Maps camera-frame points to pixels and pixels back to unit rays. Forward, a point goes through
 * the lens-type projection, the distortion, and an affine step with focal length, skew and
 * principal point; LensProjection runs the same chain from a polynomial prepared once in its
 * constructor. Backward, inverseProject undoes the steps in reverse order: the affine step, then
 * the distortion, by polynomial roots where possible and by an iterative solve otherwise, and last
 * the lens type. Forward and inverse formulas mirror each other and must be changed together.
 */
#include "Meridane/cameralens/Projection.h"

#include "Meridane/cameralens/PolynomialRoots.h"
#include "Meridane/cameralens/detail/Distortion.h"
#include "Meridane/cameralens/detail/RadialTangentialResidual.h"

#include <ceres/tiny_solver.h>
#include <ceres/tiny_solver_autodiff_function.h>

#include <algorithm>
#include <cmath>

namespace quarn::cameralens {

namespace {

constexpr double kTwoOverPi = 0.6366197723675814;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPi = 3.141592653589793;
constexpr double kRootImaginaryTolerance = 1.4210854715202004e-14;  // 2^-46
constexpr double kSmallFisheyeRadius = 1e-8;
constexpr double kSmallDistortedRadius = 1e-10;
// Below this angle sin(theta) / theta rounds to 1 in double precision, so using the limit loses
// nothing.
constexpr double kSmallFisheyeAngle = 1e-8;
constexpr int kMaxSolverIterations = 20;
constexpr int kPolishSteps = 3;
// A hundredth of a pixel, in normalised units once divided by the focal length.
constexpr double kBackProjectionTolerancePx = 0.01;

// Beyond this squared normalised radius the terms left out might overflow into NaN.
constexpr double kLargestShortcutRadius2 = 1e300;

Eigen::Vector2d lensTypeProjection(CameraType type, Eigen::Vector3d const& point) {
  switch (type) {
    case CameraType::FISHEYE: {
      Eigen::Vector3d p = point;
      const double n2 = p.squaredNorm();
      // A zero vector skips the division and stays zero, which ends at the normalised origin
      // instead of NaN.
      if (n2 > 0.0) {
        p /= std::sqrt(n2);
      }
      const double rho = std::sqrt(p.x() * p.x() + p.y() * p.y());
      // Scales the unit direction so that its radius becomes the angle times 2/pi. The point (1,
      // 0, 1) has rho = 0.7071 and an angle of pi/4, so s = 0.7071 and the result is (0.5, 0); 90
      // degrees off the axis lands at radius 1. The small-rho branch avoids 0 / 0.
      const double s =
          rho > kSmallFisheyeRadius ? std::atan2(rho, p.z()) / rho * kTwoOverPi : kTwoOverPi;
      return {p.x() * s, p.y() * s};
    }
    case CameraType::PERSPECTIVE:
      return {point.x() / point.z(), point.y() / point.z()};
    case CameraType::SPHERICAL:
      return {std::atan2(point.x(), point.z()), std::asin(point.y() / point.norm())};
  }
  return Eigen::Vector2d::Zero();
}

// focalY: the focal length times the aspect ratio.
void pixelOfDistorted(CameraParameters<double> const& params, double focalY, double xd, double yd,
                      Eigen::Vector2d& pixel) {
  // These two rows form the 2x2 system that inverseProject solves by its determinant, so a term
  // changed here has to change there too.
  pixel.x() = params.focal * xd + params.skew.x() * yd + params.principalPoint.x();
  pixel.y() = params.skew.y() * xd + focalY * yd + params.principalPoint.y();
}

/// Residual c0 r + c1 r^2 + c2 r^3 + c3 r^4 - rd of the radial polynomial.
double radialResidual(Eigen::Vector4d const& c, double rd, double r) {
  return r * (c[0] + r * (c[1] + r * (c[2] + r * c[3]))) - rd;
}

/// Cardano's formula cancels badly for some lenses (wide fisheye polynomials lose a few tenths
/// of a pixel), so the chosen root is refined by Newton steps on the same polynomial, each kept
/// only when it brings the residual down and stays a valid radius.
double polishRoot(Eigen::Vector4d const& c, double rd, double r) {
  double residual = radialResidual(c, rd, r);
  for (int i = 0; i < kPolishSteps && residual != 0.0; ++i) {
    const double slope = c[0] + r * (2.0 * c[1] + r * (3.0 * c[2] + r * 4.0 * c[3]));
    // A zero slope makes this step infinite. The negated comparison below is then true, as it is
    // for NaN, and the loop keeps the last good root.
    const double next = r - residual / slope;
    const double nextResidual = radialResidual(c, rd, next);
    if (!(std::abs(nextResidual) < std::abs(residual)) || !(next > 0.0 && next < kPi)) {
      break;
    }
    r = next;
    residual = nextResidual;
  }
  return r;
}

}  // namespace

void project(CameraType type, CameraParameters<double> const& params, Eigen::Vector3d const& point,
             Eigen::Vector2d& pixel) {
  const Eigen::Vector2d normalised = lensTypeProjection(type, point);
  double xd = 0.0;
  double yd = 0.0;
  detail::distortNormalised(params.radial, params.tangential, normalised.x(), normalised.y(), xd,
                            yd);
  pixelOfDistorted(params, params.focal * params.aspectRatio, xd, yd, pixel);
}

LensProjection::LensProjection(CameraType type, CameraParameters<double> const& params)
    : m_type(type), m_params(params), m_focalY(params.focal * params.aspectRatio) {
  const auto& radial = params.radial;
  // c + r X is r X but for the sign of a zero, which the next non-zero coefficient wipes out
  if (radial[0] != 0.0) {
    int top = 6;
    while (radial[top] == 0.0) --top;
    // The search above ends at index 0 at the latest, because c0 is non-zero in this branch. With
    // c0 alone, no steps are stored and the polynomial is the constant m_top.
    m_top = radial[top];
    m_steps = 0;
    int power = 0;
    for (int i = top - 1; i >= 0; --i) {
      ++power;
      // A skipped zero leaves its multiplication in power, which the next stored step takes over.
      // For coefficients 1, 0, k1, 0, k2, 0, k3 the top is k3 and the steps are k2, k1 and 1, each
      // after two multiplications by r.
      if (radial[i] == 0.0 && i > 0) continue;
      m_coefficients[static_cast<std::size_t>(m_steps)] = radial[i];
      m_powers[static_cast<std::size_t>(m_steps)] = power;
      ++m_steps;
      power = 0;
    }
  }
  // Zero terms change the distorted point by the sign of a zero at most, which adding a
  // non-zero principal point wipes out; a zero or non-finite focal length would turn them into
  // NaN.
  const auto usable = [](double value) { return value != 0.0 && std::isfinite(value); };
  m_plain = params.tangential[0] == 0.0 && params.tangential[1] == 0.0 && params.skew.x() == 0.0 &&
            params.skew.y() == 0.0 && usable(params.focal) && usable(m_focalY) &&
            usable(params.principalPoint.x()) && usable(params.principalPoint.y());
}

void LensProjection::project(Eigen::Vector3d const& point, Eigen::Vector2d& pixel) const {
  if (m_steps < 0) {
    cameralens::project(m_type, m_params, point, pixel);
    return;
  }
  // x / 1 is x
  const Eigen::Vector2d normalised = m_type == CameraType::PERSPECTIVE && point.z() == 1.0
                                         ? Eigen::Vector2d(point.x(), point.y())
                                         : lensTypeProjection(m_type, point);
  const double u = normalised.x();
  const double v = normalised.y();
  const double r2 = u * u + v * v;
  // Written as a negated comparison so that a NaN radius also takes the full path.
  if (!(r2 < kLargestShortcutRadius2)) {
    cameralens::project(m_type, m_params, point, pixel);
    return;
  }
  const double r = std::sqrt(r2);
  double p = m_top;
  for (int step = 0; step < m_steps; ++step) {
    // Multiplies one factor at a time, as plain Horner evaluation does; computing the power of r
    // first could round differently and change the last bits of the pixel.
    for (int k = 0; k < m_powers[static_cast<std::size_t>(step)]; ++k) p = r * p;
    p = m_coefficients[static_cast<std::size_t>(step)] + p;
  }
  if (m_plain) {
    pixel.x() = m_params.focal * (u * p) + m_params.principalPoint.x();
    pixel.y() = m_focalY * (v * p) + m_params.principalPoint.y();
    if (pixel.allFinite()) return;
    cameralens::project(m_type, m_params, point, pixel);
    return;
  }
  double xd = 0.0;
  double yd = 0.0;
  detail::applyDistortion(m_params.tangential, u, v, r2, p, xd, yd);
  pixelOfDistorted(m_params, m_focalY, xd, yd, pixel);
}

RootList getValidRoots(std::array<std::complex<double>, 4> const& roots, std::size_t count) {
  RootList list;
  for (std::size_t i = 0; i < count && i < roots.size(); ++i) {
    const std::complex<double>& root = roots[i];
    if (std::abs(root.imag()) < kRootImaginaryTolerance && root.real() > 0.0 && root.real() < kPi) {
      list.values[list.count++] = root.real();
    }
  }
  return list;
}

RootList getRealRoots(Eigen::Vector4d const& c, double rd) {
  std::array<std::complex<double>, 4> roots;
  // Moving rd to the left side makes it the constant term, and the coefficients go in from the
  // highest power down. For c = (1, 0, 0, 0) and rd = 0.5 the solver drops to the linear case and
  // returns one root, 0.5. Array entries past the returned count are not roots, so the count must
  // be passed on.
  const int count =
      math::quarticRoots(c[3], c[2], c[1], c[0], -rd, roots[0], roots[1], roots[2], roots[3]);
  return getValidRoots(roots, static_cast<std::size_t>(count));
}

bool invertRadialDistortionQuartic(Eigen::Vector4d const& c, double rd, double& scale) {
  // At rd = 0 the wanted root is r = 0, which getValidRoots rejects, and the ratio r / rd below
  // would be undefined.
  if (rd < kSmallDistortedRadius) {
    scale = 1.0;
    return true;
  }
  const RootList roots = getRealRoots(c, rd);
  if (roots.count == 0) {
    return false;
  }
  // Several radii can distort to the same rd once r P(r) turns back, and the smallest lies on the
  // branch that starts at the image centre. For c = (1, 0, -0.1, 0) and rd = 0.9 the valid roots
  // are 1 and about 2.54; taking 1 gives a scale of about 1.11.
  double smallest = roots.values[0];
  for (std::uint32_t i = 1; i < roots.count; ++i) {
    smallest = std::min(smallest, roots.values[i]);
  }
  scale = polishRoot(c, rd, smallest) / rd;
  return true;
}

bool solveRadialTangentialLM(Eigen::Array<double, 7, 1> const& radial,
                             Eigen::Array<double, 2, 1> const& tangential, double tolerance,
                             Eigen::Vector2d const& distorted, Eigen::Vector2d& undistorted) {
  using Function = ceres::TinySolverAutoDiffFunction<detail::RadialTangentialResidual, 2, 2>;
  const detail::RadialTangentialResidual residual{radial, tangential, distorted};
  const Function function(residual);
  ceres::TinySolver<Function> solver;
  solver.options.gradient_tolerance = 1e-16;
  solver.options.parameter_tolerance = 1e-16;
  // The stop on a small absolute cost change would end the solve far above the wanted
  // residual (the cost is tiny in normalised units); only the cost threshold decides.
  solver.options.function_tolerance = 0.0;
  // The solver's cost is half the squared residual norm, so the tolerance is converted to match:
  // 1e-5 becomes 5e-11.
  solver.options.cost_threshold = 0.5 * tolerance * tolerance;
  solver.options.initial_trust_region_radius = 1e4;
  solver.options.max_num_iterations = kMaxSolverIterations;
  Eigen::Vector2d x = undistorted;
  const auto& summary = solver.Solve(function, &x);
  undistorted = x;
  return summary.status != ceres::TinySolver<Function>::HIT_MAX_ITERATIONS;
}

bool applyInverseDistortion(Eigen::Array<double, 7, 1> const& radial,
                            Eigen::Array<double, 2, 1> const& tangential, double tolerance,
                            Eigen::Vector2d const& distorted, Eigen::Vector2d& undistorted) {
  // The quartic covers c0 to c3 only, and the tangential terms bend points off their radius, so
  // any of these being non-zero rules out a pure rescaling.
  const bool closedForm = radial[4] == 0.0 && radial[5] == 0.0 && radial[6] == 0.0 &&
                          tangential[0] == 0.0 && tangential[1] == 0.0;
  if (closedForm) {
    double scale = 1.0;
    // Without a valid root, control falls through to the numerical solve rather than failing.
    if (invertRadialDistortionQuartic(radial.head<4>().matrix(), distorted.norm(), scale)) {
      undistorted = distorted * scale;
      return true;
    }
  }
  undistorted = distorted;
  return solveRadialTangentialLM(radial, tangential, tolerance, distorted, undistorted);
}

Eigen::Vector3d invertLensTypeProjection(Eigen::Vector2d const& normalised, CameraType type) {
  switch (type) {
    case CameraType::FISHEYE: {
      const double theta = normalised.norm() * kHalfPi;
      // Multiplying by sin(theta) / theta * pi/2 turns the normalised radius into sin(theta),
      // which with cos(theta) as depth gives unit length. The point (0.5, 0) has theta = pi/4 and
      // s = 1.4142, so the ray is (0.7071, 0, 0.7071), the reverse of the example in
      // lensTypeProjection.
      const double s = theta > kSmallFisheyeAngle ? std::sin(theta) / theta * kHalfPi : kHalfPi;
      return {normalised.x() * s, normalised.y() * s, std::cos(theta)};
    }
    case CameraType::PERSPECTIVE:
      return Eigen::Vector3d(normalised.x(), normalised.y(), 1.0) /
             std::sqrt(normalised.squaredNorm() + 1.0);
    case CameraType::SPHERICAL: {
      const double lambda = normalised.x();
      const double phi = normalised.y();
      return {std::sin(lambda) * std::cos(phi), std::sin(phi), std::cos(lambda) * std::cos(phi)};
    }
  }
  return Eigen::Vector3d::UnitZ();
}

bool inverseProject(CameraType type, CameraParameters<double> const& params,
                    Eigen::Vector2d const& pixel, Eigen::Vector3d& ray) {
  // Checked first because invertLensTypeProjection would answer an unknown type with the optical
  // axis, which would pass for a real ray.
  if (type != CameraType::FISHEYE && type != CameraType::PERSPECTIVE &&
      type != CameraType::SPHERICAL) {
    return false;
  }
  const double focalY = params.focal * params.aspectRatio;
  const double det = params.focal * focalY - params.skew.x() * params.skew.y();
  const double a = pixel.x() - params.principalPoint.x();
  const double b = pixel.y() - params.principalPoint.y();
  // Applies the inverse of the matrix with rows (focal, skew.x) and (skew.y, focalY). With a focal
  // length of 1000, an aspect ratio of 1 and no skew, an offset of (200, 100) pixels becomes (0.2,
  // 0.1).
  const Eigen::Vector2d distorted((focalY * a - params.skew.x() * b) / det,
                                  (-params.skew.y() * a + params.focal * b) / det);
  // Degenerate intrinsics (det = 0) cannot converge; spare the solver its iterations.
  if (!distorted.allFinite()) {
    return false;
  }
  Eigen::Vector2d undistorted;
  if (!applyInverseDistortion(params.radial, params.tangential,
                              kBackProjectionTolerancePx / params.focal, distorted, undistorted)) {
    return false;
  }
  // Written only after every check has passed, so a caller's ray survives a failed call.
  ray = invertLensTypeProjection(undistorted, type);
  return true;
}

}  // namespace quarn::cameralens
