#pragma once

// The trimming page's hold on the trimming service of the open project: the
// service is made for the project and the services the page is given and
// goes with the page (or when any of them changes), so that it lives exactly
// while the page of the trimming mode is shown. Main thread.

#include <QObject>
#include <QPointer>

#include "domain/core/entities/Project.h"
#include "domain/core/services/trim/TrimLayersService.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

class BusyStateController;
class NotificationService;
class ProgressService;

namespace quillon::controllers {

class TrimLayersController : public QObject {
  Q_OBJECT
  Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)
  Q_PROPERTY(BusyStateController* busyStateController READ busyStateController WRITE
                 setBusyStateController NOTIFY busyStateControllerChanged REQUIRED)
  Q_PROPERTY(ProgressService* progressService READ progressService WRITE setProgressService NOTIFY
                 progressServiceChanged REQUIRED)
  Q_PROPERTY(NotificationService* notificationService READ notificationService WRITE
                 setNotificationService NOTIFY notificationServiceChanged REQUIRED)
  Q_PROPERTY(application::mixpanel::MixpanelRecorder* usageEvents READ usageEvents WRITE
                 setUsageEvents NOTIFY usageEventsChanged REQUIRED)
  Q_PROPERTY(core::services::TrimLayersService* service READ service NOTIFY serviceChanged)

 public:
  explicit TrimLayersController(QObject* parent = nullptr);

  Project* project() const { return m_project; }
  // Each replaces the service by one over what is set now; none without a
  // project, a bar, notices or a recorder of usage events.
  void setProject(Project* project);
  // The application's bar, notices and busy state the service is made
  // with, set by QML; each outlives the controller.
  BusyStateController* busyStateController() const { return m_busyStateController; }
  void setBusyStateController(BusyStateController* controller);
  ProgressService* progressService() const { return m_progressService; }
  void setProgressService(ProgressService* service);
  NotificationService* notificationService() const { return m_notificationService; }
  void setNotificationService(NotificationService* notices);
  // The application's recorder of usage events, set by QML; it outlives
  // the controller.
  application::mixpanel::MixpanelRecorder* usageEvents() const { return m_usageEvents; }
  void setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents);

  core::services::TrimLayersService* service() const { return m_service; }

 signals:
  void projectChanged();
  void busyStateControllerChanged();
  void progressServiceChanged();
  void notificationServiceChanged();
  void usageEventsChanged();
  void serviceChanged();

 private:
  void remakeService();

  QPointer<Project> m_project;
  BusyStateController* m_busyStateController = nullptr;
  ProgressService* m_progressService = nullptr;
  NotificationService* m_notificationService = nullptr;
  application::mixpanel::MixpanelRecorder* m_usageEvents = nullptr;
  core::services::TrimLayersService* m_service = nullptr;  // a child
};

}  // namespace quillon::controllers
