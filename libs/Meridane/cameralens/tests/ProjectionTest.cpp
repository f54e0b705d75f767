/*
 * Checks projection to pixels, its per-lens shortcut LensProjection, and the way back from pixels
 * to unit rays. Forward projection is compared with hand formulas and with OpenCV, because the
 * later tests lean on it: LensProjection must reproduce its bits, and inverseProject must undo it
 * for the lenses of distortionVariants. The last group looks inside the inversion, which uses a
 * closed form when only c0 to c3 are set and a numerical solve when higher or tangential terms
 * exist or no valid root is found. The two routes differ in precision, hence the different
 * tolerances.
 */
#include "Meridane/cameralens/Projection.h"

#include "Meridane/cameralens/detail/Distortion.h"
#include "Meridane/cameralens/tests/LensFixtures.h"

#include <gtest/gtest.h>
#include <Eigen/Geometry>
#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace quarn::cameralens {
namespace {

using testing::brown;
using testing::distortionVariants;
using testing::LensCase;
using testing::makeParams;
using testing::radialOf;

constexpr double kPi = 3.141592653589793;

Eigen::Vector2d projected(CameraType type, CameraParameters<double> const& params,
                          Eigen::Vector3d const& point) {
  // Not initialised, so the tests rely on project writing the pixel for degenerate points and
  // unknown types as well.
  Eigen::Vector2d pixel;
  project(type, params, point, pixel);
  return pixel;
}

TEST(Project, opticalAxisAndZeroVectorGiveThePrincipalPoint) {
  // Distortion, skew and aspect ratio are all set, so a term that fails to vanish on the axis
  // would move the pixel.
  const auto params = makeParams(800, {320.5, 240.25}, radialOf(1, 0.1, 0.2, 0, 0, 0, 0),
                                 {0.01, 0.02}, {0.3, 0.4}, 1.5);
  for (const CameraType type :
       {CameraType::FISHEYE, CameraType::PERSPECTIVE, CameraType::SPHERICAL}) {
    SCOPED_TRACE(static_cast<int>(type));
    EXPECT_TRUE(projected(type, params, {0, 0, 3}).isApprox(params.principalPoint, 1e-15));
  }
  EXPECT_EQ(projected(CameraType::FISHEYE, params, Eigen::Vector3d::Zero()), params.principalPoint);
}

TEST(Project, fisheyeRayAtRightAngleLiesOneFocalLengthOut) {
  // The normalised fisheye radius is 2 * angle / pi: a ray at 90 degrees has radius 1 and lands
  // 700 pixels out, and (0, 1, -1) at 135 degrees has radius 1.5 and lands 1050 pixels out.
  const auto params = makeParams(700, {400, 300}, radialOf(1, 0, 0, 0, 0, 0, 0));
  const Eigen::Vector2d side = projected(CameraType::FISHEYE, params, {0, 5, 0});
  EXPECT_NEAR(side.x(), 400, 1e-9);
  EXPECT_NEAR(side.y(), 300 + 700, 1e-9);
  // Behind the camera the equidistant model keeps going outwards.
  const Eigen::Vector2d behind = projected(CameraType::FISHEYE, params, {0, 1, -1});
  EXPECT_NEAR(behind.y(), 300 + 700 * 1.5, 1e-9);
}

TEST(Project, perspectiveBrownRadialTerm) {
  const double k1 = -0.2;
  const auto params = makeParams(1000, {640, 480}, brown(k1, 0, 0));
  const Eigen::Vector3d point(0.3, -0.2, 2.0);
  // The point divided by its depth: 0.3 / 2 and -0.2 / 2. Its squared norm is 0.0325, so the
  // radial factor is 1 - 0.2 * 0.0325 = 0.9935.
  const Eigen::Vector2d uv(0.15, -0.1);
  const Eigen::Vector2d expected =
      1000 * uv * (1 + k1 * uv.squaredNorm()) + Eigen::Vector2d(640, 480);
  EXPECT_TRUE(projected(CameraType::PERSPECTIVE, params, point).isApprox(expected, 1e-14));
}

TEST(Project, aspectRatioAndSkewActOnTheirOwnAxes) {
  const Eigen::Vector3d point(0.2, 0.1, 1.0);
  const auto plain = makeParams(1000, {500, 400}, brown(0, 0, 0));
  auto tall = plain;
  tall.aspectRatio = 2.0;
  auto sheared = plain;
  sheared.skew = {0.0, 50.0};
  // The plain lens gives (700, 500). Aspect ratio 2 doubles the offset from the principal point,
  // not the coordinate, so y becomes 400 + 200 = 600. The second skew term adds 50 * 0.2 = 10 to y
  // and leaves x alone.
  const Eigen::Vector2d base = projected(CameraType::PERSPECTIVE, plain, point);
  const Eigen::Vector2d doubled = projected(CameraType::PERSPECTIVE, tall, point);
  const Eigen::Vector2d shifted = projected(CameraType::PERSPECTIVE, sheared, point);
  EXPECT_DOUBLE_EQ(doubled.x(), base.x());
  EXPECT_DOUBLE_EQ(doubled.y() - 400, 2 * (base.y() - 400));
  EXPECT_DOUBLE_EQ(shifted.x(), base.x());
  EXPECT_DOUBLE_EQ(shifted.y(), base.y() + 50.0 * 0.2);
}

TEST(Project, sphericalUsesLongitudeAndLatitude) {
  const auto params = makeParams(100, {0, 0}, radialOf(1, 0, 0, 0, 0, 0, 0));
  // This point lies behind the camera, where the quadrant matters: atan2(-1, -1) is -135 degrees,
  // while the arc tangent of the plain quotient x / z would give +45.
  const Eigen::Vector3d point(-1.0, 1.0, -1.0);
  const Eigen::Vector2d pixel = projected(CameraType::SPHERICAL, params, point);
  EXPECT_NEAR(pixel.x(), 100 * std::atan2(-1.0, -1.0), 1e-12);
  EXPECT_NEAR(pixel.y(), 100 * std::asin(1.0 / std::sqrt(3.0)), 1e-12);
}

TEST(Project, degenerateInputGivesNonFiniteOrPrincipalPointWithoutThrowing) {
  const auto params = makeParams(1000, {640, 480}, brown(0.1, 0, 0));
  // No finite pixel exists for a perspective point at depth 0 or for a spherical direction of
  // length 0. Callers have to test the result, as nothing is thrown.
  EXPECT_FALSE(projected(CameraType::PERSPECTIVE, params, {1, 1, 0}).allFinite());
  EXPECT_FALSE(projected(CameraType::SPHERICAL, params, Eigen::Vector3d::Zero()).allFinite());
  const auto unknown = static_cast<CameraType>(7);
  EXPECT_EQ(projected(unknown, params, {1, 2, 3}), params.principalPoint);
}

// Reference: OpenCV's pinhole model with k1, k2, p1, p2, k3 is the Brown lens.
TEST(Project, perspectiveAgreesWithOpenCv) {
  const double fx = 1449.4;
  const double k1 = -0.0968, k2 = 0.1404, k3 = -0.0230, p1 = 2.8e-4, p2 = 6.6e-4;
  const auto params = makeParams(fx, {627.63, 479.86}, brown(k1, k2, k3), {p1, p2});
  std::vector<cv::Point3d> points;
  for (double x = -0.5; x <= 0.5; x += 0.05) {
    for (double y = -0.4; y <= 0.4; y += 0.05) {
      // Multiplying x and y by the depth puts the same rays at three distances, so the pixel must
      // not depend on depth.
      for (const double z : {0.5, 3.0, 80.0}) {
        points.emplace_back(x * z, y * z, z);
      }
    }
  }
  const cv::Matx33d k(fx, 0, 627.63, 0, fx, 479.86, 0, 0, 1);
  // OpenCV expects k3 after the tangential pair, while brown takes the three radial coefficients
  // together.
  const cv::Vec<double, 5> dist(k1, k2, p1, p2, k3);
  std::vector<cv::Point2d> reference;
  cv::projectPoints(points, cv::Vec3d::all(0), cv::Vec3d::all(0), k, dist, reference);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Eigen::Vector2d ours =
        projected(CameraType::PERSPECTIVE, params, {points[i].x, points[i].y, points[i].z});
    ASSERT_NEAR(ours.x(), reference[i].x, 1e-6) << i;
    ASSERT_NEAR(ours.y(), reference[i].y, 1e-6) << i;
  }
}

