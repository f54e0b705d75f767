#pragma once

#include <Eigen/Core>

#include "Meridane/rig/Rig.h"

namespace quarn::geocamera {

/// The geometry of one band camera of a capture: the rig camera (lens, raw size, bands) and its
/// relation to the rig. Deriving from the rig camera lets a geometry be read wherever a rig
/// camera is. A plain value type.
struct RigGeometry : rig::RigCamera {
  /// Maps a normalised point of the capture's common frame ((pixel - frame centre) / frame
  /// focal length, extended by 1) to a ray in this camera's frame.
  Eigen::Matrix3d rigRelativeHomography = Eigen::Matrix3d::Identity();
  /// Rotation of this camera relative to the rig.
  Eigen::Matrix3d rigRelativeRotation = Eigen::Matrix3d::Identity();
  /// Allowed deviation of the rotation about x, y, z, degrees.
  Eigen::Vector3d rotationTolerance = Eigen::Vector3d::Zero();
  /// Offset of this camera in the rig, metres; the negated camera-database translation.
  Eigen::Vector3d rigRelativeTranslation = Eigen::Vector3d::Zero();
  /// Allowed deviation of the translation, metres.
  Eigen::Vector3d translationTolerance = Eigen::Vector3d::Zero();
  /// True once a homography computed for the capture has been stored.
  bool homographySet = false;
};

}  // namespace quarn::geocamera
