#include "Meridane/pipeline/states/Settings.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace quarn::pipeline {

namespace {

template <typename Value>
void require(bool valid, const char* field, const char* expectation, Value value) {
  if (valid) return;
  std::ostringstream message;
  message << "Settings: " << field << " must be " << expectation << " (got " << value << ")";
  throw std::invalid_argument(message.str());
}

template <typename Enum>
std::int32_t valueOf(Enum value) {
  return static_cast<std::int32_t>(value);
}

bool inRange(std::int32_t value, std::int32_t first, std::int32_t last) {
  return value >= first && value <= last;
}

}  // namespace

void Settings::check() const {
  stitching.check();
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
