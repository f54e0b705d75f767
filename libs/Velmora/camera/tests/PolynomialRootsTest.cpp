/*
 * Checks closed-form solvers for cubic and quartic equations, and a selector that returns one real
 * root by its index. The solvers take coefficients from the highest power down, write complex
 * roots to output arguments and return how many they wrote. When a leading coefficient is close to
 * zero they pass the rest to the solver of the next lower degree. The selector relies on the order
 * in which the solvers write their roots, so that order is tested as well.
 */
#include "Velmora/camera/lens/PolynomialRoots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace {

using Complex = std::complex<double>;

// Needs at least count entries in roots. Sorting is required because the solvers do not return
// ascending roots.
std::vector<double> sortedReal(const std::vector<Complex>& roots, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) {
    EXPECT_NEAR(roots[i].imag(), 0.0, 1e-9);
    values.push_back(roots[i].real());
  }
  std::sort(values.begin(), values.end());
  return values;
}

TEST(CubicRoots, realRootsOfGeneralAndDegenerateCubics) {
  struct Case {
    double a, b, c, d;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {1, -6, 11, -6, {1, 2, 3}},    // three distinct roots, negative discriminant
      {1, 0, 0, 0, {0, 0, 0}},       // triple root: C = D = 0
      {2, -4, -22, 24, {-3, 1, 4}},  // leading coefficient not 1
      {1, -3, 3, -1, {1, 1, 1}},     // triple root away from zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    std::vector<Complex> z(3);
    ASSERT_EQ(velmora::cubicRoots(c.a, c.b, c.c, c.d, z[0], z[1], z[2]), 3);
    const std::vector<double> roots = sortedReal(z, 3);
    // The bound is wider than for the quartics because repeated roots are ill-conditioned: a
    // disturbance of 1e-18 can move a triple root by its cube root, 1e-6.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(roots[i], c.expected[i], 1e-6);
  }
}

TEST(CubicRoots, oneRealRootAmongComplexPair) {
  std::vector<Complex> z(3);
  // The count is 3 although only one root is real, since a cubic reports its complex pair too.
  ASSERT_EQ(velmora::cubicRoots(1, 0, 1, -2, z[0], z[1], z[2]), 3);  // (x - 1)(x^2 + x + 2)
  int real = 0;
  for (const Complex& r : z) {
    EXPECT_NEAR(std::abs(r * r * r + r - 2.0), 0.0, 1e-12);
    if (std::abs(r.imag()) < 1e-9) {
      ++real;
      EXPECT_NEAR(r.real(), 1.0, 1e-12);
    }
  }
  EXPECT_EQ(real, 1);
}

TEST(CubicRoots, lowDegreeFallbacks) {
  Complex z1(9, 9), z2(9, 9), z3(9, 9);
  // A leading coefficient of 1e-7 counts as zero, which leaves x^2 - 3x + 2 with the roots 1 and
  // 2.
  ASSERT_EQ(velmora::cubicRoots(1e-7, 1, -3, 2, z1, z2, z3), 2);
  EXPECT_EQ(z1, Complex(1, 0));
  EXPECT_EQ(z2, Complex(2, 0));
  // Unlike the cubic, the quadratic fallback does not report a complex pair: x^2 + 1 gives a count
  // of 0.
  EXPECT_EQ(velmora::cubicRoots(0, 1, 0, 1, z1, z2, z3), 0);
  ASSERT_EQ(velmora::cubicRoots(0, 1, -2, 1, z1, z2, z3), 2);  // double root
  EXPECT_EQ(z1, Complex(1, 0));
  EXPECT_EQ(z2, Complex(1, 0));
  ASSERT_EQ(velmora::cubicRoots(0, 0, 2, -1, z1, z2, z3), 1);
  EXPECT_EQ(z1, Complex(0.5, 0));
  EXPECT_EQ(velmora::cubicRoots(0, 0, 1e-7, 1, z1, z2, z3), 0);
}

