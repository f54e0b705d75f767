/*
 * Chooses a radiometric correction type per rig camera, checks the types for consistency and sums
 * up the state of the reflectance targets for the dataset report. buildCorrectionTypeMap makes the
 * map of types that generateRadiometryDatasetReport later reads together with the target
 * candidates. Candidates know their camera only by a hashed id, so rig camera ids are hashed for
 * comparison and convertTargets maps them back. The outcomes should have passed
 * flagReflectanceTargetsWithUnknownReflectanceFactors first, because the report counts whatever is
 * still marked as detected. The therm file functions look beside the images on disk.
 */
#include "Meridane/pipeline/scan/radiometryHelper.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <variant>

#include "Common/image/metadataHelpers.h"
#include "Common/utils/Log.h"
#include "Common/utils/PathUtils.h"
#include "Common/utils/StringUtils.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/radiometry/optical/SensorConsistency.h"
#include "Velmora/radiometry/optical/SunPosition.h"
#include "Velmora/sys/File.h"

namespace quarn::pipeline {

namespace optical = velmora::radiometry::optical;
using geocamera::RigCameraId;

namespace {

constexpr const char* kAlderwickThermFile = "alderwick_therm.dat";

// Decides both whether buildCorrectionTypeMap checks the sun's elevation and whether the report
// says that sun angles are used.
bool usesSunAngles(optical::CorrectionType type) {
  return type == optical::CorrectionType::SkySensorWithAnglePoseFromCamera ||
         type == optical::CorrectionType::SkySensorWithAnglePoseFromIMU ||
         type == optical::CorrectionType::SkySensorWithProvidedIlluminationModel;
}

// Order and number count as well as the types: blue, green, red is not RGB here, nor is RGB with a
// fourth band.
bool hasBandTypes(const rig::RigCamera& camera, const std::vector<image::BandType>& types) {
  if (camera.bands.size() != types.size()) return false;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (camera.bands[i].type != types[i]) return false;
  }
  return true;
}

bool isThermal(const rig::RigCamera& camera) {
  return hasBandTypes(camera, {image::BandType::THERMAL_IR});
}

bool isRgb(const rig::RigCamera& camera) {
  return hasBandTypes(camera,
                      {image::BandType::RED, image::BandType::GREEN, image::BandType::BLUE});
}

// Has to be the same hash that candidatesFor stores as sensorId, or no candidate would be found
// for its camera.
std::uint64_t cameraIdOf(const RigCameraId& id) { return geocamera::RigCameraIdHash()(id); }

bool detectedFor(const optical::ReflectanceTargetCandidateGroups& candidates,
                 std::uint64_t cameraId) {
  for (const auto& group : candidates) {
    for (const auto& candidate : group) {
      if (candidate.sensorParameters.sensorId == cameraId &&
          std::holds_alternative<optical::AutoDetectedReflectanceTarget>(candidate.outcome)) {
        return true;
      }
    }
  }
  return false;
}

// Images of one camera whose sun position is at or below the horizon, among
// those with a UTC time and a position.
std::pair<std::size_t, std::size_t> sunBelowHorizon(const RigCameraId& camera,
                                                    const RigCameraImages& images) {
  std::size_t total = 0;
  std::size_t below = 0;
  for (std::size_t i = 0; i < images.sensorInfos.size(); ++i) {
    const optical::SensorInfo& info = images.sensorInfos[i];
    if (info.captureTimeReference != 1 || !info.location) continue;
    try {
      const double elevation =
          optical::computeSunAngles(static_cast<long>(info.captureTime), *info.location).altitude;
      // Counted only after the computation has succeeded, so an image whose sun position throws
      // enters neither number.
      ++total;
      if (elevation <= 0.0) ++below;
    } catch (const std::exception& error) {
      QUARN_LOG(log::LogLevel::WARNING)
          << "Leaving " << utils::withoutControlCharacters(images.paths.at(i))
          << " out of the sun position check of rig camera " << camera.rigId << ","
          << camera.cameraIndex << ": " << error.what();
    }
  }
  // The caller unpacks the pair by position: total first, then below.
  return {total, below};
}

using TypesOfRig = std::map<optical::CorrectionType, std::vector<std::uint64_t>>;

// Adds the cameras of one rig to the groups, joining a group made for an earlier rig when both the
// type name and the use of a target agree. Rigs 1 and 2 with the same type, one with a target and
// one without, therefore end up in separate groups.
void addRigGroup(std::uint64_t rigId, const TypesOfRig& types, bool usesTarget,
                 std::vector<DatasetReport::CorrectionTypeGroup>& result) {
  for (const auto& [type, cameras] : types) {
    const std::string name = optical::toString(type);
    auto group = std::find_if(result.begin(), result.end(), [&](const auto& g) {
      return g.correctionTypeName == name && g.usesReflectanceTarget == usesTarget;
    });
    if (group == result.end()) {
      result.push_back({name, usesTarget, {}});
      // push_back may have moved the elements and made the iterator invalid, so it is taken again
      // from the end.
      group = std::prev(result.end());
    }
    for (const std::uint64_t camera : cameras) group->rigCameras.push_back({rigId, camera});
  }
}

void logInconsistency(const std::vector<DatasetReport::CorrectionTypeGroup>& groups,
                      const geocamera::RigManager::RigTable& rigs) {
  if (groups.empty()) {
    QUARN_LOG(log::LogLevel::NOTICE) << "Detected radiometric correction types are consistent.";
    return;
  }
  // Spares building the text when it would not be shown.
  if (log::getLogLevel() < log::LogLevel::WARNING) return;
  std::ostringstream message;
  message << "Inconsistent radiometric correction type compatibility found:\n";
  for (const DatasetReport::CorrectionTypeGroup& group : groups) {
    // The group keeps only the name, so the type is read back from it; this relies on
    // correctionTypeFromString accepting what toString wrote.
    const optical::CorrectionType type =
        optical::correctionTypeFromString(group.correctionTypeName);
    message << " - Compatible with correction type \"" << group.correctionTypeName << "\""
            << (group.usesReflectanceTarget ? " and using reflectance target" : "")
            << ", resulting in "
            << optical::toString(optical::getOutputType(type, group.usesReflectanceTarget))
            << ":\n";
    for (const RigCameraId& camera : group.rigCameras) {
      std::vector<std::string> names;
      for (const image::Band& band :
           rigs.at(camera.rigId).getRigCameras().at(camera.cameraIndex).bands) {
        names.push_back(bandTypeToString(band.type));
      }
      message << "    * Camera " << camera.rigId << "," << camera.cameraIndex << " ("
              << utils::join(names, ", ") << ")\n";
    }
  }
  QUARN_LOG(log::LogLevel::WARNING) << message.str();
}

// Sums up the main cameras in one value, the gravest finding first: no target at all, then cameras
// without one, then targets that were seen but have a fault. If camera A has a detected target and
// a badly exposed one, and camera B only one with unknown factors, A adds no reason and the result
// is ALL_CAMERAS_BUT_MISSING_REFLECTANCE.
ReflectanceTargetDetection targetDetectionOf(
    const stitching::CorrectionTypes& types,
    const optical::ReflectanceTargetCandidateGroups& candidates,
    const std::vector<RigCameraId>& mainCameras) {
  bool someFound = false;
  bool someMissing = false;
  std::set<optical::ReflectanceTargetFailureReason> reasons;
  for (const RigCameraId& camera : mainCameras) {
    // Such a camera needs no target and must not count as lacking one. If this holds for all main
    // cameras, or there are none, the result is NOT_FOUND. at() throws for a main camera without a
    // type.
    if (types.at(camera) == optical::CorrectionType::None) continue;
    const std::uint64_t id = cameraIdOf(camera);
    bool hasTargetImage = false;
    bool detected = false;
    std::set<optical::ReflectanceTargetFailureReason> failures;
    for (const auto& group : candidates) {
      for (const auto& candidate : group) {
        if (candidate.sensorParameters.sensorId != id) continue;
        // Wider than detected: an image whose target was seen but is unusable keeps the camera
        // from counting as missing.
        hasTargetImage = hasTargetImage || showsReflectanceTarget(candidate);
        detected = detected || std::holds_alternative<optical::AutoDetectedReflectanceTarget>(
                                   candidate.outcome);
        if (const auto* failure =
                std::get_if<optical::ReflectanceTargetFailure>(&candidate.outcome)) {
          failures.insert(failure->reason);
        }
      }
    }
    // One detected target is enough for a camera, so failures in its other images are then
    // ignored.
    if (!detected) reasons.insert(failures.begin(), failures.end());
    someFound = someFound || hasTargetImage;
    someMissing = someMissing || !hasTargetImage;
  }
  using Reason = optical::ReflectanceTargetFailureReason;
  if (!someFound) return ReflectanceTargetDetection::NOT_FOUND;
  if (someMissing) return ReflectanceTargetDetection::SOME_BUT_NOT_ALL_CAMERAS;
  // Several reasons can be present at once; the order of these tests decides which one is
  // reported.
  if (reasons.count(Reason::UnknownReflectanceFactors)) {
    return ReflectanceTargetDetection::ALL_CAMERAS_BUT_MISSING_REFLECTANCE;
  }
  if (reasons.count(Reason::IncompatibleImage)) {
    return ReflectanceTargetDetection::ALL_CAMERAS_BUT_SOME_INCOMPATIBLE;
  }
  if (reasons.count(Reason::BadExposure)) {
    return ReflectanceTargetDetection::ALL_CAMERAS_BUT_SOME_BAD_EXPOSURE;
  }
  return ReflectanceTargetDetection::ALL_CAMERAS;
}

}  // namespace

