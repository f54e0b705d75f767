#pragma once

#include <Eigen/Core>
#include <cstdint>
#include <vector>

#include "Velmora/camera/transform/Rotation.h"

namespace velmora {

// Inertial measurements recorded while one rolling-shutter image was read out, and the camera's
// rotation at any readout time relative to its orientation at mid-readout, integrated from the
// angular rates.
//
// Time model: sample k covers IMU time [k T, (k + 1) T] (T the sample period, seconds) with a
// constant angular rate (radians per second). The first row is read at timeOffset and the readout
// lasts readoutTime, so readout time lambda is IMU time (lambda + 1) readoutTime / 2 +
// timeOffset. Mid-readout falls in sample c at fraction f.
//
// cacheRot() precomputes the rotations over whole samples; the cache must be rebuilt or cleared
// after any change of rates, times or centre, because getRot uses a non-empty cache unchecked.
// Const operations may run concurrently; the others must not run alongside anything else.
class ImageIMUSamples {
 public:
  ImageIMUSamples();
  // From a readout of `count` rows of timeUs microseconds each, starting offsetUs microseconds
  // into the samples; each rate is turned by a quarter turn about z into the camera frame.
  // Nothing but the defaults when `rates` is empty.
  ImageIMUSamples(double timeUs, unsigned long count, double samplingFrequency, double offsetUs,
                  const std::vector<Eigen::Vector3d>& rates);

  void setReadoutTime(double seconds) { m_readoutTime = seconds; }
  void setTimeOffset(double seconds) { m_timeOffset = seconds; }
  // T = 1 / hz, or 0 for a non-positive frequency.
  void setSamplingFrequency(double hz);
  // Recomputes the sample and fraction of mid-readout; call after changing the times.
  void init();
  void addW(const Eigen::Vector3d& rate);
  void addW(const Eigen::Vector3d& rate, const camera::transform::Rotation& r);
  // Appends a rate and an acceleration; false, adding nothing, while the two lists differ in
  // length.
  bool add(const Eigen::Vector3d& rate, const Eigen::Vector3d& acceleration);
  bool add(const Eigen::Vector3d& rate, const Eigen::Vector3d& acceleration,
           const camera::transform::Rotation& r);
  void clear();

  // Times within 1e-6 and angular rates equal to double precision; accelerations, centre and
  // cache are not compared.
  bool operator==(const ImageIMUSamples& other) const;
  bool operator!=(const ImageIMUSamples& other) const { return !(*this == other); }
  bool hasMotion() const { return !m_angularRates.empty(); }

  double readoutTime() const { return m_readoutTime; }
  double timeOffset() const { return m_timeOffset; }
  double samplePeriod() const { return m_samplePeriod; }
  const std::vector<Eigen::Vector3d>& angularRates() const { return m_angularRates; }
  const std::vector<Eigen::Vector3d>& accelerations() const { return m_accelerations; }
  std::uint64_t centreIndex() const { return m_centreIndex; }
  double centreFraction() const { return m_centreFraction; }

  double lambda2time(double lambda) const;
  double time2lambda(double t) const;
  // Sample and fraction of readout time lambda; (0, 0) without a sample period.
  void lambda2sample(double lambda, unsigned long& k, double& frac) const;
  unsigned long sampleIndex(double lambda) const;
  double lambda(unsigned long k, double frac) const;

  void cacheRot();
  void clearCacheRot() { m_rotationCache.clear(); }
  // Rotation from mid-readout to IMU time (k + frac) T.
  camera::transform::Rotation getRot(unsigned long k, double frac) const;
  // The same at readout time lambda; the identity without rates.
  camera::transform::Rotation getRot(double lambda) const;
  // Rotation of sample k over x sample periods; the identity for k out of range.
  camera::transform::Rotation getSampleRot(unsigned long k, double x) const;
  // getRot at lambda (or at sample k and frac); `start` and `position` are not used.
  bool getTraj(double lambda, const camera::transform::Rotation& start,
               camera::transform::Rotation& rotation, Eigen::Vector3d& position) const;
  bool getTraj(unsigned long k, double frac, const camera::transform::Rotation& start,
               camera::transform::Rotation& rotation, Eigen::Vector3d& position) const;
  // Acceleration of sample k less gravity (9.8 along z) turned by r; zero out of range.
  Eigen::Vector3d getSampleAcc(unsigned long k, const camera::transform::Rotation& r) const;

 private:
  // Rotation of sample k over `seconds` (negative backward); the identity for k out of range.
  Eigen::Matrix3d step(unsigned long k, double seconds) const;

  double m_readoutTime = 0.0;
  double m_timeOffset = 0.0;
  double m_samplePeriod = 0.0;
  std::vector<Eigen::Vector3d> m_angularRates;
  std::vector<Eigen::Vector3d> m_accelerations;
  std::uint64_t m_centreIndex = 0;
  double m_centreFraction = 0.5;
  std::vector<camera::transform::Rotation> m_rotationCache;
  camera::transform::Rotation m_centreRotation;
};

}  // namespace velmora
