// Correction types per rig camera, the reflectance target candidates of a
// scan, their detection and the targets selected for stitching.

#include <algorithm>
#include <sstream>
#include <variant>

#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"
#include "Meridane/geocamera/CameraConversions.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/scan/radiometryHelper.h"
#include "Velmora/radiometry/optical/SensorConsistency.h"

namespace quarn::pipeline {

namespace optical = velmora::radiometry::optical;
using geocamera::RigCameraId;
using CaptureItem = GraphBuilderImpl::CaptureItem;

namespace {

// One such image makes candidatesFor take its whole capture and leave the rig's unmarked captures
// out of the choice by position.
bool isCalibrationPicture(const optical::SensorInfo& info) {
  return info.calibrationPicture == 2 || info.calibrationPicture == 3;
}

// Removes and returns the first candidate of any group that shows the file.
std::optional<optical::ReflectanceTargetCandidateImage> takeCandidate(
    GraphBuilderImpl::CandidateGroups& groups, const std::string& path) {
  for (auto& group : groups) {
    const auto found = std::find_if(group.begin(), group.end(), [&path](const auto& candidate) {
      return candidate.imagePath.path == path;
    });
    if (found == group.end()) continue;
    // Moved out before the erase, because erase shifts the later candidates into this slot. The
    // group can end up empty.
    optical::ReflectanceTargetCandidateImage candidate = std::move(*found);
    group.erase(found);
    return candidate;
  }
  return std::nullopt;
}

// candidatesFor reads previous.front().front(), which is undefined for an empty group, so this has
// to run before each such read.
void dropEmptyGroups(GraphBuilderImpl::CandidateGroups& groups) {
  groups.erase(
      std::remove_if(groups.begin(), groups.end(), [](const auto& group) { return group.empty(); }),
      groups.end());
}

// What a candidate lacks for its correction type, most basic first.
std::string missingInformation(const optical::ReflectanceTargetCandidateImage& candidate) {
  // A set of bits, each tested on its own below, so one candidate can list several lacks. Zero
  // gives an empty string and leaves the log line as outcomeText ended it.
  const optical::MissingInformation missing = optical::isInformationMissingForCorrectionType(
      candidate.sensorInfo, candidate.correctionType);
  if (missing == 0) return {};
  const std::pair<optical::MissingInformation, const char*> names[] = {
      {optical::TimeInUtc, "time in UTC"},
      {optical::SkySensorModelOutput, "DLS2 direct/scattered irradiance"},
      {optical::SkySensorPose, "sky sensor orientation"},
      {optical::SkySensorValue, "sky sensor value"}};
  std::vector<std::string> listed;
  for (const auto& [bit, name] : names) {
    if (missing & bit) listed.push_back(name);
  }
  return "\n - is missing the following information in order to be compatible with the "
         "correction type " +
         optical::toString(candidate.correctionType) + ": " + utils::join(listed, ", ");
}

// Gives the words that follow the image path in the log, hence the leading space or colon.
std::string outcomeText(const optical::ReflectanceTargetCandidateImage& candidate) {
  if (std::holds_alternative<optical::None>(candidate.outcome)) return " skipped";
  if (const auto* detected =
          std::get_if<optical::AutoDetectedReflectanceTarget>(&candidate.outcome)) {
    return " detected target of type " + optical::toString(detected->target.type);
  }
  // std::get throws std::bad_variant_access for any alternative but a failure, so a further kind
  // of outcome would need its own branch above.
  const auto& failure = std::get<optical::ReflectanceTargetFailure>(candidate.outcome);
  if (failure.reason == optical::ReflectanceTargetFailureReason::NoTargetDetected) {
    return ": no target detected";
  }
  return " failed: " + optical::toString(failure.reason);
}

}  // namespace

// Regroups the images from captures to cameras, because a correction type is estimated from all
// images of one camera. Two captures of rig 7 with five images each become five entries, {7, 0} to
// {7, 4}, of two images each. The rig ids in the captures have to be those of the table rigs,
// where the thermal cameras are looked up.
stitching::CorrectionTypes GraphBuilderImpl::getCorrectionType(
    const std::deque<CaptureItem>& captures, stitching::WeatherCondition weather,
    const geocamera::RigManager::RigTable& rigs) {
  RigCameraTable<RigCameraImages> images;
  for (const CaptureItem& item : captures) {
    for (std::size_t k = 0; k < item.sensorInfos.size(); ++k) {
      // The position in the capture serves as camera index. paths and sensorInfos grow together,
      // as the sun position check names an image by the index of its sensor info.
      RigCameraImages& camera = images[{item.rigId, k}];
      camera.paths.push_back(item.imagePaths[k]);
      camera.sensorInfos.push_back(item.sensorInfos[k]);
    }
  }
  return buildCorrectionTypeMap(images, getThermalCameras(rigs), weather);
}

// Collects candidates in passes: captures with a calibration picture, then, for rigs without one,
// a few chosen by position, then the captures of earlier candidates still left in previous.
// previous is taken by value and used up: a candidate met again is moved out of it, so the outcome
// it already has is kept. A group holds images of one capture.
GraphBuilderImpl::Candidates GraphBuilderImpl::candidatesFor(
    const std::deque<CaptureItem>& captures, const stitching::CorrectionTypes& correctionTypes,
    const RigCameraTable<velmora::ioimage::LinearTransformation>& transforms,
    CandidateGroups previous) const {
  Candidates result;
  const auto addCapture = [&](const CaptureItem& item) {
    std::vector<optical::ReflectanceTargetCandidateImage> group;
    for (std::size_t k = 0; k < item.imagePaths.size(); ++k) {
      const RigCameraId camera{item.rigId, k};
      const std::string& path = item.imagePaths[k];
      const auto type = correctionTypes.find(camera);
      const auto transform = transforms.find(camera);
      // Settled first, since both iterators are dereferenced below and getRig is asked for this
      // rig.
      if (type == correctionTypes.end() || transform == transforms.end() ||
          !m_results.rigManager->rigs().count(item.rigId)) {
        // one image without its tables must not cost the others their targets
        QUARN_LOG(log::LogLevel::WARNING)
            << "Rig camera " << camera.rigId << "," << camera.cameraIndex << " of "
            << utils::withoutControlCharacters(path)
            << " has no correction type or pixel transformation; its image is no reflectance "
               "target candidate";
        continue;
      }
      // A camera without correction, such as a thermal one, needs no target, so its image is
      // passed over without a warning.
      if (type->second == optical::CorrectionType::None) continue;
      // Throws std::out_of_range if the capture has more images than its rig has cameras.
      const rig::RigCamera& rigCamera =
          m_results.rigManager->getRig(item.rigId).getRigCameras().at(k);
      const std::uint64_t cameraId = geocamera::RigCameraIdHash()(camera);
      // Recorded for reused and new candidates alike: a candidate carries only the hashed id, and
      // logReflectanceTargets and convertTargets turn it back with at(), which throws for an id
      // absent here.
      result.cameraIds[cameraId] = camera;
      if (std::optional<optical::ReflectanceTargetCandidateImage> earlier =
              takeCandidate(previous, path)) {
        // Taken over whole, with its outcome and the settings it was built with, instead of being
        // built again from the tables.
        group.push_back(std::move(*earlier));
        continue;
      }
      optical::ReflectanceTargetCandidateImage candidate;
      candidate.imagePath = {path, 0};
      candidate.sensorParameters = geocamera::convertToSensorParams(rigCamera, cameraId);
      candidate.shutterParameters = velmora::camera::GlobalShutterParameters{};
      candidate.sensorInfo = item.sensorInfos[k];
      candidate.normalization = transform->second;
      candidate.correctionType = type->second;
      group.push_back(std::move(candidate));
    }
    result.groups.push_back(std::move(group));
  };

  // A calibration picture affects the choice for its own rig alone; captures of other rigs are
  // still chosen by position.
  std::set<std::uint64_t> markedRigs;
  for (const CaptureItem& item : captures) {
    if (std::any_of(item.sensorInfos.begin(), item.sensorInfos.end(), isCalibrationPicture)) {
      addCapture(item);
      markedRigs.insert(item.rigId);
    }
  }
  // the first three captures and three before the last, each once; the last
  // itself is often taken while landing
  const std::size_t n = captures.size();
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < std::min<std::size_t>(n, 3); ++i) positions.push_back(i);
  // Below four captures n - 4 would wrap round in the unsigned type. With n = 5 the loop above
  // gives 0, 1, 2 and this one adds only 3; with n = 10 it adds 6, 7, 8; with n = 4 it adds
  // nothing and index 3 stays out.
  if (n >= 4) {
    for (const std::size_t i : {n - 4, n - 3, n - 2}) {
      if (std::find(positions.begin(), positions.end(), i) == positions.end())
        positions.push_back(i);
    }
  }
  for (const std::size_t i : positions) {
    if (!markedRigs.count(captures[i].rigId)) addCapture(captures[i]);
  }

