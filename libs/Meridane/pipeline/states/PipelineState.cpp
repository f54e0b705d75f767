#include "Meridane/pipeline/states/PipelineState.h"

#include <array>
#include <cstddef>

namespace quarn::pipeline {

namespace {

constexpr std::array<const char*, 11> kStateNames = {"START",
                                                     "SETUP",
                                                     "BUILD_GRAPH",
                                                     "WAIT_FOR_IMAGES",
                                                     "BUNDLE_ADJUSTMENT",
                                                     "ACCURATE_CALIBRATION",
                                                     "DENSIFICATION",
                                                     "DSM",
                                                     "STITCH",
                                                     "END",
                                                     "ERROR"};

constexpr std::array<const char*, 4> kWorkflowNames = {"standard", "detailed_dsm", "accurate",
                                                       "calibration_only"};

// Indexed by workflow value.
constexpr std::array<PipelineState, 4> kAfterSetup = {
    PipelineState::BUILD_GRAPH, PipelineState::BUILD_GRAPH, PipelineState::ACCURATE_CALIBRATION,
    PipelineState::BUILD_GRAPH};
constexpr std::array<PipelineState, 4> kAfterCalibration = {
    PipelineState::STITCH, PipelineState::DENSIFICATION, PipelineState::ERROR, PipelineState::END};

template <std::size_t N>
PipelineState lookUp(const std::array<PipelineState, N>& table, WorkflowType workflow) {
  const auto index = static_cast<std::size_t>(workflow);
  return index < N ? table[index] : PipelineState::ERROR;
}

}  // namespace

std::string pipelineStateToString(PipelineState state) {
  const auto index = static_cast<std::size_t>(state);
  return index < kStateNames.size() ? kStateNames[index] : "";
}

std::string workflowToStr(WorkflowType workflow) {
  const auto index = static_cast<std::size_t>(workflow);
  return index < kWorkflowNames.size() ? kWorkflowNames[index] : "unknown";
}

std::optional<WorkflowType> workflowFromString(const std::string& text) {
  for (std::size_t i = 0; i < kWorkflowNames.size(); ++i) {
    if (text == kWorkflowNames[i]) return static_cast<WorkflowType>(i);
  }
  return std::nullopt;
}

PipelineState stateAfterSetup(WorkflowType workflow) { return lookUp(kAfterSetup, workflow); }

PipelineState stateAfterCalibration(WorkflowType workflow) {
  return lookUp(kAfterCalibration, workflow);
}

TransitionTable makeTransitionTable(WorkflowType workflow) {
  using S = PipelineState;
  using E = PipelineEvent;
  const S afterSetup = stateAfterSetup(workflow);
  const S afterCalibration = stateAfterCalibration(workflow);
  return TransitionTable{
      {{S::START, E::CONTINUE}, S::SETUP},
      {{S::SETUP, E::CONTINUE}, afterSetup},
      {{S::SETUP, E::FAILURE}, S::ERROR},
      {{S::BUILD_GRAPH, E::CONTINUE}, S::WAIT_FOR_IMAGES},
      {{S::BUILD_GRAPH, E::FINISH}, S::BUNDLE_ADJUSTMENT},
      {{S::BUILD_GRAPH, E::SKIP}, afterCalibration},
      {{S::BUILD_GRAPH, E::FAILURE}, S::ERROR},
      {{S::WAIT_FOR_IMAGES, E::REPEAT}, S::WAIT_FOR_IMAGES},
      {{S::WAIT_FOR_IMAGES, E::CONTINUE}, S::BUILD_GRAPH},
      {{S::WAIT_FOR_IMAGES, E::FINISH}, S::BUNDLE_ADJUSTMENT},
      {{S::WAIT_FOR_IMAGES, E::FAILURE}, S::ERROR},
      {{S::ACCURATE_CALIBRATION, E::REPEAT}, S::ACCURATE_CALIBRATION},
      {{S::ACCURATE_CALIBRATION, E::CONTINUE}, S::DENSIFICATION},
      {{S::ACCURATE_CALIBRATION, E::FAILURE}, S::ERROR},
      {{S::BUNDLE_ADJUSTMENT, E::REPEAT}, S::BUNDLE_ADJUSTMENT},
      {{S::BUNDLE_ADJUSTMENT, E::FINISH}, S::END},
      {{S::BUNDLE_ADJUSTMENT, E::FAILURE}, S::ERROR},
      {{S::BUNDLE_ADJUSTMENT, E::CONTINUE}, afterCalibration},
      {{S::DENSIFICATION, E::REPEAT}, S::DENSIFICATION},
      {{S::DENSIFICATION, E::CONTINUE}, S::DSM},
      {{S::DENSIFICATION, E::FAILURE}, S::ERROR},
      {{S::DSM, E::REPEAT}, S::DSM},
      {{S::DSM, E::CONTINUE}, S::STITCH},
      {{S::DSM, E::FAILURE}, S::ERROR},
      {{S::STITCH, E::REPEAT}, S::STITCH},
      {{S::STITCH, E::CONTINUE}, S::END},
      {{S::STITCH, E::FAILURE}, S::ERROR},
      {{S::END, E::REPEAT}, S::END},
      {{S::END, E::CONTINUE}, S::END},
      {{S::END, E::FAILURE}, S::ERROR},
  };
}

void setWorkflowRows(TransitionTable& table, WorkflowType workflow) {
  table[{PipelineState::SETUP, PipelineEvent::CONTINUE}] = stateAfterSetup(workflow);
  table[{PipelineState::BUNDLE_ADJUSTMENT, PipelineEvent::CONTINUE}] =
      stateAfterCalibration(workflow);
}

}  // namespace quarn::pipeline
