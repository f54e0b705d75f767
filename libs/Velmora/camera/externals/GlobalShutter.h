#pragma once

#include <array>

#include "Velmora/camera/externals/CameraExternals.h"

namespace velmora {

// Externals of a camera that exposes the whole image at one instant. Parameters: omega, phi,
// kappa (radians; identifiers 20, 21, 22) and the camera centre X, Y, Z (world units; 17, 18,
// 19), all zero after construction. Readout times are accepted and ignored.
class GlobalShutter final : public CameraExternals {
 public:
  GlobalShutter();

  std::unique_ptr<CameraExternals> clone() const override;
  const double* params() const override { return m_params.data(); }
  int numParams() const override { return kNumParams; }
  std::vector<int> parameterOrdering(OptimExtType type) const override;
  // The stored pose, whatever lambda and the flag.
  bool getTransform(double lambda, Eigen::Vector3d& center, camera::transform::Rotation& rotation,
                    bool staticPose) const override;
  void compJacPh3(const double* extParams, OptimExtType type, const double* X, double lambda,
                  ExtJacobian3* jExt, Eigen::Matrix3d* jPoint, Eigen::Vector3d& pc) const override;
  void compJacPh3(const double* extParams, OptimExtType type, const double* rigParams,
                  OptimRigType rigType, const double* X, double lambda, ExtJacobian3* jExt,
                  ExtJacobian3* jRig, Eigen::Matrix3d* jPoint, Eigen::Vector3d& pc) const override;
  // extParams holds the selected block; nothing guards against a zero depth. Throws
  // std::logic_error when extParams is shorter than the selection needs.
  void compJacPh3(const Eigen::VectorXd& extParams, OptimExtType type, const Eigen::Vector3d& X,
                  double lambda, ExtJacobian2* jExt, Eigen::Matrix<double, 2, 3>* jPoint,
                  Eigen::Vector3d& pc) const override;
  double* params() override { return m_params.data(); }

 private:
  static constexpr int kNumParams = 6;
  std::array<double, kNumParams> m_params{};
};

}  // namespace velmora