// Reference: OpenCV's equidistant fisheye, theta_d = theta (1 + k1 theta^2 + ...), matches a
// radial polynomial in r = 2 theta / pi with focal fx pi / 2 and even coefficients
// k_i (pi/2)^(2i); its skew alpha is s0 = fx alpha pi / 2.
TEST(Project, fisheyeAgreesWithOpenCvEquidistant) {
  const double fx = 600, fy = 612, cx = 1010, cy = 760, alpha = 0.002;
  const double k1 = -0.03, k2 = 0.004, k3 = -0.0005;
  const double h = kPi / 2;
  // With h = pi / 2 the focal length is 600 * h = 942.5 and c2 is -0.03 * h^2 = -0.074. The aspect
  // ratio 612 / 600 = 1.02 carries the separate fy.
  const auto params = makeParams(
      fx * h, {cx, cy}, radialOf(1, 0, k1 * h * h, 0, k2 * std::pow(h, 4), 0, k3 * std::pow(h, 6)),
      {0, 0}, {fx * alpha * h, 0}, fy / fx);
  std::vector<cv::Point3d> points;
  // The angle stays below 90 degrees, where z would reach 0 and the reference, which divides by z,
  // no longer applies.
  for (double theta = 0.0; theta < 1.5; theta += 0.07) {
    for (double phi = -kPi; phi < kPi; phi += 0.4) {
      for (const double depth : {0.7, 25.0}) {
        points.emplace_back(depth * std::sin(theta) * std::cos(phi),
                            depth * std::sin(theta) * std::sin(phi), depth * std::cos(theta));
      }
    }
  }
  const cv::Matx33d k(fx, fx * alpha, cx, 0, fy, cy, 0, 0, 1);
  const cv::Vec4d dist(k1, k2, k3, 0.0);
  std::vector<cv::Point2d> reference;
  cv::fisheye::projectPoints(points, reference, cv::Vec3d::all(0), cv::Vec3d::all(0), k, dist,
                             alpha);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Eigen::Vector2d ours =
        projected(CameraType::FISHEYE, params, {points[i].x, points[i].y, points[i].z});
    ASSERT_NEAR(ours.x(), reference[i].x, 1e-6) << i;
    ASSERT_NEAR(ours.y(), reference[i].y, 1e-6) << i;
  }
}

