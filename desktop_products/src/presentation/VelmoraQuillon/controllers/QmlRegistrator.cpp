/*
 * Makes the compiled-in QML resources available and then registers the controllers under one
 * import name and version. Creatable types come first, followed by two types QML may name but not
 * instantiate.
 */
#include "presentation/VelmoraQuillon/controllers/QmlRegistrator.h"

#include <QtQml>

#include "application/desktop_quillon_assembly/QmlServices.h"

#include "presentation/VelmoraQuillon/controllers/ExportLayersController.h"
#include "presentation/VelmoraQuillon/controllers/ExportViewResources.h"
#include "presentation/VelmoraQuillon/controllers/ImportImagesController.h"
#include "presentation/VelmoraQuillon/controllers/ImportViewResources.h"
#include "presentation/VelmoraQuillon/controllers/ProcessingOptionsController.h"
#include "presentation/VelmoraQuillon/controllers/ProjectLeftSidebarController.h"
#include "presentation/VelmoraQuillon/controllers/ProjectRightSidebarController.h"
#include "presentation/VelmoraQuillon/controllers/ShareToCloudController.h"
#include "presentation/VelmoraQuillon/controllers/TrimLayersController.h"
#include "presentation/VelmoraQuillon/controllers/UsngController.h"

// Outside any namespace, as Q_INIT_RESOURCE requires; the pages live in a
// static library, whose resources are linked in only when asked for.
static void initSidebarAndSharePages() {
  // The argument becomes part of a generated function's name, so it has to match the base name of
  // the .qrc file; a mismatch shows up as a link error.
  Q_INIT_RESOURCE(sidebars);
  Q_INIT_RESOURCE(share);
}

void QmlRegistrator::registerTypes() {
  quillon::controllers::initImportViewResources();
  quillon::controllers::initExportViewResources();
  initSidebarAndSharePages();
  using namespace quillon::controllers;
  // QML files import this name with version 1.0, so a change here has to be made in their import
  // lines too.
  constexpr const char* kUri = "com.velmora.Backend";
  // QML creates these types through their default constructor, so each constructor has to stay
  // callable without arguments; what the object needs arrives afterwards through its properties.
  qmlRegisterType<ShareToCloudController>(kUri, 1, 0, "ShareToCloudController");
  qmlRegisterType<ExportLayersController>(kUri, 1, 0, "ExportLayersController");
  qmlRegisterType<ImportImagesController>(kUri, 1, 0, "ImportImagesController");
  qmlRegisterType<ProcessingOptionsController>(kUri, 1, 0, "ProcessingOptionsController");
  qmlRegisterType<UsngController>(kUri, 1, 0, "UsngController");
  qmlRegisterType<ProjectLeftSidebarController>(kUri, 1, 0, "ProjectLeftSidebarController");
  qmlRegisterType<ProjectRightSidebarController>(kUri, 1, 0, "ProjectRightSidebarController");
  qmlRegisterType<TrimLayersController>(kUri, 1, 0, "TrimLayersController");
  // Registered so that QML knows the type of objects handed to it from C++; the text is the error
  // shown when QML tries to create one itself.
  qmlRegisterUncreatableType<core::services::TrimLayersService>(
      kUri, 1, 0, "TrimLayersService", QStringLiteral("made by TrimLayersController"));
  qmlRegisterUncreatableType<application::QmlServices>(kUri, 1, 0, "Services",
                                                        QStringLiteral("made by the facade"));
}
