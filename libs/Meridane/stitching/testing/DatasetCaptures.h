#pragma once

// Captures of the shared sample datasets as the stitching tests use them: the MicaSense panel
// and flight captures with their sensor descriptions, and the brighton survey placed from its
// GPS, relative altitude and gimbal yaw over a level ground. Only read from the data folder.

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gdal_priv.h>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/RadiometryInfo.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/ioimage/types/ImageProperties.h"
#include "Velmora/radiometry/metadata/SensorInfoFromExif.h"

namespace quarn::stitching::testing {

inline std::string sharedData(const std::string& relative) {
  return std::string(QUARN_SHARED_DATA_DIR) + "/" + relative;
}

// ---- MicaSense RedEdge ----

inline const std::string kMicaSenseProjection = "EPSG:32611";  // UTM 11N
constexpr int kMicaSenseBands = 5;
constexpr double kMicaSenseFocal = 1449.4;  // pixels

// Band file `band` (1 to 5) of capture IMG_000<capture>.
inline std::string micaSenseFile(int capture, int band) {
  const std::string set = capture < 2 ? "0000SET" : "0001SET";
  return sharedData("micasense-rededge-3/" + set + "/000/IMG_000" + std::to_string(capture) + "_" +
                    std::to_string(band) + ".tif");
}

inline velmora::radiometry::optical::SensorInfo micaSenseSensorInfo(const std::string& path) {
  const velmora::ioimage::metadata::ExifView exif(path);
  const velmora::ioimage::ImageProperties properties{velmora::ioimage::PixelType::UInt16, 1280, 960,
                                                     1};
  return velmora::radiometry::optical::sensorInfoFromExif(exif, properties, {});
}

inline std::vector<image::Band> micaSenseBands() {
  return {band(image::BandType::BLUE), band(image::BandType::GREEN), band(image::BandType::RED),
          band(image::BandType::NIR), band(image::BandType::RED_EDGE)};
}

// A capture of `paths` on rig `rigId`, looking down from the place of its first file's
// description at `height` metres.
inline std::unique_ptr<geocamera::GeolocatedCamera> micaSenseCamera(
    const std::vector<std::string>& paths, std::uint64_t rigId,
    const coordinates::ProjectedCoordinates& projection, double height = 100.0) {
  const velmora::radiometry::optical::SensorInfo info = micaSenseSensorInfo(paths.front());
  geocamera::GeolocatedCamera::Fields fields;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    fields.geometries.push_back(pinholeGeometry(kMicaSenseFocal, 960, 1280));
  }
  fields.focalLength = kMicaSenseFocal;
  fields.rows = 960;
  fields.cols = 1280;
  fields.filenames = paths;
  fields.rigId = rigId;
  fields.bands = micaSenseBands();
  fields.bands.resize(paths.size());
  fields.storageType = image::StorageType::UINT16;
  fields.timestamp = info.captureTime;
  auto camera = std::make_unique<geocamera::GeolocatedCamera>(std::move(fields),
                                                              geocamera::GeoCameraThumbnail{}, 0);
  const coordinates::LatLng place{info.location->latitude * 180.0 / M_PI,
                                  info.location->longitude * 180.0 / M_PI};
  const Eigen::Vector2d xy = projection.latLngToMeters(place);
  camera->setAdjustedValues(true, Eigen::Vector3d(xy.x(), xy.y(), height), downwardOrientation(0));
  return camera;
}

// The five band files of capture IMG_000<capture>.
inline std::vector<std::string> micaSenseCapture(int capture) {
  std::vector<std::string> paths;
  for (int band = 1; band <= kMicaSenseBands; ++band) paths.push_back(micaSenseFile(capture, band));
  return paths;
}

// The panel of the panel capture IMG_0000 and its albedo per band file.
inline const std::vector<Eigen::Vector2i> kMicaSensePanel = {
    {809, 613}, {648, 615}, {646, 454}, {808, 452}};
inline const std::vector<float> kMicaSenseAlbedos = {0.67f, 0.69f, 0.68f, 0.61f, 0.67f};

