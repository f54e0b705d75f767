#pragma once

#include "Velmora/radiometry/optical/SensorInfo.h"

namespace velmora::radiometry::optical::corrector {

// The exposure of an optical camera as the optical-camera correctors use it.
struct ExposureSettings {
  double fNumber = 1.0;
  double exposureTime = 1.0;  // seconds
  double iso = 1.0;

  static ExposureSettings fromCamera(const Camera& camera) {
    return {static_cast<double>(camera.fNumber), static_cast<double>(camera.exposureTime),
            static_cast<double>(camera.iso)};
  }
  bool isPositive() const { return fNumber > 0.0 && exposureTime > 0.0 && iso > 0.0; }
};

}  // namespace velmora::radiometry::optical::corrector
