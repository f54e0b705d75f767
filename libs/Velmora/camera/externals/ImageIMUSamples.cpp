/*
 * Turns the angular rates sampled while an image is read out into rotations relative to
 * mid-readout, where the rotation is the identity. A readout time lambda becomes a time in
 * seconds, then a sample index with a fraction, and getRot multiplies the steps between that place
 * and the centre place found by init. Timing must be set before init, and both init and the rates
 * must be complete before cacheRot, since getRot relies on the cache whenever it is not empty.
 * Without a cache it forms the product sample by sample.
 */
#include "Velmora/camera/externals/ImageIMUSamples.h"

#include <cmath>

#include "Velmora/camera/transform/detail/RelativeCompare.h"

namespace velmora {
namespace {

using camera::transform::Rotation;

constexpr double kMinPeriod = 1e-16;
// Below this angle in radians, the first-order matrix drops terms of about theta squared over 2,
// at most 0.0002.
constexpr double kExactStepAngle = 0.02;
constexpr double kTimeTolerance = 1e-6;
constexpr double kQuarterTurn = 1.5707963267948966;
const Eigen::Vector3d kGravity(0.0, 0.0, 9.8);

// exp([v]x): exact for larger angles, first order below 0.02 radians.
Eigen::Matrix3d stepMatrix(const Eigen::Vector3d& v) {
  const double theta = v.norm();
  Rotation r;
  if (theta >= kExactStepAngle) {
    // The angle-axis convention stores the transpose, so the negative angle gives exp([v]x).
    r.setAngleAxis(v, -theta);
  } else {
    Eigen::Matrix3d m;
    m << 1.0, -v.z(), v.y(), v.z(), 1.0, -v.x(), -v.y(), v.x(), 1.0;
    r.set(m);
  }
  return r.matrix();
}

}  // namespace

ImageIMUSamples::ImageIMUSamples() = default;

ImageIMUSamples::ImageIMUSamples(double timeUs, unsigned long count, double samplingFrequency,
                                 double offsetUs, const std::vector<Eigen::Vector3d>& rates) {
  // Without rates the object keeps its default state, and the timing arguments are ignored.
  if (rates.empty()) return;
  setSamplingFrequency(samplingFrequency);
  m_readoutTime = static_cast<double>(count) * timeUs / 1e6;
  m_timeOffset = offsetUs / 1e6;
  const Eigen::Matrix3d toCamera = Rotation(0.0, 0.0, kQuarterTurn).matrix();
  for (const Eigen::Vector3d& w : rates) m_angularRates.push_back(toCamera * w);
  init();
}

// A frequency that is zero, negative or NaN gives period 0, for which init and lambda2sample fall
// back to sample 0. The centre place does not follow a new period until init runs.
void ImageIMUSamples::setSamplingFrequency(double hz) {
  m_samplePeriod = hz > 0.0 ? 1.0 / hz : 0.0;
}

void ImageIMUSamples::init() {
  if (std::abs(m_samplePeriod) > kMinPeriod) {
    // Mid-readout (lambda 0) in sample periods: a readout of 0.02 s, an offset of 0.001 s and a
    // period of 0.005 s give s = 2.2, hence index 2 and fraction 0.2.
    const double s = (0.5 * m_readoutTime + m_timeOffset) / m_samplePeriod;
    m_centreIndex = static_cast<std::uint64_t>(s);
    m_centreFraction = s - static_cast<double>(m_centreIndex);
  } else {
    m_centreIndex = 0;
    m_centreFraction = 0.0;
  }
}

void ImageIMUSamples::addW(const Eigen::Vector3d& rate) { m_angularRates.push_back(rate); }

void ImageIMUSamples::addW(const Eigen::Vector3d& rate, const Rotation& r) {
  m_angularRates.push_back(r.matrix() * rate);
}

bool ImageIMUSamples::add(const Eigen::Vector3d& rate, const Eigen::Vector3d& acceleration) {
  // Rates and accelerations are paired by index. Once addW or the constructor has stored rates
  // alone, the lengths differ and the call is refused with nothing stored.
  if (m_angularRates.size() != m_accelerations.size()) return false;
  m_angularRates.push_back(rate);
  m_accelerations.push_back(acceleration);
  return true;
}

bool ImageIMUSamples::add(const Eigen::Vector3d& rate, const Eigen::Vector3d& acceleration,
                          const Rotation& r) {
  return add(r.matrix() * rate, r.matrix() * acceleration);
}

void ImageIMUSamples::clear() {
  m_readoutTime = m_timeOffset = m_samplePeriod = 0.0;
  m_angularRates.clear();
  m_accelerations.clear();
  m_rotationCache.clear();
  m_centreIndex = 0;
  m_centreFraction = 0.5;
}

bool ImageIMUSamples::operator==(const ImageIMUSamples& o) const {
  // Written as negated less-than tests so that a NaN time makes the objects unequal.
  if (!(std::abs(m_readoutTime - o.m_readoutTime) < kTimeTolerance) ||
      !(std::abs(m_timeOffset - o.m_timeOffset) < kTimeTolerance) ||
      !(std::abs(m_samplePeriod - o.m_samplePeriod) < kTimeTolerance) ||
      m_angularRates.size() != o.m_angularRates.size()) {
    return false;
  }
  for (std::size_t i = 0; i < m_angularRates.size(); ++i) {
    if (!camera::transform::detail::equalToDoublePrecision(m_angularRates[i],
                                                           o.m_angularRates[i])) {
      return false;
    }
  }
  return true;
}

double ImageIMUSamples::lambda2time(double lambda) const {
  return (lambda + 1.0) * m_readoutTime * 0.5 + m_timeOffset;
}

double ImageIMUSamples::time2lambda(double t) const {
  return 2.0 * (t - m_timeOffset) / m_readoutTime - 1.0;
}

void ImageIMUSamples::lambda2sample(double lambda, unsigned long& k, double& frac) const {
  if (std::abs(m_samplePeriod) <= kMinPeriod) {
    k = 0;
    frac = 0.0;
    return;
  }
  // With the timing of the example in init, lambda 0.5 is 0.016 s and s = 3.2, hence k = 3 and
  // frac = 0.2; lambda(3, 0.2) leads back to 0.5.
  const double s = lambda2time(lambda) / m_samplePeriod;
  k = static_cast<unsigned long>(s);
  frac = s - static_cast<double>(k);
}

unsigned long ImageIMUSamples::sampleIndex(double lambda) const {
  unsigned long k = 0;
  double frac = 0.0;
  lambda2sample(lambda, k, frac);
  return k;
}

double ImageIMUSamples::lambda(unsigned long k, double frac) const {
  return time2lambda((static_cast<double>(k) + frac) * m_samplePeriod);
}

Eigen::Matrix3d ImageIMUSamples::step(unsigned long k, double seconds) const {
  // Past the last sample the rotation stays as it is.
  if (k >= m_angularRates.size()) return Eigen::Matrix3d::Identity();
  return stepMatrix(seconds * m_angularRates[k]);
}

void ImageIMUSamples::cacheRot() {
  const std::size_t n = m_angularRates.size();
  const std::size_t c = m_centreIndex;
  const double f = m_centreFraction, t = m_samplePeriod;
  // With mid-readout after the last sample there is no entry to anchor the cache; getRot then
  // works from the rates.
  if (n == 0 || c >= n) {
    m_rotationCache.clear();
    return;
  }
  // Entries before c hold the rotation at the start of their sample, entries from c on the one at
  // its end. From either side, getRot then needs a single partial step from the neighbouring
  // entry.
  m_rotationCache.assign(n, Rotation());
  m_centreRotation = Rotation(step(c, -f * t));
  m_rotationCache[c] = Rotation(step(c, (1.0 - f) * t));
  if (c >= 1) {
    m_rotationCache[c - 1] = Rotation(Eigen::Matrix3d(step(c - 1, -t) * m_centreRotation.matrix()));
    // Counts from c - 2 down to 0 without using a wrapped unsigned index; for c = 1 the body does
    // not run.
    for (std::size_t k = c - 1; k-- > 0;) {
      m_rotationCache[k] = Rotation(Eigen::Matrix3d(step(k, -t) * m_rotationCache[k + 1].matrix()));
    }
  }
  for (std::size_t k = c + 1; k < n; ++k) {
    m_rotationCache[k] = Rotation(Eigen::Matrix3d(step(k, t) * m_rotationCache[k - 1].matrix()));
  }
}

Rotation ImageIMUSamples::getRot(unsigned long k, double frac) const {
  const std::size_t n = m_angularRates.size();
  const std::size_t c = m_centreIndex;
  const double f = m_centreFraction, t = m_samplePeriod;
  // Within the centre sample a single rate covers both directions: a negative frac - f runs back
  // from mid-readout.
  if (k == c) return Rotation(step(c, (frac - f) * t));
  if (!m_rotationCache.empty()) {
    if (k + 1 < c) {
      // Entry k + 1 is the rotation at the end of sample k, so the step goes back by the remaining
      // 1 - frac.
      return Rotation(Eigen::Matrix3d(step(k, (frac - 1.0) * t) * m_rotationCache[k + 1].matrix()));
    }
    if (k + 1 == c) {
      // Entry c belongs to the end of the centre sample, so its start has to come from
      // m_centreRotation.
      return Rotation(Eigen::Matrix3d(step(k, (frac - 1.0) * t) * m_centreRotation.matrix()));
    }
    if (k < n)
      return Rotation(Eigen::Matrix3d(step(k, frac * t) * m_rotationCache[k - 1].matrix()));
    return m_rotationCache[n - 1];
  }
  Eigen::Matrix3d m;
  if (k < c) {
    m = step(c, -f * t);
    for (std::size_t j = c - 1; j > k; --j) m = step(j, -t) * m;
    m = step(k, (frac - 1.0) * t) * m;
  } else {
    // Steps further from the centre multiply from the left. With c = 2, f = 0.2, k = 4 and frac =
    // 0.5, the product takes 0.8 of sample 2, all of sample 3 and half of sample 4: 2.3 periods,
    // which is 4.5 - 2.2.
    m = step(c, (1.0 - f) * t);
    const std::size_t last = std::min<std::size_t>(k, n);
    for (std::size_t j = c + 1; j < last; ++j) m = step(j, t) * m;
    if (k < n) m = step(k, frac * t) * m;
  }
  return Rotation(m);
}

Rotation ImageIMUSamples::getRot(double lambda) const {
  if (m_angularRates.empty()) return Rotation();
  unsigned long k = 0;
  double frac = 0.0;
  lambda2sample(lambda, k, frac);
  return getRot(k, frac);
}

Rotation ImageIMUSamples::getSampleRot(unsigned long k, double x) const {
  return Rotation(step(k, x * m_samplePeriod));
}

bool ImageIMUSamples::getTraj(double lambda, const Rotation& start, Rotation& rotation,
                              Eigen::Vector3d& position) const {
  unsigned long k = 0;
  double frac = 0.0;
  lambda2sample(lambda, k, frac);
  return getTraj(k, frac, start, rotation, position);
}

bool ImageIMUSamples::getTraj(unsigned long k, double frac, const Rotation&, Rotation& rotation,
                              Eigen::Vector3d&) const {
  rotation = getRot(k, frac);
  return true;
}

Eigen::Vector3d ImageIMUSamples::getSampleAcc(unsigned long k, const Rotation& r) const {
  if (k >= m_accelerations.size()) return Eigen::Vector3d::Zero();
  // r must bring vectors from the frame of kGravity into that of the samples; with the identity, a
  // reading of (0, 0, 9.8) becomes zero.
  return m_accelerations[k] - r.matrix() * kGravity;
}

}  // namespace velmora
