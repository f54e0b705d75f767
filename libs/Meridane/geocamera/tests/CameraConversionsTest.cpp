/*
 * Checks the conversions from rig geometries and captures to the camera library's sensor, pose and
 * camera records, and back. The thread through the tests is one sign convention: the library's
 * relative rotation is the inverse of the geometry's, and its translation is the negated one.
 * Expected matrices are composed independently from axis rotations, so a flipped order or a
 * missing inverse shows up. The helpers build off-centre lenses and small asymmetric rig offsets,
 * and later tests chain conversions to see whether the original relatives come back.
 */
#include "Meridane/geocamera/CameraConversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <Eigen/Geometry>

#include "Common/image/Metadata.h"
#include "Meridane/geocamera/RigCameraId.h"
#include "Velmora/camera/transform/Rotation.h"

namespace quarn::geocamera {
namespace {

using velmora::camera::transform::Rotation;

constexpr double kDeg = M_PI / 180.0;

// Angles are in radians. The product Rx * Ry * Rz turns a vector about z first and about x last;
// as a rotation matrix its transpose is its inverse, which the tests use throughout.
Eigen::Matrix3d rotationXyz(double x, double y, double z) {
  return (Eigen::AngleAxisd(x, Eigen::Vector3d::UnitX()) *
          Eigen::AngleAxisd(y, Eigen::Vector3d::UnitY()) *
          Eigen::AngleAxisd(z, Eigen::Vector3d::UnitZ()))
      .toRotationMatrix();
}

RigGeometry brownGeometry(long rows, long cols) {
  RigGeometry geometry;
  geometry.lensType = cameralens::CameraType::PERSPECTIVE;
  geometry.lensParameters.radial << 1.0, 0.0, -0.1, 0.0, 0.02, 0.0, 0.0;
  // The principal point is off centre by different amounts in x and y, so swapped axes are
  // noticed: 1280 rows by 960 columns give (483, 638).
  geometry.lensParameters.principalPoint = Eigen::Vector2d(cols / 2.0 + 3.0, rows / 2.0 - 2.0);
  geometry.lensParameters.focal = 1100.0;
  geometry.dimensions = image::Dimensions(rows, cols);
  return geometry;
}

RigGeometry rigRelativeGeometry() {
  RigGeometry geometry = brownGeometry(960, 1280);
  geometry.rigRelativeRotation = rotationXyz(2.0 * kDeg, -1.5 * kDeg, 0.7 * kDeg);
  geometry.rigRelativeTranslation = Eigen::Vector3d(0.01, -0.02, 0.005);
  // The two tolerance vectors and the translation all differ, so a conversion that mixes them up
  // cannot pass.
  geometry.rotationTolerance = Eigen::Vector3d(1.0, 2.0, 3.0);
  geometry.translationTolerance = Eigen::Vector3d(0.1, 0.2, 0.3);
  return geometry;
}

GeolocatedCamera captureOf(std::vector<RigGeometry> geometries, std::uint64_t rigId = 5) {
  // The file names are sized before `geometries` is moved from in the return statement; afterwards
  // its size could no longer be relied on. Each geometry gets one name.
  std::vector<std::string> filenames(geometries.size(), "IMG.tif");
  return GeolocatedCamera({}, std::move(geometries), 1000.0, 900, 1200, GpsCoordinates{},
                          Eigen::Quaterniond::Identity(), std::move(filenames), {},
                          image::StorageType::UINT16, rigId, "u", 0, 0, "");
}

TEST(CameraConversionsTest, RigCameraBecomesSensorWithoutRelatives) {
  // Assigning to the base type drops the rig-relative part, so this goes through the conversion of
  // a plain rig camera. The size is given as rows then columns, hence the expected width of 960
  // and height of 1280.
  rig::RigCamera camera = brownGeometry(1280, 960);
  const velmora::camera::SensorParameters sensor = convertToSensorParams(camera, 42);
  EXPECT_EQ(sensor.width, 960);
  EXPECT_EQ(sensor.height, 1280);
  EXPECT_EQ(sensor.sensorId, 42u);
  EXPECT_EQ(sensor.pixelSize, 1.0);
  EXPECT_TRUE(sensor.name.empty());
  EXPECT_FALSE(sensor.extraA.has_value());
  EXPECT_FALSE(sensor.extraB.has_value());
  ASSERT_TRUE(std::holds_alternative<velmora::camera::PerspectiveParameters>(sensor.model));
  const auto& perspective = std::get<velmora::camera::PerspectiveParameters>(sensor.model);
  EXPECT_EQ(perspective.focal, 1100.0);
  EXPECT_EQ(perspective.cx, 483.0);
  EXPECT_EQ(perspective.rd1, -0.1);

  // A full geometry does have relatives, but passing false must keep them out of the sensor.
  const velmora::camera::SensorParameters withoutRelatives =
      convertToSensorParams(rigRelativeGeometry(), 42, false);
  EXPECT_FALSE(withoutRelatives.extraA.has_value());
  EXPECT_FALSE(withoutRelatives.extraB.has_value());
}

TEST(CameraConversionsTest, RigRelativeRecordInvertsRotationAndNegatesTranslation) {
  const RigGeometry geometry = rigRelativeGeometry();
  const VlmCameraRigRelatives relatives =
      convertToVlmCameraRigRelatives(geometry.rigRelativeRotation, geometry.rigRelativeTranslation,
                                     geometry.translationTolerance, geometry.rotationTolerance);
  // The camera library's relative matrix is Rx(omega) Ry(phi) Rz(kappa).
  const Eigen::Vector3d& a = relatives.rotationAngles;
  // Matrices are compared rather than angles, so the check does not depend on which of several
  // equivalent angle triples is returned.
  EXPECT_TRUE(
      rotationXyz(a.x(), a.y(), a.z()).isApprox(geometry.rigRelativeRotation.transpose(), 1e-12));
  EXPECT_EQ(relatives.translation, -geometry.rigRelativeTranslation);
  EXPECT_EQ(relatives.rotationTolerance, geometry.rotationTolerance);
  EXPECT_EQ(relatives.translationTolerance, geometry.translationTolerance);

  const velmora::camera::SensorParameters sensor = convertToSensorParams(geometry, 3, true);
  ASSERT_TRUE(sensor.extraA.has_value());
  ASSERT_TRUE(sensor.extraB.has_value());
  // extraA holds the translation and extraB the rotation angles, each paired with its own
  // tolerance.
  EXPECT_EQ(sensor.extraA->first, relatives.translation);
  EXPECT_EQ(sensor.extraA->second, relatives.translationTolerance);
  EXPECT_EQ(sensor.extraB->first, relatives.rotationAngles);
  EXPECT_EQ(sensor.extraB->second, relatives.rotationTolerance);
}

TEST(CameraConversionsTest, SensorRoundTripRestoresRelatives) {
  const RigGeometry original = rigRelativeGeometry();
  RigGeometry restored;
  // Recognisable values that the sensor does not contain; finding them unchanged later proves that
  // the conversion left the tolerances alone.
  restored.rotationTolerance = Eigen::Vector3d(9.0, 9.0, 9.0);
  convertFromSensorParams(restored, convertToSensorParams(original, 3, true));
  EXPECT_EQ(restored.lensType, original.lensType);
  EXPECT_EQ(restored.lensParameters.focal, original.lensParameters.focal);
  EXPECT_EQ(restored.lensParameters.principalPoint, original.lensParameters.principalPoint);
  EXPECT_EQ(restored.dimensions, original.dimensions);
  EXPECT_TRUE(restored.rigRelativeRotation.isApprox(original.rigRelativeRotation, 1e-12));
  EXPECT_TRUE(restored.rigRelativeTranslation.isApprox(original.rigRelativeTranslation, 1e-15));
  // The homography comes from the rotation alone, scaled so that its bottom-right element is 1.
  // Here that element is cos(2°) * cos(1.5°), about 0.99905, so a missing division would be
  // noticed.
  const Eigen::Matrix3d expectedHomography =
      original.rigRelativeRotation / original.rigRelativeRotation(2, 2);
  EXPECT_TRUE(restored.rigRelativeHomography.isApprox(expectedHomography, 1e-12));
  EXPECT_DOUBLE_EQ(restored.rigRelativeHomography(2, 2), 1.0);
  // tolerances and the homography flag are not the sensor's to set
  EXPECT_EQ(restored.rotationTolerance, Eigen::Vector3d(9.0, 9.0, 9.0));
  EXPECT_FALSE(restored.homographySet);
}

TEST(CameraConversionsTest, SensorWithPartialRelativesChangesOnlyLensAndSize) {
  velmora::camera::SensorParameters sensor = convertToSensorParams(rigRelativeGeometry(), 3, true);
  struct Case {
    const char* what;
    bool keepTranslation, keepRotation;
  };
  // Relatives are taken over only when translation and rotation are both present; one alone must
  // not leave a half-updated geometry.
  const Case cases[] = {
      {"rotation only", false, true}, {"translation only", true, false}, {"neither", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    velmora::camera::SensorParameters partial = sensor;
    if (!c.keepTranslation) partial.extraA.reset();
    if (!c.keepRotation) partial.extraB.reset();
    RigGeometry geometry = brownGeometry(10, 20);
    // Differs from the sensor's 1100, so the check below proves that the lens was replaced
    // although the relatives were not.
    geometry.lensParameters.focal = 5.0;
    const RigGeometry before = geometry;
    convertFromSensorParams(geometry, partial);
    EXPECT_EQ(geometry.lensParameters.focal, 1100.0);
    EXPECT_EQ(geometry.dimensions, image::Dimensions(960, 1280));
    EXPECT_EQ(geometry.rigRelativeRotation, before.rigRelativeRotation);
    EXPECT_EQ(geometry.rigRelativeTranslation, before.rigRelativeTranslation);
    EXPECT_EQ(geometry.rigRelativeHomography, before.rigRelativeHomography);
  }
}

TEST(CameraConversionsTest, RelativeRotationFromAnglesIsInverseOfRelativeMatrix) {
  // Single-axis cases pin down the sign of each angle, and the last case, with all three angles
  // set, pins down the order of the rotations.
  const Eigen::Vector3d cases[] = {
      {0.0, 0.0, 0.0}, {0.1, 0.0, 0.0}, {0.0, -0.2, 0.0}, {0.0, 0.0, 0.3}, {0.05, -0.03, 1.2}};
  for (const Eigen::Vector3d& angles : cases) {
    SCOPED_TRACE(angles.transpose());
    const Eigen::Matrix3d expected = rotationXyz(angles.x(), angles.y(), angles.z()).transpose();
    EXPECT_TRUE(convertRigRelativeRotationFromOPK(angles).isApprox(expected, 1e-12));
  }
}

TEST(CameraConversionsTest, MetadataRelativesGiveInverseXyzRotation) {
  struct Case {
    std::vector<double> relatives;
    Eigen::Matrix3d expected;
  };
  // Rz(90°) has the rows (0, -1, 0), (1, 0, 0), (0, 0, 1); its transpose, written out here, is the
  // expected inverse. The metadata angles are thus degrees, unlike the radians of the test above.
  Eigen::Matrix3d minusQuarterTurnZ;
  minusQuarterTurnZ << 0, 1, 0, -1, 0, 0, 0, 0, 1;
  // Only a list of exactly three angles counts; empty, shorter and longer lists all give the
  // identity.
  const std::vector<Case> cases = {
      {{}, Eigen::Matrix3d::Identity()},
      {{0.0, 0.0, 90.0}, minusQuarterTurnZ},
      {{1.0, 2.0}, Eigen::Matrix3d::Identity()},
      {{1.0, 2.0, 3.0, 4.0}, Eigen::Matrix3d::Identity()},
      // Rz(-c) Ry(-b) Rx(-a) undoes Rx(a) Ry(b) Rz(c)
      {{10.0, -5.0, 3.0}, rotationXyz(10.0 * kDeg, -5.0 * kDeg, 3.0 * kDeg).transpose()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relatives.size());
    image::Metadata metadata;
    metadata.rigRelatives = c.relatives;
    EXPECT_TRUE(getRelativeRotationsFromMetadata(metadata).isApprox(c.expected, 1e-12));
  }
}

TEST(CameraConversionsTest, PoseOffsetsByRotatedRigTranslation) {
  RigGeometry geometry = brownGeometry(960, 1280);
  geometry.rigRelativeTranslation = Eigen::Vector3d(0.01, 0.0, 0.0);
  const GeolocatedCamera capture = captureOf({geometry});
  const Pose pose = convertToPose(capture, 0);
  // The capture has no adjusted values yet and sits at the origin, so the pose position is just
  // the negated rig offset.
  EXPECT_NEAR((pose.head<3>() - Eigen::Vector3d(-0.01, 0.0, 0.0)).norm(), 0.0, 1e-15);

  const Eigen::Quaterniond quarterTurnZ(Eigen::AngleAxisd(M_PI / 2.0, Eigen::Vector3d::UnitZ()));
  // setAdjustedValues can be called on a const capture, so the same object gives another pose
  // afterwards.
  capture.setAdjustedValues(true, Eigen::Vector3d(100.0, 200.0, 50.0), quarterTurnZ);
  const Pose turned = convertToPose(capture, geometry);
  // The quarter turn about z carries the offset (0.01, 0, 0) to (0, 0.01, 0), which is subtracted:
  // 200 - 0.01 = 199.99. An offset left unrotated would change x instead.
  EXPECT_NEAR((turned.head<3>() - Eigen::Vector3d(100.0, 199.99, 50.0)).norm(), 0.0, 1e-12);
}

// The camera library's absolute rotation of the pose angles must be the capture's orientation
// followed by the inverse rig-relative rotation.
TEST(CameraConversionsTest, PoseAnglesReproduceCameraOrientation) {
  struct Case {
    Eigen::Quaterniond adjusted;
    Eigen::Matrix3d relative;
  };
  // The cases go from no rotation through a half turn about x to general orientations with a
  // relative rotation, where a wrong multiplication order would change the result.
  const std::vector<Case> cases = {
      {Eigen::Quaterniond::Identity(), Eigen::Matrix3d::Identity()},
      {Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())),
       Eigen::Matrix3d::Identity()},
      {Eigen::Quaterniond(Eigen::AngleAxisd(0.4, Eigen::Vector3d(1, -2, 0.5).normalized())),
       rotationXyz(0.02, -0.01, 0.03)},
      {Eigen::Quaterniond(Eigen::AngleAxisd(2.5, Eigen::Vector3d(0.2, 0.1, 1.0).normalized())),
       rotationXyz(-0.3, 0.2, 1.0)},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    RigGeometry geometry = brownGeometry(960, 1280);
    geometry.rigRelativeRotation = cases[i].relative;
    const GeolocatedCamera capture = captureOf({geometry});
    capture.setAdjustedValues(true, Eigen::Vector3d(1.0, 2.0, 3.0), cases[i].adjusted);
    const Pose pose = convertToPose(capture, 0);
    // Entries 0 to 2 of a pose are the position and 3 to 5 the angles omega, phi and kappa, in
    // radians within one half turn either way; the margin allows for rounding.
    for (int k = 3; k < 6; ++k) EXPECT_LE(std::abs(pose[k]), M_PI + 1e-12);
    Rotation rotation;
    rotation.setOmegaPhiKappa(pose[3], pose[4], pose[5]);
    const Eigen::Matrix3d expected =
        cases[i].adjusted.toRotationMatrix() * cases[i].relative.inverse();
    EXPECT_TRUE(rotation.matrix().isApprox(expected, 1e-12)) << rotation.matrix();
  }
}

TEST(CameraConversionsTest, CameraParametersCarrySensorIdShutterAndPose) {
  const GeolocatedCamera capture = captureOf({brownGeometry(960, 1280), rigRelativeGeometry()}, 9);
  capture.setAdjustedValues(true, Eigen::Vector3d(5.0, 6.0, 7.0),
                            Eigen::Quaterniond(Eigen::AngleAxisd(0.2, Eigen::Vector3d::UnitY())));
  const velmora::camera::CameraParameters parameters = convertToCameraParams(capture, 1);
  // The sensor identifier is the hash of rig identifier and camera index, so band cameras of one
  // capture are told apart by their index.
  EXPECT_EQ(parameters.sensor.sensorId, RigCameraIdHash()(RigCameraId{9, 1}));
  EXPECT_EQ(parameters.sensor.width, 1280);
  // The chosen geometry has relatives, yet the sensor carries none: the pose already contains
  // them, and a second copy would apply them twice.
  EXPECT_FALSE(parameters.sensor.extraA.has_value());
  EXPECT_FALSE(parameters.sensor.extraB.has_value());
  EXPECT_TRUE(std::holds_alternative<velmora::camera::GlobalShutterParameters>(parameters.shutter));
  const Pose pose = convertToPose(capture, 1);
  EXPECT_EQ(parameters.position, pose.head<3>());
  EXPECT_EQ(parameters.orientation, pose.tail<3>());
}

TEST(CameraConversionsTest, IndexedFormsRejectMissingBandCamera) {
  // With a single geometry, index 1 is the first one out of range.
  const GeolocatedCamera capture = captureOf({brownGeometry(960, 1280)});
  EXPECT_THROW(convertToPose(capture, std::size_t{1}), std::out_of_range);
  EXPECT_THROW(convertToCameraParams(capture, 1), std::out_of_range);
}

TEST(CameraConversionsTest, CalibratedPosesRestoreRigRelatives) {
  // Geometry 0 keeps identity relatives, so its camera coincides with the capture's own frame.
  // Relatives recovered against it can therefore equal the original ones directly.
  std::vector<RigGeometry> geometries(3, brownGeometry(960, 1280));
  geometries[1].rigRelativeRotation = rotationXyz(0.03, -0.02, 0.01);
  geometries[1].rigRelativeTranslation = Eigen::Vector3d(0.02, 0.0, -0.01);
  geometries[2].rigRelativeRotation = rotationXyz(-0.01, 0.04, -0.05);
  geometries[2].rigRelativeTranslation = Eigen::Vector3d(-0.03, 0.015, 0.0);
  const GeolocatedCamera capture = captureOf(geometries);
  capture.setAdjustedValues(
      true, Eigen::Vector3d(300.0, -40.0, 120.0),
      Eigen::Quaterniond(Eigen::AngleAxisd(2.8, Eigen::Vector3d(0.1, -0.2, 1.0).normalized())));
  std::vector<velmora::camera::CameraParameters> calibrated;
  for (std::size_t i = 0; i < geometries.size(); ++i) {
    calibrated.push_back(convertToCameraParams(capture, i));
  }

  std::vector<RigGeometry> overridden(3, brownGeometry(960, 1280));
  // Odd values for the reference serve two checks: they must survive the call, and they must not
  // leak into the other cameras, whose relatives have to come from the calibrated poses alone.
  overridden[0].rigRelativeRotation = rotationXyz(0.5, 0.5, 0.5);
  overridden[0].rigRelativeTranslation = Eigen::Vector3d(1.0, 1.0, 1.0);
  const RigGeometry referenceBefore = overridden[0];
  overrideRigRelativesFromCalibratedPoses(overridden, calibrated, 0);
  EXPECT_EQ(overridden[0].rigRelativeRotation, referenceBefore.rigRelativeRotation);
  EXPECT_EQ(overridden[0].rigRelativeTranslation, referenceBefore.rigRelativeTranslation);
  for (std::size_t i = 1; i < geometries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(
        overridden[i].rigRelativeRotation.isApprox(geometries[i].rigRelativeRotation, 1e-10));
    // The bound is absolute and wider than elsewhere, because small offsets are recovered as
    // differences of positions in the hundreds, which costs digits.
    EXPECT_NEAR(
        (overridden[i].rigRelativeTranslation - geometries[i].rigRelativeTranslation).norm(), 0.0,
        1e-10);
  }
}

TEST(CameraConversionsTest, CalibratedPoseEqualToReferenceGivesIdentityRelatives) {
  velmora::camera::CameraParameters reference;
  reference.position = Eigen::Vector3d(10.0, 20.0, 30.0);
  reference.orientation = Eigen::Vector3d(0.1, -0.2, 0.3);
  std::vector<RigGeometry> geometries(2, rigRelativeGeometry());
  // The reference is the last entry this time, so entry 0 is the one recomputed; its non-identity
  // starting relatives make the reset visible.
  overrideRigRelativesFromCalibratedPoses(geometries, {reference, reference}, 1);
  EXPECT_TRUE(geometries[0].rigRelativeRotation.isApprox(Eigen::Matrix3d::Identity(), 1e-12));
  // The norm is tested because isApprox is relative and of no use against a zero vector.
  EXPECT_NEAR(geometries[0].rigRelativeTranslation.norm(), 0.0, 1e-15);
  EXPECT_EQ(geometries[1].rigRelativeRotation, rigRelativeGeometry().rigRelativeRotation);
}

}  // namespace
}  // namespace quarn::geocamera