// The panel capture (key 0) and the flight capture (key 1) on rig 0, and the image without
// irradiance (key 2) on rig 1.
inline CameraMap micaSenseCameras(const coordinates::ProjectedCoordinates& projection) {
  CameraMap cameras;
  cameras[0] = micaSenseCamera(micaSenseCapture(0), 0, projection, 102.0);
  cameras[1] = micaSenseCamera(micaSenseCapture(1), 0, projection, 175.0);
  cameras[2] = micaSenseCamera({micaSenseFile(3, 1)}, 1, projection, 270.0);
  return cameras;
}

// The descriptions of the images of micaSenseCameras, corrected with the sky sensor, and the
// panel as the target of every band camera of rig 0.
inline RadiometryInfo micaSenseRadiometryInfo() {
  RadiometryInfo result;
  for (const int capture : {0, 1}) {
    for (const std::string& path : micaSenseCapture(capture)) {
      result.sensorInfos[path] = micaSenseSensorInfo(path);
    }
  }
  result.sensorInfos[micaSenseFile(3, 1)] = micaSenseSensorInfo(micaSenseFile(3, 1));
  for (std::uint64_t i = 0; i < kMicaSenseBands; ++i) {
    result.correctionTypes[{0, i}] =
        velmora::radiometry::optical::CorrectionType::SkySensorWithoutAngle;
    ReflectanceTargetInfo target;
    target.rigCameraId = {0, i};
    target.imagePath = micaSenseFile(0, static_cast<int>(i) + 1);
    target.targetType = "MicaSense";
    target.reflectArea = kMicaSensePanel;
    target.nominalReflectance = {kMicaSenseAlbedos[i]};
    result.reflectanceTargets.push_back(target);
  }
  result.correctionTypes[{1, 0}] =
      velmora::radiometry::optical::CorrectionType::SkySensorWithoutAngle;
  return result;
}

// 16-bit samples to [0, 1] for the rig cameras of micaSenseCameras.
inline LinearTransformations micaSenseNormalizations() {
  LinearTransformations result;
  for (std::uint64_t i = 0; i < kMicaSenseBands; ++i) result[{0, i}] = {1.0 / 65535, 0.0};
  result[{1, 0}] = {1.0 / 65535, 0.0};
  return result;
}

// ---- brighton survey ----

// A mosaic at `gsd` over the cameras' positions grown by `margin` metres, in tiles of `side`.
inline Tiler tilerOver(const CameraMap& cameras, double gsd, double margin, long side,
                       const std::string& projection) {
  Eigen::Vector2d low = Eigen::Vector2d::Constant(1e300), high = -low;
  for (const auto& [id, camera] : cameras) {
    low = low.cwiseMin(camera->adjustedLocation().head<2>());
    high = high.cwiseMax(camera->adjustedLocation().head<2>());
  }
  low.array() -= margin;
  high.array() += margin;
  Eigen::Matrix3d pxToUnits;
  pxToUnits << gsd, 0, low.x(), 0, -gsd, high.y(), 0, 0, 1;
  return Tiler(static_cast<long>((high.y() - low.y()) / gsd),
               static_cast<long>((high.x() - low.x()) / gsd), side, side, projection, pxToUnits);
}

inline const std::string kBrightonProjection = "EPSG:32615";  // UTM 15N
constexpr long kBrightonRows = 2250;
constexpr long kBrightonCols = 4000;
constexpr double kBrightonFocal = 3.6 / 6.17 * 4000.0;  // 3.6 mm lens over a 6.17 mm wide crop

inline std::vector<std::string> brightonImages() {
  std::vector<std::string> paths;
  for (int i = 18; i <= 35; ++i) {
    paths.push_back(sharedData("brighton-beach-dji/images/DJI_00" + std::to_string(i) + ".JPG"));
  }
  return paths;
}

