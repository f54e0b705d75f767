#pragma once

#include <Eigen/Core>

namespace velmora {

class AbstractCamera;
class CameraExternals;

// Camera-frame point to pixel through the lens model alone; false when the model cannot image
// the point (the pixel is then unspecified).
bool transform(const AbstractCamera& camera, const Eigen::Vector3d& pc, Eigen::Vector2d& px);
// Pixel to camera-frame viewing ray through the lens model alone; false when there is none.
bool inverseTransform(const AbstractCamera& camera, const Eigen::Vector2d& px,
                      Eigen::Vector3d& ray);

namespace projection {

// Observation minus projection of world point X, through the pose at the readout time at which
// X is imaged; (+inf, +inf) when X cannot be projected.
Eigen::Vector2d projectionError(const AbstractCamera& camera, const CameraExternals& ext,
                                const Eigen::Vector3d& X, const Eigen::Vector2d& obs);
// World point to pixel. With ignoreRollingShutter the stored pose is used, which rolling-shutter
// externals ask for while they search the readout time themselves.
bool project2(const AbstractCamera& camera, const CameraExternals& ext, const Eigen::Vector3d& X,
              Eigen::Vector2d& px, bool ignoreRollingShutter);

}  // namespace projection
}  // namespace velmora
