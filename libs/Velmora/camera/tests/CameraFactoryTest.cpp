/*
 * Checks that camera records and lens objects convert into each other without losing values, and
 * that the public projection calls agree with the internal ones. Helper functions build sensor
 * records; the factory turns these into lenses and reads them back for comparison. The later cases
 * wrap such a record with a position, an orientation and an id, build a CalibCamera from it, and
 * compare its pixels with those of camera::project. Type names and exception messages are compared
 * as exact text.
 */
#include "Velmora/camera/model/CameraFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <tuple>
#include <variant>

#include "Common/utils/testing/ExceptionMessage.h"
#include "TestCameras.h"
#include "Velmora/camera/calib/CalibCamera.h"
#include "Velmora/camera/calib/CameraProjection.h"
#include "Velmora/camera/externals/RollingShutterLinearIMU.h"
#include "Velmora/camera/lens/FisheyeCamera.h"
#include "Velmora/camera/lens/PerspectiveCamera.h"
#include "Velmora/camera/lens/SphericalCamera.h"

namespace velmora {
namespace {

using camera::CameraParameters;
using camera::FisheyeParameters;
using camera::PerspectiveParameters;
using camera::SensorParameters;

// The coefficients are non-zero and differ from one another, so two swapped fields would show up
// in a round trip. Radial terms are filled from type 3 on and tangential ones for type 5 alone;
// the other types keep the defaults of the record.
SensorParameters perspectiveRecord(std::uint64_t type) {
  SensorParameters s;
  s.name = "Alpha";
  s.sensorId = 41;
  s.width = 2000;
  s.height = 1500;
  s.pixelSize = 3.0;
  PerspectiveParameters p;
  p.distortionType = type;
  p.focal = 2400;
  p.cx = 1010.5;
  p.cy = 760.25;
  if (type >= 3) {
    p.rd1 = -0.1;
    p.rd2 = 0.02;
    p.rd3 = -0.003;
  }
  if (type == 5) {
    p.td1 = 0.001;
    p.td2 = -0.0005;
  }
  s.model = p;
  return s;
}

SensorParameters fisheyeRecord(std::vector<double> polynomial, bool p0zero, bool symmetric) {
  SensorParameters s = perspectiveRecord(0);
  FisheyeParameters f;
  f.p0zero = p0zero;
  f.polynomial = std::move(polynomial);
  f.symmetric = symmetric;
  // A symmetric lens needs equal diagonal entries and zero off-diagonal ones, here 700, 0, 0, 700,
  // otherwise the affine values could not come back unchanged. The last two entries are the centre
  // of the 2000 x 1500 image.
  f.affine = {700, symmetric ? 0.0 : 3.0, symmetric ? 0.0 : -2.0, symmetric ? 700.0 : 690.0, 1000,
              750};
  // The assignment replaces the perspective model that perspectiveRecord put into the variant;
  // name, id and size stay.
  s.model = f;
  return s;
}

TEST(CameraFactory, createsEveryModelByName) {
  for (const test::LensCase& c : test::allLensCases()) {
    SCOPED_TRACE(c.name);
    const auto camera = CameraFactory::createCamera(c.name);
    EXPECT_EQ(camera->typeName(), c.name);
    EXPECT_EQ(camera->width(), 8000);
    EXPECT_EQ(camera->height(), 6000);
  }
  // Names are matched with regard to case: a lower-case first letter is enough to be refused, and
  // the message repeats the name as given.
  EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>(
                [] { CameraFactory::createCamera("perspectiveCamera3"); }),
            "AbstractCamera::createCamera() - invalid 'perspectiveCamera3' parameter!");
}

TEST(CameraFactory, perspectiveRecordsRoundTrip) {
  for (std::uint64_t type : {0u, 3u, 5u}) {
    SCOPED_TRACE(type);
    const SensorParameters record = perspectiveRecord(type);
    const auto camera = CameraFactory::createCamera(record);
    EXPECT_EQ(camera->typeName(), "PerspectiveCamera" + std::to_string(type));
    // The number in the unique name is the sensor id plus one: 41 becomes 42. The id read back
    // from the camera is 41 again.
    EXPECT_EQ(camera->cameraUniqueName(), "Alpha(42)");
    EXPECT_EQ(camera->pixelSize(), 3.0);
    const SensorParameters back = CameraFactory::sensorParameters(camera.get());
    EXPECT_EQ(back.name, record.name);
    EXPECT_EQ(back.sensorId, record.sensorId);
    EXPECT_EQ(back.width, record.width);
    EXPECT_EQ(back.pixelSize, record.pixelSize);
    const auto& p = std::get<PerspectiveParameters>(back.model);
    const auto& q = std::get<PerspectiveParameters>(record.model);
    EXPECT_EQ(p.distortionType, q.distortionType);
    // The comparison is exact, without a tolerance, so the factory has to pass the coefficients
    // through without rescaling them.
    EXPECT_EQ(std::tie(p.focal, p.cx, p.cy, p.rd1, p.rd2, p.rd3, p.td1, p.td2),
              std::tie(q.focal, q.cx, q.cy, q.rd1, q.rd2, q.rd3, q.td1, q.td2));
  }
  // There is no model with distortion type 4, so it is refused with a runtime_error. A zero width
  // is a different failure and raises std::domain_error.
  SensorParameters odd = perspectiveRecord(4);
  EXPECT_THROW(CameraFactory::createCamera(odd), std::runtime_error);
  SensorParameters tiny = perspectiveRecord(3);
  tiny.width = 0;
  EXPECT_THROW(CameraFactory::createCamera(tiny), std::domain_error);
}

TEST(CameraFactory, fisheyeRecordsChooseTheModelAndIgnoreTheLinearCoefficient) {
  struct Case {
    std::vector<double> polynomial;
    bool p0zero, symmetric;
    const char* type;
  };
  // The name follows from the record: the degree is the number of coefficients minus one, a 0 is
  // added when p0zero is set, and then Symmetric if requested. Five coefficients with p0zero and
  // no symmetry give FisheyeCamera40.
  const Case cases[] = {{{0.01, 1, 0.02, -0.1, 0.003}, true, false, "FisheyeCamera40"},
                        {{0.01, 1, 0.02, -0.1, 0.003}, false, true, "FisheyeCamera4Symmetric"},
                        {{0.01, 1, 0.02, -0.1}, true, true, "FisheyeCamera30Symmetric"},
                        {{0.01, 1, 0.02, -0.1}, false, false, "FisheyeCamera3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const auto camera =
        CameraFactory::createCamera(fisheyeRecord(c.polynomial, c.p0zero, c.symmetric));
    EXPECT_EQ(camera->typeName(), c.type);
    std::vector<double> changedP1 = c.polynomial;
    // Coefficients are stored from the constant term upwards, so index 1 is the linear one.
    // Changing it from 1 to 5 must give an equal camera.
    changedP1[1] = 5.0;
    EXPECT_EQ(*camera,
              *CameraFactory::createCamera(fisheyeRecord(changedP1, c.p0zero, c.symmetric)));
    const SensorParameters back = CameraFactory::sensorParameters(camera.get());
    const auto& f = std::get<FisheyeParameters>(back.model);
    std::vector<double> expected = c.polynomial;
    // With p0zero the constant 0.01 is dropped and comes back as 0. The linear term comes back as
    // 1, which is why the cases above use 1 there.
    if (c.p0zero) expected[0] = 0.0;
    EXPECT_EQ(f.polynomial, expected);
    EXPECT_EQ(f.p0zero, c.p0zero);
    EXPECT_EQ(f.symmetric, c.symmetric);
    EXPECT_EQ(f.affine,
              std::get<FisheyeParameters>(fisheyeRecord(c.polynomial, c.p0zero, c.symmetric).model)
                  .affine);
  }
  // Three coefficients mean degree 2; the models above have degree 3 or 4.
  EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>([] {
              CameraFactory::createCamera(fisheyeRecord({0, 1, 0}, false, false));
            }),
            "AbstractCamera::createCamera() - invalid degree of polynomial.");
}

TEST(CameraFactory, sphericalRecordsAndUnknownDistortion) {
  SensorParameters s = perspectiveRecord(0);
  s.model = camera::SphericalParameters{};
  const auto sphere = CameraFactory::createCamera(s);
  EXPECT_EQ(sphere->typeName(), "SphericalCamera");
  EXPECT_TRUE(std::holds_alternative<camera::SphericalParameters>(
      CameraFactory::sensorParameters(sphere.get()).model));
  EXPECT_FALSE(unknownDistortionParams(*sphere));
  // A perspective lens whose distortion is zero counts as unknown; the spherical lens does not,
  // even though it has no coefficients either.
  EXPECT_TRUE(unknownDistortionParams(PerspectiveCamera0(10, 10)));
  EXPECT_TRUE(unknownDistortionParams(PerspectiveCamera3(10, 10)));
  // The test against zero is exact: 1e-9 in a single coefficient already counts as known. NaN does
  // too, since it never compares equal to zero.
  EXPECT_FALSE(unknownDistortionParams(PerspectiveCamera3(1, 1, 1, 0, 0, 1e-9, 10, 10)));
  EXPECT_FALSE(unknownDistortionParams(PerspectiveCamera3(1, 1, 1, std::nan(""), 0, 0, 10, 10)));
  for (const test::LensCase& c : test::allLensCases()) {
    // rfind with position 0 can match at the start of the name only, so this is a prefix test.
    if (c.name.rfind("Fisheye", 0) == 0) {
      EXPECT_FALSE(unknownDistortionParams(*c.make())) << c.name;
    }
  }
}

// A camera 120 above the ground, tilted slightly off the vertical. The shutter is left at its
// default, which the round trip below expects to be global. The id 77 belongs to the camera and is
// separate from sensor id 41.
CameraParameters nadirRecord() {
  CameraParameters p;
  p.sensor = perspectiveRecord(3);
  p.position = {100, 200, 120};
  p.orientation = {0.02, -0.01, 0.3};
  p.id = 77;
  return p;
}

TEST(CameraParameters, calibratedCameraRoundTrip) {
  CameraParameters p = nadirRecord();
  const CalibCamera cc(p);
  EXPECT_EQ(cc.id(), 77u);
  // Omega-phi-kappa of zero looks straight down.
  CameraParameters down = p;
  // Column 2 of the rotation is the viewing axis in world coordinates. The angles of the record
  // are thus not the Euler angles of the externals, where looking down takes a half turn about x.
  down.orientation.setZero();
  EXPECT_TRUE(
      CalibCamera(down).externals().rotation().matrix().col(2).isApprox(Eigen::Vector3d(0, 0, -1)));
  const CameraParameters back = cc.parameters();
  // The orientation is converted on the way in and out, so it is compared with a tolerance;
  // position and id come back exactly.
  EXPECT_LT((back.orientation - p.orientation).norm(), 1e-12);
  EXPECT_EQ(back.position, p.position);
  EXPECT_EQ(back.id, p.id);
  EXPECT_TRUE(std::holds_alternative<camera::GlobalShutterParameters>(back.shutter));
  EXPECT_EQ(std::get<PerspectiveParameters>(back.sensor.model).rd2, 0.02);

  // A vector in the shutter field is the readout displacement and selects the linear model.
  p.shutter = Eigen::Vector3d(0.1, -0.2, 0.3);
  const CalibCamera rolling(p);
  EXPECT_EQ(rolling.externals().shutterModel(), ShutterModel::LINEAR);
  EXPECT_TRUE(rolling.externals().hasMotion());
  EXPECT_EQ(std::get<Eigen::Vector3d>(rolling.parameters().shutter),
            Eigen::Vector3d(0.1, -0.2, 0.3));

  // The switch to IMU works on a copy and succeeds; it is the export that fails, because the
  // record has no form for this model. Callers of parameters() must expect this exception.
  CalibCamera imu = rolling;
  imu.setExt(ShutterModel::IMU);
  EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>([&] { imu.parameters(); }),
            "IMU or General rolling shutter types unsupported as public camera::CameraParameter "
            "representation");
}

