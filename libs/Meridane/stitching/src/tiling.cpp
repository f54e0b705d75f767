/*
 * Cuts a raster into a grid of tiles numbered row by row from the top left, and converts between
 * tile ids, pixel positions and tile extents. The constructor settles the tile size, and the
 * lookups work from it and the raster's size, which keeps ids and offsets consistent with each
 * other. A pixel outside the raster gets numberTiles() as its id, which getTileInfo answers with a
 * default TileInfo.
 */
#include "Meridane/stitching/include/stitching/Tiler.h"

#include <algorithm>
#include <string>

#include "Common/utils/Log.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/include/stitching/TileSize.h"

namespace quarn::stitching {

namespace {

long ceilDiv(long value, long divisor) { return (value + divisor - 1) / divisor; }

long checkedSize(long value, const char* name) {
  if (value < 0) {
    throw InvalidInputError(std::string("Tiler: ") + name + " must not be negative (got " +
                            std::to_string(value) + ")");
  }
  return value;
}

}  // namespace

// A tile height of 0 takes tileSide(0), and a tile width of 0 repeats the height. The width reads
// m_tileRows, so that member must stay declared before m_tileCols in the class.
Tiler::Tiler(long rows, long cols, long tileRows, long tileCols, const std::string& wkt,
             const Eigen::Matrix3d& pxToUnits)
    : m_tileRows(checkedSize(tileRows, "tile rows") == 0 ? tileSide(0) : tileRows),
      m_tileCols(checkedSize(tileCols, "tile columns") == 0 ? m_tileRows : tileCols),
      m_transform(wkt, pxToUnits, checkedSize(rows, "rows"), checkedSize(cols, "columns")) {
  QUARN_LOG(log::LogLevel::INFO) << "Creating tiler for original of " << cols << "x" << rows
                                 << " , max sizes of " << m_tileRows << ", " << m_tileCols;
}

long Tiler::tilesPerRow() const { return ceilDiv(cols(), m_tileCols); }

long Tiler::tilesPerColumn() const { return ceilDiv(rows(), m_tileRows); }

unsigned long Tiler::numberTiles() const {
  return static_cast<unsigned long>(tilesPerRow() * tilesPerColumn());
}

Tiler::TileInfo Tiler::getTileInfo(unsigned long id) const {
  if (id >= numberTiles()) return {};
  const long index = static_cast<long>(id);
  TileInfo info;
  // With 1000 x 1300 pixels (rows x columns) in tiles of 512 there are 3 tiles per row, so id 5
  // starts at row 512, column 1024.
  info.rowOffset = index / tilesPerRow() * m_tileRows;
  info.colOffset = index % tilesPerRow() * m_tileCols;
  // Tiles at the bottom and right borders are cut to what is left: id 5 above is 488 high and 276
  // wide.
  info.height = std::min(rows() - info.rowOffset, m_tileRows);
  info.width = std::min(cols() - info.colOffset, m_tileCols);
  return info;
}

unsigned long Tiler::getTileId(long row, long col) const {
  // Truncation would put the first pixels beyond the top or left border into the first row or
  // column of tiles, and a column beyond the right border into the next row.
  if (row < 0 || col < 0 || row >= rows() || col >= cols()) return numberTiles();
  return static_cast<unsigned long>(row / m_tileRows * tilesPerRow() + col / m_tileCols);
}

std::pair<long, long> Tiler::getTileColRow(unsigned long id) const {
  const TileInfo info = getTileInfo(id);
  return {info.colOffset / m_tileCols + 1, info.rowOffset / m_tileRows + 1};
}

Eigen::Matrix3d Tiler::getPxToUnitsMatrix(unsigned long id, double factor) const {
  const TileInfo info = getTileInfo(id);
  return geoimage::transformPxToUnitsMatrix(getPxToUnitsMatrix(), info.rowOffset, info.colOffset,
                                            factor);
}

// Stops at the first writer that fails and then keeps all writers, including those already
// flushed; they are released only once every flush has succeeded.
bool Tiler::flushWriters() {
  for (auto& [name, writer] : m_writers) {
    if (!writer->flush(true, true)) return false;
  }
  m_writers.clear();
  return true;
}

}  // namespace quarn::stitching
