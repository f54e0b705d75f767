#include "domain/export/utils/ExportNotices.h"

#include "domain/core/services/notificationservice/NotificationHandler.h"
#include "domain/core/services/notificationservice/NotificationService.h"

namespace exportNotices {

void showFinishNotices(NotificationService& notices, application::Result result,
                       const QVector<QString>& messages) {
  switch (result) {
    case application::Result::FAILED:
      if (messages.isEmpty()) {
        notices.showNotification(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
      }
      for (const QString& message : messages) {
        notification::handler::showNotificationWithArgument(
            notices, notification::Code::EXPORT_FAILED_WITH_MESSAGE, message);
      }
      break;
    case application::Result::INCOMPLETE:
      notices.showNotification(notification::Type::WARNING, notification::Code::EXPORT_INCOMPLETE);
      break;
    case application::Result::SUCCESS:
    case application::Result::CANCELLED:
      break;
  }
}

}  // namespace exportNotices
