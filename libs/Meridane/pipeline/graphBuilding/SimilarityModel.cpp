/*
 * Fits a rotation, uniform scale and shift to point pairs and measures how well pairs agree with
 * the result. Both public fitting methods lead to one closed-form solution, and scoring hands the
 * model itself to shared squared-error routines. The map changes only at the end of a successful
 * fit, so a failed one leaves the previous model in force.
 */
#include "Meridane/pipeline/graphBuilding/SimilarityModel.h"

#include <cmath>

#include "Meridane/fitting/ransac/Ransac.h"

namespace quarn::pipeline {

namespace {

// Below this a sample point repeats another.
constexpr double kCoincidenceBound = 1e-10;  // squared pixels

}  // namespace

Eigen::Matrix3d SimilarityModel::homography() const {
  Eigen::Matrix3d h;
  h << m_a, -m_b, m_shift.x(), m_b, m_a, m_shift.y(), 0.0, 0.0, 1.0;
  return h;
}

// The two terms are the scale times the cosine and sine of the rotation, so 3 and 4 give a scale
// of 5.
double SimilarityModel::scale() const { return std::hypot(m_a, m_b); }

double SimilarityModel::getSampleError(const Pair& pair) const {
  const Eigen::Vector2d& p = pair.first;
  const Eigen::Vector2d& q = pair.second;
  const Eigen::Vector2d forward(m_a * p.x() - m_b * p.y() + m_shift.x(),
                                m_b * p.x() + m_a * p.y() + m_shift.y());
  // the inverse of [a -b; b a] is [a b; -b a] / (a^2 + b^2)
  const Eigen::Vector2d d = q - m_shift;
  // The squared scale. fit() refuses sums that are both zero, since a map of scale zero could not
  // be inverted here.
  const double norm = m_a * m_a + m_b * m_b;
  const Eigen::Vector2d backward((m_a * d.x() + m_b * d.y()) / norm,
                                 (-m_b * d.x() + m_a * d.y()) / norm);
  // At scale 2, a miss of 2 pixels in the second image is 1 pixel in the first, giving 4 + 1 = 5.
  return (forward - q).squaredNorm() + (backward - p).squaredNorm();
}

void SimilarityModel::computeError(const Points& points, double threshold, std::uint64_t& count,
                                   double& error, std::vector<bool>& mask) const {
  fitting::computeSquaredInlierError(*this, points, threshold, count, error, mask);
}

std::vector<std::uint64_t> SimilarityModel::getInliersIndices(const Points& points,
                                                              double threshold) const {
  return fitting::squaredErrorInliers(*this, points, threshold);
}

bool SimilarityModel::isMinimalSampleValid(const Points& points,
                                           const std::vector<std::size_t>& sample,
                                           std::size_t candidate) const {
  const Pair& p = points[candidate];
  // The bound is on squared distance, so points closer than 1e-5 pixels count as one. An empty
  // sample accepts any candidate.
  for (const std::size_t chosen : sample) {
    if ((points[chosen].first - p.first).squaredNorm() < kCoincidenceBound ||
        (points[chosen].second - p.second).squaredNorm() < kCoincidenceBound) {
      return false;
    }
  }
  return true;
}

bool SimilarityModel::fitMinimalSample(const Points& points,
                                       const std::vector<std::size_t>& sample) {
  return fit(points, sample);
}

bool SimilarityModel::fitLeastSquares(const Points& points,
                                      const std::vector<std::uint64_t>& indices) {
  return fit(points, indices);
}

// Closed form about the centroids: with p and q taken from their means,
// a = sum(p . q) / sum |p|^2 and b = sum(p x q) / sum |p|^2.
template <typename Index>
bool SimilarityModel::fit(const Points& points, const std::vector<Index>& indices) {
  if (indices.size() < kSampleSize) return false;
  Eigen::Vector2d meanP = Eigen::Vector2d::Zero();
  Eigen::Vector2d meanQ = Eigen::Vector2d::Zero();
  for (const Index i : indices) {
    meanP += points[i].first;
    meanQ += points[i].second;
  }
  meanP /= static_cast<double>(indices.size());
  meanQ /= static_cast<double>(indices.size());
  double dot = 0.0;
  double cross = 0.0;
  double spread = 0.0;
  for (const Index i : indices) {
    const Eigen::Vector2d p = points[i].first - meanP;
    const Eigen::Vector2d q = points[i].second - meanQ;
    dot += p.dot(q);
    cross += p.x() * q.y() - p.y() * q.x();
    spread += p.squaredNorm();
  }
  // Written as negated comparisons so that NaN sums are refused as well.
  if (!(spread > kCoincidenceBound) || !(dot * dot + cross * cross > 0.0)) return false;
  m_a = dot / spread;
  m_b = cross / spread;
  // The shift carries one centroid onto the other. For (0,0)->(1,1) and (2,0)->(1,5) the sums are
  // dot 0, cross 4 and spread 2, so a = 0, b = 2 and the shift is (1,3) - (0,2) = (1,1).
  m_shift = meanQ - Eigen::Vector2d(m_a * meanP.x() - m_b * meanP.y(),
                                    m_b * meanP.x() + m_a * meanP.y());
  return true;
}

}  // namespace quarn::pipeline
