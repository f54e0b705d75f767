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

#include "Common/imageio/src/geotiffWriterIo/TiffWriter.h"
#include "Common/utils/DynamicIndices.h"
#include "Common/utils/Log.h"

namespace quarn::stitching {

namespace {

constexpr float kNoElevation = std::numeric_limits<float>::quiet_NaN();

// The elevation of the plane of face `faceId` at (x, y).
float elevationOnFace(const surface::GroundMesh& mesh, std::uint64_t faceId, double x, double y) {
  const surface::GroundMesh::Face& face = mesh.faces().at(faceId);
  const Eigen::Vector3d& p0 = mesh.vertices()[face.vertices[0]].payload.position;
  const Eigen::Vector3d& p1 = mesh.vertices()[face.vertices[1]].payload.position;
  const Eigen::Vector3d& p2 = mesh.vertices()[face.vertices[2]].payload.position;
  Eigen::Vector3d normal = (p1 - p0).cross(p2 - p0);
  if (normal.norm() > 0.0) normal.normalize();
  return static_cast<float>((normal.dot(p0) - normal.x() * x - normal.y() * y) / normal.z());
}

}  // namespace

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
    m_dsm.resize(std::max(0L, tile.height), std::max(0L, tile.width));
    buildDsm();
  }
}

void DsmGroundModel::buildDsm() {
  if (m_dsm.size() == 0) return;
  utils::DynamicIndices<std::int64_t> rows([](float) { return true; },
                                           static_cast<std::uint64_t>(m_dsm.rows()));
  std::mutex failureMutex;
  std::exception_ptr failure;
  const auto worker = [&] {
    try {
      std::uint64_t lastFace = 0;
      std::int64_t row = 0;
      while (rows.next(row)) {
        for (Eigen::Index col = 0; col < m_dsm.cols(); ++col) {
          const Eigen::Vector3d pixel(double(col + m_tile.colOffset) + 0.5,
                                      double(row + m_tile.rowOffset) + 0.5, 1.0);
          const Eigen::Vector2d ground = (m_pxToUnits * pixel).hnormalized();
          const std::uint64_t face = surface::locateFace(*m_mesh, ground, lastFace);
          if (face == 0) {
            m_dsm(row, col) = kNoElevation;
            continue;
          }
          lastFace = face;
          m_dsm(row, col) = elevationOnFace(*m_mesh, face, ground.x(), ground.y());
        }
      }
    } catch (...) {
      const std::lock_guard<std::mutex> lock(failureMutex);
      if (!failure) failure = std::current_exception();
    }
  };
  // The platform may report no hardware threads: then one worker.
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  if (threads == 1) {
    worker();
  } else {
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) workers.emplace_back(worker);
    for (std::thread& thread : workers) thread.join();
  }
  if (failure) std::rethrow_exception(failure);
}

void DsmGroundModel::prepareOcclusionCache(const std::vector<long>& tileIds,
                                           unsigned long threads) {
  if (m_occlusionChecker) m_occlusionChecker->loadTiles(tileIds, threads);
}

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

void saveVrtFiles(const std::vector<std::vector<std::string>>& fileGroups,
                  const std::string& folder, const std::string& name) {
  for (std::size_t group = 0; group < fileGroups.size(); ++group) {
    const std::string path = folder + "/" + name + "_" + std::to_string(group) + ".vrt";
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (!imageio::makeVrtImageFile(path, fileGroups[group])) {
      QUARN_LOG(log::LogLevel::WARNING) << "Could not write the VRT mosaic " << path;
    }
  }
}

}  // namespace quarn::stitching
