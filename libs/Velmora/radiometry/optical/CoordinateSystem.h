#pragma once

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Velmora/radiometry/optical/Types.h"

namespace velmora::radiometry {

// The local horizon frame at a place: its unit directions expressed in the working
// coordinate system of the camera poses and surface normals. Read as a 3x3 matrix, the
// three vectors are its columns in this order.
struct CoordinateSystemInfo {
  Eigen::Vector3d east = Eigen::Vector3d::UnitX();
  Eigen::Vector3d north = Eigen::Vector3d::UnitY();
  Eigen::Vector3d up = Eigen::Vector3d::UnitZ();
};

// The pose of one image: camera orientation (unit quaternion) and place.
struct PhotogrammetryInfo {
  Eigen::Quaterniond orientation = Eigen::Quaterniond::Identity();
  Location location;
};

}  // namespace velmora::radiometry
