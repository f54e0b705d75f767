/*
 * Validates a settings record field by field and throws std::invalid_argument at the first value
 * outside its range. Nothing is modified, and faults in later fields stay unreported until the
 * earlier one is corrected.
 */
#include "Meridane/pipeline/Settings.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace quarn::pipeline {

namespace {

// A minGsd of -1 gives "Settings: stitching.minGsd must be a number of at least 0 (got -1)".
template <typename Value>
void require(bool valid, const char* field, const char* expectation, Value value) {
  if (valid) return;
  std::ostringstream message;
  message << "Settings: " << field << " must be " << expectation << " (got " << value << ")";
  throw std::invalid_argument(message.str());
}

// Converting to an integer lets a value without an enumerator be compared and printed as a number.
template <typename Enum>
std::int32_t valueOf(Enum value) {
  return static_cast<std::int32_t>(value);
}

bool inRange(std::int32_t value, std::int32_t first, std::int32_t last) {
  return value >= first && value <= last;
}

}  // namespace

void Settings::check() const {
  // The comparison alone would let infinity through, hence isfinite. Zero passes here, while
  // maxSizeMpx and the point cloud scale factor must be above it.
  require(std::isfinite(stitching.minGsd) && stitching.minGsd >= 0.0, "stitching.minGsd",
          "a number of at least 0", stitching.minGsd);
  require(std::isfinite(stitching.maxSizeMpx) && stitching.maxSizeMpx > 0.0, "stitching.maxSizeMpx",
          "a positive number", stitching.maxSizeMpx);
  require(inRange(valueOf(stitching.blendingAlgorithm), 0, 3), "stitching.blendingAlgorithm",
          "0 (fast), 1 (full), 2 (deghost) or 3 (none)", valueOf(stitching.blendingAlgorithm));
  require(inRange(valueOf(stitching.useGpu), 0, 2), "stitching.useGpu",
          "0 (automatic), 1 (yes) or 2 (no)", valueOf(stitching.useGpu));
  require(inRange(valueOf(radiometricCorrection.weatherCondition), 0, 2),
          "radiometricCorrection.weatherCondition", "0 (sunny), 1 (overcast) or 2 (unknown)",
          valueOf(radiometricCorrection.weatherCondition));
  require(inRange(valueOf(workflow), 0, 3), "workflow",
          "0 (standard), 1 (detailed_dsm), 2 (accurate) or 3 (calibration_only)",
          valueOf(workflow));
  require(std::isfinite(dsm.pclResolutionScaleFactor) && dsm.pclResolutionScaleFactor > 0.0,
          "dsm.pclResolutionScaleFactor", "a positive number", dsm.pclResolutionScaleFactor);
}

}  // namespace quarn::pipeline
