/*
 * Prepares camera and position data for the radiometric correction and applies or reports its
 * results. correctSensorInfo narrows a sensor description to selected bands, while the conversion
 * functions turn projected positions into angles in radians and into a local east, north, up
 * frame. computeClearSkyDirectSunlightFraction takes locations of the kind toPhotogrammetryInfo
 * produces, one per sensor description and in the same order. The remaining functions scale pixel
 * values and describe the chosen corrections. The functions share no mutable state, so the data
 * passed between them sets the order of calls.
 */
#include "Meridane/stitching/include/stitching/RadiometryInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/image/metadataHelpers.h"
#include "Common/utils/Log.h"
#include "Velmora/radiometry/optical/models/SunIllumination.h"

namespace quarn::stitching {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;

// An empty list passes, because the camera may lack that property; keepEntries leaves such a list
// empty too.
template <typename T>
void checkIndices(const std::vector<std::size_t>& keep, const std::vector<T>& list,
                  const char* name) {
  if (list.empty()) return;
  for (const std::size_t index : keep) {
    if (index >= list.size()) {
      throw std::out_of_range("Band index " + std::to_string(index) + " is outside the " +
                              std::to_string(list.size()) + " entries of the " + name);
    }
  }
}

template <typename T>
void keepEntries(const std::vector<std::size_t>& keep, std::vector<T>& list) {
  if (list.empty()) return;
  std::vector<T> kept;
  kept.reserve(keep.size());
  // Entries are copied rather than moved, so an index that occurs twice in keep yields two full
  // entries.
  for (const std::size_t index : keep) kept.push_back(list[index]);
  list = std::move(kept);
}

}  // namespace

// Reduces every per-band property of the camera to the bands in keep, in the order of keep. With
// keep 2, 0 the bands BLUE, GREEN, RED become RED, BLUE. An empty keep means no selection and
// changes nothing.
void correctSensorInfo(const std::vector<std::size_t>& keep,
                       velmora::radiometry::optical::SensorInfo& sensorInfo) {
  if (keep.empty()) return;
  velmora::radiometry::optical::Camera& camera = sensorInfo.camera;
  // All checks come before the first change, so an index out of range throws while sensorInfo is
  // still untouched instead of leaving its lists with different lengths.
  checkIndices(keep, camera.bands, "bands");
  checkIndices(keep, camera.darkCurrent, "dark current");
  checkIndices(keep, camera.sensitivity, "sensitivities");
  checkIndices(keep, camera.badPixels, "bad pixel lists");
  checkIndices(keep, camera.gammaTransforms, "gamma transforms");
  if (camera.colorMatrix.size() != 0) {
    // An index selects both a row and a column, so the smaller dimension is the limit.
    const auto size =
        static_cast<std::size_t>(std::min(camera.colorMatrix.rows(), camera.colorMatrix.cols()));
    for (const std::size_t index : keep) {
      if (index >= size) {
        throw std::out_of_range("Band index " + std::to_string(index) +
                                " is outside the colour matrix of " + std::to_string(size) +
                                " bands");
      }
    }
  }

  keepEntries(keep, camera.bands);
  keepEntries(keep, camera.darkCurrent);
  keepEntries(keep, camera.sensitivity);
  keepEntries(keep, camera.badPixels);
  keepEntries(keep, camera.gammaTransforms);
  if (camera.colorMatrix.size() != 0) {
    const auto n = static_cast<Eigen::Index>(keep.size());
    Eigen::MatrixXf kept(n, n);
    for (Eigen::Index a = 0; a < n; ++a) {
      for (Eigen::Index b = 0; b < n; ++b) {
        // Rows and columns are picked by the same list, which keeps the matrix in step with the
        // reordered bands: for keep 2, 0 the entry (0, 1) comes from (2, 0).
        kept(a, b) =
            camera.colorMatrix(static_cast<Eigen::Index>(keep[static_cast<std::size_t>(a)]),
                               static_cast<Eigen::Index>(keep[static_cast<std::size_t>(b)]));
      }
    }
    camera.colorMatrix = std::move(kept);
  }
  // The count has to follow the selection, as the lists above now have this length.
  camera.channelCount = static_cast<std::int64_t>(keep.size());
}

