/*
 * Makes the import types known to Qt's metatype system and to QML; it has to run before a QML file
 * that uses them is loaded.
 */
#include "domain/import/QmlRegistrator.h"

#include <QtQml>

#include "domain/import/ImportGeoTiffBackend.h"
#include "domain/import/ProcessImagesBackend.h"
#include "domain/import/ProcessImagesModel.h"
#include "domain/import/ProcessImagesWorker.h"
#include "domain/import/ProcessingInterface.h"
#include "domain/import/ProcessingService.h"
#include "domain/import/ScanQmlTypes.h"

namespace application::imports {

void QmlRegistrator::registerTypes() {
  import::registerScanQmlTypes();
  const char* uri = "com.velmora.Backend";
  // Registered by name, so that queued connections between threads can carry the type.
  qRegisterMetaType<ImportGeoTiffBackend::ImportGeoTiffResult>(
      "ImportGeoTiffBackend::ImportGeoTiffResult");
  qRegisterMetaType<ProcessImagesWorker::WorkerItem>("ProcessImagesWorker::WorkerItem");
  qmlRegisterUncreatableType<ProcessImagesBackend>(uri, 1, 0, "ProcessImagesBackend", QString());
  // Anonymous: QML can use the model through a property but has no name for it.
  qmlRegisterAnonymousType<ProcessImagesModel>(uri, 1);
  qRegisterMetaType<importRun::Outcome>("importRun::Outcome");
  qmlRegisterUncreatableType<ProcessingInterface>(uri, 1, 0, "ProcessingInterface", QString());
  qmlRegisterUncreatableType<ProcessingService>(uri, 1, 0, "ProcessingService", QString());
}

}  // namespace application::imports
