/*
 * Holds a capture in one of two forms: a fused image that supplies its own size, bands and
 * thumbnail, or raw band images with one geometry, file name and lens each. The rig constructors
 * all pass through the one that takes the fields and the images, which checks the counts. Lenses
 * are derived from the geometries, and the principal point from the frame size, so whatever
 * replaces a source also rebuilds what depends on it. Mapping a point to a band image relies on
 * both being current.
 */
#include "Meridane/geocamera/GeolocatedCamera.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "Common/image/ImageOperations.h"
#include "Meridane/cameralens/Projection.h"

namespace quarn::geocamera {
namespace {

constexpr unsigned long kThumbnailMaxSide = 200;

}  // namespace

GeolocatedCamera::GeolocatedCamera(std::unique_ptr<image::ImageBase> image, double focalLength,
                                   const GpsCoordinates& gpsCoordinates,
                                   const Eigen::Quaterniond& orientation,
                                   std::vector<std::string> filenames, std::uint64_t rigId,
                                   std::string uuid, std::int64_t timestamp,
                                   std::string unknownZoneDateTime)
    : m_fusedImage(std::move(image)),
      m_focalLength(focalLength),
      m_gpsCoordinates(gpsCoordinates),
      m_orientation(orientation),
      m_filenames(std::move(filenames)),
      m_rigId(rigId),
      m_uuid(std::move(uuid)),
      m_timestamp(timestamp),
      m_unknownZoneDateTime(std::move(unknownZoneDateTime)) {
  // The parameter has been moved from, so the member is read. The size must be known before
  // makeThumbnail runs, which divides by it.
  if (m_fusedImage) {
    m_rows = m_fusedImage->rows();
    m_cols = m_fusedImage->cols();
  }
  copyImageProperties();
  makeThumbnail();
}

GeolocatedCamera::GeolocatedCamera(Fields fields,
                                   std::vector<std::unique_ptr<image::ImageBase>> distortedImages)
    : m_distortedImages(std::move(distortedImages)),
      m_geometries(std::move(fields.geometries)),
      m_focalLength(fields.focalLength),
      m_gpsCoordinates(fields.gpsCoordinates),
      m_orientation(fields.orientation),
      m_filenames(std::move(fields.filenames)),
      m_rigId(fields.rigId),
      m_uuid(std::move(fields.uuid)),
      m_bands(std::move(fields.bands)),
      m_featuresImageIndex(fields.featuresImageIndex),
      m_storageType(fields.storageType),
      m_timestamp(fields.timestamp),
      m_unknownZoneDateTime(std::move(fields.unknownZoneDateTime)) {
  // An empty list is valid and means that no images are loaded: with three geometries, zero or
  // three images pass and two throw.
  if (!m_distortedImages.empty() && m_distortedImages.size() != m_geometries.size()) {
    throw std::runtime_error("Invalid number of images for geocamera");
  }
  if (m_filenames.size() != m_geometries.size()) {
    throw std::runtime_error("Invalid number of filenames for geocamera");
  }
  for (const auto& image : m_distortedImages) {
    // Null entries count towards the number of images but add nothing to the size.
    if (image) m_imageKBytesInMemory += image->kBytesInMemory();
  }
  setFrame(fields.rows, fields.cols);
  makeLenses();
  // Only the band list shrinks; images, geometries and file names keep their matching lengths.
  m_bands.erase(
      std::remove_if(m_bands.begin(), m_bands.end(),
                     [](const image::Band& band) { return band.type == image::BandType::GARBAGE; }),
      m_bands.end());
}

GeolocatedCamera::GeolocatedCamera(
    std::vector<std::unique_ptr<image::ImageBase>> distortedImages,
    std::vector<RigGeometry> geometries, double focalLength, std::int64_t rows, std::int64_t cols,
    const GpsCoordinates& gpsCoordinates, const Eigen::Quaterniond& orientation,
    std::vector<std::string> filenames, std::vector<image::Band> bands,
    image::StorageType storageType, std::uint64_t rigId, std::string uuid,
    std::uint64_t featuresImageIndex, std::int64_t timestamp, std::string unknownZoneDateTime)
    : GeolocatedCamera(
          Fields{std::move(geometries), focalLength, rows, cols, gpsCoordinates, orientation,
                 std::move(filenames), rigId, std::move(uuid), std::move(bands), storageType,
                 featuresImageIndex, timestamp, std::move(unknownZoneDateTime)},
          std::move(distortedImages)) {}

GeolocatedCamera::GeolocatedCamera(Fields fields, const GeoCameraThumbnail& thumbnail,
                                   std::uint64_t imageKBytesInMemory)
    : GeolocatedCamera(std::move(fields), {}) {
  m_imageKBytesInMemory = imageKBytesInMemory;
  m_thumbnail.rows = thumbnail.rows;
  m_thumbnail.cols = thumbnail.cols;
  m_thumbnail.scale = thumbnail.scale;
}

void GeolocatedCamera::setFusedImage(std::unique_ptr<image::ImageBase> image) {
  m_fusedImage = std::move(image);
  // With a null image this does nothing, so bands, storage type and size in memory keep their
  // former values.
  copyImageProperties();
}

std::unique_ptr<image::ImageBase> GeolocatedCamera::releaseFusedImage() {
  // The member is null afterwards, while frame size, bands and recorded size in memory remain
  // readable.
  return std::move(m_fusedImage);
}

std::vector<std::unique_ptr<image::ImageBase>> GeolocatedCamera::releaseDistortedImages() {
  // A moved-from vector is only "valid but unspecified"; swapping guarantees an empty list.
  std::vector<std::unique_ptr<image::ImageBase>> released;
  released.swap(m_distortedImages);
  return released;
}

void GeolocatedCamera::holdDistortedImages(std::vector<std::unique_ptr<image::ImageBase>> images) {
  // When the camera already holds images, the list passed in is destroyed with the parameter, and
  // its pixels with it. A list given back must still be in geometry order, since images are found
  // by index.
  if (m_distortedImages.empty()) m_distortedImages = std::move(images);
}

const image::ImageBase* GeolocatedCamera::getFeaturesImage() const {
  // a camera whose images were handed over has none
  if (m_featuresImageIndex >= m_distortedImages.size()) return nullptr;
  return m_distortedImages[m_featuresImageIndex].get();
}

const std::string& GeolocatedCamera::getFeaturesImageFilename() const {
  // File names and geometries stay when the images are handed over, so this works even when
  // getFeaturesImage gives null.
  return m_filenames[m_featuresImageIndex];
}

const RigGeometry& GeolocatedCamera::getFeaturesImageGeometry() const {
  return m_geometries[m_featuresImageIndex];
}

void GeolocatedCamera::setThumbnail(GeoCameraThumbnail&& thumbnail) {
  m_thumbnail = std::move(thumbnail);
}

void GeolocatedCamera::deleteThumbnail() { m_thumbnail.image.reset(); }

Eigen::Vector2f GeolocatedCamera::imageCenter() const {
  // Computed from the frame size because the fused-image constructor leaves m_principalPoint at
  // zero. An odd size gives a half pixel: 4001 columns have their centre at 2000.5.
  return Eigen::Vector2d(static_cast<double>(m_cols) * 0.5, static_cast<double>(m_rows) * 0.5)
      .cast<float>();
}

void GeolocatedCamera::setRigGeometries(const std::vector<RigGeometry>& geometries,
                                        std::int64_t rows, std::int64_t cols) {
  m_geometries = geometries;
  // Without this, distortPoint would go on using the old lenses, or index past their end if there
  // are now more geometries. The focal length is not changed here.
  makeLenses();
  setFrame(rows, cols);
}

void GeolocatedCamera::setRigRelativeHomographies(const std::vector<Eigen::Matrix3d>& homographies,
                                                  std::int64_t rows, std::int64_t cols) {
  // Geometries beyond the end of the list keep their homography and flag. The lenses do not depend
  // on homographies and need no rebuild.
  for (std::size_t i = 0; i < homographies.size(); ++i) {
    m_geometries[i].rigRelativeHomography = homographies[i];
    m_geometries[i].homographySet = true;
  }
  setFrame(rows, cols);
}

bool GeolocatedCamera::distortPoint(const Eigen::Vector2d& point, std::size_t index,
                                    Eigen::Vector2d& distorted) const {
  // Checked here as well as in the overload, because the stored homography is read before that
  // call.
  if (index >= m_geometries.size()) return false;
  return distortPoint(point, index, m_geometries[index].rigRelativeHomography, distorted);
}

bool GeolocatedCamera::distortPoint(const Eigen::Vector2d& point, std::size_t index,
                                    const Eigen::Matrix3d& homography,
                                    Eigen::Vector2d& distorted) const {
  if (index >= m_geometries.size()) return false;
  // Pixels become coordinates on the plane at distance 1. In a frame of 4000 x 3000 with focal
  // length 2000, the point (3000, 1500) gives (0.5, 0), and the identity homography the ray (0.5,
  // 0, 1).
  const Eigen::Vector2d normalised = (point - m_principalPoint) / m_focalLength;
  // The identity's product is (x + 0 y) + 0, (0 x + y) + 0 and (0 x + 0 y) + 1: for a finite
  // point, x + 0, y + 0 and 1. Its zeros must be positive ones for that.
  static const Eigen::Matrix3d kIdentity = Eigen::Matrix3d::Identity();
  // This compares bits, not values. An identity with a negative zero fails the test and merely
  // takes the full product.
  const bool identity = std::memcmp(homography.data(), kIdentity.data(), sizeof(double) * 9) == 0;
  // A point that is not finite needs the full product, where 0 times infinity spreads NaN to other
  // components. Adding 0.0 turns a negative zero into a positive one, as the product would.
  const Eigen::Vector3d ray = identity && normalised.allFinite()
                                  ? Eigen::Vector3d(normalised.x() + 0.0, normalised.y() + 0.0, 1.0)
                                  : Eigen::Vector3d(homography * normalised.homogeneous());
  m_lenses[index].project(ray, distorted);
  // True says only that the index was valid; the pixel is not checked against the bounds of the
  // raw image.
  return true;
}

void GeolocatedCamera::setAdjustedValues(bool enabled, const Eigen::Vector3d& location,
                                         const Eigen::Quaterniond& orientation) const {
  // Only the flag is atomic; location and orientation are plain writes.
  m_enabled.value.store(enabled);
  m_adjustedLocation = location;
  m_adjustedOrientation = orientation;
}

void GeolocatedCamera::copyImageProperties() {
  if (!m_fusedImage) return;
  // The bands are taken over as they are; GARBAGE entries are not removed here as they are for a
  // rig capture.
  m_bands = m_fusedImage->bands();
  m_storageType = m_fusedImage->storageType();
  m_imageKBytesInMemory = m_fusedImage->kBytesInMemory();
}

void GeolocatedCamera::makeThumbnail() {
  // A fused image without pixels has no reduction factor and no meaningful scale.
  if (!m_fusedImage || m_rows <= 0 || m_cols <= 0) return;
  m_thumbnail.image = image::downsampleAA(*m_fusedImage, kThumbnailMaxSide);
  // If no reduced image comes back, the thumbnail's size and scale are left as they were.
  if (!m_thumbnail.image) return;
  m_thumbnail.rows = m_thumbnail.image->rows();
  m_thumbnail.cols = m_thumbnail.image->cols();
  m_thumbnail.scale = 0.5 * (static_cast<double>(m_thumbnail.rows) / static_cast<double>(m_rows) +
                             static_cast<double>(m_thumbnail.cols) / static_cast<double>(m_cols));
}

void GeolocatedCamera::makeLenses() {
  // Clearing first keeps lens i paired with geometry i when the geometries are replaced.
  m_lenses.clear();
  m_lenses.reserve(m_geometries.size());
  for (const RigGeometry& geometry : m_geometries)
    m_lenses.emplace_back(geometry.lensType, geometry.lensParameters);
}

void GeolocatedCamera::setFrame(std::int64_t rows, std::int64_t cols) {
  m_rows = rows;
  m_cols = cols;
  // Size and principal point change together, as distortPoint measures from this centre. Dividing
  // as double keeps the half pixel of an odd size.
  m_principalPoint =
      Eigen::Vector2d(static_cast<double>(cols) / 2.0, static_cast<double>(rows) / 2.0);
}

}  // namespace quarn::geocamera
