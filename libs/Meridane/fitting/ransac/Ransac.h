#pragma once

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "Common/utils/Log.h"
#include "Common/utils/SelectedIndicesContainer.h"

namespace quarn::fitting {

// Robust estimation of `Model` from `points`, by uniform (RANSAC) or
// progressive (PROSAC, `points` sorted by decreasing quality) sampling.
//
// A model type provides:
//   static constexpr std::size_t kSampleSize;              minimal sample size m
//   double getSampleError(const Point&) const;             absolute residual
//   void computeError(points, threshold, count&, error&, std::vector<bool>& mask) const;
//   std::vector<std::uint64_t> getInliersIndices(points, threshold) const;
//   bool isMinimalSampleValid(points, const std::vector<std::size_t>& sample,
//                             std::size_t candidate) const;
//   bool fitMinimalSample(points, const std::vector<std::size_t>& sample);
//   bool fitLeastSquares(points, const std::vector<std::uint64_t>& indices);
// A fit that rejects its input leaves the model unchanged.
//
// `localOptimisation`: 1 refines every new best hypothesis, 0 refits the best
// once at the end, other values do neither. Returns true when the adaptive
// iteration bound fell below `maxIterations`; then `model` holds the best
// model and `inliers` its inlier indices, ascending.
template <typename Model, typename Point>
bool ransac(std::mt19937& engine, Model& model, const std::vector<Point>& points,
            const double& threshold, std::vector<std::uint64_t>& inliers, int localOptimisation,
            bool prosac, std::uint64_t minIterations, std::uint64_t maxIterations,
            double confidence);

// The usual `computeError` of a model: the points whose `getSampleError` is at most
// `threshold` are inliers; `count` is their number and `error` the root of their summed squared
// residuals. `mask[i]` is set for every point when `mask` has room for all of them.
template <typename Model, typename Point>
void computeInlierError(const Model& model, const std::vector<Point>& points, double threshold,
                        std::uint64_t& count, double& error, std::vector<bool>& mask) {
  const bool writeMask = mask.size() >= points.size();
  double sumSquares = 0.0;
  count = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double residual = model.getSampleError(points[i]);
    const bool inlier = residual <= threshold;
    if (inlier) {
      ++count;
      sumSquares += residual * residual;
    }
    if (writeMask) mask[i] = inlier;
  }
  error = std::sqrt(sumSquares);
}

// The `computeError` of a model whose `getSampleError` is a squared distance: the points whose
// error is at most threshold^2 are inliers; `count` is their number and `error` the mean of
// their squared errors (not a number without inliers, so such a model never wins). `mask[i]` is
// set for every point when `mask` has room for all of them.
template <typename Model, typename Point>
void computeSquaredInlierError(const Model& model, const std::vector<Point>& points,
                               double threshold, std::uint64_t& count, double& error,
                               std::vector<bool>& mask) {
  const bool writeMask = mask.size() >= points.size();
  const double bound = threshold * threshold;
  double sum = 0.0;
  count = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double e = model.getSampleError(points[i]);
    const bool inlier = e <= bound;
    if (inlier) {
      ++count;
      sum += e * e;
    }
    if (writeMask) mask[i] = inlier;
  }
  error = sum / static_cast<double>(count);
}

// The indices, ascending, of the points whose squared error is at most threshold^2.
template <typename Model, typename Point>
std::vector<std::uint64_t> squaredErrorInliers(const Model& model, const std::vector<Point>& points,
                                               double threshold) {
  const double bound = threshold * threshold;
  std::vector<std::uint64_t> indices;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (model.getSampleError(points[i]) <= bound) indices.push_back(i);
  }
  return indices;
}

namespace detail {

struct Score {
  std::uint64_t count = 0;
  double error = DBL_MAX;

  bool isBetterThan(const Score& other) const {
    return count > other.count || (count == other.count && error < other.error);
  }
};

// Adaptive iteration count for the all-inlier sample probability `q`.
std::uint64_t iterationBound(double q, double logConfidence, std::uint64_t minIterations,
                             std::uint64_t maxIterations);

// log(1 - confidence) rounded to an integer, halfway cases away from zero.
double roundedLogConfidence(double confidence);

// Progressive sampling schedule and its stopping rule, for one estimation.
class ProsacState {
 public:
  ProsacState(std::size_t sampleSize, std::size_t pointCount, double logConfidence,
              std::uint64_t minIterations, std::uint64_t maxIterations);

