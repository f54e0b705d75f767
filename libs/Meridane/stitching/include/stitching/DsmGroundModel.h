#pragma once

// The ground of one mosaic tile on a digital surface model: the tile's elevations on the mosaic
// pixel grid (from the DSM tile loader, or rasterised from the ground mesh) and the hooks into
// the run's shared DSM occlusion cache; and the VRT mosaics of the files written per group.

#include <functional>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/Occlusion.h"
#include "Meridane/stitching/include/stitching/Tiler.h"

namespace quarn::stitching {

// What every tile's model of one run shares; built once, read only afterwards.
struct DsmGroundModelInputData {
  MultiTileOcclusionChecker* occlusionChecker = nullptr;  // null: nothing is occluded
  const surface::GroundMesh* mesh = nullptr;              // may be null or empty
  // Fills the DSM of one tile (NaN: no elevation); false when it cannot.
  std::function<bool(const Tiler::TileInfo&, ElevationTile&)> dsmTileFunction;
  // The side of the square tiles the tile function loads, at offsets that are multiples of it;
  // 0 when it loads no tile but the one asked for. Lets a tile see past its edges whether its
  // no-data cells lie in a hole of the elevation.
  long tileSize = 0;
};

class DsmGroundModel {
 public:
  // Loads the tile's DSM through the tile function, then, when the mesh has vertices, replaces
  // it by the mesh rasterised at the tile's pixel centres. Keeps pointers to `input`, its mesh
  // and `cameras`, which must outlive the model. Holes in the elevation (no-data cells that
  // finite cells surround, looked for up to kHoleMargin cells past the tile's edges) are filled
  // from the cells around them (fillEnclosedNoData), so that the composition places their
  // ground; no-data that reaches beyond that margin stays NaN. Rethrows what the rasterising
  // throws (an unknown neighbour face: std::out_of_range).
  DsmGroundModel(const DsmGroundModelInputData& input, const CameraMap& cameras,
                 const Eigen::Matrix3d& pxToUnits, const Tiler::TileInfo& tile);
  DsmGroundModel(const DsmGroundModel&) = delete;
  DsmGroundModel& operator=(const DsmGroundModel&) = delete;

  // The mesh's elevation at every pixel centre of the tile (NaN outside the mesh), on one
  // worker per hardware thread (at least one).
  void buildDsm();

  // How far past a tile's edges its no-data is followed to tell a hole from the ground beyond
  // the elevation's extent.
  static constexpr long kHoleMargin = 256;

  void prepareOcclusionCache(const std::vector<long>& tileIds, unsigned long threads);
  bool isOccluded(const Eigen::Vector3d& from, const Eigen::Vector3d& to) const;
  OcclusionPyramidData getOcclusionPyramid(long tileId) const;
  std::vector<long> getTileIdsForRay(const Eigen::Vector3d& from, const Eigen::Vector3d& to) const;

  // height x width elevations of the tile, NaN where there is none.
  const ElevationTile& dsm() const { return m_dsm; }
  const ElevationTile& meshMapping() const { return m_meshMapping; }  // left empty here
  const Tiler::TileInfo& tile() const { return m_tile; }
  const CameraMap& cameras() const { return *m_cameras; }
  // The point of window cell (row, col): its centre in map units at the cell's DSM height.
  Eigen::Vector3d groundPoint(long row, long col) const {
    const Eigen::Vector3d mapped =
        m_pxToUnits * Eigen::Vector3d(static_cast<double>(m_tile.colOffset + col) + 0.5,
                                      static_cast<double>(m_tile.rowOffset + row) + 0.5, 1.0);
    return {mapped.x() / mapped.z(), mapped.y() / mapped.z(), m_dsm(row, col)};
  }

 private:
  // The mesh's elevations at the pixel centres of `window` into `heights` (resized to it).
  void rasterise(const Tiler::TileInfo& window, ElevationTile& heights) const;
  void fillHoles(long tileSize);

  const surface::GroundMesh* m_mesh;
  const std::function<bool(const Tiler::TileInfo&, ElevationTile&)>* m_tileFunction;
  const CameraMap* m_cameras;
  Eigen::Matrix3d m_pxToUnits;
  Tiler::TileInfo m_tile;
  ElevationTile m_dsm;
  ElevationTile m_meshMapping;
  MultiTileOcclusionChecker* m_occlusionChecker;
};

// One VRT mosaic per group of files: folder + "/" + name + "_" + group number + ".vrt",
// replacing a file of that name. A group without a file makes no mosaic and leaves a file of
// its name as it is. A group GDAL cannot mosaic is logged at WARNING.
void saveVrtFiles(const std::vector<std::vector<std::string>>& fileGroups,
                  const std::string& folder, const std::string& name);

}  // namespace quarn::stitching
