/*
 * Computes the value range and the histogram of a layer by walking over its blocks. The layer is
 * resolved into a ScanBands, and minMaxOf or histogramOf hands a visitor to scanLayer, which picks
 * the pixel type for scanBlocks. Pixels that are transparent, equal to the no-data value or not
 * finite do not reach the visitor. Ranges come from a full or a sampled scan, histogram counts
 * always from a sampled one. cachedHistogram first looks in the ".aux.json" file beside the raster
 * and stores there what it had to compute.
 */
#include "Common/imageio/include/imageio/TiffReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Common/image/metadataHelpers.h"
#include "Common/imageio/src/geotiffReaderIo/detail/GdalStorageType.h"
#include "Common/imageio/src/geotiffReaderIo/detail/ReadLimits.h"
#include "Common/imageio/src/geotiffReaderIo/detail/TiffReaderImpl.h"
#include "Common/utils/Log.h"
#include "Common/utils/Progress.h"

namespace quarn::imageio {
namespace {

// Starting point for a minimum, and negated for a maximum, so that the first visited value
// replaces both.
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr unsigned long kWideBucketCount = 8192;

// The band of a layer and the band that decides which of its pixels are opaque; a null band
// when there is nothing to scan.
struct ScanBands {
  GDALRasterBand* band = nullptr;
  // Null when the file has no alpha band; every pixel then counts as opaque.
  GDALRasterBand* alpha = nullptr;
  // The raster's file; the scan checks the band's blocks against it unless the band is an
  // overview, which GDAL may keep in another file.
  std::string path;
  bool isOverview = false;
};

// Layers count from 0 and must be bands of the file. A derived alpha has no band to scan: in a
// file of one band, layer 1 gives an empty result, which minMaxOf turns into {0, 0} and
// histogramOf into an empty histogram.
ScanBands scanBands(GDALDataset& dataset, const std::string& path, const image::Metadata& metadata,
                    unsigned long layer, std::optional<unsigned long> overview) {
  const unsigned long bandCount = static_cast<unsigned long>(dataset.GetRasterCount());
  if (layer >= bandCount) {
    return {};
  }
  ScanBands result;
  result.band = dataset.GetRasterBand(static_cast<int>(layer) + 1);
  result.path = path;
  result.isOverview = overview.has_value();
  const std::vector<image::Band> bands = bandsFromMetadata(metadata, false);
  const auto alpha = std::find_if(bands.begin(), bands.end(), [](const image::Band& band) {
    return band.type == image::BandType::ALPHA;
  });
  const auto alphaIndex = static_cast<unsigned long>(alpha - bands.begin());
  // The metadata can come from an XMP packet and list more bands than the file holds, so the
  // position is checked before GDAL is asked for that band.
  if (alpha != bands.end() && alphaIndex < bandCount) {
    result.alpha = dataset.GetRasterBand(static_cast<int>(alphaIndex) + 1);
  }
  if (overview) {
    const int index = static_cast<int>(*overview);
    // The overview of the layer must be paired with the same overview of the alpha band.
    // scanBlocks uses one set of pixel offsets for both, and these would point to other places in
    // the full-size alpha.
    GDALRasterBand* alphaOverview =
        result.alpha != nullptr ? result.alpha->GetOverview(index) : nullptr;
    result.band = result.band->GetOverview(index);
    if (result.band == nullptr || (result.alpha != nullptr && alphaOverview == nullptr)) {
      QUARN_LOG(log::LogLevel::WARNING) << "No overview " << *overview << " for layer " << layer;
      return {};
    }
    result.alpha = alphaOverview;
  }
  return result;
}

// Half of full scale; a NaN alpha counts as opaque.
template <typename T>
bool isOpaque(T alpha) {
  // The thresholds are 127.5 for float, 128 for 8 bits, 32768 for 16 bits and 2 to the power of 30
  // for int.
  if constexpr (std::is_same_v<T, float>) {
    return !(alpha <= 127.5f);
  } else if constexpr (std::is_same_v<T, int>) {
    return alpha >= 0x40000000;
  } else {
    return alpha >= (std::numeric_limits<T>::max() / 2) + 1;
  }
}

// The band's no-data value when it can occur in pixels of type T; others cannot mark anything.
template <typename T>
std::optional<double> usableNoData(GDALRasterBand& band) {
  int hasNoData = FALSE;
  const double noData = band.GetNoDataValue(&hasNoData);
  // lowest() and not min(), which for float is the smallest positive value and would rule out
  // every negative no-data value.
  const double low = std::numeric_limits<T>::lowest();
  const double high = std::numeric_limits<T>::max();
  // A NaN no-data value fails this test and yields nullopt. Nothing is lost, as scanBlocks drops
  // NaN pixels by itself.
  if (hasNoData == FALSE || !(noData >= low && noData <= high)) {
    return std::nullopt;
  }
  return noData;
}

// Calls visit(value) for every valid pixel of the scanned blocks. The sampling step skips one
// more block when it equals the blocks per row, so that samples do not stay in one column.
template <typename T, typename Visit>
void scanBlocks(const ScanBands& bands, bool sampled, const utils::Progress& progress,
                Visit& visit) {
  GDALRasterBand& band = *bands.band;
  int blockCols = 0;
  int blockRows = 0;
  band.GetBlockSize(&blockCols, &blockRows);
  if (blockCols <= 0 || blockRows <= 0) {
    return;
  }
  // in long: a header may declare sizes and blocks near int's limit
  const long blocksPerRow = (long{band.GetXSize()} + blockCols - 1) / blockCols;
  // Rounded up, so that a partly filled block at the edge counts: 1000 rows in blocks of 256 give
  // (1000 + 255) / 256 = 4.
  const long blockRowCount = (long{band.GetYSize()} + blockRows - 1) / blockRows;
  const long total = blocksPerRow * blockRowCount;
  long step = 1;
  if (sampled) {
    // The step is the square root of the block count, so about that many blocks are read. With
    // 10x10 blocks it would be 10, which hits column 0 each time; raised to 11 it visits blocks 0,
    // 11, 22 and on to 99, along the diagonal.
    step = std::max(static_cast<long>(std::floor(std::sqrt(static_cast<double>(total)))), 1L);
    if (step == blocksPerRow && blocksPerRow >= 2) {
      ++step;
    }
  }
  // The block buffers take the block size of the file's header, so that header must be backed by
  // the file and the memory before they are made.
  const std::optional<std::uint64_t> blockBytes =
      detail::checkedProduct({static_cast<std::uint64_t>(blockCols),
                              static_cast<std::uint64_t>(blockRows), 2 * sizeof(T)});
  std::optional<std::string> fault;
  if (!bands.isOverview) {
    fault = detail::unbackedBlocks(*band.GetDataset(), bands.path, 0, 0, blockCols, 1);
  }
  // The 2 in blockBytes stands for the pixel and the alpha buffer; it is counted even when there
  // is no alpha band.
  if (!fault && (!blockBytes || *blockBytes > detail::allocationLimitBytes())) {
    fault = "blocks of " + std::to_string(blockCols) + "x" + std::to_string(blockRows) +
            " pixels need more memory than is available";
  }
  if (fault) {
    QUARN_LOG(log::LogLevel::ERROR) << "Cannot scan " << bands.path << ": " << *fault;
    return;
  }
  const std::optional<double> noData = usableNoData<T>(band);
  const std::size_t blockSize =
      static_cast<std::size_t>(blockCols) * static_cast<std::size_t>(blockRows);
  std::vector<T> pixels(blockSize);
  std::vector<T> alpha(bands.alpha != nullptr ? blockSize : 0);
  for (long i = 0; i < total; i += step) {
    // A callback that returns false ends the scan, and the visitor keeps the values it has seen up
    // to then.
    if (progress && !progress(static_cast<float>(i) / static_cast<float>(total))) {
      return;
    }
    // Block i is counted row by row: with 4 blocks per row, block 6 is column 2 of block row 1.
    const int blockX = static_cast<int>(i % blocksPerRow);
    const int blockY = static_cast<int>(i / blocksPerRow);
    int validCols = 0;
    int validRows = 0;
    // Blocks at the right and bottom edge reach past the raster, and only their valid part may be
    // visited. With 1000 columns and blocks of 256, the last one has 232 valid columns. ReadBlock
    // writes the band's own type without conversion, so T must match it.
    if (band.GetActualBlockSize(blockX, blockY, &validCols, &validRows) != CE_None ||
        band.ReadBlock(blockX, blockY, pixels.data()) != CE_None) {
      return;
    }
    // The alpha band may be laid out or typed differently, so GDAL converts it to this block.
    if (bands.alpha != nullptr &&
        bands.alpha->RasterIO(GF_Read, blockX * blockCols, blockY * blockRows, validCols, validRows,
                              alpha.data(), validCols, validRows, band.GetRasterDataType(),
                              sizeof(T), static_cast<GSpacing>(sizeof(T)) * blockCols,
                              nullptr) != CE_None) {
      return;
    }
    for (int r = 0; r < validRows; ++r) {
      for (int c = 0; c < validCols; ++c) {
        // Rows are blockCols apart even in an edge block. The alpha read above sets the same line
        // spacing, so one index serves both buffers.
        const std::size_t at = static_cast<std::size_t>(r) * static_cast<std::size_t>(blockCols) +
                               static_cast<std::size_t>(c);
        const T value = pixels[at];
        if (bands.alpha != nullptr && !isOpaque(alpha[at])) continue;
        if (noData && static_cast<double>(value) == *noData) continue;
        // NaN and infinity would spoil a minimum, a maximum or a bucket index; integer types
        // cannot hold them.
        if constexpr (std::is_same_v<T, float>) {
          if (!std::isfinite(value)) continue;
        }
        visit(static_cast<double>(value));
      }
    }
  }
}

// Asks the scanned band itself for its type, not band 1, because ReadBlock fills the buffer in
// that band's type. A band of an unsupported type is not scanned, so nothing is visited.
template <typename Visit>
void scanLayer(const ScanBands& bands, bool sampled, const utils::Progress& progress, Visit visit) {
  bool supported = false;
  const image::StorageType type =
      gdalTypeToStorageType(bands.band->GetRasterDataType(), &supported);
  if (!supported) {
    return;
  }
  switch (type) {
    case image::StorageType::UINT8:
      scanBlocks<unsigned char>(bands, sampled, progress, visit);
      break;
    case image::StorageType::UINT16:
      scanBlocks<unsigned short>(bands, sampled, progress, visit);
      break;
    case image::StorageType::INT32:
      scanBlocks<int>(bands, sampled, progress, visit);
      break;
    case image::StorageType::FLOAT32:
      scanBlocks<float>(bands, sampled, progress, visit);
      break;
  }
}

std::pair<double, double> minMaxOf(const ScanBands& bands, bool sampled,
                                   const utils::Progress& progress) {
  if (bands.band == nullptr) {
    return {0.0, 0.0};
  }
  // If no valid pixel is visited, the range is returned as it starts, with first greater than
  // second. That differs from the {0, 0} of a layer that has no band.
  std::pair<double, double> range{kLargest, -kLargest};
  scanLayer(bands, sampled, progress, [&range](double value) {
    range.first = std::min(range.first, value);
    range.second = std::max(range.second, value);
  });
  return range;
}

// Splits the range into equal buckets, each holding its lower end but not its upper. Always scans
// sampled blocks, so the counts describe a sample of the layer even when the range is precise.
image::Histogram<unsigned long> histogramOf(const ScanBands& bands,
                                            const std::pair<double, double>& range,
                                            unsigned long bucketCount,
                                            IncludeOutOfRange includeOutOfRange,
                                            const utils::Progress& progress) {
  // A range of no width would make the scale below divide by zero, so a constant layer gets an
  // empty histogram.
  if (bands.band == nullptr || range.first == range.second) {
    return {};
  }
  if (bucketCount == 0) {
    QUARN_LOG(log::LogLevel::WARNING) << "A histogram needs at least one bucket";
    return {};
  }
  image::Histogram<unsigned long> histogram{range.first, range.second,
                                            std::vector<unsigned long>(bucketCount, 0)};
  const double scale = static_cast<double>(bucketCount) / (range.second - range.first);
  const bool include = includeOutOfRange.value();
  scanLayer(bands, true, progress, [&](double value) {
    // floor and not a cast, which would round -0.3 to 0 and count a value below the range in the
    // first bucket. The index stays a double until it is known to fit.
    const double bucket = std::floor((value - range.first) * scale);
    if (bucket >= 0.0 && bucket < static_cast<double>(bucketCount)) {
      ++histogram.buckets[static_cast<std::size_t>(bucket)];
    } else if (include) {
      // The upper end of the range lands here too: for the range 0 to 10 with 5 buckets, the value
      // 10 gives index 5. It goes into bucket 4 only when values out of range are included.
      ++histogram.buckets[bucket < 0.0 ? 0 : bucketCount - 1];
    }
  });
  return histogram;
}

}  // namespace

std::pair<double, double> TiffReader::getSampledMinMax(unsigned long layer,
                                                       std::function<bool(float)> progress) const {
  return minMaxOf(scanBands(*m_impl->dataset, m_impl->path, m_impl->metadata, layer, std::nullopt),
                  true, progress);
}

std::pair<double, double> TiffReader::getPreciseMinMax(unsigned long layer,
                                                       std::function<bool(float)> progress) const {
  return minMaxOf(scanBands(*m_impl->dataset, m_impl->path, m_impl->metadata, layer, std::nullopt),
                  false, progress);
}

// Uses the caller's range and bucket count, and neither reads nor writes the stored histograms.
image::Histogram<unsigned long> TiffReader::getHistogramWithSampledMinMax(
    unsigned long layer, const std::pair<double, double>& range, unsigned long bucketCount,
    IncludeOutOfRange includeOutOfRange, const std::function<bool(float)>& progress,
    std::optional<unsigned long> overview) const {
  return histogramOf(scanBands(*m_impl->dataset, m_impl->path, m_impl->metadata, layer, overview),
                     range, bucketCount, includeOutOfRange, progress);
}

image::Histogram<unsigned long> TiffReader::getHistogramWithSampledMinMax(
    unsigned long layer, IncludeOutOfRange includeOutOfRange,
    const std::function<bool(float)>& progress) const {
  return cachedHistogram(layer, includeOutOfRange, progress, false, std::nullopt);
}

image::Histogram<unsigned long> TiffReader::getHistogramWithPreciseMinMax(
    unsigned long layer, IncludeOutOfRange includeOutOfRange,
    const std::function<bool(float)>& progress, std::optional<unsigned long> overview) const {
  return cachedHistogram(layer, includeOutOfRange, progress, true, overview);
}

// The given range replaces the range scan for INT32 and FLOAT32. For 8 and 16 bit rasters it has
// no effect, as their buckets are fixed.
image::Histogram<unsigned long> TiffReader::getHistogramWithKnownPreciseMinMax(
    unsigned long layer, IncludeOutOfRange includeOutOfRange,
    const std::pair<double, double>& range) const {
  return cachedHistogram(layer, includeOutOfRange, {}, true, std::nullopt, &range);
}

image::Histogram<unsigned long> TiffReader::cachedHistogram(
    unsigned long layer, IncludeOutOfRange includeOutOfRange,
    const std::function<bool(float)>& progress, bool precise,
    std::optional<unsigned long> overview, const std::pair<double, double>* knownRange) const {
  Impl& d = *m_impl;
  // Created on first use, so a reader that is never asked for such a histogram does not touch the
  // side file.
  if (!d.auxJsonParser) {
    d.auxJsonParser = std::make_unique<AuxJsonParser>(d.path + ".aux.json");
  }
  image::Histogram<unsigned long> histogram = d.auxJsonParser->getHistogram(layer);
  // An empty histogram counts as not stored, so the layer is scanned again.
  if (!histogram.buckets.empty()) {
    return histogram;
  }
  // The overview is taken only for precise requests; the others scan the full-size band.
  const ScanBands bands =
      scanBands(*d.dataset, d.path, d.metadata, layer, precise ? overview : std::nullopt);
  // Integer rasters of 8 and 16 bits need no range scan: their pixel type fixes the buckets.
  switch (storageType()) {
    case image::StorageType::UINT8:
      // The half-unit margins centre each bucket on one value: the scale is 256 / 256 = 1, so 0
      // falls into bucket floor(0.5) = 0 and 255 into bucket 255. No pixel can fall outside.
      histogram = histogramOf(bands, {-0.5, 255.5}, 256, includeOutOfRange, progress);
      break;
    case image::StorageType::UINT16:
      // Each bucket holds 8 neighbouring values, as 8192 / 65536 = 0.125: 7 gives floor(0.9375) =
      // 0 and 8 gives floor(1.0625) = 1.
      histogram =
          histogramOf(bands, {-0.5, 65535.5}, kWideBucketCount, includeOutOfRange, progress);
      break;
    case image::StorageType::INT32:
    case image::StorageType::FLOAT32:
      // These types need two passes, one for the range and one for the counts, and each reports
      // one half of the progress. A known range leaves out the first pass.
      histogram = histogramOf(
          bands,
          knownRange != nullptr
              ? *knownRange
              : minMaxOf(bands, !precise, utils::nestedProgress(progress, 0.0f, 0.5f)),
          kWideBucketCount, includeOutOfRange, utils::nestedProgress(progress, 0.5f, 0.5f));
      break;
  }
  d.auxJsonParser->writeHistogram(layer, histogram);
  return histogram;
}

}  // namespace quarn::imageio