TEST(CameraParameters, projectionApi) {
  const CameraParameters p = nadirRecord();
  const CalibCamera cc(p);
  const Eigen::Vector3d ground(103, 198, 0);
  Eigen::Vector2d expected;
  // This pixel is the reference for the calls below. They are compared exactly, so they have to go
  // through the same computation.
  ASSERT_TRUE(projection::projectCheck(cc, ground, expected));

  const auto eigen = camera::project(p, ground);
  ASSERT_TRUE(eigen.has_value());
  EXPECT_EQ(*eigen, expected);
  const auto world = camera::project(p, camera::WorldPoint{103, 198, 0});
  ASSERT_TRUE(world.has_value());
  EXPECT_EQ(world->x, expected.x());
  EXPECT_EQ(world->y, expected.y());
  const auto tuple = camera::project(p, std::make_tuple(103.0, 198.0, 0.0));
  ASSERT_TRUE(tuple.has_value());
  EXPECT_EQ(tuple->first, expected.x());

  // Behind the camera: empty, and the vector forms keep an empty entry.
  const Eigen::Vector3d above(100, 200, 500);
  EXPECT_FALSE(camera::project(p, above).has_value());
  // The result has one entry for each input, in the same order, so index i still belongs to point
  // i when some points do not project.
  const auto perPoint = camera::project(p, std::vector<Eigen::Vector3d>{ground, above, ground});
  ASSERT_EQ(perPoint.size(), 3u);
  EXPECT_TRUE(perPoint[0].has_value());
  EXPECT_FALSE(perPoint[1].has_value());
  EXPECT_EQ(*perPoint[2], expected);
  CameraParameters away = p;
  // About 4900 to the side in both x and y but just 120 up, so the ground point falls far outside
  // the image. It is empty for that reason, not for lying behind the camera.
  away.position = {5000, 5000, 120};
  const auto perCamera = camera::project(std::vector<CameraParameters>{p, away}, ground);
  ASSERT_EQ(perCamera.size(), 2u);
  EXPECT_TRUE(perCamera[0].has_value());
  EXPECT_FALSE(perCamera[1].has_value());

  const auto depth = camera::advanced::projectWithDepth(p, ground);
  ASSERT_TRUE(depth.has_value());
  // Depth is measured along the viewing axis. Tilts of 0.02 and 0.01 change the height of 120 by
  // far less than the tolerance of 1.
  EXPECT_NEAR(depth->depth, 120.0, 1.0);
  EXPECT_TRUE(depth->insideImage);
  const auto depths = camera::advanced::projectWithDepth(p, std::vector<Eigen::Vector3d>{above});
  ASSERT_EQ(depths.size(), 1u);
  EXPECT_FALSE(depths[0].has_value());
}

}  // namespace
}  // namespace velmora
