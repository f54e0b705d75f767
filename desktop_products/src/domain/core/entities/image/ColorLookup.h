#pragma once

// The display histogram over a layer's colour range and the lookup image the
// map's colour shader samples. Pure functions, safe on any thread.

#include <QImage>
#include <utility>

#include "Common/image/Histogram.h"

class ColorMapData;

namespace helpers::histogram {

// {cumulative, normalised}, both over the raster histogram's own range.
using RecomputedHistogram =
    std::pair<quarn::image::Histogram<float>, quarn::image::Histogram<float>>;

// The raster histogram over the user's range, equalised when the colour map
// says so, in 256 buckets (fewer when the histogram has fewer). Empty
// histograms when the user range is not inside the histogram's (NaN bounds do
// not reject).
RecomputedHistogram recomputeHistogram(const quarn::image::Histogram<unsigned long>& histogram,
                                       const ColorMapData& colorMap);

// A 1 x N ARGB32 image whose opaque row i has red = cumulative value i; null
// when there are no cumulative values.
QImage generateColorConversionShaderImage(const RecomputedHistogram& histogram);

}  // namespace helpers::histogram
