#include "domain/core/services/notificationservice/NotificationHandler.h"

#include "domain/core/services/notificationservice/NotificationService.h"

namespace notification::handler {

void showNotificationWithArgument(Code code, const QString& argument) {
  NotificationData data = NotificationService::composeNotification(Type::ERROR, code, 0);
  data.message = data.message.arg(argument);
  NotificationService::showNotification(data);
}

}  // namespace notification::handler
