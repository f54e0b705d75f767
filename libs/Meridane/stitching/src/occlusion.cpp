/*
 * Decides whether the straight line between two ground points is blocked by a height raster, both
 * on one tile and across a mosaic of tiles. The single-tile test marches down a pyramid of block
 * maxima, skipping whole blocks that the ray clears and going finer only where it might be
 * blocked. The mosaic test cuts a ray at tile borders and hands each piece to the checker of that
 * tile, taken from a shared cache. Callers list the tiles of their rays, load them, and then test:
 * the ray tests search the cache without its mutex, so loading and disabling must not run
 * alongside them.
 */
#include "Meridane/stitching/include/stitching/Occlusion.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <utility>

#include <Eigen/Geometry>
#include <Eigen/LU>

#include "Common/utils/DynamicIndices.h"
#include "Common/utils/Log.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/src/workerThreads.h"

namespace quarn::stitching {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::size_t kCacheLevels = 4;
// With four overview levels above the raster itself, the cells are 1, 4, 16, 64 and 256 pixels
// wide.
constexpr long kCacheFactor = 4;
// Limits the tile listing and the ray test alike. Tiles outside the mosaic use up passes too; a
// ray whose last tile is the tenth it meets is still tested, one that needs an eleventh is not.
constexpr int kMaxTilePasses = 10;

// Where a ray from `point` along `direction` leaves raster cell (column, row) of `pxToUnits`:
// the nearest crossing of the cell's border lines ahead of the point (at the point counts).
Eigen::Vector3d computeCellExit(const image::PixelCoord& cell, const Eigen::Vector3d& point,
                                const Eigen::Vector3d& direction,
                                const Eigen::Matrix3d& pxToUnits) {
  // Two opposite corners give the cell's four border lines, taken as parallel to the axes of the
  // units. Which corner has the smaller y does not matter, as all four crossings are compared.
  const Eigen::Vector2d a =
      (pxToUnits * Eigen::Vector3d(double(cell.x()), double(cell.y()), 1.0)).hnormalized();
  const Eigen::Vector2d b =
      (pxToUnits * Eigen::Vector3d(double(cell.x() + 1), double(cell.y() + 1), 1.0)).hnormalized();
  double t = DBL_MAX;
  bool found = false;
  for (const double candidate :
       {(a.x() - point.x()) / direction.x(), (a.y() - point.y()) / direction.y(),
        (b.x() - point.x()) / direction.x(), (b.y() - point.y()) / direction.y()}) {
    // A direction parallel to a border divides by zero and gives an infinity or NaN, dropped here;
    // a negative value is a border behind the point. From x = 0.25 in a cell from 0 to 1, moving
    // at +1, the candidates are -0.25 and 0.75, and 0.75 stays.
    if (std::isfinite(candidate) && candidate >= 0.0 && candidate < t) {
      t = candidate;
      found = true;
    }
  }
  if (!found) QUARN_LOG(log::LogLevel::INFO) << "Could not compute valid border";
  return point + t * direction;
}

// The parameters at which p + t v enters and leaves [below, above]; entering after leaving when
// it never is inside.
std::pair<double, double> span(double p, double v, double below, double above) {
  // Without motion along this axis the point is inside for good or never. The infinite bounds let
  // the other axis decide in the first case and make the interval empty in the second.
  if (v == 0.0) {
    if (p >= below && p <= above) return {-kInfinity, kInfinity};
    return {kInfinity, -kInfinity};
  }
  // A negative v meets the upper bound first, hence the sorting: p = 2, v = -0.5 in [0, 10] gives
  // 4 and -16, so the span is from -16 to 4.
  const double first = (below - p) / v;
  const double second = (above - p) / v;
  return {std::min(first, second), std::max(first, second)};
}

}  // namespace

std::string toString(const OcclusionResult& result) {
  switch (result) {
    case OcclusionResult::VISIBLE:
      return "Visible";
    case OcclusionResult::OCCLUDED:
      return "Occluded";
  }
  // Reached only by a value cast from outside the enumerators.
  throw std::runtime_error("unknown enum value " + std::to_string(static_cast<int>(result)) +
                           " in OcclusionResult");
}

