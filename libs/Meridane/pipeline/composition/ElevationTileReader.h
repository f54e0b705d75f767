#pragma once

#include <cstdint>

#include "Common/imageio/include/imageio/TiffReader.h"
#include "Meridane/pipeline/composition/StitchingCore.h"
#include "Meridane/pipeline/composition/StitchingTypes.h"

namespace quarn::pipeline {

// Reads the tiles of an existing DSM raster for the composition, tile
// (column, row) being the grid's tile at pixel (row · k, column · k). Holds
// references only: the grid and the reader must outlive it. Reads may run on
// several threads at once (the reader serialises its library calls).
class ElevationTileReader {
 public:
  // `reader` may be null: then there is no DSM and every read answers false.
  ElevationTileReader(const TileGrid& grid, const imageio::TiffReader* reader,
                      std::int64_t pixelsPerTile);

  // Replaces `tile` by the tile's elevations, taking over their storage; false
  // when there is no reader or the window cannot be read as a float raster.
  bool read(std::int64_t column, std::int64_t row, ElevationTile& tile) const;

  // Copies the tile's elevations into the block `tile` refers to. False, with
  // the block untouched, also when the block does not have the tile's size.
  bool readInto(int column, int row, ElevationTileRef tile) const;

 private:
  bool readTile(std::int64_t column, std::int64_t row, ElevationTile& tile) const;

  const TileGrid& m_grid;
  const imageio::TiffReader* m_reader;
  std::int64_t m_pixelsPerTile;
};

}  // namespace quarn::pipeline
