#pragma once

// Which tile of a run on the ground mesh is the last to sample each capture, told from a coarse
// mapping of the whole mosaic: a pixel takes only the few nearest cameras that see it, so a
// capture serves far fewer tiles than its footprint meets, and the sampling can let go of its
// images that much sooner. A capture used between the coarse cells only is loaded again when a
// later tile needs it; what the tiles sample does not change.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <map>
#include <memory>
#include <vector>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/Blender.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"
#include "Meridane/stitching/include/stitching/MeshGroundModel.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/stitching/src/mappingData.h"
#include "Meridane/stitching/src/meshTileMapping.h"
#include "Meridane/stitching/src/tileMapping.h"

namespace quarn::stitching {

// Cells of the coarse mapping along the mosaic's longer side, at most: a few hundred pixels a
// cell on a large mosaic, and the mapping a hundredth of a tile's.
constexpr long kCoarseMappingCells = 512;
// Cells by which the box of the cells a capture serves is widened on every side: room for what
// it serves between the cells.
constexpr long kCoarseMappingMarginCells = 2;

// Per capture that a coarse mapping on the mesh of `groundInput` gives cells to, the position in
// `tileIds` of the last tile that the widened box of those cells meets; the mapping takes the
// run's blender (as `blender` configures it), finder and mapping mode, every cell standing for
// the mosaic point at its centre. Captures the mapping gives no cell get no entry, nor does any
// capture without a mesh vertex or when the mapping throws (a broken mesh). Mapped on `threads`
// workers.
template <typename T, typename F>
std::map<unsigned long, std::size_t> lastMappedTilesOfCaptures(
    const CameraMap& cameras, const DsmGroundModelInputData& groundInput, const Tiler& tiler,
    const std::vector<unsigned long>& tileIds, const F& finder, const BlenderParameters& blender,
    double gsd, unsigned long threads, bool fillOcclusionHoles) {
  std::map<unsigned long, std::size_t> lastTiles;
  if (!groundInput.mesh || groundInput.mesh->vertices().empty() || cameras.empty() ||
      tiler.rows() < 1 || tiler.cols() < 1)
    return lastTiles;
  const long step =
      std::max(1L, (std::max(tiler.rows(), tiler.cols()) + kCoarseMappingCells - 1) /
                       kCoarseMappingCells);
  Tiler::TileInfo cells;
  cells.height = (tiler.rows() + step - 1) / step;
  cells.width = (tiler.cols() + step - 1) / step;
  Eigen::Matrix3d cellToPixel = Eigen::Matrix3d::Identity();
  cellToPixel(0, 0) = cellToPixel(1, 1) = static_cast<double>(step);
  MeshGroundModel ground(groundInput, cameras, tiler.getPxToUnitsMatrix() * cellToPixel, cells);
  const std::unique_ptr<Blender<T>> cellBlender =
      makeBlender<T>(blender, static_cast<std::size_t>(cells.height),
                     static_cast<std::size_t>(cells.width), threads, gsd * static_cast<double>(step));
  if (!cellBlender) return lastTiles;
  ThreadSafeProjectionDataCache served;
  try {
    MappingData mapping;
    createMapping(cells, cameras, ground, finder, served, [](float) { return true; },
                  std::max(1UL, threads), fillOcclusionHoles, *cellBlender, mapping);
  } catch (const std::exception&) {
    return lastTiles;  // the tiles' own mapping meets the fault and fails the run
  }
  for (const auto& [id, footprint] : served.get()) {
    // [first, end) mosaic pixels, (column, row)
    const Eigen::Vector2d first =
        Eigen::Vector2d(static_cast<double>(footprint.minPixel.x() - kCoarseMappingMarginCells),
                        static_cast<double>(footprint.minPixel.y() - kCoarseMappingMarginCells)) *
        static_cast<double>(step);
    const Eigen::Vector2d end =
        Eigen::Vector2d(static_cast<double>(footprint.maxPixel.x() + 1 + kCoarseMappingMarginCells),
                        static_cast<double>(footprint.maxPixel.y() + 1 + kCoarseMappingMarginCells)) *
        static_cast<double>(step);
    for (std::size_t position = 0; position < tileIds.size(); ++position) {
      const Tiler::TileInfo tile = tiler.getTileInfo(tileIds[position]);
      const bool meets = first.x() < static_cast<double>(tile.colOffset + tile.width) &&
                         end.x() > static_cast<double>(tile.colOffset) &&
                         first.y() < static_cast<double>(tile.rowOffset + tile.height) &&
                         end.y() > static_cast<double>(tile.rowOffset);
      if (meets) lastTiles[id] = position;
    }
  }
  return lastTiles;
}

// `lastTiles` lowered to the coarse mapping's last tiles where both name a capture: a capture the
// box method cannot judge stays for every tile.
inline void lowerToMappedTiles(std::map<unsigned long, std::size_t>& lastTiles,
                               const std::map<unsigned long, std::size_t>& mapped) {
  for (auto& [id, position] : lastTiles) {
    const auto served = mapped.find(id);
    if (served != mapped.end()) position = std::min(position, served->second);
  }
}

}  // namespace quarn::stitching
