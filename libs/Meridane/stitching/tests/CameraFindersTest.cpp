/*
 * Checks the searches that pick the cameras nearest to a ground point: a two-dimensional tree over
 * camera centres, and a ranking by distance to the cameras' viewing axes. The tests build cameras
 * from bare positions, turn them into centre or axis lists, and query a finder through a query
 * object obtained from that same finder. Camera ids equal positions in the input list, which lets
 * results be checked against the original coordinates. Distances returned by both finders are
 * squared, and so is the limit passed to the tree.
 */
#include "Meridane/stitching/include/stitching/CameraFinders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <random>
#include <stdexcept>

#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "SyntheticScene.h"

namespace {

using quarn::stitching::AxialCameraFinder;
using quarn::stitching::CameraCenter;
using quarn::stitching::CameraMap;
using quarn::stitching::TwoDTreeCameraFinder;
namespace testing = quarn::stitching::testing;

CameraMap camerasAt(const std::vector<Eigen::Vector3d>& positions) {
  std::vector<testing::CameraSetup> setups;
  for (const Eigen::Vector3d& position : positions) {
    testing::CameraSetup setup;
    setup.position = position;
    setups.push_back(setup);
  }
  return testing::makeCameras(setups);
}

// Takes each camera in the map whether enabled or not, unlike getCameraCenters, which leaves
// disabled ones out. Tests that need a disabled camera inside the tree depend on this difference.
std::vector<CameraCenter> centersOf(const CameraMap& cameras) {
  std::vector<CameraCenter> centers;
  for (const auto& [id, camera] : cameras) centers.emplace_back(id, camera->adjustedLocation());
  return centers;
}

// With camera 1 disabled, the lists close up while the ids do not: the second entry carries id 2.
TEST(CameraFinders, theListsHoldTheEnabledCamerasInIdOrderAndTheDsmRefusesImageCenters) {
  CameraMap cameras = camerasAt({{1, 2, 50}, {3, 4, 60}, {5, 6, 70}});
  cameras.at(1)->setDisabled();
  const quarn::stitching::DsmGroundModel model({}, cameras, Eigen::Matrix3d::Identity(), {});
  const auto centers = quarn::stitching::getCameraCenters(cameras, model, true);
  ASSERT_EQ(centers.size(), 2u);
  EXPECT_EQ(centers[0].first, 0u);
  EXPECT_EQ(centers[1].first, 2u);
  EXPECT_EQ(centers[1].second, Eigen::Vector3d(5, 6, 70));
  // The inner handler checks the message and rethrows, so that the outer check still sees the
  // exception and its type.
  EXPECT_THROW(
      {
        try {
          quarn::stitching::getCameraCenters(cameras, model, false);
        } catch (const quarn::stitching::InvalidInputError& error) {
          EXPECT_STREQ(error.what(), "Image center projection not supported for DSM model");
          throw;
        }
      },
      quarn::stitching::InvalidInputError);

  const auto axes = quarn::stitching::getCameraAxes(cameras);
  ASSERT_EQ(axes.size(), 2u);
  // a nadir camera looks straight down
  EXPECT_TRUE(axes[1].axis.isApprox(-Eigen::Vector3d::UnitZ(), 1e-12));
  EXPECT_EQ(axes[1].center, Eigen::Vector3d(5, 6, 70));
}

// Even without cameras the tree holds one node, an empty root leaf, so a search has somewhere to
// start and comes back with nothing.
TEST(CameraFinders, anEmptyMapFindsNothingAndHasNoSpacing) {
  const CameraMap cameras;
  const TwoDTreeCameraFinder finder(centersOf(cameras));
  auto query = finder.makeQuery();
  EXPECT_TRUE(finder.findNearestCameras(query, {0, 0}, 5, DBL_MAX).empty());
  EXPECT_EQ(finder.tree().nodes().size(), 1u);
  EXPECT_EQ(quarn::stitching::getMeanNearestCameraDistance(cameras, {}, finder), 0.0);
  const AxialCameraFinder axial(quarn::stitching::getCameraAxes(cameras), {});
  auto axialQuery = axial.makeQuery();
  EXPECT_TRUE(axial.findNearestCameras(axialQuery, {0, 0, 0}, 25).empty());
}

TEST(CameraFinders, theTreeSplitsAsItsLeavesAllow) {
  struct Case {
    const char* name;
    std::vector<Eigen::Vector3d> positions;
    std::size_t nodes;
    double split;  // of the root, when split
  };
  std::vector<Eigen::Vector3d> line;
  for (int i = 0; i < 9; ++i) line.emplace_back(10.0 * i, 0.0, 50.0);
  std::vector<Eigen::Vector3d> xs;
  // Ranks 4 and 5, counted from 0, both hold x = 0, so the split falls at 0 and no camera lies
  // strictly below it. The y values reach only 3.5 against 9 in x, which keeps x the wider axis.
  const double x[] = {0, 0, 0, 0, 0, 0, 5, 9};
  for (int i = 0; i < 8; ++i) xs.emplace_back(x[i], 0.5 * i, 50.0);
  const std::vector<Case> cases = {
      {"eight at one place", std::vector<Eigen::Vector3d>(8, {3, 3, 50}), 1, 0.0},
      {"an empty left child undoes the split", xs, 1, 0.0},
      {"nine on a line split between ranks 4 and 5", line, 3, 45.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CameraMap cameras = camerasAt(c.positions);
    const TwoDTreeCameraFinder finder(centersOf(cameras));
    const auto& nodes = finder.tree().nodes();
    ASSERT_EQ(nodes.size(), c.nodes);
    if (c.nodes == 3) {
      EXPECT_EQ(nodes[0].split, c.split);
      EXPECT_EQ(nodes[nodes[0].left].count, 5u);
      EXPECT_EQ(nodes[nodes[0].right].count, 4u);
    }
    auto query = finder.makeQuery();
    // Asking for 20, more than any case holds, must return every camera, so none gets lost in a
    // split or an undone one.
    EXPECT_EQ(finder.findNearestCameras(query, {0, 0}, 20, DBL_MAX).size(), c.positions.size());
  }
}

// One query object serves all 200 trials, so results left over from an earlier search would show
// up as a mismatch. The fixed seed makes a failure repeatable.
TEST(CameraFinders, theTreeAnswersAsBruteForce) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(-500.0, 500.0);
  std::vector<Eigen::Vector3d> positions;
  for (int i = 0; i < 300; ++i) positions.emplace_back(coordinate(random), coordinate(random), 80);
  const CameraMap cameras = camerasAt(positions);
  const TwoDTreeCameraFinder finder(centersOf(cameras));
  auto query = finder.makeQuery();
  for (int trial = 0; trial < 200; ++trial) {
    const Eigen::Vector2d point(coordinate(random), coordinate(random));
    // k runs from 1 to 30, and even trials add a limit of 150 m, squared like the distances, so
    // that either the count or the limit may end the list.
    const unsigned long k = 1 + trial % 30;
    const double limit = trial % 2 ? DBL_MAX : 150.0 * 150.0;
    std::vector<double> expected;
    for (const Eigen::Vector3d& position : positions) {
      const double squared = (position.head<2>() - point).squaredNorm();
      if (squared < limit) expected.push_back(squared);
    }
    std::sort(expected.begin(), expected.end());
    expected.resize(std::min<std::size_t>(expected.size(), k));
    const auto& found = finder.findNearestCameras(query, point, k, limit);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      // Exact equality works because both sides evaluate the same squared difference. Only
      // distances are compared by rank; the id is then checked by recomputing its distance, so
      // ties may come in either order.
      EXPECT_EQ(found[i].first, expected[i]);
      EXPECT_EQ((positions[found[i].second].head<2>() - point).squaredNorm(), found[i].first);
    }
  }
  // the limit is strict
  const double exact = (positions[0].head<2>() - Eigen::Vector2d(0, 0)).squaredNorm();
  // The limit equals camera 0's own squared distance and k covers all 300 cameras, so the limit
  // alone must keep that camera out.
  for (const auto& [squared, id] : finder.findNearestCameras(query, {0, 0}, 300, exact))
    EXPECT_LT(squared, exact);
}

