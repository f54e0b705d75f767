#pragma once

#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/optical/BandImage.h"
#include "Velmora/radiometry/optical/ISkyModel.h"
#include "Velmora/radiometry/optical/SensorInfo.h"
#include "Velmora/radiometry/optical/models/AlderwickPlusCameraModel.h"

namespace velmora::radiometry::optical {

// What is known about one image and its surroundings. The pointers are not owned
// and may be null; what they designate must stay alive and unchanged during a correction.
struct Inputs {
  SensorInfo sensorInfo;
  Location location;  // for the sun's direction
  const SurfaceNormalMap* surfaceNormals = nullptr;
  const AlderwickPlusCameraModel* alderwickPlusModel = nullptr;
  const ISkyModel* skyModel = nullptr;
  // How the stored pixel values became the float values of the images.
  velmora::ioimage::LinearTransformation normalization;
  ReflectanceTargetResult reflectanceTargetResult;
};

struct UserSettings {
  CorrectionType correctionType = CorrectionType::None;

  // Throws std::invalid_argument naming the field for a correction type outside the
  // enumeration (a value cast from a stored or typed number).
  void check() const;
};

}  // namespace velmora::radiometry::optical
