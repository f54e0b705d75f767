/*
 * Drives a pipeline state by state until it ends, errs, is cancelled or uses up its iterations.
 * The mutex is held for a whole iteration and released in between, which lets other threads reach
 * the pipeline. Cancellation is therefore noticed between states, not within one.
 */
#include "Meridane/pipeline/testing/RunLoop.h"

#include <exception>

namespace quarn::pipeline::testing {

RunOutcome runPipeline(Pipeline& pipeline, std::mutex& mutex, const std::atomic<bool>& cancel,
                       std::size_t maxIterations) {
  RunOutcome outcome;
  for (std::size_t iteration = 0; iteration < maxIterations; ++iteration) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      const PipelineState state = pipeline.state();
      // Repeats in a row are stored once: A, A, B becomes A, B.
      if (outcome.states.empty() || outcome.states.back() != state) outcome.states.push_back(state);
      try {
        const PipelineEvent event = pipeline.executeState();
        // Another event without a transition does not stop the run; the loop goes on to the
        // iteration limit.
        if (!pipeline.applyTransition(event) && event == PipelineEvent::FAILURE) {
          outcome.finalState = PipelineState::ERROR;
          outcome.error =
              "state " + std::to_string(static_cast<int>(state)) + " failed and has no transition";
          return outcome;
        }
      } catch (const std::exception& error) {
        outcome.finalState = PipelineState::ERROR;
        outcome.error = std::string("Pipeline execute failed: ") + error.what();
        return outcome;
      }
      outcome.finalState = pipeline.state();
    }
    if (outcome.finalState == PipelineState::END || outcome.finalState == PipelineState::ERROR) {
      // Added here because no further iteration will record it.
      outcome.states.push_back(outcome.finalState);
      return outcome;
    }
    // Checked after the end states, so a run that just finished does not count as cancelled.
    if (cancel) {
      outcome.cancelled = true;
      return outcome;
    }
  }
  outcome.finalState = PipelineState::ERROR;
  outcome.error = "iteration limit reached";
  return outcome;
}

RunOutcome runPipeline(Pipeline& pipeline) {
  std::mutex mutex;
  const std::atomic<bool> never{false};
  return runPipeline(pipeline, mutex, never);
}

}  // namespace quarn::pipeline::testing
