/*
 * Checks CalibCamera, which joins a lens, an exposure pose with its shutter model and an id, and
 * the projection functions that carry points to pixels and back. Many cases use one pinhole lens,
 * often placed 100 above the ground and looking down, so that expected pixels can be worked out by
 * hand. The first cases cover ownership, copying and switching the shutter model; the later ones
 * send points through the externals and the lens, then reverse that path. A rolling-shutter camera
 * needs a readout displacement set before its pixels differ from those of a still camera.
 */
#include "Velmora/camera/calib/CalibCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "Velmora/camera/calib/Projection.h"
#include "Velmora/camera/externals/GlobalShutter.h"
#include "Velmora/camera/externals/RollingShutterLinear.h"
#include "Velmora/camera/externals/RollingShutterLinearIMU.h"
#include "Velmora/camera/lens/FisheyeCamera.h"
#include "Velmora/camera/lens/PerspectiveCamera.h"
#include "Velmora/camera/lens/SphericalCamera.h"

namespace velmora {
namespace {

using camera::transform::Rotation;

// Focal length 1000 px, principal point (500, 400), image 1000 x 800. A camera-frame point (x, y,
// z) lands at (500 + 1000 x / z, 400 + 1000 y / z), the sum behind the expected pixels below.
const PerspectiveCamera0 kPinhole(1000.0, 500.0, 400.0, 1000, 800);

// A camera at (10, 20, 100) looking straight down (-z in the world).
CalibCamera nadirCamera(const AbstractCamera& lens, ShutterModel shutter = ShutterModel::GLOBAL) {
  CalibCamera cc(lens, 11, shutter);
  // Three angles, then the centre. The half turn about x maps (x, y, z) to (x, -y, -z), so image
  // rows grow towards world -y.
  const double pose[] = {3.141592653589793, 0, 0, 10, 20, 100};
  cc.externals().setParameters(pose, OptimExtType::POSE, true);
  return cc;
}

TEST(CalibCamera, constructionAndShutterModels) {
  EXPECT_EQ(CalibCamera(kPinhole, 1, ShutterModel::GLOBAL).externals().shutterModel(),
            ShutterModel::GLOBAL);
  // Six pose values plus three for the readout displacement; a global shutter has just the six.
  EXPECT_EQ(CalibCamera(kPinhole, 1, ShutterModel::LINEAR).externals().numParams(), 9);
  EXPECT_NE(dynamic_cast<const RollingShutterLinearIMU*>(
                &CalibCamera(kPinhole, 1, ShutterModel::IMU).externals()),
            nullptr);
  // EXPECT_THROW checks the type but not the text, so the exception is caught by hand. FAIL covers
  // the path on which nothing is thrown.
  try {
    CalibCamera(kPinhole, 1, ShutterModel::GENERAL);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "RollingShutterGeneral unsupported.");
  }
  try {
    CalibCamera(kPinhole, 1, static_cast<ShutterModel>(7));
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Invalid value for shutterModel.");
  }
  const CalibCamera cc(kPinhole, std::make_unique<GlobalShutter>(), 5);
  EXPECT_EQ(cc.id(), 5u);
  // A different address with an equal value shows that the camera holds its own copy of the lens
  // and does not depend on the lifetime of the one passed in.
  EXPECT_NE(&cc.camera(), &kPinhole);
  EXPECT_EQ(cc.camera(), kPinhole);
}

TEST(CalibCamera, copiesAreDeepAndIdIsNotCompared) {
  CalibCamera a = nadirCamera(kPinhole);
  CalibCamera b = a;
  EXPECT_NE(&a.camera(), &b.camera());
  EXPECT_NE(&a.externals(), &b.externals());
  EXPECT_EQ(a, b);
  // operator== leaves out the id, so code that needs to tell two cameras apart must compare id()
  // itself.
  b.setId(99);
  EXPECT_EQ(a, b);
  const double centre[] = {0, 0, 0};
  // If the copy shared its externals, this would move both cameras and they would still compare
  // equal.
  b.externals().setParameters(centre, OptimExtType::CENTER, true);
  EXPECT_NE(a, b);
  b = a;
  // Assignment does copy the id although equality ignores it: 99 becomes 11 again.
  EXPECT_EQ(b.id(), 11u);
  EXPECT_EQ(a, b);
  CalibCamera moved = std::move(b);
  EXPECT_EQ(moved, a);
  // A moved-from camera cannot be the source of an assignment or a copy. The target stays usable
  // after the failed assignment, which the setModel call below relies on.
  EXPECT_THROW(a = b, std::runtime_error);  // b was moved from
  EXPECT_THROW(CalibCamera{b}, std::runtime_error);
  a.setModel(PerspectiveCamera0(900.0, 500.0, 400.0, 1000, 800));
  EXPECT_EQ(a.camera().getFocal(), 900.0);
}

TEST(CalibCamera, setExtKeepsPoseAndDisplacement) {
  CalibCamera cc = nadirCamera(kPinhole);
  const CameraExternals* before = &cc.externals();
  cc.setExt(ShutterModel::GLOBAL);
  // Asking for the model already in use keeps the same externals object, so references to it stay
  // valid.
  EXPECT_EQ(&cc.externals(), before);

  cc.setExt(ShutterModel::LINEAR);
  EXPECT_EQ(cc.externals().shutterModel(), ShutterModel::LINEAR);
  EXPECT_EQ(cc.externals().center(), Eigen::Vector3d(10, 20, 100));
  EXPECT_TRUE(
      cc.externals().rotation().eulerAngles().isApprox(Eigen::Vector3d(3.141592653589793, 0, 0)));
  // A global shutter has no motion to hand over, so the linear model starts at zero and a
  // displacement has to be set after the switch.
  EXPECT_EQ(cc.externals().readoutDisplacement(), Eigen::Vector3d::Zero());

  // The setter belongs to the linear class, hence the cast. On a reference, a mismatch throws
  // std::bad_cast instead of giving null.
  dynamic_cast<RollingShutterLinear&>(cc.externals()).setReadoutDisplacement({0.4, 0, 0});
  cc.setExt(ShutterModel::IMU);
  EXPECT_EQ(cc.externals().shutterModel(), ShutterModel::IMU);
  EXPECT_TRUE(cc.externals().readoutDisplacement().isApprox(Eigen::Vector3d(0.4, 0, 0)));
  EXPECT_THROW(cc.setExt(ShutterModel::GENERAL), std::runtime_error);
  // The refused switch leaves the earlier externals in place, so a caller can catch the exception
  // and carry on with the camera.
  EXPECT_EQ(cc.externals().shutterModel(), ShutterModel::IMU);
  cc.setExt(ShutterModel::GLOBAL);
  EXPECT_EQ(cc.externals().numParams(), 6);
  EXPECT_EQ(cc.externals().center(), Eigen::Vector3d(10, 20, 100));
}

TEST(CalibCamera, printsLensThenExternals) {
  std::ostringstream os, lens, ext;
  const CalibCamera cc = nadirCamera(kPinhole);
  os << cc;
  cc.camera().print(lens);
  cc.externals().print(ext);
  EXPECT_EQ(os.str(), lens.str() + "\n" + ext.str());
}

TEST(CalibCamera, makeCalibCamera) {
  // A null lens gives a null camera rather than an exception, so callers have to test the result.
  EXPECT_EQ(makeCalibCamera(std::shared_ptr<const AbstractCamera>(), 1, ShutterModel::GLOBAL),
            nullptr);
  const auto made = makeCalibCamera(std::make_shared<const PerspectiveCamera0>(kPinhole), 3,
                                    ShutterModel::LINEAR);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->id(), 3u);
  EXPECT_EQ(made->externals().shutterModel(), ShutterModel::LINEAR);
}

