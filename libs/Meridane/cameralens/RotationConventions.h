#pragma once

#include <Eigen/Core>
#include <Eigen/Geometry>

namespace quarn::math {

// Angles are radians. X(a), Y(a), Z(a) below are the quaternions of rotations by a about the
// x, y and z axes; products are Hamilton products evaluated left to right.

/// X(a0) * Y(a1) * Z(a2), so that R = Rx(a0) Ry(a1) Rz(a2).
Eigen::Quaterniond toQuaternion(Eigen::Vector3d const& angles);

/// Camera orientation from the (roll, pitch, yaw) that DJI drones write:
/// X(roll) * Y(pitch - pi/2) * Z(yaw - pi).
Eigen::Quaterniond convertDjiRpy(Eigen::Vector3d const& rpy);

/// Camera orientation from the (roll, pitch, yaw) of senseFly and every other maker:
/// X(pi) * X(roll) * Y(-pitch) * Z(yaw).
Eigen::Quaterniond convertSenseflyRpy(Eigen::Vector3d const& rpy);

/// (roll, pitch, yaw) with roll in [0, pi] such that convertSenseflyRpy of the result is q
/// or -q.
Eigen::Vector3d invertSenseflyRpy(Eigen::Quaterniond const& q);

/// The X-Y-Z triple (a0, a1, a2) with R(q) = Rx(a0) Ry(a1) Rz(a2), a0 in [0, pi] and a1, a2
/// in [-pi, pi]; a triple with a0 outside [0, pi] comes back as its equivalent
/// (a0 + pi, pi - a1, a2 + pi) brought into range.
Eigen::Vector3d toEulerAngles(Eigen::Quaterniond const& q);

/// True when the rotation angle between the two orientations is strictly below `threshold`
/// (radians). q and -q are the same orientation.
bool compareQuaternions(Eigen::Quaterniond const& q1, Eigen::Quaterniond const& q2,
                        double threshold);

/// Scales a projective 3x3 matrix (a homography) so that its last entry is 1; the identity
/// when that entry is within 1e-5 of zero. It does not orthonormalise.
Eigen::Matrix3d normalizeRotationMatrix(Eigen::Matrix3d const& m);

}  // namespace quarn::math