inline double degrees(const velmora::ioimage::metadata::ExifView& exif, const std::string& key) {
  const auto parts = exif.get<std::vector<double>>(key);
  const double value = parts.at(0) + parts.at(1) / 60.0 + parts.at(2) / 3600.0;
  const std::string reference = exif.get<std::string>(key + "Ref");
  return reference == "S" || reference == "W" ? -value : value;
}

// Where and how one brighton image was taken, from its EXIF GPS and DJI gimbal tags: the
// projected position, the GPS (sea-level) and relative (take-off) altitudes, and the gimbal's
// yaw (clockwise from north), pitch (-90 straight down) and roll, in degrees.
struct BrightonPose {
  std::string path;
  Eigen::Vector2d xy;
  double gpsAltitude = 0.0;
  double relativeAltitude = 0.0;
  double yaw = 0.0;
  double pitch = -90.0;
  double roll = 0.0;
};

inline std::vector<BrightonPose> brightonPoses(
    const coordinates::ProjectedCoordinates& projection,
    const std::vector<std::string>& images = brightonImages()) {
  std::vector<BrightonPose> poses;
  for (const std::string& path : images) {
    const velmora::ioimage::metadata::ExifView exif(path);
    BrightonPose pose;
    pose.path = path;
    const coordinates::LatLng place{degrees(exif, "Exif.GPSInfo.GPSLatitude"),
                                    degrees(exif, "Exif.GPSInfo.GPSLongitude")};
    pose.xy = projection.latLngToMeters(place);
    pose.gpsAltitude = exif.get<double>("Exif.GPSInfo.GPSAltitude");
    pose.relativeAltitude = exif.get<double>("Xmp.drone-dji.RelativeAltitude");
    pose.yaw = exif.get<double>("Xmp.drone-dji.GimbalYawDegree");
    pose.pitch = exif.get<double>("Xmp.drone-dji.GimbalPitchDegree");
    pose.roll = exif.get<double>("Xmp.drone-dji.GimbalRollDegree");
    poses.push_back(pose);
  }
  return poses;
}

// The frame of an RGB brighton capture of `rows` x `cols` with one band camera.
inline geocamera::GeolocatedCamera::Fields brightonFields(
    const std::string& path, geocamera::RigGeometry geometry,
    image::StorageType storage = image::StorageType::UINT8) {
  geocamera::GeolocatedCamera::Fields fields;
  fields.focalLength = geometry.lensParameters.focal;
  fields.rows = geometry.dimensions.numRows();
  fields.cols = geometry.dimensions.numCols();
  fields.geometries.push_back(std::move(geometry));
  fields.filenames = {path};
  fields.bands = {band(image::BandType::RED), band(image::BandType::GREEN),
                  band(image::BandType::BLUE)};
  fields.storageType = storage;
  return fields;
}

// The 18 captures keyed 0 to 17 in file order: RGB of `storage` (8 bits for the originals),
// zone-less capture times, nadir at their relative altitude over the ground z = 0, all read
// from each image's own metadata.
inline CameraMap brightonCameras(const coordinates::ProjectedCoordinates& projection,
                                 const std::vector<std::string>& images = brightonImages(),
                                 image::StorageType storage = image::StorageType::UINT8) {
  CameraMap cameras;
  for (const BrightonPose& pose : brightonPoses(projection, images)) {
    geocamera::GeolocatedCamera::Fields fields = brightonFields(
        pose.path, pinholeGeometry(kBrightonFocal, kBrightonRows, kBrightonCols), storage);
    const velmora::ioimage::metadata::ExifView exif(pose.path);
    fields.unknownZoneDateTime = exif.get<std::string>("Exif.Photo.DateTimeOriginal");
    auto camera = std::make_unique<geocamera::GeolocatedCamera>(std::move(fields),
                                                                geocamera::GeoCameraThumbnail{}, 0);
    camera->setAdjustedValues(true,
                              Eigen::Vector3d(pose.xy.x(), pose.xy.y(), pose.relativeAltitude),
                              downwardOrientation(pose.yaw));
    cameras[cameras.size()] = std::move(camera);
  }
  return cameras;
}

}  // namespace quarn::stitching::testing
