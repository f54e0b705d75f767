// The track observations' costs worked out ahead on several threads give the solver the bits
// it gets from each cost evaluated in turn.

#include "Meridane/bundle/src/TrackPixelCosts.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

#include <ceres/ceres.h>
#include <Eigen/Geometry>

#include "Velmora/sys/System.h"

namespace quarn::bundle::detail {
namespace {

using Lens = std::array<double, kTrackLensTerms>;

const Eigen::Matrix3d kLookingDown =
    Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()).toRotationMatrix();
constexpr double kFocalPx = 1000.0;
const Eigen::Vector2d kCentrePx(800.0, 600.0);

// Eight cameras 50 m up in two rows over 400 ground points, each point seen by every camera
// (more observations than one thread is handed at a time); the poses and the points start off
// where they were seen from, the lens a little off too.
struct Block {
  std::vector<TrackPose> poses;
  std::vector<Eigen::Vector3d> points;
  Lens lens{0.01, -0.005, 0.0, 0.0, 0.0, 0.0, 0.01};
  struct Seen {
    std::size_t camera, point;
    TrackPixelError error;
  };
  std::vector<Seen> seen;
};

Block block() {
  Block b;
  std::mt19937 random(3);
  std::normal_distribution<double> noise(0.0, 0.5);
  std::normal_distribution<double> off(0.0, 0.3);
  std::vector<Eigen::Vector3d> centres;
  for (int c = 0; c < 8; ++c) centres.emplace_back(10.0 * (c / 2), (c % 2) * 8.0, 50.0);
  for (int p = 0; p < 400; ++p) {
    b.points.emplace_back(-10.0 + 2.0 * (p % 40), -2.0 + 1.2 * (p / 40), 0.5 * (p % 3));
  }
  for (std::size_t c = 0; c < centres.size(); ++c) {
    for (std::size_t p = 0; p < b.points.size(); ++p) {
      const Eigen::Vector3d inCamera = kLookingDown.transpose() * (b.points[p] - centres[c]);
      const Eigen::Vector2d pixel = kFocalPx * inCamera.head<2>() / inCamera.z() + kCentrePx +
                                    Eigen::Vector2d(noise(random), noise(random));
      b.seen.push_back({c, p, {pixel, kLookingDown.transpose(), kCentrePx, kFocalPx}});
    }
    b.poses.push_back((TrackPose() << 1e-3 * off(random), 1e-3 * off(random), 0.0,
                       centres[c] + Eigen::Vector3d(off(random), off(random), off(random)))
                          .finished());
  }
  for (Eigen::Vector3d& point : b.points) point += Eigen::Vector3d(off(random), off(random), 0.0);
  return b;
}

// Solves the block with every observation's cost TrackPixelCost itself, or, given `costs`,
// their copies; the lens held or free; the block's first camera held.
void solve(Block& b, bool lensFree, TrackPixelCosts* costs) {
  ceres::Problem::Options options;
  options.evaluation_callback = costs;
  ceres::Problem problem(options);
  for (const Block::Seen& s : b.seen) {
    double* pose = b.poses[s.camera].data();
    double* point = b.points[s.point].data();
    ceres::CostFunction* cost = costs == nullptr
                                    ? new TrackPixelCost(s.error)
                                    : costs->add(s.error, pose, point, b.lens.data(), lensFree);
    problem.AddResidualBlock(cost, new ceres::HuberLoss(2.0), pose, point, b.lens.data());
  }
  problem.SetParameterBlockConstant(b.poses.front().data());
  if (!lensFree) problem.SetParameterBlockConstant(b.lens.data());
  ceres::Solver::Options solverOptions;
  solverOptions.linear_solver_type = ceres::DENSE_SCHUR;
  solverOptions.max_num_iterations = 20;
  ceres::Solver::Summary summary;
  ceres::Solve(solverOptions, &problem, &summary);
  ASSERT_TRUE(summary.IsSolutionUsable()) << summary.BriefReport();
  ASSERT_GT(summary.iterations.size(), 2u) << summary.BriefReport();
}

TEST(TrackPixelCosts, aSolveOnCopiesWorkedOutOnThreadsKeepsEveryBit) {
  const Block start = block();
  for (const bool lensFree : {false, true}) {
    SCOPED_TRACE(lensFree ? "lens free" : "lens held");
    Block inTurn = start;
    solve(inTurn, lensFree, nullptr);
    Block ahead = start;
    TrackPixelCosts costs(4, 0);
    solve(ahead, lensFree, &costs);
    for (std::size_t c = 0; c < start.poses.size(); ++c) {
      for (int k = 0; k < 6; ++k) EXPECT_EQ(ahead.poses[c][k], inTurn.poses[c][k]) << c;
    }
    for (std::size_t p = 0; p < start.points.size(); ++p) {
      for (int k = 0; k < 3; ++k) EXPECT_EQ(ahead.points[p][k], inTurn.points[p][k]) << p;
    }
    EXPECT_EQ(ahead.lens, inTurn.lens);
    EXPECT_NE(ahead.poses[1], start.poses[1]);
  }
}

// One evaluation of a cost, its residuals and the Jacobians asked for.
struct Evaluation {
  bool ok = false;
  std::array<double, 2> residuals{};
  std::array<double, 2 * 6> pose{};
  std::array<double, 2 * 3> point{};
  std::array<double, 2 * kTrackLensTerms> lens{};
};

Evaluation evaluate(const ceres::CostFunction& cost, const double* const* parameters,
                    bool jacobians, bool lensJacobian) {
  Evaluation e;
  double* asked[] = {e.pose.data(), e.point.data(), lensJacobian ? e.lens.data() : nullptr};
  e.ok = cost.Evaluate(parameters, e.residuals.data(), jacobians ? asked : nullptr);
  return e;
}

// Whatever the solver asks for, worked out ahead or not (the lens's derivatives of an
// observation not said to have its lens free), a copy answers as the cost does, a point behind
// the camera included.
TEST(TrackPixelCosts, aCopyAnswersAsTheCostDoes) {
  struct Case {
    const char* name;
    Eigen::Vector3d point;
    bool lensFree, jacobians, lensJacobian;
  };
  const Case cases[] = {
      {"residuals alone", {3.0, 2.0, 1.0}, false, false, false},
      {"with the pose's and the point's derivatives", {3.0, 2.0, 1.0}, false, true, false},
      {"with the lens's, worked out ahead", {3.0, 2.0, 1.0}, true, true, true},
      {"with the lens's, not worked out ahead", {3.0, 2.0, 1.0}, false, true, true},
      {"a point behind the camera", {3.0, 2.0, 80.0}, true, true, true},
      {"a point behind the camera, residuals alone", {3.0, 2.0, 80.0}, true, false, false},
  };
  const TrackPixelError error{{850.0, 640.0}, kLookingDown.transpose(), kCentrePx, kFocalPx};
  const TrackPixelCost direct(error);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrackPose pose = (TrackPose() << 0.01, -0.02, 0.005, 0.0, 0.0, 50.0).finished();
    Eigen::Vector3d point = c.point;
    Lens lens{0.01, -0.005, 0.001, -0.002, 0.003, 0.001, 0.02};
    TrackPixelCosts costs(2, 0);
    const std::unique_ptr<ceres::CostFunction> copy(
        costs.add(error, pose.data(), point.data(), lens.data(), c.lensFree));
    costs.PrepareForEvaluation(c.jacobians, true);
    const double* parameters[] = {pose.data(), point.data(), lens.data()};
    const Evaluation expected = evaluate(direct, parameters, c.jacobians, c.lensJacobian);
    const Evaluation got = evaluate(*copy, parameters, c.jacobians, c.lensJacobian);
    ASSERT_EQ(got.ok, expected.ok);
    if (!expected.ok) continue;
    EXPECT_EQ(got.residuals, expected.residuals);
    EXPECT_EQ(got.pose, expected.pose);
    EXPECT_EQ(got.point, expected.point);
    EXPECT_EQ(got.lens, expected.lens);
  }
}

