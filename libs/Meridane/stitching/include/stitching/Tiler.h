#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/imageio/include/imageio/TiffWriter.h"

namespace quarn::stitching {

// The ids of the images that cover each tile, by tile id.
using TileImageMap = std::unordered_map<unsigned long, std::vector<unsigned long>>;

// The mosaic cut into a row-major grid of processing tiles: tile id = tile row x tiles per row
// + tile column, from 0. Tiles have the nominal size except in the last row and column, which
// end at the mosaic border. Also keeps the writers of outputs written tile by tile, open across
// tiles until flushWriters.
//
// Not the tiled processing of raster files (imageio's Tiler): this grid only numbers the
// mosaic's tiles and georeferences them. The queries are const and may be called from any
// number of threads; the writers table is the caller's to guard.
class Tiler {
 public:
  // A window of the mosaic in pixels; all zeros for an id that names no tile.
  struct TileInfo {
    long rowOffset = 0;  // top row
    long colOffset = 0;  // left column
    long height = 0;
    long width = 0;
  };

  // rows x cols mosaic pixels whose pixel-to-units matrix is `pxToUnits` in the system `wkt`.
  // A tile side of 0 means kDefaultTileSize rows (TileSize.h), and a tile width of 0 the tile
  // height. Throws InvalidInputError for a negative size.
  Tiler(long rows, long cols, long tileRows, long tileCols, const std::string& wkt,
        const Eigen::Matrix3d& pxToUnits);

  long rows() const { return m_transform.rows(); }
  long cols() const { return m_transform.cols(); }
  unsigned long numberTiles() const;
  // The nominal tile size; tiles of the last row and column may be smaller.
  long tileHeight() const { return m_tileRows; }
  long tileWidth() const { return m_tileCols; }
  TileInfo getTileInfo(unsigned long id) const;
  // The tile holding mosaic pixel (row, col); numberTiles(), which names no tile, for a pixel
  // outside the mosaic.
  unsigned long getTileId(long row, long col) const;
  // (tile column, tile row), both counted from 1, of the tile's window.
  std::pair<long, long> getTileColRow(unsigned long id) const;

  const geoimage::GeoImageTransformUnits& getGeoImageTransformUnits() const { return m_transform; }
  Eigen::Matrix3d getPxToUnitsMatrix() const { return m_transform.getPxToUnitsMatrix(); }
  // The matrix of the tile's own pixel grid with pixels `factor` mosaic pixels wide: 1 for the
  // tile itself, 2 for its half-resolution version.
  Eigen::Matrix3d getPxToUnitsMatrix(unsigned long id, double factor) const;

  // Outputs written tile by tile, by output name; owned here until flushWriters.
  std::map<std::string, std::unique_ptr<imageio::TiffWriter>>& writers() { return m_writers; }
  // Flushes every writer. Returns false at the first one that fails, with the table unchanged;
  // otherwise closes and releases all of them and returns true.
  bool flushWriters();

 private:
  long tilesPerRow() const;
  long tilesPerColumn() const;

  long m_tileRows;
  long m_tileCols;
  geoimage::GeoImageTransformUnits m_transform;
  std::map<std::string, std::unique_ptr<imageio::TiffWriter>> m_writers;
};

}  // namespace quarn::stitching
