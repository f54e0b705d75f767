#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Common/coordinates/GpsCoordinates.h"
#include "Common/image/Band.h"
#include "Common/image/ImageBase.h"
#include "Common/image/StorageType.h"
#include "Meridane/cameralens/Projection.h"
#include "Meridane/geocamera/GeoCameraThumbnail.h"
#include "Meridane/geocamera/RigGeometry.h"

namespace quarn::geocamera {

/// One capture of the pipeline: a single image, or the images that the band cameras of a rig
/// took at the same moment, with their geometries, the common image frame, the metadata pose and
/// the pose that adjustment computes later.
///
/// Owns all its images and is move-only, so that a capture's pixels exist once. No lock: one
/// stage thread uses a camera at a time. The adjusted pose and the enabled flag are written
/// through the const `setAdjustedValues`, which must not run while others read them.
///
/// The features-image and geometry accessors index without checks; a camera built from one
/// image has no band images and no geometries.
class GeolocatedCamera {
 public:
  /// A capture of one image, which becomes the fused image; the frame size comes from it (0 x 0
  /// when empty) and a thumbnail of at most 200 pixels is made from it.
  GeolocatedCamera(std::unique_ptr<image::ImageBase> image, double focalLength,
                   const GpsCoordinates& gpsCoordinates, const Eigen::Quaterniond& orientation,
                   std::vector<std::string> filenames, std::uint64_t rigId, std::string uuid,
                   std::int64_t timestamp, std::string unknownZoneDateTime);

  /// What describes a rig capture besides its images: the values its constructors take.
  struct Fields {
    std::vector<RigGeometry> geometries;  // one per band camera, in rig camera order
    double focalLength = 0.0;             // of the common frame, pixels
    std::int64_t rows = 0;                // of the common frame
    std::int64_t cols = 0;
    GpsCoordinates gpsCoordinates;  // from the image metadata
    Eigen::Quaterniond orientation = Eigen::Quaterniond::Identity();
    std::vector<std::string> filenames;  // one per band camera, in rig camera order
    std::uint64_t rigId = 0;             // the rig's key in the rig manager
    std::string uuid;
    std::vector<image::Band> bands;  // in layer order
    image::StorageType storageType = image::StorageType::UINT8;
    std::uint64_t featuresImageIndex = 0;  // the band camera whose image features come from
    std::int64_t timestamp = 0;            // seconds since the epoch, UTC; 0 when unknown
    std::string unknownZoneDateTime;       // empty when the timestamp is known
  };

  /// A rig capture kept as its raw band images (possibly none loaded), one per geometry, which
  /// also make up its size in memory. GARBAGE bands are dropped from the band list; no
  /// thumbnail is made. Throws std::runtime_error when a non-empty image list or the file list
  /// does not match the geometries.
  GeolocatedCamera(Fields fields, std::vector<std::unique_ptr<image::ImageBase>> distortedImages);
  /// The same for the positional form of the fields.
  GeolocatedCamera(std::vector<std::unique_ptr<image::ImageBase>> distortedImages,
                   std::vector<RigGeometry> geometries, double focalLength, std::int64_t rows,
                   std::int64_t cols, const GpsCoordinates& gpsCoordinates,
                   const Eigen::Quaterniond& orientation, std::vector<std::string> filenames,
                   std::vector<image::Band> bands, image::StorageType storageType,
                   std::uint64_t rigId, std::string uuid, std::uint64_t featuresImageIndex,
                   std::int64_t timestamp, std::string unknownZoneDateTime);

  /// A rig capture whose images are not held, checked as the one above: the thumbnail's size
  /// and scale are copied, its pixels are not, and the size in memory is the one given.
  GeolocatedCamera(Fields fields, const GeoCameraThumbnail& thumbnail,
                   std::uint64_t imageKBytesInMemory);

  GeolocatedCamera(const GeolocatedCamera&) = delete;
  GeolocatedCamera& operator=(const GeolocatedCamera&) = delete;
  GeolocatedCamera(GeolocatedCamera&&) = default;
  GeolocatedCamera& operator=(GeolocatedCamera&&) = default;

  /// The fused image, or null.
  const image::ImageBase* getImage() const { return m_fusedImage.get(); }
  image::ImageBase* getImagePtr() { return m_fusedImage.get(); }
  /// Replaces the fused image and takes bands, storage type and size in memory from it; the
  /// frame size and the thumbnail stay.
  void setFusedImage(std::unique_ptr<image::ImageBase> image);
  std::unique_ptr<image::ImageBase> releaseFusedImage();
  /// Hands over the band images; the recorded size in memory is kept for budgeting.
  std::vector<std::unique_ptr<image::ImageBase>> releaseDistortedImages();
  /// Takes back band images that releaseDistortedImages handed over, for a later reader to take
  /// instead of decoding them again; ignored while the camera holds images.
  void holdDistortedImages(std::vector<std::unique_ptr<image::ImageBase>> images);

  /// The band image features are extracted from; null once the images are handed over.
  const image::ImageBase* getFeaturesImage() const;
  const std::string& getFeaturesImageFilename() const;
  std::uint64_t getFeaturesImageIndex() const { return m_featuresImageIndex; }
  const RigGeometry& getFeaturesImageGeometry() const;

  const GeoCameraThumbnail& getThumbnail() const { return m_thumbnail; }
  void setThumbnail(GeoCameraThumbnail&& thumbnail);
  /// Frees the thumbnail's pixels; its size and scale stay.
  void deleteThumbnail();

  /// Position from the image metadata: degrees, then altitude.
  GpsCoordinates gpsCoordinates() const { return m_gpsCoordinates; }
  Eigen::Quaterniond orientation() const { return m_orientation; }