// The same bits, or NaN for NaN.
bool sameValue(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof(double)) == 0;
}

TEST(LensProjection, givesTheBitsOfProjectForEveryLensAndPoint) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  std::vector<LensCase> lenses = distortionVariants();
  // lenses whose shortcuts must stand aside: c0 = 0, a principal point on an axis, zero
  // coefficients of either sign, a zero focal length, a polynomial that overflows
  lenses.push_back({"noConstantTerm", CameraType::PERSPECTIVE,
                    makeParams(1000, {640, 480}, radialOf(0, 1, 0, 0.2, 0, 0, 0)), 0, 0, 0});
  lenses.push_back({"principalPointAtOrigin", CameraType::PERSPECTIVE,
                    makeParams(1000, {0, 0}, brown(-0.1, 0.02, 0)), 0, 0, 0});
  // Adding 0.0 to -0.0 gives 0.0, so leaving out a term that is zero can flip the sign of a
  // result. A non-zero principal point would hide that, hence the -0.0 in y.
  lenses.push_back({"negativeZeros", CameraType::PERSPECTIVE,
                    makeParams(1000, {640, -0.0}, radialOf(1, -0.0, 0.1, -0.0, 0, -0.0, -0.0),
                               {-0.0, 0.0}, {-0.0, 0.0}),
                    0, 0, 0});
  // Zero times infinity is NaN, so a zero focal length does not allow the rest of the computation
  // to be skipped.
  lenses.push_back({"zeroFocal", CameraType::PERSPECTIVE,
                    makeParams(0, {640, 480}, brown(-0.1, 0, 0)), 0, 0, 0});
  lenses.push_back({"steepPolynomial", CameraType::FISHEYE,
                    makeParams(1000, {640, 480}, brown(1e200, 0, 1e300)), 0, 0, 0});
  // Several points sit at the limits of double for a perspective lens: 1e160 squared overflows,
  // 1e140 overflows in the higher powers, and 1e-170 squared underflows to 0. For 9e153 the square
  // is still finite at 8.1e307, but r2 + 2 u^2 in the tangential terms is not.
  const std::vector<Eigen::Vector3d> points = {
      {0, 0, 1},        {-0.0, 0, 1},       {0, -0.0, 1},        {-0.0, -0.0, 1}, {0.3, -0.2, 1},
      {-0.7, 0.4, 1},   {0.3, -0.2, 2.5},   {1, 1, 0},           {1, 1, -1},      {0, 0, -1},
      {1e160, 1, 1},    {1e140, 0, 1},      {1e-170, 1e-170, 1}, {kInf, 0, 1},    {kNaN, 0, 1},
      {0.1, 0.2, kNaN}, {0.2, 0.1, 1e-300}, {5, -3, 1},          {-0.0, 0.25, 1}, {0, 0, 0},
      {9e153, 0, 1}};
  for (const LensCase& lens : lenses) {
    SCOPED_TRACE(lens.name);
    // Built once per lens and used for all points, so whatever it derives from the lens must hold
    // for ordinary and extreme points alike.
    const LensProjection shortcut(lens.type, lens.params);
    for (const Eigen::Vector3d& point : points) {
      SCOPED_TRACE(::testing::Message() << point.transpose());
      Eigen::Vector2d expected;
      project(lens.type, lens.params, point, expected);
      Eigen::Vector2d pixel;
      shortcut.project(point, pixel);
      EXPECT_TRUE(sameValue(pixel.x(), expected.x())) << pixel.x() << " vs " << expected.x();
      EXPECT_TRUE(sameValue(pixel.y(), expected.y())) << pixel.y() << " vs " << expected.y();
    }
  }
}

