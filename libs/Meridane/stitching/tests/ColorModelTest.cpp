#include "Meridane/stitching/include/stitching/ColorModel.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"

namespace {

using quarn::colorbalance::BandSystem;
using quarn::colorbalance::getRobustInliers;
using quarn::colorbalance::solveLeastSquares;
using quarn::log::LogLevel;

// The six regressors of an observation of value c at position terms (u, v).
Eigen::Matrix<double, 1, 6> regressors(double c, double u, double v) {
  Eigen::Matrix<double, 1, 6> row;
  row << c, c * u, c * v, c * u * u, c * v * v, c * u * v;
  return row;
}

// `rows` observations whose targets follow `theta` (first `theta.size()` regressors) exactly
// for the first `inliers` rows and lie 10 above or below it for the others, rows shuffled.
BandSystem bandWithInliers(const Eigen::VectorXd& theta, int rows, int inliers, unsigned seed = 1) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> value(0.2, 2.0);
  std::uniform_real_distribution<double> position(-1.0, 1.0);
  BandSystem system{Eigen::MatrixXd(rows, 6), Eigen::VectorXd(rows)};
  std::vector<int> order(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) order[static_cast<std::size_t>(i)] = i;
  std::shuffle(order.begin(), order.end(), random);
  for (int i = 0; i < rows; ++i) {
    const int row = order[static_cast<std::size_t>(i)];
    system.A.row(row) = regressors(value(random), position(random), position(random));
    const double exact = system.A.row(row).head(theta.size()).dot(theta);
    system.b(row) = i < inliers ? exact : exact + (i % 2 == 0 ? 10.0 : -10.0);
  }
  return system;
}

Eigen::VectorXd quadratic() {
  Eigen::VectorXd theta(6);
  theta << 1.0, 0.1, -0.05, -0.08, -0.06, 0.02;
  return theta;
}

Eigen::VectorXd linear() {
  Eigen::VectorXd theta(3);
  theta << 1.0, 0.1, -0.05;
  return theta;
}

std::set<std::uint64_t> robustInliers(std::size_t coefficients, const BandSystem& system) {
  return coefficients == 6 ? getRobustInliers<6>(system) : getRobustInliers<3>(system);
}

// The iteration bound follows the best inlier share: the estimation fails at its 1500 iterations
// below about 0.3864 (6 coefficients) or 0.1493 (3), stops at 317 for a share of 0.5 (6) or 0.25
// (3), and at its 100-iteration minimum from about 0.6035 (6) or 0.3642 (3) on.
TEST(RobustColourModel, theIterationBoundFollowsTheInlierShare) {
  struct Case {
    std::size_t coefficients;
    int inliers;     // of 200
    int iterations;  // 0: the estimation fails
  };
  const Case cases[] = {{6, 76, 0}, {6, 100, 317}, {6, 122, 100},
                        {3, 28, 0}, {3, 50, 317},  {3, 74, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coefficients) + " coefficients, " + std::to_string(c.inliers) +
                 " inliers");
    const BandSystem system =
        bandWithInliers(c.coefficients == 6 ? quadratic() : linear(), 200, c.inliers);
    const quarn::testing::LogCapture log(LogLevel::DEBUG);
    const std::set<std::uint64_t> found = robustInliers(c.coefficients, system);
    if (c.iterations == 0) {
      EXPECT_TRUE(found.empty());
      EXPECT_EQ(log.count(LogLevel::DEBUG, "Ransac reached maxIter 1500"), 1u);
      EXPECT_EQ(log.count(LogLevel::INFO, "Robust estimation failed"), 1u);
      continue;
    }
    EXPECT_EQ(found.size(), static_cast<std::size_t>(c.inliers));
    for (const std::uint64_t row : found) {
      EXPECT_LT(std::abs(system.A.row(Eigen::Index(row))
                             .head(c.coefficients)
                             .dot(c.coefficients == 6 ? quadratic() : linear()) -
                         system.b(Eigen::Index(row))),
                1e-9);
    }
    EXPECT_EQ(log.count(LogLevel::DEBUG, "converged in " + std::to_string(c.iterations) +
                                             " iterations and got " + std::to_string(c.inliers) +
                                             " inliers out of 200"),
              1u);
    // A fresh generator for every call: the same band gives the same rows again.
    EXPECT_EQ(robustInliers(c.coefficients, system), found);
  }
}

