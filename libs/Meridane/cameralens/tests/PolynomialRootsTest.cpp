/*
 * Runs the cubic and quartic solvers on polynomials whose roots are known. The solvers return a
 * root count and write the roots through reference arguments, so each test settles the count
 * before it looks at the values. Where the order of the roots is left open they are sorted with
 * sortedReal or put back into the polynomial. The coefficients are picked to reach the general
 * formulas, their degenerate branches and the fall to a lower degree.
 */
#include "Meridane/cameralens/PolynomialRoots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quarn::math {
namespace {

using Complex = std::complex<double>;

// An imaginary part beyond 1e-9 is reported as a failure but the root is still kept, so the result
// has as many entries as the input and callers can index it.
std::vector<double> sortedReal(std::vector<Complex> const& roots) {
  std::vector<double> real;
  for (const Complex& z : roots) {
    EXPECT_NEAR(z.imag(), 0.0, 1e-9) << z;
    real.push_back(z.real());
  }
  std::sort(real.begin(), real.end());
  return real;
}

TEST(CubicRoots, threeRealRoots) {
  Complex z1, z2, z3;
  // (x - 1)(x - 2)(x - 3) = x^3 - 6x^2 + 11x - 6.
  ASSERT_EQ(cubicRoots(1, -6, 11, -6, z1, z2, z3), 3);
  const auto roots = sortedReal({z1, z2, z3});
  EXPECT_NEAR(roots[0], 1, 1e-12);
  EXPECT_NEAR(roots[1], 2, 1e-12);
  EXPECT_NEAR(roots[2], 3, 1e-12);
}

TEST(CubicRoots, complexPairAndScaledLeadingCoefficient) {
  // 2 (x - 0.5)(x^2 + 1)
  Complex z[3];
  ASSERT_EQ(cubicRoots(2, -1, 2, -1, z[0], z[1], z[2]), 3);
  for (const Complex& root : z) {
    EXPECT_NEAR(std::abs(2.0 * root * root * root - root * root + 2.0 * root - 1.0), 0.0, 1e-12)
        << root;
  }
  // The residuals above hold in any order; these two lines also require the real root to come
  // first, before the pair +i and -i.
  EXPECT_NEAR(z[0].real(), 0.5, 1e-12);
  EXPECT_NEAR(z[0].imag(), 0.0, 1e-12);
}

TEST(CubicRoots, tripleRootTakesTheDegenerateBranch) {
  // The start value 9 is no root of x^3, so an output left unwritten would show.
  Complex z1(9), z2(9), z3(9);
  ASSERT_EQ(cubicRoots(1, 0, 0, 0, z1, z2, z3), 3);
  EXPECT_EQ(z1, Complex(0));
  EXPECT_EQ(z2, Complex(0));
  EXPECT_EQ(z3, Complex(0));
}

TEST(CubicRoots, vanishingDelta0UsesTheRealCubeRoot) {
  // x^3 + 8 and x^3 - 8: delta0 = 0, so D = delta0 / C would be 0 / 0.
  for (const double d : {8.0, -8.0}) {
    SCOPED_TRACE(d);
    Complex z[3];
    ASSERT_EQ(cubicRoots(1, 0, 0, d, z[0], z[1], z[2]), 3);
    for (const Complex& root : z) {
      EXPECT_TRUE(std::isfinite(root.real()) && std::isfinite(root.imag())) << root;
      EXPECT_NEAR(std::abs(root * root * root + d), 0.0, 1e-11) << root;
    }
    // The real root is -2 for d = 8 and 2 for d = -8, and it must come first. The principal
    // complex cube root of a negative number is not real (for -8 it is about 1 + 1.73i), so both
    // signs are tried.
    EXPECT_NEAR(z[0].real(), -std::cbrt(d), 1e-12);
  }
}

TEST(CubicRoots, smallLeadingCoefficientDropsTheDegree) {
  struct Case {
    double a, b, c, d;
    int count;
    double z1, z2;
  };
  // A leading coefficient of 1e-7 counts as zero, at the cubic as at the linear step. Entries of
  // z1 and z2 beyond the count are fillers and are not compared.
  const Case cases[] = {
      {1e-7, 1, -3, 2, 2, 1, 2},  // x^2 - 3x + 2
      {0, 1, -4, 4, 2, 2, 2},     // double root
      {0, 1, 0, 1, 0, 0, 0},      // x^2 + 1: no real roots reported
      {0, 0, 2, -1, 1, 0.5, 0},   // linear
      {0, 0, 1e-7, 1, 0, 0, 0},   // constant
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Complex z1, z2, z3;
    ASSERT_EQ(cubicRoots(c.a, c.b, c.c, c.d, z1, z2, z3), c.count);
    if (c.count >= 1) {
      // Exact equality shows that the dropped 1e-7 has no influence; kept, it would move the root
      // at 1 by about 1e-7.
      EXPECT_EQ(z1, Complex(c.z1));
    }
    if (c.count >= 2) {
      EXPECT_EQ(z2, Complex(c.z2));
    }
  }
}

TEST(QuarticRoots, biquadraticBranch) {
  Complex z1, z2, z3, z4;
  // x^4 - 5x^2 + 4 = (x^2 - 1)(x^2 - 4). The roots are compared by position, so their order is
  // fixed too.
  ASSERT_EQ(quarticRoots(1, 0, -5, 0, 4, z1, z2, z3, z4), 4);
  // s - 2 h2, s - 2 h1, s + 2 h2, s + 2 h1 with h1 = 1, h2 = 0.5.
  EXPECT_NEAR(std::abs(z1 - Complex(-1)), 0, 1e-15);
  EXPECT_NEAR(std::abs(z2 - Complex(-2)), 0, 1e-15);
  EXPECT_NEAR(std::abs(z3 - Complex(1)), 0, 1e-15);
  EXPECT_NEAR(std::abs(z4 - Complex(2)), 0, 1e-15);
}

TEST(QuarticRoots, ferrariBranchFindsAllRoots) {
  // 3 (x - 0.2)(x - 0.7)(x + 1.5)(x - 2.5) and (x - 1)(x + 2)(x^2 + 2x + 5)
  struct Case {
    std::array<double, 5> coefficients;
  };
  // Builds the coefficients from the roots by their elementary symmetric sums with alternating
  // signs. For a = 3 and the roots below, e1 = 1.9 and the x^3 coefficient is -5.7.
  const auto expand = [](double a, std::array<double, 4> r) {
    // a (x - r0)(x - r1)(x - r2)(x - r3)
    const double e1 = r[0] + r[1] + r[2] + r[3];
    const double e2 =
        r[0] * r[1] + r[0] * r[2] + r[0] * r[3] + r[1] * r[2] + r[1] * r[3] + r[2] * r[3];
    const double e3 =
        r[0] * r[1] * r[2] + r[0] * r[1] * r[3] + r[0] * r[2] * r[3] + r[1] * r[2] * r[3];
    const double e4 = r[0] * r[1] * r[2] * r[3];
    return std::array<double, 5>{a, -a * e1, a * e2, -a * e3, a * e4};
  };
  const Case cases[] = {{expand(3, {0.2, 0.7, -1.5, 2.5})}, {{1, 3, 5, 1, -10}}};
  for (const Case& c : cases) {
    const auto& k = c.coefficients;
    Complex z[4];
    ASSERT_EQ(quarticRoots(k[0], k[1], k[2], k[3], k[4], z[0], z[1], z[2], z[3]), 4);
    for (const Complex& x : z) {
      // Horner evaluation, which also works for the complex pair -1 ± 2i of the second case.
      const Complex value = (((k[0] * x + k[1]) * x + k[2]) * x + k[3]) * x + k[4];
      EXPECT_NEAR(std::abs(value), 0.0, 1e-10) << x;
    }
  }
  Complex z[4];
  // Small residuals alone would also accept one root returned four times. Sorting the roots of the
  // first case shows that all four are found.
  const auto k = cases[0].coefficients;
  quarticRoots(k[0], k[1], k[2], k[3], k[4], z[0], z[1], z[2], z[3]);
  const auto roots = sortedReal({z[0], z[1], z[2], z[3]});
  EXPECT_NEAR(roots[0], -1.5, 1e-12);
  EXPECT_NEAR(roots[1], 0.2, 1e-12);
  EXPECT_NEAR(roots[2], 0.7, 1e-12);
  EXPECT_NEAR(roots[3], 2.5, 1e-12);
}

TEST(QuarticRoots, smallLeadingCoefficientFallsBackToTheCubic) {
  Complex z1, z2, z3, z4(7);
  // The degree falls all the way to 2x - 1 = 0. In the fallback z4 is not written and keeps its 7.
  ASSERT_EQ(quarticRoots(0, 0, 0, 2, -1, z1, z2, z3, z4), 1);
  EXPECT_EQ(z1, Complex(0.5));
  EXPECT_EQ(z4, Complex(7));
  ASSERT_EQ(quarticRoots(1e-8, 1, -6, 11, -6, z1, z2, z3, z4), 3);
  const auto roots = sortedReal({z1, z2, z3});
  EXPECT_NEAR(roots[2], 3, 1e-12);
}

}  // namespace
}  // namespace quarn::math
