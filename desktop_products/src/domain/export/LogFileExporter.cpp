/*
 * Gathers log files for sharing in three stages. The calling thread makes the folder and blocks
 * the UI, a background job copies the files and counts failures, and a completion handler turns
 * that count into a notice or the success display. The handler then sets the busy state back to
 * idle and calls the caller's callback. Only paths and strings go to the copying job, so it
 * touches no UI object.
 */
#include "domain/export/LogFileExporter.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

#include "Common/utils/Log.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/FileCopy.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/project/ProjectFileInventory.h"
#include "domain/export/utils/ExportNotices.h"
#include "domain/export/utils/ExportPathBuilder.h"

namespace logFileExporter {
namespace {

using quarn::log::LogLevel;

// A missing source is a failure here: the copy helper would take it as
// nothing to do.
bool copyLog(const QString& source, const QString& target) {
  // The file check comes first, so a missing log or a folder of that name fails without reaching
  // the copy.
  return QFileInfo(source).isFile() &&
         fileService::copyFileOrFolder(source, target, fileService::ExistingFileHandling::OVERWRITE,
                                       {}) == application::Result::SUCCESS;
}

// The number of files that could not be copied into `folder`. Pool thread:
// only paths and files.
int copyLogFiles(const application::paths::Folders& folders, const QString& projectId,
                 const QString& folder) {
  QUARN_LOG(LogLevel::NOTICE) << "Gathering log files into " << folder.toStdString();
  int failures = 0;
  const QString applicationLog = folders.applicationLevelLogFilePath();
  const QString applicationCopy =
      folder + QLatin1Char('/') + application::paths::applicationLevelLogFileName();
  if (!copyLog(applicationLog, applicationCopy)) {
    // A failed copy is counted and logged, and the project logs are still tried. If the
    // application log and two of three project logs fail, the result is 3.
    failures = 1;
    QUARN_LOG(LogLevel::ERROR) << "Could not copy application log file "
                               << applicationLog.toStdString() << " to "
                               << applicationCopy.toStdString();
  }
  QUARN_LOG(LogLevel::NOTICE) << "Project log file copied for sharing. To see further log "
                                 "messages, please refer to the original file.";
  for (const QFileInfo& log :
       projectService::listLogFilesFromProject(folders.logFolder(), projectId)) {
    const QString source = log.absoluteFilePath();
    // Logs are placed directly in the folder under their own names, and an existing file of that
    // name is overwritten.
    const QString target = folder + QLatin1Char('/') + log.fileName();
    if (!copyLog(source, target)) {
      ++failures;
      QUARN_LOG(LogLevel::ERROR) << "Could not copy project log file " << source.toStdString()
                                 << " to " << target.toStdString();
    }
  }
  return failures;
}

}  // namespace

void exportLogs(const application::paths::Folders& folders, const QString& projectId,
                const QString& projectName, const QUrl& destination,
                BusyStateController* busyStateController, NotificationService& notices,
                std::function<void()> onFinished) {
  const QString folder =
      exportPathBuilder::makeExportFolder(destination.toLocalFile(), projectName);
  // Leaves before the busy state is set, so nothing has to be undone here.
  if (folder.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR) << "Failed to create export destination path "
                               << destination.toString().toStdString();
    notices.showNotification(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
    return;
  }
  // Shared with the completion handler, which keeps the handle alive after this function returns.
  // It stays null without a controller, hence the check before the handler uses it.
  std::shared_ptr<BusyStateHandle> busy;
  if (busyStateController != nullptr) {
    busy = busyStateController->createNewBusyStateHandle();
    busy->setBusyState(BusyStateController::BLOCKED);
  }
  // Nobody holds the copy: it ends with the application at the latest.
  jobs::runJob(
      QCoreApplication::instance(),
      [folders, projectId, folder] { return copyLogFiles(folders, projectId, folder); },
      [folder, busy, notices = &notices,
       onFinished = std::move(onFinished)](jobs::JobResult<int> result) {
        // A copy that could not run counts as one failure: the notice still comes.
        const int failures = result.valueOr(1);
        // One failed file is enough for the error notice, which carries the count for its plural
        // form; the success display is then skipped even though other files were copied.
        if (failures > 0) {
          notices->showNotificationWithPlural(notification::Type::ERROR,
                                              notification::Code::LOG_FILES_GATHER_ERROR, failures);
        } else {
          exportNotices::showExportedTo(*notices, folder);
        }
        // Set to idle on success and failure alike, and before the callback, so that the callback
        // does not run under this handle's block.
        if (busy) busy->setBusyState(BusyStateController::IDLE);
        // Calling an empty std::function would throw.
        if (onFinished) onFinished();
      })
      .detach();
}

}  // namespace logFileExporter
