#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <Eigen/Core>

#include "Meridane/flatearth/HomographyEstimation.h"

namespace quarn::fitting {

// The pixel homography from a first image to a second for the robust
// estimator of Ransac.h, over (first-image point, second-image point) pairs.
// Every fit scales H so that H(2, 2) = 1 and keeps its inverse with it.
//
// A pair's error is the symmetric transfer error in square pixels,
// |pi(H p) - q|^2 + |pi(H^-1 q) - p|^2, and a pair is an inlier when that is
// at most threshold^2 (the threshold is in pixels). The score of a model is
// its inlier count and the mean of the squared errors of its inliers (a
// fourth power of distances; not a number without inliers, so such a model
// never wins).
class HomographyModel {
 public:
  static constexpr std::size_t kSampleSize = 4;
  using Pair = flatearth::Correspondence;
  using Points = std::vector<Pair>;

  // The identity.
  HomographyModel() = default;

  const Eigen::Matrix3d& homography() const { return m_model.forward; }
  const Eigen::Matrix3d& inverse() const { return m_model.inverse; }

  double getSampleError(const Pair& pair) const;

  // `mask` is written only when it has a flag for every pair.
  void computeError(const Points& points, double threshold, std::uint64_t& count, double& error,
                    std::vector<bool>& mask) const;

  std::vector<std::uint64_t> getInliersIndices(const Points& points, double threshold) const;

  // Refuses a candidate that repeats a chosen point in either image, or that
  // is collinear in either image with two chosen pairs.
  bool isMinimalSampleValid(const Points& points, const std::vector<std::size_t>& sample,
                            std::size_t candidate) const;

  // Normalised DLT through the four pairs; always succeeds.
  bool fitMinimalSample(const Points& points, const std::vector<std::size_t>& sample);

  // Normalised DLT in the least-squares sense; false, with the model
  // unchanged, for fewer than four pairs.
  bool fitLeastSquares(const Points& points, const std::vector<std::uint64_t>& indices);

 private:
  template <typename Index>
  bool fit(const Points& points, const std::vector<Index>& indices);

  flatearth::HomographyModel m_model;
};

}  // namespace quarn::fitting
