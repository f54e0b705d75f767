#pragma once

// Synthetic cameras over a tile, with the records the GPU programs read and the camera
// model the host references project through.

#include "Meridane/cameralens/CameraParameters.h"
#include "Meridane/quarnvulkan/testing/TileRenderer.h"

#include <Eigen/Core>

#include <array>

namespace quarn::vulkan::testing {

struct SyntheticCamera {
  int index = 0;
  Eigen::Vector3d center = Eigen::Vector3d::Zero();
  /// Rows: the camera's x (columns), y (rows) and z (viewing) axes in ground coordinates.
  Eigen::Matrix3d cameraFromGround = Eigen::Matrix3d::Identity();
  int width = 400;
  int height = 300;
  cameralens::CameraType type = cameralens::CameraType::PERSPECTIVE;
  /// Focal length, distortion and principal point (at the image centre by default).
  cameralens::CameraParameters<double> lens;
  /// Search along the viewing axis (oblique) instead of from the centre's ground position.
  bool obliqueSearch = false;
  /// Camera displacement over the readout, ground axes; zero: global shutter.
  Eigen::Vector3d rollingShutterMotion = Eigen::Vector3d::Zero();
  /// Per channel the gain coefficients constant, x, y, x^2, y^2, x*y of the colour-balance
  /// coordinates (ground x, y minus the patch centre).
  std::array<std::array<float, 6>, 3> colorBalance = {
      {{1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}}};
  Eigen::Vector2d patchCenter = Eigen::Vector2d::Zero();

  /// The camera-frame point of a ground point.
  Eigen::Vector3d toCamera(Eigen::Vector3d const& ground) const;
  /// The cameralens pixel (integer coordinates at pixel centres) of a ground point.
  Eigen::Vector2d pixelOf(Eigen::Vector3d const& ground) const;
  /// The records the engine's programs read.
  GpuCamera gpu() const;
};

/// A camera at `center` looking down, tilted by `tilt` radians towards `heading` (radians
/// from ground +x, counter-clockwise), with a focal length of `focal` pixels.
SyntheticCamera lookingDown(int index, Eigen::Vector3d const& center, double tilt, double heading,
                            double focal, int width = 400, int height = 300);

}  // namespace quarn::vulkan::testing