TEST(Projection, lensOnlyTransforms) {
  Eigen::Vector2d px;
  ASSERT_TRUE(transform(kPinhole, Eigen::Vector3d(0.1, -0.2, 2.0), px));
  EXPECT_TRUE(px.isApprox(Eigen::Vector2d(550, 300)));
  EXPECT_FALSE(transform(kPinhole, Eigen::Vector3d(0.1, -0.2, -2.0), px));
  Eigen::Vector3d ray;
  // px is reused from the first call. This works because the failed transform above left (550,
  // 300) in it; a mirrored result for z = -2 would give another ray.
  ASSERT_TRUE(inverseTransform(kPinhole, px, ray));
  EXPECT_TRUE(ray.isApprox(Eigen::Vector3d(0.1, -0.2, 2.0).normalized()));
  const double p[] = {0.0, -0.5};  // rho reaches no further than 0.5
  const FisheyeCamera30Symmetric fisheye(p, 600.0, 500.0, 400.0, 1000, 800);
  // Pixel (860, 400) is 360 px from the principal point, so rho = 360 / 600 = 0.6, beyond the
  // reach of this polynomial, and no angle belongs to it.
  EXPECT_FALSE(inverseTransform(fisheye, Eigen::Vector2d(500 + 600 * 0.6, 400), ray));
}