// True also for failures that imply a target in the image, such as bad exposure. A skipped
// candidate holds no failure, so the pointer is null and the answer false.
bool showsReflectanceTarget(const optical::ReflectanceTargetCandidateImage& candidate) {
  using Reason = optical::ReflectanceTargetFailureReason;
  if (std::holds_alternative<optical::AutoDetectedReflectanceTarget>(candidate.outcome)) {
    return true;
  }
  const auto* failure = std::get_if<optical::ReflectanceTargetFailure>(&candidate.outcome);
  return failure &&
         (failure->reason == Reason::IncompatibleImage ||
          failure->reason == Reason::UnknownReflectanceFactors ||
          failure->reason == Reason::BadExposure || failure->reason == Reason::CorrectionFailed);
}

// Returns the problems as a single line, so that the text fits into one warning, or an empty
// string when the data are consistent.
std::string radiometricInconsistencies(const optical::SensorInfo& sensorInfo) {
  const optical::SensorInfoConsistency problems = optical::isConsistent(sensorInfo);
  if (problems.errorKinds == 0) return {};
  std::ostringstream text;
  optical::printValidityErrors(problems, text);
  // the library writes the kinds and the fields on lines of their own
  std::string problemText = utils::trim(text.str(), "\n");
  // Runs after the trim, so the line break at the end does not become a trailing space.
  std::replace(problemText.begin(), problemText.end(), '\n', ' ');
  return problemText;
}

