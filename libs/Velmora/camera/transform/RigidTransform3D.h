#pragma once

#include <Eigen/Core>
#include <iosfwd>

#include "Velmora/camera/transform/Rotation.h"

namespace velmora::camera::transform {

// A similarity transform p -> scale * M * p + translation between two frames.
class RigidTransform3D {
 public:
  // The identity.
  RigidTransform3D();
  RigidTransform3D(const Rotation& rotation, const Eigen::Vector3d& translation, double scale);
  RigidTransform3D(const Eigen::Matrix3d& rotation, const Eigen::Vector3d& translation,
                   double scale);
  // From the 7 parameters (omega, phi, kappa, tx, ty, tz, scale); throws std::runtime_error for
  // any other size.
  explicit RigidTransform3D(const Eigen::VectorXd& parameters);

  static RigidTransform3D Identity();
  static RigidTransform3D PureTranslation(const Eigen::Vector3d& translation);

  const Rotation& rotation() const { return m_rotation; }
  const Eigen::Vector3d& translation() const { return m_translation; }
  double scale() const { return m_scale; }

  Eigen::VectorXd parameters() const;
  RigidTransform3D inverse() const;
  Eigen::Vector3d transform(const Eigen::Vector3d& point) const;
  // Rotates `rotation`; translation and scale play no part.
  Rotation transform(const Rotation& rotation) const;
  // b * this * b^-1: this transform expressed in the frame that b maps to.
  RigidTransform3D changeBasis(const RigidTransform3D& b) const;
  // No translation at all, and scale and angles within 1e-6 of the identity.
  bool isIdentity() const;

  // Residual r = weight * (target - scale * M * point - t) / sigma (per axis) of the similarity
  // with the 7 `parameters`, and its analytic derivatives by them: rowX, rowY, rowZ hold 7
  // entries each, `residual` 3.
  static void jacobian(const double* parameters, const double* point, const double* target,
                       double weight, const double* sigma, double* rowX, double* rowY, double* rowZ,
                       double* residual);
  // The same for the translation alone, given the already rotated and scaled point; the rows
  // hold 3 entries each.
  static void jacobianWrtTranslation(const double* translation, const double* transformedPoint,
                                     const double* target, double weight, const double* sigma,
                                     double* rowX, double* rowY, double* rowZ, double* residual);

 private:
  Rotation m_rotation;
  Eigen::Vector3d m_translation;
  double m_scale;
};

// Applies b, then a.
RigidTransform3D operator*(const RigidTransform3D& a, const RigidTransform3D& b);
// Rotation matrices within 2.22e-15 (sum of squares), translations equal to double precision,
// scales exactly equal.
bool operator==(const RigidTransform3D& a, const RigidTransform3D& b);
bool operator!=(const RigidTransform3D& a, const RigidTransform3D& b);
std::ostream& operator<<(std::ostream& os, const RigidTransform3D& t);

}  // namespace velmora::camera::transform
