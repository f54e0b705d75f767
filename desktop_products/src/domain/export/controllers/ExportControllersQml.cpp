#include "domain/export/controllers/ExportControllersQml.h"

#include <QtQml>

#include "domain/export/controllers/PdfController.h"
#include "domain/export/contactdetails/UserContactDetails.h"
#include "domain/export/contactdetails/UserStaticDataController.h"

// Outside any namespace, as Q_INIT_RESOURCE requires; the pages' resources
// live in a static library, whose initialiser the linker would otherwise drop.
static void initExportControllerResources() { Q_INIT_RESOURCE(exportcontrollers); }

namespace exportControllers {

void registerQmlTypes() {
  initExportControllerResources();
  constexpr const char* kUri = "com.velmora.Backend";
  qmlRegisterType<UserStaticDataController>(kUri, 1, 0, "UserStaticDataController");
  qmlRegisterUncreatableType<UserContactDetails>(kUri, 1, 0, "UserContactDetails", QString());
  qmlRegisterType<application::exports::PdfController>(kUri, 1, 0, "ExportPdfController");
}

}  // namespace exportControllers
