/*
 * Matches the bands that metadata describes to the layers an image holds. The overloads that take
 * metadata or a path pass on to the one that takes a band vector, which edits the layers in place.
 * setDescribedBands may first reduce a three-channel image to grayscale, so that its single band
 * meets a single layer.
 */
#include "Common/imageio/include/imageio/SetBands.h"

#include <algorithm>

#include "Common/image/Image.h"
#include "Common/image/ImageOperations.h"
#include "Common/image/metadataHelpers.h"
#include "Common/imageio/include/imageio/ExifParser.h"
#include "Common/utils/Log.h"

namespace quarn::imageio {

bool setBands(image::ImageBase& image, const std::vector<image::Band>& bands) {
  return image::visitImage(image, false, [&bands](auto& typed) {
    auto& layers = typed.layers;
    if (bands.size() == 1 && layers.size() > 1) {
      for (auto& layer : layers) {
        layer.band.exposureFactor = bands.front().exposureFactor;
      }
      return true;
    }
    if (layers.size() == bands.size() && !layers.empty()) {
      for (std::size_t i = 0; i < layers.size(); ++i) {
        layers[i].band = bands[i];
      }
    }
    // This also runs when the counts differ and no band was assigned, so it then judges layers by
    // the bands they already carry: 4 layers, one of them GARBAGE, and 3 given bands leave 3
    // layers and return true.
    layers.erase(std::remove_if(
                     layers.begin(), layers.end(),
                     [](const auto& layer) { return layer.band.type == image::BandType::GARBAGE; }),
                 layers.end());
    return layers.size() == bands.size();
  });
}

bool setBands(image::ImageBase& image, const image::Metadata& metadata) {
  return setBands(image, bandsFromMetadata(metadata, false));
}

bool setBands(image::ImageBase& image, const std::string& path) {
  image::Metadata metadata;
  if (!loadMetadata(path, metadata, true)) {
    QUARN_LOG(log::LogLevel::ERROR) << "Could not load image or metadata at " << path;
    return false;
  }
  return setBands(image, metadata);
}

BandReading bandReading(std::size_t describedBands, std::size_t channels, bool eightBit) {
  if (describedBands == 0 || describedBands == channels) return BandReading::PER_CHANNEL;
  if (describedBands == 1 && channels == 3 && eightBit) return BandReading::LUMA;
  return BandReading::MISMATCH;
}

bool setDescribedBands(image::ImageBase& image, const image::Metadata& metadata) {
  const std::vector<image::Band> bands = bandsFromMetadata(metadata, false);
  const bool eightBit = image.storageType() == image::StorageType::UINT8;
  // LUMA requires 8-bit storage, which is what makes the cast to unsigned char fit. Without the
  // conversion setBands would see one band and three layers and copy just the exposure factor.
  if (bandReading(bands.size(), image.numLayers(), eightBit) == BandReading::LUMA) {
    auto& components = image::imageCast<unsigned char>(image);
    components.layers = image::convertToGrayscale(components).layers;
  }
  return setBands(image, bands);
}

}  // namespace quarn::imageio
