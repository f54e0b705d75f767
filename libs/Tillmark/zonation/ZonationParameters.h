#pragma once

#include <cstdint>


namespace quarn::zonation {

// The level of detail a user chooses for a zone map; each has its configuration section.
enum class LevelOfDetail : std::int32_t {
  Normal = 0,  // section "zonation_normal"
  High = 1     // section "zonation_high"
};

// The per-pixel distance of the accumulator superpixel grower.
enum class CostMetricNorm : std::int32_t {
  L1 = 0,  // |a - b|
  L2 = 1   // (a - b)^2
};

struct AdaptelParameters {
  // Largest summed deviation of a superpixel's pixels from its running mean, on the index
  // raster normalised to [0, 1]; larger values give larger superpixels.
  float contentThreshold = 0.2f;
  CostMetricNorm costMetric = CostMetricNorm::L1;

  // Throws InvalidParametersError unless contentThreshold > 0 and the metric is known.
  void check() const;
};

// OpenCV's bilateral filter applied numIterations times in sequence.
struct BilateralFilterParameters {
  std::int32_t neighborhoodDiameter = 25;  // pixels
  double sigmaColor = 0.08;                // index units
  double sigmaSpace = 10.0;                // pixels
  std::uint64_t numIterations = 2;         // 0 leaves the raster as it is

  // Throws InvalidParametersError unless the diameter and both sigmas are positive (and
  // finite) and numIterations is at most 10.
  void check() const;
};

}  // namespace quarn::zonation
