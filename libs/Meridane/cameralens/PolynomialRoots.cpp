#include "Meridane/cameralens/PolynomialRoots.h"

#include <cmath>
#include <limits>

namespace quarn::math {

namespace {

using Complex = std::complex<double>;

constexpr double kLeadingThreshold = 1e-6;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
const Complex kOmega(-0.5, 0.8660254037844386);
const Complex kOmegaConj = std::conj(kOmega);

/// The pair C, D of Cardano's formula for a x^3 + b x^2 + c x + d, a != 0, such that the
/// roots are -(b + w C + conj(w) D) / (3a) for the three cube roots w of unity.
void cubeRootPair(double a, double b, double c, double d, Complex& cc, Complex& dd) {
  const double delta0 = b * b - 3.0 * a * c;
  const double delta1 = 2.0 * b * b * b - 9.0 * a * b * c + 27.0 * a * a * d;
  const double disc = delta1 * delta1 - 4.0 * delta0 * delta0 * delta0;
  // When delta0 vanishes one of the two cube roots is zero and D = delta0 / C would divide
  // by it; the real cube root is then taken directly.
  if (std::abs(delta1 * std::abs(delta1) + disc) <= kEpsilon) {
    if (std::abs(delta0) < kEpsilon && std::abs(delta1) < kEpsilon) {
      cc = 0.0;
      dd = 0.0;
    } else if (delta1 > 0.0) {
      cc = std::cbrt(delta1);
      dd = 0.0;
    } else {
      cc = 0.0;
      dd = -std::cbrt(-delta1);
    }
    return;
  }
  const Complex w = (delta1 + std::sqrt(Complex(disc))) / 2.0;
  cc = std::exp(std::log(w) / 3.0);
  dd = Complex(delta0) / cc;
}

}  // namespace

int cubicRoots(double a, double b, double c, double d, Complex& z1, Complex& z2, Complex& z3) {
  if (std::abs(a) >= kLeadingThreshold) {
    Complex cc;
    Complex dd;
    cubeRootPair(a, b, c, d, cc, dd);
    const double denominator = 3.0 * a;
    z1 = -(b + cc + dd) / denominator;
    z2 = -(b + kOmega * cc + kOmegaConj * dd) / denominator;
    z3 = -(b + kOmegaConj * cc + kOmega * dd) / denominator;
    return 3;
  }
  if (std::abs(b) >= kLeadingThreshold) {
    const double q = c * c - 4.0 * b * d;
    if (q < -kEpsilon) {
      return 0;
    }
    const double x0 = -c / (2.0 * b);
    if (q > kEpsilon) {
      const double s = std::sqrt(q) / (2.0 * b);
      z1 = x0 - s;
      z2 = x0 + s;
    } else {
      z1 = x0;
      z2 = x0;
    }
    return 2;
  }
  if (std::abs(c) < kLeadingThreshold) {
    return 0;
  }
  z1 = -d / c;
  return 1;
}

int quarticRoots(double a, double b, double c, double d, double e, Complex& z1, Complex& z2,
                 Complex& z3, Complex& z4) {
  if (std::abs(a) < kLeadingThreshold) {
    return cubicRoots(b, c, d, e, z1, z2, z3);
  }
  // Depressed quartic y^4 + p y^2 + q y + r in y = x - s.
  const double s = -b / (4.0 * a);
  const double u = b / (4.0 * a);
  const double p = (8.0 * a * c - 3.0 * b * b) / (8.0 * a * a);
  const double q = (b * b * b - 4.0 * a * b * c + 8.0 * a * a * d) / (8.0 * a * a * a);
  const double r = (u * u * c - 3.0 * a * u * u * u * u - u * d + e) / a;

  Complex termA;
  Complex termB;
  Complex termE;
  if (std::abs(q) >= kEpsilon) {
    Complex m;
    Complex unused2;
    Complex unused3;
    cubicRoots(1.0, 2.0 * p, p * p - 4.0 * r, -q * q, m, unused2, unused3);
    const Complex halfRootM = std::sqrt(m) / 2.0;
    const Complex t = -4.0 * halfRootM * halfRootM - 2.0 * p;
    termA = halfRootM;
    termB = 0.5 * std::sqrt(t + q / halfRootM);
    termE = 0.5 * std::sqrt(t - q / halfRootM);
  } else {
    const Complex t = std::sqrt(Complex(p * p / 4.0 - r));
    const Complex h1 = 0.5 * std::sqrt(-p / 2.0 + t);
    const Complex h2 = 0.5 * std::sqrt(-p / 2.0 - t);
    termA = h1 + h2;
    termB = h1 - h2;
    termE = -(h1 - h2);
  }
  z1 = s - termA + termB;
  z2 = s - termA - termB;
  z3 = s + termA + termE;
  z4 = s + termA - termE;
  return 4;
}

}  // namespace quarn::math
