#pragma once

// The application's services as QML pages take them: one read-only property
// per service, of the service's own type, under the one name every page
// declares it by (QML knows the type as "Services"), and the edition's
// capabilities. The hosts hand each page the ones it declares, by
// pageInputs(). Main thread only.

#include <QObject>
#include <QVariantMap>

#include "application/desktop_common/services/ApplicationPageService.h"
#include "application/desktop_common/services/ApplicationProjectsService.h"
#include "application/desktop_common/services/ApplicationSettingsService.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "application/desktop_quillon_assembly/entities/Product.h"
#include "domain/cloud/AuthenticationProviderInterface.h"
#include "domain/cloud/CloudAPIProviderInterface.h"
#include "domain/core/edition/QmlCapabilities.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/gps/GpsPositioner.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/notificationwindow/NotificationWindowBackend.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/services/pagecontrollers/MediaController.h"
#include "domain/core/services/progress/ProgressBackend.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/dashboard/services/Dashboard.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/login/services/LoginManager.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

namespace application {

class QmlServices : public QObject {
  Q_OBJECT
  Q_PROPERTY(LoginManager* loginController MEMBER m_loginController CONSTANT)
  Q_PROPERTY(LocalizationService* localization MEMBER m_localization CONSTANT)
  Q_PROPERTY(Dashboard* dashboard MEMBER m_dashboard CONSTANT)
  Q_PROPERTY(application::services::ApplicationPageService* pages MEMBER m_pages CONSTANT)
  Q_PROPERTY(application::services::ApplicationProjectsService* projects MEMBER m_projects CONSTANT)
  Q_PROPERTY(application::services::ApplicationSettingsService* settings MEMBER m_settings CONSTANT)
  Q_PROPERTY(MapService* mapService MEMBER m_mapService CONSTANT)
  Q_PROPERTY(MediaController* mediaController MEMBER m_mediaController CONSTANT)
  Q_PROPERTY(BusyStateController* busyStateController MEMBER m_busyStateController CONSTANT)
  Q_PROPERTY(ProgressBackend* progressBackend MEMBER m_progressBackend CONSTANT)
  Q_PROPERTY(ProgressService* progressService MEMBER m_progressService CONSTANT)
  Q_PROPERTY(NotificationService* notificationService MEMBER m_notificationService CONSTANT)
  Q_PROPERTY(application::mixpanel::MixpanelRecorder* usageEvents MEMBER m_usageEvents CONSTANT)
  Q_PROPERTY(OverlayController* overlayController MEMBER m_overlayController CONSTANT)
  Q_PROPERTY(NotificationWindowBackend* notificationWindowBackend MEMBER
                 m_notificationWindowBackend CONSTANT)
  Q_PROPERTY(MeasurementSystemHelper* measurementSystem MEMBER m_measurementSystem CONSTANT)
  Q_PROPERTY(GpsPositioner* gpsPositioner MEMBER m_gpsPositioner CONSTANT)
  Q_PROPERTY(cloud::interfaces::CloudAPIProviderInterface* apiProvider MEMBER m_apiProvider CONSTANT)
  Q_PROPERTY(
      cloud::interfaces::AuthenticationProviderInterface* authProvider MEMBER m_authProvider CONSTANT)
  Q_PROPERTY(Product* product MEMBER m_product CONSTANT)
  Q_PROPERTY(edition::QmlCapabilities* capabilities READ capabilities CONSTANT)

 public:
  // The services, none owned; each must outlive this object. A null one is
  // handed to the pages as null.
  struct Set {
    LoginManager* loginController = nullptr;
    LocalizationService* localization = nullptr;
    Dashboard* dashboard = nullptr;
    services::ApplicationPageService* pages = nullptr;
    services::ApplicationProjectsService* projects = nullptr;
    services::ApplicationSettingsService* settings = nullptr;
    MapService* mapService = nullptr;
    MediaController* mediaController = nullptr;
    BusyStateController* busyStateController = nullptr;
    ProgressBackend* progressBackend = nullptr;
    ProgressService* progressService = nullptr;
    NotificationService* notificationService = nullptr;
    mixpanel::MixpanelRecorder* usageEvents = nullptr;
    OverlayController* overlayController = nullptr;
    NotificationWindowBackend* notificationWindowBackend = nullptr;
    MeasurementSystemHelper* measurementSystem = nullptr;
    GpsPositioner* gpsPositioner = nullptr;
    cloud::interfaces::CloudAPIProviderInterface* apiProvider = nullptr;
    cloud::interfaces::AuthenticationProviderInterface* authProvider = nullptr;
    Product* product = nullptr;
  };

  // `capabilities` is copied: the pages read the values of this moment.
  QmlServices(const Set& services, const edition::Capabilities& capabilities,
              QObject* parent = nullptr);

  edition::QmlCapabilities* capabilities() const { return m_capabilities; }

  // The initial properties a host makes a page with: every property above and
  // every capability by its name, and this object as "services" for the
  // hosts among the pages.
  Q_INVOKABLE QVariantMap pageInputs() const;

 private:
  LoginManager* m_loginController;
  LocalizationService* m_localization;
  Dashboard* m_dashboard;
  services::ApplicationPageService* m_pages;
  services::ApplicationProjectsService* m_projects;
  services::ApplicationSettingsService* m_settings;
  MapService* m_mapService;
  MediaController* m_mediaController;
  BusyStateController* m_busyStateController;
  ProgressBackend* m_progressBackend;
  ProgressService* m_progressService;
  NotificationService* m_notificationService;
  mixpanel::MixpanelRecorder* m_usageEvents;
  OverlayController* m_overlayController;
  NotificationWindowBackend* m_notificationWindowBackend;
  MeasurementSystemHelper* m_measurementSystem;
  GpsPositioner* m_gpsPositioner;
  cloud::interfaces::CloudAPIProviderInterface* m_apiProvider;
  cloud::interfaces::AuthenticationProviderInterface* m_authProvider;
  Product* m_product;
  edition::QmlCapabilities* m_capabilities;  // a child
};

}  // namespace application
