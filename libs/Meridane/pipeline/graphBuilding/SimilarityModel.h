#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <Eigen/Core>

#include "Meridane/flatearth/HomographyEstimation.h"

namespace quarn::pipeline {

// A similarity (rotation, uniform scale and shift) from a first image's
// pixels to a second's, for the robust estimator of fitting/ransac/Ransac.h:
// the map between two nadir frames taken at about one height, which two
// matches fix. With few matches, all in a narrow band where the frames meet,
// a homography's perspective terms are not held by the data; a similarity
// is.
//
// A pair's error is the symmetric transfer error in square pixels,
// |S p - q|^2 + |S^-1 q - p|^2, an inlier's at most threshold^2; the score is
// the inlier count and the mean of the squared errors of the inliers, as the
// homography model's.
class SimilarityModel {
 public:
  static constexpr std::size_t kSampleSize = 2;
  using Pair = flatearth::Correspondence;
  using Points = std::vector<Pair>;

  // The identity.
  SimilarityModel() = default;

  // The similarity as a pixel homography, H(2, 2) = 1.
  Eigen::Matrix3d homography() const;
  // Its scale: how much longer a length is in the second image.
  double scale() const;

  double getSampleError(const Pair& pair) const;
  // `mask` is written only when it has a flag for every pair.
  void computeError(const Points& points, double threshold, std::uint64_t& count, double& error,
                    std::vector<bool>& mask) const;
  std::vector<std::uint64_t> getInliersIndices(const Points& points, double threshold) const;
  // Refuses a candidate that repeats a chosen point in either image.
  bool isMinimalSampleValid(const Points& points, const std::vector<std::size_t>& sample,
                            std::size_t candidate) const;
  bool fitMinimalSample(const Points& points, const std::vector<std::size_t>& sample);
  // Least squares; false, with the model unchanged, for fewer than two
  // pairs or pairs whose first points coincide.
  bool fitLeastSquares(const Points& points, const std::vector<std::uint64_t>& indices);

 private:
  template <typename Index>
  bool fit(const Points& points, const std::vector<Index>& indices);

  // q = [a -b; b a] p + t
  double m_a = 1.0;
  double m_b = 0.0;
  Eigen::Vector2d m_shift = Eigen::Vector2d::Zero();
};

}  // namespace quarn::pipeline
