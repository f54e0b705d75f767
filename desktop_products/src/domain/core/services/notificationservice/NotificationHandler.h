#pragma once

#include <QString>

#include "domain/core/services/notification/NotificationEnums.h"
#include "domain/core/services/notificationservice/NotificationData.h"

class NotificationService;

namespace notification::handler {

// Shows the ERROR notice of `code` with `argument` in place of "%1" on
// `notices`.
void showNotificationWithArgument(NotificationService& notices, Code code, const QString& argument);

// The notice of `type` and `code`, as `notices` words it, with `first` and
// `second` in place of "%1" and "%2", not shown, so that the caller can
// attach its answers first.
NotificationData composeNotificationWithArguments(const NotificationService& notices, Type type,
                                                  Code code, const QString& first,
                                                  const QString& second);

}  // namespace notification::handler
