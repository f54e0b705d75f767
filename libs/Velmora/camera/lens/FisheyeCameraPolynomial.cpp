/*
 * Inverts the fisheye polynomial through closed-form roots and derives the radius limits that
 * back-projection uses. To solve rho(t) = r, r is moved into the constant term and the quartic
 * goes to the root solver; selectRoots then reduces the complex results to distinct real angles in
 * the wanted interval. The limits beyond 90 degrees come from roots of the slope where the second
 * derivative is negative. No state is kept between calls.
 */
#include "Velmora/camera/lens/FisheyeCameraPolynomial.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

#include "Velmora/camera/lens/PolynomialRoots.h"

namespace velmora {
namespace {

using Complex = std::complex<double>;

constexpr double kRealTolerance = 1e-8;
constexpr double kLowerSlack = 1e-10;
constexpr double kDistinctTolerance = 1e-6;
constexpr double kEpsilon = 2.220446049250313e-16;
constexpr double kRoundingBeyondFront = 1e-9;
constexpr std::size_t kNoIndex = std::numeric_limits<std::size_t>::max();

struct Root {
  double value;
  std::size_t position;
};

// Distinct real roots in [lo - 1e-10, hi), ascending, each with its position in the solver's
// order.
std::vector<Root> selectRoots(const Complex* roots, int count, double lo, double hi) {
  std::vector<Root> real;
  for (int i = 0; i < count; ++i) {
    // Rounding can leave a tiny imaginary part on a root that is really real.
    if (std::abs(roots[i].imag()) < kRealTolerance) {
      real.push_back({roots[i].real(), static_cast<std::size_t>(i)});
    }
  }
  std::sort(real.begin(), real.end(),
            [](const Root& a, const Root& b) { return a.value < b.value; });
  std::vector<Root> kept;
  // Starts far enough below lo that the first root in range is never taken for a duplicate.
  double prev = lo - 1.0;
  for (const Root& r : real) {
    if (r.value >= hi) break;
    // For [0, 1), the roots -0.3, 0.4, 0.4000001 and 1.2 leave only 0.4. The slack admits a zero
    // root computed as -1e-11, so results can lie slightly below lo.
    if (r.value < lo - kLowerSlack || std::abs(r.value - prev) < kDistinctTolerance) continue;
    kept.push_back(r);
    prev = r.value;
  }
  return kept;
}

std::vector<double> realCubicRootsIn(double a3, double a2, double a1, double a0, double lo,
                                     double hi) {
  Complex z[3];
  const int n = cubicRoots(a3, a2, a1, a0, z[0], z[1], z[2]);
  std::vector<double> values;
  for (const Root& r : selectRoots(z, n, lo, hi)) values.push_back(r.value);
  return values;
}

double evaluate(const std::vector<double>& p, double t) {
  double value = 0.0;
  for (auto it = p.rbegin(); it != p.rend(); ++it) value = value * t + *it;
  return value;
}

std::vector<double> resized(std::vector<double> p, std::size_t size) {
  p.resize(size, 0.0);
  return p;
}

std::vector<double> derivative(const std::vector<double>& p) {
  std::vector<double> d;
  // Coefficients {p0, 1, p2, p3} become {1, 2 p2, 3 p3}; a constant or empty input gives an empty
  // list.
  for (std::size_t k = 1; k < p.size(); ++k) d.push_back(static_cast<double>(k) * p[k]);
  return d;
}

}  // namespace

bool FisheyeCameraPolynomial::calcTheta(double a4, double a3, double a2, double a1, double a0,
                                        double rho, double& theta) {
  Complex z[4];
  const int n = quarticRoots(a4, a3, a2, a1, a0 - rho, z[0], z[1], z[2], z[3]);
  if (n == 0) return false;
  // The radius at t = 1 picks the interval. With rho(t) = t, a radius of 0.5 is sought in front; a
  // radius of exactly 1 fails the strict test and is found at the start of the back interval.
  const bool front = a4 + a3 + a2 + a1 + a0 > rho;
  std::vector<Root> roots = front ? selectRoots(z, n, 0.0, 1.0) : selectRoots(z, n, 1.0, 2.0);
  if (roots.empty() && front) {
    // A radius a rounding error below the 90-degree radius can have its root computed at or just
    // above 1, outside the front interval; it is the 90-degree angle.
    roots = selectRoots(z, n, 1.0, 1.0 + kRoundingBeyondFront);
  }
  if (roots.empty()) return false;
  theta = roots.front().value;
  return true;
}

bool FisheyeCameraPolynomial::findSolutionThetaFront(double a4, double a3, double a2, double a1,
                                                     double a0, double rho, std::size_t& degree,
                                                     std::size_t& index) {
  Complex z[4];
  const int n = quarticRoots(a4, a3, a2, a1, a0 - rho, z[0], z[1], z[2], z[3]);
  degree = static_cast<std::size_t>(n);
  index = kNoIndex;
  if (n == 0) return false;
  const bool anyReal =
      std::any_of(z, z + n, [](const Complex& c) { return std::abs(c.imag()) < kRealTolerance; });
  const std::vector<Root> roots =
      anyReal && a4 + a3 + a2 + a1 + a0 > rho ? selectRoots(z, n, 0.0, 1.0) : std::vector<Root>{};
  if (roots.empty()) {
    degree = 0;
    return false;
  }
  // This is the position in the solver's own order, not the rank after sorting, so that
  // calcRealRoot can be asked for the same root.
  index = roots.front().position;
  return true;
}

bool FisheyeCameraPolynomial::calcThetaFront(double a4, double a3, double a2, double a1, double a0,
                                             double rho, std::size_t degree, std::size_t index,
                                             double& theta) {
  const bool ok = degree != 0 ? calcRealRoot(a4, a3, a2, a1, a0 - rho, degree, index, theta)
                              : calcTheta(a4, a3, a2, a1, a0, rho, theta);
  // calcTheta may return a back angle, which is refused here. theta can then already be
  // overwritten, so callers must test the result first.
  return ok && theta > -1e-6 && theta < 1.0;
}

double FisheyeCameraPolynomial::calcRhoMin(double a0) { return std::abs(a0); }

double FisheyeCameraPolynomial::calcRhoMin(const std::vector<double>& p) {
  // p0 may be negative, while the radius compared with this limit is a norm, hence the absolute
  // value.
  return p.empty() ? 0.0 : std::abs(p[0]);
}

double FisheyeCameraPolynomial::calcRhoMaxFront(double a4, double a3, double a2, double a1,
                                                double a0) {
  return a4 + a3 + a2 + a1 + a0;
}

double FisheyeCameraPolynomial::calcRhoMaxFront(const std::vector<double>& p) {
  double sum = 0.0;
  for (double c : p) sum += c;
  return sum;
}

double FisheyeCameraPolynomial::calcThetaMax(double a3, double a2, double a1) {
  const double d = a2 * a2 - 3.0 * a3 * a1;
  // The slope must still be positive at 90 degrees for a maximum to follow; the negated tests also
  // turn NaN into 1.0.
  if (a3 == 0.0 || !(d >= 0.0) || !(3.0 * a3 + 2.0 * a2 + a1 > 0.0)) return 1.0;
  const auto isMaximum = [&](double t) { return t > 1.0 && t < 2.0 && 3.0 * a3 * t + a2 < 0.0; };
  // Roots of the slope 3 a3 t^2 + 2 a2 t + a1. With a3 = -0.2, a2 = 0, a1 = 1, d is 0.6 and t1
  // about 1.291; for a0 = 0 calcRhoMax then gives about 0.861, against 0.8 at 90 degrees.
  const double t1 = (-a2 - std::sqrt(d)) / (3.0 * a3);
  const double t2 = (std::sqrt(d) - a2) / (3.0 * a3);
  double result = 1.0;
  if (isMaximum(t1)) result = t1;
  if (isMaximum(t2)) result = std::max(result, t2);
  return result;
}

double FisheyeCameraPolynomial::calcThetaMax(double a4, double a3, double a2, double a1) {
  if (!(4.0 * a4 + 3.0 * a3 + 2.0 * a2 + a1 > 0.0)) return 1.0;
  // Roots come in ascending order, so the first with a negative second derivative (half of it is
  // tested) is the maximum nearest to 90 degrees.
  for (double t : realCubicRootsIn(4.0 * a4, 3.0 * a3, 2.0 * a2, a1, 1.0, 2.0)) {
    if (6.0 * a4 * t * t + 3.0 * a3 * t + a2 < 0.0) return t;
  }
  return 1.0;
}

double FisheyeCameraPolynomial::calcRhoMax(double a3, double a2, double a1, double a0) {
  const double t = calcThetaMax(a3, a2, a1);
  return ((a3 * t + a2) * t + a1) * t + a0;
}

double FisheyeCameraPolynomial::calcRhoMax(double a4, double a3, double a2, double a1, double a0) {
  const double t = calcThetaMax(a4, a3, a2, a1);
  return (((a4 * t + a3) * t + a2) * t + a1) * t + a0;
}

double FisheyeCameraPolynomial::calcRhoMax(const std::vector<double>& p) {
  // Four coefficients take the cubic formula; other sizes are padded with zeros or cut to five.
  if (p.size() == 4) return calcRhoMax(p[3], p[2], p[1], p[0]);
  const std::vector<double> q = resized(p, 5);
  return calcRhoMax(q[4], q[3], q[2], q[1], q[0]);
}

bool FisheyeCameraPolynomial::calcThetaInflectionFront(const std::vector<double>& p,
                                                       double& theta) {
  if (p.size() < 2) return false;
  const std::vector<double> d1 = derivative(p);
  if (d1.size() < 2) return false;
  const std::vector<double> d2 = derivative(d1);
  if (d2.empty()) return false;
  // A quartic's second derivative has three terms, so it is padded for the cubic solver. p = {0,
  // 1, 0.3, -0.2} gives 0.6 - 1.2 t, with its root at 0.5.
  const std::vector<double> c = resized(d2, 4);
  const std::vector<double> roots = realCubicRootsIn(c[3], c[2], c[1], c[0], 0.0, 1.0);
  if (roots.empty()) return false;
  theta = roots.front();
  return true;
}

bool FisheyeCameraPolynomial::calcRhoInflectionFront(const std::vector<double>& p, double& rho) {
  double theta = 0.0;
  if (!p.empty() && calcThetaInflectionFront(p, theta)) {
    rho = evaluate(p, theta);
    return true;
  }
  rho = 0.0;
  return false;
}

bool FisheyeCameraPolynomial::polynomialSurfaceRatio(double extentX, double extentY, double centreX,
                                                     double centreY, double scaleX, double scaleY,
                                                     const std::vector<double>& p, double& ratio,
                                                     double& theta) {
  ratio = 0.0;
  theta = 0.0;
  const std::vector<double> q = resized(p, std::max<std::size_t>(p.size(), 5));
  // The farther side counts: an extent of 1000 with the centre at 450 gives 550.
  const double dx = std::max(extentX - centreX, centreX);
  const double dy = std::max(extentY - centreY, centreY);
  const double s = 0.5 * std::sqrt((dx / scaleX) * (dx / scaleX) + (dy / scaleY) * (dy / scaleY));
  if (!calcTheta(q[4], q[3], q[2], q[1], q[0], s, theta) || theta * s <= kEpsilon) return false;
  double integral = 0.0;
  for (std::size_t k = 0; k < p.size(); ++k) {
    // Term k of the integral from 0 to theta. With rho(t) = t and theta = s = 0.4, the integral is
    // 0.08 and the ratio 0.08 / 0.16 = 0.5.
    integral += p[k] * std::pow(theta, static_cast<double>(k + 1)) / static_cast<double>(k + 1);
  }
  ratio = integral / (theta * s);
  return true;
}

}  // namespace velmora
