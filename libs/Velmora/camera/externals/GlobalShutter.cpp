/*
 * Supplies the fixed pose of a global-shutter camera and the derivatives of a world point's
 * camera-frame or image position by that pose. The compJacPh3 overloads first settle which pose to
 * use, from the stored values and the caller's block, and then hand it to
 * detail::compPoseJacobian. The rig overload works from the reference camera's pose, and the last
 * one carries the columns on to the normalised image plane. They read the parameter array, so they
 * see values set without a refresh, while getTransform returns the refreshed pose.
 */
#include "Velmora/camera/externals/GlobalShutter.h"

#include <stdexcept>

#include "Velmora/camera/externals/detail/PoseJacobian.h"

namespace velmora {
namespace {

constexpr int kIdCenter[] = {17, 18, 19};
constexpr int kIdAngles[] = {20, 21, 22};

Eigen::Vector3d vec(const double* p) { return {p[0], p[1], p[2]}; }

// The normalised image point's derivative for a camera-frame point's derivative column v.
Eigen::Vector2d toImagePlane(const Eigen::Vector3d& v, const Eigen::Vector3d& p) {
  // Quotient rule: d(x/z) = (dx - (x/z) dz) / z. For p = (2, 4, 2) and v = (0, 0, 1) this gives
  // (-0.5, -1).
  const double z = p.z();
  return {(v.x() - p.x() / z * v.z()) / z, (v.y() - p.y() / z * v.z()) / z};
}

}  // namespace

GlobalShutter::GlobalShutter() : CameraExternals(ShutterModel::GLOBAL) {}

std::unique_ptr<CameraExternals> GlobalShutter::clone() const {
  return std::make_unique<GlobalShutter>(*this);
}

// Angles come before the centre, as in the parameter array, although their identifiers are higher:
// POSE gives 20, 21, 22, 17, 18, 19.
std::vector<int> GlobalShutter::parameterOrdering(OptimExtType type) const {
  std::vector<int> ids;
  if (type == OptimExtType::ROTATION || type == OptimExtType::POSE || type == OptimExtType::ALL) {
    ids.insert(ids.end(), std::begin(kIdAngles), std::end(kIdAngles));
  }
  if (type == OptimExtType::CENTER || type == OptimExtType::POSE || type == OptimExtType::ALL) {
    ids.insert(ids.end(), std::begin(kIdCenter), std::end(kIdCenter));
  }
  return ids;
}

bool GlobalShutter::getTransform(double, Eigen::Vector3d& center,
                                 camera::transform::Rotation& rotation, bool) const {
  center = this->center();
  rotation = this->rotation();
  return true;
}

void GlobalShutter::compJacPh3(const double* extParams, OptimExtType type, const double* X,
                               double lambda, ExtJacobian3* jExt, Eigen::Matrix3d* jPoint,
                               Eigen::Vector3d& pc) const {
  const detail::PoseJacobianInput pose =
      detail::selectPose(m_params.data(), kNumParams, extParams, type, lambda);
  detail::compPoseJacobian(pose, nullptr, type, vec(X), jExt, jPoint, pc);
}

void GlobalShutter::compJacPh3(const double* extParams, OptimExtType type, const double* rigParams,
                               OptimRigType rigType, const double* X, double lambda,
                               ExtJacobian3* jExt, ExtJacobian3* jRig, Eigen::Matrix3d* jPoint,
                               Eigen::Vector3d& pc) const {
  // jRig travels inside this input, which is why the compPoseJacobian call below does not list it.
  const detail::RigJacobianInput rig = detail::rigInput(rigParams, rigType, jRig);
  // The array holds this camera's own pose, so the reference camera's pose has to be derived
  // before extParams, which refers to the reference camera, can be applied.
  const Eigen::VectorXd reference = detail::rigReferenceParams(m_params.data(), kNumParams, rig);
  const detail::PoseJacobianInput pose =
      detail::selectPose(reference.data(), kNumParams, extParams, type, lambda);
  detail::compPoseJacobian(pose, &rig, type, vec(X), jExt, jPoint, pc);
}

void GlobalShutter::compJacPh3(const Eigen::VectorXd& extParams, OptimExtType type,
                               const Eigen::Vector3d& X, double lambda, ExtJacobian2* jExt,
                               Eigen::Matrix<double, 2, 3>* jPoint, Eigen::Vector3d& pc) const {
  detail::PoseJacobianInput pose{vec(m_params.data()), vec(m_params.data() + 3),
                                 Eigen::Matrix3d::Identity(), kNumParams, lambda};
  const bool rotation =
      type == OptimExtType::ROTATION || type == OptimExtType::POSE || type == OptimExtType::ALL;
  const bool centre =
      type == OptimExtType::CENTER || type == OptimExtType::POSE || type == OptimExtType::ALL;
  if ((rotation || centre) && extParams.size() < 3) {
    throw std::logic_error("compJacPh3: external parameter block too short");
  }
  // A POSE block of six values has the angles in its head and the centre in its tail; a CENTER
  // block of three values is all tail.
  if (rotation) pose.angles = extParams.head<3>();
  if (centre) pose.center = extParams.tail<3>();

  ExtJacobian3 ext;
  Eigen::Matrix3d point;
  // This call must come before the projections below, because they divide by the depth of the pc
  // it sets.
  detail::compPoseJacobian(pose, nullptr, type, X, jExt != nullptr ? &ext : nullptr, &point, pc);
  Eigen::Matrix<double, 2, 3> imagePoint;
  for (int c = 0; c < 3; ++c) imagePoint.col(c) = toImagePlane(point.col(c), pc);
  if (jPoint != nullptr) *jPoint = imagePoint;
  if (jExt != nullptr) {
    jExt->resize(2, ext.cols());
    for (int c = 0; c < ext.cols(); ++c) jExt->col(c) = toImagePlane(ext.col(c), pc);
  }
}

}  // namespace velmora
