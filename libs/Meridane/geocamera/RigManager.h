#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Band.h"
#include "Common/image/ImageBase.h"
#include "Common/image/Metadata.h"
#include "Common/image/StorageType.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Meridane/cameradb/include/cameradb/Cameradb.h"
#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/rig/Rig.h"

namespace quarn::geocamera {

/// The camera hardware of one processing run: the camera database and the table of the rigs of
/// the dataset, keyed by rig identifier (a single camera is a rig of one camera).
///
/// Thread safety: `processCapture` may run on many loader threads at once. One mutex serialises
/// `addRig`, `setReferenceCameraFromDb`, `alignRigWithRelatives`, `removeUnusedRigs`, `numRigs`,
/// `getNumAlignedRigs` and the processing-mode update of capture loading; the database may take
/// its own locks while that mutex is held, never the reverse. The other members take no lock, so
/// the table must not gain or lose rigs (`addRig`, `removeUnusedRigs`, `copyRigsFrom`) while
/// captures load or rigs are read.
class RigManager {
 public:
  using RigTable = std::map<unsigned long, rig::Rig>;

  struct ProcessCaptureFlags {
    bool fuseImages = false;       // one fused multi-band image instead of the band images
    bool createThumbnail = false;  // a rig capture's thumbnail (a fused capture always has one)
    bool useRtkParameters = false;
    bool referenceCameraFromDb = false;  // the database chooses the rig's feature camera
    bool loadImages = true;              // off: geometry and metadata values only, no pixels
    // REFUSE: no capture from JPEG image data that the decoder reports damaged
    imageio::DamagedJpegData damagedJpegData = imageio::DamagedJpegData::FILL;
  };

  /// A document that does not parse is logged and left out of the database.
  explicit RigManager(const cameradb::CameraXmlStrings& xml);
  RigManager(const RigManager&) = delete;
  RigManager& operator=(const RigManager&) = delete;

  cameradb::Cameradb& getCameraDatabase() { return m_cameraDatabase; }

  /// A rig of the cameras in order with the given initial rig-relative rotations; empty when the
  /// rig refuses a camera. Leaves the table alone.
  std::optional<rig::Rig> createRig(const std::vector<rig::RigCamera>& cameras,
                                    const std::vector<Eigen::Matrix3d>& rotations,
                                    bool rollingShutter) const;
  /// The identifier of the first rig with the same cameras, else of the new rig (one above the
  /// largest identifier, 0 for an empty table); empty when the rig cannot be built.
  std::optional<unsigned long> addRig(const std::vector<rig::RigCamera>& cameras,
                                      const std::vector<Eigen::Matrix3d>& rotations,
                                      bool rollingShutter);

  /// Throws std::runtime_error when the identifier is not in the table.
  rig::Rig& getRig(unsigned long rigId);
  const rig::Rig& getRig(unsigned long rigId) const;
  RigTable& rigs() { return m_rigs; }
  const RigTable& rigs() const { return m_rigs; }
  /// Replaces the table by a copy of the other manager's.
  void copyRigsFrom(const RigManager& other);
  std::size_t numRigs() const;
  std::size_t getNumAlignedRigs() const;
  void removeUnusedRigs(const std::set<unsigned long>& used);

  /// Lets the database's reference camera of the capture's rig become the rig's feature camera,
  /// unless the rig is aligned already. Throws std::runtime_error for an unknown rig.
  void setReferenceCameraFromDb(unsigned long rigId, const std::vector<image::Metadata>& metadata);
  /// Aligns a rig that is not aligned yet with the database's relative translations (metres, one
  /// per rig camera), re-based on the rig's feature camera; `translations` is re-based as well.
  /// True for a rig that is aligned already (then `translations` stays); false for an unknown
  /// rig, a translation count other than the camera count, or a failed alignment.
  bool alignRigWithRelatives(unsigned long rigId, std::vector<Eigen::Vector3d>& translations);
  /// Re-bases the capture's geometry homographies on its rig's, with the rig's output size as
  /// the capture's frame. Problems are logged and leave the capture as it was.
  void updateRigRelativeHomographies(std::unique_ptr<GeolocatedCamera>& camera) const;
  /// The band images of the files with their bands; a file that cannot be read, or whose JPEG
  /// image data are damaged and `damaged` refuses them, is logged and has no entry.
  std::vector<std::unique_ptr<image::ImageBase>> loadOriginalDistortedImages(
      const std::vector<std::string>& filenames,
      imageio::DamagedJpegData damaged = imageio::DamagedJpegData::FILL) const;

  /// The capture of the files (one per rig camera, in rig camera order) of rig `rigId`: a fused
  /// multi-band image, or the band images with their rig geometries. `bands` and `storageType`
  /// describe a rig capture's result. The first capture of a rig aligns it. Refusals (no
  /// metadata, no image, unknown camera, no position in the first file, a rig that cannot be
  /// aligned, a failed fusion) are logged at ERROR and give an empty result. Throws
  /// std::runtime_error when a rig capture of an aligned rig has another number of files than
  /// cameras, and when the database is to choose the feature camera of an unknown rig.
  std::unique_ptr<GeolocatedCamera> processCapture(const std::vector<std::string>& filenames,
                                                   const std::vector<image::Band>& bands,
                                                   image::StorageType storageType,
                                                   unsigned long rigId,
                                                   const ProcessCaptureFlags& flags);

 private:
  cameradb::Cameradb m_cameraDatabase;
  mutable std::mutex m_mutex;
  RigTable m_rigs;
};

/// The database rig for an image of a capture of `numImages` band images: the first definition
/// with exactly that many cameras, else the first with more; empty when there is none.
std::optional<cameradb::RigInfo> selectRigInfo(cameradb::Cameradb& database,
                                               const image::Metadata& metadata,
                                               std::size_t numImages);

/// Re-expresses parallel per-camera rotations and translations relative to camera `ref`, which
/// then has the identity rotation and a zero translation. Nothing changes for an empty rotation
/// list; `translations` must be at least as long as `rotations` and `ref` below its length.
void changeReferenceCamera(std::size_t ref, std::vector<Eigen::Matrix3d>& rotations,
                           std::vector<Eigen::Vector3d>& translations);

}  // namespace quarn::geocamera
