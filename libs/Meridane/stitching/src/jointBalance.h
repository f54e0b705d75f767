#pragma once

// The joint colour-balance solve: every image's quadratic model of one band in one least-squares
// problem, so that images that see a sample location come to one corrected value there.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/ColorBalanceObservations.h"

namespace quarn::colorbalance {

// A location's observations give equations in a band only where they carry weight in it.
inline bool weightedIn(const Sample& sample, std::uint64_t band) {
  return sample.weightSum.size() > band && std::abs(sample.weightSum[band]) >= 1e-12;
}

// An observation point with a value in the band.
inline bool usableIn(const ObservationPoint& point, std::uint64_t band) {
  return point.imageId >= 0 && point.values.size() > band && !std::isnan(point.values[band]);
}

// The coefficients (image k's six at 6 k, in BalanceFunctor's order) that minimise, over the
// locations, the squared deviations of the logarithms of the corrected values of the location's
// points from their mean, plus a weak pull of every corrected value towards its observed value,
// which fixes the overall level and keeps images that share no location with another at the
// identity, and a pull of the linear and cross terms towards none. In logarithms, so that an image
// whose observations disagree more with their neighbours' (relief seen from two sides, glints) is
// not darkened to shrink its differences. Solved by Gauss-Newton steps from the identity, at most
// 12, each by conjugate gradients over the images' blocks. With `robust`, after two steps the
// points that stray from their location's mean by more than three robust deviations (at least 2 %)
// are dropped. Values are multiplied by their image's exposure factor. Empty when a step's solve
// does not converge or a coefficient's magnitude exceeds `bound`.
std::optional<Eigen::VectorXd> solveBandJointly(const AbsoluteCorrectionData& data,
                                                std::uint64_t band, std::size_t imageCount,
                                                const std::vector<double>& exposureFactors,
                                                bool robust, double bound);

}  // namespace quarn::colorbalance
