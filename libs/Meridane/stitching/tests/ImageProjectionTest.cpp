/*
 * Projects known world points through synthetic cameras and compares the pixels with values worked
 * out by hand or by a second calculation inside the test. Most cameras start from one
 * upward-looking setup, which a test then changes in a single respect: orientation, shutter motion
 * or nothing. The checks run from the full capture-and-bands projection through the quick
 * rejection test and the rolling shutter to a multi-band rig, and end with ground cells taken from
 * a height model. Each test builds its own cameras, so their order does not matter.
 */
#include "Meridane/stitching/include/stitching/ImageProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <Eigen/Geometry>

#include "Meridane/cameralens/Projection.h"
#include "Meridane/stitching/testing/SyntheticScene.h"

namespace {

namespace testing = quarn::stitching::testing;
using quarn::geocamera::GeolocatedCamera;

// Looks up (identity orientation) from 40 below the ground, 800 x 600 pixels of focal 800:
// ground (X, Y, 0) falls on capture pixel (400 + 20 X, 300 + 20 Y).
testing::CameraSetup upwardCamera() {
  // The ground lies 40 in front of the camera, so one ground unit spans 800 / 40 = 20 pixels.
  // Expected pixels in several tests rest on this ratio and must change with the position or the
  // focal length.
  testing::CameraSetup setup;
  setup.position = Eigen::Vector3d(0.0, 0.0, -40.0);
  setup.orientation = Eigen::Quaterniond::Identity();
  setup.focal = 800.0;
  return setup;
}

TEST(ImageProjection, theImageBordersAreInsideAndPointsBehindTheCameraAreNot) {
  struct Case {
    Eigen::Vector3d point;
    bool inside;
  };
  const std::vector<Case> cases = {
      {{20.0, 0.0, 0.0}, true},                    // x = cols
      {{-20.0, -15.0, 0.0}, true},                 // (0, 0)
      {{-20.0 - 0.0001 / 20.0, 0.0, 0.0}, false},  // x = -0.0001
      {{0.0, 15.0 + 1e-6, 0.0}, false},
      {{0.0, 0.0, -80.0}, false},  // behind: it would mirror onto the image centre
      {{0.0, 0.0, -40.0}, false},  // at the centre
  };
  const auto camera = testing::makeCamera(upwardCamera(), "up");
  for (const Case& c : cases) {
    Eigen::Vector2d capture;
    std::vector<Eigen::Vector2d> bands;
    EXPECT_EQ(quarn::stitching::projectToImages(*camera, c.point, capture, bands), c.inside)
        << c.point.transpose();
    // The band list is sized even when the point is rejected, so this holds for the cases behind
    // the camera too.
    ASSERT_EQ(bands.size(), 1u);
    if (c.inside) {
      EXPECT_TRUE(capture.isApprox(bands[0], 1e-12));
    }
  }
  // Exact equality works because 400 + 800 * 20 / 40 has no rounding.
  EXPECT_EQ(quarn::stitching::projectToCapture(*camera, {20.0, 0.0, 0.0}),
            Eigen::Vector2d(800.0, 300.0));
}

// The promise is one-sided: the quick test may accept a point that misses the capture, but must
// not reject one whose rounded pixel is on it.
TEST(ImageProjection, theQuickCaptureTestRejectsOnlyPointsThatRoundOffTheCapture) {
  // a tilted camera with an orientation that is not a unit quaternion, seen from the ground up
  // to the horizon and behind it
  testing::CameraSetup setup = upwardCamera();
  // Scaling the four coefficients by 1.3 keeps the rotation but breaks the unit norm, so code that
  // skips normalising would give a different projection.
  setup.orientation = Eigen::Quaterniond(
      Eigen::Quaterniond(Eigen::AngleAxisd(0.7, Eigen::Vector3d(1.0, 0.4, 0.1).normalized()))
          .coeffs() *
      1.3);
  const auto camera = testing::makeCamera(setup, "tilted");
  const quarn::stitching::CaptureProjector projector(*camera);
  long rejected = 0;
  long onCapture = 0;
  // The uneven steps give about 584 x 419 positions at three heights, some 734,000 points. The
  // height -39.99 is just 0.01 above the camera's position, where depths come close to zero.
  for (double x = -400.0; x <= 400.0; x += 1.37) {
    for (double y = -400.0; y <= 400.0; y += 1.91) {
      for (double z : {0.0, -39.99, 30.0}) {
        const Eigen::Vector3d point(x, y, z);
        const Eigen::Vector2d pixel = projector.toCapture(point);
        // The finite check must come first, since rounding a NaN or infinity to an integer has no
        // defined result.
        const bool on = pixel.allFinite() && std::lround(pixel.x()) >= 0 &&
                        std::lround(pixel.x()) < camera->cols() && std::lround(pixel.y()) >= 0 &&
                        std::lround(pixel.y()) < camera->rows();
        const bool may = projector.mayLandOnCapture(point);
        if (on) {
          ASSERT_TRUE(may) << point.transpose();
          ++onCapture;
        }
        rejected += !may;
      }
    }
  }
  // Both counts guard against an empty pass: without them a sweep that never hit the capture, or a
  // test that accepted everything, would succeed.
  EXPECT_GT(onCapture, 1000);
  EXPECT_GT(rejected, 100000);
  // pixels just on and just off the upward camera's capture, and a point in its image plane
  const auto upward = testing::makeCamera(upwardCamera(), "up");
  const quarn::stitching::CaptureProjector straight(*upward);
  // At a depth equal to the focal length, one unit sideways is one pixel. The explicit return type
  // forces evaluation; a deduced Eigen expression would refer to temporaries already destroyed.
  const auto at = [&](double column, double row) -> Eigen::Vector3d {
    return upward->adjustedLocation() + Eigen::Vector3d(column - 400.0, row - 300.0, 800.0);
  };
  EXPECT_TRUE(straight.mayLandOnCapture(at(-0.5, 10.0)));
  EXPECT_TRUE(straight.mayLandOnCapture(at(799.49, 599.49)));
  EXPECT_TRUE(straight.mayLandOnCapture(at(-1.4, 10.0)));  // within the margin
  // Columns round onto the capture down to just above -0.5, so -1.4 is 0.9 pixels beyond that
  // border and -1.6 is 1.1 beyond: the margin ends between them.
  EXPECT_FALSE(straight.mayLandOnCapture(at(-1.6, 10.0)));
  EXPECT_FALSE(straight.mayLandOnCapture(at(100.0, 601.0)));
  const Eigen::Vector3d centre = upward->adjustedLocation();
  // Depth is zero here, so there is no finite pixel, yet the quick test must still accept the
  // point.
  EXPECT_TRUE(straight.mayLandOnCapture(centre + Eigen::Vector3d(1, 0, 0)));
  EXPECT_FALSE(straight.mayLandOnCapture(centre - Eigen::Vector3d(0, 0, 1)));
}

TEST(ImageProjection, aZeroQuaternionProjectsUnrotatedAndAStillShutterChangesNothing) {
  const Eigen::Vector3d point(3.0, -2.0, 0.0);
  const auto reference = testing::makeCamera(upwardCamera(), "up");
  testing::CameraSetup zero = upwardCamera();
  zero.orientation = Eigen::Quaterniond(0.0, 0.0, 0.0, 0.0);
  const auto unrotated = testing::makeCamera(zero, "zero");
  const auto still = testing::makeCamera(upwardCamera(), "still");
  still->setRollingShutterMotion(Eigen::Vector3d::Zero());
  // By the ground scale this is (400 + 60, 300 - 40) = (460, 260).
  const Eigen::Vector2d expected = quarn::stitching::projectToBand(*reference, 0, point);
  EXPECT_TRUE(quarn::stitching::projectToBand(*unrotated, 0, point).isApprox(expected, 1e-12));
  EXPECT_TRUE(quarn::stitching::projectToBand(*still, 0, point).isApprox(expected, 1e-12));
  EXPECT_TRUE(quarn::stitching::projectToCapture(*unrotated, point).isApprox(expected, 1e-12));
}

// Row and camera position depend on each other: the row sets the read-out time, which sets the
// centre, which sets the row.
TEST(ImageProjection, aMovingShutterSettlesOnTheRowItReadsOrFails) {
  const Eigen::Vector3d point(3.0, -2.0, 0.0);
  auto slow = testing::makeCamera(upwardCamera(), "slow");
  slow->setRollingShutterMotion(Eigen::Vector3d(0.0, 0.2, 0.0));
  const Eigen::Vector2d pixel = quarn::stitching::projectToBand(*slow, 0, point);
  ASSERT_TRUE(pixel.allFinite());
  // the pixel is where the centre stood when its row was read
  const double t = 2.0 * pixel.y() / 599.0 - 1.0;
  const Eigen::Vector3d moved = slow->adjustedLocation() + t * Eigen::Vector3d(0.0, 0.2, 0.0);
  const Eigen::Vector3d d = point - moved;
  EXPECT_NEAR(pixel.y(), 300.0 + 800.0 * d.y() / d.z(), 1e-3);

  // a motion of a whole frame per read-out: each end throws the row to the other end
  auto fast = testing::makeCamera(upwardCamera(), "fast");
  // An error of one row now shifts the projected row by 800 * 2 / 599, about 2.7 rows, the other
  // way, so feeding the row back drives it further off. With the slow motion that factor is about
  // 0.013.
  fast->setRollingShutterMotion(Eigen::Vector3d(0.0, 40.0, 0.0));
  EXPECT_TRUE(quarn::stitching::projectToBand(*fast, 0, point).hasNaN());
}

TEST(ImageProjection, bandCamerasUseTheirLensRotationAndOffset) {
  testing::CameraSetup setup;  // nadir from 40 m
  for (int band = 0; band < 5; ++band) {
    quarn::geocamera::RigGeometry geometry = testing::pinholeGeometry(1000.0, 600, 800);
    geometry.lensParameters.radial << 1.0, 0.0, -0.35, 0.0, 0.12, 0.0, 0.0;  // strong barrel
    geometry.rigRelativeRotation =
        Eigen::AngleAxisd(0.02 * band, Eigen::Vector3d(1, 2, 0).normalized()).toRotationMatrix();
    geometry.rigRelativeTranslation = Eigen::Vector3d(0.05 * band, -0.03 * band, 0.01);
    setup.geometries.push_back(geometry);
  }
  // the third band camera looks away from the point
  setup.geometries[2].rigRelativeRotation =
      Eigen::AngleAxisd(0.5, Eigen::Vector3d::UnitY()).toRotationMatrix();
  const auto camera = testing::makeCamera(setup, "rig");
  const Eigen::Vector3d point(4.0, 5.0, 1.0);
  Eigen::Vector2d capture;
  std::vector<Eigen::Vector2d> bands;
  // One band that misses the point makes the whole answer false, but the pixels of all five are
  // still filled in and compared below.
  EXPECT_FALSE(quarn::stitching::projectToImages(*camera, point, capture, bands));
  ASSERT_EQ(bands.size(), 5u);
  const Eigen::Matrix3d worldFromCamera = setup.orientation.toRotationMatrix();
  for (std::size_t band = 0; band < 5; ++band) {
    const auto& geometry = setup.geometries[band];
    // The rig translation is given in camera axes, so it is rotated into the world before being
    // subtracted.
    const Eigen::Vector3d center =
        setup.position - worldFromCamera * geometry.rigRelativeTranslation;
    // Read right to left: world to camera axes, then camera to band axes. The division by depth
    // below puts the ray on the unit plane the lens model takes.
    const Eigen::Vector3d ray =
        geometry.rigRelativeRotation * worldFromCamera.transpose() * (point - center);
    Eigen::Vector2d expected;
    quarn::cameralens::project(geometry.lensType, geometry.lensParameters, ray / ray.z(), expected);
    EXPECT_TRUE(bands[band].isApprox(expected, 1e-9)) << band;
  }
  // Confirms that the rejection came from the third band's column lying past the right border.
  EXPECT_GT(bands[2].x(), 800.0);
  // without the stray camera the point is seen
  setup.geometries.erase(setup.geometries.begin() + 2);
  const auto seeing = testing::makeCamera(setup, "seeing");
  EXPECT_TRUE(quarn::stitching::projectToImages(*seeing, point, capture, bands));
}

TEST(ImageProjection, theGroundModelGivesTheCellCentreAtItsHeight) {
  const quarn::stitching::CameraMap cameras = testing::makeCameras({upwardCamera()});
  quarn::stitching::DsmGroundModelInputData input;
  input.dsmTileFunction = quarn::stitching::testing::levelDsmTile;
  Eigen::Matrix3d pxToUnits;
  pxToUnits << 0.5, 0, -30, 0, -0.5, 20, 0, 0, 1;
  const quarn::stitching::DsmGroundModel model(input, cameras, pxToUnits, {10, 20, 4, 4});
  // The region starts at row 10, column 20, so cell (1, 2) has its centre at row 11.5, column
  // 22.5, which gives (-18.75, 14.25).
  EXPECT_EQ(model.groundPoint(1, 2), Eigen::Vector3d(-30 + 0.5 * 22.5, 20 - 0.5 * 11.5, 0.0));
  Eigen::Vector2d capture;
  std::vector<Eigen::Vector2d> bands;
  EXPECT_TRUE(quarn::stitching::computeImageProjectionData(model, 1, 2, 0, capture, bands));
  EXPECT_TRUE(capture.isApprox(Eigen::Vector2d(400 + 20 * -18.75, 300 + 20 * 14.25), 1e-12));
  // There is a single camera, so index 9 must throw.
  EXPECT_THROW(quarn::stitching::computeImageProjectionData(model, 1, 2, 9, capture, bands),
               std::out_of_range);
}

}  // namespace