velmora::radiometry::PhotogrammetryInfo toPhotogrammetryInfo(
    const geocamera::GeolocatedCamera& camera,
    const coordinates::ProjectedCoordinates& projection) {
  velmora::radiometry::PhotogrammetryInfo info;
  info.orientation = camera.adjustedOrientation();
  const Eigen::Vector3d& location = camera.adjustedLocation();
  // Only x and y go into the conversion; the height of the camera is not used.
  const coordinates::LatLng latLng = projection.metersToLatLng(location.head<2>());
  // The projection yields degrees, while info holds radians. The overload of
  // toCoordinateSystemInfo that takes a Location converts back accordingly.
  info.location.latitude = latLng.lat * kRadiansPerDegree;
  info.location.longitude = latLng.lng * kRadiansPerDegree;
  return info;
}

velmora::radiometry::CoordinateSystemInfo toCoordinateSystemInfo(
    const Eigen::Vector2d& point, const coordinates::ProjectedCoordinates& projection) {
  // unit pixels whose rows run against y, with the point at pixel (0, 0)
  Eigen::Matrix3d pxToUnits;
  // Pixel (3, 2) maps to (x + 3, y - 2).
  pxToUnits << 1.0, 0.0, point.x(), 0.0, -1.0, point.y(), 0.0, 0.0, 1.0;
  const double bearing = geoimage::bearingInLocalCS(pxToUnits, projection) * kRadiansPerDegree;
  const double c = std::cos(bearing);
  const double s = std::sin(bearing);
  velmora::radiometry::CoordinateSystemInfo frame;
  // East is the x axis turned by the bearing towards y, and north is perpendicular to it. A
  // bearing of 0 gives the plain axes; 90 degrees gives east (0, 1, 0) and north (-1, 0, 0). The
  // three vectors stay of unit length and right-handed.
  frame.east = Eigen::Vector3d(c, s, 0.0);
  frame.north = Eigen::Vector3d(-s, c, 0.0);
  frame.up = Eigen::Vector3d::UnitZ();
  return frame;
}

velmora::radiometry::CoordinateSystemInfo toCoordinateSystemInfo(
    const velmora::radiometry::Location& location,
    const coordinates::ProjectedCoordinates& projection) {
  const coordinates::LatLng latLng{location.latitude * kDegreesPerRadian,
                                   location.longitude * kDegreesPerRadian};
  return toCoordinateSystemInfo(projection.latLngToMeters(latLng), projection);
}

// Computes value * scale + offset for each pixel, in place.
void applyNormalization(const velmora::ioimage::LinearTransformation& normalization,
                        velmora::radiometry::optical::BandImages& layers) {
  // offset / scale would be infinite or NaN: the image has no usable range
  if (!(std::abs(normalization.scale) >= std::numeric_limits<double>::epsilon())) {
    for (auto& layer : layers) layer.setZero();
    return;
  }
  // The offset is divided by the scale because it is added before the multiplication. With scale 2
  // and offset 10 the shift is 5, and a pixel of 3 becomes (3 + 5) * 2 = 16, the same as 3 * 2 +
  // 10.
  const auto shift = static_cast<float>(normalization.offset / normalization.scale);
  const auto scale = static_cast<float>(normalization.scale);
  for (auto& layer : layers) layer = (layer.array() + shift) * scale;
}

// An empty map counts as no correction.
bool shouldDoAnyCorrection(const CorrectionTypes& correctionTypes) {
  return std::any_of(correctionTypes.begin(), correctionTypes.end(), [](const auto& entry) {
    return entry.second != velmora::radiometry::optical::CorrectionType::None;
  });
}