void logWarningIfInconsistent(const std::string& fileName, const optical::SensorInfo& sensorInfo) {
  // Tested first to save the consistency check for each image when warnings are hidden.
  if (log::getLogLevel() < log::LogLevel::WARNING) return;
  const std::string problems = radiometricInconsistencies(sensorInfo);
  if (problems.empty()) return;
  QUARN_LOG(log::LogLevel::WARNING)
      << "Inconsistent radiometric data in " << utils::withoutControlCharacters(fileName) << ": "
      << problems;
}

velmora::radiometry::WeatherCondition convertWeatherCondition(stitching::WeatherCondition weather) {
  switch (weather) {
    case stitching::WeatherCondition::SUNNY:
      return velmora::radiometry::WeatherCondition::ClearSky;
    case stitching::WeatherCondition::OVERCAST:
      return velmora::radiometry::WeatherCondition::Overcast;
    case stitching::WeatherCondition::UNKNOWN:
      return velmora::radiometry::WeatherCondition::Unknown;
  }
  // Reached only by a value outside the enumeration, for instance one cast from an integer, as
  // each enumerator returns above.
  throw std::runtime_error("Unknown weather condition value " +
                           std::to_string(static_cast<std::int32_t>(weather)));
}

std::vector<RigCameraId> getThermalCameras(const geocamera::RigManager::RigTable& rigs) {
  std::vector<RigCameraId> thermal;
  for (const auto& [rigId, rig] : rigs) {
    const std::vector<rig::RigCamera>& cameras = rig.getRigCameras();
    for (std::size_t k = 0; k < cameras.size(); ++k) {
      if (isThermal(cameras[k])) thermal.push_back({rigId, k});
    }
  }
  return thermal;
}

