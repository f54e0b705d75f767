/*
 * Computes how many iterations ransac runs and, for PROSAC, which points it may sample. ransac
 * calls nextPool with a rising t, has the hypothesis scored into inlierMask, and calls bound when
 * the best model changes. bound may in turn lower m_stopLength, which caps the growth of the pool
 * in nextPool.
 */
#include "Meridane/fitting/ransac/Ransac.h"

#include <algorithm>

namespace quarn::fitting::detail {

namespace {
constexpr double kChiSquare = 2.706;
constexpr double kNonRandomnessBeta = 0.1;
}  // namespace

std::uint64_t iterationBound(double q, double logConfidence, std::uint64_t minIterations,
                             std::uint64_t maxIterations) {
  if (1.0 - q < DBL_EPSILON) return minIterations;
  const double logFailure = std::log(1.0 - q);
  // Besides capping the count, this catches q = 0, where logFailure is 0 and must not become a
  // divisor. With q = 0.125, logConfidence = -5 and limits of 20 and 1500, -5 / -0.1335 gives 37
  // iterations.
  if (logFailure * static_cast<double>(maxIterations) >= logConfidence) return maxIterations;
  const auto bound = static_cast<std::uint64_t>(std::trunc(logConfidence / logFailure));
  return std::max(std::min(maxIterations, bound), minIterations);
}

double roundedLogConfidence(double confidence) {
  // The lower limit keeps the logarithm finite at confidence 1. A confidence of 0.995 gives
  // log(0.005) = -5.3, rounded to -5.
  return std::round(std::log(std::max(DBL_EPSILON, 1.0 - confidence)));
}

ProsacState::ProsacState(std::size_t sampleSize, std::size_t pointCount, double logConfidence,
                         std::uint64_t minIterations, std::uint64_t maxIterations)
    : m_sampleSize(sampleSize),
      m_pointCount(pointCount),
      m_logConfidence(logConfidence),
      m_minIterations(minIterations),
      m_maxIterations(maxIterations),
      m_inlierMask(pointCount),
      m_stopLength(pointCount),
      m_subsetSize(sampleSize) {
  if (pointCount == 0) return;
  const double n = static_cast<double>(pointCount);
  const double w0 = std::floor(n / 5.0) / n;
  m_bound = iterationBound(std::pow(w0, static_cast<double>(sampleSize)), logConfidence,
                           minIterations, maxIterations);
  m_tn = static_cast<double>(m_bound);
  // The product is 1 / C(n, m), so m_tn becomes the expected number, out of m_bound uniform
  // samples, that lie wholly within the first m points.
  for (std::size_t i = 0; i < sampleSize; ++i) {
    m_tn *= static_cast<double>(sampleSize - i) / static_cast<double>(pointCount - i);
  }
}

std::pair<std::size_t, std::optional<std::size_t>> ProsacState::nextPool(std::uint64_t t) {
  if (m_tnPrime < t && m_subsetSize < m_stopLength) {
    ++m_subsetSize;
    const double tnNew =
        m_tn * static_cast<double>(m_subsetSize) / static_cast<double>(m_subsetSize - m_sampleSize);
    m_tnPrime += static_cast<std::uint64_t>(std::ceil(tnNew - m_tn));
    m_tn = tnNew;
  }
  // Until t passes m_tnPrime, each sample must contain the newest point of the pool, so it cannot
  // repeat one from a smaller pool.
  if (t <= m_tnPrime) return {m_subsetSize, m_subsetSize - 1};
  return {m_subsetSize, std::nullopt};
}

std::uint64_t ProsacState::bound(std::uint64_t inlierCount) {
  const double chi = std::sqrt(kChiSquare);
  double epsilon = static_cast<double>(inlierCount) / static_cast<double>(m_pointCount);
  std::uint64_t bestLength = m_pointCount;
  std::uint64_t bestInliers = inlierCount;
  std::uint64_t length = m_pointCount;
  std::uint64_t lengthInliers = inlierCount;
  while (length > m_sampleSize) {
    if (lengthInliers * bestLength > length * bestInliers) {
      const double expected = epsilon * static_cast<double>(length);
      if (static_cast<double>(lengthInliers) >
          expected + std::sqrt((1.0 - epsilon) * expected * kChiSquare)) {
        const double l = static_cast<double>(length);
        // For a prefix of 100 points and a sample size of 4 this is ceil(1.645 * 3 + 4 + 10) = 19
        // inliers.
        const double minimum =
            std::ceil(chi * std::sqrt((1.0 - kNonRandomnessBeta) * l * kNonRandomnessBeta) +
                      static_cast<double>(m_sampleSize) + l * kNonRandomnessBeta);
        if (static_cast<double>(lengthInliers) < minimum) break;
        epsilon = static_cast<double>(lengthInliers) / l;
        bestLength = length;
        bestInliers = lengthInliers;
      }
    }
    --length;
    // The mask must describe the same model as inlierCount, or this running count no longer
    // matches the prefix and could wrap below zero.
    if (m_inlierMask[length]) --lengthInliers;
  }
  // An equal inlier ratio keeps the earlier stop length and bound.
  if (m_stopLength * bestInliers <= m_stopInliers * bestLength) return m_bound;
  m_stopLength = bestLength;
  m_stopInliers = bestInliers;
  const double q = std::pow(static_cast<double>(m_stopInliers) / static_cast<double>(m_stopLength),
                            static_cast<double>(m_sampleSize));
  m_bound = iterationBound(q, m_logConfidence, m_minIterations, m_maxIterations);
  return m_bound;
}

}  // namespace quarn::fitting::detail
