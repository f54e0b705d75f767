#pragma once

// The colour-balance stage of a composition: its sampling grid, the kernel over which each
// observation is measured, and the image ground sampling distances it gathers tile by tile.

#include <cstdint>
#include <optional>

#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/Settings.h"

namespace quarn::colorbalance {

// Mosaic pixels between sample locations for `pixelCount` pixels at `gsd` map units a pixel:
// one location every 2.5 map units within the stride bounds, unless the number of locations
// leaves its bounds; a configured stride replaces it.
std::uint64_t computeSamplingStride(const ColorBalanceParameters& parameters,
                                    std::uint64_t pixelCount, double gsd);

// Image pixels around an observation over which it is averaged: three eighths of the spacing of
// the locations (map units) at the median image GSD, within the radius bounds; a configured
// radius replaces it.
float computeSampleKernelRadius(const ColorBalanceParameters& parameters, double sampleSpacing,
                                double medianImageGsd);

// Merges one tile's GSDs into the run's: an image keeps the lexicographically smallest list.
void mergeImageGsds(stitching::GsdMap& gsds, const stitching::GsdMap& tileGsds);

// The upper median of the images' smallest GSDs; none without a GSD.
std::optional<double> medianImageGsd(const stitching::GsdMap& gsds);

}  // namespace quarn::colorbalance
