#include "presentation/VelmoraQuillon/controllers/TrimLayersController.h"

namespace quillon::controllers {

TrimLayersController::TrimLayersController(QObject* parent) : QObject(parent) {}

void TrimLayersController::setProject(Project* project) {
  if (project == m_project) return;
  m_project = project;
  delete m_service;
  m_service =
      project ? new core::services::TrimLayersService(project, project->folders(), this) : nullptr;
  emit projectChanged();
  emit serviceChanged();
}

}  // namespace quillon::controllers
