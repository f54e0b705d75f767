/*
 * Validates conversion parameters field by field and stops at the first one that fails.
 */
#include "Velmora/ioimage/converters/Parameters.h"

#include <cmath>
#include <string>

#include "Velmora/sys/OptionCheck.h"

namespace velmora::ioimage::converters {

void Parameters::check() const {
  if (const float* percent = std::get_if<float>(&range)) {
    // Both comparisons are false for NaN, so a NaN percentage is rejected too.
    sys::requireOption(*percent >= 0.0f && *percent < 100.0f, "Parameters.range (clip percentage)",
                       "in [0, 100)", *percent);
  } else if (const PixelRange* given = std::get_if<PixelRange>(&range)) {
    // Only NaN is refused; the order of the two ends is not checked.
    sys::requireOption(!std::isnan(given->min), "Parameters.range.min", "a number", given->min);
    sys::requireOption(!std::isnan(given->max), "Parameters.range.max", "a number", given->max);
  }
  // Empty weights pass, since the channel count is not known here; toLuminance and toRGBA compare
  // the sizes with the image.
  for (Eigen::Index i = 0; i < luminanceWeights.size(); ++i) {
    // The name is held in a local so that the pointer from c_str() stays valid during the call.
    const std::string field = "Parameters.luminanceWeights[" + std::to_string(i) + "]";
    sys::requireOption(std::isfinite(luminanceWeights[i]), field.c_str(), "finite",
                       luminanceWeights[i]);
  }
  for (Eigen::Index row = 0; row < rgbWeights.rows(); ++row) {
    for (Eigen::Index column = 0; column < rgbWeights.cols(); ++column) {
      const std::string field =
          "Parameters.rgbWeights(" + std::to_string(row) + ", " + std::to_string(column) + ")";
      sys::requireOption(std::isfinite(rgbWeights(row, column)), field.c_str(), "finite",
                         rgbWeights(row, column));
    }
  }
}

}  // namespace velmora::ioimage::converters
