/*
 * Shows the notices that end an export. showFinishNotices maps an outcome to predefined
 * notification codes, while showExportedTo composes its own text through message() and attaches a
 * callback to the button that opens the folder. That callback runs only when the user answers,
 * after showExportedTo has returned.
 */
#include "domain/export/utils/ExportNotices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "domain/core/services/FileService.h"
#include "domain/core/services/notificationservice/NotificationHandler.h"
#include "domain/core/services/notificationservice/NotificationService.h"

namespace exportNotices {
namespace {

QString tr(const char* text) { return QCoreApplication::translate("exportNotices", text); }

// Nothing is escaped here, so text from outside must be escaped by the caller.
NotificationData message(const QString& title, const QString& text) {
  NotificationData notice;
  notice.type = notification::Type::MESSAGE;
  notice.title = title;
  notice.message = text;
  notice.options = notification::OK;
  return notice;
}

}  // namespace

void showFinishNotices(NotificationService& notices, application::Result result,
                       const QVector<QString>& messages) {
  switch (result) {
    case application::Result::FAILED:
      // With no messages the loop below does nothing, so a failure shows either this general
      // notice or one notice per message, not both.
      if (messages.isEmpty()) {
        notices.showNotification(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
      }
      for (const QString& message : messages) {
        notification::handler::showNotificationWithArgument(
            notices, notification::Code::EXPORT_FAILED_WITH_MESSAGE, message);
      }
      break;
    // `messages` is not read here; the warning is the same with or without them.
    case application::Result::INCOMPLETE:
      notices.showNotification(notification::Type::WARNING, notification::Code::EXPORT_INCOMPLETE);
      break;
    case application::Result::SUCCESS:
    case application::Result::CANCELLED:
      break;
  }
}

void showExportedTo(NotificationService& notices, const QString& path) {
  const QFileInfo written(path);
  // A folder stands for itself and a file for its parent: /out/a.tif gives /out. A path that does
  // not exist is no folder either, so its parent is named.
  const QString folder =
      QDir::toNativeSeparators(written.isDir() ? written.absoluteFilePath() : written.absolutePath());
  // The message is rich text: the folder's name is shown as it is.
  const QString shownFolder = QStringLiteral("<b>%1</b>").arg(folder.toHtmlEscaped());
  NotificationData notice =
      message(tr("Export finished"), tr("The export was saved in %1.").arg(shownFolder));
  notice.buttons = {{notification::OK, tr("Close")}, {notification::YES, tr("Open folder")}};
  NotificationService* shownOn = &notices;
  // The strings are captured by value because the locals are gone when the callback runs.
  notice.callbacks[notification::YES] = [shownOn, folder, shownFolder] {
    // Opening needs the plain path; the escaped one would turn "A&B" into "A&amp;B".
    if (fileService::openFileOrFolder(folder)) return;
    shownOn->show(message(tr("Cannot open the folder"),
                          tr("No application on this computer opens folders. The export is in "
                             "%1.")
                              .arg(shownFolder)));
  };
  notices.show(notice);
}

}  // namespace exportNotices
