#pragma once

// Small legend inputs made by the tests: a raster histogram and a colour map
// whose raster range is the histogram's.

#include <memory>
#include <vector>

#include "Common/image/Histogram.h"
#include "domain/core/entities/image/ColorMapData.h"

namespace legend::testing {

inline quarn::image::Histogram<unsigned long> histogram(double min, double max,
                                                        std::vector<unsigned long> counts) {
  quarn::image::Histogram<unsigned long> result;
  result.min = min;
  result.max = max;
  result.buckets = std::move(counts);
  return result;
}

// Valid: the raster range [rasterMin, rasterMax] is also the tail-removed one.
inline std::unique_ptr<ColorMapData> colorMap(application::ColorMode mode,
                                              application::ColorMapOutOfBoundsMode outOfBounds,
                                              double userMin, double userMax, double rasterMin,
                                              double rasterMax,
                                              application::ColorMapEqualizationMode equalization =
                                                  application::ColorMapEqualizationMode::DISABLED) {
  auto data = std::make_unique<ColorMapData>(mode, equalization, outOfBounds,
                                             data::common::Interval<double>{userMin, userMax});
  data->setImageBasedProperties({rasterMin, rasterMax}, {rasterMin, rasterMax}, 1.0, 10, 10);
  return data;
}

}  // namespace legend::testing
