#include "domain/dashboard/services/QmlRegistrator.h"

#include <QtQml>

#include "domain/dashboard/services/Dashboard.h"

namespace dashboard {

void QmlRegistrator::registerTypes() {
  constexpr const char* uri = "com.velmora.Backend";
  qmlRegisterUncreatableType<DashboardSidebarController>(uri, 1, 0, "DashboardSidebarController",
                                                         QString());
  qmlRegisterUncreatableType<Dashboard>(uri, 1, 0, "Dashboard", QString());
  qmlRegisterUncreatableType<ProjectItem>(uri, 1, 0, "ProjectItem", QString());
  qmlRegisterAnonymousType<ProjectDemoItemModel>(uri, 1);
  qmlRegisterAnonymousType<ProjectItemModel>(uri, 1);
  qmlRegisterAnonymousType<ProjectGroupModel>(uri, 1);
  qmlRegisterAnonymousType<ProjectItemFilterModel>(uri, 1);
  qmlRegisterAnonymousType<DashboardBackend>(uri, 1);
}

}  // namespace dashboard
