/*
 * Builds one capture in a fixed order: metadata of the files, then images, lens parameters and rig
 * relatives file by file, then the rig, and last the camera object. The rig found under the given
 * id is shared state: it is aligned with the relatives of these files before its geometry or its
 * fusion is used. The result holds either one fused image or the raw band images with a geometry
 * each. Most failures log an error and give null, so a half-built capture does not leave the
 * function.
 */
#include "Meridane/geocamera/RigManager.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "Common/image/metadataHelpers.h"
#include "Common/imageio/include/imageio/ExifParser.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/imageio/include/imageio/SetBands.h"
#include "Common/utils/DateTime.h"
#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"
#include "Meridane/cameralens/MetadataRotation.h"

// Capture loading: the members of RigManager that turn the files of one capture into a
// GeolocatedCamera, kept apart from the rig table's bookkeeping.
namespace quarn::geocamera {

namespace {

constexpr long kThumbnailWidth = 200;
constexpr double kMinGpsDegrees = 1.0;
constexpr double kMinRtkAccuracy = 1e-6;
constexpr const char* kExifDateTimeFormat = "%Y:%m:%d %T";

using Images = std::vector<std::unique_ptr<image::ImageBase>>;

// What the camera database says about one band camera's place in the rig.
struct RelativeRecord {
  // Zeros stand for "nothing known" and are also what a band without a database entry gets, so
  // alignment still receives one translation per file.
  Eigen::Vector3d translation = Eigen::Vector3d::Zero();           // m
  Eigen::Vector3d translationTolerance = Eigen::Vector3d::Zero();  // m
  Eigen::Vector3d rotationTolerance = Eigen::Vector3d::Zero();     // degrees
};

std::unique_ptr<GeolocatedCamera> fail(const std::string& message) {
  QUARN_LOG(log::LogLevel::ERROR) << message;
  return nullptr;
}

// Near (0, 0) a position is what cameras write without a fix, not a place.
bool hasGpsFix(const GpsCoordinates& gps) {
  // The test is needed because one NaN would otherwise pass when the other coordinate is large
  // enough. Of the finite positions, (0.5, 30) is accepted since one coordinate reaches a degree,
  // while (0.5, 0.5) is refused.
  if (std::isnan(gps.latitude) || std::isnan(gps.longitude)) return false;
  return std::abs(gps.latitude) >= kMinGpsDegrees || std::abs(gps.longitude) >= kMinGpsDegrees;
}

RelativeRecord relativeRecord(cameradb::Cameradb& database, const image::Metadata& metadata,
                              std::size_t numImages) {
  // With no band name, or several in one file, there is no single rig camera to look up, so the
  // zero record is returned without a warning.
  if (metadata.bandNames.size() != 1) return {};
  const std::optional<cameradb::RigInfo> rig = selectRigInfo(database, metadata, numImages);
  if (!rig) {
    // A single camera is a rig of its own: it has no relatives to miss.
    if (numImages > 1) {
      QUARN_LOG(log::LogLevel::WARNING)
          << "No rig information could be extracted from any parameter source for the model "
          << metadata.model;
    }
    return {};
  }
  // Names are compared without whitespace and case, so "Red Edge" finds "rededge". The first
  // matching camera wins.
  const std::string bandName = utils::removeWhitespaces(metadata.bandNames.front());
  for (const cameradb::RigCameraInfo& camera : rig->cameras) {
    if (utils::ignoreCaseEqual(utils::removeWhitespaces(camera.bandName), bandName)) {
      // Only the translation changes sign, to the rig geometry's convention; the tolerances are
      // passed on as the database gives them.
      return {-camera.translation, camera.translationTolerance, camera.rotationTolerance};
    }
  }
  QUARN_LOG(log::LogLevel::WARNING)
      << "Relative translation for band " << metadata.bandNames.front() << " could not be found.";
  return {};
}

}  // namespace

// Null reports a failed step, but the rig form of GeolocatedCamera throws std::runtime_error when
// the counts of geometries and files differ, so a caller has to expect both.
std::unique_ptr<GeolocatedCamera> RigManager::processCapture(
    const std::vector<std::string>& filenames, const std::vector<image::Band>& bands,
    image::StorageType storageType, unsigned long rigId, const ProcessCaptureFlags& flags) {
  // Without a first file there is no position to place the capture at.
  if (filenames.empty()) return nullptr;
  const std::size_t n = filenames.size();

  // Each file's metadata is read once: as the file holds it for the image's own bands, and as
  // the camera database completes it for everything else.
  std::vector<image::Metadata> fileMetadata(n);
  std::vector<image::Metadata> metadata(n);
  // This pass is complete before an image is decoded, so an unreadable file ends the call early.
  for (std::size_t i = 0; i < n; ++i) {
    if (!imageio::loadMetadata(filenames[i], fileMetadata[i], true)) {
      return fail("Could not load metadata at " + filenames[i]);
    }
    metadata[i] = fileMetadata[i];
    m_cameraDatabase.updateMetadataWithBands(metadata[i]);
  }

  Images images;
  std::vector<RelativeRecord> relatives;
  GpsCoordinates gps;
  Eigen::Quaterniond orientation = Eigen::Quaterniond::Identity();
  std::optional<Eigen::Vector3d> rtkParameters;
  bool hasRtkMetadata = false;
  std::int64_t timestamp = 0;
  std::string unknownZoneDateTime;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& file = filenames[i];
    const image::Metadata& record = metadata[i];
    if (flags.loadImages) {
      std::unique_ptr<image::ImageBase> image =
          imageio::loadImage(file, fileMetadata[i], flags.damagedJpegData);
      if (!image) return fail("Could not load image at " + file);
      imageio::setDescribedBands(*image, record);
      images.push_back(std::move(image));
    }
    cameradb::DbCameraParameters parameters;
    // Only the returned source matters here; the parameters themselves are dropped at the end of
    // the pass. A camera without any ends the load before the rig is aligned.
    if (m_cameraDatabase.getCameraParameters(record, parameters) ==
        cameradb::CameraParameterSource::NOT_AVAILABLE) {
      return fail("Could not load camera parameters from image at " + file +
                  " id: " + cameradb::makeCameraIds(record).primary);
    }
    // The first file alone gives position, orientation and accuracy for the whole capture, so the
    // order of the file names matters.
    if (i == 0) {
      gps = coordinateFromMetadata(record);
      if (!hasGpsFix(gps)) return fail("No GPS data from image at " + file);
      orientation = rotationFromMetadata(record);
      const Eigen::Vector3d accuracy(record.gpsAccuracyX, record.gpsAccuracyY, record.gpsAccuracyZ);
      // The smallest of the three decides: (0.02, 0.02, 0.05) counts as RTK metadata, (0.02, 0.02,
      // 0) does not.
      hasRtkMetadata = accuracy.minCoeff() >= kMinRtkAccuracy;
      if (flags.useRtkParameters && hasRtkMetadata) rtkParameters = accuracy;
    }
    relatives.push_back(relativeRecord(m_cameraDatabase, record, n));

    // Each pass overwrites the value of the one before, so the last file decides the capture's
    // time.
    timestamp = record.gpsTimestamp;
    if (timestamp == 0 && record.make == "MicaSense") {
      const long parsed = utils::parseDateTime(record.dateTimeOriginal, kExifDateTimeFormat, true);
      // A result of -1 means the text could not be parsed; the timestamp then stays 0 and the text
      // itself is kept below.
      if (parsed != -1) timestamp = parsed;
    }
    if (timestamp == 0) unknownZoneDateTime = record.dateTimeOriginal;
  }
  // A text of unknown zone left by an earlier band would contradict the known time.
  if (timestamp != 0) unknownZoneDateTime.clear();

