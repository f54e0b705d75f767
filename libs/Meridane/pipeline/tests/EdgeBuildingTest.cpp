#include "Meridane/pipeline/graphBuilding/EdgeBuilding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <future>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <Eigen/Geometry>

#include "Common/utils/testing/FutureWait.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/fitting/HomographyDecomposition.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;

constexpr float kFocal = 1000.0f;
const Eigen::Vector2f kPrincipalPoint(500.0f, 400.0f);

Eigen::Matrix3d truth() {
  Eigen::Matrix3d h;
  h << 0.98, 0.03, 35.0, -0.02, 1.01, -12.0, 1e-5, -2e-5, 1.0;
  return h;
}

// What each synthetic match is.
enum class Kind { INLIER, OUTLIER, SHIFTED };

// Two nodes whose features match one to one: feature i of the second node
// carries the descriptor of feature i of the first with i bits flipped (i
// scaled down to at most 100 bits for more than 100 features, far below the
// distance of unrelated descriptors), so the matcher ranks the matches in
// feature order, the order PROSAC samples in. An inlier's second position is
// the first one through truth(), an outlier's is anywhere, a shifted one is
// off by 5 px in x and y (a symmetric transfer error of about 100 px^2).
struct Pair {
  graph::NodePayload first;
  graph::NodePayload second;
};

// Two nodes of the test's lens, without features.
Pair emptyPair() {
  Pair pair;
  for (graph::NodePayload* node : {&pair.first, &pair.second}) {
    node->focalLength = kFocal;
    node->principalPoint = kPrincipalPoint;
  }
  return pair;
}

features::Descriptor randomDescriptor(std::mt19937& engine) {
  std::bernoulli_distribution bit(0.5);
  features::Descriptor descriptor;
  for (std::size_t b = 0; b < features::kDescriptorBits; ++b) descriptor[b] = bit(engine);
  return descriptor;
}

// A match from `p` in the first frame to `q` in the second, whose second
// descriptor has its first `flips` bits flipped.
void addMatch(Pair& pair, const features::Descriptor& descriptor, const Eigen::Vector2d& p,
              const Eigen::Vector2d& q, std::size_t flips, float scale) {
  features::Feature a;
  a.descriptor = descriptor;
  a.x = static_cast<float>(p.x());
  a.y = static_cast<float>(p.y());
  a.scale = scale;
  features::Feature b = a;
  for (std::size_t k = 0; k < flips; ++k) b.descriptor.flip(k);
  b.x = static_cast<float>(q.x());
  b.y = static_cast<float>(q.y());
  pair.first.features.push_back(a);
  pair.second.features.push_back(b);
}

Pair makePair(const std::vector<Kind>& kinds, float scale = 1.0f, bool samePlace = false) {
  std::mt19937 engine(7);
  std::uniform_real_distribution<double> pixel(0.0, 1000.0);
  Pair pair = emptyPair();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const features::Descriptor descriptor = randomDescriptor(engine);
    const Eigen::Vector2d p =
        samePlace ? Eigen::Vector2d(300.0, 300.0) : Eigen::Vector2d(pixel(engine), pixel(engine));
    Eigen::Vector2d q = (truth() * p.homogeneous()).hnormalized();
    if (kinds[i] == Kind::OUTLIER) q = {pixel(engine), pixel(engine)};
    if (kinds[i] == Kind::SHIFTED) q += Eigen::Vector2d(5.0, 5.0);
    addMatch(pair, descriptor, p, q, i * 100 / std::max<std::size_t>(kinds.size(), 100), scale);
  }
  return pair;
}

std::vector<Kind> inliers(std::size_t n) { return std::vector<Kind>(n, Kind::INLIER); }

// `count` matches of which `inlierCount` are inliers, spread evenly over the
// ranking so that every prefix has about the same inlier ratio.
std::vector<Kind> spread(std::size_t count, std::size_t inlierCount) {
  std::vector<Kind> kinds(count, Kind::OUTLIER);
  for (std::size_t k = 0; k < inlierCount; ++k) kinds[k * count / inlierCount] = Kind::INLIER;
  return kinds;
}

Eigen::Matrix3d calibrated(const Eigen::Matrix3d& pixels) {
  return fitting::getEuclideanHomography(pixels, kFocal, kFocal, kPrincipalPoint, kPrincipalPoint);
}

Eigen::Matrix3d normalised(const Eigen::Matrix3d& h) { return h / h(2, 2); }

