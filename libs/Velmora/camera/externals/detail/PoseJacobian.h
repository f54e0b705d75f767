#pragma once

#include <Eigen/Core>

#include "Velmora/camera/externals/CameraExternals.h"

namespace velmora::detail {

// The pose whose Jacobians are formed, after the externals selected their parameters.
struct PoseJacobianInput {
  Eigen::Vector3d angles;         // rotation angles (Rotation::set convention)
  Eigen::Vector3d center;         // camera centre at the readout time
  Eigen::Matrix3d imuTransposed;  // transpose of the rotation during readout; identity if none
  int allColumns;                 // number of columns for OptimExtType::ALL: 6, or 9 with motion
  double lambda;                  // readout time; the motion columns are lambda times the centre's
};

// The pose of a rig's secondary camera relative to the reference camera whose parameters are
// optimised.
struct RigJacobianInput {
  Eigen::Vector3d angles;
  Eigen::Vector3d translation;
  OptimRigType type;
  ExtJacobian3* jRig;  // may be null
};

// The pose that a selection reads: angles, centre and (for count 9) the half readout
// displacement h from extParams as `type` selects, the others from `base` (count values); the
// centre is moved to lambda by h. No rotation during readout.
PoseJacobianInput selectPose(const double* base, int count, const double* extParams,
                             OptimExtType type, double lambda);

// The relative pose of a rig's secondary camera, zero when rigParams is null.
RigJacobianInput rigInput(const double* rigParams, OptimRigType type, ExtJacobian3* jRig);

// Parameters of the rig's reference camera for a secondary camera's parameter array (count
// values): angles and centre from primaryCameraPose, further entries kept.
Eigen::VectorXd rigReferenceParams(const double* params, int count, const RigJacobianInput& rig);

// Camera-frame point pc = I^T [R_r^T] (R^T (X - C) [- t]) and its Jacobians by the pose (columns
// in parameter-array order: angles, centre, then the half readout displacement), by the rig pose
// and by X. Shared by all externals, whose models differ only in how they select the pose.
void compPoseJacobian(const PoseJacobianInput& pose, const RigJacobianInput* rig, OptimExtType type,
                      const Eigen::Vector3d& X, ExtJacobian3* jExt, Eigen::Matrix3d* jPoint,
                      Eigen::Vector3d& pc);

}  // namespace velmora::detail