TEST(InverseProject, principalPointGivesTheOpticalAxis) {
  for (const LensCase& lens : distortionVariants()) {
    SCOPED_TRACE(lens.name);
    Eigen::Vector3d ray;
    // The distorted radius is 0 here, so the inversion must return the axis without dividing by
    // it.
    ASSERT_TRUE(inverseProject(lens.type, lens.params, lens.params.principalPoint, ray));
    EXPECT_TRUE(ray.isApprox(Eigen::Vector3d::UnitZ(), 1e-12)) << ray.transpose();
  }
}

TEST(InverseProject, knownRays) {
  const auto ideal = makeParams(800, {400, 300}, radialOf(1, 0, 0, 0, 0, 0, 0));
  struct Case {
    CameraType type;
    Eigen::Vector2d pixel;
    Eigen::Vector3d ray;
  };
  // An offset of 800 pixels is normalised radius 1: 45 degrees for the perspective lens but 90 for
  // the fisheye, whose offset of 400 gives 45. In the spherical model the normalised offset is the
  // angle itself, so 800 * pi / 2 pixels are 90 degrees.
  const Case cases[] = {
      {CameraType::PERSPECTIVE, {1200, 300}, Eigen::Vector3d(1, 0, 1).normalized()},
      {CameraType::FISHEYE, {1200, 300}, {1, 0, 0}},
      {CameraType::FISHEYE, {400, 700}, {0, std::sin(kPi / 4), std::cos(kPi / 4)}},
      {CameraType::SPHERICAL, {400 + 800 * kPi / 2, 300}, {1, 0, 0}},
      {CameraType::SPHERICAL, {400, 300 - 800 * kPi / 2}, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixel.transpose());
    Eigen::Vector3d ray;
    ASSERT_TRUE(inverseProject(c.type, ideal, c.pixel, ray));
    EXPECT_NEAR((ray - c.ray).norm(), 0.0, 1e-12) << ray.transpose();
  }
}

