/*
 * Checks the fisheye lens classes against hand-computed tables and limits, against OpenCV's
 * fisheye projection, and for derivatives on the optical axis. A camera-frame point goes through
 * distortHom3d to a normalised point m and through applyAffine to a pixel; applyInverseAffine and
 * undistortHom3d lead back. The radius of m is rho(t) = p0 + t + p2 t^2 + p3 t^3, plus a t^4 term
 * in the FisheyeCamera4 variants, where t is the angle from the axis over pi/2. The affine part is
 * (c mx + d my + cx, e mx + f my + cy).
 */
#include "Velmora/camera/lens/FisheyeCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <opencv2/calib3d.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace velmora {
namespace {

constexpr double kPi = 3.141592653589793;

// Pins the parameter layout of eight model classes, so reordering or renumbering a parameter in
// one of them fails here under its name.
TEST(FisheyeCamera, modelTable) {
  struct Case {
    std::shared_ptr<FisheyeCamera> camera;
    const char* name;
    // Counts only the free coefficients: the linear one is fixed at 1, and the p0zero variants
    // drop p0 as well, so FisheyeCamera30 has two (p2 and p3).
    int polynomSize;
    bool p0zero, symmetric;
    // Parameter numbers in storage order. Number 0 is absent when p0 is fixed at zero, 3 appears
    // only with the quartic term, and symmetric models replace 4 to 7 by the single scale 8.
    std::vector<int> all;
    // Coefficients from the constant term upwards, including the fixed ones; a camera built from
    // its size alone starts with rho = t.
    std::vector<double> polynomAll;
  };
  const Case cases[] = {{std::make_shared<FisheyeCamera3>(10, 10),
                         "FisheyeCamera3",
                         3,
                         false,
                         false,
                         {0, 1, 2, 4, 5, 6, 7, 10, 11},
                         {0, 1, 0, 0}},
                        {std::make_shared<FisheyeCamera3Symmetric>(10, 10),
                         "FisheyeCamera3Symmetric",
                         3,
                         false,
                         true,
                         {0, 1, 2, 8, 10, 11},
                         {0, 1, 0, 0}},
                        {std::make_shared<FisheyeCamera30>(10, 10),
                         "FisheyeCamera30",
                         2,
                         true,
                         false,
                         {1, 2, 4, 5, 6, 7, 10, 11},
                         {0, 1, 0, 0}},
                        {std::make_shared<FisheyeCamera30Symmetric>(10, 10),
                         "FisheyeCamera30Symmetric",
                         2,
                         true,
                         true,
                         {1, 2, 8, 10, 11},
                         {0, 1, 0, 0}},
                        {std::make_shared<FisheyeCamera4>(10, 10),
                         "FisheyeCamera4",
                         4,
                         false,
                         false,
                         {0, 1, 2, 3, 4, 5, 6, 7, 10, 11},
                         {0, 1, 0, 0, 0}},
                        {std::make_shared<FisheyeCamera4Symmetric>(10, 10),
                         "FisheyeCamera4Symmetric",
                         4,
                         false,
                         true,
                         {0, 1, 2, 3, 8, 10, 11},
                         {0, 1, 0, 0, 0}},
                        {std::make_shared<FisheyeCamera40>(10, 10),
                         "FisheyeCamera40",
                         3,
                         true,
                         false,
                         {1, 2, 3, 4, 5, 6, 7, 10, 11},
                         {0, 1, 0, 0, 0}},
                        {std::make_shared<FisheyeCamera40Symmetric>(10, 10),
                         "FisheyeCamera40Symmetric",
                         3,
                         true,
                         true,
                         {1, 2, 3, 8, 10, 11},
                         {0, 1, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.camera->typeName(), c.name);
    EXPECT_EQ(c.camera->sensorModel(), SensorModel::FISHEYE);
    EXPECT_EQ(c.camera->polynomSize(), c.polynomSize);
    EXPECT_EQ(c.camera->leadingParameterCount(), c.polynomSize);
    EXPECT_EQ(c.camera->p0zero(), c.p0zero);
    EXPECT_EQ(c.camera->isAffineSymmetric(), c.symmetric);
    EXPECT_EQ(c.camera->parameterOrdering(OptimIntType::ALL), c.all);
    // The leading selection must be exactly the polynomial block at the front of the full
    // ordering, because callers pass a shortened parameter array for it.
    EXPECT_EQ(c.camera->parameterOrdering(OptimIntType::LEADING),
              std::vector<int>(c.all.begin(), c.all.begin() + c.polynomSize));
    EXPECT_EQ(c.camera->polynomAll(), c.polynomAll);
    std::vector<double> acc(c.all.size());
    c.camera->internalPriorAcc(acc.data(), OptimIntType::ALL_PRIOR);
    // Under ALL_PRIOR, FisheyeCamera40 expects 1.0 for its affine entries too, while the other
    // models expect 1000.0 after the polynomial block.
    const bool allUnit = std::string(c.name) == "FisheyeCamera40";
    for (std::size_t i = 0; i < acc.size(); ++i) {
      EXPECT_EQ(acc[i], i < std::size_t(c.polynomSize) || allUnit ? 1.0 : 1000.0) << i;
    }
    // With plain ALL the last entry, cy, is 1000.0 for FisheyeCamera40 as well, so its exception
    // is tied to ALL_PRIOR.
    c.camera->internalPriorAcc(acc.data(), OptimIntType::ALL);
    EXPECT_EQ(acc.back(), 1000.0);
  }
}

// With only a size given, scales and centre are half the image dimensions, kept as fractions: 4001
// / 2 = 2000.5 and 3001 / 2 = 1500.5.
TEST(FisheyeCamera, sizeConstructorUsesHalvesAndKeepsBaseLimits) {
  FisheyeCamera30 full(4001, 3001);
  double c, d, e, f, cx, cy;
  full.getAffineTransform(c, d, e, f, cx, cy);
  EXPECT_EQ(c, 2000.5);
  EXPECT_EQ(f, 1500.5);
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(e, 0.0);
  EXPECT_EQ(cx, 2000.5);
  EXPECT_EQ(cy, 1500.5);
  EXPECT_EQ(full.params(), (std::vector<double>{0, 0, 2000.5, 1500.5, 0, 0, 2000.5, 1500.5}));
  FisheyeCamera3Symmetric symmetric(4001, 3001);
  EXPECT_EQ(symmetric.params(), (std::vector<double>{0, 0, 0, 2000.5, 2000.5, 1500.5}));
  symmetric.getAffineTransform(c, d, e, f, cx, cy);
  // The one scale of a symmetric model comes from the width, so f reads back as 2000.5 and not as
  // half the height.
  EXPECT_EQ(f, 2000.5);
  EXPECT_EQ(symmetric.rhoMin(), 0.0);
  EXPECT_EQ(symmetric.rhoMaxFront(), 1.0);
  EXPECT_EQ(symmetric.rhoMax3d(), 1.0);
  Eigen::Vector3d ray;
  // The upper radius is exclusive: 1.0 equals rhoMax3d and fails, 0.99 passes.
  EXPECT_FALSE(symmetric.undistortHom3d({1.0, 0.0}, ray));
  EXPECT_TRUE(symmetric.undistortHom3d({0.99, 0.0}, ray));
}

TEST(FisheyeCamera, limitsFollowThePolynomial) {
  const double p[] = {0.0, -0.2};  // rho = t - 0.2 t^3
  FisheyeCamera30Symmetric camera(p, 600.0, 500.0, 400.0, 1000, 800);
  // rhoMaxFront is the radius at 90 degrees, t = 1: 1 - 0.2 = 0.8.
  EXPECT_NEAR(camera.rhoMaxFront(), 0.8, 1e-15);
  // rhoMax3d is the peak of the polynomial: 1 - 0.6 t^2 = 0 gives t = 1.291 and rho = 1.291 * 2/3
  // = 0.861. Larger radii have no angle.
  EXPECT_NEAR(camera.rhoMax3d(), 0.861, 1e-3);
  Eigen::Vector3d ray;
  ASSERT_TRUE(camera.undistortHom3d({0.85, 0.0}, ray));
  EXPECT_LT(ray.z(), 0.0);  // a ray from behind the image plane
  EXPECT_FALSE(camera.undistortHom3d({0.87, 0.0}, ray));
  // Here the peak lies at t = 0.816, before 90 degrees, so both limits coincide. The check also
  // shows that setPolynom recomputes them.
  const double q[] = {0.0, -0.5};
  camera.setPolynom(q);
  EXPECT_EQ(camera.rhoMax3d(), camera.rhoMaxFront());

  // A constant term leaves a hole in the middle of the image: radii below p0 = 0.01 belong to no
  // angle, so back-projection fails there and sets the ray to zero.
  const double withP0[] = {0.01, 0.0, 0.0};
  const FisheyeCamera3Symmetric offset(withP0, 600.0, 500.0, 400.0, 1000, 800);
  EXPECT_EQ(offset.rhoMin(), 0.01);
  EXPECT_FALSE(offset.undistortHom3d({0.005, 0.0}, ray));
  EXPECT_EQ(ray, Eigen::Vector3d::Zero());
  EXPECT_TRUE(offset.undistortHom3d({0.02, 0.0}, ray));
}

// Covers the borders of the angle range: exactly 90 degrees, straight ahead and straight back.
TEST(FisheyeCamera, sidewaysRays) {
  const double rising[] = {0.0, -0.2};
  const FisheyeCamera30Symmetric camera(rising, 600.0, 500.0, 400.0, 1000, 800);
  Eigen::Vector2d m;
  // A point with z = 0 has t = 1 and must still project, although dividing by z is impossible.
  ASSERT_TRUE(camera.distortHom3d({2.0, 0.0, 0.0}, m));
  EXPECT_NEAR(m.x(), camera.rhoMaxFront(), 1e-15);
  Eigen::Vector3d ray;
  ASSERT_TRUE(camera.undistortHom3d({camera.rhoMaxFront(), 0.0}, ray));
  EXPECT_NEAR(ray.z(), 0.0, 1e-9);
  EXPECT_NEAR(ray.x(), 1.0, 1e-9);

  const double falling[] = {0.0, -0.5};
  const FisheyeCamera30Symmetric flat(falling, 600.0, 500.0, 400.0, 1000, 800);
  // This polynomial peaks before 90 degrees, so its front limit is also the exclusive upper limit
  // and has no ray.
  EXPECT_FALSE(flat.undistortHom3d({flat.rhoMaxFront(), 0.0}, ray));

  // Straight back has no defined azimuth; the call fails and marks m with (-1, -1). Straight ahead
  // lacks an azimuth too, but there the radius is zero and the answer is the centre.
  EXPECT_FALSE(camera.distortHom3d({0.0, 0.0, -1.0}, m));
  EXPECT_EQ(m, Eigen::Vector2d(-1, -1));
  ASSERT_TRUE(camera.distortHom3d({0.0, 0.0, 3.0}, m));
  EXPECT_EQ(m, Eigen::Vector2d::Zero());
  ASSERT_TRUE(camera.undistortHom3d({0.0, 0.0}, ray));
  EXPECT_EQ(ray, Eigen::Vector3d(0, 0, 1));
}

TEST(FisheyeCamera, affineAccessAndFocal) {
  const double p[] = {0.01, 0.02, 0.03};
  // The constructor takes c, d, e, f, whereas params() stores c, f, d, e, hence 590 before 5 and
  // -4 below.
  FisheyeCamera3 full(p, 600.0, 5.0, -4.0, 590.0, 500.0, 400.0, 1000, 800);
  EXPECT_EQ(full.params(), (std::vector<double>{0.01, 0.02, 0.03, 600, 590, 5, -4, 500, 400}));
  // The focal length is pixels per radian near the axis, taken from c alone: 600 / (pi/2).
  EXPECT_DOUBLE_EQ(full.getFocal(), 1200.0 / kPi);
  EXPECT_EQ(full.getCx(), 500.0);
  EXPECT_EQ(full.getCy(), 400.0);
  // The circle radius uses the mean of both scales, (600 + 590) / 2 = 595, times the radius at 90
  // degrees.
  EXPECT_DOUBLE_EQ(full.getAffineCircle(), 595.0 * full.rhoMaxFront());
  Eigen::Vector2d pixel, m;
  full.applyAffine({0.1, -0.2}, pixel);
  EXPECT_DOUBLE_EQ(pixel.x(), 600 * 0.1 + 5 * -0.2 + 500);
  EXPECT_DOUBLE_EQ(pixel.y(), -4 * 0.1 + 590 * -0.2 + 400);
  full.applyInverseAffine(pixel, m);
  EXPECT_TRUE(m.isApprox(Eigen::Vector2d(0.1, -0.2), 1e-14));

  // Skips the first value because this model has no p0 and takes just two coefficients, 0.02 and
  // 0.03.
  FisheyeCamera30Symmetric sym3(p + 1, 100.0, 50.0, 40.0, 100, 80);
  // This model requires c and f to be exactly equal, and the centre must be unchanged after the
  // throw.
  EXPECT_THROW(sym3.setAffineTransform(100, 0, 0, 100.0000001, 1, 2), std::runtime_error);
  EXPECT_EQ(sym3.getCx(), 50.0);
  // Skew values are accepted but dropped, since a symmetric model has nowhere to store them.
  sym3.setAffineTransform(120, 9, 9, 120, 1, 2);
  EXPECT_EQ(sym3.params(), (std::vector<double>{0.02, 0.03, 120, 1, 2}));
  FisheyeCamera40Symmetric sym4(p, 100.0, 50.0, 40.0, 100, 80);
  // FisheyeCamera40Symmetric takes the same slightly unequal scales without throwing and keeps c
  // for both axes.
  sym4.setAffineTransform(100, 0, 0, 100.0000001, 1, 2);
  double c, d, e, f, cx, cy;
  sym4.getAffineTransform(c, d, e, f, cx, cy);
  EXPECT_EQ(c, 100.0);
  EXPECT_EQ(f, 100.0);
  EXPECT_DOUBLE_EQ(sym4.getAffineCircle(), 100.0 * sym4.rhoMaxFront());
}

// The factor equals the focal length at 0, is atan(1) = 0.785 times it at 1, and no longer changes
// between 1000 and 5000. Negative input throws.
TEST(FisheyeCamera, errorMeasureScale) {
  const FisheyeCamera30Symmetric camera(700, 500);
  EXPECT_EQ(camera.getErrorMeasureScalingFactor(0.0), camera.getFocal());
  EXPECT_DOUBLE_EQ(camera.getErrorMeasureScalingFactor(1.0), std::atan(1.0) * camera.getFocal());
  EXPECT_EQ(camera.getErrorMeasureScalingFactor(5000.0),
            camera.getErrorMeasureScalingFactor(1000.0));
  try {
    camera.getErrorMeasureScalingFactor(-1e-9);
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "rh2 cannot be smaller than 0");
  }
}

TEST(FisheyeCamera, synchronisation) {
  const double p[] = {0.01, 0.02, 0.03};
  const FisheyeCamera3 a(p, 600.0, 5.0, -4.0, 590.0, 500.0, 400.0, 1000, 800);
  // Differences of 0.4 in f and 0.5 in the centre still count as synchronised; 0.1 in c or d, 0.6
  // in f, or 0.001 in a coefficient do not.
  EXPECT_TRUE(
      a.isSynchronized(FisheyeCamera3(p, 600.0, 5.0, -4.0, 590.4, 500.5, 399.5, 1000, 800)));
  EXPECT_FALSE(a.isSynchronized(FisheyeCamera3(p, 600.1, 5.0, -4.0, 590.0, 500, 400, 1000, 800)));
  EXPECT_FALSE(a.isSynchronized(FisheyeCamera3(p, 600.0, 5.1, -4.0, 590.0, 500, 400, 1000, 800)));
  EXPECT_FALSE(a.isSynchronized(FisheyeCamera3(p, 600.0, 5.0, -4.0, 590.6, 500, 400, 1000, 800)));
  const double q[] = {0.01, 0.02, 0.031};
  EXPECT_FALSE(a.isSynchronized(FisheyeCamera3(q, 600.0, 5.0, -4.0, 590.0, 500, 400, 1000, 800)));
  const FisheyeCamera3Symmetric s(p, 600.0, 500.0, 400.0, 1000, 800);
  EXPECT_TRUE(s.isSynchronized(FisheyeCamera3Symmetric(p, 600.0, 500.5, 399.5, 1000, 800)));
  EXPECT_FALSE(s.isSynchronized(FisheyeCamera3Symmetric(p, 600.2, 500.0, 400.0, 1000, 800)));
  // Different model classes are not synchronised, even with matching coefficients and centre.
  EXPECT_FALSE(s.isSynchronized(a));
}

TEST(FisheyeCamera, printsAffinePolynomialAndLimits) {
  const double p[] = {0.5, 0.25};
  const FisheyeCamera30Symmetric camera(p, 100.0, 50.0, 40.0, 100, 80);
  std::ostringstream os;
  camera.print(os);
  // The text order is c, f, d, e. The millimetre size scales a 36 mm width by the image shape, 36
  // * 80 / 100 = 28.8. The 3d limit is rho(1) = 1 + 0.5 + 0.25 = 1.75, and the 2d one is 0.97 of
  // that.
  EXPECT_EQ(os.str(),
            "FisheyeCamera30Symmetric CAMERA nrCols*nrRows 100*80 sx*sy [mm]: 36*28.8  cfde: 100 "
            "100 0 0 cx/cy: 50 40 polysize 2 poly 0.5 0.25 rhoMin 0 rhoMax2d 1.6975 rhoMax3d 1.75");
}

// OpenCV's fisheye model: theta_d = theta (1 + k1 theta^2 + ...), pixel = (fx (x' + alpha y') +
// cx, fy y' + cy). Ours with t = theta / (pi/2): c rho(t) = fx theta_d for c = fx pi/2 and
// rho = t + k1 (pi/2)^2 t^3.
TEST(FisheyeCamera, agreesWithOpenCvFisheyeProjectPoints) {
  const double fx = 700.0, fy = 690.0, alpha = 0.01, k1 = -0.03, cx = 1000.5, cy = 760.25;
  const double p3 = k1 * (kPi / 2) * (kPi / 2);
  const double fullCoefficients[] = {0.0, p3};
  const FisheyeCamera30 full(fullCoefficients, fx * kPi / 2, fx * alpha * kPi / 2, 0.0,
                             fy * kPi / 2, cx, cy, 2000, 1500);
  const double equidistant[] = {0.0, 0.0};
  const FisheyeCamera30Symmetric plain(equidistant, fx * kPi / 2, cx, cy, 2000, 1500);

  std::vector<cv::Point3d> objectPoints;
  // Angles run from 0.02 to 1.42 rad, so the unit directions stay in front of the camera, where
  // both models apply.
  for (double theta = 0.02; theta < 1.5; theta += 0.1) {
    for (double azimuth = 0.1; azimuth < 6.3; azimuth += 0.7) {
      objectPoints.emplace_back(std::sin(theta) * std::cos(azimuth),
                                std::sin(theta) * std::sin(azimuth), std::cos(theta));
    }
  }
  struct Case {
    const FisheyeCamera* camera;
    cv::Matx33d k;
    cv::Vec4d distortion;
    double alpha;
  };
  // The plain camera has one scale, so OpenCV gets fx on both axes, no skew and no distortion.
  const Case cases[] = {{&full, cv::Matx33d(fx, 0, cx, 0, fy, cy, 0, 0, 1), {k1, 0, 0, 0}, alpha},
                        {&plain, cv::Matx33d(fx, 0, cx, 0, fx, cy, 0, 0, 1), {0, 0, 0, 0}, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camera->typeName());
    std::vector<cv::Point2d> imagePoints;
    // Rotation and translation are zero, so object points are already camera-frame points.
    cv::fisheye::projectPoints(objectPoints, imagePoints, cv::Vec3d(0, 0, 0), cv::Vec3d(0, 0, 0),
                               c.k, c.distortion, c.alpha);
    for (std::size_t i = 0; i < objectPoints.size(); ++i) {
      Eigen::Vector2d m, pixel;
      ASSERT_TRUE(
          c.camera->distortHom3d({objectPoints[i].x, objectPoints[i].y, objectPoints[i].z}, m));
      c.camera->applyAffine(m, pixel);
      EXPECT_NEAR(pixel.x(), imagePoints[i].x, 1e-6);
      EXPECT_NEAR(pixel.y(), imagePoints[i].y, 1e-6);
    }
  }
}

// On the axis the azimuth is undefined, so the derivatives need their limit values there instead
// of a division by the zero radius.
TEST(FisheyeCamera, onAxisResidualAndDerivatives) {
  const double p[] = {0.0, 0.0};
  const FisheyeCamera30 camera(p, 600.0, 5.0, -4.0, 590.0, 500.0, 400.0, 1000, 800);
  double eu, ev, jU[8], jV[8];
  Eigen::Matrix<double, 2, 3> jPoint;
  camera.compJacsErr(nullptr, OptimIntType::ALL, 510, 395, 2.0, {0, 0, 2}, &jPoint, jU, jV, eu, ev);
  // The residual is weight times (observed minus projected): 2 * (510 - 500) = 20 and 2 * (395 -
  // 400) = -10. Entries 6 and 7 are cx and cy, hence -2 for each.
  EXPECT_EQ(eu, 20.0);
  EXPECT_EQ(ev, -10.0);
  EXPECT_EQ(jU[6], -2.0);
  EXPECT_EQ(jV[7], -2.0);
  EXPECT_EQ(jU[0], 0.0);
  // Continuous with the derivative just off the axis.
  Eigen::Matrix<double, 2, 3> nearAxis;
  camera.compJacsErr(nullptr, OptimIntType::ALL, 510, 395, 2.0, {1e-7, 1e-7, 2}, &nearAxis, jU, jV,
                     eu, ev);
  EXPECT_LT((jPoint - nearAxis).norm(), 1e-4);
}

}  // namespace
}  // namespace velmora
