#include "Common/imageio/include/imageio/TiffCopy.h"

#include <memory>
#include <utility>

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
  // bands(), not bandsOriginal(): the reads carry the alpha layer derived from an integer
  // no-data value, and the writer takes one band per layer.
  auto writer = std::make_unique<GeoTiffWriter>(
      outputPath, georeference, reader.bands(), reader.storageType(),
      tiledcopy::derivedRasterOptions(reader, overviewsMode, true));
  const ImageCopier copier({georeference.rows(), georeference.cols()});
  return tiledcopy::run(reader, copier, std::move(writer), scale, progress, overviewsMode, false,
                        "Copy cancelled");
}

}  // namespace quarn::imageio