// Gives each camera in images exactly one type: None for a thermal camera, otherwise the estimate
// from all its images, which the sun's elevation may then reduce to a type without angles.
stitching::CorrectionTypes buildCorrectionTypeMap(const RigCameraTable<RigCameraImages>& images,
                                                  const std::vector<RigCameraId>& thermal,
                                                  stitching::WeatherCondition weather) {
  stitching::CorrectionTypes types;
  // Receives the estimator's messages. The name does not hide the namespace in log::LogLevel,
  // since lookup before :: ignores variables.
  const auto log = [](std::string line) { QUARN_LOG(log::LogLevel::NOTICE) << line; };
  for (const auto& [camera, cameraImages] : images) {
    QUARN_LOG(log::LogLevel::NOTICE)
        << "Rig camera " << camera.rigId << "," << camera.cameraIndex << ":";
    if (std::find(thermal.begin(), thermal.end(), camera) != thermal.end()) {
      QUARN_LOG(log::LogLevel::NOTICE) << "is a thermal camera, no radiometric correction applied.";
      types[camera] = optical::CorrectionType::None;
      continue;
    }
    optical::CorrectionType type = optical::estimateCorrectionType(
        cameraImages.sensorInfos, convertWeatherCondition(weather), log);
    if (usesSunAngles(type)) {
      const auto [total, below] = sunBelowHorizon(camera, cameraImages);
      if (below > 0) {
        QUARN_LOG(log::LogLevel::WARNING)
            << below << " of " << total
            << " images with GPS were acquired with the sun below the horizon.";
      }
      // Changes the type only if more than half of the images are affected: 3 of 5 gives 0.6 and
      // drops the angles, 2 of 4 gives 0.5 and keeps them. With no image counted, 0.0 / 0.0 is
      // NaN, the comparison is false and the type stays.
      if (static_cast<double>(below) / static_cast<double>(total) > 0.5) {
        type = optical::CorrectionType::SkySensorWithoutAngle;
        QUARN_LOG(log::LogLevel::WARNING) << "Disabling sun angle correction.";
      }
    }
    types[camera] = type;
  }
  return types;
}

