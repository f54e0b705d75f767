/*
 * Splits a raster into a row-major grid of tiles and reads the input pixels behind one tile. Tile
 * offsets and sizes are in pixels of the scaled output; they become input pixels only when a tile
 * is read. Both public readers share that conversion and differ only in the reader method they
 * call.
 */
#include "Common/imageio/include/imageio/tiler/TileInfo.h"

#include <algorithm>
#include <cmath>

#include "Common/imageio/include/imageio/GeoTiffReader.h"

namespace quarn::imageio {
namespace {

float tilesAlong(long size, long tileSize) {
  return std::ceil(static_cast<float>(size) / static_cast<float>(tileSize));
}

// Rounds up to a multiple: 100 to a multiple of 16 gives 115 - 3 = 112.
long roundUp(long value, long multiple) {
  const long padded = value + multiple - 1;
  return padded - padded % multiple;
}

template <typename Read>
InfoAndImage readTile(const image::Dimensions& origin, TileInfo&& tile, double scale,
                      const Read& read) {
  const long s = static_cast<long>(scale);
  // The origin is in scaled pixels like the offset, so it is added before multiplying: offset 32
  // and origin 8 at scale 2 start at input pixel 80. The scale must be whole, since the cast drops
  // any fraction.
  const image::Dimensions first = (tile.offset + origin) * s;
  const image::Dimensions size = tile.size * s;
  auto image = read(first.numRows(), first.numCols(), size.numRows(), size.numCols(), scale);
  return {std::move(tile), std::move(image)};
}

}  // namespace

unsigned long tilesCount(const image::Dimensions& dimensions, const image::Dimensions& tileSize) {
  return static_cast<unsigned long>(tilesAlong(dimensions.numRows(), tileSize.numRows()) *
                                    tilesAlong(dimensions.numCols(), tileSize.numCols()));
}

TileInfo getTileInfo(const image::Dimensions& dimensions, const image::Dimensions& tileSize,
                     unsigned long index) {
  // An index past the last tile gives a default TileInfo instead of an error.
  if (index >= tilesCount(dimensions, tileSize)) {
    return {};
  }
  const auto perRow =
      static_cast<unsigned long>(tilesAlong(dimensions.numCols(), tileSize.numCols()));
  const image::Dimensions offset(static_cast<long>(index / perRow) * tileSize.numRows(),
                                 static_cast<long>(index % perRow) * tileSize.numCols());
  // Tiles of the last row and column are cut at the raster's edge: with 100 x 100 pixels and tiles
  // of 32, index 7 is row 1, column 3, at offset (32, 96) and of size 32 x 4.
  const image::Dimensions size(
      std::min(dimensions.numRows() - offset.numRows(), tileSize.numRows()),
      std::min(dimensions.numCols() - offset.numCols(), tileSize.numCols()));
  return {offset, size};
}

image::Dimensions computeTileSize(const std::pair<long, long>& blockSize, long cols, long budget) {
  const long pixels = budget << 20;
  const auto [blockCols, blockRows] = blockSize;
  // The budget counts units of 2^20 pixels. If a full-width row of blocks fits, tiles span the
  // width. Rounding up to whole blocks may exceed the budget: 1000 columns, blocks of 256 rows and
  // budget 1 give 1048 rows, raised to 1280. Otherwise a tile is one block high and only as wide
  // as the budget asks.
  if (blockRows * cols <= pixels) {
    return {std::max(roundUp(pixels / cols, blockRows), 1L), cols};
  }
  return {blockRows, std::max(roundUp(pixels / blockRows, blockCols), 1L)};
}

InfoAndImage readInputTile(const image::Dimensions& origin, TileInfo&& tile,
                           const GeoTiffReader& reader, double scale) {
  return readTile(origin, std::move(tile), scale,
                  [&reader](long top, long left, long height, long width, double s) {
                    return reader.read(top, left, height, width, s);
                  });
}

InfoAndImage readStoredInputTile(const image::Dimensions& origin, TileInfo&& tile,
                                 const GeoTiffReader& reader, double scale) {
  return readTile(origin, std::move(tile), scale,
                  [&reader](long top, long left, long height, long width, double s) {
                    return reader.readStored(top, left, height, width, s);
                  });
}

}  // namespace quarn::imageio
