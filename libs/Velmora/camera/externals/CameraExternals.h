#pragma once

#include <Eigen/Core>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "Velmora/camera/transform/RigidTransform3D.h"
#include "Velmora/camera/transform/Rotation.h"

namespace velmora {

class AbstractCamera;

// Shutter behaviour of a camera.
enum class ShutterModel : std::int32_t {
  GLOBAL = 0,   // the whole image at one instant
  LINEAR = 1,   // rolling shutter, linear motion during readout
  IMU = 2,      // rolling shutter, rotation during readout from IMU samples
  GENERAL = 3,  // general rolling shutter; cannot be instantiated
};

// Which external parameters an operation selects: a block of the externals' parameter array.
enum class OptimExtType : std::int32_t {
  NONE = 0,
  ROTATION = 1,  // entries 0..2, the rotation angles
  CENTER = 2,    // entries 3..5, the camera centre
  POSE = 3,      // entries 0..5
  ALL = 4,       // every entry (6 global, 9 rolling shutter)
};

// Which parameters of a camera's pose relative to its rig's reference camera are selected: the
// relative rotation angles, then the relative translation.
enum class OptimRigType : std::int32_t { NONE = 0, ROTATION = 1, ALL = 2 };

namespace text {
// "global", "linear", "IMU" or "general"; std::runtime_error for any other value.
std::string toString(const ShutterModel& model);
}  // namespace text

// Jacobians by external or rig parameters, with room for at most 9 columns.
using ExtJacobian3 = Eigen::Matrix<double, 3, Eigen::Dynamic, 0, 3, 9>;
using ExtJacobian2 = Eigen::Matrix<double, 2, Eigen::Dynamic, 0, 2, 9>;

// A camera's pose and shutter behaviour. The parameter array of the derived class is the master
// copy of the pose: entries 0..2 the angles of the rotation (as Rotation::set takes them), 3..5
// the camera centre in world coordinates, then any shutter parameters. The stored rotation and
// centre follow the array after setParameters with `update`, initMotion or applyTransform.
//
// A world point X has camera-frame coordinates M^T (X - C), M being the rotation matrix (its
// columns the camera axes in world coordinates) and C the centre. Readout times are normalised:
// lambda = 2 row / (height - 1) - 1, -1 at the first image row and +1 at the last.
class CameraExternals {
 public:
  explicit CameraExternals(ShutterModel model);
  virtual ~CameraExternals() = default;

  virtual std::unique_ptr<CameraExternals> clone() const = 0;
  virtual const double* params() const = 0;
  virtual int numParams() const = 0;
  // Identifiers of the selected parameters, in Jacobian column order.
  virtual std::vector<int> parameterOrdering(OptimExtType type) const = 0;
  // Camera centre at readout time lambda; the base gives the stored centre.
  virtual Eigen::Vector3d position(double lambda) const;
  // Displacement of the centre from the first to the last row; zero in the base.
  virtual Eigen::Vector3d readoutDisplacement() const;
  // Pose at readout time lambda; false when there is none. With `staticPose` the stored pose.
  virtual bool getTransform(double lambda, Eigen::Vector3d& center,
                            camera::transform::Rotation& rotation, bool staticPose) const = 0;
  // Copies the selected block from p to the parameter array at the block's first entry and,
  // with `update`, refreshes the stored rotation and centre.
  virtual void setParameters(const double* p, OptimExtType type, bool update);
  // Moves the pose by the similarity t (rotation, centre and array).
  virtual void applyTransform(const camera::transform::RigidTransform3D& t);
  // Readout time at which world point X is imaged; the base sets 0 and returns true.
  virtual bool computeLambda(const AbstractCamera& camera, const Eigen::Vector3d& X,
                             double& lambda) const;
  // Brings a normalised image point or a camera-frame ray observed at readout time lambda into
  // the frame of the stored pose; the inverse functions undo it. The base leaves them unchanged.
  virtual void applyRollingShutterCorrection(Eigen::Vector2d& point, double lambda) const;
  virtual void applyRollingShutterCorrection(Eigen::Vector3d& ray, double lambda) const;
  virtual void applyInverseRollingShutterCorrection(Eigen::Vector2d& point, double lambda) const;
  virtual void applyInverseRollingShutterCorrection(Eigen::Vector3d& ray, double lambda) const;
  // Camera-frame point pc of world point X (3 values) at readout time lambda, with its
  // Jacobians by the selected external parameters (taken from extParams, or from the array when
  // it is null) and by X. Null outputs are not wanted.
  virtual void compJacPh3(const double* extParams, OptimExtType type, const double* X,
                          double lambda, ExtJacobian3* jExt, Eigen::Matrix3d* jPoint,
                          Eigen::Vector3d& pc) const = 0;
  // The same for a secondary camera of a rig, whose own pose is stored here: the parameters are
  // those of the rig's reference camera, and rigParams (angles, translation; null for zeros)
  // those of this camera relative to it, with their Jacobian jRig.
  virtual void compJacPh3(const double* extParams, OptimExtType type, const double* rigParams,
                          OptimRigType rigType, const double* X, double lambda, ExtJacobian3* jExt,
                          ExtJacobian3* jRig, Eigen::Matrix3d* jPoint,
                          Eigen::Vector3d& pc) const = 0;
  // Jacobians of the normalised image point (pc.x / pc.z, pc.y / pc.z).
  virtual void compJacPh3(const Eigen::VectorXd& extParams, OptimExtType type,
                          const Eigen::Vector3d& X, double lambda, ExtJacobian2* jExt,
                          Eigen::Matrix<double, 2, 3>* jPoint, Eigen::Vector3d& pc) const = 0;
  // Rotation matrix rows with the angles and the centre, one line each.
  virtual void print(std::ostream& os) const;
  // Angles equal modulo 2 pi, further parameters identical, centres and rotation matrices equal
  // to double precision.
  virtual bool equal(const CameraExternals& other) const;
  virtual double* params() = 0;

  ShutterModel shutterModel() const { return m_shutterModel; }
  bool hasMotion() const { return m_hasMotion; }
  const camera::transform::Rotation& rotation() const { return m_rotation; }
  const Eigen::Vector3d& center() const { return m_center; }

  // Copies the selected block of the parameter array to out.
  void getParameters(double* out, OptimExtType type) const;
  // Refreshes the stored rotation and centre from the parameter array.
  void initMotion();

 protected:
  // First entry and length of the selected block of the parameter array.
  struct Block {
    int first, count;
  };
  Block block(OptimExtType type) const;

  ShutterModel m_shutterModel;
  bool m_hasMotion;

 private:
  camera::transform::Rotation m_rotation;
  Eigen::Vector3d m_center = Eigen::Vector3d::Zero();
};

std::ostream& operator<<(std::ostream& os, const CameraExternals& externals);

}  // namespace velmora
