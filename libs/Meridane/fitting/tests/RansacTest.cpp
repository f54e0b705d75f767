/*
 * Runs ransac from end to end with the plane and homography models, and checks both the result and
 * the way it was reached, which is read from captured log lines. The generators have fixed seeds,
 * so inlier lists and iteration counts can be compared exactly. The plane tests go through one
 * helper that starts each run with a new generator and model. The last test calls ransac itself on
 * ranked matches and holds the outcome against OpenCV's estimate.
 */
#include "Meridane/fitting/ransac/Ransac.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>
#include <Eigen/Geometry>
#include <opencv2/calib3d.hpp>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/fitting/ransac/HomographyModel.h"
#include "Meridane/fitting/ransac/PlaneModel.h"

namespace quarn::fitting {
namespace {

using log::LogLevel;

std::vector<Eigen::Vector3d> pointsOnPlane(std::mt19937& engine, int count) {
  std::uniform_real_distribution<double> coordinate(-10.0, 10.0);
  std::vector<Eigen::Vector3d> points;
  for (int i = 0; i < count; ++i) points.emplace_back(coordinate(engine), coordinate(engine), 1.0);
  return points;
}

// Heights start at 5, at least 4 above the plane z = 1 and far outside the threshold of 0.01, so
// no outlier can pass as an inlier. They are appended, which leaves the plane points at the front
// with their indices unchanged.
void addOutliers(std::mt19937& engine, int count, std::vector<Eigen::Vector3d>& points) {
  std::uniform_real_distribution<double> coordinate(-10.0, 10.0);
  std::uniform_real_distribution<double> height(5.0, 50.0);
  for (int i = 0; i < count; ++i) {
    points.emplace_back(coordinate(engine), coordinate(engine), height(engine));
  }
}

struct RunResult {
  bool converged;
  PlaneModel model;
  std::vector<std::uint64_t> inliers;
};

RunResult runPlane(const std::vector<Eigen::Vector3d>& points, std::uint64_t maxIterations = 1500,
                   int localOptimisation = 1, bool prosac = false) {
  // Seeded anew on each call, so a run depends only on its arguments and not on the runs before
  // it.
  std::mt19937 engine(0);
  RunResult result{false, PlaneModel{}, {}};
  result.converged = ransac(engine, result.model, points, 0.01, result.inliers, localOptimisation,
                            prosac, 20, maxIterations, 0.995);
  return result;
}

class RansacTest : public ::testing::Test {
 protected:
  // Makes the test data only; the runs have their own generator. GoogleTest builds a new fixture
  // for each test, so the data do not depend on test order.
  std::mt19937 m_engine{42};
  testing::LogCapture m_log{LogLevel::DEBUG};
};

TEST_F(RansacTest, ThreeCoplanarPointsConvergeAtTheMinimumIterations) {
  // Any valid sample gives the plane z = 2 with all three points as inliers, yet the run still
  // does the minimum of 20 iterations.
  const RunResult result = runPlane({{0, 0, 2}, {1, 0, 2}, {0, 1, 2}});
  ASSERT_TRUE(result.converged);
  EXPECT_EQ(result.inliers, (std::vector<std::uint64_t>{0, 1, 2}));
  EXPECT_NEAR((result.model.getParameters() - Eigen::Vector4d(0, 0, 1, 2)).norm(), 0.0, 1e-12);
  EXPECT_EQ(m_log.count(LogLevel::DEBUG,
                        "Ransac converged in 20 iterations and got 3 inliers out of 3 samples"),
            1u);
}

TEST_F(RansacTest, CollinearPointsExhaustThePool) {
  // The only possible triple lies on one line, so a sample can never be completed and the run ends
  // without a model.
  const RunResult result = runPlane({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
  EXPECT_FALSE(result.converged);
  EXPECT_TRUE(result.inliers.empty());
  EXPECT_EQ(m_log.count(LogLevel::DEBUG, "Could not find enough valid samples [3] out of 3"), 1u);
  EXPECT_EQ(m_log.texts(LogLevel::INFO),
            std::vector<std::string>{"INFO: Ransac estimation failed!\n"});
}

TEST_F(RansacTest, HalfInliersStopAtTheAdaptiveBound) {
  std::vector<Eigen::Vector3d> points = pointsOnPlane(m_engine, 50);
  addOutliers(m_engine, 50, points);
  const RunResult result = runPlane(points);
  ASSERT_TRUE(result.converged);
  // The 50 plane points were added first, so the inliers must be exactly the indices 0 to 49.
  std::vector<std::uint64_t> expected(50);
  for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = i;
  EXPECT_EQ(result.inliers, expected);
  // trunc(-5 / log(1 - 0.5^3)) = 37
  EXPECT_EQ(
      m_log.count(LogLevel::DEBUG, "converged in 37 iterations and got 50 inliers out of 100"), 1u);
}

TEST_F(RansacTest, FewInliersFailAtTheMaximumEvenWithTheRightPlane) {
  // 149 of 1000 points on the plane: the confidence can never be reached.
  std::vector<Eigen::Vector3d> points = pointsOnPlane(m_engine, 149);
  addOutliers(m_engine, 851, points);
  // By the formula of the previous test, 0.149^3 is about 0.00331, which asks for about 1509
  // iterations, just over the maximum of 1500. With 150 plane points it would be about 1479 and
  // within reach.
  const RunResult result = runPlane(points);
  EXPECT_FALSE(result.converged);
  EXPECT_TRUE(result.inliers.empty());
  EXPECT_EQ(m_log.texts(LogLevel::DEBUG).back(), "DEBUG: Ransac reached maxIter 1500\n");
}

TEST_F(RansacTest, BoundaryArgumentsFailWithoutSampling) {
  struct Case {
    std::size_t pointCount;
    std::uint64_t maxIterations;
    std::size_t debugLines;
  };
  // Two points are too few for a plane and fail without a debug line. A maximum of 1 or 0 gives
  // one line, and both report the maximum as 1.
  for (const Case& c : {Case{2, 1500, 0}, Case{10, 1, 1}, Case{10, 0, 1}}) {
    // The capture lasts for the whole test, so lines from the previous case would otherwise be
    // counted again.
    m_log.clear();
    const std::vector<Eigen::Vector3d> points =
        pointsOnPlane(m_engine, static_cast<int>(c.pointCount));
    EXPECT_FALSE(runPlane(points, c.maxIterations).converged);
    const std::vector<std::string> debug = m_log.texts(LogLevel::DEBUG);
    ASSERT_EQ(debug.size(), c.debugLines) << c.pointCount << " " << c.maxIterations;
    if (!debug.empty()) {
      EXPECT_EQ(debug.front(), "DEBUG: Ransac reached maxIter 1\n");
    }
  }
}

TEST_F(RansacTest, EveryOptimisationModeAndSamplerFindsThePlane) {
  // The plane points come first, so the list is already ordered best first for the PROSAC cases.
  std::vector<Eigen::Vector3d> points = pointsOnPlane(m_engine, 80);
  addOutliers(m_engine, 20, points);
  struct Case {
    int localOptimisation;
    bool prosac;
  };
  for (const Case& c :
       {Case{1, false}, Case{0, false}, Case{2, false}, Case{1, true}, Case{0, true}}) {
    const RunResult result = runPlane(points, 1500, c.localOptimisation, c.prosac);
    ASSERT_TRUE(result.converged) << c.localOptimisation << " " << c.prosac;
    EXPECT_EQ(result.inliers.size(), 80u);
    EXPECT_NEAR((result.model.getParameters() - Eigen::Vector4d(0, 0, 1, 1)).norm(), 0.0, 1e-9);
  }
  // Two of the five cases ask for PROSAC, and the log is not cleared between them.
  EXPECT_GE(m_log.count(LogLevel::DEBUG, "Ransac (PROSAC) converged in "), 2u);
}

TEST_F(RansacTest, ProsacHomographyAgreesWithOpenCv) {
  Eigen::Matrix3d truth;
  truth << 0.9, 0.08, 40.0, -0.05, 1.1, -25.0, 1e-4, -5e-5, 1.0;
  std::uniform_real_distribution<double> pixel(0.0, 1000.0);
  std::normal_distribution<double> noise(0.0, 0.3);
  std::uniform_real_distribution<double> quality(0.0, 1.0);
  struct Scored {
    double quality;
    HomographyModel::Pair match;
    bool inlier;
  };
  std::vector<Scored> scored;
  for (int i = 0; i < 300; ++i) {
    const Eigen::Vector2d first(pixel(m_engine), pixel(m_engine));
    // Six of every ten matches follow the true map, which makes 180 of 300, the inlier count
    // expected below.
    const bool inlier = i % 10 < 6;
    Eigen::Vector2d second = (truth * first.homogeneous()).hnormalized();
    second += inlier ? Eigen::Vector2d(noise(m_engine), noise(m_engine))
                     : Eigen::Vector2d(pixel(m_engine) - 500.0, pixel(m_engine) - 500.0);
    // Good matches tend to rank higher, as the matcher's distance order does.
    scored.push_back({quality(m_engine) + (inlier ? 0.5 : 0.0), {first, second}, inlier});
  }
  // PROSAC reads the order of the matches as their ranking, so the sort must come before the lists
  // are built. Afterwards scored, matches, from and to share one index, which lets the inliers of
  // both estimators be compared and looked up in scored.
  std::sort(scored.begin(), scored.end(),
            [](const Scored& a, const Scored& b) { return a.quality > b.quality; });
  HomographyModel::Points matches;
  std::vector<cv::Point2d> from;
  std::vector<cv::Point2d> to;
  for (const Scored& s : scored) {
    matches.push_back(s.match);
    from.emplace_back(s.match.first.x(), s.match.first.y());
    to.emplace_back(s.match.second.x(), s.match.second.y());
  }

  std::mt19937 engine(0);
  HomographyModel model;
  std::vector<std::uint64_t> inliers;
  const double threshold = 2.0;
  ASSERT_TRUE(ransac(engine, model, matches, threshold, inliers, 1, true, 20, 1000, 0.995));
  ASSERT_EQ(m_log.count(LogLevel::DEBUG, "Ransac (PROSAC) converged in "), 1u);

  cv::Mat cvMask;
  const cv::Mat reference = cv::findHomography(from, to, cv::RANSAC, threshold, cvMask);
  ASSERT_FALSE(reference.empty());
  std::vector<std::uint64_t> cvInliers;
  for (int i = 0; i < cvMask.rows; ++i) {
    // Walking the mask in order yields ascending indices, which set_intersection requires of both
    // its inputs.
    if (cvMask.at<unsigned char>(i)) cvInliers.push_back(static_cast<std::uint64_t>(i));
  }
  std::size_t trueInliers = 0;
  for (const std::uint64_t i : inliers) trueInliers += scored[i].inlier ? 1 : 0;
  // No chosen match is an outlier, and with 180 chosen no true one is missing.
  EXPECT_EQ(trueInliers, inliers.size());
  EXPECT_EQ(inliers.size(), 180u);
  std::vector<std::uint64_t> common;
  std::set_intersection(inliers.begin(), inliers.end(), cvInliers.begin(), cvInliers.end(),
                        std::back_inserter(common));
  // OpenCV applies the threshold to its own reprojection error and fits its own matrix, so the two
  // sets may differ in a few matches near the bound.
  EXPECT_GE(common.size(), 175u);

  // Compares where nine points spread over the 1000 pixel square land, rather than the matrix
  // entries, whose size says little about the distance in pixels.
  for (const double x : {0.0, 500.0, 1000.0}) {
    for (const double y : {0.0, 500.0, 1000.0}) {
      const cv::Mat p = reference * (cv::Mat_<double>(3, 1) << x, y, 1.0);
      const Eigen::Vector2d cvMapped(p.at<double>(0) / p.at<double>(2),
                                     p.at<double>(1) / p.at<double>(2));
      const Eigen::Vector2d mapped = (model.homography() * Eigen::Vector3d(x, y, 1)).hnormalized();
      EXPECT_LT((mapped - cvMapped).norm(), 0.5) << x << " " << y;
    }
  }
}

}  // namespace
}  // namespace quarn::fitting
