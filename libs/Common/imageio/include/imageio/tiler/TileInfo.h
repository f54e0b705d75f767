#pragma once

#include <memory>
#include <utility>

#include "Common/geoimage/GeolocatedImage.h"
#include "Common/image/Dimensions.h"

namespace quarn::imageio {

class GeoTiffReader;

// One tile of a grid over a processed window, in output pixels; all zeros stands for no tile.
struct TileInfo {
  image::Dimensions offset;  // row, column of the first pixel, relative to the window
  image::Dimensions size;    // rows, columns; the last row and column of tiles are clipped
};

// One tile on its way through the stages of a tiled run; `image` is null when the tile has no
// pixels (it was skipped as outside the region of interest, or its processor produced
// nothing). A failed read never travels on: it stops the run.
struct InfoAndImage {
  InfoAndImage() = default;
  InfoAndImage(TileInfo tileInfo, std::unique_ptr<geoimage::GeolocatedImage> tileImage)
      : info(std::move(tileInfo)), image(std::move(tileImage)) {}
  InfoAndImage(InfoAndImage&&) = default;
  InfoAndImage& operator=(InfoAndImage&&) = default;
  InfoAndImage(const InfoAndImage&) = delete;
  InfoAndImage& operator=(const InfoAndImage&) = delete;

  TileInfo info;
  std::unique_ptr<geoimage::GeolocatedImage> image;
};

// ceil(rows / tile rows) x ceil(cols / tile cols), formed in single precision.
unsigned long tilesCount(const image::Dimensions& dimensions, const image::Dimensions& tileSize);

// Tiles are numbered row by row, left to right, from the top-left corner; an index past the
// last tile gives the all-zero TileInfo.
TileInfo getTileInfo(const image::Dimensions& dimensions, const image::Dimensions& tileSize,
                     unsigned long index);

// A tile of about budget x 2^20 pixels made of whole blocks, so that GDAL reads and writes
// whole blocks: full-width bands of block rows when one block row fits the budget, else whole
// blocks of one block row. `blockSize` is (block cols, block rows) as the readers and writers
// report it; the result is (rows, cols).
image::Dimensions computeTileSize(const std::pair<long, long>& blockSize, long cols, long budget);

// The input pixels of one tile of a window starting at `origin` (output pixels), read at
// `scale` (truncated to an integer for the window), so that the image has the tile's size;
// without image when the read fails (the reader logs why).
InfoAndImage readInputTile(const image::Dimensions& origin, TileInfo&& tile,
                           const GeoTiffReader& reader, double scale);
// readInputTile with the values as the file stores them (GeoTiffReader::readStored).
InfoAndImage readStoredInputTile(const image::Dimensions& origin, TileInfo&& tile,
                                 const GeoTiffReader& reader, double scale);

}  // namespace quarn::imageio
