#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Band.h"
#include "Common/image/Metadata.h"
#include "Common/image/metadataHelpers.h"
#include "Common/imageio/include/imageio/ExifParser.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/geocamera/CameraConversions.h"
#include "Meridane/geocamera/RigManager.h"

// The dataset scan's part in capture loading, for tests and benchmarks: the rig of a capture's
// files registered the way the scan registers it.
namespace quarn::geocamera::testing {

inline cameradb::CameraXmlStrings builtInDatabase(std::string userXml = {}) {
  return {cameradb::getFullXMLstr(), std::move(userXml)};
}

// The rig of the files (one per band camera, in order): lens from the camera database, raw size
// and bands from each file's metadata, initial rotations from its rig relatives. Empty when a
// file's metadata or camera is unknown or the rig refuses a camera.
inline std::optional<unsigned long> registerRig(RigManager& manager,
                                                const std::vector<std::string>& files) {
  std::vector<rig::RigCamera> cameras;
  std::vector<Eigen::Matrix3d> rotations;
  for (const std::string& file : files) {
    image::Metadata metadata;
    if (!imageio::loadMetadata(file, metadata, true)) return std::nullopt;
    cameradb::Cameradb& database = manager.getCameraDatabase();
    database.updateMetadataWithBands(metadata);
    cameradb::DbCameraParameters parameters;
    if (database.getCameraParameters(metadata, parameters) ==
        cameradb::CameraParameterSource::NOT_AVAILABLE) {
      return std::nullopt;
    }
    std::vector<image::Band> bands = bandsFromMetadata(metadata, false);
    bands.erase(
        std::remove_if(bands.begin(), bands.end(),
                       [](const image::Band& b) { return b.type == image::BandType::GARBAGE; }),
        bands.end());
    cameras.push_back({parameters.type, parameters.parameters,
                       image::Dimensions(metadata.height, metadata.width), std::move(bands)});
    rotations.push_back(getRelativeRotationsFromMetadata(metadata));
  }
  return manager.addRig(cameras, rotations, false);
}

}  // namespace quarn::geocamera::testing
