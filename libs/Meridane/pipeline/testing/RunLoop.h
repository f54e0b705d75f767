#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "Meridane/pipeline/states/Pipeline.h"

namespace quarn::pipeline::testing {

struct RunOutcome {
  PipelineState finalState = PipelineState::START;
  std::vector<PipelineState> states;  // every state entered, in order
  std::string error;                  // what ended the run, when it did not end in END
  bool cancelled = false;
};

// Steps the pipeline as the processing worker does: each iteration runs
// executeState and the transition under `mutex`; an exception ends the run
// in ERROR with its text. Unlike a loop that trusts the table, a FAILURE that
// finds no row (a state that is not a state) also ends the run in ERROR, so
// the loop cannot spin. The loop ends in END or ERROR, when `cancel` is set
// after an iteration, or after `maxIterations` (as ERROR).
RunOutcome runPipeline(Pipeline& pipeline, std::mutex& mutex, const std::atomic<bool>& cancel,
                       std::size_t maxIterations = 10000);

// The same without cancellation, for runs that end by themselves.
RunOutcome runPipeline(Pipeline& pipeline);

}  // namespace quarn::pipeline::testing
