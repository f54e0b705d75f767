// Per-image GSDs through the band cameras' distortion models.

#include <algorithm>
#include <vector>

#include "Common/utils/Log.h"
#include "Meridane/stitching/include/stitching/Bounds.h"

namespace quarn::stitching {

namespace {

// The distorted pixel of band camera `index` that sees the ground point (x, y, height); false
// when it falls outside that band image.
bool getDistortedCoord(double height, const geocamera::GeolocatedCamera& camera,
                       const Eigen::Vector2d& ground, std::size_t index, Eigen::Vector2d& pixel) {
  // Moves the ground point into the camera's frame: subtract the camera position, then undo its
  // rotation.
  const Eigen::Vector3d view =
      camera.adjustedOrientation().inverse() *
      (Eigen::Vector3d(ground.x(), ground.y(), height) - camera.adjustedLocation());
  // Pinhole projection: hnormalized() divides by depth. The focal length and centre are the same
  // for each band; index matters only for the distortion and the image size below.
  const Eigen::Vector2d undistorted =
      camera.focalLength() * view.hnormalized() + camera.imageCenter().cast<double>();
  const image::Dimensions& size = camera.getGeometries().at(index).dimensions;
  // The distortion must succeed before pixel is compared. The upper bounds are exclusive: in an
  // image 4000 columns wide, x = 3999.9 is inside and x = 4000 is not.
  const bool inside = camera.distortPoint(undistorted, index, pixel) && pixel.x() >= 0.0 &&
                      pixel.x() < static_cast<double>(size.numCols()) && pixel.y() >= 0.0 &&
                      pixel.y() < static_cast<double>(size.numRows());
  if (!inside) {
    QUARN_LOG(log::LogLevel::DEBUG)
        << "Failed to get distorted coord " << undistorted << " / " << pixel;
  }
  return inside;
}

}  // namespace

// Projects each image's ground point, and the same point shifted by offset, into every band
// camera; the GSD is the ground shift over the pixel shift. Disabled cameras and those without
// geometries get no entry in the result.
GsdMap computeImageGsds(const CameraMap& cameras,
                        const std::map<unsigned long, Eigen::Vector3d>& groundPoints,
                        const Eigen::Vector2d& offset, double defaultGsd) {
  GsdMap result;
  std::size_t bands = 0;  // of the first image with geometries
  std::vector<double> means;
  std::vector<std::size_t> counts;
  for (const auto& [id, camera] : cameras) {
    if (!camera->enabled()) continue;
    const std::size_t geometries = camera->numGeometries();
    if (geometries == 0) {
      QUARN_LOG(log::LogLevel::WARNING) << "Rig geometries information was not found for image "
                                        << id << " while trying to compute its GSD ";
      continue;
    }
    // The first usable image fixes how many geometries have a running mean, even if it has no
    // ground point itself.
    if (bands == 0) {
      bands = geometries;
      means.assign(bands, 0.0);
      counts.assign(bands, 0);
    }
    const std::vector<double> defaults(geometries, defaultGsd);
    const auto ground = groundPoints.find(id);
    if (ground == groundPoints.end()) {
      result[id] = defaults;
      continue;
    }
    const Eigen::Vector3d& point = ground->second;
    std::vector<double> gsds = defaults;
    for (std::size_t k = 0; k < geometries; ++k) {
      Eigen::Vector2d first;
      Eigen::Vector2d second;
      if (!getDistortedCoord(point.z(), *camera, point.head<2>(), k, first) ||
          !getDistortedCoord(point.z(), *camera, point.head<2>() + offset, k, second)) {
        QUARN_LOG(log::LogLevel::DEBUG)
            << "Could not compute GSD for image " << id << " camera " << k;
        // Means already taken from earlier geometries of this image stay.
        gsds = defaults;
        // One failed geometry puts the whole image back to defaultGsd, so an image never mixes
        // measured and default values.
        break;
      }
      // With an offset 1 unit long and pixels 20 apart, the GSD is 0.05.
      gsds[k] = offset.norm() / (second - first).norm();
      if (k < bands) {
        // Incremental mean: after 0.04, a value of 0.06 gives 0.04 + 0.02 / 2 = 0.05.
        means[k] += (gsds[k] - means[k]) / static_cast<double>(counts[k] + 1);
        ++counts[k];
      }
    }
    result[id] = std::move(gsds);
  }
  // Needs a second pass because the means are final only after the last image. Each value is held
  // within a factor of ten of its geometry's mean: with a mean of 0.05, 0.8 becomes 0.5. Default
  // values are clamped too, and geometries beyond bands stay as they are.
  for (auto& [id, gsds] : result) {
    for (std::size_t k = 0; k < std::min(bands, gsds.size()); ++k) {
      const double reference = counts[k] > 0 ? means[k] : defaultGsd;
      gsds[k] = std::min(std::max(gsds[k], reference / 10.0), reference * 10.0);
    }
  }
  return result;
}

}  // namespace quarn::stitching
