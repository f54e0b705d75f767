/*
 * Fits a 3 x 3 homography to point pairs. Sources and destinations are each normalised by their
 * own similarity, two equations per pair are stacked into one matrix, and its singular vector for
 * the smallest singular value gives the nine entries. The result is then carried back to the
 * original coordinates and scaled, and only after that is the model assigned.
 */
#include "Meridane/flatearth/HomographyEstimation.h"

#include <Eigen/Geometry>
#include <Eigen/LU>
#include <Eigen/SVD>

#include <cstddef>

namespace quarn::flatearth {

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr std::size_t kMinCorrespondences = 4;

// The similarity moving the points' centroid to the origin and their mean
// distance from it to sqrt(2), which keeps the DLT well conditioned.
template <typename Select>
Eigen::Matrix3d normalisingTransform(const std::vector<Correspondence>& correspondences,
                                     Select select) {
  const double n = static_cast<double>(correspondences.size());
  Eigen::Vector2d mean = Eigen::Vector2d::Zero();
  for (const Correspondence& c : correspondences) mean += select(c);
  mean /= n;
  double meanDistance = 0.0;
  for (const Correspondence& c : correspondences) meanDistance += (select(c) - mean).norm();
  meanDistance /= n;

  // Four corners of a square of side 2 have a mean distance of sqrt(2) from their centre, which
  // gives k = 1.
  const double k = kSqrt2 / meanDistance;
  Eigen::Matrix3d transform;
  transform << k, 0.0, -k * mean.x(), 0.0, k, -k * mean.y(), 0.0, 0.0, 1.0;
  return transform;
}

}  // namespace

bool estimateHomography(HomographyModel& model,
                        const std::vector<Correspondence>& correspondences) {
  if (correspondences.size() < kMinCorrespondences) return false;

  const Eigen::Matrix3d sourceNorm = normalisingTransform(
      correspondences, [](const Correspondence& c) -> const Eigen::Vector2d& { return c.first; });
  const Eigen::Matrix3d destinationNorm = normalisingTransform(
      correspondences, [](const Correspondence& c) -> const Eigen::Vector2d& { return c.second; });

  Eigen::MatrixXd a(2 * correspondences.size(), 9);
  Eigen::Index row = 0;
  for (const Correspondence& c : correspondences) {
    // The last row of a similarity is 0, 0, 1, so the third coordinate stays 1 and can be dropped
    // without a division.
    const Eigen::Vector2d s = (sourceNorm * c.first.homogeneous()).head<2>();
    const Eigen::Vector2d d = (destinationNorm * c.second.homogeneous()).head<2>();
    a.row(row++) << 0.0, 0.0, 0.0, -s.x(), -s.y(), -1.0, d.y() * s.x(), d.y() * s.y(), d.y();
    a.row(row++) << s.x(), s.y(), 1.0, 0.0, 0.0, 0.0, -d.x() * s.x(), -d.x() * s.y(), -d.x();
  }

  // With four correspondences A is 8 x 9 and the null vector is only in the
  // full V.
  const unsigned int options =
      correspondences.size() == kMinCorrespondences ? Eigen::ComputeFullV : Eigen::ComputeThinV;
  const Eigen::JacobiSVD<Eigen::MatrixXd> svd(a, options);
  // JacobiSVD sorts the singular values in decreasing order, so the last column of V minimises |A
  // h| over unit vectors.
  const Eigen::VectorXd h = svd.matrixV().col(svd.matrixV().cols() - 1);
  const Eigen::Matrix3d normalised =
      Eigen::Map<const Eigen::Matrix<double, 3, 3, Eigen::RowMajor>>(h.data());

  Eigen::Matrix3d forward = destinationNorm.inverse() * normalised * sourceNorm;
  // A singular vector has an arbitrary sign and scale; this division fixes both.
  forward /= forward(2, 2);
  model.forward = forward;
  model.inverse = forward.inverse();
  return true;
}

}  // namespace quarn::flatearth
