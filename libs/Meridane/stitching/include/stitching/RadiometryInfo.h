#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "Meridane/geocamera/RigCameraId.h"
#include "Meridane/stitching/include/stitching/ReflectanceTargetInfo.h"
#include "Velmora/radiometry/optical/SensorInfo.h"
#include "Velmora/radiometry/optical/Types.h"

namespace quarn::stitching {

using CorrectionTypes =
    std::unordered_map<geocamera::RigCameraId, velmora::radiometry::optical::CorrectionType,
                       geocamera::RigCameraIdHash>;

// What the radiometric correction of a composition needs of the dataset,
// gathered while its images are scanned. A value type.
struct RadiometryInfo {
  // Per image file, keyed by the path as the capture lists it.
  std::unordered_map<std::string, velmora::radiometry::optical::SensorInfo> sensorInfos;
  CorrectionTypes correctionTypes;  // None: the rig camera is not corrected
  // The thermal calibration file of each camera, by camera serial number.
  std::unordered_map<std::string, std::string> thermFiles;
  std::vector<ReflectanceTargetInfo> reflectanceTargets;  // one per rig camera at most
};

// Cuts the per-band lists of the sensor description (bands, dark current,
// sensitivities, bad pixels, gamma transforms, and rows and columns of the
// colour matrix) down to the bands at `keep`, in that order, and sets the
// channel count to their number. Empty lists stay empty; band names and sky
// sensor lists are left as they are. An empty `keep` changes nothing. Throws
// std::out_of_range, with nothing changed, when an index lies outside a
// non-empty list.
void correctSensorInfo(const std::vector<std::size_t>& keep,
                       velmora::radiometry::optical::SensorInfo& sensorInfo);

}  // namespace quarn::stitching
