#pragma once

// The elevation raster of a composition run: one float band of ground heights over the mosaic's
// area at a GSD no finer than the mosaic's, written tile by tile where the finished tile has data.

#include <memory>
#include <string>

#include <Eigen/Core>

#include "Common/image/Image.h"
#include "Common/image/Mask.h"
#include "Common/imageio/include/imageio/TiffWriter.h"
#include "Meridane/stitching/include/stitching/CompositionStatus.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"
#include "Meridane/stitching/include/stitching/Tiler.h"

namespace quarn::stitching {

struct MappingData;

// One per run: the open elevation file and the grids that place a mosaic tile in it.
struct ElevationWriter {
  long mosaicRows = 0;
  long mosaicCols = 0;
  const DsmGroundModelInputData* groundInput = nullptr;
  std::unique_ptr<imageio::TiffWriter> writer;              // empty: the run writes no elevation
  Eigen::Matrix3d pxToUnits = Eigen::Matrix3d::Identity();  // of the elevation grid
  double scale = 1.0;                                       // mosaic GSD / elevation GSD, at most 1
  Eigen::Matrix3d mosaicPxToUnits = Eigen::Matrix3d::Identity();
};

// Where a mosaic tile lies in the elevation raster, in elevation pixels.
struct ElevationWindow {
  long rowOffset = 0;
  long colOffset = 0;
  long rows = 0;
  long cols = 0;
};

// Opens the elevation file at `path` of lround(rows x scale) by lround(cols x scale) pixels,
// declaring the float no-data value so that tiles never written read as no data. An empty path
// gives a writer without file. Throws what the GeoTIFF writer throws when it cannot create it.
template <typename G>
ElevationWriter writeElevation(const std::string& path, const Tiler& tiler,
                               const DsmGroundModelInputData& groundInput, bool tiled,
                               double scale);

ElevationWindow elevationWindowOf(const ElevationWriter& elevation, const Tiler::TileInfo& tile);

// Nearest-neighbour resize of `mask` to rows x cols.
image::Mask resizeValidityMask(long rows, long cols, const image::Mask& mask);
// Where the first mapping layer of a tile of tileRows x tileCols names an image, resized to
// rows x cols by nearest neighbour.
image::Mask validityMaskFromMapping(long rows, long cols, const MappingData& mapping, long tileRows,
                                    long tileCols);

// The heights of the window where `mask` is set, NaN elsewhere. With a ground mesh they are
// the mesh's at the elevation pixel centres; otherwise they are taken from the tile's DSM on the
// mosaic grid, at the mosaic pixel under each elevation pixel centre.
template <typename G>
image::Image<float> makeElevationTile(const ElevationWriter& elevation, const Tiler::TileInfo& tile,
                                      const ElevationWindow& window, const image::Mask& mask);

// Writes the heights of a finished tile, valid where `validity` (the tile's validity mask at
// mosaic resolution) or the tile's first mapping layer says so. COMPOSED, or WRITE_FAILED
// when the write failed: the file is then discarded when the writer closes. A window that would
// stick out of the file is skipped.
template <typename G>
CompositionStatus writeGpuTileElevation(const ElevationWriter& elevation,
                                        const Tiler::TileInfo& tile, const image::Mask& validity);
template <typename G>
CompositionStatus writeCpuTileElevation(const ElevationWriter& elevation,
                                        const Tiler::TileInfo& tile, const MappingData& mapping);

// The DSM ground model's forms, shared by every pixel type.
template <>
ElevationWriter writeElevation<DsmGroundModel>(const std::string& path, const Tiler& tiler,
                                               const DsmGroundModelInputData& groundInput,
                                               bool tiled, double scale);
template <>
image::Image<float> makeElevationTile<DsmGroundModel>(const ElevationWriter& elevation,
                                                      const Tiler::TileInfo& tile,
                                                      const ElevationWindow& window,
                                                      const image::Mask& mask);
template <>
CompositionStatus writeGpuTileElevation<DsmGroundModel>(const ElevationWriter& elevation,
                                                        const Tiler::TileInfo& tile,
                                                        const image::Mask& validity);
template <>
CompositionStatus writeCpuTileElevation<DsmGroundModel>(const ElevationWriter& elevation,
                                                        const Tiler::TileInfo& tile,
                                                        const MappingData& mapping);

}  // namespace quarn::stitching
