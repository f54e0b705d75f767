/*
 * Adds the rotation measured during readout to the straight camera path and finds the readout time
 * of a world point under both motions. computeLambda picks a starting sample from a projected row
 * and works outwards, while fractionInSample solves for the time within one sample. The sample
 * rotation also reaches the inherited 2-D corrections and Jacobians through
 * readoutRotationTransposed. Samples have to be set before a search, since the default ones have a
 * readout time of 0.
 */
#include "Velmora/camera/externals/RollingShutterLinearIMU.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "Velmora/camera/calib/Projection.h"
#include "Velmora/camera/model/AbstractCamera.h"

namespace velmora {
namespace {

constexpr int kMaxSearchDepth = 10;
constexpr double kRowConvergence = 0.5;

}  // namespace

RollingShutterLinearIMU::RollingShutterLinearIMU() : RollingShutterLinear(ShutterModel::IMU) {}

std::unique_ptr<CameraExternals> RollingShutterLinearIMU::clone() const {
  return std::make_unique<RollingShutterLinearIMU>(*this);
}

Eigen::Matrix3d RollingShutterLinearIMU::readoutRotationTransposed(double lambda) const {
  return m_samples.getRot(lambda).matrix().transpose();
}

bool RollingShutterLinearIMU::getTransform(double lambda, Eigen::Vector3d& center,
                                           camera::transform::Rotation& rotation,
                                           bool staticPose) const {
  if (!staticPose && m_hasMotion) {
    center = position(lambda);
    // The sample rotation stands on the right because it acts in the camera frame of mid-readout,
    // before the stored rotation.
    rotation = camera::transform::Rotation(
        Eigen::Matrix3d(this->rotation().matrix() * m_samples.getRot(lambda).matrix()));
  } else {
    center = this->center();
    rotation = this->rotation();
  }
  return true;
}

// Each call images X from the poses at fractions lo and hi. The two rows, rescaled so that the
// sample's start row r0 is 0 and its end row r1 is 1, bound the next interval: with r0 = 100 and
// r1 = 200, rows 150 and 160 give [0.5, 0.6].
double RollingShutterLinearIMU::fractionInSample(const AbstractCamera& camera,
                                                 const Eigen::Vector3d& X, unsigned long k,
                                                 int depth, double lo, double hi) const {
  const Eigen::Matrix3d& r = rotation().matrix();
  const bool rates = !m_samples.angularRates().empty();
  const Eigen::Matrix3d rLo = rates ? Eigen::Matrix3d(r * m_samples.getRot(k, lo).matrix()) : r;
  const Eigen::Matrix3d rHi = rates ? Eigen::Matrix3d(r * m_samples.getRot(k, hi).matrix()) : r;
  const Eigen::Vector3d pLo = rLo.transpose() * (X - position(m_samples.lambda(k, lo)));
  const Eigen::Vector3d pHi = rHi.transpose() * (X - position(m_samples.lambda(k, hi)));
  if (pLo.z() == 0.0 || pHi.z() == 0.0) return 0.0;
  Eigen::Vector2d pixelLo, pixelHi;
  velmora::transform(camera, pLo, pixelLo);
  velmora::transform(camera, pHi, pixelHi);
  const double yLo = pixelLo.y(), yHi = pixelHi.y();
  const double r0 = lambda2row(camera, m_samples.lambda(k, 0.0));
  const double r1 = lambda2row(camera, m_samples.lambda(k, 1.0));
  const double mid = ((yLo + yHi) / 2.0 - r0) / (r1 - r0);
  if (std::abs(yLo - yHi) <= kRowConvergence || depth >= kMaxSearchDepth) {
    // A result less than a tenth of a sample outside is moved to the border, so that a point read
    // near the joint of two samples is not refused by both.
    if (mid > -0.1 && mid < 0.0) return 0.0;
    if (mid > 1.0 && mid < 1.1) return 1.0;
    return mid;
  }
  // A tenth of a sample past its end: 210 for rows 100 to 200. Rows 230 and 240 both lie beyond
  // it, so 1.35 is returned without further recursion and computeLambda rejects the sample.
  const double beyond = 1.1 * r1 - 0.1 * r0;
  if (yLo > beyond && yHi > beyond) return mid;
  const double a = (yLo - r0) / (r1 - r0), b = (yHi - r0) / (r1 - r0);
  return fractionInSample(camera, X, k, depth + 1, std::min(a, b), std::max(a, b));
}

bool RollingShutterLinearIMU::computeLambda(const AbstractCamera& camera, const Eigen::Vector3d& X,
                                            double& lambda) const {
  const std::size_t n = m_samples.angularRates().size();
  const int rows = camera.height();
  unsigned long k0 = 0;
  Eigen::Vector2d pixel;
  if (n > 0 && projection::project2(camera, *this, X, pixel, true)) {
    const double row = std::clamp(pixel.y(), 0.0, static_cast<double>(rows - 1));
    const double r = std::trunc(row);
    double frac = 0.0;
    m_samples.lambda2sample(2.0 * r / (rows - 1) - 1.0, k0, frac);
  }
  const auto trySample = [&](unsigned long k) {
    const double x = fractionInSample(camera, X, k, 0, 0.0, 1.0);
    // This form also rejects NaN, and lambda is written only for an accepted sample.
    if (!(x >= 0.0 && x <= 1.0)) return false;
    lambda = m_samples.lambda(k, x);
    return true;
  };
  if (trySample(k0)) return true;
  if (n < 2) return false;
  const unsigned long first = m_samples.sampleIndex(-1.0);
  const unsigned long last = m_samples.sampleIndex(1.0);
  // Neighbours are tried by growing distance: from k0 = 3 with first = 1 and last = 5, in the
  // order 4, 2, 5, 1. Testing k0 against first + d keeps the unsigned k0 - d from wrapping below
  // zero.
  for (unsigned long d = 1; d < n; ++d) {
    if (k0 + d <= last && trySample(k0 + d)) return true;
    if (k0 >= first + d && trySample(k0 - d)) return true;
  }
  return false;
}

void RollingShutterLinearIMU::print(std::ostream& os) const {
  RollingShutterLinear::print(os);
  os << "\n"
     << m_samples.angularRates().size() << " imu samples"
     << ", offset " << m_samples.timeOffset() << ", sample time " << m_samples.samplePeriod()
     << ", readout time " << m_samples.readoutTime();
}

bool RollingShutterLinearIMU::equal(const CameraExternals& other) const {
  if (!CameraExternals::equal(other)) return false;
  const auto* o = dynamic_cast<const RollingShutterLinearIMU*>(&other);
  return o != nullptr && m_samples == o->m_samples;
}

void RollingShutterLinearIMU::setIMUSamples(const ImageIMUSamples& samples) {
  m_samples = samples;
  updateMotionStatus();
  // Must follow updateMotionStatus, which looks at h alone and would clear the flag for a camera
  // that only turns.
  if (samples.hasMotion()) m_hasMotion = true;
}

}  // namespace velmora
