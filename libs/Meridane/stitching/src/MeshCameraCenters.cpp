#include "Meridane/stitching/include/stitching/MeshCameraCenters.h"

#include <cmath>

#include <Eigen/Geometry>

namespace quarn::stitching {

template <>
std::vector<CameraCenter> getCameraCenters<MeshGroundModel>(const CameraMap& cameras,
                                                            const MeshGroundModel& groundModel,
                                                            bool verticalCenter) {
  std::vector<CameraCenter> centers;
  std::uint64_t lastFace = 0;
  for (const auto& [id, camera] : cameras) {
    if (!camera->enabled()) continue;
    const Eigen::Vector3d& location = camera->adjustedLocation();
    Eigen::Vector3d ground = Eigen::Vector3d::Zero();
    if (verticalCenter) {
      // Straight down the ray meets the face under the camera: a walk, not a scan of the mesh.
      const double height = groundModel.heightAt(location.head<2>(), lastFace);
      if (std::isfinite(height)) ground = {location.x(), location.y(), height};
    } else {
      surface::Ray ray;
      ray.origin = location;
      ray.direction = camera->adjustedOrientation() * Eigen::Vector3d::UnitZ();
      const auto hit = surface::rayIntersectsMesh(ray, groundModel.mesh());
      if (hit) ground = location + hit->second * ray.direction;
    }
    centers.emplace_back(id, ground);
  }
  return centers;
}

}  // namespace quarn::stitching
