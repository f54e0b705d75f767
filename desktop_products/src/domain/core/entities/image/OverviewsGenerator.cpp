/*
 * Queues the operations that wait for overviews and answers them with the outcome of one
 * background build. A request enters through an operateOnOverviews function, passes the disk-space
 * check unless it skips it, and becomes a job in generateOverviews; the outcome returns through
 * onGenerationFinished to processPendingOverviewsOperations. m_running and m_waitingForUser decide
 * whether a request starts something or only joins the list. They are tested in the
 * operateOnOverviews functions, not in the check or the build those call.
 */
#include "domain/core/entities/image/OverviewsGenerator.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMetaEnum>
#include <QPointer>

#include <exception>

#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/progress/ProgressShare.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/notificationservice/NotificationService.h"

using application::Result;
using quarn::log::LogLevel;

namespace {

const char* resultName(Result result) {
  return QMetaEnum::fromType<Result>().valueToKey(int(result));
}

}  // namespace

OverviewsGenerator::OverviewsGenerator(QObject* parent) : QObject(parent) {}

// The task works on a raw image pointer, so it must have ended before the image goes. With only a
// question open there is no job to stop, and the waiting operations go down with the list.
OverviewsGenerator::~OverviewsGenerator() { blockingCancelOverviewsGeneration(); }

void OverviewsGenerator::operateOnOverviews(GeoTiffImage* image,
                                            const helpers::progress::Config& config,
                                            NotificationService& notices, Operation callback) {
  m_pendingOperations.append(std::move(callback));
  if (!m_running && !m_waitingForUser) {
    if (!image->hasOverviews()) {
      checkOverviewsSufficientDiskSpace(image, config, notices);
      // A build reports on this config's bar itself, so no share is added here.
      return;
    }
    // The new operation is already in the list and is called from there. m_lastResult stays as it
    // was, since nothing was built or refused.
    processPendingOverviewsOperations(Result::SUCCESS);
  }
  helpers::progress::fillShare(config);
}

void OverviewsGenerator::operateOnOverviewsNoWarning(GeoTiffImage* image,
                                                     const helpers::progress::Config& config,
                                                     Operation callback) {
  if (image->hasOverviews()) {
    // Answered directly, past the list, so operations that wait for a build or for the user's
    // answer are left alone.
    callback(Result::SUCCESS);
    helpers::progress::fillShare(config);
    return;
  }
  m_pendingOperations.append(std::move(callback));
  // A second build of the same file would only wait for the first one's lock
  // and then find it done: join the running one instead.
  if (m_running) {
    helpers::progress::fillShare(config);
    return;
  }
  // An open question does not hold this build back. If operation A waits for the user's answer and
  // B arrives here, the build starts and its outcome calls A, then B.
  generateOverviews(image, config);
}

void OverviewsGenerator::checkOverviewsSufficientDiskSpace(GeoTiffImage* image,
                                                           const helpers::progress::Config& config,
                                                           NotificationService& notices) {
  // The overviews are written beside the raster, a file of the Data folder.
  const QString folder = QFileInfo(image->sourcePath()).absolutePath() + '/';
  const lowDiskSpaceChecker::DiskSpaceCheckResult space =
      lowDiskSpaceChecker::hasSufficientDiskSpaceForOverviewsGeneration(folder,
                                                                        image->fileSizeBytes());
  if (space.sufficient) {
    generateOverviews(image, config);
    return;
  }
  // Set before the notice is shown, so that requests arriving from now on join the list and an
  // answer passes the test in answerLowDiskSpace.
  m_waitingForUser = true;
  NotificationData question = notices.composeNotification(
      notification::Type::WARNING, notification::Code::LOW_DISK_SPACE_FOR_OVERVIEWS_GENERATION, 0);
  question.message = question.message.arg(helpers::formatDataSize(space.availableBytes, 1));
  question.options = notification::YES | notification::CANCEL;
  // The notice may be answered after the image and its generator are gone.
  const QPointer<OverviewsGenerator> self(this);
  const QPointer<GeoTiffImage> target(image);
  // The config is captured by value, because the caller's reference need not last until the user
  // answers.
  question.callbacks.insert({notification::YES, [self, target, config] {
                               if (self && target) self->answerLowDiskSpace(target, config, true);
                             }});
  question.callbacks.insert({notification::CANCEL, [self, target, config] {
                               if (self && target) self->answerLowDiskSpace(target, config, false);
                             }});
  notices.show(question);
}

void OverviewsGenerator::answerLowDiskSpace(GeoTiffImage* image,
                                            const helpers::progress::Config& config,
                                            bool generate) {
  // The first answer clears the flag, so a second one does nothing.
  if (!m_waitingForUser) return;
  m_waitingForUser = false;
  // A build without warning may have started while the question was open;
  // its outcome reaches the waiting operations either way.
  if (m_running) return;
  if (generate) {
    generateOverviews(image, config);
    return;
  }
  // Recorded before the operations run, so that one reading lastResult sees the refusal.
  m_lastResult = Result::CANCELLED;
  processPendingOverviewsOperations(Result::CANCELLED);
}

