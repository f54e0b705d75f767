/*
 * Translates the project's state into the left sidebar's content kind and page address. Setting a
 * project emits a change signal that the controller handles itself: it subscribes to the project's
 * state changes and applies the current state straight away. Later changes arrive through the same
 * slot, so the first page and the following ones are chosen by one switch.
 */
#include "presentation/VelmoraQuillon/controllers/ProjectLeftSidebarController.h"

#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectCapabilities.h"

namespace quillon::controllers {

using application::ProjectState;
using application::SidebarContent;

ProjectLeftSidebarController::ProjectLeftSidebarController(QObject* parent)
    : ProjectSidebarController(parent) {
  connect(this, &ProjectLeftSidebarController::projectChanged, this,
          &ProjectLeftSidebarController::setUpProject);
}

void ProjectLeftSidebarController::setProject(Project* project) {
  if (project == m_project) return;
  // Has to happen while the old pointer is still held; otherwise the previous project would go on
  // changing the page.
  if (m_project) disconnect(m_project, nullptr, this, nullptr);
  m_project = project;
  emit projectChanged();
}

void ProjectLeftSidebarController::setUpProject() {
  // With no project the sidebar keeps its present content.
  if (!m_project) return;
  connect(m_project, &Project::projectStateChanged, this,
          &ProjectLeftSidebarController::updateContentFromProjectState);
  // The signal reports later changes only, so the present state is applied by hand; it fills both
  // arguments because the old one is ignored.
  updateContentFromProjectState(m_project->projectState(), m_project->projectState());
}

void ProjectLeftSidebarController::updateContentFromProjectState(ProjectState /*oldState*/,
                                                                 ProjectState newState) {
  // DEFAULT and ANNOTATE set a content kind with an empty page address, whereas states without a
  // case clear the content altogether.
  switch (newState) {
    case ProjectState::DEFAULT:
      setSidebarContent(SidebarContent::DEFAULT, QString());
      break;
    case ProjectState::BOUNDARY:
      // Only the agriculture edition keeps boundaries and obstacles.
      if (capabilitiesOf(m_project).fieldBoundaries)
        setSidebarContent(SidebarContent::BOUNDARIES,
                          QStringLiteral("qrc:/Sidebar/LeftSidebar/Boundaries.qml"));
      else
        setSidebarContent(SidebarContent::DEFAULT, QString());
      break;
    case ProjectState::INDEX:
      setSidebarContent(SidebarContent::GENERATE_INDICES,
                        QStringLiteral("qrc:/Sidebar/LeftSidebar/IndexGenerator.qml"));
      break;
    case ProjectState::COMPARE:
      setSidebarContent(SidebarContent::COMPARISON,
                        QStringLiteral("qrc:/Sidebar/LeftSidebar/Comparison.qml"));
      break;
    case ProjectState::ZONATE:
      setSidebarContent(SidebarContent::ZONATION, QStringLiteral("qrc:/zonation/Zonation.qml"));
      break;
    case ProjectState::ANNOTATE:
      setSidebarContent(SidebarContent::ANNOTATE, QString());
      break;
    case ProjectState::IMPORT:
      setSidebarContent(SidebarContent::IMPORT_IMAGES,
                        QStringLiteral("qrc:/Sidebar/LeftSidebar/Import/ImportImages.qml"));
      break;
    case ProjectState::SCAN_IMAGES_SUMMARY:
      setSidebarContent(SidebarContent::SCAN_IMAGES_SUMMARY,
                        QStringLiteral("qrc:/import/ImportDetailsSidebar.qml"));
      break;
    case ProjectState::TRIM:
      setSidebarContent(SidebarContent::TRIM_LAYERS,
                        QStringLiteral("qrc:/Sidebar/LeftSidebar/TrimLayers.qml"));
      break;
    default:
      clearSidebarContent();
      break;
  }
  // A valid state without a page still expands the sidebar; INVALID clears it and leaves it
  // collapsed or expanded as it was.
  if (newState != ProjectState::INVALID) setSidebarCollapsed(false);
}

}  // namespace quillon::controllers
