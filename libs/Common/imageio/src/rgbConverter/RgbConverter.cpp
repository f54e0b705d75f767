/*
 * Converts a raster to 8-bit RGB or RGBA in two stages: a display range is derived from band
 * histograms, and each tile is then mapped to bytes with that range. The two range functions share
 * one routine and differ only in how they obtain a layer's histogram. A caller passes the
 * resulting range to the conversion, which settles the output's georeference, bands and options
 * before it creates the writer and starts the tiled run.
 */
#include "Common/imageio/include/imageio/RgbConverter.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "Common/image/Band.h"
#include "Common/image/Histogram.h"
#include "Common/image/RgbaConversion.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/imageio/include/imageio/TiledCopy.h"

namespace quarn::imageio {
namespace {

using HistogramOfLayer = std::function<image::Histogram<unsigned long>(unsigned long)>;

// Share of the pixels left out at each end of the display range.
constexpr double kTailShare = 0.001;
// Percent of the brightest pixels above the automatic range of a tile.
constexpr float kClipPercent = 0.1f;

// The lower edge of the first bucket, walking from the top (or the bottom) of the histogram, at
// which the running count exceeds `threshold`; 0 when none does.
double tailEdge(const image::Histogram<unsigned long>& histogram, double threshold, bool fromTop) {
  // With min 0, max 4, buckets {1, 0, 5, 4} and threshold 2, the walk from the bottom stops at
  // bucket 2 and gives 2.0, while the walk from the top stops at bucket 3 and gives 3.0. The
  // comparison is strict, so a histogram without counts gives 0 even for a threshold of 0.
  const std::size_t count = histogram.buckets.size();
  const double width = (histogram.max - histogram.min) / static_cast<double>(count);
  unsigned long sum = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = fromTop ? count - 1 - k : k;
    sum += histogram.buckets[i];
    if (static_cast<double>(sum) > threshold) {
      return histogram.min + static_cast<double>(i) * width;
    }
  }
  return 0.0;
}

// The all-ones value of the bit length of the maximum, kept to the pixel type's bits.
double allOnesAtOrAbove(double maximum, image::StorageType storageType) {
  // The maximum is clamped before the cast because converting a double outside the integer's range
  // is undefined. Zero and negative maxima leave n at 0, which gives a result of 0.
  std::uint32_t n = 0;
  if (maximum >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    n = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
  } else if (maximum > 0.0) {
    n = static_cast<std::uint32_t>(static_cast<std::int32_t>(maximum));
  }
  if (storageType == image::StorageType::UINT8) {
    n &= 0xFFu;
  } else if (storageType == image::StorageType::UINT16) {
    n &= 0xFFFFu;
  }
  // Counts the significant bits: 1000 needs 10 bits, so the result is 1023. The limit of 32 is
  // tested first because shifting a 32-bit value by 32 is undefined.
  int bits = 0;
  while (bits < 32 && (n >> bits) != 0) {
    ++bits;
  }
  return static_cast<double>((std::uint64_t{1} << bits) - 1);
}

MinMaxValue displayRange(const GeoTiffReader& reader, const HistogramOfLayer& histogramOf) {
  const std::vector<image::Band> bands = reader.bands();
  const image::StorageType storageType = reader.storageType();
  // Data that is already 8-bit RGBA keeps the full byte range, and no histogram is computed for
  // it.
  if (image::isRGBAU8(storageType, bands)) {
    return {0.0, 255.0};
  }
  // Float and signed integer samples can lie below zero, so their lower end is taken from the
  // histogram; the unsigned types start at 0.
  const bool cutsLowTail =
      storageType == image::StorageType::FLOAT32 || storageType == image::StorageType::INT32;
  double minimum = std::numeric_limits<double>::max();
  double maximum = -std::numeric_limits<double>::max();
  bool anyBand = false;
  // The result is one range for all display bands: the lowest minimum and the highest maximum
  // found among them. Entries that the raster has no band for are skipped.
  for (const std::vector<image::BandType>& entry : image::getRgbaConversionBands(bands)) {
    if (!image::containsBand(bands, entry)) {
      continue;
    }
    const image::Histogram<unsigned long> histogram =
        histogramOf(static_cast<unsigned long>(image::layerIndexByBandType(bands, entry)));
    const unsigned long total =
        std::accumulate(histogram.buckets.begin(), histogram.buckets.end(), 0UL);
    // The share is taken of the counted pixels, not of the raster size: 1,000,000 counts give a
    // threshold of 1000, so the edge lies in the bucket holding the 1001st pixel from that end.
    const double threshold = static_cast<double>(total) * kTailShare;
    minimum = std::min(minimum, cutsLowTail ? tailEdge(histogram, threshold, false) : 0.0);
    maximum = std::max(maximum, tailEdge(histogram, threshold, true));
    anyBand = true;
  }
  // Without a display band the extremes would stay at the largest doubles, which no conversion
  // can use; the automatic range at least shows the data.
  if (!anyBand) {
    return {};
  }
  // Integer data has its upper end raised to a full bit range, such as 1000 to 1023 for 16-bit
  // samples; float data keeps the bucket edge itself.
  if (storageType != image::StorageType::FLOAT32) {
    maximum = allOnesAtOrAbove(maximum, storageType);
  }
  return {minimum, maximum};
}

// Single precision of the conversion, without leaving the float range.
float toFloat(double value) {
  // Converting a double beyond the float range is undefined, so such values, infinities included,
  // are limited to the largest finite float of their sign. NaN fails both comparisons and passes
  // through.
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(value > kLargest ? kLargest : value < -kLargest ? -kLargest : value);
}

image::Band bandOfType(image::BandType type) {
  image::Band band;
  band.type = type;
  return band;
}

}  // namespace