// Looks for differences inside each rig first and compares rigs with each other only if there are
// none. An empty result means consistent. In the first case only the rigs with mixed types are
// listed, in the second all rigs that were compared.
std::vector<DatasetReport::CorrectionTypeGroup> areCorrectionTypesInconsistent(
    const stitching::CorrectionTypes& types, const geocamera::RigManager::RigTable& rigs,
    const optical::ReflectanceTargetCandidateGroups& candidates) {
  std::map<std::uint64_t, TypesOfRig> byRig;
  for (const auto& [camera, type] : types) {
    const rig::RigCamera& rigCamera = rigs.at(camera.rigId).getRigCameras().at(camera.cameraIndex);
    // No correction is expected for thermal cameras and acceptable for RGB ones, so None there is
    // no conflict. None on a camera with other bands stays in and can clash with its neighbours.
    if (type == optical::CorrectionType::None && (isThermal(rigCamera) || isRgb(rigCamera))) {
      continue;
    }
    byRig[camera.rigId][type].push_back(camera.cameraIndex);
  }
  std::map<std::uint64_t, bool> usesTarget;
  for (const auto& [rigId, rigTypes] : byRig) {
    // A rig counts as using a target only if each of its cameras compared here has a detected one.
    // A rig enters byRig with a camera, so the value never stays true for want of cameras.
    bool all = true;
    for (const auto& entry : rigTypes) {
      for (const std::uint64_t camera : entry.second) {
        all = all && detectedFor(candidates, cameraIdOf({rigId, camera}));
      }
    }
    usesTarget[rigId] = all;
  }

  std::vector<DatasetReport::CorrectionTypeGroup> result;
  for (const auto& [rigId, rigTypes] : byRig) {
    if (rigTypes.size() >= 2) addRigGroup(rigId, rigTypes, usesTarget[rigId], result);
  }
  // Past this line each rig has exactly one type, which is what lets the next step read only
  // rigTypes.begin().
  if (!result.empty()) return result;

  // Rigs are compared by the kind of output, not by type, so different types that lead to the same
  // output are consistent.
  std::set<optical::OutputType> outputs;
  for (const auto& [rigId, rigTypes] : byRig) {
    outputs.insert(optical::getOutputType(rigTypes.begin()->first, usesTarget[rigId]));
  }
  // Also covers the case of no rig left to compare, where the set is empty.
  if (outputs.size() < 2) return result;
  for (const auto& [rigId, rigTypes] : byRig)
    addRigGroup(rigId, rigTypes, usesTarget[rigId], result);
  return result;
}

