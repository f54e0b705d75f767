/*
 * Checks the perspective lens cameras with zero, three and five distortion coefficients against
 * outside references: OpenCV's projection, automatic derivatives and central differences. A 3-D
 * point becomes distorted normalised coordinates through distortHom3d, and applyAffine then turns
 * these into a pixel. The opposite direction needs fitted inverse coefficients, which undistortHom
 * computes when they are out of date and which some setters invalidate. Several tests fill an
 * output with a marker value first, so that an untouched output can be told from a written one.
 */
#include "Velmora/camera/lens/PerspectiveCamera.h"

#include <ceres/jet.h>
#include <gtest/gtest.h>

#include <cmath>
#include <opencv2/calib3d.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Velmora/camera/lens/detail/PerspectiveDistortion.h"

namespace velmora {
namespace {

// Callers pass points the camera accepts: EXPECT_TRUE records a refusal without ending the test,
// and m has no initial value to fall back on.
Eigen::Vector2d projectToPixel(const AbstractCamera& camera, const Eigen::Vector3d& p) {
  Eigen::Vector2d m, pixel;
  EXPECT_TRUE(camera.distortHom3d(p, m));
  camera.applyAffine(m, pixel);
  return pixel;
}

// Multiplying by the depth of 5 makes x and y the normalised coordinates: x = -0.45 gives X =
// -2.25, and -2.25 / 5 is -0.45 again. The loop variables accumulate rounding, which decides
// whether the upper ends are reached, so callers iterate over the result and do not rely on a
// fixed count.
std::vector<Eigen::Vector3d> pointsInView() {
  std::vector<Eigen::Vector3d> points;
  for (double x = -0.45; x <= 0.45; x += 0.15) {
    for (double y = -0.3; y <= 0.3; y += 0.1) points.emplace_back(x * 5.0, y * 5.0, 5.0);
  }
  return points;
}

// Odd sizes tell integer halves from floating-point ones: 4001 / 2 must give 2000 and not 2000.5,
// and 3001 / 2 must give 1500.
TEST(PerspectiveCamera, sizeConstructorsCentreOnImageWithIntegerHalves) {
  const PerspectiveCamera5 camera(4001, 3001);
  EXPECT_EQ(camera.getFocal(), 2000.0);
  EXPECT_EQ(camera.getCx(), 2000.0);
  EXPECT_EQ(camera.getCy(), 1500.0);
  EXPECT_EQ(camera.distortionParameters(), Eigen::VectorXd::Zero(5));
  Eigen::Vector2d u;
  // With all coefficients zero the fitted inverse has to be the identity up to rounding.
  ASSERT_TRUE(camera.undistortHom({0.3, -0.2}, u));
  EXPECT_LT((u - Eigen::Vector2d(0.3, -0.2)).norm(), 1e-12);
}

TEST(PerspectiveCamera, parameterLayoutAndOrderings) {
  const PerspectiveCamera5 camera(1000, 500, 400, 0.1, 0.2, 0.3, 0.4, 0.5, 1000, 800);
  // The constructor takes focal, cx, cy and then the coefficients, but params() stores cx and cy
  // between the second and third radial ones. Code that indexes params() directly depends on this
  // layout.
  EXPECT_EQ(camera.params(), (std::vector<double>{1000, 0.1, 0.2, 500, 400, 0.3, 0.4, 0.5}));
  EXPECT_EQ(camera.getTD1(), 0.4);
  EXPECT_EQ(camera.getTD2(), 0.5);
  struct Case {
    std::shared_ptr<PerspectiveCamera> camera;
    std::vector<int> leading, all;
    std::vector<double> priorLeading, priorAll, priorAllPrior;
  };
  // LEADING is a prefix of ALL for these cameras, for example {9, 12, 13} within {9, 12, 13, 10,
  // 11, 14}. The priors do not follow that pattern: with five coefficients the first one is 1000
  // for LEADING but 10000 for ALL, while ALL_PRIOR is 1000 throughout.
  const Case cases[] = {{std::make_shared<PerspectiveCamera0>(10, 10),
                         {9},
                         {9, 10, 11},
                         {1000},
                         {1000, 1000, 1000},
                         {1000, 1000, 1000}},
                        {std::make_shared<PerspectiveCamera3>(10, 10),
                         {9, 12, 13},
                         {9, 12, 13, 10, 11, 14},
                         {1000, 1, 1},
                         {1000, 1, 1, 1000, 1000, 1},
                         {1000, 1, 1, 1000, 1000, 1}},
                        {std::make_shared<PerspectiveCamera5>(10, 10),
                         {9, 12, 13},
                         {9, 12, 13, 10, 11, 14, 15, 16},
                         {1000, 1, 1},
                         {10000, 1, 1, 100000, 100000, 1, 1, 1},
                         std::vector<double>(8, 1000.0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camera->typeName());
    EXPECT_TRUE(c.camera->parameterOrdering(OptimIntType::NONE).empty());
    EXPECT_EQ(c.camera->parameterOrdering(OptimIntType::LEADING), c.leading);
    EXPECT_EQ(c.camera->parameterOrdering(OptimIntType::ALL), c.all);
    // internalPriorAcc writes through a bare pointer and is given no length, so the buffer must
    // hold as many entries as parameterOrdering returns for the same type.
    const auto priors = [&](OptimIntType type, std::size_t n) {
      std::vector<double> acc(n);
      c.camera->internalPriorAcc(acc.data(), type);
      return acc;
    };
    EXPECT_EQ(priors(OptimIntType::LEADING, c.leading.size()), c.priorLeading);
    EXPECT_EQ(priors(OptimIntType::ALL, c.all.size()), c.priorAll);
    EXPECT_EQ(priors(OptimIntType::ALL_PRIOR, c.all.size()), c.priorAllPrior);
    // NONE selects no parameters, so nothing may be written, not even to the first entry.
    double untouched = -1;
    c.camera->internalPriorAcc(&untouched, OptimIntType::NONE);
    EXPECT_EQ(untouched, -1);
  }
}

// The limit on the depth lies between the two values tried: 1e-10 is refused and 2e-10 accepted.
TEST(PerspectiveCamera, depthLimitOfProjection) {
  const PerspectiveCamera0 camera(1000, 500, 400, 1000, 800);
  Eigen::Vector2d m(7, 7);
  EXPECT_FALSE(camera.distortHom3d({0.1, 0.1, 1e-10}, m));
  // A refused projection leaves its output as it was. The undistorting functions behave
  // differently and overwrite theirs on failure.
  EXPECT_EQ(m, Eigen::Vector2d(7, 7));
  EXPECT_FALSE(camera.distortHom3d({0.1, 0.1, -1.0}, m));
  // Only the depth counts here: 0.1 / 2e-10 is a normalised coordinate of 5e8, far outside the
  // image, and the call still succeeds.
  EXPECT_TRUE(camera.distortHom3d({0.1, 0.1, 2e-10}, m));
  Eigen::Vector3d ray;
  ASSERT_TRUE(camera.undistortHom3d({0, 0}, ray));
  EXPECT_EQ(ray, Eigen::Vector3d(0, 0, 1));
}

TEST(PerspectiveCamera, agreesWithOpenCvProjectPoints) {
  struct Case {
    std::shared_ptr<PerspectiveCamera> camera;
    std::vector<double> openCvDistortion;  // k1, k2, p1, p2, k3
  };
  // The camera constructors take the three radial coefficients in a row, whereas OpenCV puts the
  // tangential pair before the third radial one. That is why -0.01 moves to the last place in the
  // OpenCV lists.
  const Case cases[] = {
      {std::make_shared<PerspectiveCamera0>(2400.0, 1010.5, 760.25, 2000, 1500), {0, 0, 0, 0, 0}},
      {std::make_shared<PerspectiveCamera3>(2400.0, 1010.5, 760.25, -0.12, 0.05, -0.01, 2000, 1500),
       {-0.12, 0.05, 0, 0, -0.01}},
      {std::make_shared<PerspectiveCamera5>(2400.0, 1010.5, 760.25, -0.12, 0.05, -0.01, 0.0012,
                                            -0.0007, 2000, 1500),
       {-0.12, 0.05, 0.0012, -0.0007, -0.01}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camera->typeName());
    std::vector<cv::Point3d> objectPoints;
    for (const Eigen::Vector3d& p : pointsInView()) objectPoints.emplace_back(p.x(), p.y(), p.z());
    const cv::Matx33d k(2400.0, 0, 1010.5, 0, 2400.0, 760.25, 0, 0, 1);
    std::vector<cv::Point2d> imagePoints;
    // Zero rotation and translation make the object points camera coordinates, which is what
    // distortHom3d expects.
    cv::projectPoints(objectPoints, cv::Vec3d(0, 0, 0), cv::Vec3d(0, 0, 0), k, c.openCvDistortion,
                      imagePoints);
    for (std::size_t i = 0; i < objectPoints.size(); ++i) {
      const Eigen::Vector2d pixel =
          projectToPixel(*c.camera, {objectPoints[i].x, objectPoints[i].y, objectPoints[i].z});
      EXPECT_NEAR(pixel.x(), imagePoints[i].x, 1e-6);
      EXPECT_NEAR(pixel.y(), imagePoints[i].y, 1e-6);
    }
  }
}

// Each jet carries a value and its derivatives by 11 variables. Running the projection once on
// jets therefore yields the error together with the reference for every Jacobian entry.
TEST(PerspectiveCamera, jacobiansAgreeWithAutomaticDerivative) {
  using Jet = ceres::Jet<double, 11>;  // 3 point coordinates and 8 parameters
  const PerspectiveCamera5 camera(2400.0, 1010.5, 760.25, -0.12, 0.05, -0.01, 0.0012, -0.0007, 2000,
                                  1500);
  const double u = 1100, v = 700, w = 0.6;
  for (const Eigen::Vector3d& pc : pointsInView()) {
    Eigen::Matrix<double, 2, 3> jPoint;
    double jU[8], jV[8], eu, ev;
    // The null parameter pointer makes the camera use its own parameters, the same ones the jets
    // are built from below.
    camera.compJacsErr(nullptr, OptimIntType::ALL, u, v, w, pc, &jPoint, jU, jV, eu, ev);

    const std::vector<double>& p = camera.params();  // f, RD1, RD2, cx, cy, RD3, TD1, TD2
    Jet params[8];
    // Slots 0 to 2 belong to the point, so parameter k gets slot 3 + k and is read back as v[3 +
    // i].
    for (int k = 0; k < 8; ++k) params[k] = Jet(p[k], 3 + k);
    // Both quotients seed the depth in slot 2, so it counts as one variable and its derivative
    // reaches both coordinates.
    const Jet x = Jet(pc.x(), 0) / Jet(pc.z(), 2), y = Jet(pc.y(), 1) / Jet(pc.z(), 2);
    // distortPoint wants the three radial coefficients followed by the tangential two, so indices
    // 3 and 4, which hold cx and cy, are skipped.
    const Jet k[] = {params[1], params[2], params[5], params[6], params[7]};
    Jet xd, yd;
    detail::distortPoint(x, y, k, xd, yd);
    // The error is the weight times observed minus projected. A point imaged at cx = 1010.5 gives
    // (1100 - 1010.5) * 0.6 = 53.7, and the derivative by cx is -0.6.
    const Jet ju = -(params[0] * xd + params[3] - u) * w;
    const Jet jv = -(params[0] * yd + params[4] - v) * w;
    EXPECT_NEAR(eu, ju.a, 1e-9);
    EXPECT_NEAR(ev, jv.a, 1e-9);
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(jPoint(0, c), ju.v[c], 1e-9);
      EXPECT_NEAR(jPoint(1, c), jv.v[c], 1e-9);
    }
    for (int i = 0; i < 8; ++i) {
      EXPECT_NEAR(jU[i], ju.v[3 + i], 1e-9) << i;
      EXPECT_NEAR(jV[i], jv.v[3 + i], 1e-9) << i;
    }
  }
}

TEST(PerspectiveCamera, fitErrorJacobiansAgreeWithCentralDifferences) {
  const PerspectiveCamera5 camera(2400.0, 1010.5, 760.25, -0.12, 0.05, -0.01, 0.0012, -0.0007, 2000,
                                  1500);
  const double coefficients[] = {0.1, -0.02, 0.003, 0.001, 0.0004};
  const double x = 0.35, y = -0.2, xd = 0.31, yd = -0.17;
  double jac[10], err[2], plus[2], minus[2];
  // The Jacobian is stored by rows, one row of five coefficient derivatives for each coordinate,
  // hence the index r * 5 + k.
  camera.compDistJac(coefficients, x, y, xd, yd, jac);
  for (int k = 0; k < 5; ++k) {
    double cp[5], cm[5];
    std::copy(coefficients, coefficients + 5, cp);
    std::copy(coefficients, coefficients + 5, cm);
    cp[k] += 1e-7;
    cm[k] -= 1e-7;
    camera.compDistErr(cp, x, y, xd, yd, plus);
    camera.compDistErr(cm, x, y, xd, yd, minus);
    for (int r = 0; r < 2; ++r) {
      const double fd = (plus[r] - minus[r]) / 2e-7;
      // The bound is absolute up to a derivative of 1 and relative above it, because these errors
      // are squared pixels and their slopes can be large.
      EXPECT_NEAR(jac[r * 5 + k], fd, 1e-5 * std::max(1.0, std::abs(fd)));
    }
  }
  double pointJac[4];
  camera.compPointUndistortJac(x, y, xd, yd, pointJac);
  for (int c = 0; c < 2; ++c) {
    const double h = 1e-7;
    // Only coordinate c is shifted, and the other one keeps its value.
    camera.compPointUndistortErr(x + (c == 0 ? h : 0), y + (c == 1 ? h : 0), xd, yd, plus);
    camera.compPointUndistortErr(x - (c == 0 ? h : 0), y - (c == 1 ? h : 0), xd, yd, minus);
    for (int r = 0; r < 2; ++r) {
      const double fd = (plus[r] - minus[r]) / (2 * h);
      EXPECT_NEAR(pointJac[r * 2 + c], fd, 1e-5 * std::max(1.0, std::abs(fd)));
    }
  }
  camera.compPointUndistortErr(x, y, xd, yd, err);
  Eigen::Vector2d d;
  camera.distortHom({x, y}, d);
  // The error is the squared deviation in pixels, not the deviation itself: a difference of 0.01
  // at focal length 2400 is 24 pixels and counts as 576.
  EXPECT_NEAR(err[0], 2400.0 * 2400.0 * (d.x() - xd) * (d.x() - xd), 1e-6);

  const PerspectiveCamera0 plain(1000, 500, 400, 1000, 800);
  // A camera without distortion has nothing to fit, yet it must still write its errors. The 5
  // shows that the zeros were stored and not merely left there.
  err[0] = err[1] = 5;
  plain.compDistErr(coefficients, x, y, xd, yd, err);
  EXPECT_EQ(err[0], 0.0);
  EXPECT_EQ(err[1], 0.0);
  err[0] = err[1] = 5;
  plain.compPointUndistortErr(x, y, xd, yd, err);
  EXPECT_EQ(err[0], 0.0);
  EXPECT_EQ(err[1], 0.0);
}

TEST(PerspectiveCamera, synchronisation) {
  const PerspectiveCamera3 a(1000.0, 500, 400, 0.1, 0.01, 0.001, 1000, 800);
  struct Case {
    double focal, rd1;
    bool expected;
  };
  // The focal length may differ by up to and including 0.5, and the principal point offsets of 0.4
  // used below are tolerated too. Coefficients must match exactly: even the next representable
  // number after 0.1 is a mismatch.
  const Case cases[] = {{1000.0, 0.1, true},
                        {1000.5, 0.1, true},
                        {1000.6, 0.1, false},
                        {1000.0, std::nextafter(0.1, 1.0), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focal);
    const PerspectiveCamera3 b(c.focal, 500.4, 399.6, c.rd1, 0.01, 0.001, 1000, 800);
    EXPECT_EQ(a.isSynchronized(b), c.expected);
  }
  // NaN compares unequal to itself, so a camera holding one is not synchronized even with itself.
  const PerspectiveCamera3 nan(1000.0, 500, 400, std::nan(""), 0.01, 0.001, 1000, 800);
  EXPECT_FALSE(nan.isSynchronized(nan));
  PerspectiveCamera3 named = a;
  named.setCameraName("other", "");
  EXPECT_FALSE(a.isSynchronized(named));
  // The lens type counts as well: two extra zero coefficients describe the same mapping but still
  // make a different camera.
  EXPECT_FALSE(
      a.isSynchronized(PerspectiveCamera5(1000.0, 500, 400, 0.1, 0.01, 0.001, 0, 0, 1000, 800)));
  EXPECT_FALSE(a.isSynchronized(PerspectiveCamera3(1000.0, 500, 400, 0.1, 0.01, 0.001, 1001, 800)));
}

TEST(PerspectiveCamera, printsInverseCoefficientsAndParameters) {
  const PerspectiveCamera5 camera(1000, 500, 400, 0.1, 0.2, 0.3, 0.4, 0.5, 1000, 800);
  std::ostringstream os;
  camera.print(os);
  // The sensor width is printed as 36 mm and the height follows from the aspect ratio: 36 * 800 /
  // 1000 = 28.8. The inverse coefficients are still zero because printing does not start the fit.
  EXPECT_EQ(os.str(),
            "PerspectiveCamera5 CAMERA nrCols*nrRows 1000*800 sx*sy [mm]: 36*28.8  iParams: 0 0 0 "
            "0 0 focal: 1000 cx/cy: 500 400 rd: 0.1 0.2 0.3 td: 0.4 0.5");
  std::ostringstream plain;
  PerspectiveCamera0(1000, 500, 400, 1000, 800).print(plain);
  EXPECT_EQ(plain.str(),
            "PerspectiveCamera0 CAMERA nrCols*nrRows 1000*800 sx*sy [mm]: 36*28.8  focal: 1000 "
            "cx/cy: 500 400");
}

TEST(PerspectiveCamera, inverseCoefficientsFollowFocalAndDistortionButNotPrincipalPoint) {
  PerspectiveCamera3 camera(1500.0, 500, 400, -0.1, 0.02, 0.0, 1000, 800);
  EXPECT_FALSE(camera.inverseDistortionValid());
  Eigen::Vector2d u;
  // The first undistortion runs the fit, even though the camera was built without one.
  ASSERT_TRUE(camera.undistortHom({0.2, 0.1}, u));
  EXPECT_TRUE(camera.inverseDistortionValid());
  // A copy is needed, since the later fit replaces the stored coefficients and the last check
  // compares against the old ones.
  const Eigen::VectorXd fitted = camera.inverseDistortionParams();
  EXPECT_GT(fitted[0], 0.0);  // the inverse of a barrel distortion is a pincushion
  // The fit works on normalised coordinates, which do not contain the principal point, so moving
  // it keeps the coefficients valid.
  camera.setCx(510);
  camera.setCy(390);
  EXPECT_TRUE(camera.inverseDistortionValid());
  camera.setFocal(1600);
  EXPECT_FALSE(camera.inverseDistortionValid());
  ASSERT_TRUE(camera.undistortHom({0.2, 0.1}, u));
  EXPECT_TRUE(camera.inverseDistortionValid());
  camera.setDistortionParameters(-0.2, 0.0, 0.0);
  EXPECT_FALSE(camera.inverseDistortionValid());
  camera.initInverseDistortion();
  EXPECT_TRUE(camera.inverseDistortionValid());
  EXPECT_NE(camera.inverseDistortionParams(), fitted);
}

TEST(PerspectiveCamera, zeroDistortionFitsZeroInverse) {
  PerspectiveCamera3 camera(1500.0, 500, 400, 0, 0, 0, 1000, 800);
  camera.initInverseDistortion();
  EXPECT_EQ(camera.inverseDistortionParams(), Eigen::VectorXd::Zero(3));
  Eigen::Vector2d u;
  ASSERT_TRUE(camera.undistortHom({0.4, -0.3}, u));
  EXPECT_EQ(u, Eigen::Vector2d(0.4, -0.3));
  PerspectiveCamera0 plain(1500.0, 500, 400, 1000, 800);
  plain.initInverseDistortion();
  // Without coefficients the fit is a valid call that leaves an empty vector.
  EXPECT_EQ(plain.inverseDistortionParams().size(), 0);
}

TEST(PerspectiveCamera, setInverseDistortionParamsChecksTheCount) {
  PerspectiveCamera5 camera(1500.0, 500, 400, -0.1, 0, 0, 0, 0, 1000, 800);
  camera.initInverseDistortion();
  const Eigen::VectorXd before = camera.inverseDistortionParams();
  try {
    camera.setInverseDistortionParams(Eigen::VectorXd::Ones(4));
    // FAIL() returns from the test, so the handler below sees only what the setter throws.
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(),
                 "Cannot initialize a PerspectiveCamera5 with 4 distortion parameters "
                 "(required: 5).");
  }
  // The count is checked before anything is stored, so a rejected vector leaves both the
  // coefficients and their valid state intact.
  EXPECT_EQ(camera.inverseDistortionParams(), before);
  EXPECT_TRUE(camera.inverseDistortionValid());
}

TEST(PerspectiveCamera, estimatesWithinATenthOfAPixelAreTakenAsTheyAre) {
  const PerspectiveCamera3 camera(1000.0, 500, 400, -0.1, 0, 0, 1000, 800);
  const Eigen::Vector2d truth(0.3, 0.2);
  Eigen::Vector2d distorted;
  camera.distortHom(truth, distorted);
  // 0.05 pixel off: accepted unchanged.
  Eigen::Vector2d estimate = truth + Eigen::Vector2d(0.00005, 0.0);
  Eigen::Vector2d undistorted = estimate;
  // The second argument is both the starting estimate and the result. Exact equality afterwards
  // shows that no refinement step touched it.
  ASSERT_TRUE(camera.optimizeUndistortion(distorted, undistorted));
  EXPECT_EQ(undistorted, estimate);
  // 0.5 pixel off: refined, and then much closer.
  estimate = truth + Eigen::Vector2d(0.0005, 0.0);
  undistorted = estimate;
  ASSERT_TRUE(camera.optimizeUndistortion(distorted, undistorted));
  EXPECT_NE(undistorted, estimate);
  EXPECT_LT(1000.0 * (undistorted - truth).norm(), 0.05);
}

TEST(PerspectiveCamera, pointsWithoutPreimageAreRefused) {
  // r (1 - 0.5 r^2) never exceeds 0.544: a distorted radius of 0.7 has no undistorted point.
  const PerspectiveCamera3 camera(1000.0, 500, 400, -0.5, 0, 0, 1000, 800);
  Eigen::Vector2d u;
  EXPECT_FALSE(camera.undistortHom({0.7, 0.0}, u));
  // Failure has its own output values: (-1, -1) for the 2-D form and the zero vector for the 3-D
  // form.
  EXPECT_EQ(u, Eigen::Vector2d(-1, -1));
  Eigen::Vector3d ray(5, 5, 5);
  EXPECT_FALSE(camera.undistortHom3d({0.7, 0.0}, ray));
  EXPECT_EQ(ray, Eigen::Vector3d::Zero());
}

TEST(PerspectiveCamera, zeroFocalLengthHasNoRays) {
  const std::shared_ptr<PerspectiveCamera> cameras[] = {
      std::make_shared<PerspectiveCamera0>(0.0, 500, 400, 1000, 800),
      std::make_shared<PerspectiveCamera3>(0.0, 500, 400, -0.1, 0, 0, 1000, 800)};
  for (const auto& camera : cameras) {
    SCOPED_TRACE(camera->typeName());
    // The pixels cover two cases of dividing by zero: 10 - 500 leads to an infinity, while 500 -
    // 500 leads to NaN. Both must end in a refusal.
    for (const Eigen::Vector2d& pixel : {Eigen::Vector2d(10, 20), Eigen::Vector2d(500, 400)}) {
      Eigen::Vector2d m;
      camera->applyInverseAffine(pixel, m);
      Eigen::Vector3d ray(1, 1, 1);
      EXPECT_FALSE(camera->undistortHom3d(m, ray));
      EXPECT_EQ(ray, Eigen::Vector3d::Zero());
    }
    // Every point images at the principal point.
    EXPECT_TRUE(projectToPixel(*camera, {3, -2, 5}).isApprox(Eigen::Vector2d(500, 400)));
  }
}

}  // namespace
}  // namespace velmora
