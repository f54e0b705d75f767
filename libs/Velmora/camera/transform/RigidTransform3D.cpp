/*
 * Implements the similarity transform as a rotation, translation and scale that are combined in
 * closed form, together with the derivatives an optimiser needs. Composition, inversion and change
 * of basis build new transforms and leave their operands untouched. The static Jacobian functions
 * work on raw parameter arrays instead, in the same order of angles, translation and scale that
 * the vector constructor reads and parameters() writes, so these must change together.
 */
#include "Velmora/camera/transform/RigidTransform3D.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "Velmora/camera/transform/detail/RelativeCompare.h"

namespace velmora::camera::transform {
namespace {

// Derivatives of the rotation matrix by omega and kappa; the one by phi comes from compRotJacB.
void rotationDerivatives(double omega, double phi, double kappa, Eigen::Matrix3d& m,
                         Eigen::Matrix3d& dOmega, Eigen::Matrix3d& dPhi, Eigen::Matrix3d& dKappa) {
  // This must come first, since it fills m, from which the kappa derivative is taken further down.
  compRotJacB(omega, phi, kappa, m, dPhi);
  const double cw = std::cos(omega), sw = std::sin(omega);
  const double cp = std::cos(phi), sp = std::sin(phi);
  const double ck = std::cos(kappa), sk = std::sin(kappa);
  // The first column of M is free of omega. The other two turn into each other: the second becomes
  // minus the third column of M, and the third becomes the second.
  dOmega << 0.0, -sw * sk + cw * sp * ck, cw * sk + sw * sp * ck,  //
      0.0, -sw * ck - cw * sp * sk, cw * ck - sw * sp * sk,        //
      0.0, -cw * cp, -sw * cp;
  // The third row of M does not depend on kappa; the first two rows swap roles.
  dKappa.row(0) = m.row(1);
  dKappa.row(1) = -m.row(0);
  dKappa.row(2).setZero();
}

}  // namespace

RigidTransform3D::RigidTransform3D() : m_translation(Eigen::Vector3d::Zero()), m_scale(1.0) {}

RigidTransform3D::RigidTransform3D(const Rotation& rotation, const Eigen::Vector3d& translation,
                                   double scale)
    : m_rotation(rotation), m_translation(translation), m_scale(scale) {}

// The matrix goes to Rotation's constructor, which does not correct a negative determinant as
// set() does.
RigidTransform3D::RigidTransform3D(const Eigen::Matrix3d& rotation,
                                   const Eigen::Vector3d& translation, double scale)
    : m_rotation(rotation), m_translation(translation), m_scale(scale) {}

// Delegating to the default constructor starts from the identity; the size check then runs before
// any element is read.
RigidTransform3D::RigidTransform3D(const Eigen::VectorXd& p) : RigidTransform3D() {
  if (p.size() != 7) {
    throw std::runtime_error(
        "parameters vector has incorrect size (7 expected rotation/translation/scale");
  }
  m_rotation = Rotation(p[0], p[1], p[2]);
  m_translation = {p[3], p[4], p[5]};
  m_scale = p[6];
}

RigidTransform3D RigidTransform3D::Identity() { return RigidTransform3D(); }

RigidTransform3D RigidTransform3D::PureTranslation(const Eigen::Vector3d& translation) {
  return RigidTransform3D(Rotation(), translation, 1.0);
}

Eigen::VectorXd RigidTransform3D::parameters() const {
  Eigen::VectorXd p(7);
  p << m_rotation.eulerAngles(), m_translation, m_scale;
  return p;
}

// Solving y = s * M * p + t for p gives M^T * (y - t) / s. This needs a nonzero scale and an
// orthonormal M, whose transpose is its inverse. With no rotation, scale 2 and t = (1, 2, -3), the
// result has scale 0.5 and translation (-0.5, -1, 1.5).
RigidTransform3D RigidTransform3D::inverse() const {
  const Rotation inv = m_rotation.transpose();
  return RigidTransform3D(inv, -(m_rotation.matrix().transpose() * m_translation) / m_scale,
                          1.0 / m_scale);
}

Eigen::Vector3d RigidTransform3D::transform(const Eigen::Vector3d& point) const {
  return m_scale * (m_rotation.matrix() * point) + m_translation;
}

Rotation RigidTransform3D::transform(const Rotation& rotation) const {
  return Rotation(Eigen::Matrix3d(m_rotation.matrix() * rotation.matrix()));
}

// Read from right to left: b's inverse is applied first, then this transform, then b. The scale of
// b cancels apart from rounding.
RigidTransform3D RigidTransform3D::changeBasis(const RigidTransform3D& b) const {
  return (b * *this) * b.inverse();
}

bool RigidTransform3D::isIdentity() const {
  const Eigen::Vector3d angles = m_rotation.eulerAngles();
  // Exactly zero, component by component: the squared length of a tiny translation underflows.
  return (m_translation.array() == 0.0).all() && std::abs(m_scale - 1.0) < 1e-6 &&
         std::abs(angles[0]) < 1e-6 && std::abs(angles[1]) < 1e-6 && std::abs(angles[2]) < 1e-6;
}

void RigidTransform3D::jacobian(const double* x, const double* point, const double* target,
                                double weight, const double* sigma, double* rowX, double* rowY,
                                double* rowZ, double* residual) {
  Eigen::Matrix3d m, dOmega, dPhi, dKappa;
  rotationDerivatives(x[0], x[1], x[2], m, dOmega, dPhi, dKappa);
  // The maps view the caller's arrays without copying, so x must hold seven values and the others
  // three.
  const Eigen::Map<const Eigen::Vector3d> p(point), q(target), t(x + 3), s(sigma);
  const double scale = x[6];
  const Eigen::Vector3d mp = m * p;
  const Eigen::Vector3d r = weight * (q - scale * mp - t).cwiseQuotient(s);
  const Eigen::Vector3d dw = dOmega * p, dp = dPhi * p, dk = dKappa * p;
  double* rows[3] = {rowX, rowY, rowZ};
  for (int i = 0; i < 3; ++i) {
    double* row = rows[i];
    // Common factor of the row, from differentiating weight * (q - scale * M * p - t) / sigma.
    // Each sigma must be nonzero.
    const double k = -weight / s[i];
    row[0] = k * scale * dw[i];
    row[1] = k * scale * dp[i];
    row[2] = k * scale * dk[i];
    row[3] = i == 0 ? k : 0.0;
    row[4] = i == 1 ? k : 0.0;
    row[5] = i == 2 ? k : 0.0;
    // The derivative by scale uses the rotated point before scaling, whereas the angle derivatives
    // above include the scale.
    row[6] = k * mp[i];
    residual[i] = r[i];
  }
}

void RigidTransform3D::jacobianWrtTranslation(const double* translation,
                                              const double* transformedPoint, const double* target,
                                              double weight, const double* sigma, double* rowX,
                                              double* rowY, double* rowZ, double* residual) {
  double* rows[3] = {rowX, rowY, rowZ};
  for (int i = 0; i < 3; ++i) {
    residual[i] = weight * (target[i] - transformedPoint[i] - translation[i]) / sigma[i];
    for (int j = 0; j < 3; ++j) rows[i][j] = i == j ? -weight / sigma[i] : 0.0;
  }
}

RigidTransform3D operator*(const RigidTransform3D& a, const RigidTransform3D& b) {
  // Expanding a(b(p)) shows that b's translation is rotated and scaled by a before a's own is
  // added, while the scales multiply: 2 and 0.5 give 1.
  const Eigen::Matrix3d& ma = a.rotation().matrix();
  return RigidTransform3D(Eigen::Matrix3d(ma * b.rotation().matrix()),
                          a.scale() * (ma * b.translation()) + a.translation(),
                          a.scale() * b.scale());
}

bool operator==(const RigidTransform3D& a, const RigidTransform3D& b) {
  // Matrices are compared rather than angles, so different angle triples describing one rotation
  // count as equal.
  if (!detail::equalRotationMatrices(a.rotation().matrix(), b.rotation().matrix())) return false;
  // The exact scale comparison means that a transform with a NaN scale is unequal even to itself.
  return detail::equalToDoublePrecision(a.translation(), b.translation()) && a.scale() == b.scale();
}

bool operator!=(const RigidTransform3D& a, const RigidTransform3D& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& os, const RigidTransform3D& t) {
  return os << "rigid transform: scale " << t.scale() << " trans " << t.translation().transpose()
            << "\n"
            << t.rotation();
}

}  // namespace velmora::camera::transform
