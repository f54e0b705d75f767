#include "domain/dashboard/services/QmlRegistrator.h"

#include <QtQml>

#include "domain/core/models/licenses/ThirdPartyLicenseModel.h"
#include "domain/dashboard/services/Dashboard.h"

// Outside any namespace, as Q_INIT_RESOURCE requires; the page's resources
// live in a static library, whose initialiser nothing else would pull in.
static void initDashboardPageResources() { Q_INIT_RESOURCE(dashboard); }

namespace dashboard {

void QmlRegistrator::registerTypes() {
  initDashboardPageResources();
  constexpr const char* uri = "com.velmora.Backend";
  qmlRegisterUncreatableType<DashboardSidebarController>(uri, 1, 0, "DashboardSidebarController",
                                                         QString());
  qmlRegisterUncreatableType<Dashboard>(uri, 1, 0, "Dashboard", QString());
  qmlRegisterUncreatableType<ProjectItem>(uri, 1, 0, "ProjectItem", QString());
  qmlRegisterUncreatableType<DashboardBackend>(uri, 1, 0, "DashboardBackend", QString());
  qmlRegisterUncreatableType<ProjectItemModel>(uri, 1, 0, "ProjectItemModel", QString());
  qmlRegisterAnonymousType<ProjectDemoItemModel>(uri, 1);
  qmlRegisterAnonymousType<ProjectGroupModel>(uri, 1);
  qmlRegisterAnonymousType<ProjectItemFilterModel>(uri, 1);
  // The settings page's acknowledgements list, carried by the dashboard.
  qmlRegisterAnonymousType<ThirdPartyLicenseModel>(uri, 1);
}

}  // namespace dashboard
