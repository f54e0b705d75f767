/*
 * Checks how the calibration turns the progress of its separate steps into one rising value, and
 * when the growing graph is due for a global adjustment. Raw weights, chosen by rig alignment and
 * workflow, are summed and normalised into the upper end of each step; a step's bounds run from
 * the end of the step before it to its own. A step's callback then maps its 0 to 1 into those
 * bounds. The global update rule is separate and keeps its only state in the count the caller
 * passes in.
 */
#include "Meridane/pipeline/calibration/BundleProgress.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace quarn::pipeline {
namespace {

using R = RigAlignmentType;
using W = WorkflowType;
using Step = BundleProgressSteps;

TEST(BundleProgress, rawWeightsPerWorkflowAndRigAlignment) {
  struct Case {
    R rig;
    W workflow;
    std::vector<float> weights;
  };
  // The raw weights need not add up to 1: independent rig alignment weighs 8 in the second of
  // these workflows, against 0.19 for the common one.
  const Case cases[] = {
      {R::NO_RIG_ALIGNMENT, W::STANDARD, {0.05f, 0.76f, 0.0f, 0.0f, 0.0f, 0.0f}},
      {R::ALIGN_RIGS, W::STANDARD, {0.05f, 0.76f, 0.19f, 0.0f, 0.0f, 0.0f}},
      {R::ALIGN_RIGS_INDEPENDENTLY, W::CALIBRATION_ONLY, {0.05f, 0.76f, 8.0f, 0.0f, 0.0f, 0.0f}},
      {R::ALIGN_RIGS, W::DETAILED_DSM, {0.02f, 0.22f, 0.06f, 0.0f, 0.52f, 0.18f}},
      {R::ALIGN_RIGS_INDEPENDENTLY, W::DETAILED_DSM, {0.02f, 0.22f, 3.0f, 0.0f, 0.52f, 0.18f}},
      {R::ALIGN_RIGS_INDEPENDENTLY, W::ACCURATE, {0.0f, 0.0f, 0.0f, 0.89f, 0.09f, 0.02f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rig) * 10 + static_cast<int>(c.workflow));
    EXPECT_EQ(bundleStepWeightsForWorkflow(c.rig, c.workflow), c.weights);
  }
}

TEST(BundleProgress, cumulativeWeightsEndAtOne) {
  const BundleStepWeights independent =
      cumulativeBundleStepWeights(R::ALIGN_RIGS_INDEPENDENTLY, W::STANDARD);
  ASSERT_EQ(independent.size(), 6u);
  // The sum is 0.05 + 0.76 + 8 = 8.81. The steps after the rig alignment weigh nothing, so they
  // stay at 1.
  EXPECT_FLOAT_EQ(independent.at(0), 0.05f / 8.81f);
  EXPECT_FLOAT_EQ(independent.at(1), 0.81f / 8.81f);
  for (int step = 2; step < 6; ++step) EXPECT_FLOAT_EQ(independent.at(step), 1.0f);
  EXPECT_LE(independent.max_load_factor(), 1.0f);
}

TEST(BundleProgress, boundsOfEachStepWithoutRigAlignment) {
  const BundleStepWeights weights = cumulativeBundleStepWeights(R::NO_RIG_ALIGNMENT, W::STANDARD);
  const auto plane = progressBounds(weights, Step::STEP_PLANE_BUNDLE);
  EXPECT_FLOAT_EQ(plane.first, 0.0f);
  EXPECT_FLOAT_EQ(plane.second, 0.05f / 0.81f);
  const auto mesh = progressBounds(weights, Step::STEP_MESH_BUNDLE);
  EXPECT_FLOAT_EQ(mesh.first, 0.05f / 0.81f);
  EXPECT_FLOAT_EQ(mesh.second, 1.0f);
  // A step of weight 0 keeps an entry but has no width: it starts and ends where the step before
  // it ended.
  const auto rig = progressBounds(weights, Step::STEP_RIG_ALIGNMENT);
  EXPECT_FLOAT_EQ(rig.first, 1.0f);
  EXPECT_FLOAT_EQ(rig.second, 1.0f);
  EXPECT_THROW(progressBounds({}, Step::STEP_MESH_BUNDLE), std::out_of_range);
}

TEST(BundleProgress, aValueThatIsNoWorkflowHasNoWeights) {
  for (const int value : {4, 7, -1}) {
    try {
      cumulativeBundleStepWeights(R::ALIGN_RIGS, static_cast<W>(value));
      ADD_FAILURE() << "no exception for " << value;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "workflow type with undefined step weights");
    }
  }
}

TEST(BundleProgress, stepProgressMapsIntoItsBoundsAndAStopCannotBeUndone) {
  std::vector<float> reported;
  bool answer = true;
  const auto progress = stepProgress(
      [&](float value) {
        reported.push_back(value);
        return answer;
      },
      {0.2f, 0.6f});
  EXPECT_TRUE(progress(0.0f));
  EXPECT_TRUE(progress(0.5f));
  // The refusal is remembered: once it was given, the last call returns false without asking the
  // callback again, so three values are reported and not four.
  answer = false;
  EXPECT_FALSE(progress(1.0f));
  answer = true;
  EXPECT_FALSE(progress(1.0f));
  ASSERT_EQ(reported.size(), 3u);
  EXPECT_FLOAT_EQ(reported[0], 0.2f);
  EXPECT_FLOAT_EQ(reported[1], 0.4f);
  EXPECT_FLOAT_EQ(reported[2], 0.6f);

  // An empty callback counts as consent.
  EXPECT_TRUE(stepProgress({}, {0.0f, 1.0f})(0.5f));
}

TEST(BundleProgress, globalUpdatesFollowTheGrowthRule) {
  // (image count, due) in order, with the last global count carried along.
  const std::pair<std::uint64_t, bool> sequence[] = {
      {3, true}, {3, false},  {4, true},  {5, false},  {6, true}, {8, false},
      {9, true}, {13, false}, {14, true}, {21, false}, {22, true}};
  // A factor of 1.6 rounded down gives these thresholds: after 14 images the next global update is
  // due at 22 (22.4), not at 21. The count moves only when an update is due.
  std::uint64_t last = 0;
  for (const auto& [images, due] : sequence) {
    SCOPED_TRACE(images);
    const std::uint64_t before = last;
    EXPECT_EQ(isGlobalUpdateDue(images, last), due);
    EXPECT_EQ(last, due ? images : before);
  }

  std::uint64_t fromEight = 8;
  EXPECT_FALSE(isGlobalUpdateDue(11, fromEight));
  EXPECT_TRUE(isGlobalUpdateDue(12, fromEight));
  EXPECT_FALSE(isGlobalUpdateDue(18, fromEight));
  EXPECT_TRUE(isGlobalUpdateDue(19, fromEight));
  EXPECT_EQ(fromEight, 19u);
}

}  // namespace
}  // namespace quarn::pipeline
