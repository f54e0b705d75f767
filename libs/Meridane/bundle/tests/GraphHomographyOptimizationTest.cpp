/*
 * Checks the refinement of camera rotations from the homographies of matched pairs, first the
 * residual alone, then the whole optimisation. The residual tests build an error term from two
 * known poses and look at its values and derivatives. The fixture lays out a camera grid, gives
 * each edge the homography its true poses imply, keeps a copy as truth and then disturbs the
 * rotations. Its tests run the optimisation on the disturbed graph and compare with the truth,
 * with OpenCV or with the state before.
 */
#include "Meridane/bundle/include/bundle/graphHomographyOptimization.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <ceres/ceres.h>
#include <ceres/gradient_checker.h>
#include <Eigen/Core>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle {
namespace {

using detail::RotationTranslationError;
using quarn::testing::LogCapture;

// Hills of up to 6 m, so that the matches also fix an essential matrix.
double hills(double x, double y) { return 6.0 * std::sin(x / 20.0) * std::cos(y / 15.0); }

// The homography between the normalised image coordinates of two cameras
// induced by the mean ground z = 0, as graph building stores it.
Eigen::Matrix3d groundHomography(const graph::NodePayload& first,
                                 const graph::NodePayload& second) {
  // A point X1 in the first camera's frame becomes R2^T (R1 X1 + p1 - p2) in the second's. On the
  // ground normal1 . X1 / distance1 is 1, so the shift can be multiplied by it and the whole
  // becomes one matrix. The normal points up, towards the camera, hence the negative distance:
  // -100 for a camera 100 m up.
  const Eigen::Matrix3d r1 = first.orientation.toRotationMatrix();
  const Eigen::Matrix3d r2 = second.orientation.toRotationMatrix();
  const Eigen::Vector3d normal1 = r1.transpose() * Eigen::Vector3d::UnitZ();
  const double distance1 = -first.position.z();  // n . X = 0 in the first camera's frame
  const Eigen::Matrix3d h = r2.transpose() * r1 + r2.transpose() *
                                                      (first.position - second.position) *
                                                      normal1.transpose() / distance1;
  // A homography is defined up to scale; this fixes the last element at 1.
  return h / h(2, 2);
}

// The reading of the edge's homography that matches the true poses.
RotationTranslationError trueReading(const graph::NodePayload& first,
                                     const graph::NodePayload& second) {
  // Both parts are in the second camera's frame: the rotation takes directions from the first
  // camera into it, and the translation is the first camera's centre seen from the second.
  const Eigen::Quaterniond rotation = second.orientation.inverse() * first.orientation;
  const Eigen::Vector3d translation =
      second.orientation.inverse() * (first.position - second.position);
  return RotationTranslationError(first.position, second.position, translation, rotation);
}

Eigen::Vector3d evaluate(const RotationTranslationError& error, const Eigen::Quaterniond& qa,
                         const Eigen::Quaterniond& qb) {
  Eigen::Vector3d residual;
  // Eigen stores the coefficients as x, y, z, w, so the functor receives them in that order.
  EXPECT_TRUE(error(qa.coeffs().data(), qb.coeffs().data(), residual.data()));
  return residual;
}

TEST(RotationTranslationError, vanishesOnTheTruePosesWhicheverSignTheQuaternionsHave) {
  const graph::NodePayload a = scene::makeCamera({0, 0, 100}, scene::nadir(0.2));
  const graph::NodePayload b =
      scene::makeCamera({25, 10, 98}, scene::tilted(scene::nadir(0.25), {0.02, -0.03, 0}));
  const RotationTranslationError error = trueReading(a, b);
  // Negating all four coefficients describes the same rotation, so the residual must not change.
  const Eigen::Quaterniond flipped(-b.orientation.coeffs());
  for (const Eigen::Quaterniond& qb : {b.orientation, flipped}) {
    const Eigen::Vector3d residual = evaluate(error, a.orientation, qb);
    // The first residual is the rotation angle and the other two are angles between directions,
    // which therefore bottom out near 1.4e-5 rad instead of zero.
    EXPECT_NEAR(residual[0], 0.0, 1e-7);
    // The clamp keeps aligned directions at acos(0.9999999999).
    EXPECT_NEAR(residual[1], std::acos(0.9999999999), 1e-7);
    EXPECT_NEAR(residual[2], std::acos(0.9999999999), 1e-7);
  }
  // A turn of 0.3 rad gives 0.3 however the quaternion's sign falls.
  const Eigen::Quaterniond turned =
      b.orientation * Eigen::Quaterniond(Eigen::AngleAxisd(0.3, Eigen::Vector3d::UnitZ()));
  // Only the size of the angle is tested; its sign is left open.
  for (const Eigen::Quaterniond& qb : {turned, Eigen::Quaterniond(-turned.coeffs())}) {
    EXPECT_NEAR(std::abs(evaluate(error, a.orientation, qb)[0]), 0.3, 1e-9);
  }
}

TEST(RotationTranslationError, automaticDerivativesMatchNumericalOnes) {
  const graph::NodePayload a = scene::makeCamera({0, 0, 100}, scene::nadir(0.2));
  const graph::NodePayload b = scene::makeCamera({25, 10, 98}, scene::nadir(0.25));
  // The cost function takes ownership of the functor allocated here.
  const ceres::AutoDiffCostFunction<RotationTranslationError, 3, 4, 4> cost(
      new RotationTranslationError(trueReading(a, b)));
  const ceres::EigenQuaternionManifold manifold;
  // Each quaternion has four numbers but three degrees of freedom; with the manifolds the checker
  // also compares the derivatives along the directions a unit quaternion can move.
  const std::vector<const ceres::Manifold*> manifolds = {&manifold, &manifold};
  ceres::NumericDiffOptions numeric;
  numeric.ridders_relative_initial_step_size = 1e-6;
  const ceres::GradientChecker checker(&cost, &manifolds, numeric);
  // Away from the solution, where the angles are smooth.
  for (const Eigen::Vector3d& off :
       {Eigen::Vector3d(0.05, -0.02, 0.1), Eigen::Vector3d(-0.1, 0.04, -0.3)}) {
    // The two cameras turn by different amounts in opposite senses, so their relative rotation is
    // off as well.
    const Eigen::Quaterniond qa = scene::tilted(a.orientation, off);
    const Eigen::Quaterniond qb = scene::tilted(b.orientation, -0.5 * off);
    const double* blocks[] = {qa.coeffs().data(), qb.coeffs().data()};
    ceres::GradientChecker::ProbeResults results;
    EXPECT_TRUE(checker.Probe(blocks, 1e-6, &results)) << results.error_log;
  }
}

// Twelve nadir cameras 100 m over hills in three rows, each edge with the
// homography of the mean ground and matches; the rotations are turned off by
// up to a degree and a half.
class RelativeRotationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene::SceneOptions options;
    options.pointsPerEdge = 100;
    m_graph = scene::cameraGrid(3, 4, 25.0, 100.0, hills, options);
    for (auto& edge : m_graph.edges()) {
      // cameraGrid leaves the identity on every edge, which would say nothing about the poses.
      // This must run while the orientations are still the true ones.
      edge.payload.homography =
          groundHomography(m_graph.nodes()[edge.from].payload, m_graph.nodes()[edge.to].payload);
    }
    // Copied after the homographies are set and before the rotations are disturbed, so both graphs
    // share features, matches and edges and differ in orientation alone.
    m_truth = m_graph;
    for (auto& node : m_graph.nodes()) {
      const double i = static_cast<double>(node.id);
      // The angles vary with the id so that neighbours are turned differently; a turn common to
      // all would leave the relative rotations as they were. Camera 0, for instance, gets (0,
      // -0.015, 0.021) rad.
      node.payload.orientation = scene::tilted(
          node.payload.orientation,
          {0.02 * std::sin(i), -0.015 * std::cos(1.3 * i), 0.025 * std::sin(0.7 * i + 1.0)});
    }
  }

  std::set<std::uint64_t> all() const {
    std::set<std::uint64_t> ids;
    for (const auto& node : m_graph.nodes()) ids.insert(node.id);
    return ids;
  }

  // The relative rotation of an edge, in degrees, from its true one.
  double relativeErrorDegrees(const graph::CameraGraph::Edge& edge) const {
    // Takes directions from the first camera's frame to the second's. A world rotation applied to
    // both cameras cancels out, so the measure ignores a common turn of the graph.
    const auto relative = [](const graph::CameraGraph& g, const graph::CameraGraph::Edge& e) {
      return g.nodes()[e.to].payload.orientation.inverse() * g.nodes()[e.from].payload.orientation;
    };
    return relative(m_graph, edge).angularDistance(relative(m_truth, edge)) * 180.0 / M_PI;
  }

  graph::CameraGraph m_graph;
  graph::CameraGraph m_truth;
};