  // captures examined before stay candidates while they are pending
  dropEmptyGroups(previous);
  while (!previous.empty()) {
    // A copy, not a reference: addCapture can move this candidate out of previous and erase its
    // slot, and the path is compared again afterwards.
    const std::string path = previous.front().front().imagePath.path;
    const auto item = std::find_if(captures.begin(), captures.end(), [&path](const CaptureItem& c) {
      return std::find(c.imagePaths.begin(), c.imagePaths.end(), path) != c.imagePaths.end();
    });
    if (item != captures.end()) addCapture(*item);
    // a candidate that was not taken over (its image left the queue, or its
    // camera is no longer corrected) is dropped, so that the search ends
    if (!previous.front().empty() && previous.front().front().imagePath.path == path) {
      previous.front().erase(previous.front().begin());
    }
    dropEmptyGroups(previous);
  }
  return result;
}

// Runs the detector on the groups in place. Once progress returns false, stop stays true and the
// detector reads it through its last argument; without a progress function it is never set. Both
// callbacks refer to local variables, so they are valid only during the call.
void GraphBuilderImpl::detectReflectanceTargets(Candidates& candidates,
                                                const std::function<bool(float)>& progress) const {
  bool stop = false;
  const auto report = [&](float fraction) {
    if (progress && !progress(fraction)) stop = true;
  };
  m_targetDetector(candidates.groups, report, [&stop] { return stop; });
  // Comes before the log, so that a detected target whose reflectance is not fully known is logged
  // as the failure it is turned into.
  flagReflectanceTargetsWithUnknownReflectanceFactors(candidates.groups);
  logReflectanceTargets(candidates);
}

