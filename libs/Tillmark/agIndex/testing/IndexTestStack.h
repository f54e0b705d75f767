#pragma once

#include <string>

#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/image/ImageBase.h"
#include "Common/imageio/include/imageio/TiffWriterOptions.h"

// Rasters for the tests of vegetation indices: a made-up field georeference and the MicaSense
// five-band stack, which stands in for a multispectral orthomosaic.

namespace quarn::agIndex::testing {

// A made-up field: north-up 5 cm pixels of WGS 84 / UTM 11N, corner (0, 0) at (300000, 4050000).
geoimage::GeoImageTransformUnits fieldGeoreference(long rows, long cols);

// Writes the image through the system's GeoTIFF writer with fieldGeoreference. Throws
// std::runtime_error when the file cannot be written.
void writeFieldRaster(const std::string& path, const image::ImageBase& image,
                      const imageio::TiffWriterOptions& options = {});

// The MicaSense flight capture IMG_0001_1..5 (blue, green, red, NIR, red edge, 1280 x 960,
// 16-bit) stacked into one tiled five-band GeoTIFF with the band descriptions of its XMP,
// written once per test program in a folder of its own, removed at exit. Callers write nothing
// beside it. Needs the shared data folder (see Velmora/sys/testing/SharedData.h).
const std::string& micaSenseStack();

}  // namespace quarn::agIndex::testing
