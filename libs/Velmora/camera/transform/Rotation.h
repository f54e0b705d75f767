#pragma once

#include <Eigen/Core>
#include <iosfwd>

namespace velmora::camera::transform {

// A rotation held both as its matrix M and as the Euler angles (omega, phi, kappa) of M in the
// library's convention M = (Rx(omega) * Ry(phi) * Rz(kappa))^T. For a camera pose the columns of
// M are the camera axes in world coordinates. Angles are in radians. Matrices handed in are
// stored as given: nothing re-orthonormalises them.
class Rotation {
 public:
  // The identity.
  Rotation();
  // Angles stored exactly as given.
  Rotation(double omega, double phi, double kappa);
  // Matrix stored as given, angles extracted from it.
  explicit Rotation(const Eigen::Matrix3d& matrix);

  void setZero();
  void set(double omega, double phi, double kappa);
  // Stores the matrix, negated when its determinant is not positive, and extracts the angles.
  void set(const Eigen::Matrix3d& matrix);
  // Re-extracts the angles from the matrix.
  void computeAngles();

  const Eigen::Matrix3d& matrix() const { return m_matrix; }
  Eigen::Vector3d eulerAngles() const { return m_angles; }
  Eigen::Vector3d eulerAnglesAsDegree() const;
  Rotation transpose() const;

  // Stores the transpose of the active rotation by `angle` about `axis` (any length); an axis
  // shorter than 1e-20 gives the identity.
  void setAngleAxis(const Eigen::Vector3d& axis, double angle);
  // The same with the cosine and sine of the angle given; they are not checked to be a unit pair.
  void setAngleAxis(const Eigen::Vector3d& axis, double cosAngle, double sinAngle);
  // Inverse of setAngleAxis for angles in (0, pi). `cosAngle` is always written; false when the
  // trace gives a cosine outside [-1, 1], in which case `axis` and `sinAngle` are untouched.
  bool getAngleAxis(Eigen::Vector3d& axis, double& cosAngle, double& sinAngle) const;

  // Photogrammetric omega-phi-kappa with the camera's y and z axes flipped:
  // M = Rx(omega) * Ry(phi) * Rz(kappa) * diag(1, -1, -1).
  void setOmegaPhiKappa(double omega, double phi, double kappa);
  void getOmegaPhiKappa(double& omega, double& phi, double& kappa) const;

  // Rig-relative omega-phi-kappa: M = Rx(omega) * Ry(phi) * Rz(kappa).
  void setOmegaPhiKappaRelative(double omega, double phi, double kappa);
  void setOmegaPhiKappaRelative(const Eigen::Vector3d& angles);
  Eigen::Vector3d getOmegaPhiKappaRelative() const;

  // Vehicle yaw-pitch-roll in a local frame whose basis vectors a, b, c are given in the target
  // frame (used as given, not normalised). `quarterTurn` adds a quarter turn about the camera's z.
  void setYawPitchRoll(double yaw, double pitch, double roll, bool quarterTurn,
                       const Eigen::Vector3d& a, const Eigen::Vector3d& b,
                       const Eigen::Vector3d& c);
  // Undoes setYawPitchRoll for an orthonormal basis of determinant -1.
  void getYawPitchRoll(double& yaw, double& pitch, double& roll, bool quarterTurn,
                       const Eigen::Vector3d& a, const Eigen::Vector3d& b,
                       const Eigen::Vector3d& c) const;

 private:
  Eigen::Vector3d m_angles;
  Eigen::Matrix3d m_matrix;
};

// Diagnostic text: the angles, the omega-phi-kappa values and the matrix row by row.
std::ostream& operator<<(std::ostream& os, const Rotation& rotation);

}  // namespace velmora::camera::transform

namespace velmora {

// The rotation matrix that Rotation::set builds from the angles (omega, phi, kappa), and its
// element-wise derivative by phi.
void compRotJacB(double omega, double phi, double kappa, Eigen::Matrix3d& matrix,
                 Eigen::Matrix3d& dMatrixDPhi);
void compRotJacB(const Eigen::Vector3d& angles, Eigen::Matrix3d& matrix,
                 Eigen::Matrix3d& dMatrixDPhi);

}  // namespace velmora
