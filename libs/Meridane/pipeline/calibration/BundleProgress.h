#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/utils/Progress.h"
#include "Meridane/pipeline/states/PipelineState.h"

namespace quarn::pipeline {

// The weighted steps of the calibration work, for progress reporting.
enum class BundleProgressSteps : std::int32_t {
  STEP_PLANE_BUNDLE = 0,
  STEP_MESH_BUNDLE = 1,
  STEP_RIG_ALIGNMENT = 2,
  STEP_ACCURATE_CALIBRATION = 3,  // weighted only in the accurate workflow
  STEP_DENSIFICATION = 4,
  STEP_DSM = 5,
};

enum class RigAlignmentType : std::int32_t {
  NO_RIG_ALIGNMENT = 0,
  ALIGN_RIGS = 1,
  ALIGN_RIGS_INDEPENDENTLY = 2,
};

// Step value to the fraction of the whole work done at the end of the step.
using BundleStepWeights = std::unordered_map<std::int32_t, float>;

// The six raw weights of the workflow, in step order. Throws
// std::runtime_error "workflow type with undefined step weights" for a value
// that is not a workflow.
std::vector<float> bundleStepWeightsForWorkflow(RigAlignmentType rigAlignment,
                                                WorkflowType workflow);

// For every step, the running sum of the weights up to it divided by the sum
// of all of them (so the last step maps to 1). Throws as
// bundleStepWeightsForWorkflow.
BundleStepWeights cumulativeBundleStepWeights(RigAlignmentType rigAlignment, WorkflowType workflow);

// (fraction at the end of the previous step, or 0 for the first; fraction at
// the end of `step`). Throws std::out_of_range for a step missing from
// `weights`.
std::pair<float, float> progressBounds(const BundleStepWeights& weights, BundleProgressSteps step);

// A progress function for one step: it reports `fraction` (0 to 1 of the
// step) as the matching fraction of [bounds.first, bounds.second] to
// `callback` and answers what the callback answers. Once the callback has
// answered false, every later report answers false without calling it, so a
// stop cannot be undone. An empty callback makes every report answer true.
utils::Progress stepProgress(utils::Progress callback, std::pair<float, float> bounds);

// Whether an incremental adjustment of numImages images re-estimates the
// ground plane: when the image count has reached 1.6 times that of the last
// such update (truncated; the first update is always due). A due update
// records numImages as the new last count.
bool isGlobalUpdateDue(std::uint64_t numImages, std::uint64_t& lastGlobalUpdateStep);

}  // namespace quarn::pipeline
