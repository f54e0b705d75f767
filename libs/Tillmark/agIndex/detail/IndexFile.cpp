/*
 * Gathers what is needed to write an index raster as a TIFF: writer options derived from the input
 * reader, the band list, the range of the written values, and the check that an input tile was
 * read. indexFileOptions narrows the input's correction list to the layers used, and
 * requireTileImage names a failing tile through tilePlace.
 */
#include "Tillmark/agIndex/detail/IndexFile.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/TiffWriter.h"

namespace quarn::agIndex::detail {

std::vector<std::string> selectRadiometricCorrections(const std::vector<std::string>& corrections,
                                                      const std::vector<std::size_t>& layers) {
  if (corrections.size() <= 1) {
    return corrections;
  }
  // The set drops duplicates and sorts, so the result is in alphabetical order, not layer order:
  // layers 0, 1, 2 with "b", "a", "b" give "a", "b".
  std::set<std::string> selected;
  for (const std::size_t layer : layers) {
    if (layer >= corrections.size()) break;
    selected.insert(corrections[layer]);
  }
  return {selected.begin(), selected.end()};
}

imageio::TiffWriterOptions indexFileOptions(const imageio::GeoTiffReader& reader,
                                            const std::vector<std::size_t>& usedLayers) {
  imageio::TiffWriterOptions options;
  options.bigTiff = false;
  options.compression = imageio::TiffCompression::DEFAULT;
  options.quality = 75;
  options.sparse = false;
  options.interleaveBands = false;
  const image::ExtraMetadata extra = reader.extraMetadata();
  imageio::copyExtraMetadataInTiffWriterOptions(extra, options, false);
  // Assigned after the metadata copy, so the narrowed list stands whatever the copy put there.
  options.radiometricCorrection =
      selectRadiometricCorrections(extra.radiometricCorrection, usedLayers);
  options.tiled = reader.isBlocky();
  return options;
}

std::vector<image::Band> indexFileBands() {
  image::Band gray;
  gray.type = image::BandType::GRAY;
  return {gray};
}

std::string tilePlace(const imageio::TileInfo& tile) {
  return " at row " + std::to_string(tile.offset.numRows()) + ", column " +
         std::to_string(tile.offset.numCols());
}

void WrittenValueRange::add(const image::ImageBase& tile) {
  if (tile.storageType() != image::StorageType::FLOAT32 || tile.numLayers() == 0) return;
  const auto& values = image::imageCast<float>(tile).layers[0].data;
  // Narrowed to float so that it compares equal to the value as stored in a float raster.
  const float noData = static_cast<float>(imageio::kFloatNoDataValue);
  const auto counted = values.isFinite() && values != noData;
  if (!counted.any()) return;
  // Excluded elements are replaced by +infinity here and -infinity below, so they cannot win: 0.2,
  // NaN, 0.7 give 0.2 and 0.7. The any() test above keeps those infinities out of the range.
  const float low = counted.select(values, std::numeric_limits<float>::infinity()).minCoeff();
  const float high = counted.select(values, -std::numeric_limits<float>::infinity()).maxCoeff();
  range.first = std::min(range.first, static_cast<double>(low));
  range.second = std::max(range.second, static_cast<double>(high));
}

const geoimage::GeolocatedImage& requireTileImage(const imageio::InfoAndImage& tile) {
  if (!tile.image) {
    throw std::runtime_error("The input tile" + tilePlace(tile.info) + " could not be read");
  }
  // The reference points at the image the tile holds and must not outlive it.
  return *tile.image;
}

}  // namespace quarn::agIndex::detail
