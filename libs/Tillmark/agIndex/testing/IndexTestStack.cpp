/*
 * Builds the rasters that the index tests read. Images pass through writeFieldRaster, which adds
 * the made-up georeference and turns a failed write into an exception. The MicaSense stack is
 * gathered band by band from single-band files, written through the same function, and then handed
 * out by path.
 */
#include "Tillmark/agIndex/testing/IndexTestStack.h"

#include <stdexcept>
#include <utility>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/imageio/include/imageio/TiffReader.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::agIndex::testing {

geoimage::GeoImageTransformUnits fieldGeoreference(long rows, long cols) {
  return geoimage::GeoImageTransformUnits(
      "EPSG:32611", geoimage::makePxToUnitsMatrix(0.05, {300000.0, 4050000.0}), rows, cols);
}

void writeFieldRaster(const std::string& path, const image::ImageBase& image,
                      const imageio::TiffWriterOptions& options) {
  imageio::GeoTiffWriter writer(path, fieldGeoreference(image.rows(), image.cols()), image.bands(),
                                image.storageType(), options);
  // The flush belongs to the check: a write that succeeds but cannot be flushed also counts as a
  // failure.
  if (!writer.write(image, 0, 0) || !writer.flush(false, true)) {
    throw std::runtime_error("cannot write test raster " + path);
  }
}

namespace {

void writeMicaSenseStack(const std::string& path) {
  image::Image<unsigned short> stack;
  for (int band = 1; band <= 5; ++band) {
    const std::string file = std::string(QUARN_SHARED_DATA_DIR) +
                             "/micasense-rededge-3/0000SET/000/IMG_0001_" + std::to_string(band) +
                             ".tif";
    const imageio::TiffReader reader(file, false, imageio::OpenMode::USER_GEOTIFF);
    auto image = reader.readFull();
    auto& typed = image::imageCast<unsigned short>(*image);
    image::Layer<unsigned short> layer = std::move(typed.layers.at(0));
    // The band description comes from the reader, so each layer keeps its own file's description.
    layer.band = reader.bands().at(0);
    // Zero layers are allocated: the first band only sets the size, and every band is then
    // appended.
    if (stack.layers.empty()) {
      stack.allocate(0, typed.rows(), typed.cols(), false);
    }
    stack.layers.push_back(std::move(layer));
  }
  writeFieldRaster(path, stack);
}

}  // namespace

const std::string& micaSenseStack() {
  // Constructed before path and kept until exit, so the returned file outlives its callers.
  static const velmora::sys::testing::TemporaryFolder folder;
  static const std::string path = [] {
    const std::string file = folder.file("stack.tif");
    writeMicaSenseStack(file);
    return file;
  }();
  return path;
}

}  // namespace quarn::agIndex::testing