TEST(QuarticRoots, ferrariAndBiquadraticBranches) {
  struct Case {
    double a, b, c, d, e;
    std::vector<double> expected;
  };
  // For the Ferrari case the shift is 11 / 4 = 2.75, and the roots become -1.75, -0.75, 0.25 and
  // 2.25. They are not symmetric about zero, so q does not vanish.
  const Case cases[] = {
      {1, 0, -5, 0, 4, {-2, -1, 1, 2}},     // q = 0: biquadratic
      {1, -10, 35, -50, 24, {1, 2, 3, 4}},  // symmetric about 2.5: q = 0 after the shift
      {1, -11, 41, -61, 30, {1, 2, 3, 5}},  // Ferrari
      {2, -2, -14, 2, 12, {-2, -1, 1, 3}},  // (x+2)(x+1)(x-1)(x-3) scaled
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    std::vector<Complex> z(4);
    ASSERT_EQ(velmora::quarticRoots(c.a, c.b, c.c, c.d, c.e, z[0], z[1], z[2], z[3]), 4);
    const std::vector<double> roots = sortedReal(z, 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(roots[i], c.expected[i], 1e-9);
  }
}

TEST(QuarticRoots, biquadraticRootOrder) {
  // s - 2 h2, s - 2 h1, s + 2 h2, s + 2 h1 with h1 = sqrt(4) / 2, h2 = sqrt(1) / 2.
  Complex z1, z2, z3, z4;
  velmora::quarticRoots(1, 0, -5, 0, 4, z1, z2, z3, z4);
  EXPECT_NEAR(z1.real(), -1, 1e-12);
  EXPECT_NEAR(z2.real(), -2, 1e-12);
  EXPECT_NEAR(z3.real(), 1, 1e-12);
  EXPECT_NEAR(z4.real(), 2, 1e-12);
}

TEST(QuarticRoots, fallsBackToCubicSolver) {
  Complex z1, z2, z3, z4(7, 7);
  // Three zero leading coefficients take the call down to 2x - 1 = 0. Only the first output is
  // written, so callers must read no further than the returned count.
  ASSERT_EQ(velmora::quarticRoots(0, 0, 0, 2, -1, z1, z2, z3, z4), 1);
  EXPECT_EQ(z1, Complex(0.5, 0));
  EXPECT_EQ(z4, Complex(7, 7));
}

TEST(CalcRealRoot, selectsTheSameRootAsTheSolvers) {
  const double a[] = {1, -10, 35, -50, 24};
  Complex z[4];
  velmora::quarticRoots(a[0], a[1], a[2], a[3], a[4], z[0], z[1], z[2], z[3]);
  for (std::size_t i = 0; i < 4; ++i) {
    double root = 0;
    ASSERT_TRUE(velmora::calcRealRoot(a[0], a[1], a[2], a[3], a[4], 4, i, root));
    // Exact equality is meant: the selector has to return the very root the solver wrote at index
    // i.
    EXPECT_EQ(root, z[i].real());
  }
  Complex c[3];
  velmora::cubicRoots(1, -6, 11, -6, c[0], c[1], c[2]);
  for (std::size_t i = 0; i < 3; ++i) {
    double root = 0;
    ASSERT_TRUE(velmora::calcRealRoot(0, 1, -6, 11, -6, 3, i, root));
    EXPECT_EQ(root, c[i].real());
  }
  double root = 0;
  // Index 7 exceeds the three roots, and the first root is returned in its place.
  ASSERT_TRUE(velmora::calcRealRoot(0, 1, -6, 11, -6, 3, 7, root));
  EXPECT_EQ(root, c[0].real());
}

TEST(CalcRealRoot, lowDegreesAndFailures) {
  double root = 42;
  EXPECT_TRUE(velmora::calcRealRoot(0, 0, 0, 2, -1, 1, 0, root));
  EXPECT_EQ(root, 0.5);
  root = 42;
  EXPECT_FALSE(velmora::calcRealRoot(0, 0, 0, 1e-7, -1, 1, 0, root));
  EXPECT_EQ(root, 42);
  EXPECT_TRUE(velmora::calcRealRoot(0, 0, 1, -3, 2, 2, 0, root));
  EXPECT_EQ(root, 1);
  EXPECT_TRUE(velmora::calcRealRoot(0, 0, 1, -3, 2, 2, 1, root));
  EXPECT_EQ(root, 2);
  // The quadratic case returns true even for a negative discriminant and delivers NaN, so the
  // return value alone does not prove that a real root exists.
  EXPECT_TRUE(velmora::calcRealRoot(0, 0, 1, 0, 1, 2, 0, root));  // x^2 + 1
  EXPECT_TRUE(std::isnan(root));
  root = 42;
  // A degree above 4 is refused and leaves the output alone.
  EXPECT_FALSE(velmora::calcRealRoot(1, 1, 1, 1, 1, 5, 0, root));
  EXPECT_EQ(root, 42);
  // (x - 1)(x^2 + x + 2): only one of the three cubic roots is real.
  int real = 0;
  // Each success adds 1, and the two indices of complex roots return false.
  for (std::size_t i = 0; i < 3; ++i) real += velmora::calcRealRoot(0, 1, 0, 1, -2, 3, i, root);
  EXPECT_EQ(real, 1);
}

}  // namespace
