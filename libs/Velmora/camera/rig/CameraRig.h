#pragma once

#include <Eigen/Core>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "Velmora/camera/transform/Rotation.h"

namespace velmora {

class CameraBinReader;
class CameraBinWriter;

// A secondary camera of a rig, relative to the rig's reference camera.
struct RigSecondaryCamera {
  RigSecondaryCamera(std::uint64_t sensorId, const camera::transform::Rotation& rotation,
                     const Eigen::Vector3d& translation, const Eigen::Vector3d& auxA,
                     const Eigen::Vector3d& auxB);

  // Matrix: the secondary camera's axes in the reference camera's frame.
  camera::transform::Rotation rotation;
  // The secondary camera's centre in the reference camera's frame.
  Eigen::Vector3d translation;
  // Carried values, stored and read back; records without them read 0.02 and 0.01.
  Eigen::Vector3d auxA;
  Eigen::Vector3d auxB;
  std::uint64_t sensorId;
};

// Sensor ids, rotation matrices and translations equal (to double precision); the carried
// values are not compared.
bool operator==(const RigSecondaryCamera& a, const RigSecondaryCamera& b);
bool operator!=(const RigSecondaryCamera& a, const RigSecondaryCamera& b);

// A camera pose: rotation (columns the camera axes in world coordinates) and centre.
using CameraPose = std::pair<camera::transform::Rotation, Eigen::Vector3d>;

// Pose of the secondary camera from the reference camera's pose.
CameraPose secondaryPose(const RigSecondaryCamera& camera,
                         const camera::transform::Rotation& referenceRotation,
                         const Eigen::Vector3d& referenceCenter);
// Pose of the reference camera from the secondary camera's pose.
CameraPose primaryPose(const camera::transform::Rotation& secondaryRotation,
                       const Eigen::Vector3d& secondaryCenter, const RigSecondaryCamera& camera);
// The reference camera's rotation seen from the secondary camera, as Euler angles in degrees.
Eigen::Vector3d rotationUser(const RigSecondaryCamera& camera);
// External parameters of the reference camera from those of a secondary camera (angles, centre,
// and any further entries, which are kept) and the secondary's relative angles and translation.
Eigen::VectorXd primaryCameraPose(const Eigen::VectorXd& ext, const Eigen::Vector3d& relAngles,
                                  const Eigen::Vector3d& relTranslation);

// Cameras fixed to each other: a reference camera and secondaries described relative to it.
class CameraRig {
 public:
  CameraRig() = default;
  CameraRig(std::string name, std::uint64_t referenceSensorId,
            std::vector<RigSecondaryCamera> secondaries);

  const std::string& name() const { return m_name; }
  std::uint64_t referenceSensorId() const { return m_referenceSensorId; }
  const std::vector<RigSecondaryCamera>& secondaries() const { return m_secondaries; }

  // -1 for the reference camera, the position of the first secondary with that id, or -2.
  int indexForSensorId(std::uint64_t id) const;
  // Pose conversions with the secondary at `index`, a valid position in secondaries().
  CameraPose secondaryCameraPose(std::size_t index,
                                 const camera::transform::Rotation& referenceRotation,
                                 const Eigen::Vector3d& referenceCenter) const;
  CameraPose primaryCameraPose(std::size_t index,
                               const camera::transform::Rotation& secondaryRotation,
                               const Eigen::Vector3d& secondaryCenter) const;
  // Makes the secondary with that sensor id the reference; the former reference becomes the
  // first secondary. Nothing changes when no secondary has the id.
  void changeReferenceCamera(std::uint64_t newReferenceId);

  // Binary rig record; readBin accepts every format version and replaces the rig only when the
  // whole record was read. Throws std::runtime_error for an implausible number of cameras.
  void writeBin(CameraBinWriter& writer) const;
  void readBin(CameraBinReader& reader);

  bool operator==(const CameraRig& other) const;
  bool operator!=(const CameraRig& other) const { return !(*this == other); }

 private:
  std::string m_name;
  std::vector<RigSecondaryCamera> m_secondaries;
  std::uint64_t m_referenceSensorId = 0;
};

std::ostream& operator<<(std::ostream& os, const CameraRig& rig);

}  // namespace velmora
