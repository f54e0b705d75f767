#pragma once

#include <array>

#include "Velmora/camera/externals/CameraExternals.h"

namespace velmora {

// Externals of a rolling-shutter camera whose centre moves along a straight line at constant
// speed during readout while its rotation stays constant. Parameters: the pose at mid-readout
// (lambda = 0) as in GlobalShutter, then h, the half readout displacement (identifiers 23, 24,
// 25): at readout time lambda the centre is C + lambda h. All zero after construction.
//
// The rotation used by getTransform, computeLambda and the corrections is the stored one, which
// follows the parameter array only after setParameters with update, initMotion or
// applyTransform; the centre and h are read from the array.
class RollingShutterLinear : public CameraExternals {
 public:
  RollingShutterLinear();

  std::unique_ptr<CameraExternals> clone() const override;
  const double* params() const override { return m_params.data(); }
  int numParams() const override { return kNumParams; }
  std::vector<int> parameterOrdering(OptimExtType type) const override;
  Eigen::Vector3d position(double lambda) const override;
  // 2 h.
  Eigen::Vector3d readoutDisplacement() const override;
  // The pose at lambda; the stored pose when `staticPose` is set or the camera does not move.
  bool getTransform(double lambda, Eigen::Vector3d& center, camera::transform::Rotation& rotation,
                    bool staticPose) const override;
  void setParameters(const double* p, OptimExtType type, bool update) override;
  // Moves the pose; the displacement follows the transform's rotation and scale.
  void applyTransform(const camera::transform::RigidTransform3D& t) override;
  // Iterates from both ends of the readout at once; false when the camera cannot image the
  // point or the ends do not meet within 10 iterations (lambda is then unchanged).
  bool computeLambda(const AbstractCamera& camera, const Eigen::Vector3d& X,
                     double& lambda) const override;
  // The motion's image shift for a point at the nominal depth of 80 world units; the 3-D forms
  // apply the displacement only.
  void applyRollingShutterCorrection(Eigen::Vector2d& point, double lambda) const override;
  void applyRollingShutterCorrection(Eigen::Vector3d& ray, double lambda) const override;
  void applyInverseRollingShutterCorrection(Eigen::Vector2d& point, double lambda) const override;
  void applyInverseRollingShutterCorrection(Eigen::Vector3d& ray, double lambda) const override;
  void compJacPh3(const double* extParams, OptimExtType type, const double* X, double lambda,
                  ExtJacobian3* jExt, Eigen::Matrix3d* jPoint, Eigen::Vector3d& pc) const override;
  void compJacPh3(const double* extParams, OptimExtType type, const double* rigParams,
                  OptimRigType rigType, const double* X, double lambda, ExtJacobian3* jExt,
                  ExtJacobian3* jRig, Eigen::Matrix3d* jPoint, Eigen::Vector3d& pc) const override;
  // Not available for rolling shutters: throws std::runtime_error.
  void compJacPh3(const Eigen::VectorXd& extParams, OptimExtType type, const Eigen::Vector3d& X,
                  double lambda, ExtJacobian2* jExt, Eigen::Matrix<double, 2, 3>* jPoint,
                  Eigen::Vector3d& pc) const override;
  // The pose lines, then the half displacement.
  void print(std::ostream& os) const override;
  double* params() override { return m_params.data(); }

  // h = displacement / 2.
  void setReadoutDisplacement(const Eigen::Vector3d& displacement);
  // Recomputes the motion flag from h (any component unequal to zero, NaN included).
  void updateMotionStatus();

 protected:
  explicit RollingShutterLinear(ShutterModel model);

  Eigen::Vector3d halfDisplacement() const { return {m_params[6], m_params[7], m_params[8]}; }

  static constexpr int kNumParams = 9;

  // Transpose of the rotation from mid-readout to readout time lambda; none in the linear model.
  virtual Eigen::Matrix3d readoutRotationTransposed(double lambda) const;

 private:
  std::array<double, kNumParams> m_params{};
};

// Image row read at readout time lambda in an image of `rows` rows.
double lambda2row(int rows, double lambda);
double lambda2row(const AbstractCamera& camera, double lambda);
// The camera's speed when the readout lasts readoutTime seconds; zero for a vanishing time.
Eigen::Vector3d getCameraSpeed(const RollingShutterLinear& externals, double readoutTime);
// The full readout displacement for that speed.
Eigen::Vector3d getCameraDisplacement(const Eigen::Vector3d& speed, double readoutTime);

}  // namespace velmora
