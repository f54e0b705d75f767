#pragma once

// The check of a residual functor's automatic derivatives against numerical
// ones (Ceres' GradientChecker, Ridders' extrapolation), for the residual
// tests of the bundle adjustment.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <ceres/ceres.h>
#include <ceres/gradient_checker.h>

namespace quarn::bundle::check {

// Probes the derivatives of `functor` at the given parameter values. Blocks
// of four values are rotations, probed on the unit sphere through
// `rotation`, the manifold the solver gives them: off it the rotation
// formula and the arc cosines are not the functions the solver sees.
// `relativeTolerance` bounds each entry's difference against its size.
template <typename Functor, int kResiduals, int... kSizes>
void expectJacobiansMatch(const Functor& functor, const std::vector<std::vector<double>>& values,
                          const ceres::Manifold& rotation, double relativeTolerance = 1e-6) {
  const ceres::AutoDiffCostFunction<Functor, kResiduals, kSizes...> cost(new Functor(functor));
  const std::vector<const ceres::Manifold*> manifolds = {(kSizes == 4 ? &rotation : nullptr)...};
  ceres::NumericDiffOptions numeric;
  // From the default first step, 1 % of a parameter, the extrapolation
  // stops short of the derivative of these strongly curved functions (the
  // arc cosine near 1) or leaves the neighbourhood where the geometry of a
  // match holds.
  numeric.ridders_relative_initial_step_size = 1e-6;
  const ceres::GradientChecker checker(&cost, &manifolds, numeric);
  std::vector<const double*> blocks;
  for (const auto& block : values) blocks.push_back(block.data());
  ceres::GradientChecker::ProbeResults results;
  if (checker.Probe(blocks.data(), relativeTolerance, &results)) return;
  // The checker's test is relative only, which an exact zero fails against
  // a numerical 1e-10; such entries are held to an absolute 1e-9 instead.
  ASSERT_TRUE(results.return_value) << results.error_log;
  for (std::size_t b = 0; b < results.local_jacobians.size(); ++b) {
    const auto& automatic = results.local_jacobians[b];
    const auto& numerical = results.local_numeric_jacobians[b];
    for (int i = 0; i < automatic.rows(); ++i) {
      for (int j = 0; j < automatic.cols(); ++j) {
        const double a = automatic(i, j);
        const double n = numerical(i, j);
        EXPECT_LE(std::abs(a - n), relativeTolerance * std::max(std::abs(a), std::abs(n)) + 1e-9)
            << "block " << b << " (" << i << ", " << j << "): " << a << " against " << n;
      }
    }
  }
}

}  // namespace quarn::bundle::check