TEST_F(RelativeRotationTest, relativeRotationsAgreeWithRecoverPose) {
  double worstBefore = 0.0;
  for (const auto& edge : m_graph.edges()) {
    worstBefore = std::max(worstBefore, relativeErrorDegrees(edge));
  }
  // Makes sure the start is clearly wrong, or the bounds below could hold without any
  // optimisation.
  EXPECT_GT(worstBefore, 2.0);
  ASSERT_TRUE(optimizeGraphRelativeRotation(all(), m_graph, m_graph.edges().size(),
                                            RelativeRotationParameters()));
  for (const auto& edge : m_graph.edges()) {
    SCOPED_TRACE(edge.id);
    // The homographies hold only for the mean ground.
    EXPECT_LT(relativeErrorDegrees(edge), 0.3);
    // OpenCV's relative pose from the matches alone.
    const auto& first = m_truth.nodes()[edge.from].payload;
    const auto& second = m_truth.nodes()[edge.to].payload;
    std::vector<cv::Point2d> points1, points2;
    // A match holds indices into the two cameras' feature lists, the first camera's first.
    for (const auto& match : edge.payload.matches) {
      const auto& f1 = first.features[match.first];
      const auto& f2 = second.features[match.second];
      points1.emplace_back(f1.x, f1.y);
      points2.emplace_back(f2.x, f2.y);
    }
    const cv::Matx33d k(first.focalLength, 0, first.principalPoint.x(), 0, first.focalLength,
                        first.principalPoint.y(), 0, 0, 1);
    cv::Mat mask;
    // The scene has neither pixel noise nor outliers, so half a pixel is a wide enough inlier
    // threshold.
    const cv::Mat essential =
        cv::findEssentialMat(points1, points2, k, cv::RANSAC, 0.999, 0.5, mask);
    cv::Mat rotation, translation;
    cv::recoverPose(essential, points1, points2, k, rotation, translation, mask);
    Eigen::Matrix3d r;
    cv::cv2eigen(rotation, r);
    // recoverPose returns the rotation from the first camera to the second, so the relative
    // rotation is formed in the same direction.
    const Eigen::Quaterniond ours = m_graph.nodes()[edge.to].payload.orientation.inverse() *
                                    m_graph.nodes()[edge.from].payload.orientation;
    EXPECT_LT(ours.angularDistance(Eigen::Quaterniond(r)) * 180.0 / M_PI, 0.5);
  }
}