// Every lens variant: pixel -> ray -> (ray at several depths) -> the same pixel, over the whole
// image. The closed form is exact up to rounding, the numerical solve to a hundredth of a pixel.
TEST(InverseProject, isTheInverseOfProjectOverTheWholeImage) {
  for (const LensCase& lens : distortionVariants()) {
    SCOPED_TRACE(lens.name);
    const double tolerance = lens.inverseTolerancePx;
    const bool spherical = lens.type == CameraType::SPHERICAL;
    // The poles of a panorama are single points; keep the samples off them.
    const double inset = spherical ? 1.0 : 0.0;
    for (int i = 0; i <= 24; ++i) {
      for (int j = 0; j <= 24; ++j) {
        // A grid of 25 x 25 samples from border to border. The 1e-9 keeps the last one just inside
        // the image: for 1280 columns it lies just below 1280.
        const Eigen::Vector2d pixel(
            inset + (static_cast<double>(lens.cols) - 2 * inset - 1e-9) * i / 24.0,
            inset + (static_cast<double>(lens.rows) - 2 * inset - 1e-9) * j / 24.0);
        // Starts as NaN, so a ray reported as valid but not written fails the length check.
        Eigen::Vector3d ray = Eigen::Vector3d::Constant(std::nan(""));
        ASSERT_TRUE(inverseProject(lens.type, lens.params, pixel, ray)) << pixel.transpose();
        ASSERT_NEAR(ray.norm(), 1.0, 1e-12);
        for (const double depth : {0.01, 1.0, 37.0, 1e5}) {
          const Eigen::Vector2d back = projected(lens.type, lens.params, ray * depth);
          const Eigen::Vector2d error = back - pixel;
          // A panorama's seam maps the same ray to both ends of a row.
          if (spherical && i == 24) {
            continue;
          }
          EXPECT_LT(error.cwiseAbs().maxCoeff(), tolerance)
              << pixel.transpose() << " depth " << depth;
        }
      }
    }
  }
}

// The other way round: camera-frame points that the image shows come back as their own
// direction.
TEST(InverseProject, recoversTheDirectionOfProjectedPoints) {
  for (const LensCase& lens : distortionVariants()) {
    SCOPED_TRACE(lens.name);
    // A pixel is at most about (pi / 2) / focal radians wide for these lenses.
    const double angleTolerance = 2.0 * lens.inverseTolerancePx / lens.params.focal;
    // Running from 1 to 15 sixteenths stays off the image borders, and so off the seam and the
    // poles of the panorama.
    for (int i = 1; i < 16; ++i) {
      for (int j = 1; j < 16; ++j) {
        // Directions of interior pixels, scaled to several depths.
        const Eigen::Vector2d pixel(lens.cols * i / 16.0, lens.rows * j / 16.0);
        Eigen::Vector3d direction;
        ASSERT_TRUE(inverseProject(lens.type, lens.params, pixel, direction));
        for (const double depth : {0.5, 200.0}) {
          const Eigen::Vector3d point = direction * depth;
          Eigen::Vector3d ray;
          ASSERT_TRUE(inverseProject(lens.type, lens.params,
                                     projected(lens.type, lens.params, point), ray));
          // The arc tangent of cross and dot product stays accurate for tiny angles, where an arc
          // cosine loses its digits, and it does not need point to have unit length.
          EXPECT_LT(std::atan2(ray.cross(point).norm(), ray.dot(point)), angleTolerance);
        }
      }
    }
  }
}

