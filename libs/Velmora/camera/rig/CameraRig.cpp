/*
 * Holds the fixed geometry between a rig's cameras, converts poses between the reference camera
 * and a secondary, and reads and writes the rig's binary record. With relative rotation R and
 * centre t, a reference pose (M, C) gives the secondary pose (M R, C + M t); primaryPose solves
 * the same equations for (M, C). The members taking an index only pick the secondary and delegate.
 * The writer and the reader must keep the same field order, and the reader also branches on the
 * version for older layouts.
 */
#include "Velmora/camera/rig/CameraRig.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "Velmora/camera/model/CameraBinReader.h"
#include "Velmora/camera/model/CameraBinWriter.h"
#include "Velmora/camera/transform/detail/RelativeCompare.h"

namespace velmora {
namespace {

using camera::transform::Rotation;

// No rig has anywhere near this many cameras; a larger count is a corrupt record.
constexpr std::uint32_t kMaxRecordCameras = 1u << 16;

Eigen::Vector3d readVector(CameraBinReader& reader) {
  Eigen::Vector3d v;
  reader.readDoubles(v.data(), 3);
  return v;
}

}  // namespace

RigSecondaryCamera::RigSecondaryCamera(std::uint64_t id, const Rotation& axes,
                                       const Eigen::Vector3d& centre, const Eigen::Vector3d& a,
                                       const Eigen::Vector3d& b)
    : rotation(axes), translation(centre), auxA(a), auxB(b), sensorId(id) {}

bool operator==(const RigSecondaryCamera& a, const RigSecondaryCamera& b) {
  return a.sensorId == b.sensorId &&
         camera::transform::detail::equalRotationMatrices(a.rotation.matrix(),
                                                          b.rotation.matrix()) &&
         camera::transform::detail::equalToDoublePrecision(a.translation, b.translation);
}

bool operator!=(const RigSecondaryCamera& a, const RigSecondaryCamera& b) { return !(a == b); }

CameraPose secondaryPose(const RigSecondaryCamera& camera, const Rotation& referenceRotation,
                         const Eigen::Vector3d& referenceCenter) {
  // The translation is given in the reference frame and must be turned into world axes before it
  // is added. With a reference at (10, 0, 0) turned 90 degrees about z and t = (1, 0, 0), the
  // secondary centre is (10, 0, 0) + (0, 1, 0) = (10, 1, 0).
  const Eigen::Matrix3d& mp = referenceRotation.matrix();
  return {Rotation(Eigen::Matrix3d(mp * camera.rotation.matrix())),
          referenceCenter + mp * camera.translation};
}

CameraPose primaryPose(const Rotation& secondaryRotation, const Eigen::Vector3d& secondaryCenter,
                       const RigSecondaryCamera& camera) {
  // The transpose serves as the inverse of a rotation matrix. The centre needs the reference
  // rotation recovered here, not the secondary's, because t is in the reference frame; the example
  // of secondaryPose runs back as (10, 1, 0) - (0, 1, 0) = (10, 0, 0).
  const Eigen::Matrix3d mp = secondaryRotation.matrix() * camera.rotation.matrix().transpose();
  return {Rotation(mp), secondaryCenter - mp * camera.translation};
}

Eigen::Vector3d rotationUser(const RigSecondaryCamera& camera) {
  return camera.rotation.transpose().eulerAnglesAsDegree();
}

Eigen::VectorXd primaryCameraPose(const Eigen::VectorXd& ext, const Eigen::Vector3d& relAngles,
                                  const Eigen::Vector3d& relTranslation) {
  // primaryPose reads only the rotation and translation, so the id and the carried vectors can be
  // zero.
  const RigSecondaryCamera relative(0, Rotation(relAngles.x(), relAngles.y(), relAngles.z()),
                                    relTranslation, Eigen::Vector3d::Zero(),
                                    Eigen::Vector3d::Zero());
  const CameraPose primary =
      primaryPose(Rotation(ext[0], ext[1], ext[2]), ext.segment<3>(3), relative);
  // Starting from a copy keeps entries from index 6 on. The vector must have at least six entries:
  // angles at 0 to 2, centre at 3 to 5.
  Eigen::VectorXd result = ext;
  result.head<3>() = primary.first.eulerAngles();
  result.segment<3>(3) = primary.second;
  return result;
}

CameraRig::CameraRig(std::string name, std::uint64_t referenceSensorId,
                     std::vector<RigSecondaryCamera> secondaries)
    : m_name(std::move(name)),
      m_secondaries(std::move(secondaries)),
      m_referenceSensorId(referenceSensorId) {}

int CameraRig::indexForSensorId(std::uint64_t id) const {
  // The reference is tested first, so it wins over a secondary with the same id.
  if (id == m_referenceSensorId) return -1;
  for (std::size_t i = 0; i < m_secondaries.size(); ++i) {
    if (m_secondaries[i].sensorId == id) return static_cast<int>(i);
  }
  return -2;
}

CameraPose CameraRig::secondaryCameraPose(std::size_t index, const Rotation& referenceRotation,
                                          const Eigen::Vector3d& referenceCenter) const {
  return secondaryPose(m_secondaries[index], referenceRotation, referenceCenter);
}

CameraPose CameraRig::primaryCameraPose(std::size_t index, const Rotation& secondaryRotation,
                                        const Eigen::Vector3d& secondaryCenter) const {
  return primaryPose(secondaryRotation, secondaryCenter, m_secondaries[index]);
}

void CameraRig::changeReferenceCamera(std::uint64_t newReferenceId) {
  const auto found =
      std::find_if(m_secondaries.begin(), m_secondaries.end(),
                   [&](const RigSecondaryCamera& c) { return c.sensorId == newReferenceId; });
  if (found == m_secondaries.end()) return;
  const std::size_t k = static_cast<std::size_t>(found - m_secondaries.begin());
  // This refers into m_secondaries, and the old reference id is still needed below, so both
  // members stay untouched until the new list is complete.
  const RigSecondaryCamera& pivot = *found;
  const Rotation pivotInverse = pivot.rotation.transpose();
  const Eigen::Matrix3d& rkT = pivotInverse.matrix();
  std::vector<RigSecondaryCamera> changed;
  changed.reserve(m_secondaries.size());
  // The former reference seen from the pivot has the inverse rotation and the centre -R^T t. It
  // takes over the pivot's carried vectors, as the reference has none of its own. Without
  // rotation, a pivot at (0.05, 0, 0) puts it at (-0.05, 0, 0) and moves a camera at (0, 0.04, 0)
  // to (-0.05, 0.04, 0).
  changed.emplace_back(m_referenceSensorId, pivotInverse, -(rkT * pivot.translation), pivot.auxA,
                       pivot.auxB);
  for (std::size_t j = 0; j < m_secondaries.size(); ++j) {
    // The others keep their relative order, but those that stood before the pivot move up by one,
    // so indices obtained earlier no longer hold.
    if (j == k) continue;
    const RigSecondaryCamera& c = m_secondaries[j];
    changed.emplace_back(c.sensorId, Rotation(Eigen::Matrix3d(rkT * c.rotation.matrix())),
                         rkT * (c.translation - pivot.translation), c.auxA, c.auxB);
  }
  m_referenceSensorId = newReferenceId;
  m_secondaries = std::move(changed);
}

void CameraRig::writeBin(CameraBinWriter& writer) const {
  writer.writeString(m_name);
  writer.writeUInt64(m_referenceSensorId);
  writer.writeUInt(static_cast<std::uint32_t>(m_secondaries.size()));
  for (const RigSecondaryCamera& c : m_secondaries) {
    writer.writeUInt64(c.sensorId);
    // The rotation is stored as three Euler angles, and readBin rebuilds the matrix from them in
    // the same order.
    const Eigen::Vector3d angles = c.rotation.eulerAngles();
    writer.writeDoubles(angles.data(), 3);
    writer.writeDoubles(c.translation.data(), 3);
    writer.writeDoubles(c.auxA.data(), 3);
    writer.writeDoubles(c.auxB.data(), 3);
  }
}

void CameraRig::readBin(CameraBinReader& reader) {
  const int version = reader.version();
  // Sensor ids take 32 bits before version 32 and 64 bits from then on.
  const auto readId = [&]() -> std::uint64_t {
    return version < 32 ? reader.readUInt() : reader.readUInt64();
  };
  std::string name = reader.readString();
  const std::uint64_t referenceId = readId();
  // Versions 13 and 14 have an extra double here and after each camera. The value is not used but
  // must be consumed, or the following fields would be read from the wrong position.
  if (version == 13 || version == 14) reader.readDouble();
  const std::uint32_t count = reader.readUInt();
  if (count > kMaxRecordCameras) {
    throw std::runtime_error("error reading rig: invalid number of cameras");
  }
  std::vector<RigSecondaryCamera> secondaries;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint64_t sensorId = readId();
    // Separate statements fix the reading order; C++ leaves the evaluation order of function
    // arguments open.
    const double omega = reader.readDouble();
    const double phi = reader.readDouble();
    const double kappa = reader.readDouble();
    const Eigen::Vector3d translation = readVector(reader);
    // The vectors came in at different versions: 11 and 12 hold only auxB, 13 and later hold auxA
    // followed by auxB.
    const Eigen::Vector3d auxA =
        version > 12 ? readVector(reader) : Eigen::Vector3d::Constant(0.02);
    const Eigen::Vector3d auxB =
        version > 10 ? readVector(reader) : Eigen::Vector3d::Constant(0.01);
    if (version == 13 || version == 14) reader.readDouble();
    secondaries.emplace_back(sensorId, Rotation(omega, phi, kappa), translation, auxA, auxB);
  }
  // Everything was read into locals, so an exception from the reader or the count check leaves the
  // rig as it was.
  m_name = std::move(name);
  m_referenceSensorId = referenceId;
  m_secondaries = std::move(secondaries);
}

// Secondaries are compared position by position, so the same cameras in another order make a
// different rig.
bool CameraRig::operator==(const CameraRig& other) const {
  return m_name == other.m_name && m_referenceSensorId == other.m_referenceSensorId &&
         m_secondaries == other.m_secondaries;
}

std::ostream& operator<<(std::ostream& os, const CameraRig& rig) {
  os << "Rig <" << rig.name() << ">, ref cam ID " << rig.referenceSensorId() << "\n";
  for (std::size_t i = 0; i < rig.secondaries().size(); ++i) {
    const RigSecondaryCamera& c = rig.secondaries()[i];
    // Eigen prints a column vector with one coefficient per line, so each camera spans several
    // lines.
    os << " cam " << i << " ID " << c.sensorId << " R [°] " << c.rotation.eulerAnglesAsDegree()
       << " t " << c.translation;
  }
  return os;
}

}  // namespace velmora
