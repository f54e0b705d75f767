#pragma once

// Copies one stored project out of the storage folder into a folder the user
// chose: E/<name><the edition's project file suffix> with the project record as JSON,
// E/Data/ with the project's data files and E/snapshot.png. E is the chosen
// folder when its last component already is the project's name, else the
// subfolder of that name.
//
// The copy is staged in a hidden folder beside E (inside E when E exists and
// its parent cannot be written) and moved into place only when complete: a
// failure or a cancel leaves E as it was and removes the staging folder.
// Existing files of E at the written names are replaced; other files of E
// stay. E inside the storage folder is refused, so the copy never writes
// over its own sources. Listed names that are absolute or climb out of the
// Data folder are never copied.
//
// exportProject, its questions and its completion run on the main thread;
// the copy runs on the global thread pool.

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/ApplicationPaths.h"

class BusyStateController;
class NotificationService;
class ProgressService;

namespace application::mixpanel {
class MixpanelRecorder;
}

namespace project::listFiles {
struct ProjectListResult;
}

namespace jobs {
class JobFeedback;
}

namespace interfaces::storage {
class DataStorageInterface;
}

namespace projectExporter {

// Lists the project's files from the records of `store` (found in the Data
// folder of `folders`; nothing goes into its storage folder), asks when space is
// short or layer files are missing, then copies in the background with a
// cancellable progress bar on `progress` while `busyStateController` is
// blocked; the chosen folder opens on success, and its questions and notices
// go to `notices` and its usage to `usageEvents`, which outlive the copy. The copy belongs to
// `context`: destroying it cancels the copy, and then nothing more runs. The project file ends in
// `projectFileSuffix` (dot included). `onFinished` (may be
// empty) runs after the copy, after a declined question, and after a refusal (listing failed, name
// or folder refused).
void exportProject(interfaces::storage::DataStorageInterface* store, const QString& projectId,
                   const QUrl& destination, const application::paths::Folders& folders,
                   const QString& projectFileSuffix, QObject* context,
                   BusyStateController* busyStateController, ProgressService* progress,
                   NotificationService& notices,
                   application::mixpanel::MixpanelRecorder& usageEvents,
                   std::function<void()> onFinished);

// The copy itself, on a worker thread: SUCCESS, FAILED or CANCELLED. It
// reports its progress to `feedback` and stops at its cancel; a failure is
// marked on it too.
application::Result exportProjectFiles(jobs::JobFeedback& feedback,
                                       const project::listFiles::ProjectListResult& list,
                                       const QString& destination,
                                       const application::paths::Folders& folders,
                                       const QString& projectFileSuffix);

// E for the chosen folder and the project's name; empty when the name is no
// file name or the folder is empty.
QString exportFolder(const QString& destination, const QString& projectName);

}  // namespace projectExporter
