/*
 * Evaluates a custom index formula on a source image and gathers everything needed to draw the
 * result. The steps build on each other: index raster, display image, histogram, trimmed range,
 * then the colour lookup made from the last two. Each failure returns null with a text in
 * `failure`, and only an index without a finite pixel also sets `noValue`.
 */
#include "domain/core/services/indexcalculator/detail/PreviewComputation.h"

#include <limits>

#include "Common/geoimage/GeolocatedImage.h"
#include "Common/image/Image.h"
#include "Tillmark/agIndex/customIndex.h"
#include "UiToolkit/qthelpers/QImageConversion.h"
#include "domain/core/entities/image/ColorLookup.h"
#include "domain/core/entities/image/ColorMapData.h"

namespace indexCalculator::detail {

std::shared_ptr<PreviewResult> computePreview(const quarn::geoimage::GeolocatedImage& source,
                                              const std::string& formula, std::string& failure,
                                              bool& noValue) {
  noValue = false;
  const std::unique_ptr<quarn::image::Image<float>> index =
      quarn::agIndex::calculateCustomIndex(*source.getImagePtr(), formula);
  if (!index) {
    failure = "Index calculator: Cannot calculate custom index for preview";
    return nullptr;
  }
  // The empty test comes first because layers[0] is read next. A formula such as nir / (red - red)
  // divides by zero everywhere and ends here, so the histogram and range below have at least one
  // finite value to work from.
  if (index->layers.empty() || !index->layers[0].data.isFinite().any()) {
    failure = "Index calculator: The custom index has no value on any pixel of the preview";
    noValue = true;
    return nullptr;
  }
  auto preview = std::make_shared<PreviewResult>();
  preview->displayImage = quarn::qthelpers::convertToQImage(*index, 0.0f, 0.0f, false,
                                                            quarn::image::RgbConversionType::RGB);
  if (preview->displayImage.isNull()) {
    failure = "Index calculator: Cannot convert preview image to QImage";
    return nullptr;
  }
  preview->transform = quarn::geoimage::GeoImageTransform(source.getGeoImageTransform());
  preview->rows = static_cast<int>(index->rows());
  preview->cols = static_cast<int>(index->cols());
  preview->histogram = quarn::image::computeHistogram(*index, 0, 256);
  // The two fractions drop 1 % of the values at each end, so a few extreme pixels do not stretch
  // the colours over a range that is almost unused.
  preview->range = quarn::image::minMaxWithTailRemoval(preview->histogram, {0.01f, 0.99f});

  // The lookup follows the preview's colour map once it has the new range: a
  // colour map of the same settings, private to this thread, stands in for it.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ColorMapData colours(application::ColorMode::RED_GREEN,
                       application::ColorMapEqualizationMode::DISABLED,
                       application::ColorMapOutOfBoundsMode::TRANSPARENT, {nan, nan});
  colours.setImageBasedProperties({preview->histogram.min, preview->histogram.max},
                                  {preview->range.min, preview->range.max},
                                  preview->transform.gsdMeters(), preview->rows, preview->cols);
  // Both user-set ends take the trimmed range, replacing the NaN start values. This has to precede
  // recomputeHistogram, which reads the settings from `colours`.
  colours.setUserSetMinValue(preview->range.min);
  colours.setUserSetMaxValue(preview->range.max);
  preview->lookupImage = helpers::histogram::generateColorConversionShaderImage(
      helpers::histogram::recomputeHistogram(preview->histogram, colours));
  return preview;
}

}  // namespace indexCalculator::detail
