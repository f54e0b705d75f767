/*
 * Keeps the project pointer for derived controllers and leaves the mode through it, doing nothing
 * when it is null.
 */
#include "domain/core/entities/StateControllerBase.h"

#include "domain/core/entities/Project.h"

StateControllerBase::StateControllerBase(Project* project, QObject* parent)
    : QObject(parent), m_project(project) {}

StateControllerBase::~StateControllerBase() = default;

void StateControllerBase::exitMode() {
  if (m_project) m_project->goToNextProjectState();
}
