/*
 * Checks the static functions that relate the normalised angle t, where 1 stands for 90 degrees,
 * to the image radius rho through a polynomial of up to fourth degree. Most tests pick an angle,
 * evaluate the polynomial and expect the inversion to find the angle again; others compare peaks,
 * limits and inflection points with values solved by hand. Coefficients come in two orders that
 * are easy to mix up: vectors are ascending from the constant term, while separate arguments start
 * with the highest power. The functions hold no state, so a remembered root travels through the
 * caller's variables.
 */
#include "Velmora/camera/lens/FisheyeCameraPolynomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using velmora::FisheyeCameraPolynomial;

// Sums the powers directly, as a reference that shares no code with the functions under test.
double evaluate(const std::vector<double>& p, double t) {
  double v = 0;
  for (std::size_t k = 0; k < p.size(); ++k) v += p[k] * std::pow(t, static_cast<double>(k));
  return v;
}

TEST(FisheyeCameraPolynomial, equidistantPolynomial) {
  const std::vector<double> p = {0, 1, 0, 0};
  double theta = 0;
  ASSERT_TRUE(FisheyeCameraPolynomial::calcTheta(0, 0, 0, 1, 0, 0.5, theta));
  EXPECT_DOUBLE_EQ(theta, 0.5);
  // A straight line has no peak, so the radius at 90 degrees is taken as the maximum.
  EXPECT_EQ(FisheyeCameraPolynomial::calcRhoMax(p), 1.0);
  EXPECT_EQ(FisheyeCameraPolynomial::calcRhoMaxFront(p), 1.0);
  EXPECT_EQ(FisheyeCameraPolynomial::calcRhoMin(p), 0.0);
  EXPECT_EQ(FisheyeCameraPolynomial::calcRhoMin(std::vector<double>{}), 0.0);
  EXPECT_EQ(FisheyeCameraPolynomial::calcRhoMin(-0.25), 0.25);
  EXPECT_EQ(FisheyeCameraPolynomial::maxSize(), 5u);
}

TEST(FisheyeCameraPolynomial, calcThetaInvertsPolynomialInFrontAndBack) {
  struct Case {
    std::vector<double> p;  // ascending, length 5
    double t;
  };
  // The fourth case lies behind the 90 degree plane: rho(1.2) = 0.854 exceeds rho(1) = 0.8. It is
  // still on the rising side of the peak at 1.291, where the inverse is meant to lie.
  const Case cases[] = {{{0, 1, 0.1, -0.05, 0}, 0.3},
                        {{0.01, 1, -0.1, 0.02, 0.01}, 0.8},
                        {{0, 1, 0, -0.2, 0}, 1.2},
                        {{0, 1, 0.05, -0.1, -0.02}, 0.05},
                        {{0, 1, 0, -0.2, 0}, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    const double rho = evaluate(c.p, c.t);
    // Starts at an impossible angle, so a success that wrote nothing would be caught.
    double theta = -1;
    ASSERT_TRUE(
        FisheyeCameraPolynomial::calcTheta(c.p[4], c.p[3], c.p[2], c.p[1], c.p[0], rho, theta));
    EXPECT_NEAR(theta, c.t, 1e-10);
  }
}

TEST(FisheyeCameraPolynomial, radiusJustBelowNinetyDegreesIsSolved) {
  // The root of a radius a rounding error below rho(1) can come out at or above 1.
  const std::vector<double> p = {0.004, 1, 0.03, -0.15};
  double rho = FisheyeCameraPolynomial::calcRhoMaxFront(p);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    // Steps down to the neighbouring double each time, which tries the eight radii closest below
    // rho(1) = 0.884.
    rho = std::nextafter(rho, 0.0);
    double theta = -1;
    ASSERT_TRUE(FisheyeCameraPolynomial::calcTheta(0, p[3], p[2], p[1], p[0], rho, theta));
    EXPECT_NEAR(theta, 1.0, 1e-9);
  }
}

