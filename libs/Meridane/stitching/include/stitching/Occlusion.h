#pragma once

// Whether the straight line between a camera and a ground point is blocked by the DSM: one
// tile's test through a pyramid of block maxima, and the cache of tile tests that walks a ray
// across the tiles of the mosaic grid.
//
// Points are in projected units (x east, y north, z up). The pixel-to-units matrices are those
// of the mosaic and must be affine (last row 0, 0, w). Heights are floats in projected units;
// a cell without a height (NaN or infinite from the DSM) never blocks a ray.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Image.h"
#include "Common/image/PixelCoord.h"
#include "Meridane/stitching/include/stitching/Settings.h"

namespace quarn::stitching {

enum class OcclusionResult : std::int32_t { VISIBLE = 0, OCCLUDED = 1 };

// "Visible", "Occluded"; throws std::runtime_error for another value.
std::string toString(const OcclusionResult& result);
std::ostream& operator<<(std::ostream& stream, const OcclusionResult& result);

// The ray test against one DSM tile. Level 0 holds the tile's heights, each further level the
// block maxima of the one below, so that a ray passes over whole blocks it clears.
//
// Read-only once buildOverviews has run: any number of threads may then test rays at once.
class SingleTileOcclusionChecker {
 public:
  struct Level {
    ElevationTile heights;      // [row][column]
    Eigen::Matrix3d pxToUnits;  // level pixel (column, row, 1) to projected units
    Eigen::Matrix3d unitsToPx;
  };

  // The value that marks a cell without a height.
  static constexpr float kNoHeight = -3.4028235e38f;

  // levelCount + 1 levels for the tile whose first pixel is mosaic pixel (columnOffset,
  // rowOffset) of the mosaic matrix `pxToUnits`; no heights. Throws InvalidInputError for a
  // matrix that is not affine.
  SingleTileOcclusionChecker(std::size_t levelCount, const Eigen::Matrix3d& pxToUnits,
                             long columnOffset, long rowOffset);
  // The same with the tile's heights as level 0; cells that are not finite become kNoHeight.
  SingleTileOcclusionChecker(std::size_t levelCount, const ElevationTile& heights,
                             const Eigen::Matrix3d& pxToUnits, long columnOffset, long rowOffset);
  SingleTileOcclusionChecker(std::size_t levelCount, ElevationTile&& heights,
                             const Eigen::Matrix3d& pxToUnits, long columnOffset, long rowOffset);

  // Fills levels 1 .. levelCount, each `factor` times coarser than the one below, with the
  // maxima of its blocks, on `threads` workers (at least one); a worker's exception is rethrown
  // here once all have ended.
  void buildOverviews(long factor, unsigned long threads);

  // Marches from the higher point towards the lower one and answers Occluded as soon as the
  // ray runs at or below a cell's height. A vertical ray is never blocked. The last pixel
  // before the lower point is spared (the ground point's own surroundings), unless
  // `spareLowerEnd` is false: then the ray is tested up to the lower point (a piece of a ray
  // that goes on in the next tile). Cells outside the tile are skipped.
  OcclusionResult checkRay(Eigen::Vector3d a, Eigen::Vector3d b, bool spareLowerEnd = true) const;

  // The level must be below levelCount().
  const ElevationTile& getOverview(std::size_t level) const { return m_levels[level].heights; }
  const Eigen::Matrix3d& getPxToUnitsMatrix(std::size_t level) const {
    return m_levels[level].pxToUnits;
  }
  std::size_t maxLevel() const { return m_levels.size() - 1; }
  std::size_t levelCount() const { return m_levels.size(); }

 private:
  void setHeights(ElevationTile&& heights);

  std::vector<Level> m_levels;
  double m_pixelSize = 0.0;  // projected units per level-0 pixel
  // Projected units to level-0 pixels, as the linear part and the offset.
  Eigen::Matrix2d m_unitsToPixelLinear = Eigen::Matrix2d::Identity();
  Eigen::Vector2d m_unitsToPixelOffset = Eigen::Vector2d::Zero();
  std::vector<double> m_cellSide;         // level cell side in level-0 pixels
  std::vector<double> m_inverseCellSide;  // its inverse
  long m_maxSteps = 0;                    // step budget of one march
};

// One entry of the tile cache.
struct CheckerData {
  // The tile's checker with `heights` as level 0 and four levels above it, not yet built.
  CheckerData(long tileId, ElevationTile&& heights, const Eigen::Matrix3d& pxToUnits,
              long columnOffset, long rowOffset);

