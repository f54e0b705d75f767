#pragma once

// The colour balance of a mesh tile reads each pixel where the mapping saw it: through the face
// views in the tile's model.

#include <limits>
#include <unordered_map>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/MeshGroundModel.h"
#include "Meridane/stitching/src/balancingBlending.h"

namespace quarn::stitching {

template <>
class BalanceProjector<MeshGroundModel> {
 public:
  BalanceProjector(const MeshGroundModel& groundModel, const CameraMap& cameras)
      : m_groundModel(&groundModel), m_cameras(&cameras) {}

  const geocamera::GeolocatedCamera& camera(unsigned long cameraId) const {
    return *m_cameras->at(cameraId);
  }
  // NaN where the mapping did not see the pixel in the camera.
  Eigen::Vector2d toCapture(unsigned long cameraId, long row, long col) {
    Eigen::Vector2d point = Eigen::Vector2d::Constant(std::numeric_limits<double>::quiet_NaN());
    auto cursor = m_cursors.find(cameraId);
    if (cursor == m_cursors.end())
      cursor = m_cursors.emplace(cameraId, FaceViewCursor(*m_groundModel, cameraId)).first;
    cursor->second.imagePoint(row, col, point);
    return point;
  }

 private:
  const MeshGroundModel* m_groundModel;
  const CameraMap* m_cameras;
  std::unordered_map<unsigned long, FaceViewCursor> m_cursors;
};

}  // namespace quarn::stitching
