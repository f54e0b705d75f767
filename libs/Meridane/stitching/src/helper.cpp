#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"

namespace quarn::stitching {

Eigen::Matrix3d getPixelsToUnitsTransform(const Box& box, double gsd) {
  Eigen::Matrix3d transform;
  transform << gsd, 0.0, box[0].x(), 0.0, -gsd, box[1].y(), 0.0, 0.0, 1.0;
  return transform;
}

Eigen::Matrix3d getUnitsToPixelsTransform(const Box& box, double gsd) {
  Eigen::Matrix3d transform;
  transform << 1.0 / gsd, 0.0, -box[0].x() / gsd, 0.0, -1.0 / gsd, box[1].y() / gsd, 0.0, 0.0, 1.0;
  return transform;
}

Eigen::Matrix3d computeHomographyComposeImage(const Eigen::Vector2f& imageCenter, double focal,
                                              const Eigen::Vector3d& position,
                                              const Eigen::Quaterniond& orientation,
                                              const surface::Plane& plane,
                                              const Eigen::Matrix3d& pixelsToUnits) {
  Eigen::Matrix3d k;
  k << focal, 0.0, imageCenter.x(), 0.0, focal, imageCenter.y(), 0.0, 0.0, 1.0;
  const Eigen::Matrix3d unitsToCamera = orientation.inverse().toRotationMatrix();
  // (X, Y, 1) to the vector from the camera to the plane point above or below (X, Y).
  Eigen::Matrix3d toPlane;
  toPlane << 1.0, 0.0, -position.x(), 0.0, 1.0, -position.y(), -plane.nx / plane.nz,
      -plane.ny / plane.nz, plane.d / plane.nz - position.z();
  const Eigen::Matrix3d homography = k * unitsToCamera * toPlane * pixelsToUnits;
  return homography / homography(2, 2);
}

Eigen::Matrix3d computeRigHomography(const Eigen::Vector3d& referenceTranslation,
                                     const Eigen::Matrix3d& /*referenceRotation*/,
                                     const Eigen::Vector3d& secondaryTranslation,
                                     const Eigen::Matrix3d& secondaryRotation,
                                     const Eigen::Vector3d& position,
                                     const Eigen::Quaterniond& orientation,
                                     const surface::Plane& plane) {
  const Eigen::Vector3d normalInCamera = orientation.inverse() * plane.normal();
  const double distance = plane.d - plane.normal().dot(position);
  return secondaryRotation +
         (secondaryTranslation - referenceTranslation) * normalInCamera.transpose() / distance;
}

void ImageProjectionData::add(std::int64_t row, std::int64_t col, double distance) {
  minPixel = minPixel.cwiseMin(Pixel(col, row));
  maxPixel = maxPixel.cwiseMax(Pixel(col, row));
  if (distance < centerDistance) {
    centerDistance = distance;
    centerPixel = Pixel(row, col);
  }
}

void ImageProjectionData::merge(const ImageProjectionData& other) {
  minPixel = minPixel.cwiseMin(other.minPixel);
  maxPixel = maxPixel.cwiseMax(other.maxPixel);
  if (other.centerDistance < centerDistance) {
    centerDistance = other.centerDistance;
    centerPixel = other.centerPixel;
  }
}

bool ImageProjectionData::operator==(const ImageProjectionData& other) const {
  return minPixel == other.minPixel && maxPixel == other.maxPixel &&
         centerDistance == other.centerDistance && centerPixel == other.centerPixel;
}

void ThreadSafeProjectionDataCache::update(const ImageProjectionDataMap& records) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  for (const auto& [id, record] : records) {
    const auto [cached, inserted] = m_records.emplace(id, record);
    if (!inserted) cached->second.merge(record);
  }
}

void ThreadSafeProjectionDataCache::resetCenterInfoForNewTile() {
  const std::lock_guard<std::mutex> lock(m_mutex);
  for (auto& [id, record] : m_records) {
    record.centerDistance = DBL_MAX;
    record.centerPixel = ImageProjectionData::Pixel::Constant(-1);
  }
}

void ThreadSafeProjectionDataCache::removeNullEntries() {
  const std::lock_guard<std::mutex> lock(m_mutex);
  for (auto record = m_records.begin(); record != m_records.end();) {
    record = record->second.isNull() ? m_records.erase(record) : std::next(record);
  }
}

}  // namespace quarn::stitching
