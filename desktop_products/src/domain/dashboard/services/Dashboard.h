#pragma once

// The service behind the start page. It owns the sidebar state for the whole
// run and, while the application page is the start page, one
// DashboardBackend filled from the record store: that is how stored
// projects become cards. It carries out the group edits the page asks for
// (writing them through the group and project services and reporting
// failures as notices), checks the camera parameters file setting, and
// keeps the licence list only while the sidebar shows its settings page.
// Main thread only; storage reads and the data-file checks are synchronous.

#include <QObject>
#include <QStringList>
#include <QUrl>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/dashboard/DashboardSettings.h"
#include "domain/dashboard/DashboardSidebarController.h"
#include "domain/dashboard/services/DashboardBackend.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

class ApplicationSettings;
class LocalizationService;
class ThirdPartyLicenseModel;

namespace core {
class DataStorageManager;
}

class Dashboard : public QObject {
  Q_OBJECT
  Q_PROPERTY(DashboardSidebarController* dashboardSidebarController READ
                 dashboardSidebarController CONSTANT)
  Q_PROPERTY(DashboardBackend* dashboardBackend READ dashboardBackend NOTIFY
                 dashboardBackendChanged)
  Q_PROPERTY(ThirdPartyLicenseModel* thirdPartyLicenseModel READ thirdPartyLicenseModel NOTIFY
                 thirdPartyLicenseModelChanged)
  Q_PROPERTY(QUrl cameraParametersFile READ cameraParametersFile WRITE setCameraParametersFile
                 NOTIFY cameraParametersFileChanged)
  Q_PROPERTY(CameraParametersFileStatus cameraParametersFileStatus READ
                 cameraParametersFileStatus NOTIFY cameraParametersFileStatusChanged)
  Q_PROPERTY(bool canInteractWithProjects READ canInteractWithProjects NOTIFY
                 canInteractWithProjectsChanged)

 public:
  enum CameraParametersFileStatus {
    NO_FILE_PROVIDED = 0,
    FILE_NOT_READABLE = 1,
    INVALID_XML = 2,
    VALID_FILE = 3
  };
  Q_ENUM(CameraParametersFileStatus)

  // Camera files above this size are not read; they count as invalid.
  static constexpr qint64 kMaxCameraParametersFileBytes = 20 * 1024 * 1024;

  // `settings` keeps the camera parameters file and the sidebar's coordinates
  // format; `storage` holds the project records the cards show; the
  // dashboard's questions and notices go to `notices`, the sidebars' usage
  // to `usageEvents`; the edition's `capabilities` shape the project list.
  // All must outlive the dashboard.
  Dashboard(const LocalizationService& localizationService, ApplicationSettings& settings,
            core::DataStorageManager& storage, NotificationService& notices,
            application::mixpanel::MixpanelRecorder& usageEvents,
            const edition::Capabilities& capabilities, QObject* parent);

  DashboardSidebarController* dashboardSidebarController() const { return m_sidebar; }
  DashboardBackend* dashboardBackend() const { return m_backend; }
  ThirdPartyLicenseModel* thirdPartyLicenseModel() const { return m_licenseModel; }
  QUrl cameraParametersFile() const;
  CameraParametersFileStatus cameraParametersFileStatus() const { return m_cameraFileStatus; }
  bool canInteractWithProjects() const { return m_canInteractWithProjects; }
  void setCanInteractWithProjects(bool value);

  Q_INVOKABLE void setProjectGroup(QString projectId, application::ProjectGroupType groupType,
                                   QString value);
  Q_INVOKABLE void moveProjectGroup(application::ProjectGroupType groupType, int oldIndex,
                                    int newIndex);
  Q_INVOKABLE void appendProjectGroup(application::ProjectGroupType groupType, QString value);
  // Asks first; the group goes only on YES.
  Q_INVOKABLE void deleteProjectGroup(application::ProjectGroupType groupType, QString value);
  // False leaves the old name, which the page then shows again.
  Q_INVOKABLE bool renameProjectGroup(application::ProjectGroupType groupType, QString oldValue,
                                      QString newValue);

  // A second call while a backend exists neither creates nor refills.
  void initializeDashboardBackend();
  void finalizeDashboardBackend();
  // Stored records to cards; announces every project name in lower case,
  // also without a backend.
  void fillProjectModel();
  void onDeleteProjectGroupAccepted(application::ProjectGroupType groupType, const QString& value);
  // Steps the sidebar back from a sub page; false when there was none.
  bool exitCurrentMode();
  void initializeThirdPartyLicenseModel();
  void finalizeThirdPartyLicenseModel();
  void updateCameraParametersFileStatus();

 public slots:
  void setCameraParametersFile(QUrl cameraParametersFile);
  void initializeFromApplicationPage(application::ApplicationPage appPage);

 signals:
  void dashboardBackendChanged();
  void thirdPartyLicenseModelChanged();
  void projectModelFilled(QStringList projectNames);
  void cameraParametersFileChanged();
  void cameraParametersFileStatusChanged();
  void canInteractWithProjectsChanged();

 private slots:
  void updateModelsForDashboardSidebar();
  void updateSidebarToggeledMixpanelEvent();

 private:
  const LocalizationService& m_localizationService;
  ApplicationSettings& m_settings;
  core::DataStorageManager& m_storage;
  DashboardSettings m_dashboardSettings;  // the start page's choices, for the backend
  NotificationService& m_notices;
  application::mixpanel::MixpanelRecorder& m_usageEvents;
  const edition::Capabilities& m_capabilities;
  DashboardBackend* m_backend = nullptr;
  ThirdPartyLicenseModel* m_licenseModel = nullptr;
  DashboardSidebarController* m_sidebar;
  CameraParametersFileStatus m_cameraFileStatus = NO_FILE_PROVIDED;
  bool m_canInteractWithProjects = true;
};
