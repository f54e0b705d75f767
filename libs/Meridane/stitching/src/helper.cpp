/*
 * Shared helpers for stitching: matrices between mosaic pixels, ground units and source image
 * pixels, a mutex-guarded store of per-image projection records, and functions that derive the
 * empty composite, the capture time and the correction names from cameras. The pixel-to-unit
 * matrix is the rightmost factor of the compose homography, so a mosaic pixel goes to the ground,
 * onto a plane, into the camera and then to an image pixel. The two time functions gather their
 * values in a TimeSpan and read it only once it holds a valid time.
 */
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"

#include <algorithm>
#include <limits>

#include "Common/image/Image.h"
#include "Common/utils/DateTime.h"
#include "Common/utils/FileSystem.h"
#include "Common/utils/Log.h"
#include "Common/utils/PathUtils.h"
#include "Common/utils/StringUtils.h"
#include "Meridane/stitching/include/stitching/Helper.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"

namespace quarn::stitching {

// Pixel (0, 0) lands on the smallest x and largest y if box[0] and box[1] are the low and high
// corners; rows grow as y falls. With gsd 0.5, box[0].x() 100 and box[1].y() 200, column 10 and
// row 4 give (105, 198).
Eigen::Matrix3d getPixelsToUnitsTransform(const Box& box, double gsd) {
  Eigen::Matrix3d transform;
  transform << gsd, 0.0, box[0].x(), 0.0, -gsd, box[1].y(), 0.0, 0.0, 1.0;
  return transform;
}

// Exact inverse of getPixelsToUnitsTransform for the same box and gsd, which must not be zero:
// (105, 198) in the example there gives 105 / 0.5 - 200 = 10 and -198 / 0.5 + 400 = 4.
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
  // The plane satisfies n · p = d, so its height is (d - nx X - ny Y) / nz, and nz must not be
  // zero. For a level plane with n = (0, 0, 1), d = 10 and a camera at height 110, the last row is
  // (0, 0, -100).
  toPlane << 1.0, 0.0, -position.x(), 0.0, 1.0, -position.y(), -plane.nx / plane.nz,
      -plane.ny / plane.nz, plane.d / plane.nz - position.z();
  // The factors apply from right to left, so their order matters. A homography is defined only up
  // to scale; the division below fixes its last element at 1 and needs that element to be nonzero.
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
  // Plane-induced homography R + t nᵀ / distance, with the plane expressed in the camera's frame.
  // No focal length or image centre enters, so it acts on camera rays and not on pixels.
  const Eigen::Vector3d normalInCamera = orientation.inverse() * plane.normal();
  // Signed distance from position to the plane along its normal; it must not be zero, so the
  // position may not lie on the plane.
  const double distance = plane.d - plane.normal().dot(position);
  return secondaryRotation +
         (secondaryTranslation - referenceTranslation) * normalInCamera.transpose() / distance;
}

void ImageProjectionData::merge(const ImageProjectionData& other) {
  minPixel = minPixel.cwiseMin(other.minPixel);
  maxPixel = maxPixel.cwiseMax(other.maxPixel);
  // Distance and pixel change together, so the pixel belongs to the smallest distance seen. On a
  // tie the existing record stays.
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
    // emplace leaves an existing record untouched and returns it, so a known id is merged and a
    // new one is copied in. The lock covers the whole batch.
    const auto [cached, inserted] = m_records.emplace(id, record);
    if (!inserted) cached->second.merge(record);
  }
}

void ThreadSafeProjectionDataCache::resetCenterInfoForNewTile() {
  const std::lock_guard<std::mutex> lock(m_mutex);
  for (auto& [id, record] : m_records) {
    // The largest distance lets the next merge with a smaller one replace the centre. The pixel
    // bounds are kept, so they go on growing across tiles.
    record.centerDistance = DBL_MAX;
    record.centerPixel = ImageProjectionData::Pixel::Constant(-1);
  }
}

void ThreadSafeProjectionDataCache::removeNullEntries() {
  const std::lock_guard<std::mutex> lock(m_mutex);
  for (auto record = m_records.begin(); record != m_records.end();) {
    // Continues from the iterator that erase returns, because the erased one is no longer valid.
    record = record->second.isNull() ? m_records.erase(record) : std::next(record);
  }
}

namespace {

constexpr const char* kExifDateTime = "%Y:%m:%d %T";

// First and last of the times; (max, min) when there are none.
struct TimeSpan {
  // Starting from the extremes makes the first added time set both ends.
  std::int64_t first = std::numeric_limits<std::int64_t>::max();
  std::int64_t last = std::numeric_limits<std::int64_t>::min();

  void add(std::int64_t time) {
    first = std::min(first, time);
    last = std::max(last, time);
  }
  // Works as an emptiness test because both callers add only times above 0. Check it before
  // middle() or duration(), whose subtraction would overflow on an empty span.
  bool valid() const { return last > 0; }
  // Halfway between the two ends, not the median: times 100, 110 and 200 give 150. Halving the
  // difference avoids overflowing a sum.
  std::int64_t middle() const { return first + (last - first) / 2; }
  float duration() const { return static_cast<float>(last - first); }

