/*
 * Builds rigs, keeps them in a table without duplicates, and feeds database knowledge into them
 * and into captures. A rig enters through addRig, may get its feature camera from the database,
 * and is then aligned about that camera. The feature camera has to be chosen before the alignment,
 * because setReferenceCameraFromDb leaves an aligned rig alone and alignRigWithRelatives re-bases
 * on the camera it finds set. Once aligned, the rig supplies the homographies that
 * updateRigRelativeHomographies writes into captures.
 */
#include "Meridane/geocamera/RigManager.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include <Eigen/LU>

#include "Common/imageio/include/imageio/ExifParser.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/imageio/include/imageio/SetBands.h"
#include "Common/utils/Log.h"
#include "Meridane/cameralens/RotationConventions.h"

namespace quarn::geocamera {

namespace {

// One body serves both getRig overloads: for a const table, find gives a const iterator and auto&
// deduces a const rig.
template <typename Table>
auto& findRig(Table& rigs, unsigned long rigId) {
  const auto it = rigs.find(rigId);
  if (it == rigs.end()) {
    throw std::runtime_error("Rig cannot be retrieved with the rig ID " + std::to_string(rigId));
  }
  return it->second;
}

}  // namespace

std::optional<cameradb::RigInfo> selectRigInfo(cameradb::Cameradb& database,
                                               const image::Metadata& metadata,
                                               std::size_t numImages) {
  // Two passes let an exact match win over a larger rig listed earlier. With definitions of 6 and
  // 5 cameras, 5 images select the second; 4 images select the first, since the second pass takes
  // list order and not the closest size.
  std::vector<cameradb::RigInfo> rigs;
  if (!database.getRigInfo(metadata, rigs)) return std::nullopt;
  for (const cameradb::RigInfo& rig : rigs) {
    if (rig.cameras.size() == numImages) return rig;
  }
  for (const cameradb::RigInfo& rig : rigs) {
    if (rig.cameras.size() > numImages) return rig;
  }
  return std::nullopt;
}

void changeReferenceCamera(std::size_t ref, std::vector<Eigen::Matrix3d>& rotations,
                           std::vector<Eigen::Vector3d>& translations) {
  if (rotations.empty()) return;
  // Both reference values are copied first, because the loop overwrites entry `ref` while later
  // entries still need the old values.
  const Eigen::Matrix3d referenceInverse = rotations[ref].inverse();
  const Eigen::Vector3d referenceTranslation = translations[ref];
  for (std::size_t i = 0; i < rotations.size(); ++i) {
    rotations[i] = rotations[i] * referenceInverse;
    // This uses the rotation already re-based on the line before, so the two statements cannot be
    // swapped. For i == ref the rotation is the identity and the translation becomes t - t = 0.
    // With identity rotations, x offsets 0.01 and 0.03 and ref 0 become 0 and 0.02.
    translations[i] -= rotations[i] * referenceTranslation;
  }
}

RigManager::RigManager(const cameradb::CameraXmlStrings& xml) : m_cameraDatabase(xml) {}

std::optional<rig::Rig> RigManager::createRig(const std::vector<rig::RigCamera>& cameras,
                                              const std::vector<Eigen::Matrix3d>& rotations,
                                              bool rollingShutter) const {
  rig::Rig rig;
  for (const rig::RigCamera& camera : cameras) {
    if (!rig.addCamera(camera.lensType, camera.lensParameters, camera.dimensions, camera.bands)) {
      return std::nullopt;
    }
  }
  rig.setInitialRigRelativeRotations(rotations);
  rig.setRollingShutterSupport(rollingShutter);
  return rig;
}

std::optional<unsigned long> RigManager::addRig(const std::vector<rig::RigCamera>& cameras,
                                                const std::vector<Eigen::Matrix3d>& rotations,
                                                bool rollingShutter) {
  // The rig is built before the mutex is taken, so other threads wait only for the search and the
  // insertion.
  std::optional<rig::Rig> rig = createRig(cameras, rotations, rollingShutter);
  if (!rig) return std::nullopt;
  // One lock covers search and insertion; otherwise two threads adding the same cameras could both
  // miss and insert twice.
  std::lock_guard<std::mutex> lock(m_mutex);
  for (const auto& [rigId, existing] : m_rigs) {
    if (existing.rigCamerasEqual(*rig)) return rigId;
  }
  // The map is ordered, so its last key is the largest. Keys 0 and 2 give 3, leaving the gap at 1;
  // if the largest key was removed, its number is handed out again.
  const unsigned long rigId = m_rigs.empty() ? 0 : m_rigs.rbegin()->first + 1;
  m_rigs.emplace(rigId, std::move(*rig));
  return rigId;
}

rig::Rig& RigManager::getRig(unsigned long rigId) { return findRig(m_rigs, rigId); }

const rig::Rig& RigManager::getRig(unsigned long rigId) const { return findRig(m_rigs, rigId); }

void RigManager::copyRigsFrom(const RigManager& other) {
  if (&other == this) return;
  m_rigs = other.m_rigs;
}

std::size_t RigManager::numRigs() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_rigs.size();
}

std::size_t RigManager::getNumAlignedRigs() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::size_t aligned = 0;
  for (const auto& entry : m_rigs) {
    if (entry.second.isAligned()) ++aligned;
  }
  return aligned;
}

void RigManager::removeUnusedRigs(const std::set<unsigned long>& used) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Keys are collected first because erasing an entry inside the range-for would invalidate the
  // iterator the loop stands on.
  std::vector<unsigned long> unused;
  for (const auto& entry : m_rigs) {
    if (used.count(entry.first) == 0) unused.push_back(entry.first);
  }
  for (const unsigned long rigId : unused) m_rigs.erase(rigId);
}

