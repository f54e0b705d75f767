#pragma once

// The types and codes of status messages: short hints without buttons.
// Scoped enumerations of the namespace meta-object "statusMessage", reached
// from QML as StatusMessage.Type.INFO.

#include <QObject>

namespace statusMessage {
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

// INVALID is drawn as INFO.
enum class Type { INVALID = -1, INFO = 0, WARNING = 1, ERROR = 2 };
Q_ENUM_NS(Type)

enum class Code {
  NONE = 0,
  BOUNDARY_TOO_LARGE_FOR_SATELLITE_DOWNLOAD = 1,
  BOUNDARY_BOUNDING_BOX_TOO_LARGE_FOR_SATELLITE_DOWNLOAD = 2,
  LAST_CODE_MARKER = 3
};
Q_ENUM_NS(Code)

// Makes the enumerations reachable from QML as the uncreatable type
// "StatusMessage" of "com.velmora.Backend" 1.0, and the strip
// (qrc:/qml/StatusMessageWindow.qml) and its icons loadable.
void registerQmlTypes();

}  // namespace statusMessage
