/*
 * Turns a raster histogram into a lookup image in two steps: the histogram is recomputed over the
 * user's range, then its cumulative half is written to the red channel, one row per bucket. A
 * rejected range gives empty histograms, which the second step answers with a null image.
 */
#include "domain/core/entities/image/ColorLookup.h"

#include <QColor>
#include <algorithm>

#include "domain/core/entities/image/ColorMapData.h"

namespace helpers::histogram {
namespace {
constexpr unsigned long kLookupBuckets = 256;
}

RecomputedHistogram recomputeHistogram(const quarn::image::Histogram<unsigned long>& histogram,
                                       const ColorMapData& colorMap) {
  // Written as negations so that a NaN bound does not reject.
  const bool outside =
      histogram.min > colorMap.userSetMinValue() || colorMap.userSetMaxValue() > histogram.max;
  if (outside) return {};
  // A histogram of 100 buckets keeps 100; one of 1000 is reduced to 256.
  const unsigned long buckets = std::min<unsigned long>(kLookupBuckets, histogram.buckets.size());
  return quarn::image::recomputeHistogram(
      histogram, {colorMap.userSetMinValue(), colorMap.userSetMaxValue()},
      quarn::image::Equalize(colorMap.equalizationMode() ==
                             application::ColorMapEqualizationMode::ENABLED),
      buckets);
}

QImage generateColorConversionShaderImage(const RecomputedHistogram& histogram) {
  const auto& cumulative = histogram.first.buckets;
  if (cumulative.empty()) return QImage();
  QImage image(1, int(cumulative.size()), QImage::Format_ARGB32);
  for (int row = 0; row < image.height(); ++row) {
    QColor colour(0, 0, 0, 255);
    // A cumulative value of 0.5 becomes red 128 of 255.
    colour.setRedF(qreal(cumulative[std::size_t(row)]));
    image.setPixelColor(0, row, colour);
  }
  return image;
}

}  // namespace helpers::histogram
