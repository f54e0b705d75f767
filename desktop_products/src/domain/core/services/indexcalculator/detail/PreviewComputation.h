#pragma once

// The pure part of a custom-index preview: the formula on the reduced source
// image, its display image, histogram, display range and colour lookup.
// Touches no object of the main thread; safe on any thread.

#include <QImage>

#include <memory>
#include <string>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/image/Histogram.h"

namespace quarn::geoimage {
class GeolocatedImage;
}

namespace indexCalculator::detail {

struct PreviewResult {
  QImage displayImage;
  // Null when no lookup could be made from the histogram.
  QImage lookupImage;
  quarn::image::Histogram<unsigned long> histogram;  // 256 buckets of the index values
  quarn::image::MinMaxValue range;                   // without the 1 % tails
  quarn::geoimage::GeoImageTransform transform =
      quarn::geoimage::GeoImageTransform::emptyGeoImageTransform();
  int rows = 0;
  int cols = 0;
  qint64 elapsedMs = 0;  // of the whole preview run, for the usage statistics
};

// Null, with the reason in `failure`, when the formula cannot be evaluated
// or its result shown; `noValue` tells that it gives no value on any pixel
// (a division by zero everywhere). Throws std::bad_alloc.
std::shared_ptr<PreviewResult> computePreview(const quarn::geoimage::GeolocatedImage& source,
                                              const std::string& formula, std::string& failure,
                                              bool& noValue);

}  // namespace indexCalculator::detail
