#pragma once

#include <QString>

#include "domain/core/services/notification/NotificationEnums.h"

namespace notification::handler {

// Shows the ERROR notice of `code` with `argument` in place of "%1".
void showNotificationWithArgument(Code code, const QString& argument);

}  // namespace notification::handler
