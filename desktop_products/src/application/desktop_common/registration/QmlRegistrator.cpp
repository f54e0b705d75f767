/*
 * Puts the backend types under one module name and version, which a QML import has to match before
 * any of them resolves. The registrations are process-wide and need no engine, but must be made
 * before QML that imports the module is loaded.
 */
#include "application/desktop_common/registration/QmlRegistrator.h"

#include <QtQml>

#include "UiToolkit/mapwidgets/VisualGeometryTypeHelper.h"
#include "application/desktop_common/services/ApplicationPageService.h"
#include "application/desktop_common/services/ApplicationProjectsService.h"
#include "application/desktop_common/services/ApplicationSettingsService.h"

namespace application {

void QmlRegistrator::registerTypes() {
  using namespace services;
  constexpr const char* kUri = "com.velmora.Backend";
  qmlRegisterUncreatableType<ApplicationPageService>(kUri, 1, 0, "ApplicationPageService",
                                                     QString());
  qmlRegisterUncreatableType<ApplicationSettingsService>(kUri, 1, 0, "ApplicationSettingsService",
                                                         QString());
  qmlRegisterUncreatableType<ApplicationProjectsService>(kUri, 1, 0, "ApplicationProjectsService",
                                                         QString());
  // Hands over only the function; an engine calls it when QML first needs the helper, so each
  // engine gets its own instance.
  qmlRegisterSingletonType<VisualGeometryTypeHelper>(kUri, 1, 0, "VisualGeometryTypeHelper",
                                                     &VisualGeometryTypeHelper::createQMLInstance);
}

}  // namespace application
