#pragma once

#include <Eigen/Core>
#include <Eigen/Geometry>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "Velmora/camera/model/SensorParameters.h"
#include "Velmora/radiometry/optical/Types.h"
#include "Velmora/radiometry/reflectancetarget/Marker.h"
#include "Velmora/radiometry/reflectancetarget/Pose.h"
#include "Velmora/radiometry/reflectancetarget/Reflectances.h"

namespace velmora::reflectancetarget {

enum class TargetDetectionFailure : std::uint32_t {
  NoMarkerFound = 0,
  TargetNotInDatabase = 1,
  PatternNotMatched = 2,
  BearingComputationFailed = 3,
  PoseEstimationFailed = 4,
  ScaleEstimationFailed = 5,
  ArbitraryOrientationPanel = 6,
};

struct DetectedTarget {
  radiometry::optical::ReflectanceTargetType type =
      radiometry::optical::ReflectanceTargetType::Custom;
  std::string serialNumber;  // empty for Sentera and custom panels
  // Reflective area in image pixels; empty when a corner does not project into the image.
  std::vector<Eigen::Vector2i> contour;
  float scale = 0.0f;  // metres on the panel per image pixel
  // Camera-to-panel rotation and camera centre in the panel frame (metres).
  Eigen::Quaterniond rotation = Eigen::Quaterniond::Identity();
  Eigen::Vector3f position = Eigen::Vector3f::Zero();
  Reflectances reflectances;
};

using TargetDetectionResult = std::variant<TargetDetectionFailure, DetectedTarget>;

// Finds a calibration panel in a grey image through its markers. A panel that is not found is a
// failure code, not an exception; exceptions of the camera models, number parsing and memory
// allocation pass through. Keeps no state and starts no threads.
TargetDetectionResult findReflectanceTarget(const camera::SensorParameters& sensor,
                                            const ShutterParameters& shutter,
                                            const GreyImage& image);

}  // namespace velmora::reflectancetarget
