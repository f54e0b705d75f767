#pragma once

// Cameras and ground of the stitching tests: ideal pinhole captures over a level ground, in a
// local projected frame (x east, y north, z up, metres).

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <Eigen/Geometry>

#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/DsmGroundModel.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::stitching::testing {

// The orientation of a camera looking straight down whose image top points to `headingDeg`
// (clockwise from north), tilted forward by `tiltDeg` from the vertical: image columns run
// east and rows south at heading 0.
inline Eigen::Quaterniond downwardOrientation(double headingDeg, double tiltDeg = 0.0) {
  constexpr double kRadiansPerDegree = M_PI / 180.0;
  Eigen::Matrix3d nadir;
  nadir.col(0) = Eigen::Vector3d::UnitX();   // columns: east
  nadir.col(1) = -Eigen::Vector3d::UnitY();  // rows: south
  nadir.col(2) = -Eigen::Vector3d::UnitZ();  // view: down
  const Eigen::AngleAxisd heading(-headingDeg * kRadiansPerDegree, Eigen::Vector3d::UnitZ());
  const Eigen::AngleAxisd tilt(tiltDeg * kRadiansPerDegree, Eigen::Vector3d::UnitX());
  return Eigen::Quaterniond(heading.toRotationMatrix() * nadir * tilt.toRotationMatrix());
}

// An undistorted perspective band camera of the frame's focal length, centre and size.
inline geocamera::RigGeometry pinholeGeometry(double focal, long rows, long cols) {
  geocamera::RigGeometry geometry;
  geometry.lensType = cameralens::CameraType::PERSPECTIVE;
  geometry.lensParameters.focal = focal;
  geometry.lensParameters.principalPoint = Eigen::Vector2d(cols * 0.5, rows * 0.5);
  geometry.dimensions = image::Dimensions(rows, cols);
  return geometry;
}

inline image::Band band(image::BandType type) {
  image::Band result;
  result.type = type;
  return result;
}

struct CameraSetup {
  Eigen::Vector3d position = Eigen::Vector3d(0.0, 0.0, 40.0);
  Eigen::Quaterniond orientation = downwardOrientation(0.0);
  double focal = 1000.0;  // pixels
  long rows = 600;
  long cols = 800;
  bool enabled = true;
  // Band cameras; one pinhole of the frame when empty and `withGeometry` is set.
  std::vector<geocamera::RigGeometry> geometries;
  bool withGeometry = true;
  std::vector<image::Band> bands = {band(image::BandType::RED), band(image::BandType::GREEN),
                                    band(image::BandType::BLUE)};
  image::StorageType storageType = image::StorageType::UINT8;
};

// The capture holds `images` (one per geometry, or none) until the composition takes them.
inline std::unique_ptr<geocamera::GeolocatedCamera> makeCamera(
    const CameraSetup& setup, const std::string& name,
    std::vector<std::unique_ptr<image::ImageBase>> images = {}) {
  geocamera::GeolocatedCamera::Fields fields;
  fields.geometries = setup.geometries;
  if (fields.geometries.empty() && setup.withGeometry) {
    fields.geometries.push_back(pinholeGeometry(setup.focal, setup.rows, setup.cols));
  }
  fields.focalLength = setup.focal;
  fields.rows = setup.rows;
  fields.cols = setup.cols;
  fields.bands = setup.bands;
  fields.storageType = setup.storageType;
  for (std::size_t i = 0; i < fields.geometries.size(); ++i) {
    fields.filenames.push_back(name + "_" + std::to_string(i) + ".tif");
  }
  auto camera = images.empty() ? std::make_unique<geocamera::GeolocatedCamera>(
                                     std::move(fields), geocamera::GeoCameraThumbnail{}, 0)
                               : std::make_unique<geocamera::GeolocatedCamera>(std::move(fields),
                                                                               std::move(images));
  camera->setAdjustedValues(setup.enabled, setup.position, setup.orientation);
  return camera;
}

// Cameras keyed 0, 1, ... in the order of the setups.
inline CameraMap makeCameras(const std::vector<CameraSetup>& setups) {
  CameraMap cameras;
  for (const CameraSetup& setup : setups) {
    const unsigned long id = cameras.size();
    cameras[id] = makeCamera(setup, "image" + std::to_string(id));
  }
  return cameras;
}

// Two triangles at height z over the box.
inline surface::GroundMesh levelMesh(const Box& box, double z) {
  surface::GroundMesh mesh;
  const auto vertex = [&mesh, z](double x, double y) {
    return mesh.addVertex({Eigen::Vector3d(x, y, z), 0});
  };
  const std::uint64_t a = vertex(box[0].x(), box[0].y());
  const std::uint64_t b = vertex(box[1].x(), box[0].y());
  const std::uint64_t c = vertex(box[1].x(), box[1].y());
  const std::uint64_t d = vertex(box[0].x(), box[1].y());
  mesh.addFace(a, b, c, {});
  mesh.addFace(a, c, d, {});
  return mesh;
}

// DSM tiles of a level ground at height 0.
inline bool levelDsmTile(const Tiler::TileInfo& tile, ElevationTile& heights) {
  heights.setConstant(tile.height, tile.width, 0.0f);
  return true;
}

}  // namespace quarn::stitching::testing