std::ostream& operator<<(std::ostream& stream, const OcclusionResult& result) {
  return stream << toString(result);
}

SingleTileOcclusionChecker::SingleTileOcclusionChecker(std::size_t levelCount,
                                                       const Eigen::Matrix3d& pxToUnits,
                                                       long columnOffset, long rowOffset)
    : m_levels(levelCount + 1) {
  // Scaling the last element to 1 changes no mapped point and lets the other elements be read
  // directly as pixel size and origin.
  Eigen::Matrix3d base = pxToUnits / pxToUnits(2, 2);
  // The march works in pixel coordinates, which one linear map relates to projected units only
  // when the matrix is affine.
  if (base(2, 0) != 0.0 || base(2, 1) != 0.0) {
    throw InvalidInputError("The occlusion test needs an affine pixel-to-units matrix");
  }
  m_pixelSize = (std::abs(base(0, 0)) + std::abs(base(1, 1))) / 2.0;
  // Moves the origin to the tile's first pixel: with a pixel size of 0.5, an x origin of 200 and a
  // column offset of 1000, the tile starts at x = 700. The third component stays 1 because the
  // matrix is affine.
  base.col(2) =
      pxToUnits * Eigen::Vector3d(double(columnOffset), double(rowOffset), 1.0) / pxToUnits(2, 2);
  m_levels[0].pxToUnits = base;
  m_levels[0].unitsToPx = base.inverse();
  // The inverse is kept as a linear part and an offset because a ray's direction takes the linear
  // part alone, while its origin needs both.
  m_unitsToPixelLinear = base.topLeftCorner<2, 2>().inverse();
  m_unitsToPixelOffset = -m_unitsToPixelLinear * base.block<2, 1>(0, 2);
  // These sides are placeholders above level 0 until buildOverviews fills them in.
  m_cellSide.assign(m_levels.size(), 1.0);
  m_inverseCellSide.assign(m_levels.size(), 1.0);
}

SingleTileOcclusionChecker::SingleTileOcclusionChecker(std::size_t levelCount,
                                                       const ElevationTile& heights,
                                                       const Eigen::Matrix3d& pxToUnits,
                                                       long columnOffset, long rowOffset)
    : SingleTileOcclusionChecker(levelCount, ElevationTile(heights), pxToUnits, columnOffset,
                                 rowOffset) {}

SingleTileOcclusionChecker::SingleTileOcclusionChecker(std::size_t levelCount,
                                                       ElevationTile&& heights,
                                                       const Eigen::Matrix3d& pxToUnits,
                                                       long columnOffset, long rowOffset)
    : SingleTileOcclusionChecker(levelCount, pxToUnits, columnOffset, rowOffset) {
  setHeights(std::move(heights));
}

// Replaces level 0 only. The overviews still describe the former heights, or are empty, until
// buildOverviews runs again.
void SingleTileOcclusionChecker::setHeights(ElevationTile&& heights) {
  // A hole of the DSM would block every ray across it if it stayed NaN.
  heights = heights.isFinite().select(heights, kNoHeight);
  m_levels[0].heights = std::move(heights);
  // Bounds the march of checkRay: a tile of 512 by 256 pixels allows 5120 steps after the first.
  m_maxSteps = 10 * std::max(m_levels[0].heights.rows(), m_levels[0].heights.cols());
}

