/*
 * Ties the life of a ZonationBackend to the project's ZONATE state: the state slot builds it on
 * entry and drops it on exit, and the two invokable methods do nothing while there is none.
 * Applying takes the preview out of the backend, saves it and passes it to the project. It then
 * sets the state to DEFAULT, and that change brings the slot round again to release the backend.
 */
#include "domain/zonation/services/ZonationController.h"

#include "Common/utils/Log.h"
#include "domain/core/entities/Project.h"
#include "domain/zonation/services/ZonationBackend.h"

using application::ProjectState;
using quarn::log::LogLevel;

ZonationController::ZonationController(AbstractProject* project,
                                       const quarn::config::Config* config, InsertLayer insertLayer,
                                       const application::paths::Folders& folders,
                                       ProgressService& progress, NotificationService& notices,
                                       application::mixpanel::MixpanelRecorder& usageEvents)
    : QObject(project),
      m_project(project),
      m_config(config ? *config : quarn::config::Config()),
      m_folders(folders),
      m_insertLayer(std::move(insertLayer)),
      m_progress(progress),
      m_notices(notices),
      m_usageEvents(usageEvents) {
  // Connected by name: the project's own class declares the signal.
  connect(project,
          SIGNAL(projectStateChanged(application::ProjectState, application::ProjectState)), this,
          SLOT(onProjectStateChanged(application::ProjectState, application::ProjectState)));
}

ZonationController::~ZonationController() = default;

ZonationController* ZonationController::attach(
    Project* project, const quarn::config::Config& config, ProgressService& progress,
    NotificationService& notices, application::mixpanel::MixpanelRecorder& usageEvents) {
  // The project is the QObject parent and deletes the controller, so the plain pointer needs no
  // owner here.
  auto* controller = new ZonationController(
      project, &config, [project](AbstractLayerItem* item) { project->insertLayerIntoModel(item); },
      project->folders(), progress, notices, usageEvents);
  project->setCustomProperty(QStringLiteral("zonation"), QVariant::fromValue(controller));
  return controller;
}

void ZonationController::onProjectStateChanged(ProjectState, ProjectState newState) {
  // A repeated ZONATE signal keeps the present backend and any preview in it.
  if (newState == ProjectState::ZONATE && !m_backend) {
    m_backend = std::make_unique<ZonationBackend>(
        m_config, m_project->imageManager(), m_progress, m_notices, m_usageEvents,
        m_project->layersModel(), m_project->selectedLayer(), m_folders, nullptr);
    emit backendChanged();
  } else if (newState != ProjectState::ZONATE && m_backend) {
    // QML lets go of the backend before it stops its computation and goes.
    std::unique_ptr<ZonationBackend> leaving = std::move(m_backend);
    emit backendChanged();
  }
}

void ZonationController::generateZonation() {
  if (m_backend) m_backend->computeZoneMap(m_project->layerNames());
}

void ZonationController::applyZonation() {
  if (!m_backend || !m_backend->generatedZonationLayerItem()) return;
  // From here this function owns the preview; the failure branch has to give it back or it would
  // be lost.
  std::unique_ptr<ZonationLayerItem> item = m_backend->takeGeneratedZonationLayerItem();
  if (!item->saveWithCurrentFileName()) {
    // The preview stays, so the user can try again.
    m_backend->setGeneratedZonationLayerItem(std::move(item));
    return;
  }
  item->setLayerCreationType(application::LayerCreationType::PROCESSED);
  m_backend->generateCalculatedMixpanelEvent();
  // Read before release(), which leaves `item` null.
  const QUuid id = item->id();
  m_insertLayer(item.release());
  m_project->selectAndCenterLayer(id);
  // Comes last: leaving ZONATE destroys m_backend, which the steps above still use.
  m_project->setProjectState(ProjectState::DEFAULT);
}
