#pragma once

// Which tile of a run is the last to sample each capture, so that the sampling can let go of a
// capture's images as soon as no later tile will read them.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include <Eigen/Core>
#include <Eigen/LU>

#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::stitching {

// The share of its larger side by which a capture's ground box is widened on every side: room
// for the border between its sampled points, as a capture let go too early is loaded again.
constexpr double kCaptureBoxMargin = 0.1;

// Per enabled capture with a ground box on the mesh's heights, the position in `tileIds` of the
// last tile that box meets; captures whose box meets none get no entry, nor does any capture when
// the mesh has no vertex. A capture missing here is kept for every tile.
inline std::map<unsigned long, std::size_t> lastTilesOfCaptures(
    const CameraMap& cameras, const surface::GroundMesh* mesh, const Tiler& tiler,
    const std::vector<unsigned long>& tileIds) {
  std::map<unsigned long, std::size_t> lastTiles;
  if (!mesh || mesh->vertices().empty()) return lastTiles;
  double lowest = mesh->vertices().front().payload.position.z();
  double highest = lowest;
  for (const auto& vertex : mesh->vertices()) {
    lowest = std::min(lowest, vertex.payload.position.z());
    highest = std::max(highest, vertex.payload.position.z());
  }
  const Eigen::Matrix3d unitsToPx = tiler.getPxToUnitsMatrix().inverse();
  for (const auto& [id, camera] : cameras) {
    if (!camera->enabled()) continue;
    const std::optional<Box> ground = getCaptureGroundBox(*camera, lowest, highest);
    if (!ground) continue;
    const Eigen::Vector2d margin =
        Eigen::Vector2d::Constant(kCaptureBoxMargin * (ground->at(1) - ground->at(0)).maxCoeff());
    const Eigen::Vector2d low = ground->at(0) - margin;
    const Eigen::Vector2d high = ground->at(1) + margin;
    // (column, row) box of the corners in mosaic pixels
    Eigen::Vector2d first = Eigen::Vector2d::Constant(std::numeric_limits<double>::max());
    Eigen::Vector2d last = -first;
    for (const Eigen::Vector2d& corner :
         {low, high, Eigen::Vector2d(low.x(), high.y()), Eigen::Vector2d(high.x(), low.y())}) {
      const Eigen::Vector2d pixel = (unitsToPx * corner.homogeneous()).hnormalized();
      first = first.cwiseMin(pixel);
      last = last.cwiseMax(pixel);
    }
    for (std::size_t position = 0; position < tileIds.size(); ++position) {
      const Tiler::TileInfo tile = tiler.getTileInfo(tileIds[position]);
      const bool meets = first.x() < static_cast<double>(tile.colOffset + tile.width) &&
                         last.x() >= static_cast<double>(tile.colOffset) &&
                         first.y() < static_cast<double>(tile.rowOffset + tile.height) &&
                         last.y() >= static_cast<double>(tile.rowOffset);
      if (meets) lastTiles[id] = position;
    }
  }
  return lastTiles;
}

}  // namespace quarn::stitching
