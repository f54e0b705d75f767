/*
 * Keeps one trimming service in step with the five objects that QML hands over. Each setter stores
 * its pointer and emits only when the value differs, and the constructor routes the five change
 * signals to remakeService, which swaps the service. When the properties are set one after
 * another, there is no service until the last needed one arrives.
 */
#include "presentation/VelmoraQuillon/controllers/TrimLayersController.h"

namespace quillon::controllers {

TrimLayersController::TrimLayersController(QObject* parent) : QObject(parent) {
  for (auto signal :
       {&TrimLayersController::projectChanged, &TrimLayersController::busyStateControllerChanged,
        &TrimLayersController::progressServiceChanged,
        &TrimLayersController::notificationServiceChanged,
        &TrimLayersController::usageEventsChanged}) {
    connect(this, signal, this, &TrimLayersController::remakeService);
  }
}

void TrimLayersController::setProject(Project* project) {
  if (project == m_project) return;
  m_project = project;
  emit projectChanged();
}

void TrimLayersController::setBusyStateController(BusyStateController* controller) {
  if (controller == m_busyStateController) return;
  m_busyStateController = controller;
  emit busyStateControllerChanged();
}

void TrimLayersController::setProgressService(ProgressService* service) {
  if (service == m_progressService) return;
  m_progressService = service;
  emit progressServiceChanged();
}

void TrimLayersController::setNotificationService(NotificationService* notices) {
  if (notices == m_notificationService) return;
  m_notificationService = notices;
  emit notificationServiceChanged();
}

void TrimLayersController::setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents) {
  if (usageEvents == m_usageEvents) return;
  m_usageEvents = usageEvents;
  emit usageEventsChanged();
}

void TrimLayersController::remakeService() {
  // The old service goes before its successor is made, so two never exist side by side; on the
  // first run this deletes null, which does nothing.
  delete m_service;
  // The busy state controller is not part of the condition and is handed on even when null.
  m_service = m_project && m_progressService && m_notificationService && m_usageEvents
                  ? new core::services::TrimLayersService(
                        m_project, m_project->folders(), *m_progressService, *m_notificationService,
                        *m_usageEvents, m_busyStateController, this)
                  : nullptr;
  emit serviceChanged();
}

}  // namespace quillon::controllers