  bool enabled() const { return m_pointCount > 0; }
  std::vector<bool>& inlierMask() { return m_inlierMask; }

  // Grows the sampling subset for iteration `t`; returns the pool size and
  // the index every sample of this iteration must contain, if any.
  std::pair<std::size_t, std::optional<std::size_t>> nextPool(std::uint64_t t);

  // Iteration bound for `inlierCount` inliers, read together with the mask.
  std::uint64_t bound(std::uint64_t inlierCount);

 private:
  std::size_t m_sampleSize;
  std::size_t m_pointCount;
  double m_logConfidence;
  std::uint64_t m_minIterations;
  std::uint64_t m_maxIterations;
  std::vector<bool> m_inlierMask;
  std::size_t m_stopLength;
  std::uint64_t m_stopInliers = 0;
  std::size_t m_subsetSize;
  double m_tn = 0.0;
  std::uint64_t m_tnPrime = 1;
  std::uint64_t m_bound = 0;
};

// Draws `sampleSize` distinct valid indices from [0, poolSize); shorter when
// the pool runs out of valid candidates.
template <typename Model, typename Point>
std::vector<std::size_t> drawSample(std::mt19937& engine, const Model& model,
                                    const std::vector<Point>& points, std::size_t sampleSize,
                                    std::size_t poolSize, std::optional<std::size_t> forced) {
  constexpr std::size_t kMaxRejected = 100;
  std::vector<std::size_t> sample;
  sample.reserve(sampleSize);
  utils::SelectedIndicesContainer recorded(poolSize);
  if (forced) {
    sample.push_back(*forced);
    recorded.insert(*forced);
  }
  while (sample.size() < sampleSize) {
    if (poolSize - recorded.size() < sampleSize - sample.size()) {
      QUARN_LOG(log::LogLevel::DEBUG)
          << "Could not find enough valid samples [" << sampleSize << "] out of " << poolSize;
      return sample;
    }
    std::uniform_int_distribution<std::size_t> draw(0, poolSize - recorded.size() - 1);
    const std::size_t candidate = recorded.remapIndex(draw(engine));
    recorded.insert(candidate);
    if (!model.isMinimalSampleValid(points, sample, candidate)) {
      if (recorded.size() - sample.size() > kMaxRejected) {
        QUARN_LOG(log::LogLevel::DEBUG) << "Samples exceeded maximum number of rejected indices";
        return sample;
      }
      continue;
    }
    sample.push_back(candidate);
  }
  return sample;
}

template <typename Model, typename Point>
Score score(const Model& model, const std::vector<Point>& points, double threshold,
            std::vector<bool>& mask) {
  Score result;
  model.computeError(points, threshold, result.count, result.error, mask);
  return result;
}

// Replaces the best model by `candidate` when it scores better; the PROSAC
// mask must always describe the best model.
template <typename Model, typename Point>
void adoptIfBetter(const Model& candidate, const std::vector<Point>& points, double threshold,
                   Model& best, Score& bestScore, std::vector<bool>& bestMask) {
  std::vector<bool> mask(bestMask.size());
  const Score candidateScore = score(candidate, points, threshold, mask);
  if (candidateScore.isBetterThan(bestScore)) {
    best = candidate;
    bestScore = candidateScore;
    bestMask.swap(mask);
  }
}

template <typename Model, typename Point>
void localOptimise(std::mt19937& engine, const Model& initial, const std::vector<Point>& points,
                   double threshold, Model& best, Score& bestScore, std::vector<bool>& bestMask) {
  constexpr std::size_t kMaxSubsetSize = 12;
  constexpr int kRepetitions = 10;
  const std::size_t m = Model::kSampleSize;

  const std::vector<std::uint64_t> wide =
      best.getInliersIndices(points, std::sqrt(2.0) * threshold);
  if (wide.size() < m) return;
  Model refined = initial;
  refined.fitLeastSquares(points, wide);
  const std::vector<std::uint64_t> support = refined.getInliersIndices(points, threshold);
  if (support.size() < m) return;

  std::size_t subsetSize = std::min(support.size() / 2, kMaxSubsetSize);
  if (subsetSize <= m) subsetSize = m;
  std::vector<std::uint64_t> shuffled;
  for (int repetition = 0; repetition < kRepetitions; ++repetition) {
    shuffled = support;
    for (std::size_t i = 0; i + 1 < shuffled.size(); ++i) {
      std::uniform_int_distribution<std::size_t> draw(0, shuffled.size() - 1 - i);
      std::swap(shuffled[i], shuffled[i + draw(engine)]);
    }
    shuffled.resize(subsetSize);
    Model candidate = initial;
    candidate.fitLeastSquares(points, shuffled);
    adoptIfBetter(candidate, points, threshold, best, bestScore, bestMask);
    const std::vector<std::uint64_t> candidateInliers =
        candidate.getInliersIndices(points, threshold);
    if (candidateInliers.size() > subsetSize) {
      candidate.fitLeastSquares(points, candidateInliers);
      adoptIfBetter(candidate, points, threshold, best, bestScore, bestMask);
    }
  }
}

}  // namespace detail