TEST(CameraFinders, theAxialFinderRanksByAxisDistanceAndKeepsTenTimesK) {
  // For k = 25 the finder keeps up to 250 candidates: 300 cameras are cut to that, while 100 are
  // all returned.
  for (const auto& [count, expected] :
       std::vector<std::pair<int, std::size_t>>{{300, 250}, {100, 100}}) {
    std::vector<Eigen::Vector3d> positions;
    for (int i = 0; i < count; ++i) positions.emplace_back(i, 0.0, 50.0);
    const CameraMap cameras = camerasAt(positions);
    const AxialCameraFinder finder(quarn::stitching::getCameraAxes(cameras), {});
    auto query = finder.makeQuery();
    const auto& found = finder.findNearestCameras(query, {20.2, 0.0, -30.0}, 25);
    ASSERT_EQ(found.size(), expected);
    // vertical axes: the distance is the horizontal one, on both sides of the camera
    EXPECT_EQ(found[0].first, 20u);
    // Camera 20 stands 0.2 m from the query, and 0.2 squared is 0.04; camera 21 comes next with
    // 0.64.
    EXPECT_NEAR(found[0].second, 0.04, 1e-9);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(),
                               [](const auto& a, const auto& b) { return a.second < b.second; }));
    // A NaN coordinate gives distances that cannot be ordered, so the finder returns nothing
    // instead of an arbitrary ranking.
    EXPECT_TRUE(finder.findNearestCameras(query, {NAN, 0.0, 0.0}, 25).empty());
  }
}

// The first two cameras are 5 m apart in plan and are each other's nearest. The third is about
// 97.08 m from the second, so the mean is about 35.7 m.
TEST(CameraFinders, theMeanSpacingSkipsDisabledAndLoneCameras) {
  CameraMap cameras = camerasAt({{0, 0, 50}, {3, 4, 50}, {100, 0, 50}});
  const auto centers = centersOf(cameras);
  const TwoDTreeCameraFinder finder(centers);
  // the third camera's nearest is the second
  const double third = (Eigen::Vector2d(100, 0) - Eigen::Vector2d(3, 4)).norm();
  EXPECT_NEAR(quarn::stitching::getMeanNearestCameraDistance(cameras, centers, finder),
              (5.0 + 5.0 + third) / 3.0, 1e-12);
  cameras.at(2)->setDisabled();  // still in the tree
  // The disabled camera is left out of both sum and count: (5 + 5) / 2.
  EXPECT_NEAR(quarn::stitching::getMeanNearestCameraDistance(cameras, centers, finder), 5.0, 1e-12);

  const CameraMap lone = camerasAt({{7, 7, 50}});
  const TwoDTreeCameraFinder loneFinder(centersOf(lone));
  // A single camera has no neighbour other than itself, and the mean over nothing is reported as
  // 0.
  EXPECT_EQ(quarn::stitching::getMeanNearestCameraDistance(lone, centersOf(lone), loneFinder), 0.0);
  // The centres name ids that the empty map lacks, which throws; an empty map with empty centres
  // returned 0 above.
  EXPECT_THROW(quarn::stitching::getMeanNearestCameraDistance({}, centers, finder),
               std::out_of_range);
}

}  // namespace
