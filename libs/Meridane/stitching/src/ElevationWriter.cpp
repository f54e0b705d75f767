/*
 * Writes an elevation raster beside the mosaic, on a grid that holds scale elevation pixels per
 * mosaic pixel. writeElevation sets up the grid and the file, and the GPU and CPU tile functions
 * then add one tile at a time. Each maps its tile to a window of the elevation grid and resizes
 * its own kind of validity data to that window. Both meet in writeElevationTile, which takes
 * heights from the mesh or from the tile's DSM and writes them where the mask is set.
 */
#include "Meridane/stitching/include/stitching/ElevationWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/utils/Log.h"
#include "Meridane/stitching/src/mappingData.h"

namespace quarn::stitching {

namespace {

constexpr float kNoHeight = std::numeric_limits<float>::quiet_NaN();

// The elevation models are built for heights only: nothing of them looks at cameras.
const CameraMap& noCameras() {
  // Static because DsmGroundModel keeps the address of the cameras it is given.
  static const CameraMap cameras;
  return cameras;
}

// Halves round away from zero: 1001 mosaic pixels at scale 0.5 give 501.
long elevationSize(long mosaicPixels, double scale) {
  return std::lround(static_cast<double>(mosaicPixels) * scale);
}

// The cell of an axis of `cells` cells that holds the centre of elevation pixel `pixel`.
long mosaicCellOf(long pixel, double scale, long offset, long cells) {
  const long cell =
      static_cast<long>(std::floor((static_cast<double>(pixel) + 0.5) / scale)) - offset;
  // The window's size is rounded up, so its last pixel centre can fall just past the tile. At
  // scale 0.25, pixel 2 of a tile of 10 cells at offset 0 maps to 2.5 / 0.25 = 10 and is held at
  // cell 9. The clamp needs cells to be at least 1.
  return std::clamp(cell, 0L, cells - 1);
}

// The mesh rasterised at the elevation pixel centres of the window.
ElevationTile meshHeights(const ElevationWriter& elevation, const ElevationWindow& window) {
  DsmGroundModelInputData meshOnly;
  // Only the mesh is passed on, so the model samples it straight at the elevation pixels, without
  // mosaic tiles or an occlusion checker.
  meshOnly.mesh = elevation.groundInput->mesh;
  const DsmGroundModel model(meshOnly, noCameras(), elevation.pxToUnits,
                             {window.rowOffset, window.colOffset, window.rows, window.cols});
  return model.dsm();
}

// The tile's DSM on the mosaic grid, read at the mosaic cell under each elevation pixel centre.
ElevationTile reducedMosaicHeights(const ElevationWriter& elevation, const Tiler::TileInfo& tile,
                                   const ElevationWindow& window) {
  const DsmGroundModel model(*elevation.groundInput, noCameras(), elevation.mosaicPxToUnits, tile);
  const ElevationTile& dsm = model.dsm();
  ElevationTile heights = ElevationTile::Constant(window.rows, window.cols, kNoHeight);
  // An empty DSM has no cell to clamp to, so the window stays without heights.
  if (dsm.rows() < 1 || dsm.cols() < 1) return heights;
  // The column look-up is the same for every row, so it is worked out once.
  std::vector<long> columns(static_cast<std::size_t>(window.cols));
  for (long c = 0; c < window.cols; ++c)
    columns[static_cast<std::size_t>(c)] =
        mosaicCellOf(window.colOffset + c, elevation.scale, tile.colOffset, dsm.cols());
  for (long r = 0; r < window.rows; ++r) {
    const long row =
        mosaicCellOf(window.rowOffset + r, elevation.scale, tile.rowOffset, dsm.rows());
    for (long c = 0; c < window.cols; ++c)
      heights(r, c) = dsm(row, columns[static_cast<std::size_t>(c)]);
  }
  return heights;
}

CompositionStatus writeElevationTile(const ElevationWriter& elevation, const Tiler::TileInfo& tile,
                                     const ElevationWindow& window, const image::Mask& mask) {
  const image::Image<float> heights =
      makeElevationTile<DsmGroundModel>(elevation, tile, window, mask);
  imageio::TiffWriter& writer = *elevation.writer;
  // An empty window, or one that reaches outside the raster, is skipped and does not count as a
  // failure.
  if (heights.rows() < 1 || heights.cols() < 1 || window.rowOffset + window.rows > writer.rows() ||
      window.colOffset + window.cols > writer.cols())
    return CompositionStatus::COMPOSED;
  if (writer.write(heights, window.rowOffset, window.colOffset)) return CompositionStatus::COMPOSED;
  writer.markSuppressOnClose();
  return CompositionStatus::WRITE_FAILED;
}

}  // namespace

template <>
ElevationWriter writeElevation<DsmGroundModel>(const std::string& path, const Tiler& tiler,
                                               const DsmGroundModelInputData& groundInput,
                                               bool tiled, double scale) {
  ElevationWriter elevation;
  elevation.mosaicRows = tiler.rows();
  elevation.mosaicCols = tiler.cols();
  // Only the address is kept, so groundInput must outlive the returned ElevationWriter.
  elevation.groundInput = &groundInput;
  elevation.mosaicPxToUnits = tiler.getGeoImageTransformUnits().getPxToUnitsMatrix();
  // An elevation pixel spans 1 / scale mosaic pixels, 4 at scale 0.25, so scale must not be zero.
  elevation.pxToUnits =
      geoimage::transformPxToUnitsMatrix(elevation.mosaicPxToUnits, 0, 0, 1.0 / scale);
  elevation.scale = scale;
  // Without a path the grid is still complete, so windows and tiles can be computed. The per-tile
  // write functions see the null writer and report COMPOSED.
  if (path.empty()) return elevation;

  QUARN_LOG(log::LogLevel::NOTICE) << "Writing elevation at " << path;
  image::Band dsm;
  dsm.type = image::BandType::DSM;
  imageio::TiffWriterOptions options;
  options.compression = imageio::TiffCompression::DEFLATE;
  options.tiled = tiled;
  // A float writer declares the no-data value, which unwritten blocks and NaN heights take.
  elevation.writer = std::make_unique<imageio::GeoTiffWriter>(
      path, tiler.getGeoImageTransformUnits().getWkt(), elevation.pxToUnits,
      elevationSize(tiler.rows(), scale), elevationSize(tiler.cols(), scale),
      std::vector<image::Band>{dsm}, image::StorageType::FLOAT32, options);
  return elevation;
}

// Offsets are rounded and sizes rounded up, so neighbouring windows leave no gap but may overlap.
// At scale 0.25, a tile of 5 rows at row 0 covers elevation rows 0 and 1, and the next tile starts
// at lround(1.25) = 1.
ElevationWindow elevationWindowOf(const ElevationWriter& elevation, const Tiler::TileInfo& tile) {
  const double s = elevation.scale;
  ElevationWindow window;
  window.rowOffset = std::lround(static_cast<double>(tile.rowOffset) * s);
  window.colOffset = std::lround(static_cast<double>(tile.colOffset) * s);
  window.rows = std::min(elevationSize(elevation.mosaicRows, s) - window.rowOffset,
                         static_cast<long>(std::ceil(static_cast<double>(tile.height) * s)));
  window.cols = std::min(elevationSize(elevation.mosaicCols, s) - window.colOffset,
                         static_cast<long>(std::ceil(static_cast<double>(tile.width) * s)));
  // A thin last tile can round away entirely. With 101 mosaic rows at scale 0.25 the raster has 25
  // rows, and a tile at row 100 starts at 25, leaving none.
  window.rows = std::max(0L, window.rows);
  window.cols = std::max(0L, window.cols);
  return window;
}

namespace {

// Calls copy(outRow, outCol, inRow, inCol) for the nearest input cell of every output cell.
template <typename Copy>
void forNearestCells(long rows, long cols, long inRows, long inCols, Copy&& copy) {
  if (rows < 1 || cols < 1 || inRows < 1 || inCols < 1) return;
  const double sr = static_cast<double>(rows) / static_cast<double>(inRows);
  const double sc = static_cast<double>(cols) / static_cast<double>(inCols);
  const long rowEnd =
      std::min(rows, static_cast<long>(std::ceil(static_cast<double>(inRows) * sr)));
  const long colEnd =
      std::min(cols, static_cast<long>(std::ceil(static_cast<double>(inCols) * sc)));
  for (long r = 0; r < rowEnd; ++r) {
    // The ratio sr is output over input, so dividing by it leads back to the input. Reducing 10
    // rows to 3 gives sr = 0.3 and reads rows 0, 3 and 7.
    const long sourceRow = std::lround(static_cast<double>(r) / sr);
    // When enlarging, rounding can land past the last input row: going from 2 rows to 4, row 3
    // maps to lround(1.5) = 2. Such cells are not passed to copy and keep the caller's initial
    // value.
    if (sourceRow >= inRows) continue;
    for (long c = 0; c < colEnd; ++c) {
      const long sourceCol = std::lround(static_cast<double>(c) / sc);
      if (sourceCol < inCols) copy(r, c, sourceRow, sourceCol);
    }
  }
}

}  // namespace

image::Mask resizeValidityMask(long rows, long cols, const image::Mask& mask) {
  image::Mask resized = image::Mask::Constant(std::max(0L, rows), std::max(0L, cols), false);
  forNearestCells(rows, cols, mask.rows(), mask.cols(),
                  [&](long r, long c, long sr, long sc) { resized(r, c) = mask(sr, sc); });
  return resized;
}

// Validity comes from the first layer alone, where an entry of 0 or more counts as valid. With no
// layers, or a first layer that does not have tileRows * tileCols entries, the whole mask is
// false.
image::Mask validityMaskFromMapping(long rows, long cols, const MappingData& mapping, long tileRows,
                                    long tileCols) {
  image::Mask resized = image::Mask::Constant(std::max(0L, rows), std::max(0L, cols), false);
  if (mapping.layers.empty()) return resized;
  const std::vector<std::int32_t>& first = mapping.layers.front();
  if (static_cast<long>(first.size()) != tileRows * tileCols) return resized;
  forNearestCells(rows, cols, tileRows, tileCols, [&](long r, long c, long sr, long sc) {
    resized(r, c) = first[static_cast<std::size_t>(sr * tileCols + sc)] >= 0;
  });
  return resized;
}

// The mask must have the size of the window, as both are indexed alike. Cells outside the mask
// keep the NaN they start with.
template <>
image::Image<float> makeElevationTile<DsmGroundModel>(const ElevationWriter& elevation,
                                                      const Tiler::TileInfo& tile,
                                                      const ElevationWindow& window,
                                                      const image::Mask& mask) {
  image::Image<float> heights;
  heights.allocate(1, window.rows, window.cols, true, kNoHeight);
  heights.layers[0].band.type = image::BandType::DSM;
  // Tested before any ground model is built, so a tile without a valid cell costs no rasterising
  // or loading.
  if (window.rows < 1 || window.cols < 1 || !mask.any()) return heights;
  const surface::GroundMesh* mesh = elevation.groundInput->mesh;
  // A mesh can be sampled at any point and is read directly on the elevation grid. Otherwise
  // heights exist only on the mosaic grid and have to be picked from there.
  const ElevationTile ground = mesh && !mesh->vertices().empty()
                                   ? meshHeights(elevation, window)
                                   : reducedMosaicHeights(elevation, tile, window);
  if (ground.rows() != window.rows || ground.cols() != window.cols) return heights;
  auto& data = heights.layers[0].data;
  for (long r = 0; r < window.rows; ++r)
    for (long c = 0; c < window.cols; ++c)
      if (mask(r, c)) data(r, c) = ground(r, c);
  return heights;
}

template <>
CompositionStatus writeGpuTileElevation<DsmGroundModel>(const ElevationWriter& elevation,
                                                        const Tiler::TileInfo& tile,
                                                        const image::Mask& validity) {
  // Without a file there is nothing to do, and returning here spares the mask and the heights.
  if (!elevation.writer) return CompositionStatus::COMPOSED;
  const ElevationWindow window = elevationWindowOf(elevation, tile);
  return writeElevationTile(elevation, tile, window,
                            resizeValidityMask(window.rows, window.cols, validity));
}

template <>
CompositionStatus writeCpuTileElevation<DsmGroundModel>(const ElevationWriter& elevation,
                                                        const Tiler::TileInfo& tile,
                                                        const MappingData& mapping) {
  if (!elevation.writer) return CompositionStatus::COMPOSED;
  const ElevationWindow window = elevationWindowOf(elevation, tile);
  return writeElevationTile(
      elevation, tile, window,
      validityMaskFromMapping(window.rows, window.cols, mapping, tile.height, tile.width));
}

}  // namespace quarn::stitching
