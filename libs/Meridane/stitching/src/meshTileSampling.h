#pragma once

// The sampling step on the ground mesh: a capture sees a mapped pixel through the face views
// that the mapping left in the tile's model.

#include <vector>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/MeshGroundModel.h"
#include "Meridane/stitching/src/tileSampling.h"

namespace quarn::stitching {

template <>
class SampleProjector<MeshGroundModel> {
 public:
  SampleProjector(const MeshGroundModel& groundModel, const CaptureProjector& projector,
                  unsigned long cameraId)
      : m_camera(&projector.camera()), m_cursor(groundModel, cameraId) {}

  bool toBands(long row, long col, std::vector<Eigen::Vector2d>& bandPixels) const {
    return m_cursor.imagePoint(row, col, m_image) &&
           distortThroughView(*m_camera, m_cursor.view(), m_image, bandPixels);
  }
  // The undistorted capture pixel of the pixel toBands saw last, where the colour balance reads
  // it.
  Eigen::Vector2d capturePixel(long, long) const { return m_image; }

 private:
  const geocamera::GeolocatedCamera* m_camera;
  mutable FaceViewCursor m_cursor;
  mutable Eigen::Vector2d m_image = Eigen::Vector2d::Zero();
};

}  // namespace quarn::stitching
