/*
 * Registers the scan's C++ types with the QML engine and the meta-type system, after loading the
 * resources that belong to the scan views. Types registered as uncreatable lend QML their names
 * and enumerations, while their instances come from C++.
 */
#include "domain/import/ScanQmlTypes.h"

#include <QtQml>

#include "domain/import/ProcessingSettings.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/import/ScanImagesEnums.h"
#include "domain/import/ScanImagesSummary.h"
#include "domain/import/ScanImagesSummaryModel.h"
#include "domain/import/circles/CaptureEventCircleRenderBackend.h"
#include "domain/import/circles/SGCaptureEventCircles.h"

// Outside any namespace, as the resource initialiser's name must be.
static void initScanViewResources() { Q_INIT_RESOURCE(import); }

namespace import {

void registerScanQmlTypes() {
  // In a static library the linker may drop the resource's own initialiser, so it is called
  // explicitly.
  initScanViewResources();
  const char* uri = "com.velmora.Backend";
  qmlRegisterUncreatableType<CaptureEventCircleRenderBackend>(
      uri, 1, 0, "CaptureEventCircleRenderBackend", QString());
  // Being a known meta-type lets the value travel in a QVariant and through queued signals.
  qRegisterMetaType<CaptureEventCircleRenderBackend::CircleState>();
  qRegisterMetaType<CaptureEventSelectedCircle>();  // the map overlay reads the selection
  qmlRegisterUncreatableType<ScanImagesBackend>(uri, 1, 0, "ScanImagesBackend", QString());
  qmlRegisterUncreatableType<ScanImagesSummaryModel>(uri, 1, 0, "ScanImagesSummaryModel",
                                                     QString());
  qmlRegisterUncreatableType<ProcessingSettings>(uri, 1, 0, "ProcessingSettings", QString());
  qmlRegisterUncreatableType<ScanImagesSummary>(uri, 1, 0, "ScanImagesSummary", QString());
  // A namespace has no class to register, so its meta-object, generated through Q_NAMESPACE, is
  // passed instead.
  qmlRegisterUncreatableMetaObject(scanImages::staticMetaObject, uri, 1, 0, "ScanImages",
                                   QStringLiteral("Error: This is only an enum"));
  // The invokables of the summary take them from QML.
  qRegisterMetaType<scanImages::ScannedImageType>("scanImages::ScannedImageType");
  // The name is spelled with its namespace, as in the parameter list of the invokable, because Qt
  // looks parameter types up by name.
  qRegisterMetaType<scanImages::ShowFileType>("scanImages::ShowFileType");
  qmlRegisterType<SGCaptureEventCircles>("com.velmora.AppWidgets", 1, 0, "SGCaptureEventCircles");
}

}  // namespace import
