#include "Common/imageio/include/imageio/TiffCopy.h"

#include <memory>
#include <utility>
#include <vector>

#include "Common/image/Dimensions.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/imageio/include/imageio/TiledCopy.h"

namespace quarn::imageio {
namespace {

// Hands each tile on as it was read.
class ImageCopier {
 public:
  explicit ImageCopier(image::Dimensions dimensions) : m_dimensions(std::move(dimensions)) {}

  image::Dimensions dimensions() const { return m_dimensions; }
  image::Dimensions origin() const { return {0, 0}; }
  std::unique_ptr<geoimage::GeolocatedImage> processTile(InfoAndImage&& tile) const {
    return std::move(tile.image);
  }

 private:
  image::Dimensions m_dimensions;
};

// Reads the tiles with the values as stored: a no-data value turned into an alpha layer or NaN
// would change the copy's pixels (a pixel that is no-data in one band would lose the others).
class StoredValuesReadTaskerGenerator {
 public:
  template <typename Processor>
  ReadTask getReadTasker(const Processor& processor, const image::Dimensions& tileSize,
                         const GeoTiffReader& reader, double scale) const {
    return [&processor, &tileSize, &reader, scale](unsigned long index, InfoAndImage& output) {
      output = readStoredInputTile(
          processor.origin(), getTileInfo(processor.dimensions(), tileSize, index), reader, scale);
      return detail::readSucceeded(output, index, reader);
    };
  }
};

// Each band keeps the no-data value and description of the input's band.
std::vector<StoredBandTags> storedBandTags(const GeoTiffReader& reader) {
  const std::vector<std::optional<double>> noData = reader.noDataValues();
  const std::vector<std::string> descriptions = reader.bandDescriptions();
  std::vector<StoredBandTags> tags;
  for (std::size_t b = 0; b < noData.size(); ++b) {
    tags.push_back({noData[b], descriptions[b]});
  }
  return tags;
}

}  // namespace

bool copyImageTiff(const std::string& outputPath, const std::string& inputPath,
                   const std::function<bool(float)>& progress, double scale,
                   OverviewsMode overviewsMode) {
  tiledcopy::requirePowerOfTwoScale(scale);
  const GeoTiffReader reader(inputPath, false, true);
  if (tiledcopy::isInputPath(outputPath, reader.path())) {
    return false;
  }
  const geoimage::GeoImageTransformUnits georeference =
      tiledcopy::scaledGeoreference(reader, scale);
  TiffWriterOptions options = tiledcopy::derivedRasterOptions(reader, overviewsMode, true);
  options.storedBands = storedBandTags(reader);
  auto writer = std::make_unique<GeoTiffWriter>(outputPath, georeference, reader.bandsOriginal(),
                                                reader.storageType(), options);
  const ImageCopier copier({georeference.rows(), georeference.cols()});
  return tiledcopy::run<const ImageCopier, StoredValuesReadTaskerGenerator>(
      reader, copier, std::move(writer), scale, progress, overviewsMode, false, "Copy cancelled");
}

}  // namespace quarn::imageio
