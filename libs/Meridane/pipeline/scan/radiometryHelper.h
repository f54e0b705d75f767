#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Meridane/geocamera/RigCameraId.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderReturn.h"
#include "Meridane/pipeline/scan/DatasetReport.h"
#include "Meridane/stitching/include/stitching/RadiometryInfo.h"
#include "Meridane/stitching/include/stitching/WeatherCondition.h"
#include "Velmora/radiometry/optical/ReflectanceTargetDetection.h"
#include "Velmora/radiometry/optical/SensorInfo.h"
#include "Velmora/radiometry/optical/Types.h"

// The radiometric side of a dataset scan: which correction each rig camera
// allows, whether the cameras end in one output quantity, the thermal
// calibration files beside the images, how the target search came out, and the
// selected targets as the stitching stage takes them. Free functions without
// state or locks; errors of the radiometry library pass through.
namespace quarn::pipeline {

// The images of one rig camera: their paths and, in the same order, their
// sensor descriptions.
struct RigCameraImages {
  std::vector<std::string> paths;
  std::vector<velmora::radiometry::optical::SensorInfo> sensorInfos;
};

// What is missing from the radiometric metadata or does not fit their band
// count, on one line; empty when nothing is.
std::string radiometricInconsistencies(const velmora::radiometry::optical::SensorInfo& sensorInfo);

// Logs a WARNING naming the file when its radiometric metadata are missing or
// do not fit its band count.
void logWarningIfInconsistent(const std::string& fileName,
                              const velmora::radiometry::optical::SensorInfo& sensorInfo);

// Throws std::runtime_error "Unknown weather condition value <n>" for a value
// outside the enumeration.
velmora::radiometry::WeatherCondition convertWeatherCondition(stitching::WeatherCondition weather);

// Thermal cameras (a single Thermal IR band) of the rigs, by rig and camera.
std::vector<geocamera::RigCameraId> getThermalCameras(const geocamera::RigManager::RigTable& rigs);

// The correction type of every rig camera: None for thermal cameras, else what
// the radiometry library estimates for its images under the weather. A sun
// angle correction is turned into SkySensorWithoutAngle when more than half of
// the images with a UTC time and a position were taken with the sun at or below
// the horizon; an image whose sun position cannot be computed is left out of
// that count with a WARNING. Throws for an unknown weather condition.
stitching::CorrectionTypes buildCorrectionTypeMap(
    const RigCameraTable<RigCameraImages>& images,
    const std::vector<geocamera::RigCameraId>& thermal, stitching::WeatherCondition weather);

// Groups of rig cameras by correction type and target use when the rig cameras
// do not all end in one output quantity (a rig mixing correction types, or rigs
// that give different quantities); empty otherwise. Thermal and RGB cameras
// without correction are left out. Throws std::out_of_range for a rig camera
// that the rigs do not hold.
std::vector<DatasetReport::CorrectionTypeGroup> areCorrectionTypesInconsistent(
    const stitching::CorrectionTypes& types, const geocamera::RigManager::RigTable& rigs,
    const velmora::radiometry::optical::ReflectanceTargetCandidateGroups& candidates);

// The radiometric facts of a dataset report; `mainCameras` are the rig cameras
// of the main band configuration, `alderwickSerials` the cameras that need a
// thermal calibration file and `filePaths` all scanned images. Throws
// std::out_of_range when a main camera has no correction type.
DatasetReport::Radiometry generateRadiometryDatasetReport(
    const stitching::CorrectionTypes& types,
    const velmora::radiometry::optical::ReflectanceTargetCandidateGroups& candidates,
    const std::vector<std::string>& alderwickSerials, const geocamera::RigManager::RigTable& rigs,
    const std::vector<geocamera::RigCameraId>& mainCameras,
    const std::vector<std::string>& filePaths);

// The "alderwick_therm.dat" files in the folders of the images, by the serial
// number they carry (empty when unreadable); a later folder's file wins.
std::unordered_map<std::string, std::string> findAlderwickThermFiles(
    const std::vector<std::string>& imagePaths);
std::optional<std::string> checkForAlderwickThermFile(const std::string& directory);
// The file's body serial number; empty when it cannot be read.
std::string readSerialNumber(const std::string& path);

// Turns detected targets whose reflectance is not known for every band of the
// image into failures "Not all reflectance factors are known.".
void flagReflectanceTargetsWithUnknownReflectanceFactors(
    velmora::radiometry::optical::ReflectanceTargetCandidateGroups& candidates);

// The selected targets as records of their rig cameras. Throws
// std::out_of_range for a camera id that `cameraIds` lacks.
std::vector<stitching::ReflectanceTargetInfo> convertTargets(
    const std::unordered_map<unsigned long,
                             velmora::radiometry::optical::SelectedReflectanceTarget>& targets,
    const std::unordered_map<std::uint64_t, geocamera::RigCameraId>& cameraIds);

// A target was seen in the candidate's image, whether usable or not.
bool showsReflectanceTarget(const velmora::radiometry::optical::ReflectanceTargetCandidateImage& c);

}  // namespace quarn::pipeline
