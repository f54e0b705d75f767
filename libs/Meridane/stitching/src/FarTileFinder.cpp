#include "Meridane/stitching/include/stitching/FarTileFinder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/utils/Log.h"

namespace quarn::stitching {
namespace {

// Samples along one direction of a footprint: the longer of its two edges in that direction
// cut into pieces no longer than `spacing` pixels (at least one piece).
long sampleCount(const Eigen::Vector3d& a0, const Eigen::Vector3d& a1, const Eigen::Vector3d& b0,
                 const Eigen::Vector3d& b1, double gsd, double spacing) {
  const double length = std::max((a1 - a0).head<2>().norm(), (b1 - b0).head<2>().norm());
  const double count = std::ceil(length / gsd / spacing);
  return count < 2.0 ? 1 : static_cast<long>(count);
}

}  // namespace

FarTileFinder::FarTileFinder(const CameraMap& cameras, const surface::GroundMesh& mesh,
                             const Tiler& tiler, long tileRows, long tileCols)
    : m_tileRows(tileRows),
      m_tileCols(tileCols),
      m_halfDiagonalSquared(0.25 * (static_cast<double>(tileRows) * static_cast<double>(tileRows) +
                                    static_cast<double>(tileCols) * static_cast<double>(tileCols))),
      m_query(m_tree) {
  QUARN_LOG(log::LogLevel::DEBUG) << "Creating FarTileFinder";
  const Eigen::Matrix3d pxToUnits = tiler.getPxToUnitsMatrix();
  const Eigen::Matrix3d unitsToPx = pxToUnits.inverse();
  const double gsd = geoimage::getGsd(pxToUnits);
  const auto footprints = getImageCornersInMesh(cameras, mesh);
  QUARN_LOG(log::LogLevel::DEBUG) << "FarTileFinder using " << footprints.size() << " images";
  m_enabled = !footprints.empty();

  const double spacing = std::sqrt(m_halfDiagonalSquared);
  for (const std::array<Eigen::Vector3d, 4>& c : footprints) {
    // s runs across the columns (edges c0-c1 and c3-c2), t across the rows (c0-c3 and c1-c2),
    // each spaced by its own edge length so that long sides of wide images are sampled as
    // densely as short ones.
    const long ns = sampleCount(c[0], c[1], c[3], c[2], gsd, spacing);
    const long nt = sampleCount(c[0], c[3], c[1], c[2], gsd, spacing);
    for (long i = 0; i <= ns; ++i) {
      const double s = static_cast<double>(i) / static_cast<double>(ns);
      for (long j = 0; j <= nt; ++j) {
        const double t = static_cast<double>(j) / static_cast<double>(nt);
        const Eigen::Vector2d ground = (s * t * c[0] + (1.0 - s) * t * c[1] + s * (1.0 - t) * c[3] +
                                        (1.0 - s) * (1.0 - t) * c[2])
                                           .head<2>();
        const Eigen::Vector3d pixel = unitsToPx * ground.homogeneous();
        m_tree.insert(pixel.x() / pixel.z(), pixel.y() / pixel.z(), 0, Tree::Split::DEFERRED);
      }
    }
  }
  m_tree.splitPending();
  QUARN_LOG(log::LogLevel::DEBUG) << "FarTileFinder created " << m_tree.size() << " points";
}

bool FarTileFinder::isNear(long rowOffset, long colOffset, double marginFactor) {
  if (!m_enabled) return true;
  const double x = static_cast<double>(colOffset + m_tileCols / 2);
  const double y = static_cast<double>(rowOffset + m_tileRows / 2);
  return !m_query.nearest(x, y, 1, marginFactor * m_halfDiagonalSquared).empty();
}

std::vector<unsigned long> tilesNearTheCaptures(const CameraMap& cameras,
                                                const surface::GroundMesh& mesh, const Tiler& tiler,
                                                long tileSide, double marginFactor) {
  FarTileFinder finder(cameras, mesh, tiler, tileSide, tileSide);
  std::vector<unsigned long> ids;
  for (unsigned long id = 0; id < tiler.numberTiles(); ++id) {
    const Tiler::TileInfo tile = tiler.getTileInfo(id);
    if (finder.isNear(tile.rowOffset, tile.colOffset, marginFactor)) ids.push_back(id);
  }
  return ids;
}

}  // namespace quarn::stitching
