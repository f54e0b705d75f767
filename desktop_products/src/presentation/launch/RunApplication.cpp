#include "presentation/launch/RunApplication.h"

#include <QCoreApplication>
#include <QQuickStyle>
#include <QSurfaceFormat>

#include <chrono>

#include "Velmora/sys/ThreadEnds.h"
#include "application/desktop_common/entities/UIApplication.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/Product.h"
#include "application/desktop_quillon_assembly/services/ApplicationInitializationService.h"
#include "domain/core/BackgroundServiceInterface.h"
#include "domain/core/LoggingService.h"
#include "presentation/launch/LaunchEnvironment.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initShellResources() { Q_INIT_RESOURCE(shell); }

namespace launch {

namespace {

QStringList argumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLatin1(argv[i]);
  return arguments;
}

}  // namespace

int runApplication(int& argc, char** argv, std::unique_ptr<Product> edition,
                   interfaces::qml::QmlRegistratorInterface* editionRegistrator,
                   ApplicationSettings& settings) {
  const Product& installed = *edition;
  Product::setInstance(std::move(edition));
  useVulkanDriverManifest(bundledVulkanDriverManifest());

  // The log folder is named after the application: the names come first, so
  // that the launch line lands in this edition's log, not in a shared one.
  UIApplication::setProductRelatedProperties(installed);
  LoggingService::initialize(settings);
  LoggingService::resumeApplicationLevelLogging(settings, launchLine(argumentsOf(argc, argv)));

  useCLocaleKeepingTextCodec();
  useOffscreenPlatformForHelpWithoutDisplay(argumentsOf(argc, argv));
  QQuickStyle::setStyle(QStringLiteral("Material"));
  QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
  QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
  QSurfaceFormat format;
  format.setVersion(4, 1);
  format.setProfile(QSurfaceFormat::CoreProfile);
  QSurfaceFormat::setDefaultFormat(format);

  int exitCode = 0;
  {
    UIApplication application(argc, argv, settings, installed);
    application.setBackgroundService(&core::services::installedBackgroundService());
    initShellResources();
    application::services::ApplicationInitializationService startUp(
        {&application, QUrl(QStringLiteral("qrc:/Main.qml")), editionRegistrator, {}});
    const std::optional<int> stop = startUp.init();
    exitCode = stop ? *stop : QGuiApplication::exec();
  }
  // The application's end ended Qt's pool; the threads' own teardown comes
  // before the exit destroys what it uses.
  velmora::sys::waitForAwaitedThreads(std::chrono::seconds(10));
  return exitCode;
}

}  // namespace launch