// The costs are worked out ahead only where each thread gets its share of observations; with
// fewer, a copy evaluates its cost when asked, at the parameters as they are then. A copy of a
// cost worked out ahead answers with what the last preparation found, though the parameters
// moved since.
TEST(TrackPixelCosts, costsAreWorkedOutAheadOnlyWithAShareForEveryThread) {
  struct Case {
    std::uint64_t threads;
    std::size_t observationsPerThread;
    bool ahead;
  };
  if (velmora::sys::system::usableProcessors() < 4) GTEST_SKIP() << "fewer than 4 processors";
  const std::size_t observations = 8;
  const Case cases[] = {{4, 0, true},  {4, 4, true},  {4, 5, false},
                        {1, 0, false}, {1, 1, false}, {8, 9, false}};
  const TrackPixelError error{{850.0, 640.0}, kLookingDown.transpose(), kCentrePx, kFocalPx};
  const TrackPixelCost direct(error);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.threads << " threads, " << c.observationsPerThread << " per thread");
    TrackPose pose = (TrackPose() << 0.01, -0.02, 0.005, 0.0, 0.0, 50.0).finished();
    Eigen::Vector3d point(3.0, 2.0, 1.0);
    Lens lens{};
    TrackPixelCosts costs(c.threads, c.observationsPerThread);
    std::vector<std::unique_ptr<ceres::CostFunction>> copies;
    for (std::size_t i = 0; i < observations; ++i)
      copies.emplace_back(costs.add(error, pose.data(), point.data(), lens.data(), false));
    const double* parameters[] = {pose.data(), point.data(), lens.data()};
    const Evaluation prepared = evaluate(direct, parameters, true, false);
    costs.PrepareForEvaluation(true, true);
    point.x() += 1.0;
    const Evaluation moved = evaluate(direct, parameters, true, false);
    const Evaluation got = evaluate(*copies.back(), parameters, true, false);
    EXPECT_EQ(got.residuals, (c.ahead ? prepared : moved).residuals);
    EXPECT_NE(prepared.residuals, moved.residuals);
  }
}

}  // namespace
}  // namespace quarn::bundle::detail