// Each coarse cell holds the highest value of its factor by factor block, so a ray that clears the
// cell clears everything beneath it. This must run before checkRay when there are levels above 0:
// the march starts at the coarsest one, and an empty level has no cell that could stop a ray.
void SingleTileOcclusionChecker::buildOverviews(long factor, unsigned long threads) {
  double side = 1.0;
  for (std::size_t i = 1; i < m_levels.size(); ++i) {
    const ElevationTile& fine = m_levels[i - 1].heights;
    ElevationTile& coarse = m_levels[i].heights;
    // Rounds up so that a partial block at the edge keeps its cell: 10 rows at factor 4 give 3
    // rows, the last covering 2.
    coarse.resize((fine.rows() + factor - 1) / factor, (fine.cols() + factor - 1) / factor);
    utils::DynamicIndices<std::int64_t> rows([](float) { return true; },
                                             static_cast<std::uint64_t>(coarse.rows()));
    // Only the rows of one level are shared out, each written by a single worker; a level reads
    // the one below it, so the levels themselves follow one another.
    runOnWorkerThreads(std::max(1ul, threads), [&] {
      std::int64_t r = 0;
      while (rows.next(r)) {
        const Eigen::Index firstRow = r * factor;
        const Eigen::Index lastRow = std::min<Eigen::Index>(firstRow + factor, fine.rows());
        for (Eigen::Index c = 0; c < coarse.cols(); ++c) {
          const Eigen::Index firstCol = c * factor;
          const Eigen::Index lastCol = std::min<Eigen::Index>(firstCol + factor, fine.cols());
          float highest = kNoHeight;
          bool first = true;
          for (Eigen::Index y = firstRow; y < lastRow; ++y) {
            for (Eigen::Index x = firstCol; x < lastCol; ++x) {
              float v = fine(y, x);
              if (std::isinf(v)) v = kNoHeight;
              // The first cell is taken whatever its value, so the starting kNoHeight never
              // competes with the heights of the block.
              if (first || !(v <= highest)) highest = v;
              first = false;
            }
          }
          coarse(r, c) = highest;
        }
      }
    });
    // The translation stays as it is, since the first cells of all levels share one corner.
    Eigen::Matrix3d matrix = m_levels[i - 1].pxToUnits;
    matrix(0, 0) *= static_cast<double>(factor);
    matrix(1, 1) *= static_cast<double>(factor);
    m_levels[i].pxToUnits = matrix;
    m_levels[i].unitsToPx = matrix.inverse();
    side *= static_cast<double>(factor);
    // Sides are in level 0 pixels, the coordinates in which checkRay marches on every level.
    m_cellSide[i] = side;
    m_inverseCellSide[i] = 1.0 / side;
  }
}

