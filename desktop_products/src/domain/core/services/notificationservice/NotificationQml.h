#pragma once

namespace notification {

// Makes the enumerations reachable from QML as the uncreatable type
// "Notification" of "com.velmora.Backend" 1.0 (Notification.Type.ERROR,
// Notification.Code.EXPORT_FAILED, Notification.YES). Call once, before the
// QML engine loads anything.
void registerQmlTypes();

}  // namespace notification
