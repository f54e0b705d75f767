/*
 * Converts between a 3x3 rotation matrix and several angle descriptions: Euler angles, axis and
 * angle, two omega-phi-kappa variants and yaw-pitch-roll. The setters write m_matrix and m_angles
 * together, either directly or by filling the matrix and then calling computeAngles, so the two
 * stay in step. The conversions back read the matrix, not the stored angles, and undo the sign and
 * column pattern of the matching setter, so the two halves of a pair must change together.
 */
#include "Velmora/camera/transform/Rotation.h"

#include <Eigen/Dense>
#include <cmath>
#include <ostream>

#include "Velmora/camera/transform/detail/RotationMatrix.h"

namespace velmora::camera::transform {
namespace {

constexpr double kPi = 3.141592653589793;

// Uses the third row (sin phi, -sin omega cos phi, cos omega cos phi) and the first column of the
// stored convention. The square root is |cos phi|, so phi lands in [-pi/2, pi/2]: angles set with
// phi = 2 come back from the matrix as phi = pi - 2, about 1.14, with omega and kappa each shifted
// by pi. As phi nears a quarter turn, both arguments for omega and kappa vanish and the two can no
// longer be told apart.
Eigen::Vector3d extractAngles(const Eigen::Matrix3d& m) {
  return {std::atan2(-m(2, 1), m(2, 2)),
          std::atan2(m(2, 0), std::sqrt(m(2, 2) * m(2, 2) + m(2, 1) * m(2, 1))),
          std::atan2(-m(1, 0), m(0, 0))};
}

Eigen::Matrix3d rotX(double a) {
  Eigen::Matrix3d r;
  r << 1, 0, 0, 0, std::cos(a), -std::sin(a), 0, std::sin(a), std::cos(a);
  return r;
}

Eigen::Matrix3d rotY(double a) {
  Eigen::Matrix3d r;
  r << std::cos(a), 0, std::sin(a), 0, 1, 0, -std::sin(a), 0, std::cos(a);
  return r;
}

Eigen::Matrix3d rotZ(double a) {
  Eigen::Matrix3d r;
  r << std::cos(a), -std::sin(a), 0, std::sin(a), std::cos(a), 0, 0, 0, 1;
  return r;
}

// Rx(omega) * Ry(phi) * Rz(kappa), the transpose of the stored convention.
Eigen::Matrix3d activeXyz(double omega, double phi, double kappa) {
  return detail::rotationMatrix(omega, phi, kappa).transpose();
}

// Columns (second, minus first, third): the product with a quarter turn about z, kept exact.
Eigen::Matrix3d quarterTurnColumns(const Eigen::Matrix3d& m) {
  Eigen::Matrix3d r;
  r.col(0) = m.col(1);
  r.col(1) = -m.col(0);
  r.col(2) = m.col(2);
  return r;
}

}  // namespace

Rotation::Rotation() : m_angles(Eigen::Vector3d::Zero()), m_matrix(Eigen::Matrix3d::Identity()) {}

Rotation::Rotation(double omega, double phi, double kappa) { set(omega, phi, kappa); }

// Keeps the sign of the matrix, unlike set(matrix), which negates one whose determinant is not
// positive.
Rotation::Rotation(const Eigen::Matrix3d& matrix)
    : m_angles(extractAngles(matrix)), m_matrix(matrix) {}

void Rotation::setZero() {
  m_angles.setZero();
  m_matrix.setIdentity();
}

void Rotation::set(double omega, double phi, double kappa) {
  m_angles = {omega, phi, kappa};
  m_matrix = detail::rotationMatrix(omega, phi, kappa);
}

void Rotation::set(const Eigen::Matrix3d& matrix) {
  // Negating a 3x3 matrix flips the sign of its determinant: diag(1, 1, -1) becomes diag(-1, -1,
  // 1), a half turn about z.
  m_matrix = matrix.determinant() <= 0.0 ? Eigen::Matrix3d(-matrix) : matrix;
  computeAngles();
}

void Rotation::computeAngles() { m_angles = extractAngles(m_matrix); }

Eigen::Vector3d Rotation::eulerAnglesAsDegree() const { return m_angles / kPi * 180.0; }

Rotation Rotation::transpose() const { return Rotation(Eigen::Matrix3d(m_matrix.transpose())); }

void Rotation::setAngleAxis(const Eigen::Vector3d& axis, double angle) {
  setAngleAxis(axis, std::cos(angle), std::sin(angle));
}

void Rotation::setAngleAxis(const Eigen::Vector3d& axis, double c, double s) {
  const double n = axis.norm();
  if (n < 1e-20) {
    setZero();
    return;
  }
  const double x = axis.x() / n, y = axis.y() / n, z = axis.z() / n;
  const double t = 1.0 - c;
  // With axis (0, 0, 2), c = 0 and s = 1 the unit axis has z = 1, so the rows start 0, 1, 0 and
  // -1, 0, 0, and computeAngles gives kappa = pi/2.
  m_matrix << c + x * x * t, x * y * t + z * s, x * z * t - y * s,  //
      x * y * t - z * s, c + y * y * t, y * z * t + x * s,          //
      x * z * t + y * s, y * z * t - x * s, c + z * z * t;
  computeAngles();
}

bool Rotation::getAngleAxis(Eigen::Vector3d& axis, double& cosAngle, double& sinAngle) const {
  const Eigen::Matrix3d& m = m_matrix;
  // The trace of a rotation matrix is 1 + 2 cos(angle).
  const double c = (m.trace() - 1.0) / 2.0;
  cosAngle = c;
  if (c < -1.0 || c > 1.0) return false;
  // An angle of zero has no defined axis, and 1 - c is a divisor below, so the x axis is reported.
  if (std::abs(1.0 - c) <= 1e-15) {
    axis = {1.0, 0.0, 0.0};
    cosAngle = 1.0;
    sinAngle = 0.0;
    return true;
  }
  // The diagonal entry is c + x * x * (1 - c), solved here for x squared.
  const double q = (m(0, 0) - c) / (1.0 - c);
  if (q > 0.0) {
    // This difference is 2 * x * sin(angle). With the sine taken as positive it carries the sign
    // of x, and dividing by it cancels the common factor in y and z.
    const double d = m(1, 2) - m(2, 1);
    const double x = d < 0.0 ? -std::sqrt(q) : std::sqrt(q);
    axis = {x, (m(2, 0) - m(0, 2)) * x / d, (m(0, 1) - m(1, 0)) * x / d};
  } else {
    axis.x() = 0.0;
    const double q2 = (m(1, 1) - c) / (1.0 - c);
    if (q2 > 0.0) {
      const double d2 = m(2, 0) - m(0, 2);
      const double y = d2 < 0.0 ? -std::sqrt(q2) : std::sqrt(q2);
      axis.y() = y;
      axis.z() = (m(0, 1) - m(1, 0)) * y / d2;
    }
  }
  // The sine is never negative, so a turn of 270 degrees about an axis comes back as 90 degrees
  // about the opposite axis.
  sinAngle = c * c < 1.0 ? std::sqrt(1.0 - c * c) : 0.0;
  return true;
}

void Rotation::setOmegaPhiKappa(double omega, double phi, double kappa) {
  // The diagonal factor negates the second and third columns, which leaves the determinant
  // positive. Zero angles give diag(1, -1, -1), for which eulerAngles() reports an omega of
  // magnitude pi, not 0.
  m_matrix = activeXyz(omega, phi, kappa) * Eigen::Vector3d(1.0, -1.0, -1.0).asDiagonal();
  computeAngles();
}

void Rotation::getOmegaPhiKappa(double& omega, double& phi, double& kappa) const {
  const Eigen::Matrix3d& m = m_matrix;
  // The column flip makes m(1, 2) equal sin omega cos phi and m(2, 2) equal -cos omega cos phi,
  // hence the signs.
  omega = std::atan2(m(1, 2), -m(2, 2));
  phi = std::atan2(-m(0, 2), std::sqrt(m(2, 2) * m(2, 2) + m(1, 2) * m(1, 2)));
  kappa = std::atan2(m(0, 1), m(0, 0));
}

void Rotation::setOmegaPhiKappaRelative(double omega, double phi, double kappa) {
  m_matrix = activeXyz(omega, phi, kappa);
  computeAngles();
}

void Rotation::setOmegaPhiKappaRelative(const Eigen::Vector3d& angles) {
  setOmegaPhiKappaRelative(angles.x(), angles.y(), angles.z());
}

Eigen::Vector3d Rotation::getOmegaPhiKappaRelative() const {
  const Eigen::Matrix3d& m = m_matrix;
  return {std::atan2(-m(1, 2), m(2, 2)),
          std::atan2(m(0, 2), std::sqrt(m(2, 2) * m(2, 2) + m(1, 2) * m(1, 2))),
          std::atan2(-m(0, 1), m(0, 0))};
}

void Rotation::setYawPitchRoll(double yaw, double pitch, double roll, bool quarterTurn,
                               const Eigen::Vector3d& a, const Eigen::Vector3d& b,
                               const Eigen::Vector3d& c) {
  // Negating the third row makes this a mirrored rotation of determinant -1, so a basis of
  // determinant -1 brings the product back to a proper rotation.
  const Eigen::Matrix3d ypr =
      Eigen::Vector3d(1.0, 1.0, -1.0).asDiagonal() * (rotZ(yaw) * rotY(pitch) * rotX(roll));
  Eigen::Matrix3d basis;
  basis << a, b, c;
  m_matrix = basis * ypr;
  if (quarterTurn) m_matrix = quarterTurnColumns(m_matrix);
  // A right-handed basis leaves the product mirrored, and negating it restores a positive
  // determinant.
  if (m_matrix.determinant() <= 0.0) m_matrix = -m_matrix;
  computeAngles();
}

void Rotation::getYawPitchRoll(double& yaw, double& pitch, double& roll, bool quarterTurn,
                               const Eigen::Vector3d& a, const Eigen::Vector3d& b,
                               const Eigen::Vector3d& c) const {
  Eigen::Matrix3d n = m_matrix;
  if (quarterTurn) {
    // Inverse of quarterTurnColumns; the source is m_matrix because n is being overwritten.
    n.col(0) = -m_matrix.col(1);
    n.col(1) = m_matrix.col(0);
  }
  const Eigen::Vector3d n0 = n.col(0), n1 = n.col(1), n2 = n.col(2);
  // Dot products with a, b and c apply the transposed basis, which is its inverse only when the
  // vectors are orthonormal.
  yaw = -std::atan2(-b.dot(n0), a.dot(n0));
  pitch = -std::atan2(-c.dot(n0), std::sqrt(c.dot(n1) * c.dot(n1) + c.dot(n2) * c.dot(n2)));
  roll = -std::atan2(c.dot(n1), -c.dot(n2));
}

std::ostream& operator<<(std::ostream& os, const Rotation& rotation) {
  const Eigen::Vector3d angles = rotation.eulerAngles();
  double omega = 0.0, phi = 0.0, kappa = 0.0;
  rotation.getOmegaPhiKappa(omega, phi, kappa);
  os << "Rotation xyz " << angles[0] << " " << angles[1] << " " << angles[2] << " opk " << omega
     << " " << phi << " " << kappa << "\n";
  const Eigen::Matrix3d& m = rotation.matrix();
  for (int r = 0; r < 3; ++r) {
    os << m(r, 0) << " " << m(r, 1) << " " << m(r, 2);
    if (r < 2) os << "\n";
  }
  return os;
}

}  // namespace velmora::camera::transform

namespace velmora {

void compRotJacB(double omega, double phi, double kappa, Eigen::Matrix3d& matrix,
                 Eigen::Matrix3d& dMatrixDPhi) {
  matrix = camera::transform::detail::rotationMatrix(omega, phi, kappa);
  const double cw = std::cos(omega), sw = std::sin(omega);
  const double cp = std::cos(phi), sp = std::sin(phi);
  const double ck = std::cos(kappa), sk = std::sin(kappa);
  // Written out by hand from the entries of detail::rotationMatrix, so a change of convention
  // there must be repeated here. At zero angles only the corners remain: -1 at the top right and 1
  // at the bottom left.
  dMatrixDPhi << -sp * ck, sw * cp * ck, -cw * cp * ck,  //
      sp * sk, -sw * cp * sk, cw * cp * sk,              //
      cp, sw * sp, -cw * sp;
}

void compRotJacB(const Eigen::Vector3d& angles, Eigen::Matrix3d& matrix,
                 Eigen::Matrix3d& dMatrixDPhi) {
  compRotJacB(angles.x(), angles.y(), angles.z(), matrix, dMatrixDPhi);
}

}  // namespace velmora
