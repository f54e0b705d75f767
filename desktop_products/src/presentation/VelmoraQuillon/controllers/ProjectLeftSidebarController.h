#pragma once

// Chooses the page of the project view's left sidebar from the open
// project's state: the import page while importing, the index generator,
// the comparison page and so on; states without a page clear the sidebar.
// Entering any valid state expands a collapsed left sidebar. Main thread.

#include <QPointer>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/entities/Project.h"
#include "domain/core/services/pagecontrollers/ProjectSidebarController.h"


namespace quillon::controllers {

class ProjectLeftSidebarController : public ProjectSidebarController {
  Q_OBJECT
  Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)

 public:
  explicit ProjectLeftSidebarController(QObject* parent = nullptr);

  Project* project() const { return m_project; }
  // Follows the new project's state changes and shows the page of its
  // current state; the previous project is no longer followed.
  void setProject(Project* project);

 public slots:
  // Only the new state counts.
  void updateContentFromProjectState(application::ProjectState oldState,
                                     application::ProjectState newState);

 signals:
  void projectChanged();

 private:
  void setUpProject();

  // Guarded: the project may close before the sidebar frame goes.
  QPointer<Project> m_project;
};

}  // namespace quillon::controllers
