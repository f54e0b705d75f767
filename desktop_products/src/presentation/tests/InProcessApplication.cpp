/*
 * Runs the real application inside a test program and fires its GoogleTest cases from the
 * application's own event loop. runCasesInApplication fills one static Run, registers a start-up
 * hook and then blocks in launch::runApplication; the hook prepares the cases and sets the timer
 * that starts them, and their result comes back through Run. The accessors read that same Run or
 * the live application object, so they need the run to have begun. The last two functions prepare
 * input files with external programs.
 */
#include "presentation/tests/InProcessApplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QResource>
#include <QThread>
#include <QTimer>

#include <iostream>
#include <memory>

#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/ApplicationFacade.h"
#include "application/desktop_quillon_assembly/entities/VelmoraOstrelProduct.h"
#include "application/desktop_quillon_assembly/entities/VelmoraQuillonProduct.h"
#include "presentation/VelmoraQuillon/controllers/QmlRegistrator.h"
#include "presentation/launch/RunApplication.h"
#include "testing/WindowTesting.h"

namespace presentation::testing {
namespace {

// The run's cases and their result; qAddPreRoutine takes no argument.
struct Run {
  const InProcessCases* cases = nullptr;
  // Borrowed: the owning pointer is moved into launch::runApplication.
  const Product* edition = nullptr;
  // Kept until the process ends, as the application's log reads them.
  std::unique_ptr<ApplicationSettings> settings;
  // Starts as failure, so a run whose cases never started cannot pass.
  int testsResult = 1;
};
Run& run() {
  static Run instance;
  return instance;
}

void runCases() {
  run().testsResult = RUN_ALL_TESTS();
  run().cases->release();
  if (!run().cases->quitRequested()) {
    std::cerr << "The application did not quit on its own; ending it." << std::endl;
    run().testsResult = 1;
    QCoreApplication::exit(2);
  }
}

// Starts the cases once the main event loop turns (start-up has then
// returned), not from an event processed during start-up.
void runCasesWhenLooping() {
  // processEvents() delivers timers without raising the loop level, so a timer firing that way
  // during start-up reads 0 here and tries again 10 ms later.
  if (QThread::currentThread()->loopLevel() > 0) {
    runCases();
  } else {
    QTimer::singleShot(10, runCasesWhenLooping);
  }
}

// Called from the application object's constructor, before start-up.
void onApplicationCreated() {
  desktop::testing::failOnQmlWarnings();
  run().cases->prepare();
  QTimer::singleShot(0, runCasesWhenLooping);
}

}  // namespace

ApplicationSettings& settings() { return *run().settings; }

application::paths::Folders applicationFolders() { return application::paths::Folders(settings()); }

// The cast is unchecked. While `prepare` runs, only the base part of the object is constructed, so
// window() and facade() must wait until later.
UIApplication* application() { return static_cast<UIApplication*>(QCoreApplication::instance()); }

const Product& edition() { return *run().edition; }

QQuickWindow* window() {
  QQmlApplicationEngine* engine = application()->qmlEngine();
  if (engine == nullptr || engine->rootObjects().isEmpty()) return nullptr;
  return qobject_cast<QQuickWindow*>(engine->rootObjects().first());
}

// An unset property gives an invalid QVariant, which ends as null here.
application::ApplicationFacade* facade() {
  QQmlApplicationEngine* engine = application()->qmlEngine();
  if (engine == nullptr) return nullptr;
  return qobject_cast<application::ApplicationFacade*>(
      engine->rootContext()->contextProperty(QStringLiteral("AppManager")).value<QObject*>());
}

int runCasesInApplication(int argc, char** argv, bool agriculture, const InProcessCases& cases) {
  ::testing::InitGoogleTest(&argc, argv);
  run().cases = &cases;
  // Must come before the application object is made, whose constructor calls the hook.
  qAddPreRoutine(onApplicationCreated);
  // Kept until the process ends, as the types it registers are.
  static QmlRegistrator editionRegistrator;
  std::unique_ptr<Product> edition;
  if (agriculture) {
    edition = std::make_unique<VelmoraOstrelProduct>(nullptr);
  } else {
    edition = std::make_unique<VelmoraQuillonProduct>(nullptr);
  }
  // Taken before the move below, which leaves the local pointer null.
  run().edition = edition.get();
  run().settings = std::make_unique<ApplicationSettings>(edition->name());
  const int exitCode = launch::runApplication(argc, argv, std::move(edition),
                                                &editionRegistrator, settings());
  int result = run().testsResult;
  // Either failure is enough: cases that passed (0) with an exit code of 3 still give 1.
  if (exitCode != 0) {
    std::cerr << "The application ended with " << exitCode << ", not 0." << std::endl;
    result = 1;
  }
  const QString lockPath = cases.lockPath();
  QLockFile lock(lockPath);
  // Tries once without waiting; a lock gained here is released when `lock` goes out of scope.
  if (lockPath.isEmpty() || !lock.tryLock(0)) {
    std::cerr << "The application's lock is still held after it ended." << std::endl;
    result = 1;
  }
  return result;
}

QString trustTestAuthority(const QString& certificate, const QString& folder) {
  QFile qrc(folder + "/authority.qrc");
  if (!qrc.open(QIODevice::WriteOnly)) return "cannot write " + qrc.fileName();
  // The alias fixes the resource path whatever the certificate file is called.
  qrc.write(QStringLiteral("<RCC><qresource prefix=\"/certs\"><file alias=\"cloud-test-server.pem\">"
                           "%1</file></qresource></RCC>\n")
                .arg(certificate)
                .toUtf8());
  // Flushes the text to disk before rcc reads it.
  qrc.close();
  const QString compiled = folder + "/authority.rcc";
  if (QProcess::execute(QStringLiteral(QUARN_RCC), {"-binary", qrc.fileName(), "-o", compiled}) != 0) {
    return QStringLiteral("rcc failed");
  }
  if (!QResource::registerResource(compiled)) return "cannot register " + compiled;
  if (!QFile::exists(":/certs/cloud-test-server.pem")) return QStringLiteral("authority not mounted");
  return {};
}

// Values within 16 of white count as collar, so in 8-bit data 239 does and 238 does not. The
// original is removed only after nearblack succeeds, and before the rename, as QFile::rename does
// not overwrite.
bool maskWhiteCollar(const QString& orthomosaic) {
  const QString masked = orthomosaic + ".masked.tif";
  return QProcess::execute(QStringLiteral("nearblack"),
                           {"-q", "-white", "-near", "16", "-setalpha", "-o", masked,
                            orthomosaic}) == 0 &&
         QFile::remove(orthomosaic) && QFile::rename(masked, orthomosaic);
}

}  // namespace presentation::testing
