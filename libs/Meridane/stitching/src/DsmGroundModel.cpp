/*
 * Provides the ground heights of one tile and answers occlusion queries through an optional
 * checker. The constructor loads heights from the tile function, replaces them by a rasterised
 * mesh if there is one with vertices, and then fills enclosed holes. Holes that touch the tile's
 * edge are judged in a wider window, built from the mesh or from the neighbouring tiles.
 * Rasterising is shared among threads that each remember their last face. saveVrtFiles stands
 * apart and writes one mosaic file per group of tiles.
 */
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <mutex>
#include <thread>

#include <Eigen/Geometry>

#include "Common/imageio/include/imageio/TiffWriter.h"
#include "Common/utils/DynamicIndices.h"
#include "Common/utils/Log.h"
#include "Meridane/stitching/include/stitching/ElevationHoles.h"
#include "Velmora/sys/System.h"

namespace quarn::stitching {

namespace {

constexpr float kNoElevation = std::numeric_limits<float>::quiet_NaN();

// The face last found by a worker: neighbouring pixels mostly lie on it, so it is tested first
// without a look-up, and its plane is kept as z = offset + slopeX x + slopeY y.
struct FaceCache {
  // Zero means that no face is loaded, the same value locateFace returns when it finds none.
  std::uint64_t id = 0;
  Eigen::Vector2d p0, p1, p2;
  double offset = 0.0, slopeX = 0.0, slopeY = 0.0;

