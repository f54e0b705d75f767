#pragma once

#include "Velmora/camera/externals/ImageIMUSamples.h"
#include "Velmora/camera/externals/RollingShutterLinear.h"

namespace velmora {

// Linear rolling-shutter externals whose orientation also turns during readout as IMU samples
// say: at readout time lambda the orientation is R I(lambda), I(lambda) being the samples'
// rotation from mid-readout, and the centre C + lambda h. The readout time of a world point is
// searched sample by sample.
//
// The motion flag is set by setIMUSamples when h is not zero or the samples have rates; the
// inherited writers (setParameters, setReadoutDisplacement, applyTransform, updateMotionStatus)
// recompute it from h alone. The 3-D corrections are the linear ones and ignore the rotation.
class RollingShutterLinearIMU final : public RollingShutterLinear {
 public:
  RollingShutterLinearIMU();

  std::unique_ptr<CameraExternals> clone() const override;
  bool getTransform(double lambda, Eigen::Vector3d& center, camera::transform::Rotation& rotation,
                    bool staticPose) const override;
  // False when no sample within reach contains the readout time (always so while the samples'
  // readout time is 0); lambda is then unchanged.
  bool computeLambda(const AbstractCamera& camera, const Eigen::Vector3d& X,
                     double& lambda) const override;
  // The linear output, then the number of samples and the sample timing.
  void print(std::ostream& os) const override;
  // Also requires IMU externals with equal samples.
  bool equal(const CameraExternals& other) const override;

  // Copies all of the samples, their cache included.
  void setIMUSamples(const ImageIMUSamples& samples);
  const ImageIMUSamples& imuSamples() const { return m_samples; }

  // Fraction of sample k at which the row being read equals the row at which X is imaged,
  // searching [lo, hi] recursively; outside [0, 1] when X is not imaged during sample k.
  double fractionInSample(const AbstractCamera& camera, const Eigen::Vector3d& X, unsigned long k,
                          int depth, double lo, double hi) const;

 private:
  // I(lambda)^T, the identity without rates.
  Eigen::Matrix3d readoutRotationTransposed(double lambda) const override;

  ImageIMUSamples m_samples;
};

}  // namespace velmora
