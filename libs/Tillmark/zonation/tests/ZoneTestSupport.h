#pragma once

#include <cstdint>
#include <vector>

#include "Tillmark/zonation/ClassifiedZones.h"

namespace quarn::zonation::testing {

// Statistics of superpixels in a row, each adjacent to the one before and after it.
inline SuperpixelStats chainOfSuperpixels(const std::vector<std::uint64_t>& pixelCounts,
                                          const std::vector<double>& means) {
  SuperpixelStats stats(pixelCounts.size());
  for (std::size_t i = 0; i < stats.size(); ++i) {
    stats[i].pixelCount = pixelCounts[i];
    stats[i].indexValueSum = means[i] * static_cast<double>(pixelCounts[i]);
    if (i > 0) stats[i].neighbors.push_back(static_cast<std::int32_t>(i - 1));
    if (i + 1 < stats.size()) stats[i].neighbors.push_back(static_cast<std::int32_t>(i + 1));
  }
  return stats;
}

// Every superpixel its own class.
inline ClassLabels ownClasses(std::size_t count) {
  ClassLabels labels(count);
  for (std::size_t i = 0; i < count; ++i) labels[i] = i;
  return labels;
}

}  // namespace quarn::zonation::testing
