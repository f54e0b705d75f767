/*
 * Checks HomographyModel on its own, without a sampling loop: its starting state, both fits, the
 * error with its threshold, and the rules for admitting a pair to a sample. For the fits, points
 * are sent through a known matrix, so the result can be compared with that matrix itself. The
 * error and sample tests use bare coordinates instead, which keeps the expected values small
 * enough to work out by hand.
 */
#include "Meridane/fitting/ransac/HomographyModel.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <Eigen/Geometry>
#include <Eigen/LU>

namespace quarn::fitting {
namespace {

using Pair = HomographyModel::Pair;

// A perspective map with every entry in play.
Eigen::Matrix3d truth() {
  Eigen::Matrix3d h;
  // The last entry is 1, the scale the minimal fit must also return, so the tests can subtract the
  // two matrices without normalising either.
  h << 1.1, 0.05, 20.0, -0.04, 0.95, -10.0, 2e-4, -1e-4, 1.0;
  return h;
}

Pair through(const Eigen::Matrix3d& h, double x, double y) {
  const Eigen::Vector2d p(x, y);
  return {p, (h * p.homogeneous()).hnormalized()};
}

// Corners of a 400 x 300 rectangle: no three lie on one line, so the four pairs fix the
// homography.
HomographyModel::Points square(const Eigen::Matrix3d& h) {
  return {through(h, 0, 0), through(h, 400, 0), through(h, 400, 300), through(h, 0, 300)};
}

TEST(HomographyModel, startsAsTheIdentityAndFitsTheMapOfFourPairs) {
  HomographyModel model;
  EXPECT_EQ(model.homography(), Eigen::Matrix3d::Identity());
  EXPECT_EQ(model.inverse(), Eigen::Matrix3d::Identity());

  const HomographyModel::Points points = square(truth());
  ASSERT_TRUE(model.fitMinimalSample(points, {0, 1, 2, 3}));
  EXPECT_EQ(model.homography()(2, 2), 1.0);
  EXPECT_LT((model.homography() - truth()).norm(), 1e-9);
  EXPECT_LT((model.inverse() * model.homography() - Eigen::Matrix3d::Identity()).norm(), 1e-12);
}

TEST(HomographyModel, leastSquaresNeedsFourPairsAndLeavesTheModelOtherwise) {
  const HomographyModel::Points points = square(truth());
  HomographyModel model;
  EXPECT_FALSE(model.fitLeastSquares(points, {0, 1, 2}));
  EXPECT_EQ(model.homography(), Eigen::Matrix3d::Identity());
  HomographyModel::Points more = points;
  // The fifth pair comes from the same map, so the overdetermined fit still has an exact answer
  // and must reach it to 1e-9.
  more.push_back(through(truth(), 200, 150));
  ASSERT_TRUE(model.fitLeastSquares(more, {0, 1, 2, 3, 4}));
  EXPECT_LT((model.homography() - truth()).norm(), 1e-9);
}

// The error is the symmetric transfer error in square pixels, and the
// threshold, in pixels, bounds its root.
TEST(HomographyModel, errorsAreSymmetricTransferErrorsAgainstTheSquaredThreshold) {
  HomographyModel model;  // the identity
  const HomographyModel::Points points = {
      {{10, 10}, {10, 10}}, {{10, 10}, {13, 14}}, {{0, 0}, {2, 2}}, {{0, 0}, {4, 0}}};
  EXPECT_EQ(model.getSampleError(points[0]), 0.0);
  EXPECT_EQ(model.getSampleError(points[1]), 50.0);  // 25 forward and 25 back
  // The offset (2, 2) gives 4 + 4 = 8 each way.
  EXPECT_EQ(model.getSampleError(points[2]), 16.0);
  EXPECT_EQ(model.getSampleError(points[3]), 32.0);

  // threshold 4 px: pairs 0 and 2 are inliers, 2 exactly on the bound of 16
  std::vector<bool> mask(points.size());
  std::uint64_t count = 0;
  double error = 0.0;
  model.computeError(points, 4.0, count, error, mask);
  EXPECT_EQ(count, 2u);
  // The errors are already squared pixels, so squaring them again gives 256, and the mean over the
  // two inliers is 128.
  EXPECT_EQ(error, (0.0 + 16.0 * 16.0) / 2.0);  // the mean of e^2
  EXPECT_EQ(mask, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(model.getInliersIndices(points, 4.0), (std::vector<std::uint64_t>{0, 2}));

  std::vector<bool> tooShort(2, true);
  model.computeError(points, 1.0, count, error, tooShort);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(tooShort, (std::vector<bool>{true, true})) << "a short mask is left alone";
  // The offset (9, 9) costs 81 + 81 = 162 each way, far above the bound of 1, so the only pair is
  // refused.
  model.computeError({{{0, 0}, {9, 9}}}, 1.0, count, error, mask);
  EXPECT_EQ(count, 0u);
  EXPECT_TRUE(std::isnan(error)) << "no inliers: a score that never wins";
}

TEST(HomographyModel, samplesRefuseRepeatedAndCollinearPointsInEitherImage) {
  struct Case {
    const char* what;
    Pair candidate;
    bool valid;
  };
  // chosen: (0,0)->(0,0) and (10,0)->(0,10)
  const Case cases[] = {
      {"general position", {{5, 5}, {5, 5}}, true},
      {"first point repeated", {{0, 0}, {7, 3}}, false},
      {"second point repeated", {{7, 3}, {0, 10}}, false},
      {"nearly repeated, beyond the bound", {{0, 1e-3}, {7, 3}}, true},
      {"collinear in the first image", {{20, 0}, {5, 5}}, false},
      {"collinear in the second image", {{5, 5}, {0, 20}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HomographyModel::Points points = {{{0, 0}, {0, 0}}, {{10, 0}, {0, 10}}, c.candidate};
    const HomographyModel model;
    EXPECT_EQ(model.isMinimalSampleValid(points, {0, 1}, 2), c.valid);
    // The collinear candidates repeat no point, so they are refused only once two chosen pairs
    // define a line. The repeated cases are left out here, as the first of them clashes with pair
    // 0 alone.
    if (c.valid || std::string(c.what).rfind("collinear", 0) == 0) {
      EXPECT_TRUE(model.isMinimalSampleValid(points, {0}, 2)) << "one chosen pair makes no line";
    }
  }
}

}  // namespace
}  // namespace quarn::fitting