// Starts at the coarsest level and moves on past a cell whose maximum lies below the ray;
// otherwise it looks at the same spot one level finer. Only a level 0 cell can report occlusion,
// so the overviews save steps without blocking a ray themselves.
OcclusionResult SingleTileOcclusionChecker::checkRay(Eigen::Vector3d a, Eigen::Vector3d b,
                                                     bool spareLowerEnd) const {
  // The march relies on a ray that never rises: its height where it leaves a cell is then its
  // lowest over that cell.
  if (a.z() < b.z()) std::swap(a, b);
  const double length = (b.head<2>() - a.head<2>()).norm();
  // A vertical ray crosses no cells, and its direction below would divide by zero.
  if (length < 1e-12) return OcclusionResult::VISIBLE;
  const Eigen::Vector3d direction = (b - a) / length;  // a horizontal part of unit length
  // The ray is p(t) = origin + t velocity in level-0 pixels, at height a.z + t direction.z,
  // t in projected units along the horizontal.
  const Eigen::Vector2d origin = m_unitsToPixelLinear * a.head<2>() + m_unitsToPixelOffset;
  const Eigen::Vector2d velocity = m_unitsToPixelLinear * direction.head<2>();
  // A nudge of a thousandth of a pixel past each border, so that truncation lands in the next
  // cell. Without it the march could stand still on a border line.
  const double step = 0.001 * m_pixelSize;
  // Heights are tested up to here: short of the lower end by one pixel when it is spared.
  const double stop = spareLowerEnd ? length - m_pixelSize : length;

  // Only the stretch over the tile can be blocked by it.
  const ElevationTile& finest = m_levels[0].heights;
  const auto [enterX, leaveX] = span(origin.x(), velocity.x(), 0.0, double(finest.cols()));
  const auto [enterY, leaveY] = span(origin.y(), velocity.y(), 0.0, double(finest.rows()));
  const double enter = std::max({0.0, enterX, enterY});
  // Sparing the end shortens the ray: a length of 10 with pixels of 0.5 is tested up to 9.5. A
  // spared ray shorter than a pixel gets a negative stop, so the interval is empty and the answer
  // is visible.
  const double leave = std::min({stop, leaveX, leaveY});
  if (!(enter < leave)) return OcclusionResult::VISIBLE;

  // The march multiplies where it would divide (by the inverse velocity and cell sides), and
  // truncates to cells: the ray is clipped to the tile, so its coordinates are not negative.
  const double inverseX = 1.0 / velocity.x();
  const double inverseY = 1.0 / velocity.y();
  // The cell border ahead, as an offset in cells from the cell's first line.
  const long aheadX = velocity.x() > 0.0 ? 1 : 0;
  const long aheadY = velocity.y() > 0.0 ? 1 : 0;
  const std::size_t top = m_levels.size() - 1;
  std::size_t level = top;
  double t = enter;
  // Going one level finer uses up a step just as moving ahead does.
  for (long steps = 0; steps <= m_maxSteps; ++steps) {
    if (!(t < leave)) return OcclusionResult::VISIBLE;
    const double x = origin.x() + t * velocity.x();
    const double y = origin.y() + t * velocity.y();
    const double side = m_cellSide[level];
    const auto column = static_cast<long>(x * m_inverseCellSide[level]);
    const auto row = static_cast<long>(y * m_inverseCellSide[level]);
    // Distance to the next vertical border, in units. On level 1 with side 4, x = 5 and a velocity
    // of 2 pixels per unit, the column is 1, the border ahead lies at 8 and the distance is (8 -
    // 5) / 2 = 1.5. An axis without motion never provides the exit.
    const double toX =
        velocity.x() != 0.0 ? (double(column + aheadX) * side - x) * inverseX : kInfinity;
    const double toY =
        velocity.y() != 0.0 ? (double(row + aheadY) * side - y) * inverseY : kInfinity;
    // Rounding can put the border slightly behind the ray; the floor of 0 keeps the march from
    // going backwards.
    const double exit = t + std::max(0.0, std::min(toX, toY));
    const ElevationTile& heights = m_levels[level].heights;
    // The nudge can carry the position just beyond the right or bottom edge, where there is no
    // cell to read; that stretch counts as clear.
    if (column < heights.cols() && row < heights.rows()) {
      // The ray descends, so it runs lowest over the cell where it leaves it.
      const auto lowest = static_cast<float>(a.z() + std::min(exit, stop) * direction.z());
      // A ray that exactly touches the height counts as blocked, since only a strictly higher one
      // passes.
      if (!(lowest > heights(row, column))) {
        if (level == 0) return OcclusionResult::OCCLUDED;
        // The ray up to here has cleared finer cells already: go on one level finer.
        --level;
        continue;
      }
    }
    t = exit + step;
    // Back up to the coarsest block the ray has just entered: the blocks are nested, so the
    // ray entered a new block of a level when its cell there changed.
    const double nextX = origin.x() + t * velocity.x();
    const double nextY = origin.y() + t * velocity.y();
    // Going from x = 15.9 to 16.001 within one row changes the cell of side 4 (3 to 4) and of side
    // 16 (0 to 1) but not of side 64, so the march goes on at level 2.
    while (level < top) {
      const double inverseSide = m_inverseCellSide[level + 1];
      if (static_cast<long>(nextX * inverseSide) == static_cast<long>(x * inverseSide) &&
          static_cast<long>(nextY * inverseSide) == static_cast<long>(y * inverseSide)) {
        break;
      }
      ++level;
    }
  }
  // Running out of steps counts as visible, whereas running out of tiles in the mosaic test counts
  // as occluded.
  return OcclusionResult::VISIBLE;
}

CheckerData::CheckerData(long id, ElevationTile&& heights, const Eigen::Matrix3d& pxToUnits,
                         long columnOffset, long rowOffset)
    : tileId(id), checker(kCacheLevels, std::move(heights), pxToUnits, columnOffset, rowOffset) {}

