#pragma once

// The zonation mode of one open project, as QML reaches it through the
// project's custom property "zonation": it makes the backend when the
// project enters ZONATE (with the configuration, the project's image manager
// and layers, the selected layer preselected) and destroys it when the
// project leaves, asks for a computation avoiding the project's layer
// names, and on "Apply" stores the preview's zones, hands the layer to the
// project, selects it and leaves the mode.
//
// The project is seen through AbstractProject; the state is followed
// through its signal projectStateChanged(application::ProjectState,
// application::ProjectState), connected by name. Main thread.

#include <QObject>

#include <functional>
#include <memory>

#include "Common/utils/Config.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/ApplicationPaths.h"

class AbstractProject;
class AbstractLayerItem;
class NotificationService;
class ProgressService;
class Project;
class ZonationBackend;

namespace application::mixpanel {
class MixpanelRecorder;
}

class ZonationController : public QObject {
  Q_OBJECT
  Q_PROPERTY(ZonationBackend* backend READ backend NOTIFY backendChanged)

 public:
  // Takes the layer over into the project.
  using InsertLayer = std::function<void(AbstractLayerItem*)>;

  // A child of the project. `config` null: the processing defaults. The
  // backends it makes work in the Data folder of `folders`, report on
  // `progress`, raise `notices` and record on `usageEvents`; each must
  // outlive the controller.
  ZonationController(AbstractProject* project, const quarn::config::Config* config,
                     InsertLayer insertLayer, const application::paths::Folders& folders,
                     ProgressService& progress, NotificationService& notices,
                     application::mixpanel::MixpanelRecorder& usageEvents);
  ~ZonationController() override;

  // Gives the open project its zonation controller, under "zonation".
  static ZonationController* attach(Project* project, const quarn::config::Config& config,
                                    ProgressService& progress, NotificationService& notices,
                                    application::mixpanel::MixpanelRecorder& usageEvents);

  ZonationBackend* backend() const { return m_backend.get(); }

  Q_INVOKABLE void generateZonation();
  Q_INVOKABLE void applyZonation();

 signals:
  void backendChanged();

 private slots:
  void onProjectStateChanged(application::ProjectState oldState,
                             application::ProjectState newState);

 private:
  AbstractProject* m_project;
  const quarn::config::Config m_config;
  const application::paths::Folders m_folders;
  InsertLayer m_insertLayer;
  ProgressService& m_progress;
  NotificationService& m_notices;
  application::mixpanel::MixpanelRecorder& m_usageEvents;
  std::unique_ptr<ZonationBackend> m_backend;
};
