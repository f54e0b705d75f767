/*
 * Carries world points into the camera frame and on to pixels, and pixels back to rays. The
 * externals supply the pose, searching for the readout time when they have motion, and the lens
 * model does the rest. A failed step ends the chain, so later steps never see an unset point.
 */
#include "Velmora/camera/calib/Projection.h"

#include <limits>

#include "Velmora/camera/calib/detail/WorldToCameraFrame.h"
#include "Velmora/camera/externals/CameraExternals.h"
#include "Velmora/camera/model/AbstractCamera.h"

namespace velmora {

namespace detail {

bool worldToCameraFrame(const AbstractCamera& camera, const CameraExternals& ext,
                        const Eigen::Vector3d& X, bool ignoreRollingShutter, Eigen::Vector3d& pc) {
  // The pose depends on when X is read out, so lambda has to be found before the pose can be
  // evaluated.
  if (!ignoreRollingShutter && ext.hasMotion()) {
    double lambda = 0.0;
    if (!ext.computeLambda(camera, X, lambda)) return false;
    camera::transform::Rotation rotation;
    Eigen::Vector3d center;
    if (!ext.getTransform(lambda, center, rotation, false)) return false;
    pc = rotation.matrix().transpose() * (X - center);
    return true;
  }
  // The transposed rotation is its inverse: with no rotation and centre (0, 0, -5), X = (0, 0, 5)
  // becomes (0, 0, 10).
  pc = ext.rotation().matrix().transpose() * (X - ext.center());
  return true;
}

}  // namespace detail

bool transform(const AbstractCamera& camera, const Eigen::Vector3d& pc, Eigen::Vector2d& px) {
  Eigen::Vector2d m;
  if (!camera.distortHom3d(pc, m)) return false;
  camera.applyAffine(m, px);
  return true;
}

bool inverseTransform(const AbstractCamera& camera, const Eigen::Vector2d& px,
                      Eigen::Vector3d& ray) {
  // Undoes transform in reverse order, the affine part first and then the distortion.
  Eigen::Vector2d m;
  camera.applyInverseAffine(px, m);
  return camera.undistortHom3d(m, ray);
}

namespace projection {

Eigen::Vector2d projectionError(const AbstractCamera& camera, const CameraExternals& ext,
                                const Eigen::Vector3d& X, const Eigen::Vector2d& obs) {
  Eigen::Vector3d pc;
  if (!detail::worldToCameraFrame(camera, ext, X, false, pc)) {
    return Eigen::Vector2d::Constant(std::numeric_limits<double>::infinity());
  }
  double eu = 0.0, ev = 0.0;
  // With no Jacobian outputs and a factor of 1.0, this call yields just the plain error.
  camera.compJacsErr(nullptr, OptimIntType::NONE, obs[0], obs[1], 1.0, pc, nullptr, nullptr,
                     nullptr, eu, ev);
  return {eu, ev};
}

bool project2(const AbstractCamera& camera, const CameraExternals& ext, const Eigen::Vector3d& X,
              Eigen::Vector2d& px, bool ignoreRollingShutter) {
  Eigen::Vector3d pc;
  return detail::worldToCameraFrame(camera, ext, X, ignoreRollingShutter, pc) &&
         velmora::transform(camera, pc, px);
}

}  // namespace projection
}  // namespace velmora
