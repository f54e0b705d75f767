/*
 * Exports one project in two stages, first asking and then copying. exportProject lists the
 * project's files, checks the target folder and the free space, and passes through confirm to run,
 * which starts exportProjectFiles as a background job. That function copies the data files on a
 * small pool of its own, writes the project file after them and moves the staged result into place
 * as its last step. The questions are answered through callbacks, so everything a later step needs
 * is captured by value. Each way out of the asking stage either starts the next step or calls
 * onFinished, if there is one.
 */
#include "domain/export/ProjectExporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "Common/utils/Log.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/services/FileCopy.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/JsonTextFiles.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/core/services/notificationservice/NotificationHandler.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/project/ProjectFileInventory.h"
#include "domain/export/ExportTargets.h"
#include "domain/export/utils/ExportNotices.h"
#include "domain/export/utils/ExportPathBuilder.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

namespace projectExporter {
namespace {

using application::Result;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using project::listFiles::ProjectListResult;
using quarn::log::LogLevel;

constexpr int kParallelCopies = 4;
const char* const kFolderFailure = "Project Export Failed: could not create destination directory.";

// Free functions have no class to supply a translation context, so the texts are looked up under
// this fixed one.
QString tr(const char* text) { return QCoreApplication::translate("projectExporter", text); }

// Why the project may not be exported into `folder`; empty when it may.
QString refusal(const QString& folder, const application::paths::Folders& folders) {
  // Caught first because an empty folder would turn the path tested next into "/Data" at the root.
  if (folder.isEmpty()) return tr("The map's name cannot be used as a folder name.");
  // The Data subfolder is tested because the data files land there; a folder can lie outside the
  // storage folder while its Data subfolder does not.
  if (exportTargets::isInside(folder + QStringLiteral("/Data"), folders.storageFolder())) {
    return tr("\"%1\" lies in the map storage folder; choose a folder outside it.").arg(folder);
  }
  return {};
}

// A name relative to the Data folder that stays inside it.
bool staysInDataFolder(const QString& name) {
  // A null character would cut the name short in the system's file calls, so that the name checked
  // and the name opened differ.
  if (name.isEmpty() || QDir::isAbsolutePath(name) || name.contains(QChar(0))) return false;
  // Cleaning first brings a hidden climb to the front: "a/../../b" becomes "../b" and is rejected.
  // A name such as "..b" passes, as only a whole ".." component climbs, and "a/.." becomes ".",
  // the folder itself.
  const QString clean = QDir::cleanPath(name);
  return clean != QLatin1String("..") && !clean.startsWith(QLatin1String("../")) &&
         clean != QLatin1String(".");
}

// Only a name at the top of the Data folder counts; a file in a subfolder with the same ending is
// copied as ordinary data.
bool isSnapshot(const QString& name) {
  return !name.contains(QLatin1Char('/')) &&
         name.endsWith(application::paths::snapshotFileNameSuffix());
}

// A hidden folder for the copy beside `folder`, else inside it when it
// exists; removed with its content when the staging ends.
std::unique_ptr<QTemporaryDir> makeStaging(const QString& folder) {
  // For "/out/Farm" the first attempt is "/out/.Farm.export-XXXXXX", with the X's replaced by Qt
  // to make the name unique.
  const QFileInfo info(folder);
  auto beside = std::make_unique<QTemporaryDir>(info.absolutePath() + "/." + info.fileName() +
                                                ".export-XXXXXX");
  // An invalid QTemporaryDir is one that could not be created, for instance because the parent is
  // not writable.
  if (beside->isValid()) return beside;
  if (!info.isDir()) return nullptr;
  auto inside = std::make_unique<QTemporaryDir>(folder + "/.export-XXXXXX");
  // The move is needed: the other branch is nullptr, so the conditional yields a new unique_ptr,
  // which cannot be copied from a named one.
  return inside->isValid() ? std::move(inside) : nullptr;
}

// The folder itself, else its nearest existing parent: the volume that will
// receive it.
QString nearestExisting(const QString& folder) {
  // cleanPath drops a trailing slash, with which absolutePath would give the same folder again
  // instead of its parent. With only "/out" existing, "/out/a/b" ends at "/out".
  QFileInfo info(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
  while (!info.exists() && !info.isRoot()) info = QFileInfo(info.absolutePath());
  return info.absoluteFilePath();
}

// The mark of the copies' hand-overs, outside any capture: a copy takes it
// over before it reads what it captured.
char kCopierHandOver;

// The files' shares of the progress, added up from the copying threads.
class CopyProgress {
 public:
  explicit CopyProgress(jobs::JobFeedback& feedback) : m_feedback(feedback) {}
  // The lock covers setProgress too: otherwise a thread that had reached 0.4 could report it after
  // another's 0.5, and the bar would step back.
  void add(float amount) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_done += amount;
    m_feedback.setProgress(m_done);
  }

 private:
  jobs::JobFeedback& m_feedback;
  std::mutex m_mutex;
  float m_done = 0.0F;  // under m_mutex
};

void showRefusal(NotificationService& notices, const QString& reason) {
  QUARN_LOG(LogLevel::ERROR) << "Project export refused: " << reason.toStdString();
  notification::handler::showNotificationWithArgument(
      notices, notification::Code::EXPORT_FAILED_WITH_MESSAGE, reason);
}

void run(const ProjectListResult& list, const QString& destination,
         const application::paths::Folders& folders, const QString& projectFileSuffix,
         QObject* context, BusyStateController* busyStateController, ProgressService* progress,
         NotificationService* notices, const std::function<void()>& onFinished) {
  // The completion lambda shares this handle, so it is let go with the lambda even when the
  // completion never runs. It stays null without a controller.
  std::shared_ptr<BusyStateHandle> busy;
  if (busyStateController != nullptr) {
    busy = busyStateController->createNewBusyStateHandle();
    busy->setBusyState(BusyStateController::BLOCKED);
  }
  jobs::JobOptions bar;
  bar.progressMessage = tr("Exporting\u2026");
  bar.cancellable = true;
  bar.bar = progress;
  jobs::runJob(
      context,
      [list, destination, folders, projectFileSuffix](jobs::JobFeedback& feedback) {
        return exportProjectFiles(feedback, list, destination, folders, projectFileSuffix);
      },
      [destination, busy, notices, onFinished](jobs::JobResult<Result> outcome) mutable {
        // A job that delivers no value counts as FAILED when it failed and as CANCELLED otherwise.
        switch (outcome.valueOr(outcome.failed() ? Result::FAILED : Result::CANCELLED)) {
          case Result::SUCCESS:
            exportNotices::showExportedTo(*notices, destination);
            break;
          case Result::FAILED:
            notices->showNotification(notification::Type::ERROR,
                                      notification::Code::PROJECT_EXPORT_FAILED);
            break;
          case Result::CANCELLED:
            QUARN_LOG(LogLevel::NOTICE) << "Project export cancelled";
            break;
          // exportProjectFiles never returns this value; the case only completes the switch.
          case Result::INCOMPLETE:
            break;
        }
        // The callback runs while the busy handle is still held. The reset after it is what makes
        // the lambda mutable.
        if (onFinished) onFinished();
        busy.reset();
      },
      std::move(bar))
      .detach();
}

void confirm(const ProjectListResult& list, const QString& destination,
             const application::paths::Folders& folders, const QString& projectFileSuffix,
             QObject* context, BusyStateController* busyStateController, ProgressService* progress,
             NotificationService* notices, const std::function<void()>& onFinished) {
  if (!list.hasMissingFiles) {
    run(list, destination, folders, projectFileSuffix, context, busyStateController, progress,
        notices, onFinished);
    return;
  }
  NotificationData question = notices->composeNotification(
      notification::Type::QUESTION, notification::Code::CONFIRM_EXPORT_WITH_UNAVAILABLE_DATA_ITEMS,
      0);
  question.message = question.message.arg(list.name);
  // The answer may come after this function has returned, hence the copies. The pointers among
  // them are copied as pointers, so the objects behind them must still exist then.
  question.callbacks[notification::YES] = [=] {
    run(list, destination, folders, projectFileSuffix, context, busyStateController, progress,
        notices, onFinished);
  };
  question.callbacks[notification::CANCEL] = [onFinished] {
    if (onFinished) onFinished();
  };
  notices->show(question);
}

}  // namespace

// For the project "Farm" both "/out" and "/out/Farm" give "/out/Farm", so exporting again into an
// earlier export does not nest a second folder. The comparison is case-sensitive.
QString exportFolder(const QString& destination, const QString& projectName) {
  const QString name = exportPathBuilder::toFileNameComponent(projectName);
  if (name.isEmpty() || destination.isEmpty()) return {};
  const QDir chosen(destination);
  if (chosen.dirName() == name) return QDir::cleanPath(chosen.absolutePath());
  return QDir::cleanPath(chosen.absolutePath() + QLatin1Char('/') + name);
}

void exportProject(interfaces::storage::DataStorageInterface* store, const QString& projectId,
                   const QUrl& destination, const application::paths::Folders& folders,
                   const QString& projectFileSuffix, QObject* context,
                   BusyStateController* busyStateController, ProgressService* progress,
                   NotificationService& notices,
                   application::mixpanel::MixpanelRecorder& usageEvents,
                   std::function<void()> onFinished) {
  // Recorded before any check, so refused and declined exports are counted as well.
  usageEvents.updateMixpanelEvent(MixpanelEventType::PROJECT_SETTINGS_CLOSED,
                                  MixpanelProperty::PROJECT_EXPORTED);
  const ProjectListResult list =
      projectService::listFilesFromProject(folders.dataFolder(), store, projectId, true, {}, {});
  // Tested before the name and size of the list are used.
  if (list.loadFailed) {
    notices.showNotification(notification::Type::ERROR, notification::Code::PROJECT_EXPORT_FAILED);
    if (onFinished) onFinished();
    return;
  }
  const QString chosen = destination.toLocalFile();
  // The check applies to the final folder, which may be a subfolder of the chosen one, and not to
  // the choice itself.
  const QString reason = refusal(exportFolder(chosen, list.name), folders);
  if (!reason.isEmpty()) {
    showRefusal(notices, reason);
    if (onFinished) onFinished();
    return;
  }

  const auto space =
      lowDiskSpaceChecker::hasSufficientDiskSpace(nearestExisting(chosen), list.size);
  // Capturing the reference by value in the callback below would copy the service itself; a
  // pointer is copied as a pointer.
  NotificationService* const asking = &notices;
  if (space.sufficient) {
    confirm(list, chosen, folders, projectFileSuffix, context, busyStateController, progress,
            asking, onFinished);
    return;
  }
  NotificationData warning = notification::handler::composeNotificationWithArguments(
      notices, notification::Type::WARNING, notification::Code::LOW_DISK_SPACE_FOR_PROJECT_EXPORT,
      helpers::formatDataSize(list.size, 1),
      helpers::formatDataSize(std::max<qint64>(space.availableBytes, 0), 1));
  // Accepting the low space leads on to confirm, so a question about missing files can still
  // follow this one.
  warning.callbacks[notification::YES] = [=] {
    confirm(list, chosen, folders, projectFileSuffix, context, busyStateController, progress,
            asking, onFinished);
  };
  warning.callbacks[notification::CANCEL] = [onFinished] {
    if (onFinished) onFinished();
  };
  notices.show(warning);
  usageEvents.updateMixpanelEvent(
      MixpanelEventType::PROJECT_SETTINGS_CLOSED,
      {{MixpanelProperty::LOW_DISK_SPACE_WARNED_PROJECT_EXPORT, true},
       {MixpanelProperty::NEEDED_DISK_SPACE_PROJECT_EXPORT, list.size}});
}

Result exportProjectFiles(jobs::JobFeedback& feedback, const ProjectListResult& list,
                          const QString& destination, const application::paths::Folders& folders,
                          const QString& projectFileSuffix) {
  // Failures return through here so that the job is marked along with the result; a cancel is
  // passed on unmarked.
  const auto finish = [&feedback](Result result) {
    if (result == Result::FAILED) feedback.markFailed();
    return result;
  };
  const QString folder = exportFolder(destination, list.name);
  // The refusal is repeated for callers that come straight to the copy. Only the parent folder is
  // created here, so that a later failure leaves no empty project folder behind.
  if (!refusal(folder, folders).isEmpty() || !QDir().mkpath(QFileInfo(folder).absolutePath())) {
    QUARN_LOG(LogLevel::ERROR) << kFolderFailure;
    return finish(Result::FAILED);
  }
  const std::unique_ptr<QTemporaryDir> staging = makeStaging(folder);
  // The trailing slash lets the listed names be appended directly. The path stays empty without a
  // staging folder, which the next test turns into a failure.
  const QString stagedData = staging ? staging->path() + QStringLiteral("/Data/") : QString();
  if (!staging || !QDir().mkpath(stagedData)) {
    QUARN_LOG(LogLevel::ERROR) << kFolderFailure;
    return finish(Result::FAILED);
  }

  const auto cancelled = [&feedback] { return feedback.isCancelled(); };
  CopyProgress progress(feedback);

  QStringList names(list.files.begin(), list.files.end());
  names.sort();
  // The extra share stands for the project file and the move, and avoids a division by zero for an
  // empty list. With three files each gets 0.25, so the copies end at 0.75; skipped files add
  // nothing.
  const float share = 1.0F / float(names.size() + 1);
  // A few copies at once, so that one file's flush to the disk overlaps the
  // next one's reading. Qt's queue and waitForDone hand each copy over, and
  // back, unseen by ThreadSanitizer: the copies are marked.
  QThreadPool copiers;
  copiers.setMaxThreadCount(kParallelCopies);
  std::atomic_bool failed{false};
  // One file, on a copier thread.
  const auto copyOne = [&](const QFileInfo& source, const QString& target) {
    // After a cancel or a failure the tasks still queued end here at once, which keeps waitForDone
    // short.
    if (cancelled() || failed.load()) return;
    // A file that ends early still fills its share.
    float reported = 0.0F;
    const bool made = QDir().mkpath(QFileInfo(target).absolutePath());
    const auto copied =
        made ? fileService::copyReplace(source.absoluteFilePath(), target,
                                        [&](float fraction) {
                                          // Fractions that do not rise or that exceed 1 are
                                          // ignored, so a file never adds more than its share.
                                          // With a share of 0.25, the fractions 0.5, 0.4 and 1.0
                                          // add 0.125, nothing and 0.125.
                                          if (fraction > reported && fraction <= 1.0F) {
                                            progress.add((fraction - reported) * share);
                                            reported = fraction;
                                          }
                                          return !cancelled() && !failed.load();
                                        })
             : application::ResultWrapper(Result::FAILED);
    progress.add((1.0F - reported) * share);
    // The exchange lets only the first failure be logged; the copies it makes stop also come back
    // without SUCCESS. A stop caused by a cancel is no failure.
    if (copied != Result::SUCCESS && !cancelled() && !failed.exchange(true)) {
      QUARN_LOG(LogLevel::ERROR) << "Project Export Failed: could not export project file item: '"
                                 << source.absoluteFilePath().toStdString() << "'.";
    }
  };
  for (const QString& name : names) {
    if (!staysInDataFolder(name)) {
      QUARN_LOG(LogLevel::ERROR)
          << "Project export: skipped a listed file outside the Data folder: "
          << name.toStdString();
      continue;
    }
    // The name is appended as it is, so dataFolder() has to end in a slash.
    const QFileInfo source(folders.dataFolder() + name);
    // A listed file that does not exist is left out and does not fail the export.
    if (!source.exists()) continue;
    const QString target =
        isSnapshot(name) ? staging->path() + QStringLiteral("/snapshot.png") : stagedData + name;
    // source and target are copied because they end with this pass of the loop, while copyOne is
    // shared by reference.
    std::function<void()> copy = [&copyOne, source, target] {
      velmora::sys::takeOver(&kCopierHandOver);
      copyOne(source, target);
      velmora::sys::handOver(&kCopierHandOver);
    };
    // After the task is made: its captures go with it.
    velmora::sys::handOver(&kCopierHandOver);
    copiers.start(std::move(copy));
  }
  // The tasks use copyOne, failed and progress by reference, and the first two are destroyed
  // before the pool. No return may therefore be placed between the first start and this wait.
  copiers.waitForDone();
  velmora::sys::takeOver(&kCopierHandOver);
  // Tested before the failure, so that a cancel coinciding with a failed copy is not reported to
  // the user as an error.
  if (cancelled()) return finish(Result::CANCELLED);
  if (failed.load()) return finish(Result::FAILED);

  const QString projectFile = staging->path() + QLatin1Char('/') +
                              exportPathBuilder::toFileNameComponent(list.name) + projectFileSuffix;
  if (fileService::writeJson(projectFile, QJsonDocument(list.json)) != Result::SUCCESS) {
    if (!cancelled())
      QUARN_LOG(LogLevel::ERROR) << "Project Export Failed: could not export project file";
    // A cancel that arrives during the write turns its failure into a cancelled export.
    return finish(cancelled() ? Result::CANCELLED : Result::FAILED);
  }
  // The last look at the cancel: moveIntoPlace is given no means to notice one.
  if (cancelled()) return finish(Result::CANCELLED);
  if (!exportTargets::moveIntoPlace(staging->path(), folder)) return finish(Result::FAILED);
  return finish(Result::SUCCESS);
}

}  // namespace projectExporter
