#pragma once

// The elevation raster of a composition on the ground mesh: the mesh's heights at the centres
// of the elevation pixels that a finished tile covers. One form serves every pixel type.

#include "Meridane/stitching/include/stitching/ElevationWriter.h"
#include "Meridane/stitching/include/stitching/MeshGroundModel.h"

namespace quarn::stitching {

// As the DSM form; `groundInput` must hold the run's mesh.
template <>
ElevationWriter writeElevation<MeshGroundModel>(const std::string& path, const Tiler& tiler,
                                                const DsmGroundModelInputData& groundInput,
                                                bool tiled, double scale);
// The mesh heights at the window's pixel centres where `mask` is set; NaN elsewhere and where
// no face lies under the centre.
template <>
image::Image<float> makeElevationTile<MeshGroundModel>(const ElevationWriter& elevation,
                                                       const Tiler::TileInfo& tile,
                                                       const ElevationWindow& window,
                                                       const image::Mask& mask);
// Only the covered pixels are written: where tile windows share an elevation row or column,
// a tile never overwrites its neighbour's heights with NaN.
template <>
CompositionStatus writeGpuTileElevation<MeshGroundModel>(const ElevationWriter& elevation,
                                                         const Tiler::TileInfo& tile,
                                                         const image::Mask& validity);
template <>
CompositionStatus writeCpuTileElevation<MeshGroundModel>(const ElevationWriter& elevation,
                                                         const Tiler::TileInfo& tile,
                                                         const MappingData& mapping);

}  // namespace quarn::stitching
