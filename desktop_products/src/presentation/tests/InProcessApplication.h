#pragma once

// What the programs that run an edition's real window in process share: the
// run of the edition's application with the program's test cases inside it,
// and what they prepare before start-up (a test authority among the trusted
// ones, the survey's orthomosaic as a processed one looks).

#include <QQuickWindow>
#include <QString>

#include <functional>

#include "application/desktop_common/entities/UIApplication.h"
#include "domain/core/ApplicationPaths.h"

class Product;

namespace application {
class ApplicationFacade;
}

namespace presentation::testing {

// What a program hands the run of its cases.
struct InProcessCases {
  // Called from the application object's constructor, before start-up:
  // readies what the cases need (servers, stored records); answers what went
  // wrong, empty when all is ready. The cases check it themselves.
  std::function<QString()> prepare;
  // Lets go of what `prepare` started, once the cases have run.
  std::function<void()> release;
  // Whether the cases ended by quitting the application, as they must.
  std::function<bool()> quitRequested;
  // The application's lock file, which must be free once it has ended.
  std::function<QString()> lockPath;
};

// Runs the edition's application (the agriculture one when `agriculture`)
// with the program's test cases, run from its event loop once start-up has
// returned to it. Cases that end without the application quitting end it.
// Answers the program's exit code: 0 when every case passed, the application
// quit with 0 on its own and its lock is free.
int runCasesInApplication(int argc, char** argv, bool agriculture, const InProcessCases& cases);

// The settings the application is made with: an object of the program's
// own over the edition's platform store, which `prepare` may fill before
// start-up reads it; and their folders. From the application object's
// constructor on, as the edition.
ApplicationSettings& settings();
application::paths::Folders applicationFolders();

// The edition the program runs as, which it made; from the application
// object's constructor on.
const Product& edition();

// The running application, its window (null before it is made) and its
// facade (read only, to tell what went wrong; null before start-up).
UIApplication* application();
QQuickWindow* window();
application::ApplicationFacade* facade();

// Makes the cloud client, which trusts the compiled-in authorities alone,
// trust `certificate` too: it is mounted among them as a resource file
// (compiled by rcc into `folder`) before the client first reads them.
// Answers what went wrong, empty when it is mounted.
QString trustTestAuthority(const QString& certificate, const QString& folder);

// The preview's white surround made transparent, as a processed
// orthomosaic's collar is: its alpha band then holds the footprint alone.
bool maskWhiteCollar(const QString& orthomosaic);

}  // namespace presentation::testing