TEST_F(RelativeRotationTest, neighboursOutsideTheGivenCamerasHoldStill) {
  const graph::CameraGraph before = m_graph;
  ASSERT_TRUE(optimizeGraphRelativeRotation({5}, m_graph, m_graph.edges().size(),
                                            RelativeRotationParameters()));
  for (const auto& node : m_graph.nodes()) {
    SCOPED_TRACE(node.id);
    // Compared exactly: a camera that is held still must keep its coefficients bit for bit, and
    // camera 5 must not.
    const bool moved =
        node.payload.orientation.coeffs() != before.nodes()[node.id].payload.orientation.coeffs();
    EXPECT_EQ(moved, node.id == 5);
  }
}

TEST_F(RelativeRotationTest, nothingToRefineIsASuccess) {
  LogCapture log(log::LogLevel::INFO);
  EXPECT_TRUE(optimizeGraphRelativeRotation({}, m_graph, m_graph.edges().size(),
                                            RelativeRotationParameters()));
  // An edge count of zero leaves camera 5 without a usable edge, which ends the same way as an
  // empty set of cameras. The two calls together log the message four times.
  EXPECT_TRUE(optimizeGraphRelativeRotation({5}, m_graph, 0, RelativeRotationParameters()));
  EXPECT_EQ(log.count(log::LogLevel::INFO,
                      "Nothing to optimize during bundle adjustment. Cameras not connected."),
            4u);
  // An id that is not in the graph is an error, not a camera to be skipped.
  EXPECT_THROW(optimizeGraphRelativeRotation({99}, m_graph, 1, RelativeRotationParameters()),
               std::out_of_range);
}