  long tileId;
  SingleTileOcclusionChecker checker;
};

// A tile's height pyramid as images, finest first: one single-layer image per level, cells
// without a height NaN, with the level's pixel-to-units matrix.
struct OcclusionPyramidData {
  std::vector<image::Image<float>> levels;
  std::vector<Eigen::Matrix3d> pxToUnits;
};

// The DSM of a mosaic, stored as the tiles of the mosaic grid, as a bounded most-recently-used
// cache of tile checkers loaded on demand.
//
// Thread safety: setEnabled, enabled, loadTiles, copyTileToArray and getOcclusionPyramid lock
// the cache; the loader runs and overviews are built outside the lock. checkRay, tileIdsForRay
// and getCheckerInCache take no lock: load every tile a batch of rays needs with loadTiles
// first, and do not load while rays are tested. Cached checkers are read-only.
class MultiTileOcclusionChecker {
 public:
  // Fills the heights of DSM tile (column, row) of the mosaic grid; false when it cannot (the
  // tile is then built from whatever it left, an empty array blocking nothing). Called from
  // several threads at once.
  using TileLoader = std::function<bool(long column, long row, ElevationTile& heights)>;

  // `tileSize`: the grid's tile side in mosaic pixels; `mosaicColumns`: the mosaic's width. The
  // loader is copied. Throws InvalidInputError for a tile size below 1.
  MultiTileOcclusionChecker(const Eigen::Matrix3d& pxToUnits, long tileSize, long mosaicColumns,
                            const TileLoader& tileLoader);
  // Reports the rays that were counted as occluded for crossing too many tiles.
  ~MultiTileOcclusionChecker();

  MultiTileOcclusionChecker(const MultiTileOcclusionChecker&) = delete;
  MultiTileOcclusionChecker& operator=(const MultiTileOcclusionChecker&) = delete;

  // false also empties the cache; a disabled checker loads nothing and blocks no ray.
  void setEnabled(bool enabled);
  bool enabled() const;

  // The tiles of the mosaic the ray crosses from `a` towards `b`, at most 10; tiles outside the
  // mosaic are left out. Empty when disabled.
  std::vector<long> tileIdsForRay(const Eigen::Vector3d& a, const Eigen::Vector3d& b) const;
  // Makes every listed tile cached, loading the missing ones on up to `threads` workers (0 is
  // taken as 1); the cache grows to the largest request. Negative ids are ignored. The first
  // exception of the loader or of an overview build is rethrown here once every worker has
  // ended; the tiles loaded by then stay cached.
  void loadTiles(const std::vector<long>& tileIds, unsigned long threads);
  // Walks the ray from tile to tile, each cached tile testing its piece. An uncached tile on
  // the way does not block; an uncached last tile makes the ray Visible with a warning. A ray
  // still short of its last tile after 10 tiles counts as Occluded (and is counted).
  OcclusionResult checkRay(const Eigen::Vector3d& a, const Eigen::Vector3d& b) const;

  // The cached checker of tile (x = tile column, y = tile row), or null. No lock.
  const SingleTileOcclusionChecker* getCheckerInCache(const image::PixelCoord& tile) const;
  // The level-0 heights of a cached tile, cells without a height as NaN; false, with `heights`
  // untouched, when the tile is not cached.
  bool copyTileToArray(long column, long row, ElevationTile& heights) const;
  // The pyramid of a tile; a tile outside the cache is loaded for the call and not kept.
  // Empty for a negative id.
  OcclusionPyramidData getOcclusionPyramid(long tileId) const;

  // Rays counted as occluded because they crossed more than 10 tiles (oblique views).
  std::uint64_t tooLongRayCount() const { return m_tooLongRays.load(); }

 private:
  using Cache = std::list<CheckerData>;

  long tileIdOf(const image::PixelCoord& tile) const { return m_tilesPerRow * tile.y() + tile.x(); }
  image::PixelCoord tileOfId(long id) const { return {id % m_tilesPerRow, id / m_tilesPerRow}; }
  // The tile of a projected point: tile grid coordinates taken down to whole tiles.
  image::PixelCoord tileOf(const Eigen::Vector3d& point) const;
  bool insideMosaic(const image::PixelCoord& tile) const;
  // Where the ray from `point` along `direction` leaves the tile.
  Eigen::Vector3d tileExit(const image::PixelCoord& tile, const Eigen::Vector3d& point,
                           const Eigen::Vector3d& direction) const;
  Cache::const_iterator findTileInCache(long tileId) const;
  void moveTilesToCacheFront(const std::unordered_set<long>& tileIds);
  CheckerData makeChecker(const image::PixelCoord& tile) const;
  void loadCheckerThreadSafe(const image::PixelCoord& tile);
  void reportMissingTile(long tileId, const image::PixelCoord& tile) const;

  TileLoader m_tileLoader;
  Eigen::Matrix3d m_pxToUnits;
  Eigen::Matrix3d m_tileToUnits;
  Eigen::Matrix3d m_unitsToTile;
  double m_borderStep;
  long m_tileSize;
  long m_tilesPerRow;

  mutable std::mutex m_mutex;  // guards the cache and its capacity
  Cache m_cache;               // most recently used first
  std::size_t m_cacheCapacity = 10;
  std::atomic<bool> m_enabled{true};  // also read by the lock-free ray tests

  mutable std::mutex m_reportMutex;  // guards the tiles already reported missing
  mutable std::unordered_set<long> m_reportedMissing;
  mutable std::atomic<std::uint64_t> m_tooLongRays{0};
};

}  // namespace quarn::stitching
