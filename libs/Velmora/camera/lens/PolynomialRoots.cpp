/*
 * Solves cubics by Cardano's formula and quartics by Ferrari's method: one helper computes the
 * intermediate terms, another picks a root from them by index. The quartic path also runs
 * cubeRootPair on its resolvent cubic. When the leading coefficient is large enough, cubicRoots
 * and quarticRoots read all the indices, while calcRealRoot reads a single one from the same
 * helpers, which keeps the numbering equal. A changed sign or case in a helper therefore renumbers
 * roots for callers that stored an index.
 */
#include "Velmora/camera/lens/PolynomialRoots.h"

#include <cmath>

namespace velmora {
namespace {

using Complex = std::complex<double>;

constexpr double kLeadingThreshold = 1e-6;
constexpr double kEpsilon = 2.220446049250313e-16;
constexpr double kImaginaryTolerance = 1e-4;
const Complex kOmega(-0.5, 0.8660254037844386);
const Complex kOmegaBar(-0.5, -0.8660254037844386);

// C and D of Cardano's formula for a*x^3 + b*x^2 + c*x + d (a != 0).
void cubeRootPair(double a, double b, double c, double d, Complex& cRoot, Complex& dRoot) {
  const double delta0 = b * b - 3.0 * a * c;
  const double delta1 = 2.0 * b * b * b - 9.0 * a * b * c + 27.0 * a * a * d;
  const double disc = delta1 * delta1 - 4.0 * delta0 * delta0 * delta0;
  if (std::abs(delta1 * std::abs(delta1) + disc) <= kEpsilon) {
    if (std::abs(delta0) < kEpsilon && std::abs(delta1) < kEpsilon) {
      cRoot = dRoot = 0.0;
    } else if (delta1 > 0.0) {
      cRoot = std::cbrt(delta1);
      dRoot = 0.0;
    } else {
      // The general formula would get w = (delta1 + |delta1|) / 2 = 0 and then divide by a zero
      // cRoot. For x^3 - 1, delta1 = -27, so dRoot = -3 and root 0 is 3 / 3 = 1.
      cRoot = 0.0;
      dRoot = -std::cbrt(-delta1);
    }
    return;
  }
  const Complex w = (delta1 + std::sqrt(Complex(disc, 0.0))) / 2.0;
  cRoot = std::exp(Complex(std::log(std::abs(w)), std::atan2(w.imag(), w.real())) / 3.0);
  // Dividing keeps cRoot * dRoot = delta0, where a separate cube root could land on another
  // branch. For x^3 - x, cRoot is 1.5 + 0.866i and dRoot its conjugate, giving the roots -1, 1, 0
  // in index order.
  dRoot = delta0 / cRoot;
}

// Rotating cRoot and dRoot by conjugate cube roots of unity keeps their product at delta0, as
// every root requires.
Complex cubicRoot(double a, double b, const Complex& cRoot, const Complex& dRoot,
                  std::size_t index) {
  switch (index) {
    case 1:
      return -(b + kOmega * cRoot + kOmegaBar * dRoot) / (3.0 * a);
    case 2:
      return -(b + kOmegaBar * cRoot + kOmega * dRoot) / (3.0 * a);
    default:
      return -(b + cRoot + dRoot) / (3.0 * a);
  }
}

// s, A, B and E of the quartic's roots s - A + B, s - A - B, s + A + E, s + A - E (a != 0).
void quarticTerms(double a, double b, double c, double d, double e, double& s, Complex& termA,
                  Complex& termB, Complex& termE) {
  // Substituting x = y + s removes the cubic term and leaves y^4 + p*y^2 + q*y + r; quarticRoot
  // adds s back.
  s = -b / (4.0 * a);
  const double u = b / (4.0 * a);
  const double p = (8.0 * a * c - 3.0 * b * b) / (8.0 * a * a);
  const double q = (b * b * b - 4.0 * a * b * c + 8.0 * a * a * d) / (8.0 * a * a * a);
  const double r = (u * u * c - 3.0 * a * u * u * u * u - u * d + e) / a;
  if (std::abs(q) >= kEpsilon) {
    // Ferrari: one root m of the resolvent cubic factors the depressed quartic.
    Complex cRoot, dRoot;
    cubeRootPair(1.0, 2.0 * p, p * p - 4.0 * r, -q * q, cRoot, dRoot);
    // In exact arithmetic m is not zero, because the resolvent's constant term is -q * q; the
    // divisions by sq rely on that.
    const Complex m = -(2.0 * p + cRoot + dRoot) / 3.0;
    const Complex sq = std::sqrt(m) / 2.0;
    const Complex t = -4.0 * sq * sq - 2.0 * p;
    termA = sq;
    termB = 0.5 * std::sqrt(t + q / sq);
    termE = 0.5 * std::sqrt(t - q / sq);
  } else {
    // Biquadratic: a quadratic in y^2.
    const Complex t = std::sqrt(Complex(p * p / 4.0 - r, 0.0));
    const Complex h1 = 0.5 * std::sqrt(-p / 2.0 + t);
    const Complex h2 = 0.5 * std::sqrt(-p / 2.0 - t);
    // Half sums and differences fit the roots to quarticRoot's pattern. For y^4 - 5y^2 + 4, h1 = 1
    // and h2 = 0.5, so indices 0 to 3 give -1, -2, 1, 2.
    termA = h1 + h2;
    termB = h1 - h2;
    termE = -(h1 - h2);
  }
}

Complex quarticRoot(double s, const Complex& a, const Complex& b, const Complex& e,
                    std::size_t index) {
  switch (index) {
    case 0:
      return s - a + b;
    case 1:
      return s - a - b;
    case 2:
      return s + a + e;
    default:
      return s + a - e;
  }
}

}  // namespace

int cubicRoots(double a, double b, double c, double d, Complex& z1, Complex& z2, Complex& z3) {
  if (std::abs(a) >= kLeadingThreshold) {
    Complex cRoot, dRoot;
    cubeRootPair(a, b, c, d, cRoot, dRoot);
    z1 = cubicRoot(a, b, cRoot, dRoot, 0);
    z2 = cubicRoot(a, b, cRoot, dRoot, 1);
    z3 = cubicRoot(a, b, cRoot, dRoot, 2);
    return 3;
  }
  if (std::abs(b) >= kLeadingThreshold) {
    const double q = c * c - 4.0 * b * d;
    if (q < -kEpsilon) return 0;
    const double x0 = -c / (2.0 * b);
    if (q > kEpsilon) {
      // The divisor keeps the sign of b, so z1 is the smaller root for positive b and the larger
      // for negative b, as in calcRealRoot.
      const double s = std::sqrt(q) / (2.0 * b);
      z1 = x0 - s;
      z2 = x0 + s;
    } else {
      z1 = z2 = x0;
    }
    return 2;
  }
  if (std::abs(c) < kLeadingThreshold) return 0;
  z1 = -d / c;
  return 1;
}

int quarticRoots(double a, double b, double c, double d, double e, Complex& z1, Complex& z2,
                 Complex& z3, Complex& z4) {
  if (std::abs(a) < kLeadingThreshold) return cubicRoots(b, c, d, e, z1, z2, z3);
  double s = 0.0;
  Complex termA, termB, termE;
  quarticTerms(a, b, c, d, e, s, termA, termB, termE);
  z1 = quarticRoot(s, termA, termB, termE, 0);
  z2 = quarticRoot(s, termA, termB, termE, 1);
  z3 = quarticRoot(s, termA, termB, termE, 2);
  z4 = quarticRoot(s, termA, termB, termE, 3);
  return 4;
}

// For degrees 2 to 4 the leading coefficient is a divisor with no threshold test, so the caller
// must pick a degree whose coefficient is not negligible.
bool calcRealRoot(double a4, double a3, double a2, double a1, double a0, std::size_t degree,
                  std::size_t index, double& root) {
  Complex z;
  switch (degree) {
    case 1:
      if (std::abs(a1) < kLeadingThreshold) return false;
      root = -a0 / a1;
      return true;
    case 2: {
      const double s = std::sqrt(a1 * a1 - 4.0 * a2 * a0) / (2.0 * a2);
      root = -a1 / (2.0 * a2) + (index == 0 ? -s : s);
      return true;
    }
    case 3: {
      Complex cRoot, dRoot;
      cubeRootPair(a3, a2, a1, a0, cRoot, dRoot);
      z = cubicRoot(a3, a2, cRoot, dRoot, index);
      break;
    }
    case 4: {
      double s = 0.0;
      Complex termA, termB, termE;
      quarticTerms(a4, a3, a2, a1, a0, s, termA, termB, termE);
      z = quarticRoot(s, termA, termB, termE, index);
      break;
    }
    default:
      return false;
  }
  // Written even when the result is false.
  root = z.real();
  return std::abs(z.imag()) < kImaginaryTolerance;
}

}  // namespace velmora
