#pragma once

#include <string>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Meridane/geocamera/RigCameraId.h"

namespace quarn::stitching {

// A calibration target selected while the images were scanned, for the rig
// camera whose image shows it.
struct ReflectanceTargetInfo {
  geocamera::RigCameraId rigCameraId;
  std::string imagePath;   // also its key among the sensor descriptions of the dataset
  std::string targetType;  // the radiometry library's name of the target's kind
  // Polygon of the reflective area in full-image pixels (x = column, y = row).
  std::vector<Eigen::Vector2i> reflectArea;
  std::vector<float> nominalReflectance;  // per band of the image, in band order
  // The camera's orientation when it took the image, from the target's pose.
  Eigen::Quaterniond cameraOrientation = Eigen::Quaterniond::Identity();
};

}  // namespace quarn::stitching