TEST(Projection, projectionErrorAndProject2) {
  const CalibCamera cc = nadirCamera(kPinhole);
  const Eigen::Vector3d X(12, 18, 0);  // 100 below, 2 east, 2 south
  Eigen::Vector2d a, b;
  // Relative to the centre, X is (2, -2, -100), which the half turn makes (2, 2, 100) in the
  // camera frame, hence pixel (520, 420). The last argument, when true, skips the search for a
  // readout time; a global shutter gives the same pixel either way.
  ASSERT_TRUE(projection::project2(cc.camera(), cc.externals(), X, a, false));
  ASSERT_TRUE(projection::project2(cc.camera(), cc.externals(), X, b, true));
  EXPECT_EQ(a, b);
  EXPECT_TRUE(a.isApprox(Eigen::Vector2d(520, 420)));
  EXPECT_LT(projection::projectionError(cc, X, a).norm(), 1e-9);
  // The error is the observed pixel minus the projected one, so an observation shifted by (1, -2)
  // gives (1, -2) and not its negative.
  EXPECT_TRUE(projection::projectionError(cc, X, a + Eigen::Vector2d(1, -2))
                  .isApprox(Eigen::Vector2d(1, -2)));

  // A moving rolling-shutter camera whose readout time cannot be found.
  CalibCamera rolling = nadirCamera(kPinhole, ShutterModel::IMU);
  dynamic_cast<RollingShutterLinear&>(rolling.externals()).setReadoutDisplacement({1, 0, 0});
  // A failed projection shows up as infinity in both components, not as an exception. The two
  // project2 calls below confirm the cause: the same point projects once the readout time is left
  // out.
  const Eigen::Vector2d error = projection::projectionError(rolling, X, a);
  EXPECT_EQ(error[0], std::numeric_limits<double>::infinity());
  EXPECT_EQ(error[1], std::numeric_limits<double>::infinity());
  EXPECT_FALSE(projection::project2(rolling.camera(), rolling.externals(), X, b, false));
  EXPECT_TRUE(projection::project2(rolling.camera(), rolling.externals(), X, b, true));
}

TEST(Projection, rollingShutterProjectsWithThePoseAtTheReadoutTime) {
  CalibCamera cc = nadirCamera(kPinhole, ShutterModel::LINEAR);
  // At depth 100 a centre shift of 30 is worth 1000 * 30 / 100 = 300 px, so even a small part of
  // it clears the one-pixel margin checked at the end.
  dynamic_cast<RollingShutterLinear&>(cc.externals()).setReadoutDisplacement({0, 30, 0});
  const Eigen::Vector3d X(12, 18, 0);
  Eigen::Vector2d px;
  ASSERT_TRUE(projection::projectCheck(cc, X, px));
  double lambda = 0;
  ASSERT_TRUE(cc.externals().computeLambda(cc.camera(), X, lambda));
  // The pixel and the readout time depend on each other: the pose at lambda gives the row, and the
  // row must be the one read at lambda.
  EXPECT_NEAR(px.y(), lambda2row(cc.camera(), lambda), 0.1);
  Eigen::Vector2d still;
  ASSERT_TRUE(projection::project2(cc.camera(), cc.externals(), X, still, true));
  EXPECT_GT((px - still).norm(), 1.0);
}

