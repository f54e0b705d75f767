/*
 * Converts rig cameras, captures and image metadata to the camera library's sensor and camera
 * parameters, and sensor parameters back to rig geometry. The two sides describe a camera's place
 * in its rig in opposite directions, so translations are negated and rotations inverted at each
 * crossing. `convertToPose` combines a capture's pose with these relatives, and
 * `convertToCameraParams` joins that pose to the sensor record.
 */
#include "Meridane/geocamera/CameraConversions.h"

#include <cmath>
#include <stdexcept>

#include <Eigen/Geometry>
#include <Eigen/LU>

#include "Common/image/Metadata.h"
#include "Common/image/metadataHelpers.h"
#include "Meridane/cameralens/LensConversions.h"
#include "Meridane/cameralens/RotationConventions.h"
#include "Meridane/geocamera/RigCameraId.h"
#include "Velmora/camera/transform/Rotation.h"

namespace quarn::geocamera {
namespace {

using velmora::camera::transform::Rotation;

constexpr double kPi = 3.14159265358979323846;

Eigen::Matrix3d relativeRotationMatrix(const Eigen::Vector3d& angles) {
  Rotation rotation;
  rotation.setOmegaPhiKappaRelative(angles);
  return rotation.matrix();
}

Eigen::Matrix3d absoluteRotationMatrix(const Eigen::Vector3d& omegaPhiKappa) {
  Rotation rotation;
  rotation.setOmegaPhiKappa(omegaPhiKappa.x(), omegaPhiKappa.y(), omegaPhiKappa.z());
  return rotation.matrix();
}

// X-Y-Z angles with the first one folded into (-pi, 0], the range the pose angles are negated
// from.
Eigen::Vector3d xyzAngles(const Eigen::Matrix3d& m) {
  // For m = Rx Ry Rz this yields the negatives of the three angles, which `convertToPose` turns
  // back by negating them.
  double a0 = std::atan2(m(1, 2), m(2, 2));
  double c = std::hypot(m(0, 0), m(0, 1));
  // Subtracting half a turn and flipping the sign of c describes the same rotation with the other
  // solution for the angles: 0.5 becomes about -2.64. After the negation in `convertToPose` the
  // first pose angle is therefore not negative.
  if (a0 > 0.0) {
    a0 -= kPi;
    c = -c;
  }
  const double a1 = std::atan2(-m(0, 2), c);
  const double s = std::sin(a0);
  const double co = std::cos(a0);
  // Uses the folded a0, so it has to come after the fold. It does not read m(0, 0) or m(0, 1), and
  // so stays defined when both vanish at a middle angle of 90 degrees.
  const double a2 = std::atan2(s * m(2, 0) - co * m(1, 0), co * m(1, 1) - s * m(2, 1));
  return {a0, a1, a2};
}

const RigGeometry& geometryAt(const GeolocatedCamera& capture, std::size_t index) {
  if (index >= capture.numGeometries()) {
    throw std::out_of_range("Rig camera index out of range");
  }
  return capture.getGeometries()[index];
}

}  // namespace

velmora::camera::SensorParameters convertToSensorParams(const rig::RigCamera& rigCamera,
                                                        std::uint64_t sensorId) {
  velmora::camera::SensorParameters sensor;
  sensor.sensorId = sensorId;
  sensor.width = static_cast<std::int32_t>(rigCamera.dimensions.numCols());
  sensor.height = static_cast<std::int32_t>(rigCamera.dimensions.numRows());
  sensor.pixelSize = 1.0;
  sensor.model = cameralens::convertToModelSpecific(rigCamera.lensType, rigCamera.lensParameters);
  return sensor;
}

velmora::camera::SensorParameters convertToSensorParams(const RigGeometry& geometry,
                                                        std::uint64_t sensorId,
                                                        bool withRigRelatives) {
  // The cast to the base type selects the overload above, which fills in the identifier, size and
  // lens.
  velmora::camera::SensorParameters sensor =
      convertToSensorParams(static_cast<const rig::RigCamera&>(geometry), sensorId);
  if (withRigRelatives) {
    const VlmCameraRigRelatives relatives = convertToVlmCameraRigRelatives(
        geometry.rigRelativeRotation, geometry.rigRelativeTranslation,
        geometry.translationTolerance, geometry.rotationTolerance);
    // The sensor record keeps the translation pair first, then the rotation pair.
    sensor.extraA =
        velmora::camera::SensorVectorPair(relatives.translation, relatives.translationTolerance);
    sensor.extraB =
        velmora::camera::SensorVectorPair(relatives.rotationAngles, relatives.rotationTolerance);
  }
  return sensor;
}

VlmCameraRigRelatives convertToVlmCameraRigRelatives(const Eigen::Matrix3d& rotation,
                                                     const Eigen::Vector3d& translation,
                                                     const Eigen::Vector3d& translationTolerance,
                                                     const Eigen::Vector3d& rotationTolerance) {
  VlmCameraRigRelatives relatives;
  // The rotation is inverted before its angles are taken; `convertRigRelativeRotationFromOPK`
  // inverts again on the way back. The tolerances pass through unchanged.
  relatives.rotationAngles = Rotation(rotation.inverse().eval()).getOmegaPhiKappaRelative();
  relatives.rotationTolerance = rotationTolerance;
  relatives.translation = -translation;
  relatives.translationTolerance = translationTolerance;
  return relatives;
}

void convertFromSensorParams(RigGeometry& geometry,
                             const velmora::camera::SensorParameters& sensor) {
  const auto lens = cameralens::convertFromModelSpecific(sensor.model);
  geometry.lensType = lens.first;
  geometry.lensParameters = lens.second;
  geometry.dimensions = image::Dimensions(sensor.height, sensor.width);
  // The lens and dimensions have been replaced by this point. Unless both pairs are present the
  // relatives keep their previous values, and the tolerances in the pairs are not read back at
  // all.
  if (!sensor.extraA || !sensor.extraB) return;
  geometry.rigRelativeTranslation = -sensor.extraA->first;
  geometry.rigRelativeRotation = convertRigRelativeRotationFromOPK(sensor.extraB->first);
  geometry.rigRelativeHomography = math::normalizeRotationMatrix(geometry.rigRelativeRotation);
}

Eigen::Matrix3d convertRigRelativeRotationFromOPK(const Eigen::Vector3d& angles) {
  return relativeRotationMatrix(angles).inverse();
}

void overrideRigRelativesFromCalibratedPoses(
    std::vector<RigGeometry>& geometries,
    const std::vector<velmora::camera::CameraParameters>& calibrated, std::size_t referenceIndex) {
  // `calibrated` must hold an entry for each geometry, in the same order, and `referenceIndex`
  // must lie within it; neither is checked here.
  const velmora::camera::CameraParameters& reference = calibrated[referenceIndex];
  // The transpose of a rotation is its inverse.
  const Eigen::Matrix3d referenceFromWorld =
      absoluteRotationMatrix(reference.orientation).transpose();
  for (std::size_t i = 0; i < geometries.size(); ++i) {
    // The reference camera keeps the relatives it already has.
    if (i == referenceIndex) continue;
    const Eigen::Matrix3d worldFromCamera = absoluteRotationMatrix(calibrated[i].orientation);
    geometries[i].rigRelativeRotation = (referenceFromWorld * worldFromCamera).inverse();
    // The sign matches `convertToPose`, which subtracts the rotated translation. With an unrotated
    // reference at the origin, a camera at (1, 0, 0) gets (-1, 0, 0), and the subtraction puts it
    // back at +1.
    geometries[i].rigRelativeTranslation =
        -referenceFromWorld * (calibrated[i].position - reference.position);
  }
}

Pose convertToPose(const GeolocatedCamera& capture, const RigGeometry& geometry) {
  const Eigen::Quaterniond& orientation = capture.adjustedOrientation();
  const Eigen::Vector3d position =
      capture.adjustedLocation() - orientation * geometry.rigRelativeTranslation;
  const Eigen::Quaterniond relative(geometry.rigRelativeRotation);
  // A half turn about x, as the unit quaternion of angle -pi evaluates in double precision.
  const Eigen::Quaterniond halfTurnX(6.123233995736766e-17, -1.0, -0.0, -0.0);
  // The half turn is the rightmost factor, so it acts in the camera's own axes and reverses its y
  // and z directions.
  const Eigen::Quaterniond q = orientation * relative.inverse() * halfTurnX;
  const Eigen::Vector3d angles = xyzAngles(q.toRotationMatrix());
  Pose pose;
  pose << position, -angles;
  return pose;
}

Pose convertToPose(const GeolocatedCamera& capture, std::size_t index) {
  return convertToPose(capture, geometryAt(capture, index));
}

velmora::camera::CameraParameters convertToCameraParams(const GeolocatedCamera& capture,
                                                        std::size_t index) {
  const RigGeometry& geometry = geometryAt(capture, index);
  velmora::camera::CameraParameters parameters;
  // The identifier is a hash of the rig and the camera index, so it does not depend on the
  // capture's pose. The relatives are left out because the pose below already includes them.
  parameters.sensor = convertToSensorParams(
      geometry, RigCameraIdHash()(RigCameraId{capture.rigId(), index}), false);
  parameters.shutter = velmora::camera::GlobalShutterParameters{};
  const Pose pose = convertToPose(capture, geometry);
  parameters.position = pose.head<3>();
  parameters.orientation = pose.tail<3>();
  return parameters;
}

Eigen::Matrix3d getRelativeRotationsFromMetadata(const image::Metadata& metadata) {
  // Without rig relatives in the metadata the camera counts as aligned with the rig.
  if (metadata.rigRelatives.empty()) return Eigen::Matrix3d::Identity();
  const Eigen::Vector3d degrees = getRelatives(metadata);
  const Eigen::Vector3d radians = degrees * (kPi / 180.0);
  // Negated angles in reverse order give the inverse of Rx(x) Ry(y) Rz(z). Angles of (0, 0, 90)
  // degrees thus become a turn of -90 degrees about z.
  const Eigen::Quaterniond q = Eigen::AngleAxisd(-radians.z(), Eigen::Vector3d::UnitZ()) *
                               Eigen::AngleAxisd(-radians.y(), Eigen::Vector3d::UnitY()) *
                               Eigen::AngleAxisd(-radians.x(), Eigen::Vector3d::UnitX());
  return q.toRotationMatrix();
}

}  // namespace quarn::geocamera