template <typename Model, typename Point>
bool ransac(std::mt19937& engine, Model& model, const std::vector<Point>& points,
            const double& threshold, std::vector<std::uint64_t>& inliers, int localOptimisation,
            bool prosac, std::uint64_t minIterations, std::uint64_t maxIterations,
            double confidence) {
  const std::size_t m = Model::kSampleSize;
  const std::size_t n = points.size();
  if (n < m) return false;

  const Model initial = model;
  Model best = model;
  detail::Score bestScore;
  const double logConfidence = detail::roundedLogConfidence(confidence);
  detail::ProsacState state(m, prosac ? n : 0, logConfidence, minIterations, maxIterations);

  std::uint64_t bound = maxIterations;
  std::uint64_t t = 1;
  while (maxIterations >= 2) {
    std::vector<std::size_t> sample;
    if (state.enabled()) {
      const auto [poolSize, forced] = state.nextPool(t);
      sample = detail::drawSample(engine, model, points, m, poolSize, forced);
    } else {
      sample = detail::drawSample(engine, model, points, m, n, std::nullopt);
    }
    if (sample.size() < m) {
      if (!state.enabled() || 0.8 * static_cast<double>(bound) <= static_cast<double>(t)) {
        QUARN_LOG(log::LogLevel::INFO) << "Ransac estimation failed!";
        return false;
      }
      if (++t >= bound) break;
      continue;
    }
    // A rejected sample leaves the previous hypothesis, which cannot beat the
    // best, so scoring it again would change nothing.
    if (model.fitMinimalSample(points, sample)) {
      const detail::Score hypothesis = detail::score(model, points, threshold, state.inlierMask());
      if (hypothesis.isBetterThan(bestScore)) {
        best = model;
        bestScore = hypothesis;
        if (localOptimisation == 1) {
          detail::localOptimise(engine, initial, points, threshold, best, bestScore,
                                state.inlierMask());
        }
        if (state.enabled()) {
          bound = state.bound(bestScore.count);
        } else {
          const double w = static_cast<double>(bestScore.count) / static_cast<double>(n);
          bound = detail::iterationBound(std::pow(w, static_cast<double>(m)), logConfidence,
                                         minIterations, maxIterations);
        }
      }
    }
    if (++t >= bound) break;
  }

  if (t >= maxIterations) {
    QUARN_LOG(log::LogLevel::DEBUG) << "Ransac reached maxIter " << t;
    return false;
  }
  if (localOptimisation == 0) {
    Model refit = best;
    refit.fitLeastSquares(points, best.getInliersIndices(points, threshold));
    std::vector<bool> unusedMask;
    detail::adoptIfBetter(refit, points, threshold, best, bestScore, unusedMask);
  }
  model = best;
  inliers = best.getInliersIndices(points, threshold);
  QUARN_LOG(log::LogLevel::DEBUG) << "Ransac" << (prosac ? " (PROSAC)" : "") << " converged in "
                                  << t << " iterations and got " << bestScore.count
                                  << " inliers out of " << n
                                  << " samples (error = " << bestScore.error << ").";
  return true;
}

}  // namespace quarn::fitting
