#pragma once

// Where a ground point falls in a capture and in each band image of its rig, with the band
// cameras' lenses, rig offsets and rolling shutter. Pure functions of the camera's values, safe
// on any number of threads.

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"

namespace quarn::stitching {

// The undistorted capture pixel of `point`; NaN for a point not in front of the camera.
Eigen::Vector2d projectToCapture(const geocamera::GeolocatedCamera& camera,
                                 const Eigen::Vector3d& point);

// The pixel of `point` in band image `band`; NaN for a point not in front of the band camera
// or when the rolling-shutter read-out time does not settle.
Eigen::Vector2d projectToBand(const geocamera::GeolocatedCamera& camera, std::size_t band,
                              const Eigen::Vector3d& point);

// Fills the capture pixel and one pixel per band image; true when the point lies inside every
// band image (0 <= x <= cols, 0 <= y <= rows), also for a camera without band images.
bool projectToImages(const geocamera::GeolocatedCamera& camera, const Eigen::Vector3d& point,
                     Eigen::Vector2d& capturePixel, std::vector<Eigen::Vector2d>& bandPixels);

// Whether a band pixel lies on the band image of that size, its far borders included.
inline bool insideBandImage(const Eigen::Vector2d& pixel, const image::Dimensions& size) {
  return pixel.x() >= 0.0 && pixel.x() <= static_cast<double>(size.numCols()) && pixel.y() >= 0.0 &&
         pixel.y() <= static_cast<double>(size.numRows());
}

// The projections above for one camera, with what they derive from its pose and rig computed
// once: the same pixels, for the inner loops that project many points into one camera. Holds
// the camera's address; the camera must outlive it and keep its pose.
class CaptureProjector {
 public:
  explicit CaptureProjector(const geocamera::GeolocatedCamera& camera);

  const geocamera::GeolocatedCamera& camera() const { return *m_camera; }
  Eigen::Vector2d toCapture(const Eigen::Vector3d& point) const;
  Eigen::Vector2d toBand(std::size_t band, const Eigen::Vector3d& point) const;
  bool toImages(const Eigen::Vector3d& point, Eigen::Vector2d& capturePixel,
                std::vector<Eigen::Vector2d>& bandPixels) const;
  // The band pixels of toImages alone, for a caller that has the capture pixel; the same answer.
  bool toBandImages(const Eigen::Vector3d& point, std::vector<Eigen::Vector2d>& bandPixels) const;
  // False only when toCapture certainly gives a pixel that rounds off the capture (or none):
  // a cheaper projection, more than a pixel off, decides.
  bool mayLandOnCapture(const Eigen::Vector3d& point) const;
  // Whether band camera `band` sits at the capture's centre without a rolling shutter, so that
  // its pixel of a point follows from the point's capture pixel alone.
  bool bandSeesCaptureRays(std::size_t band) const;
  // The band pixel of the ray through undistorted capture pixel `capturePixel`: toBand's pixel of
  // the points on that ray, for a band that bandSeesCaptureRays; NaN behind the band camera.
  Eigen::Vector2d capturePixelToBand(std::size_t band, const Eigen::Vector2d& capturePixel) const;

 private:
  struct BandCamera {
    const geocamera::RigGeometry* geometry;
    Eigen::Quaterniond inverseOrientation;
    Eigen::Vector3d center;
  };

  const geocamera::GeolocatedCamera* m_camera;
  Eigen::Quaterniond m_inverseOrientation;
  Eigen::Matrix3d m_inverseRotation;  // the same rotation as a matrix, rounded differently
  Eigen::Vector2d m_imageCenter;
  std::optional<Eigen::Vector3d> m_motion;
  std::vector<BandCamera> m_bands;
};

// A worker's projectors of the cameras it has met, made on first use.
class ProjectorCache {
 public:
  explicit ProjectorCache(const CameraMap& cameras) : m_cameras(&cameras) {}

  const CaptureProjector& of(unsigned long id) {
    auto found = m_projectors.find(id);
    if (found == m_projectors.end())
      found = m_projectors.emplace(id, CaptureProjector(*m_cameras->at(id))).first;
    return found->second;
  }

 private:
  const CameraMap* m_cameras;
  std::unordered_map<unsigned long, CaptureProjector> m_projectors;
};

// projectToImages for the ground point of window cell (row, col) of `groundModel` and camera
// `cameraId` of its cameras (std::out_of_range for an unknown id).
template <typename G>
bool computeImageProjectionData(const G& groundModel, long row, long col, unsigned long cameraId,
                                Eigen::Vector2d& capturePixel,
                                std::vector<Eigen::Vector2d>& bandPixels) {
  return projectToImages(*groundModel.cameras().at(cameraId), groundModel.groundPoint(row, col),
                         capturePixel, bandPixels);
}

}  // namespace quarn::stitching