TEST_F(RelativeRotationTest, resetRotationsStartsEveryGivenCameraLookingDown) {
  RelativeRotationParameters parameters;
  parameters.first.resetRotations = true;
  // Without iterations in either pass the solver cannot move the cameras, so the reset orientation
  // is what remains to be read.
  parameters.first.maxIter = 0;
  parameters.second.maxIter = 0;
  ASSERT_TRUE(optimizeGraphRelativeRotation({1, 2}, m_graph, m_graph.edges().size(), parameters));
  for (const std::uint64_t id : {1u, 2u}) {
    const Eigen::Quaterniond& q = m_graph.nodes()[id].payload.orientation;
    // In x, y, z, w order this is a half turn about the world x axis, which takes the camera's z
    // to world -z.
    EXPECT_NEAR((q.coeffs() - Eigen::Vector4d(1.0, 0.0, 0.0, 0.0)).norm(), 0.0, 1e-15);
  }
}

TEST_F(RelativeRotationTest, aCameraWithThePriorAloneTurnsDownwards) {
  // Camera 11's edges lie beyond the edge count; camera 0 keeps one.
  std::uint64_t edgeCount = m_graph.edges().size();
  // The lowest id among its edges becomes the count, so that none of them is used. Camera 0 is
  // given too because without any edge there would be nothing to optimise.
  for (const std::uint64_t id : m_graph.nodes()[11].edges) edgeCount = std::min(edgeCount, id);
  // This angle includes the turn about the vertical, whereas the axis below shows only the tilt.
  // Of camera 11's roughly 0.026 rad about 0.020 is tilt, which has to fall below about 0.005.
  const double before = m_graph.nodes()[11].payload.orientation.angularDistance(scene::nadir());
  ASSERT_TRUE(
      optimizeGraphRelativeRotation({0, 11}, m_graph, edgeCount, RelativeRotationParameters()));
  const Eigen::Quaterniond& q = m_graph.nodes()[11].payload.orientation;
  const Eigen::Vector3d axis = q * Eigen::Vector3d::UnitZ();
  EXPECT_GT(before, 0.01);
  // The min keeps rounding from pushing the argument above 1, where acos gives NaN.
  EXPECT_LT(std::acos(std::min(1.0, -axis.z())), 0.2 * before);
  EXPECT_NEAR(q.norm(), 1.0, 1e-12);
}

TEST_F(RelativeRotationTest, badParametersAreRefused) {
  RelativeRotationParameters parameters;
  // Only the second pass has a bad value, so its parameters must be checked as well as the
  // first's.
  parameters.second.tolerance = -1.0;
  EXPECT_THROW(optimizeGraphRelativeRotation(all(), m_graph, 1, parameters), std::invalid_argument);
}

}  // namespace
}  // namespace quarn::bundle
