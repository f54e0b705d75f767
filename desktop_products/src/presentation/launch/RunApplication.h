#pragma once

// What the main of every edition does: installs the edition, prepares the
// process, makes the application object and the start-up service, runs the
// event loop and tears everything down in order. Returns the process's exit
// code: the event loop's, or 1 when the main window could not be shown.
// `settings` (not owned) are the ones the application works on; they
// outlive the call.

#include <memory>

class ApplicationSettings;
class Product;
namespace interfaces::qml {
class QmlRegistratorInterface;
}

namespace launch {

int runApplication(int& argc, char** argv, std::unique_ptr<Product> edition,
                   interfaces::qml::QmlRegistratorInterface* editionRegistrator,
                   ApplicationSettings& settings);

}  // namespace launch
