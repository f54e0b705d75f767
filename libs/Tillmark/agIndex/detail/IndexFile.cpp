#include "Tillmark/agIndex/detail/IndexFile.h"

#include <set>

namespace quarn::agIndex::detail {

std::vector<std::string> selectRadiometricCorrections(const std::vector<std::string>& corrections,
                                                      const std::vector<std::size_t>& layers) {
  if (corrections.size() <= 1) {
    return corrections;
  }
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

}  // namespace quarn::agIndex::detail
