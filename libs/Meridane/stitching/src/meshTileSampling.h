#pragma once

// The sampling step on the ground mesh: a capture sees a mapped pixel through the homographies
// that the mapping left in the tile's cache.

#include <vector>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/MeshGroundModel.h"
#include "Meridane/stitching/src/tileSampling.h"

namespace quarn::stitching {

template <>
class SampleProjector<MeshGroundModel> {
 public:
  SampleProjector(const MeshGroundModel& groundModel, const CaptureProjector&,
                  unsigned long cameraId)
      : m_groundModel(&groundModel), m_cameraId(cameraId) {}

  bool toBands(long row, long col, std::vector<Eigen::Vector2d>& bandPixels) const {
    return m_groundModel->bandPointsFromTileCache(row, col, m_cameraId, bandPixels);
  }

 private:
  const MeshGroundModel* m_groundModel;
  unsigned long m_cameraId;
};

}  // namespace quarn::stitching
