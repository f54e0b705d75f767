#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Common/geoimage/GeolocatedImage.h"
#include "Common/image/Dimensions.h"
#include "Common/imageio/include/imageio/Overviews.h"
#include "Common/imageio/include/imageio/tiler/TileInfo.h"

namespace quarn::imageio {

class GeoTiffReader;

// The display range of a raster in its own pixel values: `min` is shown as 0 (only float
// sources use it), `max` as 255. Both 0 let each converted tile choose its own range.
struct MinMaxValue {
  double min = 0.0;
  double max = 0.0;
};

// The display range for the RGB conversion of a reader's raster, from the histograms of its
// display bands with 0.1 percent of the pixels cut at the top (and, for float and 32-bit
// integer rasters, at the bottom). Integer maxima are raised to the all-ones value of their bit
// length (4000 gives 4095). 8-bit RGB(A) rasters give {0, 255} without reading pixels; a raster
// without any display band, or without valid pixels, gives {0, 0}. The histograms come from
// the reader's side-file cache, computed on a miss from sampled blocks, or (FromOverviews) from
// all blocks of the overview level that fits maxMPx megapixels. `progress` (may be empty; false
// stops the scan with what was gathered) runs from 0 to 1 once per band. Throws what the
// reader's histogram queries throw.
MinMaxValue getMinMaxForRgbConversion(const GeoTiffReader& reader,
                                      const std::function<bool(float)>& progress);
MinMaxValue getMinMaxForRgbConversionFromOverviews(const GeoTiffReader& reader, double maxMPx,
                                                   const std::function<bool(float)>& progress);

// Tile processor of the RGBA conversion: turns each tile of its window (origin (0, 0)) into
// an 8-bit RGB or RGBA image with the display range `minMax`, keeping the tile's georeference.
class RgbConverter {
 public:
  RgbConverter(image::Dimensions dimensions, const MinMaxValue& minMax);

  image::Dimensions dimensions() const { return m_dimensions; }
  image::Dimensions origin() const { return {0, 0}; }
  const MinMaxValue& minMax() const { return m_minMax; }

  // Null for a tile without image or one the conversion refuses.
  std::unique_ptr<geoimage::GeolocatedImage> processTile(InfoAndImage&& tile) const;

 private:
  image::Dimensions m_dimensions;
  MinMaxValue m_minMax;
};

// Writes an 8-bit GeoTIFF of bands RED, GREEN, BLUE (and ALPHA for float inputs and inputs
// with an alpha band, also one derived from no-data) showing the input with the display range
// `minMax`, tile by tile, each output pixel covering scale x scale input pixels (a power of
// two), then adds the overviews of `overviewsMode`. The raster is JPEG-compressed when asked,
// except that a cloud-optimised output gets JPEG only in its final rewrite. The progress
// callback (may be empty; false cancels) runs on worker threads during the tiles.
//
// False after cancellation or a failed tile read or write (the output file is removed, INFO "RGBA
// conversion cancelled"), when the output path is the input itself (nothing is written), or
// when the overviews fail. Throws what GeoTiffReader, GeoTiffWriter and addOverviews throw, and
// InvalidInputError for a scale that is not a power of two, before any file is touched.
bool convertToRGBAU8(const std::string& outputPath, const std::string& inputPath,
                     const MinMaxValue& minMax, const std::function<bool(float)>& progress,
                     bool jpegCompression, double scale, OverviewsMode overviewsMode);
// The same from an open reader, which is only used on the calling thread.
bool convertToRGBAU8(const std::string& outputPath, const GeoTiffReader& reader,
                     const MinMaxValue& minMax, const std::function<bool(float)>& progress,
                     bool jpegCompression, double scale, OverviewsMode overviewsMode);

}  // namespace quarn::imageio