TEST(FisheyeCameraPolynomial, radiusBeyondReachFails) {
  double theta = 42;
  // This cubic reaches at most 0.861, so no angle gives 0.95. On failure theta keeps its old
  // value.
  EXPECT_FALSE(FisheyeCameraPolynomial::calcTheta(0, -0.2, 0, 1, 0, 0.95, theta));
  EXPECT_EQ(theta, 42);
}

TEST(FisheyeCameraPolynomial, thetaMaxOfCubic) {
  // rho = t - 0.2 t^3 peaks at t = sqrt(1 / 0.6).
  EXPECT_NEAR(FisheyeCameraPolynomial::calcThetaMax(-0.2, 0, 1), std::sqrt(1 / 0.6), 1e-12);
  // The peak value is t * (1 - 0.2 t^2) with t^2 = 1 / 0.6, about 0.861.
  EXPECT_NEAR(FisheyeCameraPolynomial::calcRhoMax(std::vector<double>{0, 1, 0, -0.2}),
              std::sqrt(1 / 0.6) * (1 - 0.2 / 0.6), 1e-12);
  EXPECT_NEAR(FisheyeCameraPolynomial::calcThetaMax(-0.2, 0, 1), 1.291, 1e-3);
  // Slope at 90 degrees negative: no maximum beyond it.
  EXPECT_EQ(FisheyeCameraPolynomial::calcThetaMax(-0.5, 0, 1), 1.0);
  EXPECT_EQ(FisheyeCameraPolynomial::calcRhoMax(-0.5, 0, 1, 0), 0.5);
  // Still rising at 180 degrees.
  EXPECT_EQ(FisheyeCameraPolynomial::calcThetaMax(0.0, 0.1, 1), 1.0);
  // The peak would lie at sqrt(1 / 0.15) = 2.58, beyond 180 degrees at t = 2. It does not count,
  // and neither does a NaN coefficient in the next line.
  EXPECT_EQ(FisheyeCameraPolynomial::calcThetaMax(-0.05, 0, 1), 1.0);
  EXPECT_EQ(FisheyeCameraPolynomial::calcThetaMax(std::nan(""), 0, 1), 1.0);
}

TEST(FisheyeCameraPolynomial, thetaMaxOfQuartic) {
  // rho = t - 0.1 t^4 peaks where 1 - 0.4 t^3 = 0.
  const double expected = std::cbrt(1 / 0.4);
  EXPECT_NEAR(FisheyeCameraPolynomial::calcThetaMax(-0.1, 0, 0, 1), expected, 1e-9);
  const std::vector<double> p = {0, 1, 0, 0, -0.1};
  EXPECT_NEAR(FisheyeCameraPolynomial::calcRhoMax(p), evaluate(p, expected), 1e-12);
  // The slope at t = 1 is 1 - 2 = -1, so the limit is again 90 degrees.
  EXPECT_EQ(FisheyeCameraPolynomial::calcThetaMax(-0.5, 0, 0, 1), 1.0);
  // Lengths other than 4 and 5 are padded or cut to five entries.
  EXPECT_NEAR(FisheyeCameraPolynomial::calcRhoMax(std::vector<double>{0, 1, 0, 0, -0.1, 7}),
              evaluate(p, expected), 1e-12);
  // The two entries are padded with zeros to rho = t, whose maximum is taken at t = 1.
  EXPECT_EQ(FisheyeCameraPolynomial::calcRhoMax(std::vector<double>{0, 1}), 1.0);
}

