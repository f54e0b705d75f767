/*
 * Fetches one grid tile of an elevation raster as a float matrix. Both public reads go through
 * readTile and touch the caller's tile only after it has succeeded; read hands over the storage,
 * while readInto copies into a block whose size is already fixed.
 */
#include "Meridane/pipeline/composition/ElevationTileReader.h"

#include <utility>

#include "Common/image/Image.h"
#include "Common/utils/Log.h"

namespace quarn::pipeline {

ElevationTileReader::ElevationTileReader(const TileGrid& grid, const imageio::TiffReader* reader,
                                         std::int64_t pixelsPerTile)
    : m_grid(grid), m_reader(reader), m_pixelsPerTile(pixelsPerTile) {}

bool ElevationTileReader::read(std::int64_t column, std::int64_t row, ElevationTile& tile) const {
  ElevationTile elevations;
  if (!readTile(column, row, elevations)) return false;
  tile.swap(elevations);
  return true;
}

bool ElevationTileReader::readInto(int column, int row, ElevationTileRef tile) const {
  ElevationTile elevations;
  if (!readTile(column, row, elevations)) return false;
  // The size is compared before the assignment, so a mismatch leaves the block as it was.
  if (tile.rows() != elevations.rows() || tile.cols() != elevations.cols()) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "DSM tile (" << column << ", " << row << ") is " << elevations.cols() << " x "
        << elevations.rows() << " pixels, but its destination holds " << tile.cols() << " x "
        << tile.rows();
    return false;
  }
  tile = elevations;
  return true;
}

bool ElevationTileReader::readTile(std::int64_t column, std::int64_t row,
                                   ElevationTile& tile) const {
  if (!m_reader) return false;
  // Tile indices become the tile's first pixel, row before column: column 2, row 1 with 512 pixels
  // per tile looks up pixel (512, 1024).
  const PixelWindow window =
      m_grid.tileWindow(m_grid.tileId(row * m_pixelsPerTile, column * m_pixelsPerTile));
  std::unique_ptr<image::ImageBase> image =
      m_reader->read(window.y, window.x, window.height, window.width, 1.0);
  // The cast gives null both for a null image and for one whose pixels are not float, so one test
  // covers both.
  auto* elevations = dynamic_cast<image::Image<float>*>(image.get());
  if (!elevations || elevations->layers.empty()) return false;
  tile.swap(elevations->layers.front().data);
  return true;
}

}  // namespace quarn::pipeline