MultiTileOcclusionChecker::MultiTileOcclusionChecker(const Eigen::Matrix3d& pxToUnits,
                                                     long tileSize, long mosaicColumns,
                                                     const TileLoader& tileLoader)
    : m_tileLoader(tileLoader), m_pxToUnits(pxToUnits / pxToUnits(2, 2)), m_tileSize(tileSize) {
  if (tileSize < 1) {
    throw InvalidInputError("The DSM tile size must be at least 1 pixel (got " +
                            std::to_string(tileSize) + ")");
  }
  // Maps tile indices to units: the linear part grows by the tile size while the origin stays, so
  // tile (c, r) starts at pixel (c * size, r * size).
  m_tileToUnits = m_pxToUnits;
  m_tileToUnits.topLeftCorner<2, 2>() *= static_cast<double>(tileSize);
  m_unitsToTile = m_tileToUnits.inverse();
  m_borderStep = 0.001 * (std::abs(m_pxToUnits(0, 0)) + std::abs(m_pxToUnits(1, 1))) / 2.0;
  // Rounds up, so 2500 columns in tiles of 1000 make 3 tiles. The minimum of 1 keeps column 0
  // inside even for an empty mosaic.
  m_tilesPerRow = std::max(1L, (mosaicColumns + tileSize - 1) / tileSize);
}

MultiTileOcclusionChecker::~MultiTileOcclusionChecker() {
  if (m_tooLongRays > 0) {
    QUARN_LOG(log::LogLevel::NOTICE) << m_tooLongRays << " rays crossed more than "
                                     << kMaxTilePasses << " DSM tiles and were counted as occluded";
  }
}

void MultiTileOcclusionChecker::setEnabled(bool enabled) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_enabled = enabled;
  // Enabling again starts from an empty cache, so the tiles have to be loaded anew.
  if (!enabled) m_cache.clear();
}

bool MultiTileOcclusionChecker::enabled() const { return m_enabled; }

image::PixelCoord MultiTileOcclusionChecker::tileOf(const Eigen::Vector3d& point) const {
  const Eigen::Vector2d grid =
      (m_unitsToTile * Eigen::Vector3d(point.x(), point.y(), 1.0)).hnormalized();
  // Down, not towards zero: just beyond the left or top border is outside, not tile 0.
  return {static_cast<long>(std::floor(grid.x())), static_cast<long>(std::floor(grid.y()))};
}

bool MultiTileOcclusionChecker::insideMosaic(const image::PixelCoord& tile) const {
  // There is no bound on the rows below, because the constructor is told only the mosaic's column
  // count.
  return tile.x() >= 0 && tile.x() < m_tilesPerRow && tile.y() >= 0;
}

Eigen::Vector3d MultiTileOcclusionChecker::tileExit(const image::PixelCoord& tile,
                                                    const Eigen::Vector3d& point,
                                                    const Eigen::Vector3d& direction) const {
  return computeCellExit(tile, point, direction, m_tileToUnits);
}

// Lists the mosaic tiles from a to b, in the order met, for loadTiles to fetch before the ray is
// tested. Disabled, it lists none.
std::vector<long> MultiTileOcclusionChecker::tileIdsForRay(const Eigen::Vector3d& a,
                                                           const Eigen::Vector3d& b) const {
  std::vector<long> ids;
  if (!m_enabled) return ids;
  const double length = (b.head<2>() - a.head<2>()).norm();
  // For a vertical ray this divides by almost nothing or zero, but the loop stops after its first
  // tile, before the direction is used.
  const Eigen::Vector3d direction = (b - a) / length;
  const image::PixelCoord last = tileOf(b);
  Eigen::Vector3d point = a;
  for (int pass = 0; pass < kMaxTilePasses; ++pass) {
    const image::PixelCoord tile = tileOf(point);
    // Comparing with the last id is enough to avoid repeats, as a straight ray does not come back
    // to a tile it has left.
    if (insideMosaic(tile) && (ids.empty() || ids.back() != tileIdOf(tile))) {
      ids.push_back(tileIdOf(tile));
    }
    if (tile == last || length < 1e-12) break;
    point = tileExit(tile, point, direction) + m_borderStep * direction;
  }
  return ids;
}