TEST(BuildEdge, estimatorCasesOverSyntheticMatches) {
  struct Case {
    const char* what;
    std::vector<Kind> kinds;
    bool samePlace;
    bool kept;
    std::size_t inliers;
    const char* message;  // a line that must be logged
    LogLevel level;
    std::size_t times = 1;  // how often
  };
  const Case cases[] = {
      {"9 matches", inliers(9), false, false, 0, "INFO: Unable to find matches\n", LogLevel::INFO},
      {"10 matches", inliers(10), false, true, 0,
       "INFO: Unable to find homography from RANSAC from 10 matches\n", LogLevel::INFO},
      {"19 matches", inliers(19), false, true, 0,
       "INFO: Unable to find homography from RANSAC from 19 matches\n", LogLevel::INFO},
      {"all consistent: B(1) = 20", inliers(40), false, true, 40,
       "DEBUG: Ransac (PROSAC) converged in 20 iterations and got 40 inliers out of 40 samples",
       LogLevel::DEBUG},
      {"24 % inliers", spread(100, 24), false, true, 0, "DEBUG: Ransac reached maxIter 1500\n",
       LogLevel::DEBUG},
      // by the homography's estimator and again by the narrow band's
      {"identical first points", inliers(30), true, true, 0, "INFO: Ransac estimation failed!\n",
       LogLevel::INFO, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Pair pair = makePair(c.kinds, 1.0f, c.samePlace);
    graph::EdgePayload edge;
    edge.homography(0, 0) = 42.0;  // shows whether the edge was written
    const LogCapture log(LogLevel::DEBUG);
    ASSERT_EQ(buildEdge(pair.first, pair.second, edge), c.kept);
    std::size_t found = 0;
    for (const std::string& line : log.texts(c.level)) {
      found += line.rfind(c.message, 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(found, c.times) << c.message;
    if (!c.kept) {
      EXPECT_EQ(edge.homography(0, 0), 42.0);
      EXPECT_TRUE(edge.matches.empty());
      continue;
    }
    EXPECT_EQ(edge.matches.size(), c.kinds.size());
    for (std::size_t i = 0; i < edge.matches.size(); ++i) {
      EXPECT_EQ(edge.matches[i], graph::EdgePayload::Match(i, i));
    }
    EXPECT_EQ(edge.inlierMatches.size(), c.inliers);
    const Eigen::Matrix3d expected = c.inliers > 0 ? truth() : Eigen::Matrix3d::Identity();
    EXPECT_LT((normalised(edge.homography) - normalised(calibrated(expected))).norm(), 1e-6);
  }
}

constexpr double kBandTurnRad = 0.02;

Eigen::Matrix3d bandMap(double shiftPx, double scale, double turnRad) {
  Eigen::Matrix3d secondFromFirst;
  secondFromFirst << scale * std::cos(turnRad), -scale * std::sin(turnRad), -shiftPx,
      scale * std::sin(turnRad), scale * std::cos(turnRad), 0.0, 0.0, 0.0, 1.0;
  return secondFromFirst;
}

// Two frames of 1000 x 800 px that meet in a band: the second frame's pixels
// are the first's turned by `turnRad`, scaled by `scale` and shifted by
// `shiftPx` along x. `consistent` matches lie on the ground both frames see,
// inside the band; `chanceInside` chance matches fall inside the band too and
// `chanceElsewhere` anywhere in the two frames, ranked among the consistent
// ones.
Pair makeBandPair(double shiftPx, std::size_t consistent, std::size_t chanceInside,
                  std::size_t chanceElsewhere, double scale = 1.0, double turnRad = kBandTurnRad) {
  const double width = 2.0 * kPrincipalPoint.x();
  const double height = 2.0 * kPrincipalPoint.y();
  const Eigen::Matrix3d secondFromFirst = bandMap(shiftPx, scale, turnRad);
  std::mt19937 engine(11);
  std::uniform_real_distribution<double> band(shiftPx + 20.0, width - 20.0);
  std::uniform_real_distribution<double> across(20.0, height - 20.0);
  std::uniform_real_distribution<double> anywhere(0.0, width);
  std::uniform_real_distribution<double> shortSide(0.0, height);
  Pair pair = emptyPair();
  const std::size_t total = consistent + chanceInside + chanceElsewhere;
  std::vector<Kind> kinds;
  for (std::size_t k = 0; k < total; ++k) {
    kinds.push_back(k < consistent ? Kind::INLIER : Kind::OUTLIER);
  }
  std::shuffle(kinds.begin(), kinds.end(), engine);
  std::size_t insideLeft = chanceInside;
  for (std::size_t i = 0; i < total; ++i) {
    const features::Descriptor descriptor = randomDescriptor(engine);
    Eigen::Vector2d p(band(engine), across(engine));
    Eigen::Vector2d q = (secondFromFirst * p.homogeneous()).hnormalized();
    if (kinds[i] == Kind::OUTLIER) {
      if (insideLeft > 0) {
        --insideLeft;
        const Eigen::Vector2d other(band(engine), across(engine));
        q = (secondFromFirst * other.homogeneous()).hnormalized();
      } else {
        p = {anywhere(engine), shortSide(engine)};
        q = {anywhere(engine), shortSide(engine)};
      }
    }
    addMatch(pair, descriptor, p, q, i, 1.0f);
  }
  return pair;
}

// Frames that meet in a narrow band hold few consistent matches among many
// chance ones: judged inside the overlap a similarity predicts, enough of
// them join the pair; a wide overlap, too few matches, chance matches inside
// the band or a change of scale leave it to the homography's own test.
TEST(BuildEdge, framesMeetingInANarrowBandAreJoinedByTheMatchesInside) {
  struct Case {
    const char* what;
    double shiftPx;  // of 1000 px: 900 leaves a band of a tenth
    std::size_t consistent, chanceInside, chanceElsewhere;
    double scale;
    std::size_t inliers;  // 0: the identity
  };
  const Case cases[] = {
      {"a tenth shared, 15 consistent of 45", 900.0, 15, 0, 30, 1.0, 15},
      {"a tenth shared, 12 consistent of 45", 900.0, 12, 0, 33, 1.0, 12},
      {"a tenth shared, 11 consistent", 900.0, 11, 0, 34, 1.0, 0},
      {"a tenth shared, as many chance matches inside", 900.0, 15, 12, 18, 1.0, 0},
      {"half shared", 500.0, 15, 0, 30, 1.0, 0},
      {"the second frame 1.6 times closer", 900.0, 15, 0, 30, 1.6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Pair pair =
        makeBandPair(c.shiftPx, c.consistent, c.chanceInside, c.chanceElsewhere, c.scale);
    graph::EdgePayload edge;
    ASSERT_TRUE(buildEdge(pair.first, pair.second, edge));
    EXPECT_EQ(edge.inlierMatches.size(), c.inliers);
    const Eigen::Matrix3d expected =
        c.inliers > 0 ? bandMap(c.shiftPx, c.scale, kBandTurnRad) : Eigen::Matrix3d::Identity();
    EXPECT_LT((normalised(edge.homography) - normalised(calibrated(expected))).norm(), 1e-6);
  }
}

// The sample draws that stop short: one per iteration until 0.8 x 1500.
TEST(BuildEdge, identicalPointsGiveUpAfter1200ShortSamples) {
  const Pair pair = makePair(inliers(30), 1.0f, true);
  graph::EdgePayload edge;
  const LogCapture log(LogLevel::DEBUG);
  ASSERT_TRUE(buildEdge(pair.first, pair.second, edge));
  EXPECT_EQ(log.count(LogLevel::DEBUG, "Could not find enough valid samples [4] out of ") +
                log.count(LogLevel::DEBUG, "Samples exceeded maximum number of rejected indices"),
            1200u);
}

// The threshold is three times the summed uncertainty of a match's two
// features: 6 px at full resolution, 12 px for features of half-size images.
// The shifted matches stay out of even the widened threshold of the local
// optimisation (sqrt(2) x 6 px) at full resolution.
TEST(BuildEdge, theInlierThresholdFollowsThePositionalUncertainty) {
  std::vector<Kind> kinds = inliers(30);
  kinds.insert(kinds.end(), 10, Kind::SHIFTED);
  for (const auto& [scale, uncertainty, inlierCount] :
       {std::tuple{1.0f, "2", 30u}, std::tuple{2.0f, "4", 40u}}) {
    SCOPED_TRACE(scale);
    const Pair pair = makePair(kinds, scale);
    graph::EdgePayload edge;
    const LogCapture log(LogLevel::DEBUG);
    ASSERT_TRUE(buildEdge(pair.first, pair.second, edge));
    EXPECT_EQ(log.count(LogLevel::DEBUG,
                        std::string("Average uncertainty is ") + uncertainty + " pixels."),
              1u);
    EXPECT_EQ(edge.inlierMatches.size(), inlierCount);
  }
}

TEST(BuildEdge, appendsToWhatTheEdgeHolds) {
  const Pair pair = makePair(inliers(25));
  graph::EdgePayload edge;
  edge.matches = {{100, 200}};
  edge.inlierMatches = {{100, 200}};
  ASSERT_TRUE(buildEdge(pair.first, pair.second, edge));
  EXPECT_EQ(edge.matches.size(), 26u);
  EXPECT_EQ(edge.inlierMatches.size(), 26u);
  EXPECT_EQ(edge.matches.front(), graph::EdgePayload::Match(100, 200));
}

bool sameEdge(const graph::EdgePayload& a, const graph::EdgePayload& b) {
  return a.homography == b.homography && a.inlierMatches == b.inlierMatches &&
         a.matches == b.matches;
}

TEST(BuildEdge, thePairGivesTheSameEdgeTwiceAndOnOtherThreads) {
  const Pair pair = makePair(spread(200, 120));
  graph::EdgePayload once;
  ASSERT_TRUE(buildEdge(pair.first, pair.second, once));
  ASSERT_GE(once.inlierMatches.size(), 100u);
  graph::EdgePayload twice;
  ASSERT_TRUE(buildEdge(pair.first, pair.second, twice));
  EXPECT_TRUE(sameEdge(once, twice));

  std::vector<std::future<graph::EdgePayload>> threads;
  for (int t = 0; t < 4; ++t) {
    threads.push_back(std::async(std::launch::async, [&pair] {
      graph::EdgePayload edge;
      buildEdge(pair.first, pair.second, edge);
      return edge;
    }));
  }
  for (auto& thread : threads) {
    EXPECT_TRUE(sameEdge(once, quarn::testing::getWithin(thread, "edge building")));
  }
}

}  // namespace
}  // namespace quarn::pipeline
