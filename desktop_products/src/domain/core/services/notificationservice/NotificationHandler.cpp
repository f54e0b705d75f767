/*
 * Fills the placeholders of a composed notice with the caller's values. Each function has the
 * service word the record for a count of 0 and then replaces the placeholders in it; one shows the
 * result, the other returns it for the caller to finish and show.
 */
#include "domain/core/services/notificationservice/NotificationHandler.h"

#include "domain/core/services/notificationservice/NotificationService.h"

namespace notification::handler {

void showNotificationWithArgument(NotificationService& notices, Code code,
                                  const QString& argument) {
  NotificationData data = notices.composeNotification(Type::ERROR, code, 0);
  // Must come before show(), which publishes a copy: a later change to `data` would not reach the
  // receivers.
  data.message = data.message.arg(argument);
  notices.show(data);
}

NotificationData composeNotificationWithArguments(const NotificationService& notices, Type type,
                                                  Code code, const QString& first,
                                                  const QString& second) {
  NotificationData data = notices.composeNotification(type, code, 0);
  // Both at once: a "%2" inside `first` (a name, a message) stays as it is.
  data.message = data.message.arg(first, second);
  return data;
}

}  // namespace notification::handler
