#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Velmora/radiometry/optical/BandImage.h"
#include "Velmora/radiometry/optical/CoordinateSystem.h"
#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/Inputs.h"

namespace velmora::radiometry::optical {

// A calibration panel seen in one image.
struct ReflectanceTarget {
  // Polygon bounding the reflective surface, full-image pixels (x = column, y = row).
  std::vector<Eigen::Vector2i> reflectArea;
  std::vector<float> reflectanceFactors;  // known reflectance per band
  // The camera's orientation from the panel's pose, when known.
  std::optional<Eigen::Quaterniond> cameraOrientation;
};

// The reflective area in one band, before and after correction.
struct TargetChannelStatistics {
  float meanBeforeCorrection = 0.0f;
  float stdDevBeforeCorrection = 0.0f;
  float meanAfterCorrection = 0.0f;
  float stdDevAfterCorrection = 0.0f;
  std::uint64_t pixelCount = 0;       // pixels inside the area, of the corrected image
  std::uint64_t validPixelCount = 0;  // those with a finite corrected value
};

// The corrected panel value per unit of reflectance, one per band. `images` is the target
// image (or a window of it at `offset`, x = column, y = row), corrected in a copy with the
// target image's own sky-sensor irradiance in place of the flight's sky model; `frame` is
// the local east-north-up frame at the panel. Throws InvalidData for unusable factors or too
// few valid pixels, and lets the errors of the sun and the correction pass.
ReflectanceTargetResult computeReflectanceTargetResults(
    const ReflectanceTarget& target, const Inputs& inputs, const CoordinateSystemInfo& frame,
    double directSunlightFraction, const UserSettings& settings, BandImages images,
    const Eigen::Vector2i& offset);

// The panel's statistics per band, or the radiometry error that stopped its correction.
std::variant<std::vector<TargetChannelStatistics>, Error> computeReflectanceTargetStats(
    const ReflectanceTarget& target, const Inputs& inputs, const CoordinateSystemInfo& frame,
    double directSunlightFraction, const UserSettings& settings, BandImages images,
    const Eigen::Vector2i& offset);

}  // namespace velmora::radiometry::optical