// Must not be called while a build is running: assigning m_generation would replace the handle
// through which the destructor cancels and waits for that build.
void OverviewsGenerator::generateOverviews(GeoTiffImage* image,
                                           const helpers::progress::Config& config) {
  // Stays null when the config has no controller. The completion callback only holds the handle
  // and does not read it.
  std::shared_ptr<BusyStateHandle> busy;
  if (config.busyStateController != nullptr) {
    busy = config.busyStateController->createNewBusyStateHandle();
    busy->setBusyState(BusyStateController::BUSY);
  }
  m_running = true;
  // The build shows on the config's bar, as its own or a step of it, and
  // takes that bar's cancel; the destructor waits for it.
  m_generation = jobs::runJob(
      this, [image](jobs::JobFeedback& feedback) { return generateOverviewsImpl(image, feedback); },
      [this, busy](jobs::JobResult<Result> outcome) {
        // The last waiting operation may hold the last reference to the
        // image, whose end takes this generator with it: nothing of it is
        // used after the call. The busy report goes with this callback.
        // A build cancelled before it began did not run.
        onGenerationFinished(
            outcome.valueOr(outcome.cancelled() ? Result::CANCELLED : Result::FAILED));
      },
      jobs::barOptions(config, tr("Creating overviews…")));
}

void OverviewsGenerator::onGenerationFinished(Result result) {
  // Cleared before the operations are called: one that asks for overviews again, say after FAILED,
  // can then start a new build. With the flag still set it would join the list with no build left
  // to answer it.
  m_running = false;
  m_lastResult = result;
  processPendingOverviewsOperations(result);
}

Result OverviewsGenerator::generateOverviewsImpl(GeoTiffImage* image,
                                                 jobs::JobFeedback& feedback) {
  QElapsedTimer timer;
  timer.start();
  QUARN_LOG(LogLevel::DEBUG) << "OverviewsGenerator: "
                             << "Creating overviews ...";
  const std::string path = image->sourcePath().toUtf8().toStdString();
  std::unique_ptr<quarn::imageio::GeoTiffReader> reader;
  try {
    reader = std::make_unique<quarn::imageio::GeoTiffReader>(path, false, true);
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << "OverviewsGenerator: "
                               << "Failed to create GeoTiffReader while trying to create "
                                  "overviews for image "
                               << path << " exception " << error.what();
    feedback.markFailed();
    return Result::FAILED;
  }
  // The progress callback is also the way a cancel gets into the build, so it is needed even where
  // no bar is shown.
  const bool created = reader->createOverviews(feedback.progressCallback(), false);
  if (feedback.isCancelled()) {
    QUARN_LOG(LogLevel::DEBUG) << "OverviewsGenerator: "
                               << "Creating overviews cancelled.";
  }
  // The cancel is tested first, so a build that was cancelled counts as CANCELLED whatever
  // createOverviews returned, and is not marked as failed below.
  const Result result =
      feedback.isCancelled() ? Result::CANCELLED : (created ? Result::SUCCESS : Result::FAILED);
  // Set here on the pool thread, before the result travels to the main thread, so an operation
  // called with SUCCESS already finds hasOverviews true.
  image->setHasOverviews(result == Result::SUCCESS);
  if (result == Result::FAILED) feedback.markFailed();
  QUARN_LOG(LogLevel::NOTICE) << "OverviewsGenerator: "
                              << "Creating overviews took " << timer.elapsed()
                              << " (ms), result : " << resultName(result);
  return result;
}

void OverviewsGenerator::processPendingOverviewsOperations(Result result) {
  // The list is emptied before the first call, so an operation added by a callback lands in the
  // fresh list and is not called in this round. The loop uses only the local list, because the
  // last callback may destroy this generator.
  const QList<Operation> operations = std::move(m_pendingOperations);
  m_pendingOperations.clear();
  for (const Operation& operation : operations) operation(result);
}

void OverviewsGenerator::blockingCancelOverviewsGeneration() {
  if (!m_generation.isWorking()) return;
  QUARN_LOG(LogLevel::DEBUG) << "OverviewsGenerator: "
                             << "Canceling overviews generation and waiting for it to finish...";
  // The cancel has to come before the wait, which would otherwise block the main thread for the
  // rest of the build.
  m_generation.cancel();
  m_generation.waitForFinished();
  QUARN_LOG(LogLevel::DEBUG) << "OverviewsGenerator: "
                             << "Overviews generation finished.";
  processPendingOverviewsOperations(Result::CANCELLED);
}
