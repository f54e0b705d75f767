// The closed-form derivatives of a track observation's residual against automatic
// differentiation of the same residual.

#include "Meridane/bundle/src/trackResiduals.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include <ceres/autodiff_cost_function.h>
#include <Eigen/Geometry>

namespace quarn::bundle::detail {
namespace {

using Lens = std::array<double, kTrackLensTerms>;

// The camera looks down with a further 0.03 rad turn about a slanted axis, so the rotation matrix
// has no convenient zeros that could hide a wrong or swapped term in the derivatives.
TrackPixelError observation() {
  const Eigen::Matrix3d cameraFromWorld =
      (Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()) *
       Eigen::AngleAxisd(0.03, Eigen::Vector3d(0.3, -0.5, 0.2).normalized()))
          .toRotationMatrix();
  return {{2210.5, 1320.25}, cameraFromWorld, {2000.0, 1500.0}, 3000.0};
}

struct State {
  const char* name;
  TrackPose pose;
  Eigen::Vector3d point;
  Lens lens;
};

// Evaluates `cost` at `state`: the residuals and the three Jacobians, row-major.
struct Evaluation {
  bool ok = false;
  std::array<double, 2> residual{};
  std::array<double, 2 * 6> pose{};
  std::array<double, 2 * 3> point{};
  std::array<double, 2 * kTrackLensTerms> lens{};
};

// The block order, pose then point then lens, must match the sizes 6, 3 and kTrackLensTerms. Ceres
// fills each Jacobian row by row, so pose[7] is the second residual's derivative by the second
// pose term.
Evaluation evaluate(const ceres::CostFunction& cost, State state) {
  Evaluation e;
  const double* parameters[] = {state.pose.data(), state.point.data(), state.lens.data()};
  double* jacobians[] = {e.pose.data(), e.point.data(), e.lens.data()};
  e.ok = cost.Evaluate(parameters, e.residual.data(), jacobians);
  return e;
}

template <std::size_t N>
void expectClose(const std::array<double, N>& closed, const std::array<double, N>& automatic,
                 const std::string& what) {
  for (std::size_t i = 0; i < N; ++i) {
    // The tolerance is absolute near zero and relative for large values: 1e-9 for an expected 0,
    // about 3e-6 for an expected 3000.
    EXPECT_NEAR(closed[i], automatic[i], 1e-9 * (1.0 + std::abs(automatic[i]))) << what << " " << i;
  }
}

TEST(TrackPixelCost, equalsAutomaticDifferentiationOfTheResidual) {
  const Lens none{};
  // Every term given is nonzero and differs in size from the others, so mixing up two of them
  // shows.
  const Lens lens{-0.012, 0.008, 0.0005, -0.0003, 0.004, -0.003, 0.02};
  const TrackPose start = (TrackPose() << 0.0, 0.0, 0.0, 10.0, -5.0, 60.0).finished();
  const TrackPose turned = (TrackPose() << 0.02, -0.05, 0.3, 11.0, -4.0, 59.0).finished();
  // The squared angle is 5e-18, lost when added to 1, yet not zero: rotation formulas that divide
  // by the angle are at their most delicate here, and at `start`, where it is exactly zero.
  const TrackPose tiny = (TrackPose() << 1e-9, -2e-9, 0.0, 10.0, -5.0, 60.0).finished();
  const State states[] = {
      {"at the start, no lens terms", start, {25.0, 8.0, 1.5}, none},
      {"at the start, the lens's terms", start, {25.0, 8.0, 1.5}, lens},
      {"turned and moved", turned, {-20.0, 30.0, -3.0}, lens},
      {"turned by a hair", tiny, {40.0, -25.0, 4.0}, lens},
  };
  const TrackPixelCost closed(observation());
  // The cost function takes ownership of the functor.
  const ceres::AutoDiffCostFunction<TrackPixelError, 2, 6, 3, kTrackLensTerms> automatic(
      new TrackPixelError(observation()));
  for (const State& state : states) {
    SCOPED_TRACE(state.name);
    const Evaluation a = evaluate(closed, state);
    const Evaluation b = evaluate(automatic, state);
    // Evaluation starts out all zeros, so two failed evaluations that wrote nothing would
    // otherwise compare as equal.
    ASSERT_TRUE(a.ok);
    ASSERT_TRUE(b.ok);
    expectClose(a.residual, b.residual, "residual");
    expectClose(a.pose, b.pose, "pose");
    expectClose(a.point, b.point, "point");
    expectClose(a.lens, b.lens, "lens");
  }
}

TEST(TrackPixelCost, aPointBehindTheCameraHasNoResidual) {
  const TrackPose pose = (TrackPose() << 0.0, 0.0, 0.0, 0.0, 0.0, 60.0).finished();
  // The camera sits at height 60 looking down, so a point at height 80 has a depth of about -20.
  const State above{"above the camera", pose, {0.0, 0.0, 80.0}, Lens{}};
  EXPECT_FALSE(evaluate(TrackPixelCost(observation()), above).ok);
}

}  // namespace
}  // namespace quarn::bundle::detail
