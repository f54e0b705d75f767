/*
 * Computes a camera-frame point and its derivatives along one chain: subtract the centre, turn by
 * R^T, remove the rig pose if there is one, then undo the readout rotation. selectPose and
 * rigInput unpack raw parameter arrays and rigReferenceParams supplies the reference camera's
 * values, from which compPoseJacobian forms the results. No state is kept between calls. Each
 * Jacobian output may be null and is then skipped, while pc is written on every call.
 */
#include "Velmora/camera/externals/detail/PoseJacobian.h"

#include "Velmora/camera/rig/CameraRig.h"
#include "Velmora/camera/transform/Rotation.h"

namespace velmora::detail {
namespace {

constexpr int kDisplacementCount = 9;

Eigen::Vector3d vec(const double* p) { return {p[0], p[1], p[2]}; }

int extColumns(OptimExtType type, int allColumns) {
  switch (type) {
    case OptimExtType::ROTATION:
    case OptimExtType::CENTER:
      return 3;
    case OptimExtType::POSE:
      return 6;
    case OptimExtType::ALL:
      return allColumns;
    default:
      return 0;
  }
}

// Derivatives of R^T d by the three angles: omega, phi (through dR/dphi) and kappa.
Eigen::Matrix3d angleColumns(const Eigen::Matrix3d& r, const Eigen::Matrix3d& dPhi,
                             const Eigen::Vector3d& d, const Eigen::Vector3d& q) {
  Eigen::Matrix3d columns;
  // The first column is the cross product e_x x q and the third is R^T (e_z x d), so only phi
  // needs a derivative matrix. For R the identity and d = (1, 2, 5) they are (0, -5, 2) and (-2,
  // 1, 0).
  columns.col(0) = Eigen::Vector3d(0.0, -q.z(), q.y());
  columns.col(1) = dPhi.transpose() * d;
  columns.col(2) = d.x() * r.row(1).transpose() - d.y() * r.row(0).transpose();
  return columns;
}

}  // namespace

PoseJacobianInput selectPose(const double* base, int count, const double* extParams,
                             OptimExtType type, double lambda) {
  Eigen::Vector3d angles = vec(base), center = vec(base + 3);
  Eigen::Vector3d h = count == kDisplacementCount ? vec(base + 6) : Eigen::Vector3d::Zero();
  // extParams holds just the selected values, so the centre starts at index 0 for CENTER but at
  // index 3 for POSE and ALL. Null keeps everything from base.
  if (extParams != nullptr) {
    switch (type) {
      case OptimExtType::ROTATION:
        angles = vec(extParams);
        break;
      case OptimExtType::CENTER:
        center = vec(extParams);
        break;
      case OptimExtType::POSE:
        angles = vec(extParams);
        center = vec(extParams + 3);
        break;
      case OptimExtType::ALL:
        angles = vec(extParams);
        center = vec(extParams + 3);
        if (count == kDisplacementCount) h = vec(extParams + 6);
        break;
      default:
        break;
    }
  }
  // With centre (1, 0, 0), h = (0.2, 0, 0) and lambda = -0.5 the result is (0.9, 0, 0). Without
  // the displacement entries h is zero and lambda does not move the centre.
  return {angles, center + lambda * h, Eigen::Matrix3d::Identity(), count, lambda};
}

RigJacobianInput rigInput(const double* rigParams, OptimRigType type, ExtJacobian3* jRig) {
  if (rigParams == nullptr) return {Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero(), type, jRig};
  return {vec(rigParams), vec(rigParams + 3), type, jRig};
}

Eigen::VectorXd rigReferenceParams(const double* params, int count, const RigJacobianInput& rig) {
  return primaryCameraPose(Eigen::Map<const Eigen::VectorXd>(params, count), rig.angles,
                           rig.translation);
}

void compPoseJacobian(const PoseJacobianInput& pose, const RigJacobianInput* rig, OptimExtType type,
                      const Eigen::Vector3d& X, ExtJacobian3* jExt, Eigen::Matrix3d* jPoint,
                      Eigen::Vector3d& pc) {
  Eigen::Matrix3d r, dPhi;
  compRotJacB(pose.angles, r, dPhi);
  const Eigen::Vector3d d = X - pose.center;
  const Eigen::Vector3d q = r.transpose() * d;

  // L maps the reference camera's frame (after the rig offset) to this camera's frame.
  Eigen::Matrix3d left = pose.imuTransposed;
  Eigen::Vector3d u = q;
  Eigen::Matrix3d rigR, rigDPhi;
  if (rig != nullptr) {
    compRotJacB(rig->angles, rigR, rigDPhi);
    u = q - rig->translation;
    left = pose.imuTransposed * rigR.transpose();
  }
  pc = left * u;
  const Eigen::Matrix3d pointJacobian = left * r.transpose();
  if (jPoint != nullptr) *jPoint = pointJacobian;

  if (jExt != nullptr) {
    jExt->resize(3, extColumns(type, pose.allColumns));
    const bool rotation =
        type == OptimExtType::ROTATION || type == OptimExtType::POSE || type == OptimExtType::ALL;
    const bool centre =
        type == OptimExtType::CENTER || type == OptimExtType::POSE || type == OptimExtType::ALL;
    if (rotation) jExt->leftCols<3>() = left * angleColumns(r, dPhi, d, q);
    // pc depends on X - C, so these columns are the negated point Jacobian; they come first when
    // the centre is the only block.
    if (centre) jExt->middleCols<3>(type == OptimExtType::CENTER ? 0 : 3) = -pointJacobian;
    if (type == OptimExtType::ALL && pose.allColumns == 9) {
      // The centre in use is C + lambda h, so the chain rule scales the centre's columns by
      // lambda; at mid-readout they vanish.
      jExt->middleCols<3>(6) = -pose.lambda * pointJacobian;
    }
  }

  if (rig != nullptr && rig->jRig != nullptr) {
    const int columns = rig->type == OptimRigType::ROTATION ? 3
                        : rig->type == OptimRigType::ALL    ? 6
                                                            : 0;
    rig->jRig->resize(3, columns);
    if (columns > 0) {
      // angleColumns already contains the derivative of the rig's transposed rotation, so only the
      // readout rotation is multiplied on, not left.
      rig->jRig->leftCols<3>() =
          pose.imuTransposed * angleColumns(rigR, rigDPhi, u, rigR.transpose() * u);
    }
    if (columns == 6) rig->jRig->middleCols<3>(3) = -left;
  }
}

}  // namespace velmora::detail