MinMaxValue getMinMaxForRgbConversion(const GeoTiffReader& reader,
                                      const std::function<bool(float)>& progress) {
  return displayRange(reader, [&](unsigned long layer) {
    return reader.getHistogramWithSampledMinMax(layer, IncludeOutOfRange(false), progress);
  });
}

MinMaxValue getMinMaxForRgbConversionFromOverviews(const GeoTiffReader& reader, double maxMPx,
                                                   const std::function<bool(float)>& progress) {
  // The level is signed and may be absent. It is tested before the cast, since a negative value
  // would become a huge unsigned index; in both cases `overview` stays empty.
  const std::optional<std::int64_t> level = reader.getOverviewIndexFromMaxMPx(maxMPx);
  std::optional<unsigned long> overview;
  if (level && *level >= 0) {
    overview = static_cast<unsigned long>(*level);
  }
  return displayRange(reader, [&](unsigned long layer) {
    return reader.getHistogramWithPreciseMinMax(layer, IncludeOutOfRange(false), progress,
                                                overview);
  });
}

RgbConverter::RgbConverter(image::Dimensions dimensions, const MinMaxValue& minMax)
    : m_dimensions(std::move(dimensions)), m_minMax(minMax) {}

// Gives null when the tile carries no image or the conversion yields none. Otherwise the new image
// takes over the tile's own transform, so its position is unchanged.
std::unique_ptr<geoimage::GeolocatedImage> RgbConverter::processTile(InfoAndImage&& tile) const {
  if (!tile.image || tile.image->getImagePtr() == nullptr) {
    return nullptr;
  }
  std::unique_ptr<image::ImageBase> rgba =
      image::convertToRGBAU8(tile.image->getImage(), kClipPercent, toFloat(m_minMax.min),
                             toFloat(m_minMax.max), image::RgbConversionType::RGB);
  if (!rgba) {
    return nullptr;
  }
  return std::make_unique<geoimage::GeolocatedImage>(std::move(rgba),
                                                     tile.image->getGeoImageTransform());
}

bool convertToRGBAU8(const std::string& outputPath, const std::string& inputPath,
                     const MinMaxValue& minMax, const std::function<bool(float)>& progress,
                     bool jpegCompression, double scale, OverviewsMode overviewsMode) {
  const GeoTiffReader reader(inputPath, false, true);
  return convertToRGBAU8(outputPath, reader, minMax, progress, jpegCompression, scale,
                         overviewsMode);
}

bool convertToRGBAU8(const std::string& outputPath, const GeoTiffReader& reader,
                     const MinMaxValue& minMax, const std::function<bool(float)>& progress,
                     bool jpegCompression, double scale, OverviewsMode overviewsMode) {
  tiledcopy::requirePowerOfTwoScale(scale);
  // Compared before the writer is created, so that the raster being read is never opened as the
  // output too.
  if (tiledcopy::isInputPath(outputPath, reader.path())) {
    return false;
  }
  std::vector<image::Band> bands = {bandOfType(image::BandType::RED),
                                    bandOfType(image::BandType::GREEN),
                                    bandOfType(image::BandType::BLUE)};
  // Float input gets an alpha band even when it has none of its own.
  if (image::containsBand(reader.bands(), image::BandType::ALPHA) ||
      reader.storageType() == image::StorageType::FLOAT32) {
    bands.push_back(bandOfType(image::BandType::ALPHA));
  }
  TiffWriterOptions options = tiledcopy::derivedRasterOptions(reader, overviewsMode, false);
  // A cloud-optimised output is rewritten at the end, and only that rewrite is compressed.
  if (jpegCompression && overviewsMode != OverviewsMode::COG) {
    options.compression = TiffCompression::JPEG;
  }
  const geoimage::GeoImageTransformUnits georeference =
      tiledcopy::scaledGeoreference(reader, scale);
  auto writer = std::make_unique<GeoTiffWriter>(outputPath, georeference, bands,
                                                image::StorageType::UINT8, options);
  // The converter takes its size from the scaled georeference, the same one the writer was given,
  // so the tiles cover the output raster and not the input's size.
  const RgbConverter converter({georeference.rows(), georeference.cols()}, minMax);
  return tiledcopy::run(reader, converter, std::move(writer), scale, progress, overviewsMode,
                        jpegCompression, "RGBA conversion cancelled");
}

}  // namespace quarn::imageio
