/*
 * Checks that loss functions whose type can be changed in place give the same numbers as the fixed
 * Ceres losses, first value by value and then through whole solves. The value tests compare the
 * three outputs of Evaluate over a table of types, thresholds and squared norms. The last test
 * keeps one problem, switches its shared loss between two solves and repeats both on freshly built
 * problems.
 */
#include "Meridane/bundle/src/SwitchableLossFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include <ceres/ceres.h>

namespace quarn::bundle {
namespace {

using LossType = SwitchableLossFunction::LossType;

std::unique_ptr<ceres::LossFunction> ceresLoss(LossType type, double a) {
  switch (type) {
    case SwitchableLossFunction::Huber:
      return std::make_unique<ceres::HuberLoss>(a);
    case SwitchableLossFunction::Cauchy:
      return std::make_unique<ceres::CauchyLoss>(a);
    case SwitchableLossFunction::Tukey:
      return std::make_unique<ceres::TukeyLoss>(a);
    default:
      return std::make_unique<ceres::TrivialLoss>();
  }
}

// Ceres passes the squared norm s and expects the value, first and second derivative with respect
// to s.
std::array<double, 3> rho(const ceres::LossFunction& loss, double s) {
  std::array<double, 3> values{};
  loss.Evaluate(s, values.data());
  return values;
}

// Squared residual norms below, at and above the thresholds used.
const double kSquaredNorms[] = {0.0, 1e-6, 0.25, 1.0, 2.25, 4.0, 17.0, 1e4};
const LossType kTypes[] = {SwitchableLossFunction::Trivial, SwitchableLossFunction::Huber,
                           SwitchableLossFunction::Cauchy, SwitchableLossFunction::Tukey};

TEST(SwitchableLossFunction, givesExactlyTheValuesOfCeresLosses) {
  for (const LossType type : kTypes) {
    // The losses take a but switch at a squared: 1.0 meets s = 1.0 exactly, and 1.6 squared, 2.56,
    // falls between 2.25 and 4.
    for (const double a : {0.1, 1.0, 1.6, 15.0}) {
      SwitchableLossFunction loss;
      loss.setLossType(type, a);
      const auto reference = ceresLoss(type, a);
      for (const double s : kSquaredNorms) {
        SCOPED_TRACE(testing::Message() << "type " << type << ", a " << a << ", s " << s);
        EXPECT_EQ(rho(loss, s), rho(*reference, s));
      }
    }
  }
}

TEST(ScaledSwitchableLossFunction, givesExactlyTheValuesOfScaledLoss) {
  for (const LossType type : kTypes) {
    for (const double scale : {0.5, 1.0, 3.0}) {
      ScaledSwitchableLossFunction loss;
      loss.setLossType(type, 1.0, scale);
      // The reference takes over the released loss and deletes it.
      const ceres::ScaledLoss reference(ceresLoss(type, 1.0).release(), scale,
                                        ceres::TAKE_OWNERSHIP);
      for (const double s : kSquaredNorms) {
        SCOPED_TRACE(testing::Message() << "type " << type << ", scale " << scale << ", s " << s);
        EXPECT_EQ(rho(loss, s), rho(reference, s));
      }
    }
  }
}

TEST(SwitchableLossFunction, startsTrivialAndIgnoresUnknownTypes) {
  SwitchableLossFunction loss;
  EXPECT_EQ(rho(loss, 2.5), (std::array<double, 3>{2.5, 1.0, 0.0}));
  loss.setLossType(SwitchableLossFunction::Cauchy, 1.0);
  // The unknown type must leave both the Cauchy type and its threshold 1.0 in place; 7.0 is
  // dropped with it.
  loss.setLossType(static_cast<LossType>(4), 7.0);
  EXPECT_EQ(rho(loss, 2.5), rho(ceres::CauchyLoss(1.0), 2.5));

  ScaledSwitchableLossFunction scaled;
  EXPECT_EQ(rho(scaled, 2.5), (std::array<double, 3>{2.5, 1.0, 0.0}));
  // Here the type stays trivial but the scale is still taken: 2.5 * 0.5 = 1.25, with the first
  // derivative 0.5.
  scaled.setLossType(static_cast<LossType>(4), 7.0, 0.5);
  EXPECT_EQ(rho(scaled, 2.5), (std::array<double, 3>{1.25, 0.5, 0.0}));
}

// A robust mean of samples with one gross outlier.
struct Offset {
  double sample;
  template <typename T>
  bool operator()(const T* x, T* residual) const {
    residual[0] = x[0] - T(sample);
    return true;
  }
};

// Ceres starts from the values the parameter blocks hold and writes the result back there, so a
// second call continues from the first.
double solve(ceres::Problem& problem) {
  ceres::Solver::Options options;
  options.logging_type = ceres::SILENT;
  ceres::Solver::Summary summary;
  ceres::Solve(options, &problem, &summary);
  EXPECT_TRUE(summary.IsSolutionUsable());
  return summary.final_cost;
}

TEST(SwitchableLossFunction, switchingBetweenSolvesNeedsNoNewBlocks) {
  const std::vector<double> samples = {0.9, 1.0, 1.1, 1.05, 0.95, 8.0};
  SwitchableLossFunction loss;
  ceres::Problem::Options options;
  // The loss is a local shared by all the blocks, so the problem must not delete it.
  options.loss_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
  ceres::Problem problem(options);
  double x = 0.0;
  for (const double sample : samples) {
    problem.AddResidualBlock(new ceres::AutoDiffCostFunction<Offset, 1, 1>(new Offset{sample}),
                             &loss, &x);
  }
  loss.setLossType(SwitchableLossFunction::Huber, 0.5);
  solve(problem);
  // Five samples average 1.0 and the outlier pulls with at most 0.5, so 5x - 5 = 0.5 and x is
  // about 1.1.
  const double huberX = x;
  loss.setLossType(SwitchableLossFunction::Tukey, 0.5);
  solve(problem);
  EXPECT_EQ(problem.NumResidualBlocks(), static_cast<int>(samples.size()));

  // The same solves on problems built with Ceres' own losses.
  double reference[2] = {0.0, 0.0};
  int index = 0;
  for (const LossType type : {SwitchableLossFunction::Huber, SwitchableLossFunction::Tukey}) {
    ceres::Problem direct;
    double& y = reference[index++];
    // Tukey has to start where the switched problem did. From 0 each sample would lie beyond 0.5,
    // where its slope is zero, and the solve would not move.
    y = type == SwitchableLossFunction::Huber ? 0.0 : huberX;
    for (const double sample : samples) {
      direct.AddResidualBlock(new ceres::AutoDiffCostFunction<Offset, 1, 1>(new Offset{sample}),
                              ceresLoss(type, 0.5).release(), &y);
    }
    solve(direct);
  }
  EXPECT_DOUBLE_EQ(huberX, reference[0]);
  EXPECT_DOUBLE_EQ(x, reference[1]);
  EXPECT_GT(huberX, x) << "Tukey ignores the outlier that still pulls Huber";
}

}  // namespace
}  // namespace quarn::bundle
