/*
 * Fits a homography to point pairs and scores pairs against it, as the model part of a RANSAC
 * search. Candidates are screened for degenerate layouts, the chosen pairs are fitted into
 * m_model, and the error and inlier queries then read that model, so a fit has to succeed before
 * they mean anything. Minimal and least squares fits share one path and differ only in their index
 * type.
 */
#include "Meridane/fitting/ransac/HomographyModel.h"

#include <Eigen/Geometry>

#include "Meridane/fitting/ransac/Ransac.h"

namespace quarn::fitting {

namespace {

// Below these a sample point repeats another, or three points lie on a line.
constexpr double kCoincidenceBound = 1e-10;  // squared pixels
// The expression equals the squared cross product of u and w, so the bound is 0.001 on twice the
// triangle's area. For points 100 pixels apart, that is 0.00001 pixels off their line.
constexpr double kCollinearityBound = 1e-6;  // |u|^2 |w|^2 - (u . w)^2, pixels^4

// Whether `p` lies on the line through two of the chosen points, in the image
// that `select` picks.
template <typename Select>
bool isCollinearWithTwo(const HomographyModel::Points& points,
                        const std::vector<std::size_t>& sample, const Eigen::Vector2d& p,
                        Select select) {
  // Tries each pair once; with fewer than two chosen points there is no line and the answer is
  // false.
  for (std::size_t i = 0; i < sample.size(); ++i) {
    for (std::size_t j = i + 1; j < sample.size(); ++j) {
      const Eigen::Vector2d u = select(points[sample[j]]) - select(points[sample[i]]);
      const Eigen::Vector2d w = select(points[sample[j]]) - p;
      const double uw = u.dot(w);
      if (u.squaredNorm() * w.squaredNorm() - uw * uw < kCollinearityBound) return true;
    }
  }
  return false;
}

const Eigen::Vector2d& firstOf(const HomographyModel::Pair& pair) { return pair.first; }
const Eigen::Vector2d& secondOf(const HomographyModel::Pair& pair) { return pair.second; }

}  // namespace

// Symmetric transfer error in squared pixels, summed over both images: a forward miss of (3, 4)
// and a backward miss of (0, 2) give 25 + 4 = 29.
double HomographyModel::getSampleError(const Pair& pair) const {
  const Eigen::Vector2d forward = (m_model.forward * pair.first.homogeneous()).hnormalized();
  const Eigen::Vector2d backward = (m_model.inverse * pair.second.homogeneous()).hnormalized();
  return (forward - pair.second).squaredNorm() + (backward - pair.first).squaredNorm();
}

void HomographyModel::computeError(const Points& points, double threshold, std::uint64_t& count,
                                   double& error, std::vector<bool>& mask) const {
  computeSquaredInlierError(*this, points, threshold, count, error, mask);
}

std::vector<std::uint64_t> HomographyModel::getInliersIndices(const Points& points,
                                                              double threshold) const {
  return squaredErrorInliers(*this, points, threshold);
}

// Only layouts that involve the candidate are tested, so the points already in the sample must
// have passed this check themselves. An empty sample accepts any candidate, and an index already
// chosen is rejected because its distance is zero.
bool HomographyModel::isMinimalSampleValid(const Points& points,
                                           const std::vector<std::size_t>& sample,
                                           std::size_t candidate) const {
  const Pair& p = points[candidate];
  for (const std::size_t chosen : sample) {
    if ((points[chosen].first - p.first).squaredNorm() < kCoincidenceBound ||
        (points[chosen].second - p.second).squaredNorm() < kCoincidenceBound) {
      return false;
    }
  }
  // Three points in line in either image are enough to reject the candidate.
  return !isCollinearWithTwo(points, sample, p.first, firstOf) &&
         !isCollinearWithTwo(points, sample, p.second, secondOf);
}

bool HomographyModel::fitMinimalSample(const Points& points,
                                       const std::vector<std::size_t>& sample) {
  return fit(points, sample);
}

bool HomographyModel::fitLeastSquares(const Points& points,
                                      const std::vector<std::uint64_t>& indices) {
  return fit(points, indices);
}

template <typename Index>
bool HomographyModel::fit(const Points& points, const std::vector<Index>& indices) {
  Points chosen;
  chosen.reserve(indices.size());
  // Indices are not range-checked, so each must be below points.size().
  for (const Index i : indices) chosen.push_back(points[i]);
  return flatearth::estimateHomography(m_model, chosen);
}

}  // namespace quarn::fitting
