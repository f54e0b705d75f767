/*
 * Hands the meta-object of a namespace to the QML type system, so QML can read its enumerators but
 * cannot create an object of it.
 */
#include "domain/core/services/notificationservice/NotificationQml.h"

#include <QtQml>

#include "domain/core/services/notification/NotificationEnums.h"

namespace notification {

void registerQmlTypes() {
  qmlRegisterUncreatableMetaObject(notification::staticMetaObject, "com.velmora.Backend", 1, 0,
                                   "Notification", QStringLiteral("Error: This is only an enum"));
}

}  // namespace notification