TEST(FisheyeCameraPolynomial, frontSolutionIsRememberedAndReused) {
  const std::vector<double> p = {0, 1, 0.1, -0.05, 0.01};
  const double rho = evaluate(p, 0.6);
  std::size_t degree = 0, index = 0;
  // The search reports which root of which degree is the right one, and calcThetaFront then goes
  // straight to that root. This holds for radii of the same polynomial, since other coefficients
  // may order their roots differently.
  ASSERT_TRUE(FisheyeCameraPolynomial::findSolutionThetaFront(p[4], p[3], p[2], p[1], p[0], rho,
                                                              degree, index));
  EXPECT_EQ(degree, 4u);
  double theta = 0;
  ASSERT_TRUE(FisheyeCameraPolynomial::calcThetaFront(p[4], p[3], p[2], p[1], p[0], rho, degree,
                                                      index, theta));
  EXPECT_NEAR(theta, 0.6, 1e-10);
  // The same root serves a nearby radius.
  ASSERT_TRUE(FisheyeCameraPolynomial::calcThetaFront(p[4], p[3], p[2], p[1], p[0],
                                                      evaluate(p, 0.61), degree, index, theta));
  EXPECT_NEAR(theta, 0.61, 1e-10);
  // Degree 0 means that no root is remembered, and the angle is still found.
  ASSERT_TRUE(
      FisheyeCameraPolynomial::calcThetaFront(p[4], p[3], p[2], p[1], p[0], rho, 0, 0, theta));
  EXPECT_NEAR(theta, 0.6, 1e-10);
}

TEST(FisheyeCameraPolynomial, frontSolutionBeyondNinetyDegreesFails) {
  // The radius 0.85 belongs to an angle near 1.17, beyond the front half. Both outputs start at 9
  // to show that failure overwrites them, with degree 0 as the mark for no root.
  std::size_t degree = 9, index = 9;
  EXPECT_FALSE(
      FisheyeCameraPolynomial::findSolutionThetaFront(0, -0.2, 0, 1, 0, 0.85, degree, index));
  EXPECT_EQ(degree, 0u);
  EXPECT_EQ(index, std::numeric_limits<std::size_t>::max());
}

TEST(FisheyeCameraPolynomial, inflection) {
  double theta = 0, rho = 5;
  EXPECT_FALSE(FisheyeCameraPolynomial::calcThetaInflectionFront({0, 1}, theta));
  // Without an inflection rho is set to 0, unlike calcTheta, which leaves its output alone on
  // failure.
  EXPECT_FALSE(FisheyeCameraPolynomial::calcRhoInflectionFront({0, 1}, rho));
  EXPECT_EQ(rho, 0.0);
  // rho'' = 0.6 - 1.2 t vanishes at 0.5.
  const std::vector<double> p = {0, 1, 0.3, -0.2};
  ASSERT_TRUE(FisheyeCameraPolynomial::calcThetaInflectionFront(p, theta));
  EXPECT_NEAR(theta, 0.5, 1e-12);
  ASSERT_TRUE(FisheyeCameraPolynomial::calcRhoInflectionFront(p, rho));
  // The radius there is 0.5 + 0.3 * 0.25 - 0.2 * 0.125 = 0.55.
  EXPECT_NEAR(rho, evaluate(p, 0.5), 1e-12);
}

TEST(FisheyeCameraPolynomial, surfaceRatioOfEquidistantIsOneHalf) {
  double ratio = 0, theta = 0;
  // Centre (50, 50) of a 100 x 100 image at 100 pixels per unit radius: s = 0.5 sqrt(0.5).
  ASSERT_TRUE(FisheyeCameraPolynomial::polynomialSurfaceRatio(100, 100, 50, 50, 100, 100,
                                                              {0, 1, 0, 0}, ratio, theta));
  // The corner lies sqrt(0.5) = 0.707 from the centre in unit radii. Half of that is the radius s,
  // and with rho = t it is the angle too.
  EXPECT_NEAR(theta, 0.5 * std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(ratio, 0.5, 1e-12);
  // An image without extent has no radius to work with, so the call reports failure.
  EXPECT_FALSE(FisheyeCameraPolynomial::polynomialSurfaceRatio(0, 0, 0, 0, 1, 1, {0, 1, 0, 0},
                                                               ratio, theta));
}

}  // namespace
