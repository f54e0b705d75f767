#include <QtQml>

#include "domain/core/services/statusmessage/StatusMessageEnums.h"

// Outside any namespace, as the resource initialiser must be.
static void initStatusMessageResources() { Q_INIT_RESOURCE(statusmessage); }

namespace statusMessage {

void registerQmlTypes() {
  initStatusMessageResources();
  qmlRegisterUncreatableMetaObject(statusMessage::staticMetaObject, "com.velmora.Backend", 1, 0,
                                   "StatusMessage",
                                   QStringLiteral("Error: This is only a namespace"));
}

}  // namespace statusMessage
