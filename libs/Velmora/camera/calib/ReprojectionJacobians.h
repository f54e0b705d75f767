#pragma once

#include <Eigen/Core>

#include "Velmora/camera/calib/CalibCamera.h"

namespace velmora {

// Weighted reprojection errors (eu, ev) = w (observation (u, v) - projection of world point X)
// of one observation in a calibrated camera, and their Jacobians by blocks of parameters:
// internal (I), external or motion (M), rig pose (R) and the world point (S). A block is
// returned as a U row (d eu) and a V row (d ev), one entry per parameter in the order of the
// block's parameterOrdering. Null outputs are not wanted; null parameter blocks mean the
// camera's own values. The readout time of the observation is that of its row v.
//
// Intermediate Jacobians live in fixed-size storage: nothing here allocates.

void compErr(const CalibCamera& cc, const double* X, double u, double v, double w, double& eu,
             double& ev);
void compErr(const CalibCamera& cc, const double* intParams, const double* extParams,
             const double* X, double u, double v, double w, double& eu, double& ev,
             OptimIntType intType, OptimExtType extType);
// For a secondary camera of a rig with the relative pose rigParams (six values).
void compErrRig(const CalibCamera& cc, const double* intParams, const double* extParams,
                const double* rigParams, const double* X, double u, double v, double w, double& eu,
                double& ev, OptimIntType intType, OptimExtType extType);

// I: all internal parameters, own values.
void compJacInt(const CalibCamera& cc, const double* X, double u, double v, double w, double* jIntU,
                double* jIntV, double& eu, double& ev);
// The camera centre: a full 2 x 3 matrix.
void compJacPos(const CalibCamera& cc, const double* X, double u, double v, double w,
                Eigen::Matrix<double, 2, 3>& J, double& eu, double& ev);
// S only.
void compJacS(const CalibCamera& cc, const double* X, double u, double v, double w, double* jXU,
              double* jXV, double& eu, double& ev);
// M and S.
void compJacMS(const CalibCamera& cc, const double* extParams, const double* X, double u, double v,
               double w, double* jExtU, double* jExtV, double* jXU, double* jXV, double& eu,
               double& ev, OptimExtType extType);
// I, M and S.
void compJacIMS(const CalibCamera& cc, const double* intParams, const double* extParams,
                const double* X, double u, double v, double w, double* jIntU, double* jIntV,
                double* jExtU, double* jExtV, double* jXU, double* jXV, double& eu, double& ev,
                OptimIntType intType, OptimExtType extType);
// I, M and S with own values, all internal and all external parameters, packed into `jac`:
// 2 (nI + nE + 3) values, the U row [internal | external | point] then the V row.
void compJacIMS(const CalibCamera& cc, const double* X, double u, double v, double w, double* jac,
                double& eu, double& ev);
// M, R and S for a secondary camera of a rig.
void compJacMRS(const CalibCamera& cc, const double* extParams, const double* rigParams,
                const double* X, double u, double v, double w, double* jExtU, double* jExtV,
                double* jRigU, double* jRigV, double* jXU, double* jXV, double& eu, double& ev,
                OptimExtType extType, OptimRigType rigType);
// I, M, R and S for a secondary camera of a rig.
void compJacIMRS(const CalibCamera& cc, const double* intParams, const double* extParams,
                 const double* rigParams, const double* X, double u, double v, double w,
                 double* jIntU, double* jIntV, double* jExtU, double* jExtV, double* jRigU,
                 double* jRigV, double* jXU, double* jXV, double& eu, double& ev,
                 OptimIntType intType, OptimExtType extType, OptimRigType rigType);

// Gradient by the pose (rotation and centre, six entries per row) of the negative
// log-likelihood of the error components under a mixture of a Gaussian of variance sigma2
// (weight 1 - p) and a uniform density (weight p), scaled by s. The errors are not returned.
void compJacMRobust(const CalibCamera& cc, const double* extParams, const double* X, double u,
                    double v, double s, double sigma2, double p, double* gradU, double* gradV);

// A 2 x 2 image-space transform A applied to motion and structure Jacobians.
void compJacMS(const Eigen::Matrix2d& A, const ExtJacobian2& JM,
               const Eigen::Matrix<double, 2, 3>& JS, ExtJacobian2* outM,
               Eigen::Matrix<double, 2, 3>* outS);

}  // namespace velmora
