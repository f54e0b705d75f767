/*
 * Writes the heights of a ground mesh into an elevation raster, for the pixels that a mosaic tile
 * covers. The GPU and the CPU entry points each bring their own form of validity to a mask of the
 * window's size and then meet in writeMeshElevation. That function makes the heights of the whole
 * window and writes the masked pixels in rectangular blocks. Without a writer there is nothing to
 * do, and the tile counts as composed.
 */
#include "Meridane/stitching/include/stitching/MeshElevationWriter.h"

#include <cstdint>
#include <limits>

#include "Meridane/stitching/src/mappingData.h"

namespace quarn::stitching {

namespace {

// MeshGroundModel keeps the address of its camera map, so the empty one has to outlive each model;
// a static does. Heights need no camera.
const CameraMap& noCameras() {
  static const CameraMap cameras;
  return cameras;
}

// Writes rows [top, end) of `heights` placed at (rowOffset + top, colOffset + left).
bool writeBlock(imageio::TiffWriter& writer, const image::Image<float>& heights, long top, long end,
                long left, long width, const ElevationWindow& window) {
  image::Image<float> block;
  block.allocate(1, end - top, width, true, 0.0f);
  // The band description goes along with the data, so that each block is declared as the same kind
  // of band as the full window.
  block.layers[0].band = heights.layers[0].band;
  block.layers[0].data = heights.layers[0].data.block(top, left, end - top, width);
  return writer.write(block, window.rowOffset + top, window.colOffset + left);
}

// The masked pixels of the window: runs of fully covered rows in one write each, the covered
// stretches of the other rows one by one.
bool writeMaskedPixels(imageio::TiffWriter& writer, const image::Image<float>& heights,
                       const image::Mask& mask, const ElevationWindow& window) {
  // Pixels outside the mask are not handed to the writer at all, so their NaN heights are not
  // written over anything.
  long row = 0;
  while (row < window.rows) {
    if (mask.row(row).all()) {
      // If rows 0 to 4 are fully covered and row 5 is not, rows 0 to 4 go out in a single write
      // and the search resumes at row 5.
      long end = row + 1;
      while (end < window.rows && mask.row(end).all()) ++end;
      if (!writeBlock(writer, heights, row, end, 0, window.cols, window)) return false;
      row = end;
      continue;
    }
    for (long col = 0; col < window.cols;) {
      if (!mask(row, col)) {
        ++col;
        continue;
      }
      // A row masked 0 1 1 0 1 gives two writes: column 1 with width 2, then column 4 with width
      // 1.
      long end = col + 1;
      while (end < window.cols && mask(row, end)) ++end;
      if (!writeBlock(writer, heights, row, row + 1, col, end - col, window)) return false;
      col = end;
    }
    ++row;
  }
  return true;
}

CompositionStatus writeMeshElevation(const ElevationWriter& elevation, const Tiler::TileInfo& tile,
                                     const ElevationWindow& window, const image::Mask& mask) {
  imageio::TiffWriter& writer = *elevation.writer;
  // An empty window, one reaching past the raster's last row or column, a mask of another size or
  // a mask with no pixel set writes nothing and is no failure. The tests come first, so that no
  // heights are computed for such a tile.
  if (window.rows < 1 || window.cols < 1 || window.rowOffset + window.rows > writer.rows() ||
      window.colOffset + window.cols > writer.cols() || mask.rows() != window.rows ||
      mask.cols() != window.cols || !mask.any())
    return CompositionStatus::COMPOSED;
  const image::Image<float> heights =
      makeElevationTile<MeshGroundModel>(elevation, tile, window, mask);
  if (writeMaskedPixels(writer, heights, mask, window)) return CompositionStatus::COMPOSED;
  // Earlier blocks may already be in the raster when a write fails, so the writer is marked before
  // the failure is reported.
  writer.markSuppressOnClose();
  return CompositionStatus::WRITE_FAILED;
}

}  // namespace

template <>
ElevationWriter writeElevation<MeshGroundModel>(const std::string& path, const Tiler& tiler,
                                                const DsmGroundModelInputData& groundInput,
                                                bool tiled, double scale) {
  // The raster itself is the DSM run's: one float band of heights, no-data declared.
  return writeElevation<DsmGroundModel>(path, tiler, groundInput, tiled, scale);
}

template <>
image::Image<float> makeElevationTile<MeshGroundModel>(const ElevationWriter& elevation,
                                                       const Tiler::TileInfo& /*tile*/,
                                                       const ElevationWindow& window,
                                                       const image::Mask& mask) {
  image::Image<float> heights;
  // Everything starts as NaN. Pixels outside the mask stay so, as do masked pixels with no mesh
  // face under them and the whole image when there is no mesh or the mask has another size.
  heights.allocate(1, window.rows, window.cols, true, std::numeric_limits<float>::quiet_NaN());
  heights.layers[0].band.type = image::BandType::DSM;
  const surface::GroundMesh* mesh = elevation.groundInput ? elevation.groundInput->mesh : nullptr;
  if (!mesh || mask.rows() != window.rows || mask.cols() != window.cols) return heights;
  // The window takes the place of the tile, so the model's rows and columns count from the
  // window's first pixel. The final false leaves out the grid of faces per pixel, since each pixel
  // is looked up at most once here.
  const MeshGroundModel model(*mesh, noCameras(), elevation.pxToUnits,
                              {window.rowOffset, window.colOffset, window.rows, window.cols},
                              false);
  auto& data = heights.layers[0].data;
  // Carries the last face found from pixel to pixel, so that the next search starts close by; 0
  // means that none is known yet.
  std::uint64_t hint = 0;
  for (long r = 0; r < window.rows; ++r)
    for (long c = 0; c < window.cols; ++c)
      if (mask(r, c)) data(r, c) = static_cast<float>(model.pixelToGround(r, c, hint));
  return heights;
}

template <>
CompositionStatus writeGpuTileElevation<MeshGroundModel>(const ElevationWriter& elevation,
                                                         const Tiler::TileInfo& tile,
                                                         const image::Mask& validity) {
  if (!elevation.writer) return CompositionStatus::COMPOSED;
  const ElevationWindow window = elevationWindowOf(elevation, tile);
  return writeMeshElevation(elevation, tile, window,
                            resizeValidityMask(window.rows, window.cols, validity));
}

template <>
CompositionStatus writeCpuTileElevation<MeshGroundModel>(const ElevationWriter& elevation,
                                                         const Tiler::TileInfo& tile,
                                                         const MappingData& mapping) {
  if (!elevation.writer) return CompositionStatus::COMPOSED;
  const ElevationWindow window = elevationWindowOf(elevation, tile);
  return writeMeshElevation(
      elevation, tile, window,
      validityMaskFromMapping(window.rows, window.cols, mapping, tile.height, tile.width));
}

}  // namespace quarn::stitching