TEST(Projection, projectCheckAndFieldOfViewOfPerspectiveCamera) {
  const CalibCamera cc(kPinhole, 1, ShutterModel::GLOBAL);  // at the origin looking along +z
  Eigen::Vector2d px;
  EXPECT_TRUE(projection::projectCheck(cc, {0.1, 0.1, 1}, px));
  // The right edge itself is outside the image but inside the region of interest.
  EXPECT_FALSE(projection::projectCheck(cc, {0.5, 0.0, 1}, px));
  // Both borders belong to the region of interest, while projectCheck already refuses x = 1000 in
  // an image 1000 wide.
  EXPECT_TRUE(projection::isInsideROI(cc, Eigen::Vector2d(1000, 800)));
  EXPECT_FALSE(projection::isInsideROI(cc, Eigen::Vector2d(1000.5, 0)));
  EXPECT_FALSE(projection::isInsideROI(cc, Eigen::Vector2d(-0.1, 0)));
  // Points at the camera centre, beside it at z = 0, and behind it. Dividing by z would give no
  // pixel or a mirrored one, so the three functions must refuse them.
  for (const Eigen::Vector3d& p :
       {Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0.1, 0, 0), Eigen::Vector3d(0.1, 0, -1)}) {
    EXPECT_FALSE(projection::projectCheck(cc, p, px)) << p.transpose();
    EXPECT_FALSE(projection::projectWithDepth(cc, p).has_value()) << p.transpose();
    EXPECT_FALSE(projection::isInFieldOfView(cc, p, 0.0)) << p.transpose();
  }
  // Half diagonal 640 px: in view up to 1.05 times that from the principal point.
  EXPECT_TRUE(projection::isInFieldOfView(cc, {0.67, 0, 1}, 0.0));
  // The limit is 1.05 * 640.3 = 672.3 px: x / z = 0.67 gives 670 px and passes, 0.673 gives 673 px
  // and fails.
  EXPECT_FALSE(projection::isInFieldOfView(cc, {0.673, 0, 1}, 0.0));
  // A point in front of the lens but off the image still returns a value: 500 + 1000 * 1.2 / 2 =
  // 1100. An empty result means no projection exists, so callers must read insideImage as well.
  // The depth is z, not the distance to the point.
  const auto outside = projection::projectWithDepth(cc, {1.2, 0, 2});
  ASSERT_TRUE(outside.has_value());
  EXPECT_FALSE(outside->insideImage);
  EXPECT_EQ(outside->depth, 2.0);
  EXPECT_TRUE(outside->imagePoint.isApprox(Eigen::Vector2d(1100, 400)));
  const auto inside = projection::projectWithDepth(cc, {0.2, 0, 2});
  ASSERT_TRUE(inside.has_value());
  EXPECT_TRUE(inside->insideImage);
}

TEST(Projection, rollingShutterWidensTheFieldOfView) {
  const CalibCamera global(kPinhole, 1, ShutterModel::GLOBAL);
  const CalibCamera rolling(kPinhole, 1, ShutterModel::LINEAR);
  // 700 px from the principal point, past the 672.3 px limit of a global shutter. The rolling
  // model accepts it although no displacement has been set here, so the wider margin comes from
  // the shutter model itself.
  const Eigen::Vector3d p(0.7, 0, 1);
  EXPECT_FALSE(projection::isInFieldOfView(global, p, 0.0));
  EXPECT_TRUE(projection::isInFieldOfView(rolling, p, 0.0));
}