OcclusionResult MultiTileOcclusionChecker::checkRay(const Eigen::Vector3d& from,
                                                    const Eigen::Vector3d& to) const {
  if (!m_enabled) return OcclusionResult::VISIBLE;
  // From the higher point down, so that only the last piece, at the lower point, spares its
  // end; every other piece is tested up to the tile border.
  Eigen::Vector3d a = from;
  Eigen::Vector3d b = to;
  if (a.z() < b.z()) std::swap(a, b);
  const double length = (b.head<2>() - a.head<2>()).norm();
  if (length < 1e-12) return OcclusionResult::VISIBLE;
  const Eigen::Vector3d direction = (b - a) / length;
  const image::PixelCoord last = tileOf(b);
  int pass = 0;
  for (; pass < kMaxTilePasses; ++pass) {
    const image::PixelCoord tile = tileOf(a);
    if (tile == last) break;
    const Eigen::Vector3d exit = tileExit(tile, a, direction);
    // A point already on the border it leaves by gives a piece without length, and tiles outside
    // the mosaic hold no heights; both are passed over.
    if (exit != a && insideMosaic(tile)) {
      const SingleTileOcclusionChecker* checker = getCheckerInCache(tile);
      // A tile that is not in the cache blocks nothing here, so the answer depends on loadTiles
      // having fetched the ray's tiles.
      if (checker && checker->checkRay(a, exit, false) == OcclusionResult::OCCLUDED) {
        return OcclusionResult::OCCLUDED;
      }
    }
    // The nudge puts the next piece inside the neighbouring tile; tileOf would otherwise be free
    // to return the same tile again.
    a = exit + m_borderStep * direction;
  }
  if (pass == kMaxTilePasses) {
    ++m_tooLongRays;
    return OcclusionResult::OCCLUDED;
  }
  if (!insideMosaic(last)) return OcclusionResult::VISIBLE;
  const SingleTileOcclusionChecker* checker = getCheckerInCache(last);
  if (!checker) {
    QUARN_LOG(log::LogLevel::WARNING) << "Current dsm tile not in cache";
    return OcclusionResult::VISIBLE;
  }
  return checker->checkRay(a, b);
}

MultiTileOcclusionChecker::Cache::const_iterator MultiTileOcclusionChecker::findTileInCache(
    long tileId) const {
  return std::find_if(m_cache.begin(), m_cache.end(),
                      [tileId](const CheckerData& entry) { return entry.tileId == tileId; });
}

const SingleTileOcclusionChecker* MultiTileOcclusionChecker::getCheckerInCache(
    const image::PixelCoord& tile) const {
  const long id = tileIdOf(tile);
  const auto found = findTileInCache(id);
  // The pointer leads into a list entry: it survives other entries being added or moved, but not
  // the eviction of its own tile or the clearing of the cache.
  if (found != m_cache.end()) return &found->checker;
  reportMissingTile(id, tile);
  return nullptr;
}

void MultiTileOcclusionChecker::reportMissingTile(long tileId,
                                                  const image::PixelCoord& tile) const {
  // Checked first, so that below debug level a missing tile costs neither a lock nor an entry in
  // the set.
  if (log::getLogLevel() < log::LogLevel::DEBUG) return;
  {
    // A mutex of its own is needed because getOcclusionPyramid gets here while holding m_mutex,
    // which cannot be locked twice by one thread.
    const std::lock_guard<std::mutex> lock(m_reportMutex);
    if (!m_reportedMissing.insert(tileId).second) return;
  }
  QUARN_LOG(log::LogLevel::DEBUG) << "Dsm tile not in cache " << tileId << " / " << tile;
}

void MultiTileOcclusionChecker::moveTilesToCacheFront(const std::unordered_set<long>& tileIds) {
  for (const long id : tileIds) {
    const auto found = findTileInCache(id);
    // Splicing relinks the entry without copying its rasters. The caller holds m_mutex.
    if (found != m_cache.end()) m_cache.splice(m_cache.begin(), m_cache, found);
  }
}

CheckerData MultiTileOcclusionChecker::makeChecker(const image::PixelCoord& tile) const {
  ElevationTile heights;
  m_tileLoader(tile.x(), tile.y(), heights);
  CheckerData data(tileIdOf(tile), std::move(heights), m_pxToUnits, tile.x() * m_tileSize,
                   tile.y() * m_tileSize);
  // One thread per tile is enough, as loadTiles already spreads the tiles over its workers. The
  // offsets above are in mosaic pixels: tile (2, 1) of size 1000 starts at column 2000, row 1000.
  data.checker.buildOverviews(kCacheFactor, 1);
  return data;
}