  void log(const char* format) const {
    QUARN_LOG(log::LogLevel::DEBUG)
        << "First valid capture at " << utils::timeToString(first, format, true);
    QUARN_LOG(log::LogLevel::DEBUG)
        << "Last  valid capture at " << utils::timeToString(last, format, true);
    QUARN_LOG(log::LogLevel::INFO)
        << "Middle valid capture at " << utils::timeToString(middle(), format, true);
    QUARN_LOG(log::LogLevel::INFO) << "Acquisition duration: " << last - first << " s";
  }
};

template <typename T>
std::unique_ptr<image::ImageBase> emptyImage(const std::vector<image::Band>& bands) {
  auto composite = std::make_unique<image::Image<T>>();
  // Zero rows and columns: the result carries only the pixel type and band descriptions, not
  // pixels.
  composite->allocate(bands.size(), 0, 0, false);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    image::Band& band = composite->layers[i].band;
    band.type = bands[i].type;
    band.centralWavelength = bands[i].centralWavelength;
    band.bandwidth = bands[i].bandwidth;
    band.name = bands[i].name;
  }
  return composite;
}

}  // namespace

// Callers must handle both kinds of failure: mixed storage types throw InvalidInputError, while
// missing bands or differing band counts or types return nullptr.
std::unique_ptr<image::ImageBase> makeCompositeImage(const CameraMap& cameras, bool forceFloat) {
  if (cameras.empty()) return nullptr;
  const geocamera::GeolocatedCamera& first = *cameras.begin()->second;
  const std::vector<image::Band>& bands = first.bands();
  if (bands.empty()) {
    QUARN_LOG(log::LogLevel::ERROR) << "No image band information";
    return nullptr;
  }
  for (const auto& [id, camera] : cameras) {
    // Checked even with forceFloat, which changes only the type of the result.
    if (camera->storageType() != first.storageType()) {
      QUARN_LOG(log::LogLevel::ERROR) << "Only images of the same type can be stitched";
      throw InvalidInputError("Only images of the same type can be stitched");
    }
    if (camera->bands().size() != bands.size()) {
      QUARN_LOG(log::LogLevel::ERROR) << "Only images of the same number of layers can be stitched";
      return nullptr;
    }
    for (std::size_t i = 0; i < bands.size(); ++i) {
      if (camera->bands()[i].type != bands[i].type) {
        QUARN_LOG(log::LogLevel::ERROR) << "Only images with the same layer types can be stitched";
        return nullptr;
      }
    }
  }
  switch (forceFloat ? image::StorageType::FLOAT32 : first.storageType()) {
    case image::StorageType::UINT8:
      return emptyImage<unsigned char>(bands);
    case image::StorageType::UINT16:
      return emptyImage<unsigned short>(bands);
    case image::StorageType::FLOAT32:
      return emptyImage<float>(bands);
    case image::StorageType::INT32:
      return emptyImage<int>(bands);
  }
  return nullptr;
}

void logDiskSpace(const std::string& path, bool showPath, long long minBytes,
                  const std::string& prefix) {
  const std::string folder = utils::getDirname(path, '/');
  const long long freeBytes = filesystem::freeDiskSpaceBytes(folder);
  // A minBytes below 1 logs on every call; otherwise a message appears only when free space is
  // under the threshold.
  if (minBytes >= 1 && freeBytes >= minBytes && freeBytes > 0) return;
  QUARN_LOG(log::LogLevel::INFO) << prefix << "Free disk space "
                                 << (showPath ? " at " + folder : std::string()) << ": "
                                 << utils::bytesToHuman(freeBytes);
}

std::pair<std::int64_t, float> getTimestampAndDuration(const CameraMap& cameras) {
  TimeSpan span;
  for (const auto& [id, camera] : cameras) {
    if (camera->enabled() && camera->getTimestamp() > 0) span.add(camera->getTimestamp());
  }
  if (!span.valid()) return {0, 0.0f};
  span.log("%F %T UTC");
  return {span.middle(), span.duration()};
}

std::pair<std::string, float> getUnknownZoneDateTimeAndDuration(const CameraMap& cameras) {
  // Read and written as UTC: the same clock arithmetic as any fixed zone, without the
  // daylight-saving shifts of the process's local zone.
  TimeSpan span;
  for (const auto& [id, camera] : cameras) {
    if (!camera->enabled()) continue;
    const std::string& text = camera->getUnknownZoneDateTime();
    // Keeps only texts whose year starts with 2, so "1999:12:31 23:59:59" is ignored.
    if (text.empty() || text.front() != '2') continue;
    const long time = utils::parseDateTime(text, kExifDateTime, true);
    if (time > 0) span.add(time);
  }
  if (!span.valid()) return {std::string(), 0.0f};
  span.log("%F %T");
  return {utils::timeToString(span.middle(), kExifDateTime, true), span.duration()};
}

// One name per file of the camera, reduced to a single entry when all agree: {a, a} gives {a}, and
// {a, b} stays as it is. An empty correctionTypes gives an empty list.
std::vector<std::string> getCorrectionTypes(const CorrectionTypeNames& correctionTypes,
                                            const geocamera::GeolocatedCamera& camera) {
  if (correctionTypes.empty()) return {};
  std::vector<std::string> types;
  for (std::size_t i = 0; i < camera.filenames().size(); ++i) {
    types.push_back(correctionTypes.at({camera.rigId(), i}));
  }
  // Also true for an empty list, so a camera without files yields one empty string; the check on
  // types.empty() keeps front() from being called then.
  if (std::all_of(types.begin(), types.end(),
                  [&types](const std::string& type) { return type == types.front(); })) {
    return {types.empty() ? std::string() : types.front()};
  }
  return types;
}

}  // namespace quarn::stitching
