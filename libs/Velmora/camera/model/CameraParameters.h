#pragma once

#include <Eigen/Core>
#include <cstdint>
#include <tuple>
#include <utility>
#include <variant>

#include "Velmora/camera/model/SensorParameters.h"

namespace velmora::camera {

struct GlobalShutterParameters {};

// A lens model with its pose and shutter: the plain description of a calibrated camera.
struct CameraParameters {
  SensorParameters sensor;
  // Global shutter, or a linear rolling shutter given by its half readout displacement.
  std::variant<GlobalShutterParameters, Eigen::Vector3d> shutter;
  Eigen::Vector3d position = Eigen::Vector3d::Zero();  // camera centre, world coordinates
  // omega, phi, kappa in radians, as Rotation::setOmegaPhiKappa takes them.
  Eigen::Vector3d orientation = Eigen::Vector3d::Zero();
  std::uint64_t id = 0;
};

struct ImagePoint {
  double x = 0.0;
  double y = 0.0;
};

struct WorldPoint {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

}  // namespace velmora::camera