  void load(const surface::GroundMesh& mesh, std::uint64_t faceId) {
    const surface::GroundMesh::Face& face = mesh.faces().at(faceId);
    const Eigen::Vector3d& a = mesh.vertices()[face.vertices[0]].payload.position;
    const Eigen::Vector3d& b = mesh.vertices()[face.vertices[1]].payload.position;
    const Eigen::Vector3d& c = mesh.vertices()[face.vertices[2]].payload.position;
    Eigen::Vector3d normal = (b - a).cross(c - a);
    if (normal.norm() > 0.0) normal.normalize();
    id = faceId;
    p0 = a.head<2>();
    p1 = b.head<2>();
    p2 = c.head<2>();
    // The plane satisfies normal.dot(p) = normal.dot(a), solved here for z. Corners (0,0,10),
    // (1,0,12) and (0,1,10) have a normal along (-2,0,1), which gives offset 10, slopeX 2 and
    // slopeY 0, so z = 10 + 2x.
    offset = normal.dot(a) / normal.z();
    slopeX = -normal.x() / normal.z();
    slopeY = -normal.y() / normal.z();
  }
  // The walk's own test: on no side's outer half-plane.
  bool holds(const Eigen::Vector2d& q) const {
    const auto cross2 = [](const Eigen::Vector2d& u, const Eigen::Vector2d& v) {
      return u.x() * v.y() - u.y() * v.x();
    };
    // The corners have to run counter-clockwise in x and y, since the inside is taken to lie left
    // of each side. A point exactly on a side gives 0 and is held.
    return id != 0 && !(cross2(p1 - p0, q - p0) < 0.0) && !(cross2(p2 - p1, q - p1) < 0.0) &&
           !(cross2(p0 - p2, q - p2) < 0.0);
  }
  float elevation(const Eigen::Vector2d& q) const {
    return static_cast<float>(offset + slopeX * q.x() + slopeY * q.y());
  }
};

}  // namespace

// The model keeps pointers to the tile function and the cameras, so input and cameras must outlive
// it. A tile that cannot be loaded is only logged, and construction goes on.
DsmGroundModel::DsmGroundModel(const DsmGroundModelInputData& input, const CameraMap& cameras,
                               const Eigen::Matrix3d& pxToUnits, const Tiler::TileInfo& tile)
    : m_mesh(input.mesh),
      m_tileFunction(&input.dsmTileFunction),
      m_cameras(&cameras),
      m_pxToUnits(pxToUnits),
      m_tile(tile),
      m_occlusionChecker(input.occlusionChecker) {
  if (tile.height > 0 && tile.width > 0 && *m_tileFunction && !(*m_tileFunction)(tile, m_dsm)) {
    QUARN_LOG(log::LogLevel::VERBOSE)
        << "Could not load DSM at " << tile.colOffset << " " << tile.rowOffset;
  }
  if (m_mesh && !m_mesh->vertices().empty()) {
    // The mesh takes precedence: whatever the tile function loaded is overwritten here.
    m_dsm.resize(std::max(0L, tile.height), std::max(0L, tile.width));
    buildDsm();
  }
  fillHoles(input.tileSize);
}

void DsmGroundModel::fillHoles(long tileSize) {
  // A tile without a single finite height has nothing to interpolate from and keeps its no-data.
  if (m_dsm.size() == 0 || m_dsm.allFinite() || !m_dsm.isFinite().any()) return;
  const Eigen::Index rows = m_dsm.rows();
  const Eigen::Index cols = m_dsm.cols();
  const bool edgeNoData = !m_dsm.row(0).allFinite() || !m_dsm.row(rows - 1).allFinite() ||
                          !m_dsm.col(0).allFinite() || !m_dsm.col(cols - 1).allFinite();
  const bool fromMesh = m_mesh && !m_mesh->vertices().empty();
  // When the edge is complete, every hole lies wholly inside the tile and no neighbour is needed.
  // The same local fill serves when there is neither a mesh nor a usable tile function to look
  // further with.
  if (!edgeNoData || (!fromMesh && (tileSize <= 0 || !*m_tileFunction))) {
    fillEnclosedNoData(m_dsm);
    return;
  }
  // No-data on the tile's edge may be a hole that goes on into the next tiles: follow it there.
  const long top = std::min(kHoleMargin, m_tile.rowOffset);
  const long left = std::min(kHoleMargin, m_tile.colOffset);
  const Tiler::TileInfo window{m_tile.rowOffset - top, m_tile.colOffset - left,
                               top + m_tile.height + kHoleMargin,
                               left + m_tile.width + kHoleMargin};
  ElevationTile around;
  if (fromMesh) {
    rasterise(window, around);
  } else {
    // Neighbours that do not load leave these NaN cells behind, so a hole reaching them counts as
    // open and is not filled.
    around.setConstant(window.height, window.width, kNoElevation);
    for (long dr = -1; dr <= 1; ++dr) {
      for (long dc = -1; dc <= 1; ++dc) {
        const Tiler::TileInfo next{m_tile.rowOffset + dr * tileSize,
                                   m_tile.colOffset + dc * tileSize, tileSize, tileSize};
        if (next.rowOffset < 0 || next.colOffset < 0) continue;
        ElevationTile heights;
        if (dr == 0 && dc == 0) {
          // The tile's own heights are already at hand and need no second load.
          heights = m_dsm;
        } else if (!(*m_tileFunction)(next, heights)) {
          continue;
        }
        // the part of the neighbour inside the window
        const long r0 = std::max(next.rowOffset, window.rowOffset);
        const long c0 = std::max(next.colOffset, window.colOffset);
        const long r1 = std::min(next.rowOffset + static_cast<long>(heights.rows()),
                                 window.rowOffset + window.height);
        const long c1 = std::min(next.colOffset + static_cast<long>(heights.cols()),
                                 window.colOffset + window.width);
        if (r1 <= r0 || c1 <= c0) continue;
        // Both blocks cover the same mosaic cells, each counted from its own origin. For tiles of
        // 512 and a window starting at row 448, the tile at row 0 gives its rows 448 to 511 to
        // window rows 0 to 63.
        around.block(r0 - window.rowOffset, c0 - window.colOffset, r1 - r0, c1 - c0) =
            heights.block(r0 - next.rowOffset, c0 - next.colOffset, r1 - r0, c1 - c0);
      }
    }
  }
  // Only the tile's own part is taken back, from behind the margin. A hole that still reaches the
  // window's border stays no-data.
  if (fillEnclosedNoData(around) > 0) m_dsm = around.block(top, left, rows, cols);
}

void DsmGroundModel::buildDsm() { rasterise(m_tile, m_dsm); }

void DsmGroundModel::rasterise(const Tiler::TileInfo& window, ElevationTile& heights) const {
  heights.resize(std::max(0L, window.height), std::max(0L, window.width));
  if (heights.size() == 0) return;
  utils::DynamicIndices<std::int64_t> rows([](float) { return true; },
                                           static_cast<std::uint64_t>(heights.rows()));
  // An exception leaving a thread function would end the program, so the first one is kept and
  // rethrown on the calling thread after all workers have been joined.
  std::mutex failureMutex;
  std::exception_ptr failure;
  const auto worker = [&] {
    try {
      FaceCache last;
      std::int64_t row = 0;
      while (rows.next(row)) {
        for (Eigen::Index col = 0; col < heights.cols(); ++col) {
          // Heights belong to pixel centres, hence the half pixel: column 0 of a window at column
          // offset 100 is sampled at 100.5.
          const Eigen::Vector3d pixel(double(col + window.colOffset) + 0.5,
                                      double(row + window.rowOffset) + 0.5, 1.0);
          const Eigen::Vector2d ground = (m_pxToUnits * pixel).hnormalized();
          if (!last.holds(ground)) {
            // The last face also serves as the hint for the search. It survives a miss and a
            // change of row, as last is only replaced when a face is found.
            const std::uint64_t face = surface::locateFace(*m_mesh, ground, last.id);
            if (face == 0) {
              heights(row, col) = kNoElevation;
              continue;
            }
            last.load(*m_mesh, face);
          }
          heights(row, col) = last.elevation(ground);
        }
      }
    } catch (...) {
      const std::lock_guard<std::mutex> lock(failureMutex);
      if (!failure) failure = std::current_exception();
    }
  };
  const std::uint64_t threads = velmora::sys::system::usableProcessors();
  if (threads == 1) {
    worker();
  } else {
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (std::uint64_t i = 0; i < threads; ++i) workers.emplace_back(worker);
    for (std::thread& thread : workers) thread.join();
  }
  if (failure) std::rethrow_exception(failure);
}

void DsmGroundModel::prepareOcclusionCache(const std::vector<long>& tileIds,
                                           unsigned long threads) {
  if (m_occlusionChecker) m_occlusionChecker->loadTiles(tileIds, threads);
}

// Without a checker nothing counts as occluded, and the queries below return empty results.
bool DsmGroundModel::isOccluded(const Eigen::Vector3d& from, const Eigen::Vector3d& to) const {
  return m_occlusionChecker && m_occlusionChecker->checkRay(from, to) == OcclusionResult::OCCLUDED;
}

OcclusionPyramidData DsmGroundModel::getOcclusionPyramid(long tileId) const {
  return m_occlusionChecker ? m_occlusionChecker->getOcclusionPyramid(tileId)
                            : OcclusionPyramidData{};
}

std::vector<long> DsmGroundModel::getTileIdsForRay(const Eigen::Vector3d& from,
                                                   const Eigen::Vector3d& to) const {
  return m_occlusionChecker ? m_occlusionChecker->tileIdsForRay(from, to) : std::vector<long>{};
}

// File names carry the group's index, so skipped groups leave gaps: group 2 of "ortho" in "out"
// becomes "out/ortho_2.vrt". A failed file is logged and the other groups are still written.
void saveVrtFiles(const std::vector<std::vector<std::string>>& fileGroups,
                  const std::string& folder, const std::string& name) {
  for (std::size_t group = 0; group < fileGroups.size(); ++group) {
    // no tile of the group was written: the file of its name is not this run's
    if (fileGroups[group].empty()) continue;
    const std::string path = folder + "/" + name + "_" + std::to_string(group) + ".vrt";
    std::error_code ignored;
    // Removing the old file first keeps a failed write from leaving an earlier mosaic under this
    // name. The error code overload reports trouble without throwing.
    std::filesystem::remove(path, ignored);
    if (!imageio::makeVrtImageFile(path, fileGroups[group])) {
      QUARN_LOG(log::LogLevel::WARNING) << "Could not write the VRT mosaic " << path;
    }
  }
}

}  // namespace quarn::stitching