// Fills the report from results computed before; it reads the disk only for therm files. The
// possible correction, sun angles and consistency are judged over all cameras in types, the target
// detection over mainCameras alone.
DatasetReport::Radiometry generateRadiometryDatasetReport(
    const stitching::CorrectionTypes& types,
    const optical::ReflectanceTargetCandidateGroups& candidates,
    const std::vector<std::string>& alderwickSerials, const geocamera::RigManager::RigTable& rigs,
    const std::vector<RigCameraId>& mainCameras, const std::vector<std::string>& filePaths) {
  DatasetReport::Radiometry radiometry;
  for (const auto& entry : types) {
    radiometry.correctionPossible =
        radiometry.correctionPossible || entry.second != optical::CorrectionType::None;
    radiometry.sunAngleCorrectionUsed =
        radiometry.sunAngleCorrectionUsed || usesSunAngles(entry.second);
  }
  radiometry.inconsistentCorrectionTypes = areCorrectionTypesInconsistent(types, rigs, candidates);
  radiometry.reflectanceTargetDetection = targetDetectionOf(types, candidates, mainCameras);
  for (const auto& group : candidates) {
    for (const auto& candidate : group) {
      const auto* detected =
          std::get_if<optical::AutoDetectedReflectanceTarget>(&candidate.outcome);
      if (!detected) continue;
      const std::string name = optical::toString(detected->target.type);
      std::vector<std::string>& names = radiometry.reflectanceTargetTypes;
      // Keeps each target type once, in the order of first appearance.
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  }
  // Without serials nothing can be missing, so the directories are not searched.
  if (!alderwickSerials.empty()) {
    const auto files = findAlderwickThermFiles(filePaths);
    for (const std::string& serial : alderwickSerials) {
      if (!files.count(serial)) radiometry.missingThermalFileSerials.push_back(serial);
    }
  }
  logInconsistency(radiometry.inconsistentCorrectionTypes, rigs);
  return radiometry;
}

// Maps the serial number read from each therm file to the file's path. If two directories hold
// files with the same serial, the one examined later replaces the earlier.
std::unordered_map<std::string, std::string> findAlderwickThermFiles(
    const std::vector<std::string>& imagePaths) {
  std::unordered_map<std::string, std::string> files;
  std::set<std::string> examined;
  for (const std::string& path : imagePaths) {
    const std::string directory = utils::getDirname(path, '/');
    // Many images share a directory; insert reports false for one already seen, so the disk is
    // asked once per directory.
    if (!examined.insert(directory).second) continue;
    const std::optional<std::string> file = checkForAlderwickThermFile(directory);
    if (file) files[readSerialNumber(*file)] = *file;
  }
  return files;
}

std::optional<std::string> checkForAlderwickThermFile(const std::string& directory) {
  const std::string path = directory + "/" + kAlderwickThermFile;
  if (!velmora::sys::file::exists(path)) return std::nullopt;
  return path;
}

// A file that cannot be read or lacks the tag gives an empty string instead of an exception, so
// that it does not end the search through the other directories.
std::string readSerialNumber(const std::string& path) {
  try {
    const velmora::ioimage::metadata::ExifView view(path);
    return view.get<std::string>("Exif.Photo.BodySerialNumber");
  } catch (const std::exception&) {
    return {};
  }
}

// Turns detected targets without full reflectance into failures. It has to run before targets are
// selected or reported, since both work from the outcome; showsReflectanceTarget still accepts the
// changed ones.
void flagReflectanceTargetsWithUnknownReflectanceFactors(
    optical::ReflectanceTargetCandidateGroups& candidates) {
  for (auto& group : candidates) {
    for (auto& candidate : group) {
      const auto* detected =
          std::get_if<optical::AutoDetectedReflectanceTarget>(&candidate.outcome);
      if (!detected) continue;
      // the panel finder gives one factor per band of the image, not positive where unknown
      const std::vector<float>& factors = detected->target.reflectanceFactors;
      // A five-channel image with four factors fails by the count, one with five factors of which
      // one is 0 by the value. The count also rejects an empty list, for which all_of alone would
      // be true.
      const bool allKnown =
          static_cast<std::int64_t>(factors.size()) == candidate.sensorInfo.camera.channelCount &&
          std::all_of(factors.begin(), factors.end(), [](float f) { return f > 0.0f; });
      if (!allKnown) {
        // The assignment destroys the target that detected and factors refer to, so neither may be
        // used after it.
        candidate.outcome = optical::ReflectanceTargetFailure{
            optical::ReflectanceTargetFailureReason::UnknownReflectanceFactors, {}};
      }
    }
  }
}

// Makes one record per selected camera. The order follows the unordered map and is unspecified, so
// readers must go by rigCameraId, not by position.
std::vector<stitching::ReflectanceTargetInfo> convertTargets(
    const std::unordered_map<unsigned long, optical::SelectedReflectanceTarget>& targets,
    const std::unordered_map<std::uint64_t, RigCameraId>& cameraIds) {
  std::vector<stitching::ReflectanceTargetInfo> records;
  records.reserve(targets.size());
  for (const auto& [cameraId, selected] : targets) {
    stitching::ReflectanceTargetInfo record;
    // Turns the hashed id back into rig and camera index; throws std::out_of_range if cameraIds
    // does not come from the same candidates as the selection.
    record.rigCameraId = cameraIds.at(cameraId);
    record.imagePath = selected.imagePath.path;
    record.targetType = optical::toString(selected.target.target.type);
    record.reflectArea = selected.target.target.reflectArea;
    record.nominalReflectance = selected.target.target.reflectanceFactors;
    record.cameraOrientation = selected.target.target.cameraOrientation;
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace quarn::pipeline