TEST(RobustColourModel, smallAndUnusableBands) {
  // Exactly six observations that the model fits: all of them, after the 100 iterations.
  {
    const quarn::testing::LogCapture log(LogLevel::DEBUG);
    const std::set<std::uint64_t> found = getRobustInliers<6>(bandWithInliers(quadratic(), 6, 6));
    EXPECT_EQ(found, (std::set<std::uint64_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(log.count(LogLevel::DEBUG, "converged in 100 iterations"), 1u);
  }
  // Targets of a negative mean give a negative threshold: no row is ever an inlier.
  {
    BandSystem negative = bandWithInliers(quadratic(), 50, 50);
    negative.b = -negative.b;
    EXPECT_TRUE(getRobustInliers<6>(negative).empty());
  }
  // Five rows cannot hold the six coefficients.
  {
    const BandSystem five = bandWithInliers(quadratic(), 5, 5);
    const quarn::testing::LogCapture log(LogLevel::INFO);
    EXPECT_TRUE(getRobustInliers<6>(five).empty());
    EXPECT_EQ(log.count(LogLevel::INFO, "Robust estimation failed"), 1u);
    EXPECT_FALSE(solveLeastSquares(five).has_value());
  }
  // An empty band fails silently; a band of too few columns or targets is refused.
  {
    const quarn::testing::LogCapture log(LogLevel::DEBUG);
    EXPECT_TRUE(getRobustInliers<3>(BandSystem{}).empty());
    EXPECT_TRUE(log.lines().empty());
  }
  EXPECT_THROW(
      getRobustInliers<6>(BandSystem{Eigen::MatrixXd::Ones(10, 3), Eigen::VectorXd::Ones(10)}),
      quarn::stitching::InvalidInputError);
  EXPECT_THROW(
      getRobustInliers<3>(BandSystem{Eigen::MatrixXd::Ones(10, 6), Eigen::VectorXd::Ones(9)}),
      quarn::stitching::InvalidInputError);
}

// No hypothesis is tried with fewer than two iterations allowed.
TEST(RobustColourModel, anEstimatorAllowedFewerThanTwoIterationsFails) {
  const BandSystem system = bandWithInliers(quadratic(), 40, 40);
  std::vector<quarn::colorbalance::ColorSample<6>> samples(40);
  for (Eigen::Index i = 0; i < 40; ++i) {
    samples[std::size_t(i)].x = system.A.row(i).transpose();
    samples[std::size_t(i)].y = system.b(i);
  }
  for (const std::uint64_t maxIterations : {0u, 1u}) {
    SCOPED_TRACE(maxIterations);
    std::mt19937 random(0);
    quarn::colorbalance::ColorModel<6> model;
    std::vector<std::uint64_t> inliers = {7};
    const quarn::testing::LogCapture log(LogLevel::DEBUG);
    EXPECT_FALSE(quarn::fitting::ransac(random, model, samples, 1.0, inliers, 1, false, 100,
                                        maxIterations, 0.995));
    EXPECT_EQ(inliers, std::vector<std::uint64_t>({7}));
    EXPECT_EQ(log.count(LogLevel::DEBUG, "Ransac reached maxIter 1"), 1u);
  }
}

// The least-squares solve agrees with OpenCV's QR and SVD solves on full-rank systems, and
// refuses a system without full column rank.
TEST(ColourLeastSquares, agreesWithOpenCvAndRefusesRankDeficientSystems) {
  std::mt19937 random(11);
  std::normal_distribution<double> noise(0.0, 0.01);
  for (const int rows : {6, 7, 50, 2000}) {
    SCOPED_TRACE(rows);
    BandSystem system = bandWithInliers(quadratic(), rows, rows, unsigned(rows));
    for (Eigen::Index i = 0; i < system.b.size(); ++i) system.b(i) += noise(random);
    const std::optional<Eigen::VectorXd> ours = solveLeastSquares(system);
    ASSERT_TRUE(ours.has_value());
    cv::Mat a(rows, 6, CV_64F);
    cv::Mat b(rows, 1, CV_64F);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < 6; ++c) a.at<double>(r, c) = system.A(r, c);
      b.at<double>(r) = system.b(r);
    }
    for (const int method : {cv::DECOMP_QR, cv::DECOMP_SVD}) {
      cv::Mat theirs;
      ASSERT_TRUE(cv::solve(a, b, theirs, method));
      for (int c = 0; c < 6; ++c) {
        EXPECT_NEAR((*ours)(c), theirs.at<double>(c), 1e-9 * std::max(1.0, std::abs((*ours)(c))))
            << "method " << method << ", coefficient " << c;
      }
    }
  }
  BandSystem deficient = bandWithInliers(quadratic(), 30, 30);
  deficient.A.col(4) = deficient.A.col(3);
  EXPECT_FALSE(solveLeastSquares(deficient).has_value());
  EXPECT_THROW(solveLeastSquares(BandSystem{Eigen::MatrixXd::Ones(4, 2), Eigen::VectorXd::Ones(3)}),
               quarn::stitching::InvalidInputError);
}

TEST(ColourSamples, sortingOrdersEveryBandByTheFirstBandsTargets) {
  std::vector<BandSystem> bands(3);
  const double targets[] = {3.0, 1.0, 2.0, 0.5};
  for (std::size_t k = 0; k < bands.size(); ++k) {
    bands[k].A.resize(4, 2);
    bands[k].b.resize(4);
    for (Eigen::Index i = 0; i < 4; ++i) {
      // Row i of every band carries the same observation number i.
      bands[k].A(i, 0) = double(i);
      bands[k].A(i, 1) = 10.0 * double(k);
      bands[k].b(i) = k == 0 ? targets[i] : 100.0 * double(k) + double(i);
    }
  }
  quarn::colorbalance::sortSamplesByTarget(bands);
  const Eigen::Index expected[] = {3, 1, 2, 0};
  for (std::size_t k = 0; k < bands.size(); ++k) {
    SCOPED_TRACE(k);
    for (Eigen::Index i = 0; i < 4; ++i) {
      EXPECT_EQ(bands[k].A(i, 0), double(expected[i]));
      EXPECT_EQ(bands[k].A(i, 1), 10.0 * double(k));
      EXPECT_EQ(bands[k].b(i),
                k == 0 ? targets[expected[i]] : 100.0 * double(k) + double(expected[i]));
    }
  }
  std::vector<BandSystem> none;
  EXPECT_THROW(quarn::colorbalance::sortSamplesByTarget(none), quarn::stitching::InvalidInputError);
  std::vector<BandSystem> uneven = {
      BandSystem{Eigen::MatrixXd::Ones(3, 2), Eigen::VectorXd::Ones(3)},
      BandSystem{Eigen::MatrixXd::Ones(2, 2), Eigen::VectorXd::Ones(2)}};
  EXPECT_THROW(quarn::colorbalance::sortSamplesByTarget(uneven),
               quarn::stitching::InvalidInputError);
  EXPECT_EQ(uneven[0].b.size(), 3);  // nothing moved
}

}  // namespace