  std::string uuid = utils::join(filenames, ", ");
  if (n == 1) uuid += filenames.front();

  // This comes before the alignment, so that the reference camera is already chosen when the rig
  // is aligned.
  if (flags.referenceCameraFromDb && !image::containsBand(bands, image::BandType::PANCHROMATIC)) {
    setReferenceCameraFromDb(rigId, metadata);
  }

  std::vector<Eigen::Vector3d> translations;
  for (const RelativeRecord& relative : relatives) translations.push_back(relative.translation);
  if (!alignRigWithRelatives(rigId, translations)) return fail("Could not update aligned rigs");

  rig::Rig& rig = getRig(rigId);
  if (const std::optional<cameradb::RigInfo> info =
          selectRigInfo(m_cameraDatabase, metadata.front(), n)) {
    // The lock covers only the write of the mode; the database lookup in the condition has
    // finished by then.
    std::lock_guard<std::mutex> lock(m_mutex);
    rig.setProcessingMode(info->processingMode);
  }

  std::unique_ptr<GeolocatedCamera> capture;
  if (flags.fuseImages) {
    std::unique_ptr<image::ImageBase> fused;
    double focal = 0.0;
    rig::Rig::Mask mask;
    if (!rig.fuseRigImages(images, fused, focal, mask)) {
      return fail("Could not fuse rig images");
    }
    // The band images are freed as soon as the fused one exists, so the capture does not hold the
    // pixels twice.
    images.clear();
    capture = std::make_unique<GeolocatedCamera>(std::move(fused), focal, gps, orientation,
                                                 filenames, rigId, std::move(uuid), timestamp,
                                                 std::move(unknownZoneDateTime));
  } else {
    const std::vector<rig::RigCamera>& cameras = rig.getRigCameras();
    const std::vector<Eigen::Matrix3d> homographies = rig.getRigRelativeHomographies();
    const std::vector<Eigen::Matrix3d> rotations = rig.getRigRelativeRotations();
    const std::vector<Eigen::Vector3d> rigTranslations = rig.getRigRelativesTranslations();
    std::vector<RigGeometry> geometries;
    // Cameras, homographies, rotations and translations are parallel lists, joined here by camera
    // index.
    for (std::size_t i = 0; i < cameras.size(); ++i) {
      RigGeometry geometry;
      // Assigning through the base part copies the rig camera's own members and leaves the
      // rig-relative ones for the lines below.
      static_cast<rig::RigCamera&>(geometry) = cameras[i];
      geometry.rigRelativeHomography = homographies[i];
      geometry.rigRelativeRotation = rotations[i];
      geometry.rigRelativeTranslation = rigTranslations[i];
      // A rig of more cameras than files is refused by the capture below; its extra
      // cameras have no record to read.
      if (i < relatives.size()) {
        // Only the tolerances come from the database record; the translation above is the aligned
        // rig's.
        geometry.rotationTolerance = relatives[i].rotationTolerance;
        geometry.translationTolerance = relatives[i].translationTolerance;
      }
      geometries.push_back(std::move(geometry));
    }
    long rows = 0;
    long cols = 0;
    double focal = 0.0;
    rig.getRigOutputSize(rows, cols, focal);

    GeoCameraThumbnail thumbnail;
    if (flags.createThumbnail) {
      // The thumbnail has to be made before the band images are moved into the capture, after
      // which this list no longer holds them.
      if (!rig.fuseRigThumbnail(images, kThumbnailWidth, thumbnail.image)) {
        return fail("Could not fuse rig images thumbnail.");
      }
      thumbnail.rows = thumbnail.image->rows();
      thumbnail.cols = thumbnail.image->cols();
      // Rounding to whole pixels makes the two ratios differ slightly, hence the mean: 133 x 200
      // from a frame of 1000 x 1500 gives 0.1330 and 0.1333, so about 0.1332.
      thumbnail.scale = 0.5 * (static_cast<double>(thumbnail.rows) / static_cast<double>(rows) +
                               static_cast<double>(thumbnail.cols) / static_cast<double>(cols));
    }
    capture = std::make_unique<GeolocatedCamera>(
        std::move(images), std::move(geometries), focal, rows, cols, gps, orientation, filenames,
        bands, storageType, rigId, std::move(uuid), rig.getFeatureLayerIndex(), timestamp,
        std::move(unknownZoneDateTime));
    // The rig constructor makes no thumbnail, unlike the one for a fused image, which makes its
    // own whatever this flag says.
    if (flags.createThumbnail) capture->setThumbnail(std::move(thumbnail));
  }

  if (rtkParameters) capture->setRtkParameters(*rtkParameters);
  // The flag is recorded even when the caller did not ask for the accuracy values to be used.
  capture->setHasRtkMetadata(hasRtkMetadata);
  return capture;
}

}  // namespace quarn::geocamera
