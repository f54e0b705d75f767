#include "presentation/VelmoraQuillon/controllers/ProjectRightSidebarController.h"

#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/Project.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/services/pagecontrollers/LayerSettingsController.h"

namespace quillon::controllers {

using application::LayerType;
using application::ProjectState;
using application::SidebarContent;

ProjectRightSidebarController::ProjectRightSidebarController(QObject* parent)
    : ProjectSidebarController(parent), m_layerSettings(new LayerSettingsController(this)) {
  connect(this, &ProjectRightSidebarController::projectChanged, this,
          &ProjectRightSidebarController::setUpProject);
}

void ProjectRightSidebarController::setProject(Project* project) {
  if (project == m_project) return;
  if (m_project) {
    disconnect(m_project, nullptr, this, nullptr);
    disconnect(m_project, nullptr, m_layerSettings, nullptr);
  }
  m_project = project;
  emit projectChanged();
}

void ProjectRightSidebarController::setUpProject() {
  if (!m_project) return;
  Project* project = m_project;
  connect(project, &Project::projectStateChanged, this,
          [this, project](ProjectState oldState, ProjectState newState) {
            updateContentFromProjectState(project, oldState, newState);
          });
  connect(project, &Project::projectStateAboutToBeChanged, this,
          &ProjectRightSidebarController::clearSidebarContent);
  setSidebarCollapsed(true);
  connect(project, &Project::selectedLayerAboutToBeChanged, this, [this] {
    if (m_projectState == ProjectState::DEFAULT) clearSidebarContent();
  });
  connect(project, &Project::selectedLayerChanged, this,
          [this](AbstractLayerItem* layer) { updateLayerSettingsOnSelection(layer); });
  connect(project, &Project::projectStateChanged, m_layerSettings,
          &LayerSettingsController::onProjectStateChanged);
  connect(project, &Project::selectedLayerChanged, m_layerSettings,
          &LayerSettingsController::onSelectedLayerChanged);
  updateContentFromProjectState(project, ProjectState::DEFAULT, project->projectState());
}

void ProjectRightSidebarController::setSidebarContent(SidebarContent content) {
  const auto page = [this, content](const char* path) {
    ProjectSidebarController::setSidebarContent(content, QString::fromLatin1(path));
  };
  switch (content) {
    case SidebarContent::DEFAULT:
    case SidebarContent::ANNOTATIONS:
      page("qrc:/Sidebar/RightSidebar/Annotations.qml");
      break;
    case SidebarContent::EXPORT_LAYERS:
      page("qrc:/Sidebar/RightSidebar/Export/ExportMenu.qml");
      break;
    case SidebarContent::EXPORT_LAYERS_OPTIONS:
      page("qrc:/Sidebar/RightSidebar/Export/ExportLayersOptions.qml");
      break;
    case SidebarContent::EXPORT_ANNOTATIONS_OPTIONS:
      page("qrc:/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml");
      break;
    case SidebarContent::EXPORT_CSV_OPTIONS:
      page("qrc:/Sidebar/RightSidebar/Export/ExportCsvOptions.qml");
      break;
    case SidebarContent::EXPORT_SNAPSHOT_OPTIONS:
      page("qrc:/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml");
      break;
    case SidebarContent::EXPORT_ZONATIONS_OPTIONS:
      page("qrc:/Sidebar/RightSidebar/Export/ExportZonationOptions.qml");
      break;
    case SidebarContent::EXPORT_PDF_OPTIONS:
      page("qrc:/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml");
      break;
    case SidebarContent::SHARE_TO_CLOUD:
      page("qrc:/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml");
      break;
    case SidebarContent::SHARE_HISTORY:
      page("qrc:/sharetocloud/ShareHistory.qml");
      break;
    case SidebarContent::EXPORT_BOUNDARIES_OPTIONS:
      // Only the agriculture edition keeps boundaries and obstacles.
      page(edition::capabilities().fieldBoundaries
               ? "qrc:/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml"
               : "");
      break;
    // No page in this edition.
    case SidebarContent::EXPORT_OPERATIONS_OPTIONS:
    case SidebarContent::EXPORT_SPRAYDRONE:
    case SidebarContent::BOUNDARIES:
      page("");
      break;
    default:
      clearSidebarContent();
      break;
  }
}

SidebarContent ProjectRightSidebarController::sidebarContentFromLayer(
    const AbstractLayerItem* layer) {
  if (layer == nullptr) return SidebarContent::INVALID;
  switch (layer->layerType()) {
    case LayerType::IMAGE:
    case LayerType::ZONATION:
    case LayerType::TARGETED_OPERATION:
      return SidebarContent::DEFAULT;
    default:
      return SidebarContent::INVALID;
  }
}

void ProjectRightSidebarController::updateLayerSettingsOnSelection(const AbstractLayerItem* layer) {
  if (m_projectState != ProjectState::DEFAULT) return;
  clearSidebarContent();
  if (layer) setSidebarContent(sidebarContentFromLayer(layer));
}

bool ProjectRightSidebarController::exitCurrentState() {
  if (m_projectState != ProjectState::DEFAULT || sidebarCollapsed()) return false;
  setSidebarCollapsed(true);
  return true;
}

void ProjectRightSidebarController::updateContentFromProjectState(const Project* project,
                                                                  ProjectState oldState,
                                                                  ProjectState newState) {
  if (oldState == ProjectState::EXPORT) setSidebarCollapsed(true);
  m_projectState = newState;
  switch (newState) {
    case ProjectState::DEFAULT: {
      const AbstractLayerItem* layer = project ? project->selectedLayer() : nullptr;
      clearSidebarContent();
      if (layer) setSidebarContent(sidebarContentFromLayer(layer));
      break;
    }
    case ProjectState::MEASURE:
      setSidebarContent(SidebarContent::DEFAULT);
      break;
    case ProjectState::ANNOTATE:
      setSidebarContent(SidebarContent::ANNOTATIONS);
      setSidebarCollapsed(false);
      break;
    case ProjectState::EXPORT:
      setSidebarContent(SidebarContent::EXPORT_LAYERS);
      setSidebarCollapsed(false);
      break;
    case ProjectState::BOUNDARY:
      setSidebarContent(SidebarContent::BOUNDARIES);
      break;
    default:
      clearSidebarContent();
      break;
  }
}

}  // namespace quillon::controllers
