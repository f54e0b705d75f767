/*
 * Keeps the right sidebar in step with the open project. Setting a project emits projectChanged,
 * which runs setUpProject; that wires the project's state and selection signals to this object and
 * to the layer-settings controller, then applies the current state once by hand. From there, state
 * changes pass through updateContentFromProjectState and selection changes through
 * updateLayerSettingsOnSelection, and both reach setSidebarContent, which gets the page path from
 * pagePath. m_projectState holds the last state applied and decides whether a selection change may
 * touch the page.
 */
#include "presentation/VelmoraQuillon/controllers/ProjectRightSidebarController.h"

#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectCapabilities.h"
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
  // layerSettingsShown is worked out from the path and the collapsed flag on each read, so a
  // change of either has to be passed on as its notification, or QML bindings would keep the old
  // value.
  connect(this, &ProjectSidebarController::sidebarContentPathChanged, this,
          &ProjectRightSidebarController::layerSettingsShownChanged);
  connect(this, &ProjectSidebarController::sidebarCollapsedChanged, this,
          &ProjectRightSidebarController::layerSettingsShownChanged);
}

void ProjectRightSidebarController::setProject(Project* project) {
  if (project == m_project) return;
  if (m_project) {
    // Both receivers have to be cut off: the lambdas made in setUpProject have this object as
    // their context and go with the first call, the layer-settings slots go with the second.
    // Otherwise a replaced project could still switch the page.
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
  // Has to come before the updateContentFromProjectState call below: a project already in ANNOTATE
  // or EXPORT opens the sidebar there, and collapsing afterwards would shut it again.
  setSidebarCollapsed(true);
  // Outside DEFAULT the page belongs to the mode, so a new selection leaves it alone.
  connect(project, &Project::selectedLayerAboutToBeChanged, this, [this] {
    if (m_projectState == ProjectState::DEFAULT) clearSidebarContent();
  });
  connect(project, &Project::selectedLayerChanged, this,
          [this](AbstractLayerItem* layer) { updateLayerSettingsOnSelection(layer); });
  connect(project, &Project::projectStateChanged, m_layerSettings,
          &LayerSettingsController::onProjectStateChanged);
  connect(project, &Project::selectedLayerChanged, m_layerSettings,
          &LayerSettingsController::onSelectedLayerChanged);
  // No signal reports the state the project is already in, so it is applied here. Passing DEFAULT
  // as the old state skips the collapse meant for leaving EXPORT.
  updateContentFromProjectState(project, ProjectState::DEFAULT, project->projectState());
}

QString ProjectRightSidebarController::pagePath(SidebarContent content,
                                                const edition::Capabilities& capabilities) {
  // DEFAULT and ANNOTATIONS share one path. Callers that compare paths therefore cannot tell them
  // apart and take the annotations page for an image layer's own page.
  switch (content) {
    case SidebarContent::DEFAULT:
    case SidebarContent::ANNOTATIONS:
      return QStringLiteral("qrc:/Sidebar/RightSidebar/Annotations.qml");
    case SidebarContent::EXPORT_LAYERS:
      return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportMenu.qml");
    case SidebarContent::EXPORT_LAYERS_OPTIONS:
      return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportLayersOptions.qml");
    case SidebarContent::EXPORT_ANNOTATIONS_OPTIONS:
      return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml");
    case SidebarContent::EXPORT_CSV_OPTIONS:
      return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportCsvOptions.qml");
    case SidebarContent::EXPORT_SNAPSHOT_OPTIONS:
      return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml");
    case SidebarContent::EXPORT_ZONATIONS_OPTIONS:
      return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportZonationOptions.qml");
    case SidebarContent::EXPORT_PDF_OPTIONS:
      return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml");
    case SidebarContent::SHARE_TO_CLOUD:
      return QStringLiteral("qrc:/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml");
    case SidebarContent::SHARE_HISTORY:
      return QStringLiteral("qrc:/sharetocloud/ShareHistory.qml");
    case SidebarContent::EXPORT_BOUNDARIES_OPTIONS:
      // Only the agriculture edition keeps boundaries and obstacles.
      return capabilities.fieldBoundaries
                 ? QStringLiteral("qrc:/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml")
                 : QString();
    // BOUNDARIES, EXPORT_OPERATIONS_OPTIONS, EXPORT_SPRAYDRONE and INVALID end here with an empty
    // path, which callers read as "no page".
    default:
      return QString();
  }
}

void ProjectRightSidebarController::setSidebarContent(SidebarContent content) {
  switch (content) {
    case SidebarContent::DEFAULT:
    case SidebarContent::ANNOTATIONS:
    case SidebarContent::EXPORT_LAYERS:
    case SidebarContent::EXPORT_LAYERS_OPTIONS:
    case SidebarContent::EXPORT_ANNOTATIONS_OPTIONS:
    case SidebarContent::EXPORT_CSV_OPTIONS:
    case SidebarContent::EXPORT_SNAPSHOT_OPTIONS:
    case SidebarContent::EXPORT_ZONATIONS_OPTIONS:
    case SidebarContent::EXPORT_PDF_OPTIONS:
    case SidebarContent::SHARE_TO_CLOUD:
    case SidebarContent::SHARE_HISTORY:
    case SidebarContent::EXPORT_BOUNDARIES_OPTIONS:
    // No page in this edition.
    case SidebarContent::EXPORT_OPERATIONS_OPTIONS:
    case SidebarContent::EXPORT_SPRAYDRONE:
    case SidebarContent::BOUNDARIES:
      ProjectSidebarController::setSidebarContent(content,
                                                  pagePath(content, capabilitiesOf(m_project)));
      break;
    // INVALID, the answer of sidebarContentFromLayer for a layer without a page, lands here.
    default:
      clearSidebarContent();
      break;
  }
}

bool ProjectRightSidebarController::layerSettingsShown() const {
  // The empty path is ruled out first because a layer without a page also yields an empty path,
  // and the two would compare equal below.
  if (!m_project || sidebarCollapsed() || sidebarContentPath().isEmpty()) return false;
  return sidebarContentPath() ==
         pagePath(sidebarContentFromLayer(m_project->selectedLayer()), m_project->capabilities());
}

void ProjectRightSidebarController::toggleLayerSettings() {
  if (!m_project) return;
  const QString layerPage =
      pagePath(sidebarContentFromLayer(m_project->selectedLayer()), m_project->capabilities());
  // Example: in EXPORT with an image layer selected, the export menu's path differs from the
  // annotations path, so the mode is left. If that leads to DEFAULT, updateContentFromProjectState
  // collapses the sidebar and sets the annotations page, and the next step opens it again.
  if (!sidebarContentPath().isEmpty() && sidebarContentPath() != layerPage) {
    // Leaving the mode shows the layer's page, when the layer has one.
    if (m_projectState != ProjectState::DEFAULT) m_project->goToNextProjectState();
    // The path is read afresh because the state change may have replaced it; the sidebar opens
    // only if there is a page to show.
    setSidebarCollapsed(sidebarContentPath().isEmpty());
    return;
  }
  setSidebarCollapsed(!sidebarCollapsed());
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
  // Clearing first covers a null layer, for which nothing is set afterwards.
  clearSidebarContent();
  if (layer) setSidebarContent(sidebarContentFromLayer(layer));
}

bool ProjectRightSidebarController::exitCurrentState() {
  // False tells the caller that nothing was closed here. Before the first project is set the state
  // is INVALID, which also gives false.
  if (m_projectState != ProjectState::DEFAULT || sidebarCollapsed()) return false;
  setSidebarCollapsed(true);
  return true;
}

void ProjectRightSidebarController::updateContentFromProjectState(const Project* project,
                                                                  ProjectState oldState,
                                                                  ProjectState newState) {
  // Runs before the switch so that a change from EXPORT to ANNOTATE can still open the sidebar
  // again.
  if (oldState == ProjectState::EXPORT) setSidebarCollapsed(true);
  m_projectState = newState;
  switch (newState) {
    case ProjectState::DEFAULT: {
      const AbstractLayerItem* layer = project ? project->selectedLayer() : nullptr;
      clearSidebarContent();
      if (layer) setSidebarContent(sidebarContentFromLayer(layer));
      break;
    }
    // Sets the page but leaves the sidebar open or collapsed as it was, unlike ANNOTATE and
    // EXPORT.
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
