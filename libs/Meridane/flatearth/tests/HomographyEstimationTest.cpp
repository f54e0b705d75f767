/*
 * Tests the homography estimate against matrices known in advance, pairs written out by hand and
 * OpenCV's solution. `correspondencesOf` maps the scattered points of `sources` through a chosen
 * matrix, so exact pairs must give that matrix back up to its scale. The remaining tests cover too
 * few pairs, which must leave the model alone, and disturbed pairs, where only an approximate
 * agreement can be asked for.
 */
#include "Meridane/flatearth/HomographyEstimation.h"

#include <gtest/gtest.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

#include <Eigen/Geometry>

#include <cmath>
#include <vector>

namespace quarn::flatearth {
namespace {

Eigen::Vector2d apply(const Eigen::Matrix3d& h, const Eigen::Vector2d& p) {
  return (h * p.homogeneous()).hnormalized();
}

// Scattered sources in [0, 300] x [0, 192], the first four in general
// position.
std::vector<Eigen::Vector2d> sources(int n) {
  std::vector<Eigen::Vector2d> points;
  // The remainders keep the points scattered but repeatable: i = 2 gives 3 * 74 = 222 and 2 * (106
  // - 97) = 18.
  for (int i = 0; i < n; ++i) points.emplace_back(3.0 * (37 * i % 101), 2.0 * (53 * i % 97));
  return points;
}

std::vector<Correspondence> correspondencesOf(const Eigen::Matrix3d& h, int n) {
  std::vector<Correspondence> result;
  for (const Eigen::Vector2d& s : sources(n)) result.emplace_back(s, apply(h, s));
  return result;
}

Eigen::Matrix3d rotationScaleTranslation() {
  const double angle = 0.3;
  Eigen::Matrix3d h;
  h << 2.0 * std::cos(angle), -2.0 * std::sin(angle), 15.0, 2.0 * std::sin(angle),
      2.0 * std::cos(angle), -40.0, 0.0, 0.0, 1.0;
  return h;
}

Eigen::Matrix3d projective() {
  Eigen::Matrix3d h;
  // Entry (2, 2) is 2, so this case also shows whether the estimate is rescaled. The divisor stays
  // between about 1.96 and 2.12 over the sources and never comes near zero.
  h << 1.2, 0.1, 30.0, -0.05, 0.9, 12.0, 0.0004, -0.0002, 2.0;
  return h;
}

// Flat-map-like destinations: offsets of a few 1e-6 around the origin.
Eigen::Matrix3d tinyDestinations() {
  Eigen::Matrix3d h;
  // Without normalisation the destinations would be some eight orders of magnitude smaller than
  // the sources, which makes this a test of the conditioning.
  h << 2e-8, 1e-9, -4e-6, 1e-9, -3e-8, 5e-6, 0.0, 0.0, 1.0;
  return h;
}

TEST(EstimateHomography, recoversAKnownHomographyFromExactPairs) {
  struct Case {
    const char* name;
    Eigen::Matrix3d h;
  };
  const Case cases[] = {{"rotation, scale and translation", rotationScaleTranslation()},
                        {"projective", projective()},
                        {"tiny destinations", tinyDestinations()}};
  for (const Case& c : cases) {
    // A homography is defined only up to a factor, so the expected matrix is brought to the scale
    // of the estimate.
    const Eigen::Matrix3d expected = c.h / c.h(2, 2);
    // Four pairs take the branch with the full V, larger counts the one with the thin V.
    for (int n : {4, 5, 9, 36}) {
      SCOPED_TRACE(::testing::Message() << c.name << ", " << n << " pairs");
      HomographyModel model;
      ASSERT_TRUE(estimateHomography(model, correspondencesOf(c.h, n)));
      EXPECT_EQ(model.forward(2, 2), 1.0);
      EXPECT_TRUE(model.forward.isApprox(expected, 1e-9)) << model.forward;
      EXPECT_TRUE((model.inverse * model.forward).isApprox(Eigen::Matrix3d::Identity(), 1e-12));
    }
  }
}

TEST(EstimateHomography, fourPairsMapExactlyBothWays) {
  // No three of the points are collinear, so the four pairs determine the homography and leave no
  // residual.
  const std::vector<Correspondence> pairs = {{{0.0, 0.0}, {10.0, 20.0}},
                                             {{100.0, 0.0}, {120.0, 15.0}},
                                             {{0.0, 50.0}, {5.0, 90.0}},
                                             {{100.0, 50.0}, {140.0, 110.0}}};
  HomographyModel model;
  ASSERT_TRUE(estimateHomography(model, pairs));
  for (const Correspondence& pair : pairs) {
    SCOPED_TRACE(::testing::Message() << pair.first.transpose());
    EXPECT_LT((apply(model.forward, pair.first) - pair.second).norm(), 1e-9);
    EXPECT_LT((apply(model.inverse, pair.second) - pair.first).norm(), 1e-9);
  }
}

TEST(EstimateHomography, fewerThanFourPairsLeaveTheModel) {
  HomographyModel model;
  // The two presets are not inverses of each other, so a write to either matrix would be noticed.
  model.forward = projective();
  model.inverse = rotationScaleTranslation();
  for (int n : {0, 1, 3}) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(estimateHomography(model, correspondencesOf(projective() * 2.0, n)));
    EXPECT_EQ(model.forward, projective());
    EXPECT_EQ(model.inverse, rotationScaleTranslation());
  }
}

TEST(EstimateHomography, agreesWithOpenCvOnNoisyPairs) {
  std::vector<Correspondence> pairs = correspondencesOf(projective(), 36);
  std::vector<cv::Point2d> from, to;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // A fixed, uneven disturbance of about a tenth of a unit.
    pairs[i].second += 0.1 * Eigen::Vector2d(std::sin(1.7 * i), std::cos(2.3 * i));
    from.emplace_back(pairs[i].first.x(), pairs[i].first.y());
    to.emplace_back(pairs[i].second.x(), pairs[i].second.y());
  }
  HomographyModel model;
  ASSERT_TRUE(estimateHomography(model, pairs));
  Eigen::Matrix3d reference;
  // Method 0 uses all pairs without rejecting outliers, as the estimate under test does.
  cv::cv2eigen(cv::findHomography(from, to, 0), reference);

  // OpenCV refines the algebraic solution by reprojection error, so the two
  // agree to well within the noise, not exactly.
  for (const Eigen::Vector2d& s : sources(36)) {
    SCOPED_TRACE(::testing::Message() << s.transpose());
    EXPECT_LT((apply(model.forward, s) - apply(reference, s)).norm(), 0.05);
  }
}

}  // namespace
}  // namespace quarn::flatearth
