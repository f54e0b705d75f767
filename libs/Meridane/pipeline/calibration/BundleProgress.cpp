/*
 * Spreads the calibration steps over one progress range and decides when the ground plane is due
 * for a new estimate. Raw workflow weights become cumulative fractions, two neighbouring fractions
 * bound a step, and stepProgress maps the step's own progress between them. The stop flag lives in
 * the returned function, the last update count with the caller.
 */
#include "Meridane/pipeline/calibration/BundleProgress.h"

#include <memory>
#include <stdexcept>

#include "Common/utils/Progress.h"

namespace quarn::pipeline {

namespace {

float rigWeight(RigAlignmentType rigAlignment, float alignRigs, float independently) {
  switch (rigAlignment) {
    case RigAlignmentType::ALIGN_RIGS:
      return alignRigs;
    case RigAlignmentType::ALIGN_RIGS_INDEPENDENTLY:
      return independently;
    case RigAlignmentType::NO_RIG_ALIGNMENT:
      break;
  }
  return 0.0f;
}

}  // namespace

std::vector<float> bundleStepWeightsForWorkflow(RigAlignmentType rigAlignment,
                                                WorkflowType workflow) {
  switch (workflow) {
    case WorkflowType::STANDARD:
    case WorkflowType::CALIBRATION_ONLY:
      // The independent rig weight lifts the sum far above 1 (0.05 + 0.76 + 8.0 = 8.81), so these
      // are proportions, not fractions, until they are normalised.
      return {0.05f, 0.76f, rigWeight(rigAlignment, 0.19f, 8.0f), 0.0f, 0.0f, 0.0f};
    case WorkflowType::DETAILED_DSM:
      return {0.02f, 0.22f, rigWeight(rigAlignment, 0.06f, 3.0f), 0.0f, 0.52f, 0.18f};
    case WorkflowType::ACCURATE:
      return {0.0f, 0.0f, 0.0f, 0.89f, 0.09f, 0.02f};
  }
  throw std::runtime_error("workflow type with undefined step weights");
}

BundleStepWeights cumulativeBundleStepWeights(RigAlignmentType rigAlignment,
                                              WorkflowType workflow) {
  std::vector<float> running = bundleStepWeightsForWorkflow(rigAlignment, workflow);
  for (std::size_t i = 1; i < running.size(); ++i) running[i] += running[i - 1];
  BundleStepWeights weights;
  weights.max_load_factor(1.0f);
  for (std::size_t i = 0; i < running.size(); ++i) {
    // Dividing by the total makes the last entry 1 whatever the sum: with 8.81 the mesh step ends
    // at 0.81 / 8.81, about 0.09. A zero-weight step ends where it starts.
    weights[static_cast<std::int32_t>(i)] = running[i] / running.back();
  }
  return weights;
}

std::pair<float, float> progressBounds(const BundleStepWeights& weights, BundleProgressSteps step) {
  const auto value = static_cast<std::int32_t>(step);
  const float first = value == 0 ? 0.0f : weights.at(value - 1);
  return {first, weights.at(value)};
}

utils::Progress stepProgress(utils::Progress callback, std::pair<float, float> bounds) {
  if (!callback) return [](float) { return true; };
  // Shared ownership lets copies of the returned function see the same stop.
  auto stopped = std::make_shared<bool>(false);
  const utils::Progress inBounds =
      utils::nestedProgress(callback, bounds.first, bounds.second - bounds.first);
  return [inBounds, stopped](float fraction) {
    if (*stopped) return false;
    *stopped = !inBounds(fraction);
    return !*stopped;
  };
}

bool isGlobalUpdateDue(std::uint64_t numImages, std::uint64_t& lastGlobalUpdateStep) {
  // With a last count of 16 the threshold is 25.6, truncated to 25, so 24 images are not due and
  // 25 are. A last count of 0 gives 0, which any count meets.
  const auto threshold =
      static_cast<std::uint64_t>(static_cast<double>(lastGlobalUpdateStep) * 1.6);
  if (numImages < threshold) return false;
  lastGlobalUpdateStep = numImages;
  return true;
}

}  // namespace quarn::pipeline
