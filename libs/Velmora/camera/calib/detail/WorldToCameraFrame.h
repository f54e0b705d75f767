#pragma once

#include <Eigen/Core>

namespace velmora {

class AbstractCamera;
class CameraExternals;

namespace detail {

// Camera-frame point of world point X: through the pose at the readout time that the externals
// compute for X when they move during readout (unless ignoreRollingShutter), else through the
// stored pose. False when no readout time or pose is found.
bool worldToCameraFrame(const AbstractCamera& camera, const CameraExternals& ext,
                        const Eigen::Vector3d& X, bool ignoreRollingShutter, Eigen::Vector3d& pc);

}  // namespace detail
}  // namespace velmora
