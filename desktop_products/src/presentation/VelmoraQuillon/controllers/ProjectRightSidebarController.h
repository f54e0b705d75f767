#pragma once

// Chooses the page of the project view's right sidebar: from the open
// project's state (the annotations page, the export menu) and, in the
// DEFAULT state, from the selected layer; pages switch it further through
// setSidebarContent (the export options, the share page, its history). It
// starts collapsed once a project is set, opens by itself for annotating
// and exporting and closes when the export state is left. The toolbar's
// "Layer settings" goes to the selected layer's page (toggleLayerSettings).
// It also feeds the layer-settings controller it owns. Main thread.

#include <QPointer>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/entities/Project.h"
#include "domain/core/services/pagecontrollers/ProjectSidebarController.h"

class AbstractLayerItem;
class LayerSettingsController;

namespace quillon::controllers {

class ProjectRightSidebarController : public ProjectSidebarController {
  Q_OBJECT
  Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)
  // Spelled as the pages bind it.
  Q_PROPERTY(
      LayerSettingsController* layerSettingsContoller READ layerSettingsController CONSTANT)
  // The selected layer's page is what the open sidebar shows.
  Q_PROPERTY(bool layerSettingsShown READ layerSettingsShown NOTIFY layerSettingsShownChanged)

 public:
  explicit ProjectRightSidebarController(QObject* parent = nullptr);

  Project* project() const { return m_project; }
  void setProject(Project* project);
  LayerSettingsController* layerSettingsController() const { return m_layerSettings; }

  // The content with its page; contents without a page in this edition keep
  // an empty path, unknown ones clear the sidebar.
  void setSidebarContent(application::SidebarContent content) override;

  bool layerSettingsShown() const;
  // While the sidebar shows the selected layer's page, opens or closes it;
  // while it shows a mode's own page (the export pages), leaves that mode
  // for the layer's page.
  Q_INVOKABLE void toggleLayerSettings();

  // DEFAULT for image, zonation and operation layers, else INVALID.
  static application::SidebarContent sidebarContentFromLayer(const AbstractLayerItem* layer);
  // Only in the DEFAULT state: the page of the newly selected layer.
  void updateLayerSettingsOnSelection(const AbstractLayerItem* layer);
  // In the DEFAULT state an expanded sidebar collapses, and that counts as
  // leaving the state.
  bool exitCurrentState();

 public slots:
  void updateContentFromProjectState(const Project* project, application::ProjectState oldState,
                                     application::ProjectState newState);

 signals:
  void projectChanged();
  void layerSettingsShownChanged();

 private:
  // The page of `content` in this edition; empty for none.
  static QString pagePath(application::SidebarContent content,
                          const edition::Capabilities& capabilities);
  void setUpProject();

  // Guarded: the project may close before the sidebar frame goes.
  QPointer<Project> m_project;
  LayerSettingsController* m_layerSettings;
  application::ProjectState m_projectState = application::ProjectState::INVALID;
};

}  // namespace quillon::controllers
