#pragma once

// Copies the application log and one project's logs into a folder named after
// the project inside a folder the user chose, for support: the copy runs on
// the global thread pool while the UI is blocked; then the folder opens, or a
// notice tells how many files could not be copied. Copies are byte for byte
// (each written beside its target and renamed into place), so an earlier
// copy stays whole when a new one fails. Main thread.

#include <QString>
#include <QUrl>

#include <functional>

#include "domain/core/ApplicationPaths.h"

class BusyStateController;
class NotificationService;

namespace logFileExporter {

// Returns at once. `onFinished` (may be empty) runs on the main thread after
// the copy, whatever its outcome; it is not called when the folder cannot
// be made (a project name that is no file name, an unwritable destination),
// which gives the EXPORT_FAILED notice instead. The notices go to `notices`,
// which outlives the copy. The logs are those of the Log folder of `folders`.
void exportLogs(const application::paths::Folders& folders, const QString& projectId,
                const QString& projectName, const QUrl& destination,
                BusyStateController* busyStateController, NotificationService& notices,
                std::function<void()> onFinished);

}  // namespace logFileExporter
