#pragma once

// A layer's colour-map settings as one plain value, as they travel between the
// stored layer record, the layer item and the read worker.

#include <limits>

#include "application/desktop_common/ApplicationEnums.h"

namespace data::common {

// A closed range of values; NaN bounds mean "not known yet".
template <typename T>
struct Interval {
  T min = std::numeric_limits<T>::quiet_NaN();
  T max = std::numeric_limits<T>::quiet_NaN();
};

}  // namespace data::common

namespace application {

// The empty settings: all three modes INVALID and both bounds NaN.
struct ColorMapSettings {
  ColorMode colorMode = ColorMode::INVALID;
  ColorMapEqualizationMode equalizationMode = ColorMapEqualizationMode::INVALID;
  ColorMapOutOfBoundsMode outOfBoundsMode = ColorMapOutOfBoundsMode::INVALID;
  data::common::Interval<double> minMaxValue;  // lower and upper bound of the colour range
};

}  // namespace application
