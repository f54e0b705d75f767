/*
 * Turns a read-only finding of the disk space check into a log line, an error notice and a
 * refusal.
 */
#include "domain/import/ReadOnlyStorageNotice.h"

#include <QDir>

#include "Common/utils/Log.h"
#include "domain/core/services/notificationservice/NotificationService.h"

namespace importRun {

bool refuseReadOnlyStorage(const lowDiskSpaceChecker::DiskSpaceCheckResult& check,
                           NotificationService& notices) {
  if (!check.readOnly) return false;
  QUARN_LOG(quarn::log::LogLevel::ERROR)
      << "The storage folder " << check.folder.toStdString() << " is on a read-only volume.";
  NotificationData notice = notices.composeNotification(
      notification::Type::ERROR, notification::Code::STORAGE_FOLDER_READ_ONLY, 0);
  // Filled in before show, with the separators the platform's users know, such as backslashes on
  // Windows.
  notice.message = notice.message.arg(QDir::toNativeSeparators(check.folder));
  notices.show(notice);
  return true;
}

}  // namespace importRun
