#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Velmora/camera/model/CameraParameters.h"
#include "Velmora/camera/model/SensorParameters.h"
#include "Velmora/ioimage/types/ImagePath.h"
#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/optical/ReflectanceTargetResults.h"
#include "Velmora/radiometry/optical/SensorInfo.h"

namespace velmora::radiometry::optical {

using ShutterParameters = std::variant<velmora::camera::GlobalShutterParameters, Eigen::Vector3d>;
using GrayImage = Eigen::Array<unsigned char, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// A calibration panel as the panel finder reports it.
struct DetectedReflectanceTarget {
  ReflectanceTargetType type = ReflectanceTargetType::Custom;
  // Polygon bounding the reflective surface, integer full-image pixels (x = column, y = row).
  std::vector<Eigen::Vector2i> reflectArea;
  // The camera's orientation from the panel's pose (unit quaternion).
  Eigen::Quaterniond cameraOrientation = Eigen::Quaterniond::Identity();
  std::vector<float> reflectanceFactors;  // per band; unknown factors are not positive
};

// Looks for a panel in an 8-bit image: the panel or nothing; throws on internal errors.
using ReflectanceTargetFinder = std::function<std::optional<DetectedReflectanceTarget>(
    const velmora::camera::SensorParameters&, const ShutterParameters&, const GrayImage&)>;

// A candidate not examined yet.
struct None {};

struct ReflectanceTargetFailure {
  ReflectanceTargetFailureReason reason = ReflectanceTargetFailureReason::Unknown;
  std::string message;  // empty unless an exception supplied one
};

struct AutoDetectedReflectanceTarget {
  DetectedReflectanceTarget target;
  std::vector<TargetChannelStatistics> statistics;  // one per band
};

using ReflectanceTargetOutcome =
    std::variant<None, AutoDetectedReflectanceTarget, ReflectanceTargetFailure>;

// An image that may show a panel. The candidates of one capture form a group.
struct ReflectanceTargetCandidateImage {
  velmora::ioimage::ImagePath imagePath;
  velmora::camera::SensorParameters sensorParameters;  // carries the sensor's identifier
  ShutterParameters shutterParameters;
  SensorInfo sensorInfo;
  // Turns the stored pixel values into the float values that correction expects.
  velmora::ioimage::LinearTransformation normalization;
  CorrectionType correctionType = CorrectionType::None;
  ReflectanceTargetOutcome outcome;
};

using ReflectanceTargetCandidateGroups = std::vector<std::vector<ReflectanceTargetCandidateImage>>;

struct SelectedReflectanceTarget {
  velmora::ioimage::ImagePath imagePath;
  std::vector<Band> bands;
  AutoDetectedReflectanceTarget target;
};

// Examines every candidate still at None, in order, and stores its outcome: a measured panel
// or the reason it cannot serve. Never throws for an image. Either callback may be empty;
// when `cancel` returns true the remaining candidates keep their outcomes. `finder` must not
// be empty (std::invalid_argument).
void detectReflectanceTargets(ReflectanceTargetCandidateGroups& groups,
                              const std::function<void(float)>& progress,
                              const std::function<bool()>& cancel,
                              const ReflectanceTargetFinder& finder);

// One detected panel per sensor identifier: the best capture whose every image holds a usable
// panel, else each sensor's best usable panel. Candidates still at None count as failures.
// `log` may be empty; it receives one text listing the alternatives.
std::unordered_map<unsigned long, SelectedReflectanceTarget> selectReflectanceTargets(
    const ReflectanceTargetCandidateGroups& groups, const std::function<void(std::string)>& log);

}  // namespace velmora::radiometry::optical
