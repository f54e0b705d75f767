#pragma once

// The transforms that tie mosaic pixels to projected units and to image pixels, and the record
// in which the composition's workers collect where in the mosaic each source image contributes.
//
// Matrices act on homogeneous column vectors: mosaic pixels (x = column, y = row, 1), projected
// units (X east, Y north, 1). The transforms are pure functions.

#include <cfloat>
#include <cstdint>
#include <limits>
#include <mutex>
#include <unordered_map>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/surface/Plane.h"

namespace quarn::stitching {

// North-up: pixel (0, 0) is the box's north-west corner, pixels are `gsd` units square and
// rows grow southwards. Only the box's minimum x and maximum y enter.
Eigen::Matrix3d getPixelsToUnitsTransform(const Box& box, double gsd);
// The inverse of getPixelsToUnitsTransform, written out.
Eigen::Matrix3d getUnitsToPixelsTransform(const Box& box, double gsd);

// h * (x, y, 1): the very value of Eigen's h * Vector2d(x, y).homogeneous() (each row's first
// two products summed, then its third column added), inlined for the per-pixel loops.
inline Eigen::Vector3d homographyTimes(const Eigen::Matrix3d& h, double x, double y) {
  return {(h(0, 0) * x + h(0, 1) * y) + h(0, 2), (h(1, 0) * x + h(1, 1) * y) + h(1, 2),
          (h(2, 0) * x + h(2, 1) * y) + h(2, 2)};
}

// The homography from mosaic pixels (through `pixelsToUnits` onto the plane) to the undistorted
// pixels of a pinhole camera at `position` with `orientation` (camera to projected), normalised
// so that its (2, 2) element is 1.
Eigen::Matrix3d computeHomographyComposeImage(const Eigen::Vector2f& imageCenter, double focal,
                                              const Eigen::Vector3d& position,
                                              const Eigen::Quaterniond& orientation,
                                              const surface::Plane& plane,
                                              const Eigen::Matrix3d& pixelsToUnits);

// The homography the plane induces from the reference camera's frame to a secondary camera of
// the rig: R_sec + (t_sec - t_ref) n^T / distance, with n the plane normal in the camera frame
// and distance the plane's signed distance from the camera centre. The reference rotation takes
// no part.
Eigen::Matrix3d computeRigHomography(const Eigen::Vector3d& referenceTranslation,
                                     const Eigen::Matrix3d& referenceRotation,
                                     const Eigen::Vector3d& secondaryTranslation,
                                     const Eigen::Matrix3d& secondaryRotation,
                                     const Eigen::Vector3d& position,
                                     const Eigen::Quaterniond& orientation,
                                     const surface::Plane& plane);

// Where one source image contributes to the mosaic: the bounding box of the mosaic pixels at
// which the image was accepted, and the pixel whose projection came closest to the image
// centre. The default value means that no pixel has been recorded.
struct ImageProjectionData {
  using Pixel = Eigen::Matrix<std::int64_t, 2, 1>;

  Pixel minPixel = Pixel::Constant(std::numeric_limits<std::int64_t>::max());     // (x, y)
  Pixel maxPixel = Pixel::Constant(std::numeric_limits<std::int64_t>::lowest());  // (x, y)
  double centerDistance = DBL_MAX;          // image pixels from the image centre
  Pixel centerPixel = Pixel::Constant(-1);  // (row, column) of centerDistance

  // Takes in mosaic pixel (row, col), accepted with its projection `distance` image pixels from
  // the image centre; a distance that is not a number never becomes the centre.
  void add(std::int64_t row, std::int64_t col, double distance) {
    minPixel = minPixel.cwiseMin(Pixel(col, row));
    maxPixel = maxPixel.cwiseMax(Pixel(col, row));
    if (distance < centerDistance) {
      centerDistance = distance;
      centerPixel = Pixel(row, col);
    }
  }
  // Widens the bounds by the other's; its centre replaces this one only when strictly closer.
  void merge(const ImageProjectionData& other);
  bool isNull() const { return *this == ImageProjectionData(); }

  bool operator==(const ImageProjectionData& other) const;
  bool operator!=(const ImageProjectionData& other) const { return !(*this == other); }
};

using ImageProjectionDataMap = std::unordered_map<unsigned long, ImageProjectionData>;

// The records of one composition by image id. Each mapping worker fills a map of its own and
// merges it once with update(); update, resetCenterInfoForNewTile and removeNullEntries lock.
class ThreadSafeProjectionDataCache {
 public:
  // Read without the lock: only while no worker can call update().
  const ImageProjectionDataMap& get() const { return m_records; }

  // Merges each record into the cached one of its image, or inserts a copy.
  void update(const ImageProjectionDataMap& records);
  // Forgets the centres of the previous tile; the pixel bounds accumulate over the run.
  void resetCenterInfoForNewTile();
  // Erases the records that never received a pixel.
  void removeNullEntries();

 private:
  std::mutex m_mutex;
  ImageProjectionDataMap m_records;
};

}  // namespace quarn::stitching