  std::int64_t rows() const { return m_rows; }
  std::int64_t cols() const { return m_cols; }
  /// Of the common frame, pixels.
  double focalLength() const { return m_focalLength; }
  /// (cols / 2, rows / 2) of the common frame.
  Eigen::Vector2f imageCenter() const;

  std::string uuid() const { return m_uuid; }
  const std::vector<std::string>& filenames() const { return m_filenames; }

  std::size_t numGeometries() const { return m_geometries.size(); }
  const std::vector<RigGeometry>& getGeometries() const { return m_geometries; }
  /// Replaces the rig geometry after rig alignment, with the new common frame size.
  void setRigGeometries(const std::vector<RigGeometry>& geometries, std::int64_t rows,
                        std::int64_t cols);
  /// Stores homography i in geometry i (no more homographies than geometries) and marks it set,
  /// with the new common frame size.
  void setRigRelativeHomographies(const std::vector<Eigen::Matrix3d>& homographies,
                                  std::int64_t rows, std::int64_t cols);

  std::uint64_t rigId() const { return m_rigId; }
  /// In layer order.
  const std::vector<image::Band>& bands() const { return m_bands; }
  image::StorageType storageType() const { return m_storageType; }
  std::uint64_t imageKBytesInMemory() const { return m_imageKBytesInMemory; }

  /// Seconds since the epoch, UTC; 0 when unknown.
  std::int64_t getTimestamp() const { return m_timestamp; }
  /// Date-time text of unknown time zone; empty when the timestamp is known.
  const std::string& getUnknownZoneDateTime() const { return m_unknownZoneDateTime; }

  /// GPS accuracy (x, y, z) of an RTK position.
  void setRtkParameters(const Eigen::Vector3d& parameters) { m_rtkParameters = parameters; }
  std::optional<Eigen::Vector3d> rtkParameters() const { return m_rtkParameters; }
  void setHasRtkMetadata(bool hasRtkMetadata) { m_hasRtkMetadata = hasRtkMetadata; }
  bool hasRtkMetadata() const { return m_hasRtkMetadata; }
  void setRollingShutterMotion(const Eigen::Vector3d& motion) { m_rollingShutterMotion = motion; }
  std::optional<Eigen::Vector3d> rollingShutterParameters() const { return m_rollingShutterMotion; }

  /// The pixel of band camera `index`'s raw image that sees `point` (a pixel of the common
  /// frame), through the camera's stored homography. False, with `distorted` untouched, when
  /// `index` is not a band camera.
  bool distortPoint(const Eigen::Vector2d& point, std::size_t index,
                    Eigen::Vector2d& distorted) const;
  /// The same through `homography` instead of the stored one.
  bool distortPoint(const Eigen::Vector2d& point, std::size_t index,
                    const Eigen::Matrix3d& homography, Eigen::Vector2d& distorted) const;

  /// Records the result of adjustment even on a camera held by const reference.
  void setAdjustedValues(bool enabled, const Eigen::Vector3d& location,
                         const Eigen::Quaterniond& orientation) const;
  void setDisabled() const { m_enabled.value.store(false); }
  /// False until the first adjusted pose is stored.
  bool enabled() const { return m_enabled.value.load(); }
  const Eigen::Vector3d& adjustedLocation() const { return m_adjustedLocation; }
  const Eigen::Quaterniond& adjustedOrientation() const { return m_adjustedOrientation; }

 private:
  /// A flag that composition workers may clear while others read it; moves as its value.
  struct AtomicFlag {
    std::atomic<bool> value{false};
    AtomicFlag() = default;
    AtomicFlag(AtomicFlag&& other) noexcept : value(other.value.load()) {}
    AtomicFlag& operator=(AtomicFlag&& other) noexcept {
      value.store(other.value.load());
      return *this;
    }
  };

  void copyImageProperties();
  void makeThumbnail();
  void setFrame(std::int64_t rows, std::int64_t cols);
  void makeLenses();

  std::unique_ptr<image::ImageBase> m_fusedImage;
  std::vector<std::unique_ptr<image::ImageBase>> m_distortedImages;
  std::vector<RigGeometry> m_geometries;
  std::vector<cameralens::LensProjection> m_lenses;  // of m_geometries, one each
  double m_focalLength = 0.0;
  std::int64_t m_rows = 0;
  std::int64_t m_cols = 0;
  Eigen::Vector2d m_principalPoint = Eigen::Vector2d::Zero();
  GpsCoordinates m_gpsCoordinates;
  Eigen::Quaterniond m_orientation = Eigen::Quaterniond::Identity();
  std::vector<std::string> m_filenames;
  std::uint64_t m_rigId = 0;
  std::string m_uuid;
  GeoCameraThumbnail m_thumbnail;
  std::vector<image::Band> m_bands;
  std::uint64_t m_featuresImageIndex = 0;
  image::StorageType m_storageType = image::StorageType::UINT8;
  std::uint64_t m_imageKBytesInMemory = 0;
  std::int64_t m_timestamp = 0;
  std::string m_unknownZoneDateTime;
  std::optional<Eigen::Vector3d> m_rollingShutterMotion;
  std::optional<Eigen::Vector3d> m_rtkParameters;
  bool m_hasRtkMetadata = false;
  mutable AtomicFlag m_enabled;
  mutable Eigen::Vector3d m_adjustedLocation = Eigen::Vector3d::Zero();
  mutable Eigen::Quaterniond m_adjustedOrientation = Eigen::Quaterniond::Identity();
};

}  // namespace quarn::geocamera
