#pragma once

// One page mode of the open project while it is current. The object switches
// on what its mode needs when the mode is entered (init) and off again when
// it is destroyed, and knows the mode that follows (goToNextState). The
// state manager creates one per change of mode and owns it.
//
// Main thread. A state only calls the project, its backends and its overlay
// controller, and stores nothing. Connections a state makes have the state
// as receiver or context, so they end when the mode is left.

#include <QObject>

#include "application/desktop_common/ApplicationEnums.h"

class Project;

namespace core::entities::project {

class ProjectState : public QObject {
  Q_OBJECT

 public:
  // `project` is not owned and outlives the state; `previousState` is the
  // mode being left.
  ProjectState(Project* project, application::ProjectState previousState,
               application::ProjectState state);
  ~ProjectState() override;

  application::ProjectState getState() const { return m_state; }

  // Runs once, right after the object became the current state.
  virtual void init();
  // Asks the project for the mode that follows this one: DEFAULT here.
  virtual void goToNextState();

 protected:
  Project* m_project;
  application::ProjectState m_previousState;

 private:
  application::ProjectState m_state;
};

}  // namespace core::entities::project
