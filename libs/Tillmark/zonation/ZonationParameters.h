#pragma once

#include <cstdint>

#include "Tillmark/zonation/Simplification.h"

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

// Everything a zone-map run needs besides its input. The defaults are those of
// LevelOfDetail::Normal; zonationParametersFromConfig gives the configured set of a level.
struct ZonationParameters {
  std::uint64_t numClasses = 5;
  float minAreaM2 = 400.0f;                  // smallest zone area, square metres
  float processingGsd = 1.0f;                // m/pixel of filtering, superpixels, clustering
  float smoothingAndPolygonizeGsd = 1.0f;    // m/pixel of smoothing, small-area removal, polygons
  std::uint64_t medianFilterKernelSize = 5;  // pixels: 1 (no filter), 3 or 5
  std::uint64_t smoothingKernelSize = 1;     // pixels of the intermediate raster, always odd
  AdaptelParameters adaptelParameters;
  BilateralFilterParameters bilateralFilterParameters;
  bool doSimplification = true;
  SimplificationParameters simplificationParameters;

  // Throws InvalidParametersError for the first bad field: fewer than 2 classes, a
  // negative or non-finite minimum area, a GSD that is not a positive number, a median kernel
  // other than 1, 3 or 5, an even smoothing kernel, or a bad nested parameter set.
  void check() const;
};

}  // namespace quarn::zonation
