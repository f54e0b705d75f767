/*
 * Pairs detected markers with the markers of a panel's printed pattern and derives point pairs,
 * tag ids and rotations from the pairing. Pairing goes either by kind and text alone, or, where
 * several pattern markers accept the same text, by projecting the pattern with a known pose and
 * choosing the nearest. Both ways give all pairs or none. Corners are compared and paired by
 * position in their lists, so any turn found by findTagRotation has to be applied with
 * rotateMarkers before the geometric pairing.
 */
#include "Velmora/radiometry/reflectancetarget/Pattern.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>

#include "Velmora/camera/calib/CameraProjection.h"

namespace velmora::reflectancetarget {
namespace {

// Marks a pattern slot that no detected marker has taken yet. It is never a valid index.
constexpr std::size_t kUnassigned = std::numeric_limits<std::size_t>::max();

// The kind is compared first, so the expression is compiled only for markers of the right kind. It
// is compiled anew on each such call.
bool matches(const Marker& marker, const PatternMarker& patternMarker) {
  return marker.kind == patternMarker.kind &&
         std::regex_match(marker.text, std::regex(patternMarker.textPattern));
}

// A zero-length edge stays zero, so its dot product with any direction is 0.
Eigen::Vector2d unitOrZero(const Eigen::Vector2d& v) {
  return v.squaredNorm() > 0.0 ? Eigen::Vector2d(v.normalized()) : v;
}

}  // namespace

namespace pattern {

// The first match in detection order wins; later markers with a fitting text are not looked at.
std::optional<std::size_t> findMatchingMarkerIndex(const PatternMarker& patternMarker,
                                                   const std::vector<Marker>& markers) {
  for (std::size_t i = 0; i < markers.size(); ++i) {
    if (matches(markers[i], patternMarker)) return i;
  }
  return std::nullopt;
}

Correspondence findMatchingMarker(const PatternMarker& patternMarker,
                                  const std::vector<Marker>& markers) {
  const std::optional<std::size_t> index = findMatchingMarkerIndex(patternMarker, markers);
  if (!index) return {};
  return {markers[*index], patternMarker};
}

bool isMatching(const std::vector<PatternMarker>& pattern, const std::vector<Marker>& markers) {
  if (markers.size() < pattern.size()) return false;
  for (const PatternMarker& patternMarker : pattern) {
    const Marker matched = std::get<0>(findMatchingMarker(patternMarker, markers));
    // The empty test is needed besides the corner count: for a pattern marker without corners, the
    // placeholder for "nothing found" would otherwise have the right count. Only the first match
    // is examined, so a later one with the right count does not help.
    if (matched.isEmpty() || matched.corners.size() != patternMarker.corners.size()) return false;
  }
  return true;
}

std::vector<Correspondence> getCorrespondences(const std::vector<PatternMarker>& pattern,
                                               const std::vector<Marker>& markers) {
  // After this check each lookup below is certain to find a marker.
  if (!isMatching(pattern, markers)) return {};
  std::vector<Correspondence> correspondences;
  correspondences.reserve(pattern.size());
  for (const PatternMarker& patternMarker : pattern) {
    correspondences.push_back(findMatchingMarker(patternMarker, markers));
  }
  return correspondences;
}

// For each marker, finds the edge that points most nearly the same way as the reference marker's
// edge from corner 0 to corner 1. If that edge starts at corner 3, the rotation is 3. The
// reference itself keeps 0.
std::vector<int> findTagRotation(const std::vector<Marker>& markers, std::size_t referenceIndex) {
  std::vector<int> rotations(markers.size(), 0);
  const auto& reference = markers[referenceIndex].corners;
  const Eigen::Vector2d direction = unitOrZero(reference[1] - reference[0]);
  for (std::size_t i = 0; i < markers.size(); ++i) {
    if (i == referenceIndex) continue;
    const auto& c = markers[i].corners;
    if (c.size() != 4) return {};
    int best = 0;
    double bestDot = -std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < 4; ++k) {
      const double dot = unitOrZero(c[(k + 1) % 4] - c[k]).dot(direction);
      // The strict comparison keeps the lowest k when two edges fit equally well.
      if (dot > bestDot) {
        bestDot = dot;
        best = static_cast<int>(k);
      }
    }
    rotations[i] = best;
  }
  return rotations;
}

std::vector<std::size_t> getCorrespondencesWithGeometryAsIndex(
    const camera::SensorParameters& sensor, const ShutterParameters& shutter, const Pose& pose,
    const std::vector<PatternMarker>& pattern, const std::vector<Marker>& markers) {
  if (markers.size() != pattern.size() || pattern.empty()) return {};
  const camera::CameraParameters parameters = cameraParametersFromPose(sensor, shutter, pose);
  std::vector<Points2D> projected;
  projected.reserve(pattern.size());
  for (const PatternMarker& patternMarker : pattern) {
    const std::vector<std::optional<Eigen::Vector2d>> pixels = camera::project(
        parameters,
        std::vector<Eigen::Vector3d>(patternMarker.corners.begin(), patternMarker.corners.end()));
    Points2D corners;
    for (const std::optional<Eigen::Vector2d>& pixel : pixels) {
      // A single corner that does not project ends the whole attempt, since errors could not be
      // compared for every pattern marker.
      if (!pixel) return {};
      corners.push_back(*pixel);
    }
    projected.push_back(std::move(corners));
  }

  // Indexed by pattern marker, while the loop below runs over detected markers.
  std::vector<std::size_t> indices(pattern.size(), kUnassigned);
  for (std::size_t i = 0; i < markers.size(); ++i) {
    const Marker& marker = markers[i];
    std::optional<std::size_t> best;
    std::optional<double> bestError;
    std::optional<double> secondError;
    for (std::size_t j = 0; j < pattern.size(); ++j) {
      if (!matches(marker, pattern[j]) || marker.corners.size() != pattern[j].corners.size()) {
        continue;
      }
      double sum = 0.0;
      for (std::size_t k = 0; k < marker.corners.size(); ++k) {
        sum += (projected[j][k] - marker.corners[k]).squaredNorm();
      }
      // The root of the summed squares divided by the corner count, not a root mean square. Four
      // corners each 5 pixels off give sqrt(100) / 4 = 2.5. Only candidates with equal corner
      // counts compete, so the ranking is unaffected.
      const double error = std::sqrt(sum) / static_cast<double>(marker.corners.size());
      // A new best pushes the former best down to second place. Without that step the ambiguity
      // test would miss the closest rival.
      if (!bestError || error < *bestError) {
        secondError = bestError;
        bestError = error;
        best = j;
      } else if (!secondError || error < *secondError) {
        secondError = error;
      }
    }
    if (!best) return {};
    // The runner-up must be more than twice as far away: with a best error of 2, a second of 4 is
    // refused and 4.1 accepted. Two errors of 0 are refused as well. A marker with a single
    // candidate has no rival and passes.
    if (secondError && !(*secondError > 2.0 * *bestError)) return {};
    // Two detected markers claiming the same pattern marker make the assignment fail as a whole,
    // rather than the closer one winning.
    if (indices[*best] != kUnassigned) return {};
    indices[*best] = i;
  }
  // Callers use these values directly as positions in the marker list, so no kUnassigned may leave
  // this function.
  if (std::find(indices.begin(), indices.end(), kUnassigned) != indices.end()) return {};
  return indices;
}

// Entry j of indices belongs to pattern marker j. Its values must be valid positions in markers;
// an empty list gives no correspondences.
std::vector<Correspondence> extractCorrespondencesFromIndices(
    const std::vector<PatternMarker>& pattern, const std::vector<Marker>& markers,
    const std::vector<std::size_t>& indices) {
  std::vector<Correspondence> correspondences;
  correspondences.reserve(indices.size());
  for (std::size_t j = 0; j < indices.size(); ++j) {
    correspondences.emplace_back(markers[indices[j]], pattern[j]);
  }
  return correspondences;
}

}  // namespace pattern