TEST(InverseProject, degenerateIntrinsicsAndUnknownTypesFailAndKeepTheRay) {
  const Eigen::Vector3d untouched(7, 8, 9);
  struct Case {
    const char* name;
    CameraType type;
    CameraParameters<double> params;
  };
  // The two zero-focal lenses take different routes: k1 alone fits the closed form, whereas k2 and
  // a tangential term call for the numerical solve. Both must report failure and leave the ray as
  // it was.
  const Case cases[] = {
      {"zeroFocal", CameraType::PERSPECTIVE, makeParams(0, {640, 480}, brown(0.1, 0, 0))},
      {"zeroFocalNumerical", CameraType::FISHEYE,
       makeParams(0, {640, 480}, brown(0.1, 0.2, 0), {0.01, 0})},
      {"unknownType", static_cast<CameraType>(3), makeParams(1000, {640, 480}, brown(0, 0, 0))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Eigen::Vector3d ray = untouched;
    EXPECT_FALSE(inverseProject(c.type, c.params, {100, 50}, ray));
    EXPECT_EQ(ray, untouched);
  }
}

TEST(InverseDistortion, closedFormSolvesTheRadialCubic) {
  const double k1 = 0.15;
  // The four entries are c0 to c3 of r * (c0 + c1 r + c2 r^2 + c3 r^3) = rd. The result is not r
  // but the factor r / rd for the distorted point: rd = 2 gives r = 1.497 and a scale of 0.748.
  const Eigen::Vector4d c(1, 0, k1, 0);
  for (const double rd : {1e-3, 0.3, 0.9, 2.0}) {
    SCOPED_TRACE(rd);
    double scale = 0;
    ASSERT_TRUE(invertRadialDistortionQuartic(c, rd, scale));
    const double r = scale * rd;
    EXPECT_NEAR(r + k1 * r * r * r, rd, 1e-13);
  }
}

TEST(InverseDistortion, closedFormTakesTheSmallestValidRoot) {
  // r - r^3 = 0.3 has the roots 0.3389 and 0.7846 in (0, pi) and a negative one.
  const Eigen::Vector4d c(1, 0, -1, 0);
  const RootList roots = getRealRoots(c, 0.3);
  ASSERT_EQ(roots.count, 2u);
  double scale = 0;
  ASSERT_TRUE(invertRadialDistortionQuartic(c, 0.3, scale));
  const double r = scale * 0.3;
  // r - r^3 rises until r = 0.577. The smaller root lies on this first branch, which starts at the
  // image centre; the larger one lies past the turning point, where a growing radius maps back
  // inwards.
  EXPECT_NEAR(r, std::min(roots.values[0], roots.values[1]), 1e-12);
  EXPECT_NEAR(r - r * r * r, 0.3, 1e-13);
  EXPECT_LT(r, 0.5);
}

// For this fisheye polynomial Cardano's formula cancels and its real root misses by 3e-4 in the
// residual; the closed-form inversion still returns the radius to full precision.
TEST(InverseDistortion, closedFormIsPreciseWhereTheRootFormulaCancels) {
  const Eigen::Vector4d c(1, 0.02, -0.06, 0.01);
  const double rd = 1.5034079712834276;
  const auto residual = [&](double r) {
    return r * (c[0] + r * (c[1] + r * (c[2] + r * c[3]))) - rd;
  };
  const RootList roots = getRealRoots(c, rd);
  ASSERT_EQ(roots.count, 1u);
  // Requires the raw root to be poor, as otherwise the check below would prove nothing. If
  // getRealRoots becomes more accurate, this line fails although the inversion is still right, and
  // the test needs another polynomial.
  EXPECT_GT(std::abs(residual(roots.values[0])), 1e-4);
  double scale = 0;
  ASSERT_TRUE(invertRadialDistortionQuartic(c, rd, scale));
  EXPECT_LT(std::abs(residual(scale * rd)), 1e-14);
}

TEST(InverseDistortion, tinyRadiusIsItsOwnUndistortion) {
  // Starts at 5 so that writing exactly 1 is visible. Despite k1 = 3, a radius of 5e-11 counts as
  // undistorted.
  double scale = 5;
  EXPECT_TRUE(invertRadialDistortionQuartic({1, 0, 3, 0}, 5e-11, scale));
  EXPECT_EQ(scale, 1.0);
  // The norm is about 4.9e-11, so the point must come back bit for bit, not merely within the
  // tolerance of 1e-5.
  const Eigen::Vector2d distorted(3e-11, -4e-11 + 1e-12);
  Eigen::Vector2d undistorted;
  EXPECT_TRUE(
      applyInverseDistortion(brown(3, 0, 0), Eigen::Array2d::Zero(), 1e-5, distorted, undistorted));
  EXPECT_EQ(undistorted, distorted);
}

TEST(InverseDistortion, closedFormWithoutRootLeavesScaleUnchanged) {
  // r - r^3 never exceeds 0.385, so 1.5 has no valid radius.
  double scale = 42;
  EXPECT_FALSE(invertRadialDistortionQuartic({1, 0, -1, 0}, 1.5, scale));
  EXPECT_EQ(scale, 42);
  EXPECT_EQ(getRealRoots({1, 0, -1, 0}, 1.5).count, 0u);
}

TEST(InverseDistortion, validRootFilter) {
  // One root passes: an imaginary part of 1e-15 counts as rounding, while 1e-13 does not, and -0.1
  // and 3.2 lie outside (0, pi).
  const std::array<std::complex<double>, 4> roots = {
      std::complex<double>(0.5, 1e-15), std::complex<double>(0.7, 1e-13),
      std::complex<double>(-0.1, 0.0), std::complex<double>(3.2, 0.0)};
  const RootList all = getValidRoots(roots, 4);
  ASSERT_EQ(all.count, 1u);
  EXPECT_EQ(all.values[0], 0.5);
  EXPECT_EQ(getValidRoots(roots, 0).count, 0u);
  // Both ends of the range are excluded. The fourth entry would be valid, but with a count of 3 it
  // must not be read.
  const std::array<std::complex<double>, 4> edges = {
      std::complex<double>(0.0, 0.0), std::complex<double>(kPi, 0.0),
      std::complex<double>(3.14, 0.0), std::complex<double>(1.0, 0.0)};
  const RootList inside = getValidRoots(edges, 3);
  ASSERT_EQ(inside.count, 1u);
  EXPECT_EQ(inside.values[0], 3.14);
}

// With c4..c6 or a tangential term the closed form does not apply, even when everything else
// is zero; the solve then only meets the tolerance, so its answer differs from the exact one.
TEST(InverseDistortion, higherTermsOrTangentialUseTheNumericalSolve) {
  const Eigen::Vector2d distorted(0.3, 0.2);
  const double tolerance = 1e-4;
  struct Case {
    const char* name;
    Eigen::Array<double, 7, 1> radial;
    Eigen::Array2d tangential;
  };
  const Case cases[] = {
      {"c4", radialOf(1, 0, 0, 0, 0.2, 0, 0), {0, 0}},
      {"c6", radialOf(1, 0, 0, 0, 0, 0, 0.3), {0, 0}},
      {"t1", radialOf(1, 0, 0, 0, 0, 0, 0), {0.01, 0}},
      {"t2", radialOf(1, 0, 0, 0, 0, 0, 0), {0, -0.01}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Eigen::Vector2d viaApply;
    ASSERT_TRUE(applyInverseDistortion(c.radial, c.tangential, tolerance, distorted, viaApply));
    // The last argument is both starting point and result, so it has to hold the distorted point
    // before the call.
    Eigen::Vector2d viaSolver = distorted;
    ASSERT_TRUE(solveRadialTangentialLM(c.radial, c.tangential, tolerance, distorted, viaSolver));
    // Equality to the bit shows that applyInverseDistortion ran this same solve from this same
    // start; a closed-form answer would differ in the last digits.
    EXPECT_EQ(viaApply, viaSolver);
    double xd = 0, yd = 0;
    // Distorting the answer again must lead back to the input, with the error measured in
    // normalised units, not pixels.
    detail::distortNormalised(c.radial, c.tangential, viaApply.x(), viaApply.y(), xd, yd);
    EXPECT_LT((Eigen::Vector2d(xd, yd) - distorted).norm(), tolerance);
  }
}

// The closed form only accepts radii in (0, pi); beyond that the numerical solve runs from the
// distorted point, and fails where the polynomial never reaches the distorted radius.
TEST(InverseDistortion, withoutValidRootTheNumericalSolveRunsFromTheDistortedPoint) {
  struct Case {
    const char* name;
    double k1;
    double rd;
    bool converges;
  };
  const Case cases[] = {
      {"rootBeyondPi", -0.01, 3.2, true},  // r - 0.01 r^3 = 3.2 at r = 3.6
      {"unreachable", -0.4, 0.7, false},   // r - 0.4 r^3 peaks at 0.61
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto radial = brown(c.k1, 0, 0);
    const Eigen::Vector2d distorted(c.rd, 0.0);
    EXPECT_EQ(getRealRoots(radial.head<4>().matrix(), c.rd).count, 0u);
    // (9, 9) must not serve as the starting point. Were it used, the result would differ from the
    // direct solve below, which starts at the distorted point.
    Eigen::Vector2d undistorted(9, 9);
    const bool converged =
        applyInverseDistortion(radial, Eigen::Array2d::Zero(), 1e-6, distorted, undistorted);
    Eigen::Vector2d fromDistorted = distorted;
    EXPECT_EQ(converged, solveRadialTangentialLM(radial, Eigen::Array2d::Zero(), 1e-6, distorted,
                                                 fromDistorted));
    // Written whether or not the solve converged.
    EXPECT_EQ(undistorted, fromDistorted);
    // The output has moved away from the input even when the solve fails, so callers must look at
    // the returned flag before using the point.
    EXPECT_NE(undistorted, distorted);
    EXPECT_EQ(converged, c.converges);
    if (c.converges) {
      const double r = undistorted.norm();
      EXPECT_GT(r, kPi);
      EXPECT_NEAR(r + c.k1 * r * r * r, c.rd, 1e-6);
    }
  }
}

TEST(InvertLensTypeProjection, raysHaveUnitLength) {
  for (const CameraType type :
       {CameraType::FISHEYE, CameraType::PERSPECTIVE, CameraType::SPHERICAL}) {
    // The lengths cover the centre, a radius close to the division by zero there, and 1.70, which
    // for the fisheye is an angle of about 153 degrees, behind the camera.
    for (const Eigen::Vector2d& n : {Eigen::Vector2d(0, 0), Eigen::Vector2d(1e-9, 0),
                                     Eigen::Vector2d(0.4, -0.7), Eigen::Vector2d(-1.3, 1.1)}) {
      EXPECT_NEAR(invertLensTypeProjection(n, type).norm(), 1.0, 1e-15);
    }
  }
}

}  // namespace
}  // namespace quarn::cameralens
