/*
 * Keeps one state object for the project's current mode and replaces it on request, with a signal
 * before and after each change. setState is the entry: it lets one change run at a time and queues
 * requests made meanwhile, change does the swap, and create picks the class for the mode. The
 * history of modes entered tells each new state which mode came before it.
 */
#include "domain/core/services/project/ProjectStateManager.h"

#include "domain/core/entities/project/ProjectState.h"
#include "domain/core/entities/project/ProjectStates.h"

namespace core::services::project {

namespace states = core::entities::project;
using Mode = application::ProjectState;

ProjectStateManager::ProjectStateManager(Project* project,
                                         application::mixpanel::MixpanelRecorder& usageEvents)
    : m_project(project),
      m_usageEvents(usageEvents),
      m_currentState(
          std::make_unique<states::ProjectState>(project, Mode::INVALID, Mode::INVALID)) {
  // Qt needs the type registered to carry it through queued connections.
  qRegisterMetaType<application::ProjectState>();
  m_currentState->init();
  // create reads the last entry without a check, so the history must never be empty.
  m_stateHistory.push_back(Mode::INVALID);
}

ProjectStateManager::~ProjectStateManager() = default;

Mode ProjectStateManager::state() const { return m_currentState->getState(); }

// A request made while a change is running, say by a receiver of stateChanged, returns at once and
// is carried out later, in the order asked.
void ProjectStateManager::setState(Mode newState) {
  if (m_changing) {
    m_requested.push_back(newState);
    return;
  }
  change(newState);
  while (!m_requested.empty()) {
    // Taken off the queue before the change runs, as that change may append further requests.
    const Mode next = m_requested.front();
    m_requested.pop_front();
    change(next);
  }
}

void ProjectStateManager::change(Mode newState) {
  const Mode oldState = state();
  // Asking for the mode already current emits nothing and leaves the history as it is.
  if (oldState == newState) return;
  m_changing = true;
  emit stateAboutToBeChanged(oldState, newState);
  std::unique_ptr<states::ProjectState> next = create(newState);
  // The old state leaves after the new one exists and before it enters.
  std::swap(m_currentState, next);
  // The old state is destroyed when state() already reports the new mode, but before the new
  // state's init runs.
  next.reset();
  m_currentState->init();
  // Added only after create has run, so there the last entry is still the mode being left: going
  // from DEFAULT to TRIM, TrimState gets DEFAULT as previous.
  m_stateHistory.push_back(m_currentState->getState());
  emit stateChanged(oldState, newState);
  // Cleared after the signal, so requests from its receivers are still queued.
  m_changing = false;
}

void ProjectStateManager::goToNextState() { m_currentState->goToNextState(); }

std::unique_ptr<states::ProjectState> ProjectStateManager::create(Mode state) {
  const Mode previous = m_stateHistory.back();
  switch (state) {
    case Mode::DEFAULT:
      return std::make_unique<states::DefaultState>(m_project, previous);
    case Mode::MAGIC_TOOL:
      return std::make_unique<states::MagicToolState>(m_project, previous);
    case Mode::INDEX_CALCULATOR:
      return std::make_unique<states::IndexCalculatorState>(m_project, previous);
    case Mode::COMPARE:
      return std::make_unique<states::CompareState>(m_project, previous, m_usageEvents);
    case Mode::MEASURE:
      return std::make_unique<states::MeasureState>(m_project, previous);
    case Mode::ANNOTATE:
      return std::make_unique<states::AnnotationState>(m_project, previous);
    case Mode::SCAN_IMAGES_SUMMARY:
      return std::make_unique<states::ScanImageSummaryState>(m_project, previous);
    case Mode::EXPORT:
      return std::make_unique<states::ExportState>(m_project, previous);
    case Mode::TRIM:
      return std::make_unique<states::TrimState>(m_project, previous);
    case Mode::BOUNDARY:
      return std::make_unique<states::BoundaryState>(m_project, previous);
    case Mode::SATELLITE_IMPORT:
      return std::make_unique<states::SatelliteImportState>(m_project, previous);
    case Mode::TARGETED_OPERATION:
      return std::make_unique<states::TOperationState>(m_project, previous);
    // Modes without a class of their own, INVALID among them, get the base state, which is told
    // its mode so that state() can report it.
    default:
      return std::make_unique<states::ProjectState>(m_project, previous, state);
  }
}

}  // namespace core::services::project
