#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace quarn::pipeline {

// The states a processing run steps through. The names are those of the log.
enum class PipelineState : std::int32_t {
  START = 0,
  SETUP = 1,
  BUILD_GRAPH = 2,
  WAIT_FOR_IMAGES = 3,
  BUNDLE_ADJUSTMENT = 4,
  ACCURATE_CALIBRATION = 5,  // not available in this system: always fails
  DENSIFICATION = 6,         // not available: always throws
  DSM = 7,                   // not available: always throws
  STITCH = 8,
  END = 9,
  ERROR = 10,
};

// What one executeState call reports to the caller, who looks (state, event)
// up in the transition table.
enum class PipelineEvent : std::int32_t {
  REPEAT = 0,    // run the state again (waiting for images; the ERROR state)
  CONTINUE = 1,  // the state's work is done
  FINISH = 2,    // WAIT_FOR_IMAGES: everything queued is processed, and something was
  SKIP = 3,      // never returned; only a table row uses it
  FAILURE = 4,   // the state failed, or the current state is not a state at all
};

enum class WorkflowType : std::int32_t {
  STANDARD = 0,
  DETAILED_DSM = 1,
  ACCURATE = 2,
  CALIBRATION_ONLY = 3,
};

// "START" ... "ERROR"; empty for a value that is not a state.
std::string pipelineStateToString(PipelineState state);

// "standard", "detailed_dsm", "accurate", "calibration_only"; "unknown" for any
// other value.
std::string workflowToStr(WorkflowType workflow);

// The workflow named exactly by one of the four words of workflowToStr; empty
// for any other text (case matters: "Standard" is not a workflow).
std::optional<WorkflowType> workflowFromString(const std::string& text);

// Ordered by state, then by event.
using TransitionTable = std::map<std::pair<PipelineState, PipelineEvent>, PipelineState>;

// Where a successful SETUP leads: BUILD_GRAPH, except ACCURATE_CALIBRATION for
// the accurate workflow; ERROR for a value that is not a workflow.
PipelineState stateAfterSetup(WorkflowType workflow);

// Where a finished calibration leads (also when graph building is skipped):
// STITCH, DENSIFICATION, ERROR (accurate), END (calibration_only); ERROR for a
// value that is not a workflow.
PipelineState stateAfterCalibration(WorkflowType workflow);

// The thirty rows of a run of this workflow. There are no rows for (START,
// REPEAT), (SETUP, REPEAT), (BUILD_GRAPH, REPEAT) or from ERROR: such lookups
// leave the state as it is.
TransitionTable makeTransitionTable(WorkflowType workflow);

// Rewrites (inserting them when absent) the two rows that a change of workflow
// changes: (SETUP, CONTINUE) and (BUNDLE_ADJUSTMENT, CONTINUE). The row
// (BUILD_GRAPH, SKIP) keeps the target it was built with.
void setWorkflowRows(TransitionTable& table, WorkflowType workflow);

// A machine whose caller drives it: executeState does the current state's
// work and returns an event; the caller applies the transition. Not
// synchronised: the caller runs one step at a time.
template <typename State, typename Event>
class StateMachine {
 public:
  virtual ~StateMachine() = default;

  virtual Event executeState() = 0;

  State state() const { return m_state; }
  // Only for callers that must restore or force a state; the transition table
  // is the normal way to move.
  void setState(State state) { m_state = state; }

  const std::map<std::pair<State, Event>, State>& transitions() const { return m_transitions; }

  // Looks (state, event) up: on a row the state becomes its target and the
  // answer is true; without one the state stays and the answer is false.
  bool applyTransition(Event event) {
    const auto row = m_transitions.find({m_state, event});
    if (row == m_transitions.end()) return false;
    m_state = row->second;
    return true;
  }

 protected:
  State m_state{};
  std::map<std::pair<State, Event>, State> m_transitions;
};

}  // namespace quarn::pipeline
