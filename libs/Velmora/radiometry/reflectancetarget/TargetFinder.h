#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Velmora/radiometry/optical/ReflectanceTargetDetection.h"
#include "Velmora/radiometry/reflectancetarget/ReflectanceTarget.h"

// The bridge from the radiometric correction's target detection to the panel detector.
namespace velmora::reflectancetarget {

// The panel of a detection result as the radiometric correction records it, with one reflectance
// factor per band in band order (0 where the panel's data give none); nothing for a failure.
std::optional<radiometry::optical::DetectedReflectanceTarget> toDetectedReflectanceTarget(
    const TargetDetectionResult& result, const std::vector<radiometry::Band>& bands);

// The finder that runs findReflectanceTarget. The bands of each sensor are taken from the
// candidates' sensor descriptions, keyed by sensor identifier, so the finder serves those groups
// only; a sensor it does not know gets no reflectance factors.
radiometry::optical::ReflectanceTargetFinder reflectanceTargetFinder(
    const radiometry::optical::ReflectanceTargetCandidateGroups& groups);

// Target detection with the real panel detector.
void detectReflectanceTargets(radiometry::optical::ReflectanceTargetCandidateGroups& groups,
                              const std::function<void(float)>& progress,
                              const std::function<bool()>& cancel);

}  // namespace velmora::reflectancetarget
