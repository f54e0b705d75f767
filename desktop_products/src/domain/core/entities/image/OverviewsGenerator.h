#pragma once

// Builds the overview pyramid of one raster, at most once at a time. Callers
// hand over an operation, a callback that wants the overviews to exist; the
// generator checks the disk space (asking the user when it is short), runs the
// build on the global thread pool and then calls every waiting operation, in
// arrival order, with the outcome. An operation that arrives while a build or
// the question is under way waits for the same outcome.
//
// Threads: every member but the task body is called on the main thread, and
// the lists and flags belong to it. The task shares with it only its job's
// cancel and the image's atomic overview flag; a cancel reaches the task at
// its next progress report. A build that fails or is cancelled leaves no
// overview file.

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/helpers/progress/ProgressConfig.h"
#include "domain/core/services/job/BackgroundJob.h"

class GeoTiffImage;
class NotificationService;

class OverviewsGenerator : public QObject {
  Q_OBJECT

 public:
  using Operation = std::function<void(application::Result)>;

  explicit OverviewsGenerator(QObject* parent = nullptr);
  // Cancels a running build and waits for it (the waiting operations get
  // CANCELLED); operations still waiting then are dropped uncalled.
  ~OverviewsGenerator() override;

  // Without overviews: checks the disk space and builds, or asks first;
  // with them: SUCCESS at once. The question is asked on `notices`. An
  // operation that only joins, or is answered at once, adds its config's
  // share to the global progress.
  void operateOnOverviews(GeoTiffImage* image, const helpers::progress::Config& config,
                          NotificationService& notices, Operation callback);
  // As above without the disk-space check; joins a build that is running.
  void operateOnOverviewsNoWarning(GeoTiffImage* image, const helpers::progress::Config& config,
                                   Operation callback);
  void generateOverviews(GeoTiffImage* image, const helpers::progress::Config& config);
  void checkOverviewsSufficientDiskSpace(GeoTiffImage* image,
                                         const helpers::progress::Config& config,
                                         NotificationService& notices);
  // Calls the operations waiting now; those added meanwhile wait on.
  void processPendingOverviewsOperations(application::Result result);
  // Blocks until a running build has stopped, then calls the waiting
  // operations with CANCELLED.
  void blockingCancelOverviewsGeneration();

  // Of the last build or refusal; INCOMPLETE before the first.
  application::Result lastResult() const { return m_lastResult; }
  void clearLastResult() { m_lastResult = application::Result::INCOMPLETE; }

 private:
  // The task body, on a pool thread; the user's cancel reaches it through
  // its job's feedback, which it reports on.
  static application::Result generateOverviewsImpl(GeoTiffImage* image,
                                                   jobs::JobFeedback& feedback);
  void onGenerationFinished(application::Result result);
  void answerLowDiskSpace(GeoTiffImage* image, const helpers::progress::Config& config,
                          bool generate);

  QList<Operation> m_pendingOperations;
  bool m_waitingForUser = false;
  bool m_running = false;
  jobs::JobHandle m_generation;
  application::Result m_lastResult = application::Result::INCOMPLETE;
};
