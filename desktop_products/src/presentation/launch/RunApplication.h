#pragma once

// What the main of every edition does: installs the edition, prepares the
// process, makes the application object and the start-up service, runs the
// event loop and tears everything down in order. Returns the process's exit
// code: the event loop's, or 1 when the main window could not be shown.

#include <memory>

class Product;
namespace interfaces::qml {
class QmlRegistratorInterface;
}

namespace launch {

int runApplication(int& argc, char** argv, std::unique_ptr<Product> edition,
                   interfaces::qml::QmlRegistratorInterface* editionRegistrator);

}  // namespace launch
