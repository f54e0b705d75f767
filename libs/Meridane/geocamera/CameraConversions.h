#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <Eigen/Core>

#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/geocamera/RigGeometry.h"
#include "Meridane/rig/Rig.h"
#include "Velmora/camera/model/CameraParameters.h"
#include "Velmora/camera/model/SensorParameters.h"

namespace quarn::image {
struct Metadata;
}

// Conversions between this library's band cameras and the camera library's sensor and camera
// records. A geometry's rig-relative rotation is the inverse of the camera library's relative
// rotation and its translation the negated camera-library translation, so converting one way and
// back restores both. "Inverse" is the general matrix inverse: a singular rotation gives
// non-finite values. Pure functions, safe on any thread.

namespace quarn::geocamera {

/// The camera library's rig-relative description of one camera.
struct VlmCameraRigRelatives {
  Eigen::Vector3d rotationAngles = Eigen::Vector3d::Zero();  // as Rotation takes relative angles
  Eigen::Vector3d rotationTolerance = Eigen::Vector3d::Zero();
  Eigen::Vector3d translation = Eigen::Vector3d::Zero();  // metres
  Eigen::Vector3d translationTolerance = Eigen::Vector3d::Zero();
};

/// Position (x, y, z, frame of the adjusted locations) then omega, phi, kappa in radians: the
/// camera library's global-shutter exterior orientation.
using Pose = Eigen::Matrix<double, 6, 1>;

/// Lens and size of a rig camera, pixel size 1, no rig relatives. Throws std::runtime_error for
/// a lens type the camera library does not know.
velmora::camera::SensorParameters convertToSensorParams(const rig::RigCamera& rigCamera,
                                                        std::uint64_t sensorId);
/// The same for a geometry, with its rig-relative rotation and translation when asked for.
velmora::camera::SensorParameters convertToSensorParams(const RigGeometry& geometry,
                                                        std::uint64_t sensorId,
                                                        bool withRigRelatives);

VlmCameraRigRelatives convertToVlmCameraRigRelatives(const Eigen::Matrix3d& rotation,
                                                     const Eigen::Vector3d& translation,
                                                     const Eigen::Vector3d& translationTolerance,
                                                     const Eigen::Vector3d& rotationTolerance);

/// Takes lens and size from the sensor; rotation, translation and homography only when the
/// sensor carries both rig-relative members. Tolerances, bands and the homography-set flag stay.
void convertFromSensorParams(RigGeometry& geometry,
                             const velmora::camera::SensorParameters& sensor);

/// The rig-relative rotation of the camera library's relative angles (omega, phi, kappa).
Eigen::Matrix3d convertRigRelativeRotationFromOPK(const Eigen::Vector3d& angles);

/// Rig relatives of every geometry other than `referenceIndex`, from calibrated poses given in
/// geometry order. Needs at least as many calibrated cameras as geometries and a reference index
/// below both counts.
void overrideRigRelativesFromCalibratedPoses(
    std::vector<RigGeometry>& geometries,
    const std::vector<velmora::camera::CameraParameters>& calibrated, std::size_t referenceIndex);

/// Pose of the band camera of `geometry` from the capture's adjusted pose.
Pose convertToPose(const GeolocatedCamera& capture, const RigGeometry& geometry);
/// Throws std::out_of_range when `index` is not a band camera of the capture.
Pose convertToPose(const GeolocatedCamera& capture, std::size_t index);

/// Sensor (identified by the hash of rig and camera index, without rig relatives), global
/// shutter and pose of band camera `index`. Throws std::out_of_range when `index` is not a band
/// camera of the capture.
velmora::camera::CameraParameters convertToCameraParams(const GeolocatedCamera& capture,
                                                        std::size_t index);

/// Rz(-c) Ry(-b) Rx(-a) of the metadata's rig relatives (a, b, c) in degrees; the identity when
/// the metadata has none, and for a list other than three values.
Eigen::Matrix3d getRelativeRotationsFromMetadata(const image::Metadata& metadata);

}  // namespace quarn::geocamera
