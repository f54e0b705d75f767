#include "Meridane/stitching/include/stitching/MeshCameraCenters.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <Eigen/Geometry>

#include "Common/utils/Log.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"

namespace quarn::stitching {

namespace {

// The upper median of the heights of the faces' corners.
double medianFaceHeight(const surface::GroundMesh& mesh) {
  if (mesh.faces().empty()) throw InvalidInputError("Ground mesh has no faces");
  std::vector<double> heights;
  heights.reserve(3 * mesh.faces().size());
  for (const auto& entry : mesh.faces())
    for (const Eigen::Vector3d& corner : surface::getFaceVertices(mesh, entry.first))
      heights.push_back(corner.z());
  const auto middle = heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2);
  std::nth_element(heights.begin(), middle, heights.end());
  return *middle;
}

// Straight down from `location`: the mesh under it, when that lies below the camera. A walk
// to the face under the camera instead of a test of every face.
std::optional<Eigen::Vector3d> groundBelow(const Eigen::Vector3d& location,
                                           const MeshGroundModel& groundModel,
                                           std::uint64_t& lastFace) {
  const double height = groundModel.heightAt(location.head<2>(), lastFace);
  if (!(height <= location.z())) return std::nullopt;
  return Eigen::Vector3d(location.x(), location.y(), height);
}

// Along the viewing axis: the nearest face in front of the camera.
std::optional<Eigen::Vector3d> groundAlongAxis(const geocamera::GeolocatedCamera& camera,
                                               const surface::GroundMesh& mesh) {
  surface::Ray ray;
  ray.origin = camera.adjustedLocation();
  ray.direction = camera.adjustedOrientation() * Eigen::Vector3d::UnitZ();
  const auto hit = surface::rayIntersectsMesh(ray, mesh);
  if (!hit) return std::nullopt;
  return Eigen::Vector3d(ray.origin + hit->second * ray.direction);
}

}  // namespace

template <>
std::vector<CameraCenter> getCameraCenters<MeshGroundModel>(const CameraMap& cameras,
                                                            const MeshGroundModel& groundModel,
                                                            bool verticalCenter) {
  std::vector<CameraCenter> centers;
  std::uint64_t lastFace = 0;
  std::optional<double> medianHeight;  // found once, when a camera needs it
  for (const auto& [id, camera] : cameras) {
    if (!camera->enabled()) continue;
    const Eigen::Vector3d& location = camera->adjustedLocation();
    std::optional<Eigen::Vector3d> ground;
    if (!verticalCenter) {
      ground = groundAlongAxis(*camera, groundModel.mesh());
      if (!ground)
        QUARN_LOG(log::LogLevel::WARNING)
            << "Camera " << id << " sees no mesh face along its axis; its centre is taken below it";
    }
    if (!ground) ground = groundBelow(location, groundModel, lastFace);
    if (!ground) {
      if (!medianHeight) medianHeight = medianFaceHeight(groundModel.mesh());
      ground = Eigen::Vector3d(location.x(), location.y(), *medianHeight);
      QUARN_LOG(log::LogLevel::WARNING)
          << "Camera " << id << " has no mesh face below it; its centre is placed at the mesh's "
          << "median height " << *medianHeight;
    }
    centers.emplace_back(id, *ground);
  }
  return centers;
}

}  // namespace quarn::stitching
