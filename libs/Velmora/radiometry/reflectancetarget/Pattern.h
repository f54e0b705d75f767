#pragma once

#include <Eigen/Core>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Velmora/radiometry/reflectancetarget/Marker.h"
#include "Velmora/radiometry/reflectancetarget/Pose.h"

namespace velmora::reflectancetarget {

// One marker of a panel's printed pattern.
struct PatternMarker {
  MarkerKind kind = MarkerKind::None;
  // ECMAScript expression that the whole text of a detected marker must match.
  std::string textPattern;
  // Target frame, metres; corner k pairs with corner k of the detected marker.
  Points3D corners;
};

struct MarkerIdAndRotation {
  std::string id;    // the matched marker's text
  int rotation = 0;  // quarter turns relative to the reference marker, 0 to 3
};

using Correspondence = std::tuple<Marker, PatternMarker>;

// A marker matches a pattern marker when the kinds are equal and the whole text matches the
// expression. An invalid expression throws std::regex_error from every function that matches.

namespace pattern {

std::optional<std::size_t> findMatchingMarkerIndex(const PatternMarker& patternMarker,
                                                   const std::vector<Marker>& markers);
// Both members value-initialised when nothing matches.
Correspondence findMatchingMarker(const PatternMarker& patternMarker,
                                  const std::vector<Marker>& markers);
// Every pattern marker finds a marker with its corner count; one marker may serve several.
bool isMatching(const std::vector<PatternMarker>& pattern, const std::vector<Marker>& markers);
// One correspondence per pattern marker, or none at all.
std::vector<Correspondence> getCorrespondences(const std::vector<PatternMarker>& pattern,
                                               const std::vector<Marker>& markers);
// Quarter turn of every marker relative to the reference marker (which must have two corners);
// empty when another marker does not have four corners.
std::vector<int> findTagRotation(const std::vector<Marker>& markers, std::size_t referenceIndex);
// One-to-one assignment by reprojection with `pose`: per pattern marker, the index of its
// detected marker; empty when the counts differ, a corner does not project or the assignment
// is ambiguous or not one-to-one.
std::vector<std::size_t> getCorrespondencesWithGeometryAsIndex(
    const camera::SensorParameters& sensor, const ShutterParameters& shutter, const Pose& pose,
    const std::vector<PatternMarker>& pattern, const std::vector<Marker>& markers);
std::vector<Correspondence> extractCorrespondencesFromIndices(
    const std::vector<PatternMarker>& pattern, const std::vector<Marker>& markers,
    const std::vector<std::size_t>& indices);

}  // namespace pattern

// Corner pairs of all correspondences, in order.
Points2D3D extractPointsFromMarkers(const std::vector<Correspondence>& correspondences);
// Turns each marker's corner list left by its rotation.
void rotateMarkers(const std::vector<int>& rotations, std::vector<Marker>& markers);
// Per pattern marker, the text and rotation of its assigned detected marker.
std::vector<MarkerIdAndRotation> getMarkerIdAndRotation(const std::vector<Marker>& markers,
                                                        const std::vector<int>& rotations,
                                                        const std::vector<std::size_t>& indices);

}  // namespace velmora::reflectancetarget