Points2D3D extractPointsFromMarkers(const std::vector<Correspondence>& correspondences) {
  std::size_t total = 0;
  for (const Correspondence& c : correspondences) total += std::get<0>(c).corners.size();
  Points2D3D points;
  points.points2D.reserve(total);
  points.points3D.reserve(total);
  for (const auto& [marker, patternMarker] : correspondences) {
    // The count comes from the detected marker, so the pattern marker needs at least as many
    // corners. Both pairing methods above ensure equal counts.
    for (std::size_t k = 0; k < marker.corners.size(); ++k) {
      points.points2D.push_back(marker.corners[k]);
      points.points3D.push_back(patternMarker.corners[k]);
    }
  }
  return points;
}

// A rotation of 1 turns corners 0, 1, 2, 3 into 1, 2, 3, 0, so the edge chosen by findTagRotation
// becomes the first. There must be one rotation per marker, so the empty list with which
// findTagRotation reports failure must not be passed along with markers.
void rotateMarkers(const std::vector<int>& rotations, std::vector<Marker>& markers) {
  for (std::size_t i = 0; i < markers.size(); ++i) {
    if (rotations[i] == 0) continue;
    auto& corners = markers[i].corners;
    std::rotate(corners.begin(), corners.begin() + rotations[i], corners.end());
  }
}

std::vector<MarkerIdAndRotation> getMarkerIdAndRotation(const std::vector<Marker>& markers,
                                                        const std::vector<int>& rotations,
                                                        const std::vector<std::size_t>& indices) {
  std::vector<MarkerIdAndRotation> result;
  result.reserve(indices.size());
  // The result follows pattern order, not detection order: indices {2, 0} give marker 2 first,
  // then marker 0. The AirCalib decoding depends on this, as it skips element 0 and weights the
  // others by position.
  for (std::size_t index : indices) result.push_back({markers[index].text, rotations[index]});
  return result;
}

}  // namespace velmora::reflectancetarget
