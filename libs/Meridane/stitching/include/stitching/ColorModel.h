#pragma once

// The colour models of colour balancing and their fits on the band systems of one image: the
// linear model (3 coefficients) and the quadratic one (6), the robust inlier search over a
// band's observations, and the plain least-squares solve.
//
// A band system holds one row per observation of the image, regressors c, c u, c v, c u², c v²,
// c u v (c the observation's value in the image, u and v its position terms), and one target per
// row. The linear model reads the first three columns. The functions here share no state and
// may run on several threads at once.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include <Eigen/Core>

#include "Meridane/fitting/ransac/Ransac.h"

namespace quarn::colorbalance {

struct BandSystem {
  Eigen::MatrixXd A;  // N rows (observations) by p columns (regressors)
  Eigen::VectorXd b;  // N targets
};

// One observation: the first N regressors of a row and its target.
template <std::size_t N>
struct ColorSample {
  Eigen::Matrix<double, static_cast<int>(N), 1> x;
  double y = 0.0;
};

// The target as c times a polynomial in (u, v): x . theta. A model type of the robust estimator
// (fitting/ransac/Ransac.h): every candidate joins a minimal sample, and every fit is the
// least-squares solution from a Jacobi SVD (the minimum-norm one for a singular matrix).
template <std::size_t N>
class ColorModel {
 public:
  static constexpr std::size_t kSampleSize = N;
  using Sample = ColorSample<N>;

  Eigen::Matrix<double, static_cast<int>(N), 1> theta =
      Eigen::Matrix<double, static_cast<int>(N), 1>::Zero();

  double getSampleError(const Sample& sample) const {
    return std::abs(sample.x.dot(theta) - sample.y);
  }
  void computeError(const std::vector<Sample>& samples, double threshold, std::uint64_t& count,
                    double& error, std::vector<bool>& mask) const {
    fitting::computeInlierError(*this, samples, threshold, count, error, mask);
  }
  // Ascending indices of the samples whose residual is at most `threshold`.
  std::vector<std::uint64_t> getInliersIndices(const std::vector<Sample>& samples,
                                               double threshold) const;
  bool isMinimalSampleValid(const std::vector<Sample>&, const std::vector<std::size_t>&,
                            std::size_t) const {
    return true;
  }
  bool fitMinimalSample(const std::vector<Sample>& samples, const std::vector<std::size_t>& picked);
  bool fitLeastSquares(const std::vector<Sample>& samples,
                       const std::vector<std::uint64_t>& picked);
};

// The rows of `system` that a robust fit of the N-coefficient model accepts (residual at most
// half the mean target), found with a generator seeded with 0 for every call; empty when A is
// empty and, with the INFO line "Robust estimation failed", when the estimation does not
// converge (fewer than N rows included). Throws InvalidInputError when A has fewer than N
// columns or b does not hold one target per row.
template <std::size_t N>
std::set<std::uint64_t> getRobustInliers(const BandSystem& system);

// Orders the rows of every band system of one image by the first band's target, ascending (not
// stable), moving the rows of all bands together. Throws InvalidInputError for an empty list or
// band systems of different row counts.
void sortSamplesByTarget(std::vector<BandSystem>& systems);

// The least-squares coefficients of A theta = b by column-pivoting Householder QR; empty when A
// lacks full column rank (fewer rows than columns included). Throws InvalidInputError when b
// does not hold one target per row.
std::optional<Eigen::VectorXd> solveLeastSquares(const BandSystem& system);

extern template class ColorModel<3>;
extern template class ColorModel<6>;
extern template std::set<std::uint64_t> getRobustInliers<3>(const BandSystem&);
extern template std::set<std::uint64_t> getRobustInliers<6>(const BandSystem&);

}  // namespace quarn::colorbalance