void RigManager::setReferenceCameraFromDb(unsigned long rigId,
                                          const std::vector<image::Metadata>& metadata) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // getRig takes no lock and may be called here; a member that locks m_mutex, such as numRigs,
  // would lock a non-recursive mutex twice.
  rig::Rig& rig = getRig(rigId);
  if (rig.isAligned() || metadata.empty()) return;
  const std::optional<cameradb::RigInfo> info =
      selectRigInfo(m_cameraDatabase, metadata.front(), metadata.size());
  if (!info) return;
  const auto reference = static_cast<std::int32_t>(info->referenceCameraIndex);
  for (std::size_t p = 0; p < metadata.size(); ++p) {
    // A record beyond the rig's cameras cannot name its feature camera.
    if (metadata[p].rigCameraIndex == reference && p < rig.getRigCameras().size()) {
      // The rig stores the position in the file list, not the database's index: if the reference
      // index is 3 and the record at position 1 carries it, the feature layer becomes 1.
      rig.setFeatureLayerIndex(p);
      return;
    }
  }
  QUARN_LOG(log::LogLevel::WARNING)
      << "Unable to set reference camera from DB: RigCameraIndex " << reference << " not found.";
}

bool RigManager::alignRigWithRelatives(unsigned long rigId,
                                       std::vector<Eigen::Vector3d>& translations) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto it = m_rigs.find(rigId);
  if (it == m_rigs.end()) return false;
  rig::Rig& rig = it->second;
  if (rig.isAligned()) return true;
  std::vector<Eigen::Matrix3d> rotations = rig.getInitialRigRelativeRotations();
  // Re-basing reads the reference camera's entries of both lists, which a capture with
  // another number of files than cameras does not have.
  if (rotations.size() != rig.getRigCameras().size() || translations.size() != rotations.size()) {
    QUARN_LOG(log::LogLevel::ERROR) << "Could not align rig images";
    return false;
  }
  // The caller's translations are re-based in place here, so they stay changed even if the
  // alignment below fails. The rotations are a copy, and the rig's initial ones are untouched.
  changeReferenceCamera(rig.getFeatureLayerIndex(), rotations, translations);
  for (Eigen::Matrix3d& rotation : rotations) rotation = math::normalizeRotationMatrix(rotation);
  QUARN_LOG(log::LogLevel::INFO) << "Total number of rigs: " << m_rigs.size();
  const bool aligned = rig.align(rotations, translations);
  if (!aligned) QUARN_LOG(log::LogLevel::ERROR) << "Could not align rig images";
  return aligned;
}

void RigManager::updateRigRelativeHomographies(std::unique_ptr<GeolocatedCamera>& camera) const {
  if (!camera) return;
  const auto it = m_rigs.find(camera->rigId());
  if (it == m_rigs.end()) {
    QUARN_LOG(log::LogLevel::ERROR) << "Could not find matching rig.";
    return;
  }
  const rig::Rig& rig = it->second;
  std::vector<Eigen::Matrix3d> homographies = rig.getRigRelativeHomographies();
  const std::size_t f = camera->getFeaturesImageIndex();
  // A fused capture has no geometries, and a capture of another rig shape has other ones:
  // either would be indexed out of range.
  if (homographies.size() != camera->numGeometries() || f >= homographies.size()) {
    QUARN_LOG(log::LogLevel::ERROR) << "Could not find matching rig.";
    return;
  }
  // For the feature camera the product H_f * H_f^-1 * G_f is G_f, so its current homography
  // survives and the others follow it. With H_f = diag(2, 2, 1), H_i = diag(3, 3, 1) and G_f the
  // identity, camera i gets diag(1.5, 1.5, 1).
  const Eigen::Matrix3d rebase =
      homographies[f].inverse() * camera->getGeometries()[f].rigRelativeHomography;
  for (Eigen::Matrix3d& homography : homographies) homography = homography * rebase;
  const image::Dimensions extent = rig.getImageExtent();
  camera->setRigRelativeHomographies(homographies, extent.numRows(), extent.numCols());
}

std::vector<std::unique_ptr<image::ImageBase>> RigManager::loadOriginalDistortedImages(
    const std::vector<std::string>& filenames, imageio::DamagedJpegData damaged) const {
  std::vector<std::unique_ptr<image::ImageBase>> images;
  images.reserve(filenames.size());
  for (const std::string& filename : filenames) {
    std::unique_ptr<image::ImageBase> image = imageio::loadImage(filename, damaged);
    if (!image) {
      QUARN_LOG(log::LogLevel::ERROR) << "Reloading sequence failed for image at " << filename;
      // Skipping shortens the result, so positions no longer match `filenames` after a failure: if
      // the second of three files fails, entry 1 belongs to the third.
      continue;
    }
    image::Metadata metadata;
    if (!imageio::loadMetadata(filename, metadata, true)) {
      QUARN_LOG(log::LogLevel::WARNING) << "Could not load (exif) metadata from " << filename
                                        << ". This may produce wrong outputs!";
    }
    // Has to run before setDescribedBands, which takes the image's bands from this record. An
    // image whose metadata failed to load passes through here too and is kept.
    m_cameraDatabase.updateMetadataWithBands(metadata);
    imageio::setDescribedBands(*image, metadata);
    images.push_back(std::move(image));
  }
  return images;
}

}  // namespace quarn::geocamera
