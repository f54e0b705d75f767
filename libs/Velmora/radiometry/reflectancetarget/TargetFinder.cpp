/*
 * Adapts the panel detector to the callback that the radiometric correction takes. The bands of
 * the candidates' sensors are first collected by sensor identifier; the callback then runs
 * findReflectanceTarget and turns a found panel into one reflectance factor per band.
 */
#include "Velmora/radiometry/reflectancetarget/TargetFinder.h"

#include <cstdint>
#include <unordered_map>

#include "Velmora/radiometry/metadata/SensorInfoFromExif.h"

namespace velmora::reflectancetarget {

namespace optical = radiometry::optical;

std::optional<optical::DetectedReflectanceTarget> toDetectedReflectanceTarget(
    const TargetDetectionResult& result, const std::vector<radiometry::Band>& bands) {
  const auto* target = std::get_if<DetectedTarget>(&result);
  // The failure code ends here; the caller learns only that there is no panel.
  if (!target) return std::nullopt;
  optical::DetectedReflectanceTarget detected;
  detected.type = target->type;
  detected.reflectArea = target->contour;
  detected.cameraOrientation = target->rotation;
  detected.reflectanceFactors.reserve(bands.size());
  // A band without a value still takes its slot, so factors and bands stay paired: if the second
  // of three has none, its factor is 0.
  for (const radiometry::Band& band : bands) {
    detected.reflectanceFactors.push_back(
        optical::computeReflectanceForBand(target->reflectances, band).value_or(0.0f));
  }
  return detected;
}

optical::ReflectanceTargetFinder reflectanceTargetFinder(
    const optical::ReflectanceTargetCandidateGroups& groups) {
  std::unordered_map<std::uint64_t, std::vector<radiometry::Band>> bandsBySensor;
  for (const auto& group : groups) {
    for (const auto& candidate : group) {
      // try_emplace keeps an existing entry, so for a repeated sensor identifier the first
      // candidate's bands count.
      bandsBySensor.try_emplace(candidate.sensorParameters.sensorId,
                                candidate.sensorInfo.camera.bands);
    }
  }
  return [bandsBySensor = std::move(bandsBySensor)](const camera::SensorParameters& sensor,
                                                    const optical::ShutterParameters& shutter,
                                                    const optical::GrayImage& image) {
    const auto it = bandsBySensor.find(sensor.sensorId);
    return toDetectedReflectanceTarget(
        findReflectanceTarget(sensor, shutter, image),
        it == bandsBySensor.end() ? std::vector<radiometry::Band>{} : it->second);
  };
}

void detectReflectanceTargets(optical::ReflectanceTargetCandidateGroups& groups,
                              const std::function<void(float)>& progress,
                              const std::function<bool()>& cancel) {
  // The finder owns its copy of the bands, so it does not depend on groups staying unchanged
  // during detection.
  optical::detectReflectanceTargets(groups, progress, cancel, reflectanceTargetFinder(groups));
}

}  // namespace velmora::reflectancetarget