TEST(Projection, fisheyeAndSphericalFieldOfView) {
  const double p[] = {0.0, 0.0};
  const FisheyeCamera30Symmetric lens(p, 600.0, 500.0, 400.0, 1000, 800);  // rhoMax3d 1
  const CalibCamera fisheye(lens, 1, ShutterModel::GLOBAL);
  // cos(0.94 pi/2) / 1.05: in view up to about 84.9 degrees from the axis.
  const auto at = [](double degrees) {
    // Unit vector in the xz plane, turned away from the +z axis by the given angle.
    const double a = degrees * 3.141592653589793 / 180;
    return Eigen::Vector3d(std::sin(a), 0, std::cos(a));
  };
  EXPECT_TRUE(projection::isInFieldOfView(fisheye, at(84.5), 0.88));
  EXPECT_FALSE(projection::isInFieldOfView(fisheye, at(85.5), 0.88));
  Eigen::Vector2d px;
  EXPECT_FALSE(projection::projectCheck(fisheye, at(85.5), px));
  EXPECT_TRUE(projection::isInsideROI(fisheye, Eigen::Vector2d(500, 400)));
  // With a largest rho of 1 the image circle has radius 600 px, so 610 px lies outside it.
  EXPECT_FALSE(projection::isInsideROI(fisheye, Eigen::Vector2d(500 + 610, 400)));

  const CalibCamera sphere(SphericalCamera(4000, 2000), 1, ShutterModel::GLOBAL);
  // A spherical lens sees in all directions, so a point straight behind the camera is in view.
  EXPECT_TRUE(projection::isInFieldOfView(sphere, {0, 0, -1}, 0.0));
  ASSERT_TRUE(projection::projectCheck(sphere, {0.1, 0, -1}, px));
  EXPECT_GT(px.x(), 3000);
  EXPECT_TRUE(projection::isInsideROI(sphere, Eigen::Vector2d(4000, 2000)));
}

TEST(Projection, raysFromPixels) {
  const CalibCamera cc = nadirCamera(kPinhole);
  Eigen::Vector3d direction, origin;
  ASSERT_TRUE(projection::get3DRayFromOrigin2ImagePoint(cc, {520, 420}, direction, origin));
  EXPECT_EQ(origin, Eigen::Vector3d(10, 20, 100));
  // The direction is in world axes and of unit length: pixel (520, 420) is (0.02, 0.02, 1) in the
  // camera, turned to (0.02, -0.02, -1).
  EXPECT_TRUE(direction.isApprox(Eigen::Vector3d(2, -2, -100).normalized(), 1e-12));
  Eigen::Vector3d X;
  // The distance runs along the ray, not along the viewing axis: sqrt(2² + 2² + 100²) =
  // sqrt(10008), slightly more than the depth of 100.
  ASSERT_TRUE(projection::get3DPointFromDistAndImageCoord(cc, std::sqrt(10008.0), {520, 420}, X));
  EXPECT_LT((X - Eigen::Vector3d(12, 18, 0)).norm(), 1e-9);

  const double p[] = {0.0, -0.5};
  CalibCamera fisheye(FisheyeCamera30Symmetric(p, 600.0, 500.0, 400.0, 1000, 800), 1,
                      ShutterModel::GLOBAL);
  EXPECT_FALSE(projection::get3DRayFromOrigin2ImagePoint(fisheye, {900, 400}, direction, origin));
  // The outputs are written even when the call fails: the camera centre and a fixed direction
  // replace the values of the earlier call. The return value is what tells a real ray from this
  // one.
  EXPECT_EQ(origin, fisheye.externals().center());
  EXPECT_EQ(direction, Eigen::Vector3d(0, 0, 1));
  EXPECT_FALSE(projection::get3DPointFromDistAndImageCoord(fisheye, 5, {900, 400}, X));
}

TEST(Projection, calibratedTransformsCorrectRollingShutter) {
  CalibCamera cc = nadirCamera(kPinhole, ShutterModel::LINEAR);
  const Eigen::Vector3d pc(0.02, 0.02, 1.0);
  Eigen::Vector2d still, moving;
  // The point is given in camera coordinates. This call must come before the displacement is set,
  // so that it yields the plain lens result 500 + 1000 * 0.02 = 520 and 400 + 20 = 420.
  ASSERT_TRUE(transform(cc, pc, still));
  EXPECT_TRUE(still.isApprox(Eigen::Vector2d(520, 420)));
  dynamic_cast<RollingShutterLinear&>(cc.externals()).setReadoutDisplacement({16, 0, 0});
  ASSERT_TRUE(transform(cc, pc, moving));
  EXPECT_GT((moving - still).norm(), 1.0);
  Eigen::Vector3d ray;
  ASSERT_TRUE(inverseTransform(cc, moving, ray));
  // One pass each way: close to, not exactly, the starting direction.
  EXPECT_LT((ray - pc.normalized()).norm(), 1e-3);
}

}  // namespace
}  // namespace velmora
