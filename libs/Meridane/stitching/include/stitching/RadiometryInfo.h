#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <Eigen/Core>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/geocamera/RigCameraId.h"
#include "Meridane/rig/Rig.h"
#include "Meridane/stitching/include/stitching/ReflectanceTargetInfo.h"
#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/optical/BandImage.h"
#include "Velmora/radiometry/optical/CoordinateSystem.h"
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

// The camera's adjusted orientation and the place under its adjusted location (radians); the
// height is not used.
velmora::radiometry::PhotogrammetryInfo toPhotogrammetryInfo(
    const geocamera::GeolocatedCamera& camera, const coordinates::ProjectedCoordinates& projection);

// The local east-north-up frame at a ground point, in projected units: the grid turned by the
// point's bearing from true north to grid north about the vertical.
velmora::radiometry::CoordinateSystemInfo toCoordinateSystemInfo(
    const Eigen::Vector2d& point, const coordinates::ProjectedCoordinates& projection);
velmora::radiometry::CoordinateSystemInfo toCoordinateSystemInfo(
    const velmora::radiometry::Location& location,
    const coordinates::ProjectedCoordinates& projection);

// Gives the layers the values (v + offset / scale) x scale in single precision, as the
// normalisation of integer images does; a scale below the double epsilon in magnitude gives
// zeros.
void applyNormalization(const velmora::ioimage::LinearTransformation& normalization,
                        velmora::radiometry::optical::BandImages& layers);

// True when some rig camera has a correction type other than None.
bool shouldDoAnyCorrection(const CorrectionTypes& correctionTypes);

// " UTC time", " Sky Sensor model output", " Sky Sensor pose", " Sky Sensor value" for the set
// flags, in that order; other bits are ignored.
std::string missingInformationToString(velmora::radiometry::optical::MissingInformation missing);

// The clear-sky direct-sunlight fraction at the mean capture time of the captures whose time is
// UTC and at the mean place of all captures (entry i of both lists is the same capture). Throws
// std::runtime_error when no capture has a UTC time.
double computeClearSkyDirectSunlightFraction(
    const std::vector<velmora::radiometry::optical::SensorInfo>& sensorInfos,
    const std::vector<velmora::radiometry::PhotogrammetryInfo>& photogrammetryInfos);

// Logs at NOTICE the bands and correction type of every corrected rig camera; rig cameras the
// rigs do not know are warned about.
void logCorrectionTypes(const CorrectionTypes& correctionTypes,
                        const std::map<unsigned long, rig::Rig>& rigs);

}  // namespace quarn::stitching
