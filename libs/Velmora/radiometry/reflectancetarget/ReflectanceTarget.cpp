/*
 * Finds a calibration panel in a grey image and reports its type, pose, outline, scale and
 * reflectances, or the step that failed. Detected markers select a database entry, and one
 * reference marker gives the corners for a first pose, which is refined at once. What follows
 * depends on the entry's name; only AirCalib replaces the points, bearings and pose by those from
 * its matched markers. Outline and scale come last because they need the final values of these
 * three.
 */
#include "Velmora/radiometry/reflectancetarget/ReflectanceTarget.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "Velmora/radiometry/reflectancetarget/PanelIdentification.h"
#include "Velmora/radiometry/reflectancetarget/Pattern.h"
#include "Velmora/radiometry/reflectancetarget/TargetDatabase.h"

namespace velmora::reflectancetarget {
namespace {

using radiometry::optical::ReflectanceTargetType;

constexpr float kSenteraLowestWavelength = 400.0f;
constexpr float kSenteraHighestWavelength = 1800.0f;

// Picks the coefficients by marker text; 23 and 63 are the two Sentera texts in the database. Any
// other text gives none, and the caller then leaves the target's reflectances at their default.
std::optional<ReflectanceFunction> senteraReflectance(const std::string& markerText) {
  Eigen::VectorXf coefficients(5);
  if (markerText == "23") {
    coefficients << 0.11261982f, -2.402161e-05f, 2.6606212e-08f, -1.1989457e-11f, 2.0235734e-15f;
  } else if (markerText == "63") {
    coefficients << 0.13632053f, -8.363472e-05f, 8.446642e-08f, -3.969469e-11f, 7.0082913e-15f;
  } else {
    return std::nullopt;
  }
  return ReflectanceFunction{coefficients, kSenteraLowestWavelength, kSenteraHighestWavelength};
}

// The QR text itself is asked first, and the old database only if that gives nothing. When both
// fail the result is an empty table, so the panel still counts as found.
Reflectances micasenseReflectance(const std::string& qrText) {
  if (std::optional<ReflectanceFunction> f = extractMicasenseReflectance(qrText)) return *f;
  if (std::optional<ReflectanceFunction> f = extractReflectanceFromOldMicasenseDB(qrText))
    return *f;
  return ReflectanceTable{};
}

// The AirCalib data markers are told apart by orientation and reprojection; their ids and
// turns carry the serial number and reflectances, and their corners refine the pose.
std::optional<TargetDetectionFailure> identifyAircalib(const camera::SensorParameters& sensor,
                                                       const ShutterParameters& shutter,
                                                       const TargetEntry& entry, std::size_t ref,
                                                       std::vector<Marker>& markers,
                                                       Points2D3D& points, Points3D& bearings,
                                                       Pose& pose, DetectedTarget& target) {
  const std::vector<int> rotations = pattern::findTagRotation(markers, ref);
  // Turns and markers are paired by index, so a result of another length cannot be used.
  if (rotations.size() != markers.size()) return TargetDetectionFailure::PatternNotMatched;
  rotateMarkers(rotations, markers);
  // Needs the rough pose from the reference marker and markers that are already turned, so it has
  // to follow both steps.
  const std::vector<std::size_t> indices =
      pattern::getCorrespondencesWithGeometryAsIndex(sensor, shutter, pose, entry.pattern, markers);
  if (indices.empty()) return TargetDetectionFailure::PatternNotMatched;
  try {
    auto [serial, table] = extractAircalibSerialNumberAndReflectance(
        getMarkerIdAndRotation(markers, rotations, indices));
    target.serialNumber = std::move(serial);
    target.reflectances = std::move(table);
  } catch (const std::runtime_error&) {
    return TargetDetectionFailure::PatternNotMatched;
  }
  points = extractPointsFromMarkers(
      pattern::extractCorrespondencesFromIndices(entry.pattern, markers, indices));
  // Recomputed so that bearings and points stay paired by index; the scale is later derived from
  // both.
  bearings = computeHomogeneousPoints(points.points2D, sensor, shutter);
  if (bearings.size() != points.points2D.size()) {
    return TargetDetectionFailure::BearingComputationFailed;
  }
  try {
    pose = optimisePose(points.points2D, points.points3D, sensor, shutter, pose);
  } catch (const std::exception&) {
    return TargetDetectionFailure::PoseEstimationFailed;
  }
  return std::nullopt;
}

}  // namespace

TargetDetectionResult findReflectanceTarget(const camera::SensorParameters& sensor,
                                            const ShutterParameters& shutter,
                                            const GreyImage& image) {
  std::vector<Marker> markers = detectMarkers(image);
  if (markers.empty()) return TargetDetectionFailure::NoMarkerFound;

  TargetEntry entry;
  try {
    entry = getTargetFromDatabase(markers);
  } catch (const std::runtime_error&) {
    return TargetDetectionFailure::TargetNotInDatabase;
  }

  // The entry's first pattern marker serves as reference; for AirCalib that is the one with text
  // 255.
  const std::optional<std::size_t> ref =
      pattern::findMatchingMarkerIndex(entry.pattern.front(), markers);
  if (!ref) return TargetDetectionFailure::PatternNotMatched;

  Points2D3D points = extractPointsFromMarkers(
      pattern::getCorrespondences({entry.pattern.front()}, {markers[*ref]}));
  Points3D bearings = computeHomogeneousPoints(points.points2D, sensor, shutter);
  if (bearings.size() != points.points2D.size()) {
    return TargetDetectionFailure::BearingComputationFailed;
  }
  Pose pose;
  try {
    // P3P needs no starting value, while the refinement does. The std::invalid_argument of the
    // first and the std::logic_error of the second both end as PoseEstimationFailed.
    pose = estimatePoseMinimal(bearings, points.points3D);
    pose = optimisePose(points.points2D, points.points3D, sensor, shutter, pose);
  } catch (const std::exception&) {
    return TargetDetectionFailure::PoseEstimationFailed;
  }

  DetectedTarget target;
  const std::string& firstText = markers.front().text;
  if (entry.name == "micasense") {
    target.type = ReflectanceTargetType::MicaSense;
    target.serialNumber = extractMicasenseSerialNumber(firstText);
    // Tested before the reflectances are read: such a panel is rejected although its pose was
    // found.
    if (isOldMicasenseWithArbitraryOrientation(target.serialNumber)) {
      return TargetDetectionFailure::ArbitraryOrientationPanel;
    }
    target.reflectances = micasenseReflectance(firstText);
  } else if (entry.name == "aircalib") {
    target.type = ReflectanceTargetType::AirCalib;
    if (const std::optional<TargetDetectionFailure> failure = identifyAircalib(
            sensor, shutter, entry, *ref, markers, points, bearings, pose, target)) {
      return *failure;
    }
  } else if (entry.name == "sentera") {
    target.type = ReflectanceTargetType::Sentera;
    if (std::optional<ReflectanceFunction> f = senteraReflectance(firstText)) {
      target.reflectances = *f;
    }
  }

  // An empty contour does not fail the detection, whereas a missing scale below does.
  target.contour = getReflectanceContour(sensor, shutter, entry.reflectiveArea, pose);
  target.rotation = pose.rotation;
  target.position = pose.position.cast<float>();
  const Points2D3D undistorted{undistortedFromHomogeneousPoints(bearings, sensor, shutter),
                               points.points3D};
  const std::optional<float> scale = estimateScale(undistorted);
  if (!scale) return TargetDetectionFailure::ScaleEstimationFailed;
  target.scale = *scale;
  return target;
}

}  // namespace velmora::reflectancetarget