void MultiTileOcclusionChecker::loadCheckerThreadSafe(const image::PixelCoord& tile) {
  // Reading and building happen before the lock is taken, so that workers load in parallel; the
  // cache is therefore searched again below in case the tile has arrived meanwhile.
  CheckerData data = makeChecker(tile);
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (findTileInCache(data.tileId) == m_cache.end()) {
      // The back holds the tiles requested longest ago. With a capacity of 4 and a request for one
      // cached and two new tiles, the cached one moves to the front and the two new ones push out
      // the last two of the other three.
      if (m_cache.size() >= m_cacheCapacity) m_cache.pop_back();
      m_cache.push_front(std::move(data));
      return;
    }
  }
  // logged outside the cache's lock, which no log callback should run under
  QUARN_LOG(log::LogLevel::INFO) << "Trying to load tile already in occlusion cache";
}

void MultiTileOcclusionChecker::loadTiles(const std::vector<long>& tileIds, unsigned long threads) {
  std::vector<std::int64_t> toLoad;
  bool grown = false;
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_enabled) return;
    std::unordered_set<long> cached;
    std::unordered_set<long> missing;
    for (const long id : tileIds) {
      if (id < 0) continue;
      if (findTileInCache(id) != m_cache.end()) {
        // Being a set, this also absorbs repeated ids, and the branch below queues each missing
        // tile once.
        cached.insert(id);
      } else if (missing.insert(id).second) {
        toLoad.push_back(id);
      }
    }
    // The capacity only ever grows, and counts repeated and negative ids too, so it is never too
    // small for the request.
    grown = m_cacheCapacity < tileIds.size();
    if (grown) m_cacheCapacity = tileIds.size();
    // The tiles of this request stay; eviction takes only tiles outside it.
    moveTilesToCacheFront(cached);
  }
  if (grown)
    QUARN_LOG(log::LogLevel::DEBUG) << "Increasing occlusion cache size to " << tileIds.size();
  if (toLoad.empty()) return;
  utils::DynamicIndices<std::int64_t> pool;
  pool.reset(toLoad);
  runOnWorkerThreads(std::min<unsigned long>(std::max(1ul, threads), toLoad.size()), [&] {
    std::int64_t id = 0;
    while (pool.next(id)) loadCheckerThreadSafe(tileOfId(id));
  });
}

bool MultiTileOcclusionChecker::copyTileToArray(long column, long row,
                                                ElevationTile& heights) const {
  // Held through the copy, so that the entry cannot be evicted while its heights are read. When
  // the tile is not cached, the output is left untouched.
  const std::lock_guard<std::mutex> lock(m_mutex);
  const auto found = findTileInCache(tileIdOf({column, row}));
  if (found == m_cache.end()) return false;
  const ElevationTile& cached = found->checker.getOverview(0);
  heights = (cached == SingleTileOcclusionChecker::kNoHeight)
                .select(std::numeric_limits<float>::quiet_NaN(), cached);
  return true;
}

OcclusionPyramidData MultiTileOcclusionChecker::getOcclusionPyramid(long tileId) const {
  OcclusionPyramidData pyramid;
  if (tileId < 0) return pyramid;
  const image::PixelCoord tile = tileOfId(tileId);
  const SingleTileOcclusionChecker* checker = nullptr;
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    checker = getCheckerInCache(tile);
  }
  // Keeps a checker built just for this call alive until its levels are copied. It does not enter
  // the cache, so asking for a pyramid evicts no tile.
  std::optional<CheckerData> loaded;
  if (!checker) {
    loaded.emplace(makeChecker(tile));
    checker = &loaded->checker;
  }
  for (std::size_t level = 0; level < checker->levelCount(); ++level) {
    const ElevationTile& heights = checker->getOverview(level);
    image::Image<float> image;
    image.allocate(1, heights.rows(), heights.cols(), false);
    image.layers[0].data = (heights == SingleTileOcclusionChecker::kNoHeight)
                               .select(std::numeric_limits<float>::quiet_NaN(), heights);
    pyramid.levels.push_back(std::move(image));
    // Images and matrices are pushed in step, so index i of both lists belongs to the same level,
    // the finest first.
    pyramid.pxToUnits.push_back(checker->getPxToUnitsMatrix(level));
  }
  return pyramid;
}

}  // namespace quarn::stitching
