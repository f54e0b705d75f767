/*
 * Tells the QML engine and Qt's meta-type system about the export types and makes the resource
 * pages that use them loadable. A single call to registerTypes() does it all under one import name
 * and version, partly through the helpers of the controllers and the snapshot panel. What it
 * registers is global to the process, so it serves engines created later too.
 */
#include "domain/export/registration/QmlRegistrator.h"

#include <QtQml>

#include "domain/export/ExportLayersExtraOptions.h"
#include "domain/export/controllers/BoundariesController.h"
#include "domain/export/controllers/CsvController.h"
#include "domain/export/controllers/ExportAnnotationsController.h"
#include "domain/export/controllers/ExportControllersQml.h"
#include "domain/export/controllers/ExportZonationController.h"
#include "domain/export/controllers/SnapshotArea.h"
#include "domain/export/controllers/SnapshotController.h"
#include "domain/export/controllers/SnapshotQml.h"
#include "domain/export/utils/ExportHelpers.h"
#include "domain/sharetocloud/api/ShareHistoryController.h"
#include "domain/sharetocloud/api/SharedProjectModel.h"

// Outside any namespace, as Q_INIT_RESOURCE requires: the share history page
// and its link popup, compiled into a static library.
static void initShareHistoryPages() { Q_INIT_RESOURCE(sharetocloud); }

namespace application::exports {

void QmlRegistrator::registerTypes() {
  constexpr const char* kUri = "com.velmora.Backend";
  // With an empty reason QML falls back on its own message, "Element is not creatable."
  qmlRegisterUncreatableType<ExportLayersExtraOptions>(kUri, 1, 0, "ExportLayersExtraOptions",
                                                       QString());
  // "UserContactDetails", "UserStaticDataController" and "ExportPdfController",
  // with the report and contact-details pages.
  exportControllers::registerQmlTypes();
  qmlRegisterType<BoundariesController>(kUri, 1, 0, "ExportBoundariesController");
  qmlRegisterType<CsvController>(kUri, 1, 0, "ExportCsvController");
  qmlRegisterType<ExportAnnotationsController>(kUri, 1, 0, "ExportAnnotationsController");
  qmlRegisterType<ExportZonationController>(kUri, 1, 0, "ExportZonationController");
  qmlRegisterType<SnapshotController>(kUri, 1, 0, "ExportSnapshotController");
  // The meta-object of the namespace itself, so that QML can write Exports.PaperSize.Letter.
  qmlRegisterUncreatableMetaObject(staticMetaObject, kUri, 1, 0, "Exports",
                                   QStringLiteral("Error: This is only an enum"));
  // Lets these enumerations be looked up by name at run time and carried in a QVariant.
  qRegisterMetaType<GeometryFormat>();
  qRegisterMetaType<AttributesFormat>();
  qRegisterMetaType<PaperSize>();
  qRegisterMetaType<ImageFormat>();
  qRegisterMetaType<ImageScale>();
  qRegisterMetaType<OverviewsType>();
  qRegisterMetaType<LayerExportType>();
  qRegisterMetaType<SnapshotExportType>();
  // The linker drops an unreferenced resource initialiser from a static library, so the pages
  // would be missing without this call.
  initShareHistoryPages();
  qmlRegisterType<ShareHistoryController>(kUri, 1, 0, "ShareHistoryController");
  // Without a QML name the model can be the value of a property but cannot be created.
  qmlRegisterAnonymousType<SharedProjectModel>(kUri, 1);
  // The snapshot panel and map frame, which hold the area.
  snapshot::initQmlResources();
  qmlRegisterUncreatableType<SnapshotArea>(kUri, 1, 0, "SnapshotArea",
                                           QStringLiteral("Error: SnapshotArea"));
}

}  // namespace application::exports
