/*
 * Base behaviour of a page mode: it keeps the project and both mode values, does nothing on entry,
 * and names DEFAULT as the mode that follows.
 */
#include "domain/core/entities/project/ProjectState.h"

#include "domain/core/entities/Project.h"

namespace core::entities::project {

ProjectState::ProjectState(Project* project, application::ProjectState previousState,
                           application::ProjectState state)
    : m_project(project), m_previousState(previousState), m_state(state) {}

ProjectState::~ProjectState() = default;

void ProjectState::init() {}

void ProjectState::goToNextState() {
  m_project->setProjectState(application::ProjectState::DEFAULT);
}

}  // namespace core::entities::project
