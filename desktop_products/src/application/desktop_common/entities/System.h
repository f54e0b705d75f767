#pragma once

// The operating systems the application is built for. The build's own one
// names the platform file selector of the QML files.

#include <QObject>
#include <QString>

namespace platform {
Q_NAMESPACE

enum class System { WINDOWS = 0, LINUX = 1, OSX = 2 };
Q_ENUM_NS(System)

// The system this program was built for.
System currentSystem();
// The key of `system` in lower case ("linux"): the QML file selector of the
// platform, so that a "+linux" resource folder replaces shared files.
QString fileSelector(System system);

}  // namespace platform