std::string missingInformationToString(velmora::radiometry::optical::MissingInformation missing) {
  using velmora::radiometry::optical::MissingInformation;
  static const std::pair<std::int32_t, const char*> kTexts[] = {
      {MissingInformation::TimeInUtc, "UTC time"},
      {MissingInformation::SkySensorModelOutput, "Sky Sensor model output"},
      {MissingInformation::SkySensorPose, "Sky Sensor pose"},
      {MissingInformation::SkySensorValue, "Sky Sensor value"}};
  std::string text;
  for (const auto& [flag, name] : kTexts) {
    // Each name brings its own leading space, so the result can be appended directly to a message:
    // time and pose missing gives " UTC time Sky Sensor pose", and no known flag gives an empty
    // text.
    if ((missing & flag) != 0) text.append(" ").append(name);
  }
  return text;
}

// Evaluates the clear sky model once, for the mean time and mean location of the captures.
// Locations are averaged over all captures, but times only over those referenced to UTC, since
// other clocks can't be mixed in.
double computeClearSkyDirectSunlightFraction(
    const std::vector<velmora::radiometry::optical::SensorInfo>& sensorInfos,
    const std::vector<velmora::radiometry::PhotogrammetryInfo>& photogrammetryInfos) {
  constexpr std::int32_t kUtc = 1;
  double meanTime = 0.0;
  std::size_t utcCount = 0;
  velmora::radiometry::Location meanLocation;
  for (std::size_t i = 0; i < sensorInfos.size(); ++i) {
    if (sensorInfos[i].captureTimeReference == kUtc) {
      ++utcCount;
      // Running mean, divided by the number of UTC captures so far rather than by i + 1. Times 100
      // and 200 with a non-UTC capture between them give 100, then 100 + 100 / 2 = 150.
      meanTime += (static_cast<double>(sensorInfos[i].captureTime) - meanTime) /
                  static_cast<double>(utcCount);
    }
    // The lists run in parallel; at() throws if there are fewer locations than sensor
    // descriptions.
    const velmora::radiometry::Location& location = photogrammetryInfos.at(i).location;
    const auto n = static_cast<double>(i + 1);
    meanLocation.latitude += (location.latitude - meanLocation.latitude) / n;
    meanLocation.longitude += (location.longitude - meanLocation.longitude) / n;
  }
  // Without this check the model would be evaluated for time 0.
  if (utcCount == 0) {
    throw std::runtime_error(
        "Clear sky direct sunlight fraction could not be computed, since there is no capture "
        "with capture time in UTC");
  }
  return velmora::radiometry::optical::computeDirectSunlightFractionClearSkyPhysicalModel(
      static_cast<long>(meanTime), meanLocation);
}

void logCorrectionTypes(const CorrectionTypes& correctionTypes,
                        const std::map<unsigned long, rig::Rig>& rigs) {
  for (const auto& [id, type] : correctionTypes) {
    // Cameras without a correction are left out before the rig lookup, so they cause no warnings
    // either.
    if (type == velmora::radiometry::optical::CorrectionType::None) continue;
    const auto rig = rigs.find(id.rigId);
    if (rig == rigs.end()) {
      QUARN_LOG(log::LogLevel::WARNING) << "Undefined rig id " << id.rigId;
      continue;
    }
    const auto& rigCameras = rig->second.getRigCameras();
    // Has to precede the access to rigCameras below. A camera that can't be resolved costs only
    // its own line, and the loop goes on with the next entry.
    if (id.cameraIndex >= rigCameras.size()) {
      QUARN_LOG(log::LogLevel::WARNING)
          << "Inconsistent camera index " << id.cameraIndex << " for rig id " << id.rigId;
      continue;
    }
    QUARN_LOG(log::LogLevel::NOTICE) << [&] {
      std::ostringstream text;
      text << "Correction type for ";
      for (const image::Band& band : rigCameras[id.cameraIndex].bands) {
        text << bandTypeToString(band.type) << ' ';
      }
      text << '(' << id.rigId << ", " << id.cameraIndex
           << "): " << velmora::radiometry::optical::toString(type);
      return text.str();
    }();
  }
}

}  // namespace quarn::stitching
