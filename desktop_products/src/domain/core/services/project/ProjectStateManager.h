#pragma once

// The page-mode state machine of the open project: it owns the state object
// of the current mode and performs every change of mode in one order:
// stateAboutToBeChanged, the new state object made, the old one destroyed
// (its leave actions), the new one's init (its enter actions), then
// stateChanged. The project creates it last in its construction, owns it and
// relays both signals as its own.
//
// Main thread. A change may be asked for from inside a state's own action;
// that state is then destroyed by the change. A change asked for while
// another one runs (from a leave or enter action, or from a receiver of the
// two signals) follows once that one has been announced, so that receivers
// always see whole changes in the order they happen.

#include <QObject>

#include <deque>
#include <memory>

#include "application/desktop_common/ApplicationEnums.h"

class Project;

namespace application::mixpanel {
class MixpanelRecorder;
}

namespace core::entities::project {
class ProjectState;
}

namespace core::services::project {

class ProjectStateManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(application::ProjectState currentState READ state WRITE setState NOTIFY stateChanged)

 public:
  // Starts in a plain INVALID state, without a signal. `project` is not
  // owned; the states record on `usageEvents`, which outlives the manager.
  ProjectStateManager(Project* project, application::mixpanel::MixpanelRecorder& usageEvents);
  // Destroys the current state, so its leave actions run; no signal.
  ~ProjectStateManager() override;

  application::ProjectState state() const;
  // Nothing when `newState` is the current one (checked when the change
  // runs).
  void setState(application::ProjectState newState);
  Q_INVOKABLE void goToNextState();

  // A state object for `state`, whose previous state is the last one entered.
  std::unique_ptr<core::entities::project::ProjectState> create(application::ProjectState state);

 signals:
  void stateAboutToBeChanged(application::ProjectState oldState,
                             application::ProjectState newState);
  void stateChanged(application::ProjectState oldState, application::ProjectState newState);

 private:
  void change(application::ProjectState newState);

  Project* m_project;
  application::mixpanel::MixpanelRecorder& m_usageEvents;
  // Every mode entered, oldest first; only the last one is read.
  std::deque<application::ProjectState> m_stateHistory;
  std::unique_ptr<core::entities::project::ProjectState> m_currentState;
  bool m_changing = false;
  std::deque<application::ProjectState> m_requested;  // while a change runs, in order
};

}  // namespace core::services::project