void GraphBuilderImpl::logReflectanceTargets(const Candidates& candidates) const {
  QUARN_LOG(log::LogLevel::NOTICE) << "Reflectance targets:";
  for (const auto& group : candidates.groups) {
    for (const auto& candidate : group) {
      // checked whatever the level: a candidate of an unknown camera is a fault
      const RigCameraId& camera = candidates.cameraIds.at(candidate.sensorParameters.sensorId);
      QUARN_LOG(log::LogLevel::NOTICE) << "Rig " << camera.rigId << "," << camera.cameraIndex << " "
                                       << utils::withoutControlCharacters(candidate.imagePath.path)
                                       << outcomeText(candidate) << missingInformation(candidate);
    }
  }
}

std::vector<std::string> GraphBuilderImpl::reflectanceTargetFilePaths() const {
  // The paths are copied under the lock, so the caller can use them after it is released.
  std::lock_guard<std::mutex> lock(m_builderMutex);
  std::vector<std::string> paths;
  for (const auto& group : m_reflectanceTargetCandidates.groups) {
    for (const auto& candidate : group) {
      // Includes images whose target was seen but could not be used, not just the detected ones.
      if (showsReflectanceTarget(candidate)) paths.push_back(candidate.imagePath.path);
    }
  }
  return paths;
}

// Adds sensor infos and therm files to those already stored, where the first entry for a path or
// serial stays, but replaces the list of selected targets as a whole.
void GraphBuilderImpl::saveRadiometryInformation(const std::deque<ScanningMetadata>& records) {
  stitching::RadiometryInfo& info = m_results.radiometryInfo;
  std::vector<std::string> paths;
  for (const ScanningMetadata& record : records) {
    info.sensorInfos.try_emplace(record.imagePath, record.sensorInfo);
    paths.push_back(record.imagePath);
  }
  for (auto& [serial, file] : findAlderwickThermFiles(paths))
    info.thermFiles.try_emplace(serial, file);
  // The selection is keyed by hashed camera id, so the cameraIds stored beside the groups must
  // belong to the same candidates.
  info.reflectanceTargets =
      convertTargets(optical::selectReflectanceTargets(m_reflectanceTargetCandidates.groups, {}),
                     m_reflectanceTargetCandidates.cameraIds);
}

// Estimates all types anew for another weather condition and replaces the stored map, including
// types set by overrideRadiometricCorrectionTypes.
void GraphBuilderImpl::recomputeRadiometricCorrectionTypes(stitching::WeatherCondition weather) {
  // Taken before m_builderMutex; code that needs both has to keep this order, or two threads could
  // each wait for the other.
  const IntakeLock intake(*this);
  std::lock_guard<std::mutex> lock(m_builderMutex);
  // The captures are formed with a rig manager of their own, and its rigs are the ones passed on
  // below, so that rig ids and rigs match.
  geocamera::RigManager scratch({cameradb::getFullXMLstr(), {}});
  const CaptureItemQueues queues = scratchCaptureItems(scratch);
  m_results.radiometryInfo.correctionTypes =
      getCorrectionType(queues.validCaptures, weather, scratch.rigs());
}

// Gives one type to the rig cameras already in the map and adds no camera, so an empty map stays
// empty. The name is converted first, so a conversion that throws leaves the map as it was.
void GraphBuilderImpl::overrideRadiometricCorrectionTypes(const std::string& correctionTypeName) {
  const optical::CorrectionType type = optical::correctionTypeFromString(correctionTypeName);
  std::lock_guard<std::mutex> lock(m_builderMutex);
  for (auto& entry : m_results.radiometryInfo.correctionTypes) entry.second = type;
}

void GraphBuilderImpl::setTargetDetector(TargetDetector detector) {
  const IntakeLock intake(*this);
  m_targetDetector = std::move(detector);
}

}  // namespace quarn::pipeline
